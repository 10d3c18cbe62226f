#include "fault/seis_fm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "fault/faultlib.h"
#include "gral/sio.h"
#include "math/anglelib.h"
#include "plot/colour.h"
#include "plot/coord.h"
#include "plot/plfile.h"
#include "plot/plt.h"
#include "plot/setters.h"
#include "projection/stereo.h"
#include "support/console.h"
#include "unit/plot/plot_file_fixture.h"
#include "unit/projection/drawing.h"

namespace tavrin {
namespace {

using pt = std::pair<double, double>;

// A small store: both planes in degrees (plane 2 from the textbook relation) and the labels.
struct small_store {
  std::vector<float> a[6];
  std::vector<ftext<16>> label;
  void add(float s, float d, float r) {
    float s2 = 0.0f, d2 = 0.0f, r2 = 0.0f;
    nodalpladrdeg(s2, d2, r2, s, d, r);
    const float v[6] = {s, d, r, s2, d2, r2};
    for (int k = 0; k < 6; ++k) a[k].push_back(v[k]);
    label.emplace_back("2019-01-01 00:" + std::to_string(10 + label.size() % 50));
  }
  fspan<const float> col(int k) const { return {a[k].data(), static_cast<long>(a[k].size())}; }
  fspan<const ftext<16>> labels() const { return {label.data(), static_cast<long>(label.size())}; }
  int32_t n() const { return static_cast<int32_t>(label.size()); }
};

// The start-up of the main program for what the sheets use.
void startup(const small_store& s) {
  trigoset();
  scolortable(5);
  float size = 0.0f;
  ssymbolsize(size, 5);
  fpsseis3(s.col(0), s.col(1), s.col(2), s.col(3), s.col(4), s.col(5), s.labels(), s.n(), s.n(), 2,
           5);
  int32_t iproj = 1;
  sspro(iproj, 5);
  fpsbchbll(s.col(0), s.col(1), s.col(2), s.col(3), s.col(4), s.col(5), s.labels(), s.n(), s.n(), 3,
            1, 5);
}

void paged(const small_store& s, int32_t ndata, int32_t unit = 1) {
  fpsbchbll(s.col(0), s.col(1), s.col(2), s.col(3), s.col(4), s.col(5), s.labels(), s.n(), ndata, 3,
            unit, 0);
}

void columns(const small_store& s, int32_t ndata) {
  fpsseis3(s.col(0), s.col(1), s.col(2), s.col(3), s.col(4), s.col(5), s.labels(), s.n(), ndata, 2,
           0);
}

// The pages of a Compressed file, each read as figures in page centimetres.
std::vector<std::vector<drawn>> pages_of(const std::string& name) {
  std::vector<std::vector<drawn>> pages;
  std::vector<std::string> cur;
  bool started = false;
  for (const auto& l : file_lines(name)) {
    if (l.rfind("%%Page:", 0) == 0) {
      if (started) pages.push_back(read_drawing(cur, 0, 0, 1));
      cur.clear();
      started = true;
    } else if (started) {
      cur.push_back(l);
    }
  }
  if (started) pages.push_back(read_drawing(cur, 0, 0, 1));
  return pages;
}

std::vector<std::string> console_lines_with(console_capture& con, const std::string& part) {
  std::vector<std::string> out;
  for (const auto& l : con.lines()) {
    if (l.find(part) != std::string::npos) out.push_back(l);
  }
  return out;
}

class sheet_test : public ::testing::Test {
 protected:
  test_dir dir;
  console_capture con;
  small_store store;
  void SetUp() override {
    write_settings_file("  F   1 P    1");
    trigoset();  // the second nodal planes of the store need the angle constants
  }
  void gs_clean(const std::string& name) { EXPECT_EQ(gs_errors(name), "") << name; }
};

TEST_F(sheet_test, TwentyOneEventsMakeTwoPagesWithTheirHeaders) {
  for (int i = 0; i < 21; ++i) store.add(10.0f * static_cast<float>(i), 50.0f, 30.0f);
  startup(store);
  con.clear_output();
  // Run: settings RETURN, file name; new page before page 2 (RETURN = new page); leave; close.
  con.add_input("1000\n\nbb.ps\n\n99\n");
  paged(store, 21);
  const auto plotting = console_lines_with(con, "PLOTTING Page");
  // The headers stand in texts of 35 characters, trailing blanks included.
  auto text35 = [](const std::string& t) { return t + std::string(35 - t.size(), ' '); };
  const std::vector<std::string> want = {" PLOTTING " + text35("Page 1/2"),
                                         " PLOTTING " + text35("Page 2/2")};
  EXPECT_EQ(plotting, want);
  const auto data = console_lines_with(con, " Data ");
  const std::vector<std::string> want_data = {" " + text35("Data 1 -> 20"),
                                              " " + text35("Data 21 -> 21")};
  EXPECT_EQ(data, want_data);
  con.add_input("\n");
  plend();
  gs_clean("bb.ps");
  EXPECT_EQ(gs_pages("bb.ps"), 2);
  const auto pages = pages_of("bb.ps");
  ASSERT_EQ(pages.size(), 2u);
  auto texts = texts_of(pages[1]);
  std::vector<std::string> bodies;
  for (const auto& t : texts) bodies.push_back(t.text);
  EXPECT_NE(std::find(bodies.begin(), bodies.end(), "Page 2/2"), bodies.end());
  EXPECT_NE(std::find(bodies.begin(), bodies.end(), "Data 21 -> 21"), bodies.end());
  // Page 2 holds one net, at the lower-left place (4, 4) cm.
  int circles = 0;
  for (const auto& p : paths_of(pages[1])) {
    if (p.pts.size() != 200) continue;
    ++circles;
    EXPECT_NEAR(p.pts[0].first, 4.0 + 1.5, 0.01);
    EXPECT_NEAR(p.pts[0].second, 4.0, 0.01);
  }
  EXPECT_EQ(circles, 1);
}

// A page of nets is one drawing of the plot device: the first clamp frame of each kind (axis and
// side, whether the move or the draw clamps) waits for RETURN, the others are counted and
// reported once at the end of the page. Subplot 2 set to 3e6 cm a unit without the dialogue
// (which would refuse it): net 1 (centre 4 cm, radius 3e6 cm = 8.5e7 points) stays inside the
// file's 9.9e7 points but its label 1.2 units below reaches 4 - 3.6e6 cm, y below (a move); net
// 2 is centred 3 units up, at 9e6 cm, y above with all it draws (moves and draws, one kind,
// shown by its first move).
TEST_F(sheet_test, APageOfNetsShowsOneClampFramePerKind) {
  store.add(0.0f, 45.0f, 90.0f);
  store.add(0.0f, 45.0f, -90.0f);
  startup(store);
  int32_t sub = 2;
  ssubplot(sub, 1);
  float x0 = 4.0f, y0 = 4.0f, xx = 3e6f, xy = 0.0f, yx = 0.0f, yy = 3e6f;
  sus2cm1(x0, y0, xx, xy, yx, yy, 1);
  con.clear_output();
  // Run: settings RETURN, file name, the two frames' RETURNs; leave.
  con.add_input("1000\n\nfm.ps\n\n\n99\n");
  columns(store, 2);
  EXPECT_EQ(con.unread_input(), "");
  EXPECT_EQ(console_lines_with(con, "HIT RETURN").size(), 2u);
  auto starting = [&](const std::string& start) {
    std::vector<std::string> out;
    for (const std::string& l : con.lines()) {
      if (l.rfind(start, 0) == 0) out.push_back(l);
    }
    return out;
  };
  EXPECT_EQ(starting(" ==> reset to ymin").size(), 1u);
  EXPECT_EQ(starting(" ==> reset to ymax").size(), 1u);  // a move; its draws are counted
  EXPECT_EQ(console_lines_with(con, " MORE FRAMES OF KINDS SHOWN IN THIS DRAWING").size(), 1u);
  EXPECT_TRUE(starting(" pslineto ").empty());
  const auto counted = starting(" psmoveto ");
  ASSERT_EQ(counted.size(), 1u);
  EXPECT_EQ(counted[0].substr(23), " y in meters ==> reset to ymax");
  EXPECT_GT(std::stoi(counted[0].substr(13, 10)), 100);  // the net's frame alone has 200 points
  con.add_input("\n");
  plend();
  gs_clean("fm.ps");
}

TEST_F(sheet_test, FortyEventsMakeExactlyTwoPages) {
  for (int i = 0; i < 40; ++i) store.add(5.0f * static_cast<float>(i), 30.0f, -60.0f);
  startup(store);
  con.add_input("1000\n\nbb.ps\n\n99\n");
  paged(store, 40);
  EXPECT_EQ(console_lines_with(con, "PLOTTING Page").size(), 2u);
  con.add_input("\n");
  plend();
  gs_clean("bb.ps");
  EXPECT_EQ(gs_pages("bb.ps"), 2);
}

TEST_F(sheet_test, EmptyStoreDrawsNothingPagedAndOnlyTheStampInColumns) {
  store.add(0.0f, 45.0f, 90.0f);
  startup(store);
  con.add_input("1000\n\nbb.ps\n99\n");
  paged(store, 0);
  EXPECT_TRUE(console_lines_with(con, "PLOTTING").empty());
  con.add_input("\n");
  plend();
  gs_clean("bb.ps");
  const auto pages = pages_of("bb.ps");
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(pages[0].empty());
  con.add_input("1000\n\nfm.ps\n99\n");
  columns(store, 0);
  con.add_input("\n");
  plend();
  gs_clean("fm.ps");
  const auto p2 = pages_of("fm.ps");
  ASSERT_EQ(p2.size(), 1u);
  EXPECT_TRUE(paths_of(p2[0]).empty());
  const auto t = texts_of(p2[0]);
  ASSERT_EQ(t.size(), 3u);  // the three lines of the run stamp
  EXPECT_EQ(t[0].text.rfind("Main program", 0), 0u);
  EXPECT_NEAR(t[0].pts[0].first, 10.5, 0.01);
  EXPECT_NEAR(t[0].pts[0].second, 28.0, 0.01);
}

TEST_F(sheet_test, ColumnsRunOffThePageWithoutANewOne) {
  for (int i = 0; i < 21; ++i) store.add(10.0f * static_cast<float>(i), 50.0f, 30.0f);
  startup(store);
  con.add_input("1000\n\nfm.ps\n99\n");
  columns(store, 21);
  con.add_input("\n");
  plend();
  gs_clean("fm.ps");
  const auto pages = pages_of("fm.ps");
  ASSERT_EQ(pages.size(), 1u);
  std::vector<pt> centres;
  for (const auto& p : paths_of(pages[0])) {
    if (p.pts.size() != 200) continue;
    double x = 0, y = 0;
    for (std::size_t i = 0; i + 1 < p.pts.size(); ++i) {
      x += p.pts[i].first;
      y += p.pts[i].second;
    }
    centres.emplace_back(x / 199, y / 199);
  }
  ASSERT_EQ(centres.size(), 21u);
  // Columns of five upward, 4.5 cm apart: net 6 at (8.5, 4.0), net 21 at (22.0, 4.0).
  EXPECT_NEAR(centres[0].first, 4.0, 0.01);
  EXPECT_NEAR(centres[4].second, 22.0, 0.01);
  EXPECT_NEAR(centres[5].first, 8.5, 0.01);
  EXPECT_NEAR(centres[5].second, 4.0, 0.01);
  EXPECT_NEAR(centres[20].first, 22.0, 0.01);
  EXPECT_NEAR(centres[20].second, 4.0, 0.01);
}

// The textbook mechanisms on the paged sheet's first net (centre (4, 4) cm, 1.5 cm a unit,
// Schmidt net north up). Independent geometry: the dip direction of a plane lies on its great
// circle at plunge = dip; P = (n - d)/sqrt 2 and T = (n + d)/sqrt 2 from the fault normal n and
// the slip d (Aki and Richards, north-east-down).
struct mech_case {
  const char* name;
  float strike, dip, rake;
};

pt net_point(double az, double pl) {  // page cm of a direction on net 1
  if (pl < 0) {
    az += M_PI;
    pl = -pl;
  }
  const double r = std::sqrt(2.0) * std::sin((M_PI / 2 - pl) / 2);
  return {4.0 + 1.5 * r * std::sin(az), 4.0 + 1.5 * r * std::cos(az)};
}

double distance_to_polyline(const pt& q, const std::vector<pt>& line) {
  double best = 1e9;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const double ax = line[i].first, ay = line[i].second;
    const double bx = line[i + 1].first, by = line[i + 1].second;
    const double dx = bx - ax, dy = by - ay;
    const double l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((q.first - ax) * dx + (q.second - ay) * dy) / l2 : 0;
    t = std::max(0.0, std::min(1.0, t));
    best = std::min(best, std::hypot(q.first - (ax + t * dx), q.second - (ay + t * dy)));
  }
  return best;
}

pt centre_of(const drawn& d) {
  double x = 0, y = 0;
  const std::size_t n = d.pts.size() - 1;
  for (std::size_t i = 0; i < n; ++i) {
    x += d.pts[i].first;
    y += d.pts[i].second;
  }
  return {x / static_cast<double>(n), y / static_cast<double>(n)};
}

// Distance from a direction's point; a horizontal axis may come with either sense, so its two
// ends on the primitive circle both count.
double off_axis(const pt& c, double az, double pl) {
  const bool level = std::fabs(pl) < 1e-6;
  const pt a = net_point(az, level ? 0.0 : pl);
  const pt b = level ? net_point(az + M_PI, 0.0) : a;
  return std::min(std::hypot(c.first - a.first, c.second - a.second),
                  std::hypot(c.first - b.first, c.second - b.second));
}

TEST_F(sheet_test, TextbookMechanismsLandWhereTheirPlanesAndAxesAre) {
  const mech_case cases[] = {{"thrust", 0.0f, 45.0f, 90.0f},
                             {"normal", 0.0f, 45.0f, -90.0f},
                             {"strike-slip", 0.0f, 90.0f, 0.0f}};
  const double half_point = 0.5 / 28.35;  // cm
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test_dir run_dir;
    write_settings_file("  F   1 P    1");
    small_store s;
    s.add(c.strike, c.dip, c.rake);
    startup(s);
    con.add_input("1000\n\nm.ps\n99\n");
    paged(s, 1);
    con.add_input("\n");
    plend();
    gs_clean("m.ps");
    const auto pages = pages_of("m.ps");
    ASSERT_EQ(pages.size(), 1u);
    std::vector<std::vector<pt>> circles;
    std::vector<pt> p_marks, t_marks;
    for (const auto& p : paths_of(pages[0])) {
      if (p.pts.size() == 40) circles.push_back(p.pts);
      if (p.pts.size() == 20) p_marks.push_back(centre_of(p));  // P: circles
      if (p.pts.size() == 4) t_marks.push_back(centre_of(p));   // T: triangles
    }
    ASSERT_EQ(circles.size(), 2u);
    ASSERT_EQ(p_marks.size(), 2u);  // one from each plane
    ASSERT_EQ(t_marks.size(), 2u);
    const double deg = M_PI / 180.0;
    const double st = static_cast<double>(c.strike) * deg;
    const double dp = static_cast<double>(c.dip) * deg;
    const double rk = static_cast<double>(c.rake) * deg;
    // Each plane's dip direction on its own circle.
    for (int j = 0; j < 2; ++j) {
      const double sj = j == 0 ? st : static_cast<double>(s.a[3][0]) * deg;
      const double dj = j == 0 ? dp : static_cast<double>(s.a[4][0]) * deg;
      EXPECT_LT(distance_to_polyline(net_point(sj + M_PI / 2, dj), circles[j]), half_point) << j;
      EXPECT_LT(distance_to_polyline(net_point(sj, 0), circles[j]), half_point) << j;
    }
    const double n[3] = {-std::sin(dp) * std::sin(st), std::sin(dp) * std::cos(st), -std::cos(dp)};
    const double d[3] = {std::cos(rk) * std::cos(st) + std::sin(rk) * std::cos(dp) * std::sin(st),
                         std::cos(rk) * std::sin(st) - std::sin(rk) * std::cos(dp) * std::cos(st),
                         -std::sin(rk) * std::sin(dp)};
    auto axis = [&](double sign, double& az, double& pl) {
      const double x = (n[0] + sign * d[0]) / std::sqrt(2.0),
                   y = (n[1] + sign * d[1]) / std::sqrt(2.0),
                   z = (n[2] + sign * d[2]) / std::sqrt(2.0);
      az = std::atan2(y, x);
      pl = std::asin(std::max(-1.0, std::min(1.0, z)));
    };
    double paz = 0, ppl = 0, taz = 0, tpl = 0;
    axis(-1.0, paz, ppl);
    axis(+1.0, taz, tpl);
    for (const auto& m : p_marks) EXPECT_LT(off_axis(m, paz, ppl), half_point);
    for (const auto& m : t_marks) EXPECT_LT(off_axis(m, taz, tpl), half_point);
  }
}

