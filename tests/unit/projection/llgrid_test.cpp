#include "projection/llgrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "gral/sio.h"
#include "math/anglelib.h"
#include "plot/plt.h"
#include "plot/setters.h"
#include "plot/usscale.h"
#include "projection/projstate.h"
#include "support/console.h"
#include "support/record_guard.h"
#include "unit/gral/frame_expect.h"
#include "unit/plot/plot_file_fixture.h"

namespace tavrin {
namespace {

using namespace frame_expect;
using lines_t = std::vector<std::string>;

// ---- the drawing as elements: stroked paths and texts, in points --------------------------------

struct pt {
  double x, y;
};

struct element {
  bool text = false;
  std::vector<pt> pts;  // a path's points; a text's one position
  std::string s;
};

// Compressed dialect: a path is np, M, L..., sk; a text is an M outside a path followed by its
// "(...)" string.
std::vector<element> elements(const lines_t& d) {
  std::vector<element> out;
  bool in_path = false;
  pt pending{0, 0};
  for (const std::string& l : d) {
    if (l == "np") {
      out.push_back({});
      in_path = true;
      continue;
    }
    if (l == "sk") {
      in_path = false;
      continue;
    }
    if (!l.empty() && l[0] == '(') {
      element e;
      e.text = true;
      e.pts.push_back(pending);
      e.s = l.substr(1, l.rfind(')') - 1);
      out.push_back(e);
      continue;
    }
    double x = 0, y = 0;
    char c = 0;
    if (std::sscanf(l.c_str(), "%lf %lf %c", &x, &y, &c) == 3 && (c == 'M' || c == 'L')) {
      if (in_path) {
        out.back().pts.push_back({x, y});
      } else {
        pending = {x, y};
      }
    }
  }
  return out;
}

// ---- expected geometry
// ----------------------------------------------------------------------------

// Subplot 1: origin (10, 14) cm, 6 cm per user unit (the projection's unit-sphere units).
constexpr double cm_x0 = 10.0, cm_y0 = 14.0, cm_per_unit = 6.0;
const double d2r = M_PI / 180.0;

// Mercator on the unit sphere centred on longitude 0 (Snyder 7-1, 7-2): x = lambda,
// y = ln tan(pi/4 + phi/2); `proj +proj=merc +R=1` gives (25 E, 20 N) -> 0.436332 0.356379.
pt mercator(double lon, double lat) {
  const double x = lon * d2r, y = std::log(std::tan(M_PI / 4 + lat * d2r / 2));
  return {28.35 * (cm_x0 + cm_per_unit * x), 28.35 * (cm_y0 + cm_per_unit * y)};
}

struct expected {
  std::vector<element> e;
  void path(std::vector<std::pair<double, double>> ll) {  // degrees; the first point twice
    element p;
    ll.insert(ll.begin(), ll.front());
    for (const auto& [lon, lat] : ll) p.pts.push_back(mercator(lon, lat));
    e.push_back(p);
  }
  void text(const std::string& s, double lon, double lat) {
    element t;
    t.text = true;
    t.s = s;
    t.pts.push_back(mercator(lon, lat));
    e.push_back(t);
  }
};

// 0.03 points: two decimals in the file and single-precision projection.
constexpr double tol_pt = 0.03;

// Texts: the string, and x for the centred labels of the south and north edges (the device
// moves the other coordinates by the alignment).
void expect_elements(const std::vector<element>& got, const std::vector<element>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE("element " + std::to_string(i));
    ASSERT_EQ(got[i].text, want[i].text);
    if (got[i].text) {
      EXPECT_EQ(got[i].s, want[i].s);
      continue;
    }
    ASSERT_EQ(got[i].pts.size(), want[i].pts.size());
    for (std::size_t k = 0; k < got[i].pts.size(); ++k) {
      SCOPED_TRACE(k);
      EXPECT_NEAR(got[i].pts[k].x, want[i].pts[k].x, tol_pt);
      EXPECT_NEAR(got[i].pts[k].y, want[i].pts[k].y, tol_pt);
    }
  }
}

// ---- a plot with a grid
// ---------------------------------------------------------------------------

struct grid_deg {
  float latmin, latmax, lonmin, lonmax, latinc, loninc;
  int32_t npgrid = 3;
  float ticsize = 1.0f;
  int32_t nptick = 2, gridtype = 1, ndec = 1;
};

void store(grid_deg g) {
  sllgrid3(g.latmin, g.latmax, g.lonmin, g.lonmax, g.latinc, g.loninc, g.npgrid, g.ticsize,
           g.nptick, g.gridtype, g.ndec, 1);
}

class llgrid_test : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    console_capture quiet;
    trigoset();
  }
  // Every record is put back after each test by the suite's listener (support/every_record.cpp).
  void SetUp() override {
    projtype.iproj = 15;
    llorig.clear();
  }

  // Opens the plot with the test's transform; the console holds the RETURN of the closing.
  void open(console_capture& con, const char* name) {
    plot_startup();
    open_test_plot(name, "  F   1 P    1");
    float v[6] = {10.0f, 14.0f, 6.0f, 0.0f, 0.0f, 6.0f};
    sus2cm1(v[0], v[1], v[2], v[3], v[4], v[5], 1);
    con.clear_output();
  }
  std::vector<element> close(console_capture& con, const char* name) {
    con.add_input("\n");
    close_test_plot();  // Ghostscript renders it without an error
    return elements(drawing_lines(name));
  }
};

