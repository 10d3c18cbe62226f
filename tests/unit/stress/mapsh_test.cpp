#include "stress/mapsh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "gral/sio.h"
#include "math/anglelib.h"
#include "plot/plt.h"
#include "plot/setters.h"
#include "plot/usscale.h"
#include "support/console.h"
#include "unit/gral/frame_expect.h"
#include "unit/plot/plot_file_fixture.h"

namespace tavrin {
namespace {

using namespace frame_expect;
using lines_t = std::vector<std::string>;
using pt = std::pair<double, double>;

const float nan = std::numeric_limits<float>::quiet_NaN();

// ---- geometry on the page ---------------------------------------------------------------------

// The polygons of a compressed drawing, vertices in centimetres (28.35 points per cm).
std::vector<std::vector<pt>> polygons_cm(const lines_t& d) {
  std::vector<std::vector<pt>> out;
  for (const std::string& l : d) {
    if (l == "np") {
      out.emplace_back();
      continue;
    }
    if (out.empty() || l.size() < 3 || l[l.size() - 2] != ' ') continue;
    if (l.back() != 'M' && l.back() != 'L') continue;
    double x = 0, y = 0;
    if (std::sscanf(l.c_str(), "%lf %lf", &x, &y) == 2)
      out.back().emplace_back(x / 28.35, y / 28.35);
  }
  return out;
}

// The documented unit outlines: the arrow (tip at the origin, tail at x = 1) and the bar.
const std::vector<pt> unit_arrow = {
    {0, 0},         {6.0 / 14, 3.0 / 14},  {5.0 / 14, 1.0 / 14}, {1, 1.5 / 14},
    {1, -1.5 / 14}, {5.0 / 14, -1.0 / 14}, {6.0 / 14, -3.0 / 14}};
const std::vector<pt> unit_bar = {{0, -1.5 / 14}, {1, -1.5 / 14}, {1, 1.5 / 14}, {0, 1.5 / 14}};

// A symbol laid along the page direction of azimuth az (degrees clockwise from the page's
// up): unit point (u, v) goes to e + (s0 + u L) d + v L n, with d the direction and n the
// direction turned a quarter counter-clockwise; side -1 is the symbol turned half a turn.
std::vector<pt> symbol_cm(const std::vector<pt>& unit, pt e, double az, double s0, double len,
                          int side) {
  const double a = az * M_PI / 180.0;
  const double dx = std::sin(a), dy = std::cos(a);
  const double nx = -dy, ny = dx;
  std::vector<pt> out;
  for (const pt& p : unit) {
    const double s = s0 + p.first * len, t = p.second * len;
    out.emplace_back(e.first + side * (s * dx + t * nx), e.second + side * (s * dy + t * ny));
  }
  return out;
}

// Tolerance 0.002 cm: two decimals of a point in the file (0.005 pt) and single precision.
void expect_polygon(const std::vector<pt>& got, const std::vector<pt>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t k = 0; k < got.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(got[k].first, want[k].first, 0.002);
    EXPECT_NEAR(got[k].second, want[k].second, 0.002);
  }
}

double dist(pt a, pt b) { return std::hypot(a.first - b.first, a.second - b.second); }

// ---- a plot with the stress symbols of one event ------------------------------------------------

// Subplot 1: origin (10, 12) cm, 0.5 cm per user unit; the epicentre at user (2, -4) is the
// page point (11, 10) cm. The symbol lengths in cm must not depend on that scale.
const pt epi_cm{11.0, 10.0};

struct drawn {
  std::vector<std::vector<pt>> polys;
  std::string console;
};

drawn draw_one(float shdeg, int32_t isv, int32_t isha, std::string_view returns = "") {
  console_capture con("\n");
  plot_startup();
  open_test_plot("sh.ps", "  F   1 P    1");
  float v[6] = {10.0f, 12.0f, 0.5f, 0.0f, 0.0f, 0.5f};
  sus2cm1(v[0], v[1], v[2], v[3], v[4], v[5], 1);
  mapshpar.clear();
  mapshpar.isha = isha;
  float size = 0.3f;
  int32_t type = 5;
  ssymbolsize(size, 1);
  ssymboltype(type, 1);
  con.clear_output();
  con.add_input(returns);
  const float x = 2.0f, y = -4.0f;
  const float sh = shdeg == shdeg ? rad(shdeg) : nan;
  dmapsh2(&x, &y, &sh, &isv, 1);
  drawn d;
  d.console = con.output();
  // The plot's own symbol attributes come back.
  EXPECT_FLOAT_EQ(plt2blk.symbolsize, 0.3f);
  EXPECT_EQ(plt2blk.symboltype, 5);
  con.add_input("\n");
  close_test_plot();  // Ghostscript renders it without an error
  d.polys = polygons_cm(drawing_lines("sh.ps"));
  return d;
}

// With the defaults: full symbols 0.4 x 5 = 2 cm, small 0.13 x 5 = 0.65 cm, gap 0.2 x 2 = 0.4 cm,
// whatever the map scale; the epicentre symbol (a filled circle of 0.4 cm, 20 vertices) first.
TEST(dmapsh2, ThrustRegimeAtAzimuthZero) {
  test_dir dir;
  const drawn d = draw_one(0.0f, 3, 0);
  EXPECT_EQ(d.console, "");
  ASSERT_EQ(d.polys.size(), 5u);
  ASSERT_EQ(d.polys[0].size(), 20u);
  for (const pt& p : d.polys[0]) EXPECT_NEAR(dist(p, epi_cm), 0.2, 0.002);
  // SHmax: arrows above and below, tips 0.4 cm from the epicentre, tails at 2.4 cm.
  expect_polygon(d.polys[1], symbol_cm(unit_arrow, epi_cm, 0.0, 0.4, 2.0, 1));
  expect_polygon(d.polys[2], symbol_cm(unit_arrow, epi_cm, 0.0, 0.4, 2.0, -1));
  EXPECT_NEAR(d.polys[1][0].second - epi_cm.second, 0.4, 0.002);
  EXPECT_NEAR(d.polys[2][0].second - epi_cm.second, -0.4, 0.002);
  // Head width 6/14 of 2 cm.
  EXPECT_NEAR(dist(d.polys[1][1], d.polys[1][6]), 0.8571, 0.002);
  // SHmin: bars right and left from 0.4 to 2.4 cm, 3/14 of 2 cm wide.
  expect_polygon(d.polys[3], symbol_cm(unit_bar, epi_cm, 90.0, 0.4, 2.0, 1));
  expect_polygon(d.polys[4], symbol_cm(unit_bar, epi_cm, 90.0, 0.4, 2.0, -1));
  EXPECT_NEAR(d.polys[3][0].first - epi_cm.first, 0.4, 0.002);
  EXPECT_NEAR(d.polys[3][1].first - epi_cm.first, 2.4, 0.002);
  EXPECT_NEAR(dist(d.polys[3][0], d.polys[3][3]), 0.4286, 0.002);
}

// isv 2 at 30 degrees with isha 1: full arrows on SHmax pointing in; small arrows on SHmin
// (azimuth 120) pointing out, tails at the gap of the full size, tips at 0.4 + 0.65 cm.
TEST(dmapsh2, StrikeSlipRegimeSmallShmin) {
  test_dir dir;
  const drawn d = draw_one(30.0f, 2, 1);
  ASSERT_EQ(d.polys.size(), 5u);
  expect_polygon(d.polys[1], symbol_cm(unit_arrow, epi_cm, 30.0, 0.4, 2.0, 1));
  expect_polygon(d.polys[2], symbol_cm(unit_arrow, epi_cm, 30.0, 0.4, 2.0, -1));
  expect_polygon(d.polys[3], symbol_cm(unit_arrow, epi_cm, 120.0, -0.4 - 0.65, 0.65, 1));
  expect_polygon(d.polys[4], symbol_cm(unit_arrow, epi_cm, 120.0, -0.4 - 0.65, 0.65, -1));
  EXPECT_NEAR(dist(d.polys[3][0], epi_cm), 1.05, 0.002);  // tip far
  EXPECT_NEAR(dist(d.polys[3][3], epi_cm), std::hypot(0.4, 1.5 / 14 * 0.65), 0.002);
}

// isv 1 with isha -1: small SHmax bars, full SHmin arrows pointing out (azimuth -45 and 45).
TEST(dmapsh2, NormalRegimeSmallShmax) {
  test_dir dir;
  const drawn d = draw_one(-45.0f, 1, -1);
  ASSERT_EQ(d.polys.size(), 5u);
  expect_polygon(d.polys[1], symbol_cm(unit_bar, epi_cm, -45.0, 0.4, 0.65, 1));
  expect_polygon(d.polys[2], symbol_cm(unit_bar, epi_cm, -45.0, 0.4, 0.65, -1));
  expect_polygon(d.polys[3], symbol_cm(unit_arrow, epi_cm, 45.0, -2.4, 2.0, 1));
  expect_polygon(d.polys[4], symbol_cm(unit_arrow, epi_cm, 45.0, -2.4, 2.0, -1));
}

// Which pairs and warnings: isha 2 and -2 leave out a pair and its warning; isv 0 gives a
// warning per pass drawn and bars everywhere; an azimuth that is not a number gives no stress
// symbol and no warning, the epicentre symbol still.
TEST(dmapsh2, PairsWarningsAndNoAzimuth) {
  test_dir dir;
  const std::string warn_max = whead("dmapsh2    ") +
                               " data nb =    1\n isv     =    0\n isv outside [1,3]\n" +
                               " => will plot bars for Shmax\n" + pause_tail + slash + "\n";
  const std::string warn_min = whead("dmapsh2    ") +
                               " data nb =    1\n isv     =    0\n isv outside [1,3]\n" +
                               " => will plot bars for Shmin\n" + pause_tail + slash + "\n";
  {
    const drawn d = draw_one(0.0f, 0, 0, "\n\n");
    EXPECT_EQ(d.console, warn_max + warn_min);
    ASSERT_EQ(d.polys.size(), 5u);
    for (std::size_t k = 1; k < 5; ++k) EXPECT_EQ(d.polys[k].size(), 4u);
  }
  {
    const drawn d = draw_one(0.0f, 0, 2, "\n");
    EXPECT_EQ(d.console, warn_max);
    ASSERT_EQ(d.polys.size(), 3u);
  }
  {
    const drawn d = draw_one(0.0f, 0, -2, "\n");
    EXPECT_EQ(d.console, warn_min);
    ASSERT_EQ(d.polys.size(), 3u);
    expect_polygon(d.polys[1], symbol_cm(unit_bar, epi_cm, 90.0, 0.4, 2.0, 1));
  }
  {
    const drawn d = draw_one(nan, 0, 0);
    EXPECT_EQ(d.console, "");
    EXPECT_EQ(d.polys.size(), 1u);
  }
}

// iepi 0: no epicentre symbol; a major size of 0 (accepted at the menu) draws symbols of no
// length without a reset; the plot's symbol attributes come back either way (checked in
// draw_one for the defaults).
TEST(dmapsh2, NoEpicentreSymbol) {
  test_dir dir;
  console_capture con("\n");
  plot_startup();
  open_test_plot("sh0.ps", "  F   1 P    1");
  mapshpar.clear();
  mapshpar.iepi = 0;
  float size = 0.3f;
  int32_t type = 5;
  ssymbolsize(size, 1);
  ssymboltype(type, 1);
  const float x = 0.0f, y = 0.0f, sh = 0.0f;
  const int32_t isv = 3;
  dmapsh2(&x, &y, &sh, &isv, 1);
  EXPECT_FLOAT_EQ(plt2blk.symbolsize, 0.3f);
  EXPECT_EQ(plt2blk.symboltype, 5);
  con.add_input("\n");
  close_test_plot();
  const auto polys = polygons_cm(drawing_lines("sh0.ps"));
  ASSERT_EQ(polys.size(), 4u);
  EXPECT_EQ(polys[0].size(), 7u);
  mapshpar.clear();
}

// An epicentre type read at the menu has no interval: -2147483648, whose magnitude a 32-bit
// integer cannot hold, is an unknown shape like any other, a circle, filled for its sign: the
// same drawing as type -1 (the filled circle).
TEST(dmapsh2, EpicentreTypeBeyondEveryShape) {
  test_dir dir;
  std::vector<std::string> drawing[2];
  const int32_t types[2] = {-1, std::numeric_limits<int32_t>::min()};
  for (int k = 0; k < 2; ++k) {
    console_capture con("\n");
    plot_startup();
    open_test_plot("epi.ps", "  F   1 P    1");
    mapshpar.clear();
    mapshpar.iepi = types[k];
    const float x = 0.0f, y = 0.0f, sh = 0.0f;
    const int32_t isv = 3;
    dmapsh2(&x, &y, &sh, &isv, 1);
    con.add_input("\n");
    close_test_plot();
    drawing[k] = drawing_lines("epi.ps");
  }
  EXPECT_EQ(drawing[1], drawing[0]);
  EXPECT_EQ(polygons_cm(drawing[1]).size(), 5u);  // the circle and four stress symbols
  mapshpar.clear();
}

// ---- set-up -----------------------------------------------------------------------------------

struct values {
  float sizmaxa, sizmina;
  int32_t iepi, isha;
};

values call(values v, int32_t mode) {
  smapsh2(v.sizmaxa, v.sizmina, v.iepi, v.isha, mode);
  return v;
}

void expect_stored(const values& v) {
  EXPECT_FLOAT_EQ(mapshpar.sizmaxa, v.sizmaxa);
  EXPECT_FLOAT_EQ(mapshpar.sizmina, v.sizmina);
  EXPECT_EQ(mapshpar.iepi, v.iepi);
  EXPECT_EQ(mapshpar.isha, v.isha);
}

// The heading of the routine as submenuhead writes it; taken before the test's own console
// (a capture gives the process's console back when it ends).
std::string smapsh2_heading() {
  console_capture con;
  submenuhead(routine_id{"smapsh2    ", " 1.0", "17-04-2006"});
  return con.output();
}

// The checks of modes 0 and 1; minor size reset to 0.2, not its default.
TEST(smapsh2, ChecksResetWithWarnings) {
  mapshpar.clear();
  console_capture con("\n\n\n");
  const values got = call({-1.0f, 0.0f, -1, 5}, 1);
  const std::string want =
      whead("smapsh2    ") + " sizmaxa =     -1.000\n ==> RESET TO:\n sizmaxa =      0.400\n" +
      pause_tail + slash + "\n" + whead("smapsh2    ") +
      " sizmina =      0.000\n ==> RESET TO:\n sizmina =      0.200\n" + pause_tail + slash + "\n" +
      whead("smapsh2    ") + " isha =      5\n ==> RESET TO:\n isha =      0\n" + pause_tail +
      slash + "\n";
  EXPECT_EQ(con.output(), want);
  const values stored{0.4f, 0.2f, -1, 0};
  expect_stored(stored);
  EXPECT_FLOAT_EQ(got.sizmaxa, 0.4f);
  EXPECT_FLOAT_EQ(got.sizmina, 0.2f);
  EXPECT_EQ(got.isha, 0);

  // Sound values: stored silently; iepi is not checked.
  con.clear_output();
  call({1.5f, 0.25f, -77, -2}, 1);
  EXPECT_EQ(con.output(), "");
  expect_stored({1.5f, 0.25f, -77, -2});

  // A size that is not a number is reset like one of 0 (it would draw nothing sound).
  con.add_input("\n");
  call({nan, 0.25f, 3, 1}, 1);
  expect_stored({0.4f, 0.25f, 3, 1});
  EXPECT_NE(con.output().find(" sizmaxa =        NaN\n ==> RESET TO:\n"), std::string::npos);
  mapshpar.clear();
}

// 5 announces and sets the defaults; 3 returns the stored values and stores them back.
TEST(smapsh2, DefaultsAndStored) {
  mapshpar.clear();
  const std::string head = smapsh2_heading();
  console_capture con;
  mapshpar.sizmaxa = 9.0f;
  const values d = call({1, 1, 1, 1}, 5);
  EXPECT_EQ(con.output(), head + " INITIALIZING Sh MAP PARAMETERS\n");
  EXPECT_FLOAT_EQ(d.sizmaxa, 0.4f);
  EXPECT_FLOAT_EQ(d.sizmina, 0.13f);
  EXPECT_EQ(d.iepi, -1);
  EXPECT_EQ(d.isha, 0);
  expect_stored({0.4f, 0.13f, -1, 0});
  con.clear_output();
  mapshpar.isha = -1;
  const values s = call({7, 7, 7, 7}, 3);
  EXPECT_EQ(con.output(), "");
  EXPECT_EQ(s.isha, -1);
  EXPECT_FLOAT_EQ(s.sizmina, 0.13f);
  expect_stored({0.4f, 0.13f, -1, -1});
  mapshpar.clear();
}

// The menu as shown, then edits: a major size of 0 is taken as it is, the Sh type list, 99.
TEST(smapsh2, MenuEditsAndStoresOnExit) {
  mapshpar.clear();
  const std::string head = smapsh2_heading();
  console_capture con("10\n0\n30\n4\n40\n-2\n\n\n");
  const values got = call({0.4f, 0.13f, -1, 0}, 2);
  const std::string menu0 =
      head + " " + std::string(43, '-') + "\n Sh MAP PARAMETERS :\n " + std::string(43, '-') +
      "\n " + std::string(30, '-') + "\n Major size ................10      0.400\n" +
      " Minor size ................20      0.130\n" + " Epicenter type ............30     -1\n" +
      " Sh type ...................40      0\n " + std::string(30, '-') +
      "\n EXIT ..........................99\n";
  const std::string out = con.output();
  EXPECT_EQ(out.substr(0, menu0.size()), menu0);
  EXPECT_NE(out.find(" " + std::string(30, '-') + "\n epicenter type:\n 0 => no plot\n" +
                     " else = symbol #\n " + std::string(30, '-') + "\n"),
            std::string::npos);
  EXPECT_NE(out.find(" " + std::string(30, '-') +
                     "\n Sh type:\n -2 => Shmin only\n -1 => Shmin + Shmax small\n" +
                     " 0  => Shmin + Shmax\n +1 => Shmax + Shmin small\n +2 => Shmax only\n " +
                     std::string(30, '-') + "\n"),
            std::string::npos);
  EXPECT_NE(out.find(" Major size ................10      0.000\n"), std::string::npos);
  EXPECT_FLOAT_EQ(got.sizmaxa, 0.0f);
  EXPECT_EQ(got.iepi, 4);
  EXPECT_EQ(got.isha, -2);
  expect_stored({0.0f, 0.13f, 4, -2});
  EXPECT_EQ(con.unread_input(), "\n");

  // No reset afterwards: 2 and 3 take the stored 0 as it is.
  con.clear_output();
  call({1, 1, 1, 1}, 2);
  call({1, 1, 1, 1}, 3);
  EXPECT_EQ(con.output().find("RESET"), std::string::npos);
  EXPECT_FLOAT_EQ(mapshpar.sizmaxa, 0.0f);
  mapshpar.clear();
}

}  // namespace
}  // namespace tavrin