TEST_F(sheet_test, AngleUnitOtherThanOneTakesTheValuesAsRadians) {
  store.add(0.0f, 45.0f, 90.0f);
  startup(store);
  // Strike 0, dip 0.5 rad, rake 0.3 rad: both planes given in radians.
  for (int k = 0; k < 6; ++k) store.a[k][0] = 0.0f;
  store.a[1][0] = 0.5f;
  store.a[3][0] = 3.1415927f;
  store.a[4][0] = 0.5f;
  con.add_input("1000\n\nr.ps\n99\n");
  paged(store, 1, 0);
  EXPECT_NE(con.output().find(" angles in radians  : T\n"), std::string::npos);
  con.add_input("\n");
  plend();
  const auto pages = pages_of("r.ps");
  ASSERT_EQ(pages.size(), 1u);
  for (const auto& p : paths_of(pages[0])) {
    if (p.pts.size() != 40) continue;
    const pt mid = net_point(M_PI / 2, 0.5);  // dip direction of the first plane
    EXPECT_LT(distance_to_polyline(mid, p.pts), 0.5 / 28.35);
    break;
  }
}

TEST_F(sheet_test, LeavingThePagedSheetRestoresTheAttributes) {
  store.add(0.0f, 45.0f, 90.0f);
  startup(store);
  con.add_input("10\n\nx.ps\n\n");
  columns(store, 0);  // opens the plot from the other sheet's menu; leave with RETURN (99)
  float tsize = 0.7f;
  stextsize(tsize, 1);
  int32_t just = 3;
  stextalign(just, 1);
  float ssize = 0.9f;
  ssymbolsize(ssize, 1);
  con.add_input("1000\n\n99\n");  // run (RETURN: new page), leave
  paged(store, 1);
  float t = 0, s = 0;
  int32_t j = 0;
  stextsize(t, 3);
  stextalign(j, 3);
  ssymbolsize(s, 3);
  EXPECT_FLOAT_EQ(t, 0.7f);
  EXPECT_EQ(j, 3);
  EXPECT_FLOAT_EQ(s, 0.9f);
  con.add_input("\n");
  plend();
  gs_clean("x.ps");
}