std::string drawllgrid_heading() {
  console_capture con;
  submenuhead(routine_id{"drawllgrid ", " 2.5", "31-05-2010"});
  return con.output();
}
std::string tail_line() {
  console_capture con;
  menutail();
  return con.output();
}

// Bounds 0-25 and -20-20 degrees, increments 10: 3 meridians at 25, 12.5 and 0 (the range is
// not a whole number of increments: spacing 12.5), 5 parallels; the whole drawing in order.
TEST_F(llgrid_test, RegularGridInItsDrawingOrder) {
  test_dir dir;
  const std::string head = drawllgrid_heading(), tail = tail_line();
  console_capture con("\n");
  open(con, "grid.ps");
  store({-20, 20, 0, 25, 10, 10});
  drawllgrid();
  EXPECT_EQ(con.output(), head + " LAT-LONG GRID TYPE =    1\n nb of meridians =    3\n" +
                              " nb of parallels =    5\n" + tail);
  EXPECT_EQ(plt2blk.textalign, -7);
  const auto got = close(con, "grid.ps");

  expected w;
  const double mer[3] = {25, 12.5, 0};
  const char* mlab[3] = {"25.0", "12.5", "0.0"};
  for (double lon : mer)
    w.path({{lon, -20}, {lon, -20 + 40.0 / 3}, {lon, -20 + 80.0 / 3}, {lon, 20}});
  for (int i = 0; i < 3; ++i) {  // south edge, ticks outward (southward), labels 1.5 deg below
    w.path({{mer[i], -20}, {mer[i], -20.5}, {mer[i], -21}});
    w.text(mlab[i], mer[i], -21.5);
  }
  for (int i = 0; i < 3; ++i) {
    w.path({{mer[i], 20}, {mer[i], 20.5}, {mer[i], 21}});
    w.text(mlab[i], mer[i], 21.5);
  }
  const double par[5] = {-20, -10, 0, 10, 20};
  const char* plab[5] = {"-20.0", "-10.0", "0.0", "10.0", "20.0"};
  for (double lat : par) {
    w.path({{25, lat}, {25 - 25.0 / 3, lat}, {25 - 50.0 / 3, lat}, {0, lat}});
  }
  for (int j = 0; j < 5; ++j) {
    w.path({{25, par[j]}, {25.5, par[j]}, {26, par[j]}});
    w.text(plab[j], 26.5, par[j]);
  }
  for (int j = 0; j < 5; ++j) {
    w.path({{0, par[j]}, {-0.5, par[j]}, {-1, par[j]}});
    w.text(plab[j], -1.5, par[j]);
  }
  expect_elements(got, w.e);
  // The centred labels stand over their meridians.
  EXPECT_NEAR(got[4].pts[0].x, mercator(25, 0).x, tol_pt);
  EXPECT_NEAR(got[8].pts[0].x, mercator(0, 0).x, tol_pt);
}

// Longitudes -10 to 5 by 5: the meridian at 0 is 5 deg - 15 deg * 2 / 3 in single precision,
// a rounding error below zero; it is labelled 0.0 on both edges like any other 0.
TEST_F(llgrid_test, ZeroMeridianLabelHasNoSign) {
  test_dir dir;
  console_capture con("\n");
  open(con, "zero.ps");
  store({-10, 5, -10, 5, 5, 5});
  drawllgrid();
  const auto got = close(con, "zero.ps");
  std::vector<std::string> labels;
  for (const element& e : got) {
    if (e.text) labels.push_back(e.s);
  }
  const std::vector<std::string> want = {
      "5.0",   "0.0",  "-5.0", "-10.0",  // south edge, east to west
      "5.0",   "0.0",  "-5.0", "-10.0",  // north edge
      "-10.0", "-5.0", "0.0",  "5.0",    // east edge, south to north
      "-10.0", "-5.0", "0.0",  "5.0"};   // west edge
  EXPECT_EQ(labels, want);
}

// Types 2 and 3: only the four bounding lines, but ticks and labels at every position; type 3
// turns the ticks inward and keeps the labels outside.
TEST_F(llgrid_test, FrameTypesTickEveryPosition) {
  test_dir dir;
  for (int32_t type : {2, 3}) {
    SCOPED_TRACE(type);
    console_capture con("\n");
    open(con, "frame.ps");
    grid_deg g{-20, 20, 0, 25, 10, 10};
    g.gridtype = type;
    store(g);
    drawllgrid();
    const auto got = close(con, "frame.ps");
    const double s = type == 3 ? 1.0 : -1.0;  // direction of the ticks, outward -1
    expected w;
    for (double lon : {25.0, 0.0}) {
      w.path({{lon, -20}, {lon, -20 + 40.0 / 3}, {lon, -20 + 80.0 / 3}, {lon, 20}});
    }
    const double mer[3] = {25, 12.5, 0};
    const char* mlab[3] = {"25.0", "12.5", "0.0"};
    for (int i = 0; i < 3; ++i) {
      w.path({{mer[i], -20}, {mer[i], -20 + 0.5 * s}, {mer[i], -20 + s}});
      w.text(mlab[i], mer[i], -21.5);
    }
    for (int i = 0; i < 3; ++i) {
      w.path({{mer[i], 20}, {mer[i], 20 - 0.5 * s}, {mer[i], 20 - s}});
      w.text(mlab[i], mer[i], 21.5);
    }
    for (double lat : {-20.0, 20.0}) {
      w.path({{25, lat}, {25 - 25.0 / 3, lat}, {25 - 50.0 / 3, lat}, {0, lat}});
    }
    const double par[5] = {-20, -10, 0, 10, 20};
    const char* plab[5] = {"-20.0", "-10.0", "0.0", "10.0", "20.0"};
    for (int j = 0; j < 5; ++j) {
      w.path({{25, par[j]}, {25 - 0.5 * s, par[j]}, {25 - s, par[j]}});
      w.text(plab[j], 26.5, par[j]);
    }
    for (int j = 0; j < 5; ++j) {
      w.path({{0, par[j]}, {0.5 * s, par[j]}, {s, par[j]}});
      w.text(plab[j], -1.5, par[j]);
    }
    expect_elements(got, w.e);
  }
}

// The default grid: 17 meridians and 17 parallels, each edge with 17 ticks and labels from
// 80.0 in the east to -80.0 in the west.
TEST_F(llgrid_test, DefaultGrid) {
  test_dir dir;
  console_capture con("\n");
  open(con, "default.ps");
  float la0 = 0, la1 = 0, lo0 = 0, lo1 = 0, lai = 0, loi = 0, ts = 0;
  int32_t npg = 0, npt = 0, gt = 0, nd = 0;
  sllgrid3(la0, la1, lo0, lo1, lai, loi, npg, ts, npt, gt, nd, 5);
  EXPECT_EQ(con.output(), "");  // odd values print nothing
  drawllgrid();
  const lines_t lines = con.lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), " LAT-LONG GRID TYPE =    1"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), " nb of meridians =   17"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), " nb of parallels =   17"), lines.end());
  const auto got = close(con, "default.ps");
  std::vector<std::string> texts;
  int paths = 0;
  for (const element& e : got) {
    if (e.text) {
      texts.push_back(e.s);
    } else {
      ++paths;
    }
  }
  EXPECT_EQ(paths, 17 + 2 * 17 + 17 + 2 * 17);
  ASSERT_EQ(texts.size(), 4u * 17);
  for (int i = 0; i < 17; ++i) {
    const std::string lon = std::to_string(80 - 10 * i) + ".0";
    const std::string lat = std::to_string(-80 + 10 * i) + ".0";
    EXPECT_EQ(texts[static_cast<std::size_t>(i)], lon);
    EXPECT_EQ(texts[static_cast<std::size_t>(17 + i)], lon);
    EXPECT_EQ(texts[static_cast<std::size_t>(34 + i)], lat);
    EXPECT_EQ(texts[static_cast<std::size_t>(51 + i)], lat);
  }
}