TEST_F(sheet_test, MenuLinesAndSymbolDialogues) {
  store.add(0.0f, 45.0f, 90.0f);
  startup(store);
  con.clear_output();
  con.add_input("310\n10\n101\n99\n\n\n99\n");
  paged(store, 1);
  const std::string out = con.output();
  for (const char* l : {" maximum nb of data =      1\n", " current nb of data =      1\n",
                        " angles in radians  : F\n", " plot file name: fps_bb.ps           \n",
                        " RUN = PLOT FPS .............1000\n", " choose symbols for P               \n",
                        " choose symbols for T               \n", " INITIALIZING STEREO FRAME\n"}) {
    EXPECT_NE(out.find(l), std::string::npos) << l;
  }
  con.clear_output();
  con.add_input("99\n");
  columns(store, 1);
  EXPECT_NE(con.output().find(" plot file name: seis.fm.ps          \n"), std::string::npos);
  EXPECT_EQ(con.output().find("angles in radians"), std::string::npos);
}

}  // namespace
}  // namespace tavrin

namespace tavrin {
namespace {

// The store's columns reach the drawing as checked views: a count beyond their capacity is a
// programming fault that stops the run at the first index outside, before anything is drawn
// from memory that is not the store's.
// The user box of a sheet, which the scaling dialogue keeps inside the plot file: nets in
// columns of five, 3 units apart, each in its cell of 3 x 3 units around its centre. By hand:
// n nets take (n - 1) / 5 + 1 columns and min(n, 5) rows; x runs from -1.5 to 3 columns - 1.5,
// y from -1.5 to 3 rows - 1.5. No data still has the box of one net.
TEST(sheet_box, CellsOfTheNetsInColumnsOfFive) {
  struct case_ {
    int32_t nets;
    float xmax, ymax;
  };
  for (const case_& c :
       {case_{0, 1.5f, 1.5f}, case_{1, 1.5f, 1.5f}, case_{5, 1.5f, 13.5f}, case_{6, 4.5f, 13.5f},
        case_{20, 10.5f, 13.5f}, case_{21, 13.5f, 13.5f}, case_{60000, 35998.5f, 13.5f}}) {
    SCOPED_TRACE(c.nets);
    const user_box b = fps_sheet_box(c.nets);
    EXPECT_EQ(b.xmin, -1.5f);
    EXPECT_EQ(b.ymin, -1.5f);
    EXPECT_EQ(b.xmax, c.xmax);
    EXPECT_EQ(b.ymax, c.ymax);
  }
}

TEST(sheet_death, CountBeyondTheArraysStopsLoudly) {
  test_dir dir;
  console_capture con;
  write_settings_file("  F   1 P    1");
  trigoset();
  small_store s;
  s.add(0.0f, 45.0f, 90.0f);
  startup(s);
  con.add_input("1000\n\nd.ps\n");
  EXPECT_DEATH(paged(s, 2), "fspan index 2 outside 1..1");
}

}  // namespace
}  // namespace tavrin