// The counting rule, integer part of range / increment + 0.0005 in single precision, on the
// record's radians: the count shown is the number of lines. Expected counts by hand from the
// degrees (the 0.0005 margin is far above the rounding of the radians).
TEST_F(llgrid_test, CountingRules) {
  test_dir dir;
  struct case_ {
    const char* name;
    float lonmin, lonmax, loninc;
    int32_t gridtype;
    const char* line;
    int meridian_paths;  // lines drawn
    int texts;           // labels on the south and north edges
  };
  const case_ cases[] = {
      {"whole increments", 0, 30, 10, 1, " nb of meridians =    4", 4, 8},
      {"just short of 3 increments: 2.999", 0, 29.99f, 10, 1, " nb of meridians =    3", 3, 6},
      {"within the margin: 2.9996", 0, 29.996f, 10, 1, " nb of meridians =    4", 4, 8},
      {"range below the increment: one line at the bound", 0, 5, 10, 1, " nb of meridians =    1",
       1, 2},
      {"reversed range, negative increment", 25, 0, -10, 1, " nb of meridians =    3", 3, 6},
      {"reversed range: small negative quotient counts 0", 5, 0, 10, 1, " nb of meridians =    1",
       1, 2},
      {"reversed range: negative count, nothing drawn", 25, 0, 10, 1, " nb of meridians =   -1", 0,
       0},
      {"negative count, frame type: the two bounding lines", 25, 0, 10, 2,
       " nb of meridians =   -1", 2, 0},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.name);
    console_capture con("\n");
    open(con, "count.ps");
    // Parallels fixed (-10..10 by 20: 2 lines) so the meridian part stands out.
    grid_deg g{-10, 10, c.lonmin, c.lonmax, 20, c.loninc};
    g.gridtype = c.gridtype;
    store(g);
    drawllgrid();
    const lines_t out = con.lines();
    EXPECT_NE(std::find(out.begin(), out.end(), c.line), out.end());
    const auto got = close(con, "count.ps");
    // Meridian lines come first, 5 points each; then the south and north ticks (4 points)
    // with their labels.
    int lines = 0, texts = 0;
    std::size_t i = 0;
    for (; i < got.size() && !got[i].text && got[i].pts.size() == 5 &&
           got[i].pts.front().y < got[i].pts.back().y;
         ++i) {
      ++lines;
    }
    for (; i < got.size() && (got[i].text || got[i].pts.size() == 4); ++i) {
      if (got[i].text) ++texts;
    }
    EXPECT_EQ(lines, c.meridian_paths);
    EXPECT_EQ(texts, c.texts);
  }
}

// More than 1000 lines are cut to 1000 spread over the range, with a warning; a zero increment
// stored by a caller is such a case, never a division that reaches the plot file.
TEST_F(llgrid_test, TooManyLinesAreCapped) {
  test_dir dir;
  for (float inc : {0.01f, 0.0f}) {
    SCOPED_TRACE(inc);
    console_capture con("\n");
    open(con, "cap.ps");
    con.add_input("\n");
    store({-10, 10, 0, 80, 20, inc});
    drawllgrid();
    const std::string out = con.output();
    EXPECT_NE(out.find(whead("drawllgrid ") + " too many lines: meridians\n"), std::string::npos);
    EXPECT_NE(out.find(" ===> DRAWING 1000 LINES\n" + pause_tail + slash + "\n" +
                       " nb of meridians = 1000\n"),
              std::string::npos);
    const auto got = close(con, "cap.ps");
    int lines = 0;
    for (const element& e : got) {
      if (!e.text && e.pts.size() == 5 && e.pts.front().x == e.pts.back().x) ++lines;
    }
    EXPECT_EQ(lines, 1000);
    // The first and last meridians at the bounds.
    EXPECT_NEAR(got[0].pts[0].x, mercator(80, 0).x, tol_pt);
    EXPECT_NEAR(got[999].pts[0].x, mercator(0, 0).x, tol_pt);
  }
}

// Point counts a caller stored past the menu's bounds are drawn inside them: 20000 steps a
// line or a tick are drawn as 10000 (each path the move and 10001 points), 0 as 1.
TEST_F(llgrid_test, StoredPointCountsAreBounded) {
  test_dir dir;
  struct case_ {
    int32_t stored;
    std::size_t points;  // of each meridian and each tick
  };
  for (const case_& c : {case_{20000, 10002}, case_{0, 3}, case_{-7, 3}}) {
    SCOPED_TRACE(c.stored);
    console_capture con("\n");
    open(con, "steps.ps");
    grid_deg g{-10, 10, 0, 10, 20, 10};  // 2 meridians, 2 parallels
    g.npgrid = c.stored;
    g.nptick = c.stored;
    store(g);
    drawllgrid();
    const auto got = close(con, "steps.ps");
    std::vector<std::size_t> sizes;
    for (const element& e : got) {
      if (!e.text) sizes.push_back(e.pts.size());
    }
    // 2 meridians, 2 x 2 meridian ticks, 2 parallels, 2 x 2 parallel ticks.
    EXPECT_EQ(sizes, std::vector<std::size_t>(12, c.points));
  }
}

// The lines and ticks of one direction draw at most 100000 points (each path its move and its
// points): beyond, the ticks are cut to half of them and the lines share the rest, with a
// warning that says what was asked and what is drawn. Hand counts, with L lines, T tick
// positions (2T ticks), s steps a line and k steps a tick: points = L (s + 2) + 2T (k + 2);
// cut k = 50000 / 2T - 2, then s = (100000 - 2T (k + 2)) / L - 2 (integer divisions), neither
// above what was asked.
// 1. The default 10-degree grid with latitudes every 0.01 degree and 10000 steps a tick: the
//    meridians, L = T = 17, ask 17 * 5 + 34 * 10002 = 340153, cut to k = 50000 / 34 - 2 = 1468
//    (the lines keep their 3 steps); the parallels, 16000 asked and L = T = 1000, ask
//    1000 * 5 + 2000 * 10002 = 20009000, cut to k = 25 - 2 = 23 (the lines keep 3).
// 2. Both increments 0.01, 10000 steps a line and a tick: each direction asks
//    1000 * 10002 + 2000 * 10002 = 30006000, cut to k = 23 and s = 50000 / 1000 - 2 = 48.
// 3. 10000 steps a line alone on the 10-degree grid: 17 * 10002 + 34 * 4 = 170170; the ticks
//    keep 2 (half the points would allow 1468), s = (100000 - 136) / 17 - 2 = 5872.
TEST_F(llgrid_test, PointsOfADirectionAreBounded) {
  test_dir dir;
  struct direction {
    const char* name;
    int32_t asked, line_steps, tick_steps;
  };
  struct case_ {
    float latinc, loninc;
    int32_t npgrid, nptick;
    std::vector<direction> cut;
    std::vector<std::pair<std::size_t, int>> paths;  // points a path, number of such paths
  };
  const case_ cases[] = {
      {0.01f,
       10.0f,
       3,
       10000,
       {{"meridians", 340153, 3, 1468}, {"parallels", 20009000, 3, 23}},
       {{5, 17 + 1000}, {1470, 34}, {25, 2000}}},
      {0.01f,
       0.01f,
       10000,
       10000,
       {{"meridians", 30006000, 48, 23}, {"parallels", 30006000, 48, 23}},
       {{50, 2000}, {25, 4000}}},
      {10.0f,
       10.0f,
       10000,
       2,
       {{"meridians", 170170, 5872, 2}, {"parallels", 170170, 5872, 2}},
       {{5874, 34}, {4, 68}}},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.latinc << " " << c.loninc << " " << c.npgrid << " " << c.nptick);
    console_capture con("\n");
    open(con, "budget.ps");
    for (std::size_t k = 0; k < c.cut.size() + (c.latinc < 0.1f) + (c.loninc < 0.1f); ++k) {
      con.add_input("\n");  // the pause of every warning
    }
    grid_deg g{-80, 80, -80, 80, c.latinc, c.loninc};
    g.npgrid = c.npgrid;
    g.nptick = c.nptick;
    store(g);
    drawllgrid();
    const std::string out = con.output();
    for (const direction& d : c.cut) {
      SCOPED_TRACE(d.name);
      char asked[64], drawn[96];
      std::snprintf(asked, sizeof asked, " points asked   = %10d\n", d.asked);
      std::snprintf(drawn, sizeof drawn, " ===> DRAWING %5d STEPS A LINE, %5d STEPS A TICK\n",
                    d.line_steps, d.tick_steps);
      EXPECT_NE(out.find(whead("drawllgrid ") + " too many points: " + d.name + "\n" + asked +
                         " points allowed =     100000\n" + drawn + pause_tail),
                std::string::npos);
    }
    const auto got = close(con, "budget.ps");
    std::vector<std::pair<std::size_t, int>> paths;
    for (const element& e : got) {
      if (e.text) continue;
      auto at = std::find_if(paths.begin(), paths.end(),
                             [&](const auto& p) { return p.first == e.pts.size(); });
      if (at == paths.end()) {
        paths.push_back({e.pts.size(), 1});
      } else {
        ++at->second;
      }
    }
    std::sort(paths.begin(), paths.end());
    std::vector<std::pair<std::size_t, int>> want = c.paths;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(paths, want);
  }
}

// Decimals a caller stored past the menu's 0..4 label with the nearest of them: 2147483647
// (the label writer would count its width from it) as 4, -1 as 0.
TEST_F(llgrid_test, StoredDecimalsAreBounded) {
  test_dir dir;
  struct case_ {
    int32_t stored;
    const char* first_label;  // the east meridian, 10 degrees
  };
  for (const case_& c : {case_{2147483647, "10.0000"}, case_{7, "10.0000"}, case_{-1, "10."}}) {
    SCOPED_TRACE(c.stored);
    console_capture con("\n");
    open(con, "decimals.ps");
    grid_deg g{-10, 10, 0, 10, 20, 10};
    g.ndec = c.stored;
    store(g);
    drawllgrid();
    const auto got = close(con, "decimals.ps");
    std::string first;
    for (const element& e : got) {
      if (e.text) {
        first = e.s;
        break;
      }
    }
    EXPECT_EQ(first, c.first_label);
  }
}

// Latitudes past a pole are the pole, under every code (projlln holds them there). A
// north-polar stereographic map (code 7, alpha 90 degrees) whose grid ends at the pole: its
// north ticks, drawn from the pole outward, and their labels 1.5 ticsize beyond it all stand on
// the pole, the map's centre at (10, 14) cm, where the polar stereographic's r = tan(c / 2),
// c = 90 deg - phi, vanishes (Snyder 21-1..21-4). Under Mercator, whose pole is at infinity,
// the grid stops at 89.999 degrees.
TEST_F(llgrid_test, LatitudesPastThePole) {
  test_dir dir;
  {
    record_guard keep(llpparam);  // the Mercator map below starts from the parameters as they were
    projtype.iproj = 7;
    llpparam.w(8) = rad(90.0f);
    console_capture con("\n");
    open(con, "pole.ps");
    store({60, 90, -180, 180, 10, 90});
    drawllgrid();
    const auto got = close(con, "pole.ps");
    const pt centre{28.35 * cm_x0, 28.35 * cm_y0};
    // Meridians at 180, 90, 0, -90, -180: the elements are 5 meridians, then 5 south ticks and
    // labels, then 5 north ticks and labels (tick, label, tick, label, ...).
    ASSERT_GE(got.size(), 25u);
    const double mer[5] = {180, 90, 0, -90, -180};
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(mer[i]);
      const element& tick = got[15 + 2 * static_cast<std::size_t>(i)];
      const element& label = got[16 + 2 * static_cast<std::size_t>(i)];
      ASSERT_FALSE(tick.text);
      ASSERT_EQ(tick.pts.size(), 4u);
      for (const pt& p : tick.pts) {
        EXPECT_NEAR(p.x, centre.x, tol_pt);
        EXPECT_NEAR(p.y, centre.y, tol_pt);
      }
      ASSERT_TRUE(label.text);
      EXPECT_NEAR(label.pts[0].x, centre.x, tol_pt);  // centred: x is the anchor
    }
  }
  {
    projtype.iproj = 15;
    console_capture con("\n");
    open(con, "polem.ps");
    store({-90, 90, 0, 20, 30, 10});
    drawllgrid();
    const auto got = close(con, "polem.ps");
    // y of 89.999 degrees: `proj +proj=merc +R=1` gives 11.649129. Lines and ticks only (the
    // device moves a text by its alignment).
    double hi = -1e30, lo = 1e30;
    for (const element& e : got) {
      if (e.text) continue;
      for (const pt& p : e.pts) {
        ASSERT_TRUE(std::isfinite(p.y));
        hi = std::max(hi, p.y);
        lo = std::min(lo, p.y);
      }
    }
    // 0.02 units: 1e-5 rad from the pole one rounding of the latitude (1e-7 rad) moves
    // ln tan by 1e-7 / 1.7e-5, about 0.006.
    EXPECT_NEAR((hi / 28.35 - cm_y0) / cm_per_unit, 11.649129, 0.02);
    EXPECT_NEAR((lo / 28.35 - cm_y0) / cm_per_unit, -11.649129, 0.02);
  }
}

// Type 0: the one line, no drawing, the text alignment untouched.
TEST_F(llgrid_test, NoGrid) {
  test_dir dir;
  const std::string head = drawllgrid_heading(), tail = tail_line();
  console_capture con("\n");
  open(con, "none.ps");
  int32_t align = 6;
  stextalign(align, 1);
  grid_deg g{-20, 20, 0, 25, 10, 10};
  g.gridtype = 0;
  store(g);
  drawllgrid();
  EXPECT_EQ(con.output(), head + " NO LAT-LONG GRID\n" + tail);
  EXPECT_EQ(plt2blk.textalign, 6);
  EXPECT_TRUE(close(con, "none.ps").empty());
}

// Only the corners count: under the sinusoidal projection (x = lambda cos phi, Snyder 30-1)
// the equator bulges out to 25 degrees, the corners reach 25 cos 20.
TEST_F(llgrid_test, ExtentOfTheCorners) {
  console_capture con;
  store({-20, 20, -10, 25, 10, 10});
  float xmin = 0, ymin = 0, xmax = 0, ymax = 0;
  extrllgrid(xmin, ymin, xmax, ymax);
  // Mercator: `proj +proj=merc +R=1` of (25 E, 20 N): 0.436332 0.356379.
  EXPECT_NEAR(xmin, -10 * d2r, 1e-6);
  EXPECT_NEAR(xmax, 0.436332, 1e-6);
  EXPECT_NEAR(ymin, -0.356379, 1e-6);
  EXPECT_NEAR(ymax, 0.356379, 1e-6);
  projtype.iproj = 22;
  extrllgrid(xmin, ymin, xmax, ymax);
  EXPECT_NEAR(xmin, -10 * d2r * std::cos(20 * d2r), 1e-6);
  EXPECT_NEAR(xmax, 25 * d2r * std::cos(20 * d2r), 1e-6);
  EXPECT_NEAR(ymin, -20 * d2r, 1e-6);
  EXPECT_NEAR(ymax, 20 * d2r, 1e-6);
  EXPECT_EQ(con.output(), "");
}

// ---- set-up
// ---------------------------------------------------------------------------------------

struct grid_call {
  float latmin = 1, latmax = 2, lonmin = 3, lonmax = 4, latinc = 5, loninc = 6;
  int32_t npgrid = 7;
  float ticsize = 8;
  int32_t nptick = 9, gridtype = 2, ndec = 3;
  void run(int32_t inter) {
    sllgrid3(latmin, latmax, lonmin, lonmax, latinc, loninc, npgrid, ticsize, nptick, gridtype,
             ndec, inter);
  }
};

class sllgrid3_test : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    console_capture quiet;
    trigoset();
  }
  void TearDown() override { gridll.clear(); }
};

TEST_F(sllgrid3_test, SilentModes) {
  console_capture con;
  grid_call c;
  c.run(5);
  EXPECT_FLOAT_EQ(c.latmin, -80.0f);
  EXPECT_FLOAT_EQ(c.loninc, 10.0f);
  EXPECT_EQ(c.npgrid, 3);
  EXPECT_FLOAT_EQ(c.ticsize, 1.0f);
  EXPECT_EQ(c.nptick, 2);
  EXPECT_EQ(c.gridtype, 1);
  EXPECT_EQ(c.ndec, 1);
  // Stored in radians.
  EXPECT_FLOAT_EQ(gridll.latmin, rad(-80.0f));
  EXPECT_FLOAT_EQ(gridll.lonmax, rad(80.0f));
  EXPECT_FLOAT_EQ(gridll.ticsize, rad(1.0f));

  grid_call mine;
  mine.run(1);
  EXPECT_FLOAT_EQ(gridll.lonmax, rad(4.0f));
  EXPECT_EQ(gridll.nptick, 9);

  // 3 hands back the stored values in degrees and stores nothing.
  gridll.latinc = rad(2.5f);
  const gridll_rec before = gridll;
  grid_call back;
  back.run(3);
  EXPECT_NEAR(back.latinc, 2.5f, 1e-5f);
  EXPECT_NEAR(back.lonmax, 4.0f, 1e-5f);
  EXPECT_EQ(back.gridtype, 2);
  EXPECT_EQ(std::memcmp(&gridll, &before, sizeof before), 0);
  EXPECT_EQ(con.output(), "");
}

const std::string d43 = " " + std::string(43, '-') + "\n";

std::string sllgrid3_heading() {
  console_capture con;
  submenuhead(routine_id{"sllgrid3   ", " 3.0", "31-05-2010"});
  return con.output();
}

// The listing at output level 2 with the tick warning of the frame types, then edits; the
// values reach the record when the menu is left.
TEST_F(sllgrid3_test, MenuListingAndEdits) {
  const std::string head = sllgrid3_heading(), tail = tail_line();
  console_capture con("\n");
  grid_call c{-20, 20, 0, 25, 10, 10, 3, 1, 3, 2, 1};
  iocom.lwito(2) = true;
  c.run(2);  // 2 starts from the stored record: set it first
  con.clear_output();
  con.add_input("\n");
  c = grid_call{-20, 20, 0, 25, 10, 10, 3, 1, 3, 2, 1};
  c.run(0);
  const std::string listing =
      head + d43 + " LATITUDE-LONGITUDE GRID PARAMETERS\n" + d43 +
      " latitude min, max and inc .....10\n" + " latitude minimum ..............11  -20.000\n" +
      " latitude maximum ..............12   20.000\n" +
      " latitude increment ............13   10.000\n" + " longitude min, max and inc ....20\n" +
      " longitude minimum .............21    0.000\n" +
      " longitude maximum .............22   25.000\n" +
      " longitude increment ...........23   10.000\n" +
      " nb of points to draw grid......31      3\n" +
      " nb of points to draw tick......32      3\n" +
      " tic size (degrees) ............33    1.000\n" +
      " nb of decimals ................34      1\n" +
      " grid type .....................40      2\n" + d43 + " WARNING:\n" +
      " too many points for tick marks ?\n" + d43 + d43 + " EXIT ..........................99\n" +
      tail;
  const std::string out = con.output();
  EXPECT_EQ(out.substr(0, listing.size()), listing);
  EXPECT_EQ(gridll.nptick, 3);

  // nptick 2 is not too many; neither is anything under the regular type.
  for (auto [type, nptick] : {std::pair{2, 2}, std::pair{1, 9}}) {
    con.clear_output();
    con.add_input("\n");
    grid_call d{-20, 20, 0, 25, 10, 10, 3, 1, nptick, type, 1};
    d.run(0);
    EXPECT_EQ(con.output().find("WARNING:"), std::string::npos);
  }

  // Code 10 over two lines with a comma, code 40 with its list, code 34 in its interval.
  con.clear_output();
  con.add_input("10\n-5, 35\n 5\n40\n3\n34\n0\n\n");
  grid_call e;
  e.run(4);
  const std::string out2 = con.output();
  EXPECT_NE(out2.find("\n  enter latitude mini, maxi and increment\n" + std::string(31, ' ') +
                      "in degrees\n"),
            std::string::npos);
  EXPECT_NE(out2.find(" no grid ..........0\n regular grid .....1\n ticks out grid ...2\n"
                      " ticks in  grid....3\n"),
            std::string::npos);
  EXPECT_FLOAT_EQ(e.latmin, -5.0f);
  EXPECT_FLOAT_EQ(e.latmax, 35.0f);
  EXPECT_FLOAT_EQ(e.latinc, 5.0f);
  EXPECT_EQ(e.gridtype, 3);
  EXPECT_EQ(e.ndec, 0);
  EXPECT_FLOAT_EQ(e.lonmin, -80.0f);  // the defaults of 4 for the rest
  EXPECT_FLOAT_EQ(gridll.latmax, rad(35.0f));
  EXPECT_EQ(gridll.gridtype, 3);
  EXPECT_EQ(con.unread_input(), "");

  // At output level 1 only the heading and the question.
  con.clear_output();
  con.add_input("\n");
  iocom.lwito(2) = false;
  e.run(2);
  EXPECT_EQ(con.output().find("LATITUDE-LONGITUDE"), std::string::npos);
  iocom.lwito(2) = true;
}

// An unreadable three-value answer repeats the two lines and the read; a zero increment is
// refused with a warning, the value before kept.
TEST_F(sllgrid3_test, RefusedAnswers) {
  console_capture con("20\n0 x 5\n-10 30 0\n\n23\n0\n\n\n");
  grid_call c;
  c.run(4);
  const std::string out = con.output();
  // "in degrees" right-aligned under the 41 columns of the first line's text.
  const std::string two =
      "  enter longitude mini, maxi and increment\n" + std::string(32, ' ') + "in degrees\n";
  const std::size_t first = out.find(two);
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(out.find(two, first + 1), std::string::npos);
  const std::string refused = whead("sllgrid3   ") + " longitude increment =    0.000\n" +
                              " an increment must be a nonzero number\n" +
                              " ===> KEPT: longitude increment =   10.000\n";
  const std::size_t at = out.find(refused);
  ASSERT_NE(at, std::string::npos);
  EXPECT_NE(out.find(refused, at + 1), std::string::npos);  // 20, then 23
  EXPECT_FLOAT_EQ(c.lonmin, -10.0f);
  EXPECT_FLOAT_EQ(c.lonmax, 30.0f);
  EXPECT_FLOAT_EQ(c.loninc, 10.0f);
  EXPECT_FLOAT_EQ(gridll.loninc, rad(10.0f));
  EXPECT_EQ(con.unread_input(), "");
}

// The point counts are asked inside [1, 10000]: a count near 2^31 (which would write gigabytes
// of PostScript), 0 and 10001 are refused by the prompt and asked again; the bound is shown.
TEST_F(sllgrid3_test, PointCountsAskedInsideTheirBounds) {
  console_capture con("31\n0\n\n2147483647\n\n\n32\n10001\n\n-5\n\n7\n31\n10000\n\n");
  grid_call c;
  c.run(4);
  const std::string out = con.output();
  auto refusal = [](const std::string& label, const std::string& value) {
    return head("inintegvind") + " " + label + " =" + pad(value, 13) + "\n" +
           " outside [1,10000]\n" + pause_tail + star + "\n";
  };
  for (const auto& [label, value] :
       {std::pair{"nb of pts per grid line", "0"},
        std::pair{"nb of pts per grid line", "2147483647"},
        std::pair{"nb of pts per tick", "10001"}, std::pair{"nb of pts per tick", "-5"}}) {
    SCOPED_TRACE(value);
    EXPECT_NE(out.find(refusal(label, value)), std::string::npos);
  }
  EXPECT_NE(out.find(" Enter nb of pts per grid line\n inside  [1,10000]\n"), std::string::npos);
  EXPECT_NE(out.find(" Enter nb of pts per tick\n inside  [1,10000]\n"), std::string::npos);
  EXPECT_EQ(c.npgrid, 10000);
  EXPECT_EQ(c.nptick, 7);
  EXPECT_EQ(gridll.npgrid, 10000);
  EXPECT_EQ(gridll.nptick, 7);
  EXPECT_EQ(con.unread_input(), "");
}

// The end of the keyboard in the middle of a three-value answer ends the run (status 1).
TEST_F(sllgrid3_test, EndOfInputInTheThreeValueRead) {
  console_capture con("10\n-5 35\n");
  grid_call c;
  EXPECT_EQ(stop_status([&] { c.run(4); }), 1);
  EXPECT_NE(con.output().find(" END OF STANDARD INPUT ==> STOPPING EXECUTION\n"),
            std::string::npos);
}

}  // namespace
}  // namespace tavrin
