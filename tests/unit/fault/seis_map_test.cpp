#include "fault/seis_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fault/faultlib.h"
#include "fault/seis.h"
#include "fault/seistest.h"
#include "gral/inoutlib.h"
#include "gral/sio.h"
#include "gral/units.h"
#include "math/anglelib.h"
#include "plot/plt.h"
#include "plot/setters.h"
#include "plot/usscale.h"
#include "projection/llgrid.h"
#include "projection/projlln.h"
#include "projection/projmenu.h"
#include "projection/projparam.h"
#include "projection/projstate.h"
#include "stress/regime.h"
#include "support/child.h"
#include "support/console.h"
#include "unit/plot/plot_file_fixture.h"

namespace tavrin {
namespace {

// ---- the stress-axis table's lines ----------------------------------------------------------

// The header as the table's column layout spells it, 109 columns.
TEST(sish_table, HeaderLine) {
  const std::string h = sish_header_line();
  EXPECT_EQ(h,
            "       Date       Time Latitu Longitu Depth Strik  Dip  Rake S1_azi S1_pl S2_azi "
            "S2_pl S3_azi S3_pl Sv AzSHmx");
  EXPECT_EQ(h.size(), 109u);
}

// Event lines through the whole per-event road (principal axes, regime, SHmax) of the map run.
// Expected texts: the axes of each plane computed independently with the Aki & Richards normal
// n and slip d in double precision (S1 = (d - n)/sqrt 2, S2 = d x n, S3 = -(n + d)/sqrt 2;
// azimuth atan2(east, north), plunge asin(down)), the regime the steepest axis and SHmax from
// the flattest:
//   (45, 30, 45):   S1 -12.56/21.25, S2 85.89/20.70, S3 -144.03/59.58; S3 steepest, S2 flattest,
//                   SHmax = az2 + 90 = 175.89;
//   (200, 70, -30): S1 158.41/35.03, S2 -10.64/54.47, S3 72.06/-5.19; S2 steepest, S3 flattest,
//                   SHmax = az3 + 90 = 162.06;
//   (300, 80, 10):  S1 -105.86/0.11, S2 -15.44/75.89, S3 164.11/14.11; S1 is the flattest, so
//                   SHmax = 254.14, written 74.1.
TEST(sish_table, EventLinesOfTextbookPlanes) {
  {
    console_capture quiet;
    trigoset();
  }
  struct case_ {
    float strike, dip, rake;
    const char* line;
  } cases[] = {
      {45.0f, 30.0f, 45.0f,
       " 2001-02-03      04:05  10.50  -20.25  12.3   45.  30.   45.  -12.6  21.2   85.9  20.7 "
       "-144.0  59.6 3   175.9"},
      {200.0f, 70.0f, -30.0f,
       " 2001-02-03      04:05  10.50  -20.25  12.3  200.  70.  -30.  158.4  35.0  -10.6  54.5 "
       "  72.1  -5.2 2   162.1"},
      {300.0f, 80.0f, 10.0f,
       " 2001-02-03      04:05  10.50  -20.25  12.3  300.  80.   10. -105.9   0.1  -15.4  75.9 "
       " 164.1  14.1 2    74.1"},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.line);
    float az[3], pl[3];
    fsadr2steff(az, pl, rad(c.strike), rad(c.dip), rad(c.rake), 0.0f);
    float sh = 0.0f;
    int32_t isv = 0;
    siap2sv(&sh, &isv, &az[0], &pl[0], &az[1], &pl[1], &az[2], &pl[2], 0.0f, 1);
    const std::string l = sish_event_line(ftext<10>{"2001-02-03"}, ftext<5>{"04:05"}, 10.5f,
                                          -20.25f, 12.3f, c.strike, c.dip, c.rake, az, pl, isv, sh);
    EXPECT_EQ(l, c.line);
    EXPECT_EQ(l.size(), 109u);
  }
}

// The SHmax column: degrees rounded to tenths, then reduced modulo 180; fields too narrow fill
// with asterisks; the regime index as passed.
TEST(sish_table, ShmaxColumnAndNarrowFields) {
  {
    console_capture quiet;
    trigoset();
  }
  const float az[3] = {0.0f, 0.0f, 0.0f};
  const float pl[3] = {0.0f, 0.0f, 0.0f};
  struct case_ {
    float shdeg;
    const char* tail;  // columns 100-109
  } cases[] = {
      // 179.96 rounds to 180.0 first: never written as 180.0.
      {200.0f, " 1    20.0"}, {179.96f, " 1     0.0"}, {179.94f, " 1   179.9"},
      {0.0f, " 1     0.0"},   {359.9f, " 1   179.9"},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.shdeg);
    const std::string l = sish_event_line(ftext<10>{"2001-02-03"}, ftext<5>{"04:05"}, 0.0f, 0.0f,
                                          0.0f, 0.0f, 0.0f, 0.0f, az, pl, 1, rad(c.shdeg));
    EXPECT_EQ(l.substr(99), c.tail);
  }
  // Latitude beyond its 6 columns, depth beyond 5: asterisks, the line keeps its width.
  const std::string l = sish_event_line(ftext<10>{"2001-02-03"}, ftext<5>{"04:05"}, -1000.0f, 0.0f,
                                        100000.0f, 0.0f, 0.0f, 0.0f, az, pl, 1, 0.0f);
  EXPECT_EQ(l.substr(23, 6), "******");
  EXPECT_EQ(l.substr(38, 5), "*****");
  EXPECT_EQ(l.size(), 109u);
}

// ---- the map run ---------------------------------------------------------------------------

fspan<const float> plane(const farray2<float, fps_ndim, 2>& a, int32_t p) {
  return {a.column(p), fps_ndim};
}

class map_run_test : public ::testing::Test {
 protected:
  void SetUp() override {
    console_capture quiet;
    plot_startup();
    initfio(1, 2, 0);
    fpsblk.clear();
    call(false, 5);  // the map's start-up: grid, projection, location points, stress symbols
  }
  void TearDown() override { unit_close_all(); }

  static void call(bool lsish, int32_t inter) {
    fpsblk_rec& b = fpsblk;
    mapseis4(b.xd, b.yd, b.rlong1, b.rlat1, b.depth1, b.cdate1, b.ctime1, plane(b.strike1, 1),
             plane(b.dip1, 1), plane(b.rake1, 1), b.ndata, fps_ndim, 2, lsish, 1, inter);
  }
  static void add_event(float lon, float lat, float strike, float dip, float rake) {
    fpsblk_rec& b = fpsblk;
    const int32_t k = ++b.ndata;
    b.iyear1(k) = 2001;
    b.imonth1(k) = 2;
    b.iday1(k) = 3;
    b.ihour1(k) = 4;
    b.imn1(k) = 5;
    fps_event_texts(k);
    b.rlong1(k) = lon;
    b.rlat1(k) = lat;
    b.depth1(k) = 12.3f;
    b.strike1(k, 1) = strike;
    b.dip1(k, 1) = dip;
    b.rake1(k, 1) = rake;
  }
  static void set_grid(float latmin, float latmax, float lonmin, float lonmax, float inc) {
    float latinc = inc, loninc = inc, ticsize = 0.1f;
    int32_t npgrid = 3, nptick = 2, gridtype = 1, ndec = 1;
    sllgrid3(latmin, latmax, lonmin, lonmax, latinc, loninc, npgrid, ticsize, nptick, gridtype,
             ndec, 1);
  }
  // The page position (cm) of a user point of subplot 1.
  static void page_of(float x, float y, float& xcm, float& ycm) {
    const mat22& m = plt1blk.ustocm(1);
    xcm = plt1blk.us0tocm(1, 1) + m(1, 1) * x + m(1, 2) * y;
    ycm = plt1blk.us0tocm(2, 1) + m(2, 1) * x + m(2, 2) * y;
  }
  // One run from the map menu on an open plot: new page, no location point, no line file.
  static constexpr const char* one_run = "1000\n\n99\n99\n99\n";
};

bool has(const std::vector<std::string>& lines, std::string_view l) {
  for (const std::string& s : lines)
    if (s == l) return true;
  return false;
}

// Six events around (0, 45 N), grid 40-50 N, 5 W-5 E by 5 degrees under the start-up projection
// (Mercator, sphere): the corners span 10 degrees of longitude (0.1745329 units) and
// ln tan(70) - ln tan(65) = 0.2477715 units of Mercator ordinate; 17/0.1745329 = 97.40283 cm per
// unit is the smaller scale, so the frame is filled across. The event at (0, 45 N) lies
// 5 degrees east of the west edge, 8.5 cm, and ln tan(67.5) - ln tan(65) = 0.1184640 units above
// the south edge, 11.539 cm: (10.500, 13.539) cm on the page.
TEST_F(map_run_test, GridFittedToTheFrame) {
  test_dir dir;
  console_capture con("\n");  // the defaults of the plot device
  open_test_plot("fit.ps", "  F   1 P    1");
  set_grid(40.0f, 50.0f, -5.0f, 5.0f, 5.0f);
  add_event(0.0f, 45.0f, 45.0f, 30.0f, 45.0f);
  add_event(1.0f, 45.5f, 200.0f, 70.0f, -30.0f);
  add_event(-1.0f, 44.5f, 0.0f, 45.0f, 90.0f);
  add_event(2.0f, 46.0f, 0.0f, 45.0f, -90.0f);
  add_event(-2.0f, 43.0f, 0.0f, 90.0f, 0.0f);
  add_event(3.0f, 47.0f, 120.0f, 50.0f, -100.0f);
  con.clear_output();
  con.add_input(one_run);
  call(false, 0);
  const auto lines = con.lines();
  EXPECT_TRUE(has(lines, " nb of meridians =    3"));
  EXPECT_TRUE(has(lines, " nb of parallels =    3"));
  EXPECT_NEAR(plt1blk.ustocm(1)(1, 1), 97.40283f, 2e-3f);  // single-precision corners
  EXPECT_FLOAT_EQ(plt1blk.ustocm(1)(1, 1), plt1blk.ustocm(1)(2, 2));
  float xcm = 0.0f, ycm = 0.0f;
  page_of(fpsblk.xd(1), fpsblk.yd(1), xcm, ycm);
  EXPECT_NEAR(xcm, 10.500f, 1e-3f);
  EXPECT_NEAR(ycm, 13.539f, 1e-3f);
  // Every epicentre of the frame lands inside it.
  for (int32_t i = 1; i <= 6; ++i) {
    page_of(fpsblk.xd(i), fpsblk.yd(i), xcm, ycm);
    EXPECT_GT(xcm, 2.0f);
    EXPECT_LT(xcm, 19.0f);
    EXPECT_GT(ycm, 2.0f);
    EXPECT_LT(ycm, 28.0f);
  }
  con.add_input("\n");
  close_test_plot();
}

// The run's phases one by one, without a plot: the fit of the grid and the projection of the
// epicentres. Start-up projection: Mercator on the unit sphere, origin (0, 45 N) subtracted;
// `proj +proj=merc +R=1 +over` gives (190 E, 0) -> 3.3161256 0, (180, 45 N) -> 3.1415927 0.8813736
// and (0, 45 N) -> 0 0.8813736. The fit of 40-50 N, 5 W-5 E: 97.40283 cm per unit (as above), the
// west edge (-5 degrees, -0.0872665 units) at x = 2 cm.
TEST_F(map_run_test, PhasesWithoutAPlot) {
  console_capture con;
  set_grid(40.0f, 50.0f, -5.0f, 5.0f, 5.0f);
  map_fit_grid();
  EXPECT_NEAR(plt1blk.ustocm(1)(1, 1), 97.40283f, 2e-3f);
  EXPECT_NEAR(plt1blk.us0tocm(1, 1) + plt1blk.ustocm(1)(1, 1) * -0.0872665f, 2.0f, 1e-4f);

  set_grid(-10.0f, 10.0f, 170.0f, 200.0f, 10.0f);
  add_event(-170.0f, 0.0f, 45.0f, 30.0f, 45.0f);
  add_event(180.0f, 45.0f, 45.0f, 30.0f, 45.0f);
  fpsblk_rec& b = fpsblk;
  const map_events ev{b.xd,
                      b.yd,
                      b.rlong1,
                      b.rlat1,
                      b.depth1,
                      b.cdate1.first(b.ndata),
                      b.ctime1.first(b.ndata),
                      plane(b.strike1, 1),
                      plane(b.dip1, 1),
                      plane(b.rake1, 1),
                      b.ndata,
                      fps_ndim};
  map_project_epicentres(ev);
  // 1e-5: single-precision radians and logarithm.
  EXPECT_NEAR(b.xd(1), 3.3161256f, 1e-5f);
  EXPECT_NEAR(b.yd(1), -0.8813736f, 1e-5f);
  EXPECT_NEAR(b.xd(2), 3.1415927f, 1e-5f);
  EXPECT_NEAR(b.yd(2), 0.0f, 1e-5f);
  EXPECT_TRUE(has(con.lines(), " PROJECTING EPICENTERS"));
}

// A map across the date line shows its events: a longitude of -170 is taken as 190 inside the
// grid's window 170-200.
TEST_F(map_run_test, EpicentresInTheGridsLongitudeWindow) {
  test_dir dir;
  console_capture con("\n");  // the defaults of the plot device
  open_test_plot("pacific.ps", "  F   1 P    1");
  set_grid(-10.0f, 10.0f, 170.0f, 200.0f, 10.0f);
  add_event(-170.0f, 0.0f, 45.0f, 30.0f, 45.0f);
  add_event(180.0f, 0.0f, 45.0f, 30.0f, 45.0f);
  con.add_input(one_run);
  call(false, 0);
  float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;
  page_of(fpsblk.xd(1), fpsblk.yd(1), x1, y1);
  page_of(fpsblk.xd(2), fpsblk.yd(2), x2, y2);
  // 30 degrees across 17 cm: 190 E two thirds of the way, 180 one third.
  EXPECT_NEAR(x1, 2.0f + 17.0f * 2.0f / 3.0f, 1e-3f);
  EXPECT_NEAR(x2, 2.0f + 17.0f / 3.0f, 1e-3f);
  con.add_input("\n");
  close_test_plot();
}

// An empty store: the page says "Number of data: 0", the table gets its header only, and the
// console table of unidentified regimes its header once.
TEST_F(map_run_test, EmptyStore) {
  test_dir dir;
  console_capture con("\n");  // the defaults of the plot device
  open_test_plot("empty.ps", "  F   1 P    1");
  ASSERT_EQ(unit_open(22, "sish.txt", open_status::new_file), 0);
  con.add_input(one_run);
  call(true, 0);
  unit_close(22);
  EXPECT_EQ(read_file("sish.txt"), sish_header_line() + "\n");
  con.add_input("\n");
  close_test_plot();
  EXPECT_EQ(count_containing(file_lines("empty.ps"), "(Number of data: 0)"), 1);
}

// Two runs in one call: two headers, each followed by its events; with the switch off, or with
// the stress layer off, nothing is written.
TEST_F(map_run_test, TableOnePerRun) {
  test_dir dir;
  console_capture con("\n");  // the defaults of the plot device
  open_test_plot("two.ps", "  F   1 P    1");
  set_grid(0.0f, 20.0f, -30.0f, -10.0f, 5.0f);
  add_event(-20.25f, 10.5f, 45.0f, 30.0f, 45.0f);
  ASSERT_EQ(unit_open(22, "sish.txt", open_status::new_file), 0);
  con.add_input("1000\n\n99\n99\n1000\n\n99\n99\n99\n");
  call(true, 0);
  con.add_input(one_run);
  call(false, 0);
  con.add_input("342\nn\n1000\n\n99\n99\n99\n");
  call(true, 0);
  unit_close(22);
  const std::string line =
      " 2001-02-03      04:05  10.50  -20.25  12.3   45.  30.   45.  -12.6  21.2   85.9  20.7 "
      "-144.0  59.6 3   175.9\n";
  EXPECT_EQ(read_file("sish.txt"),
            sish_header_line() + "\n" + line + sish_header_line() + "\n" + line);
  con.add_input("\n");
  close_test_plot();
}

// A table write that fails: one error frame for the run, the drawing goes on to the end.
TEST_F(map_run_test, FailedTableWrite) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  test_dir dir;
  console_capture con("\n");  // the defaults of the plot device
  open_test_plot("full.ps", "  F   1 P    1");
  set_grid(0.0f, 20.0f, -30.0f, -10.0f, 5.0f);
  add_event(-20.25f, 10.5f, 45.0f, 30.0f, 45.0f);
  add_event(-15.0f, 5.0f, 200.0f, 70.0f, -30.0f);
  ASSERT_EQ(unit_open(22, "/dev/full", open_status::unknown), 0);
  con.clear_output();
  con.add_input("1000\n\n99\n\n99\n99\n");  // the RETURN of the error frame's pause
  call(true, 0);
  const auto lines = con.lines();
  int frames = 0;
  for (const std::string& l : lines) frames += l == " STRESS-AXIS TABLE NOT WRITTEN";
  EXPECT_EQ(frames, 1);
  EXPECT_TRUE(has(lines, " PLOTTING LAT LONG CONTOURS"));
  unit_close(22);
  con.add_input("\n");
  close_test_plot();
}

// 330 takes the grid's bounds from the extraction bounds; increments and the rest stay.
TEST_F(map_run_test, GridBoundsFromTheTestBounds) {
  seistest2.latmin = 30.0f;
  seistest2.latmax = 40.0f;
  seistest2.longmin = -120.0f;
  seistest2.longmax = -110.0f;
  seistest2.depmin = 5.0f;
  seistest2.depmax = 15.0f;
  console_capture con("330\n99\n");
  call(false, 0);
  float v[7];
  int32_t k[4];
  sllgrid3(v[0], v[1], v[2], v[3], v[4], v[5], k[0], v[6], k[1], k[2], k[3], 3);
  EXPECT_FLOAT_EQ(v[0], 30.0f);
  EXPECT_FLOAT_EQ(v[1], 40.0f);
  EXPECT_FLOAT_EQ(v[2], -120.0f);
  EXPECT_FLOAT_EQ(v[3], -110.0f);
  EXPECT_FLOAT_EQ(v[4], 10.0f);
  EXPECT_FLOAT_EQ(v[5], 10.0f);
}

// A grid whose corners span no width: a warning, the subplot keeps its transform.
TEST_F(map_run_test, EmptyGridExtentKeepsTheScaling) {
  test_dir dir;
  console_capture con("\n");  // the defaults of the plot device
  open_test_plot("flat.ps", "  F   1 P    1");
  set_grid(10.0f, 20.0f, 5.0f, 5.0f, 5.0f);
  const mat22 before = plt1blk.ustocm(1);
  con.clear_output();
  // No line files (their window would warn of the same empty box); the RETURN of the warning.
  con.add_input("340\nn\n1000\n\n\n99\n99\n");
  call(false, 0);
  // 5-5 E: both meridians at x = 0.0872665 units, the parallels 0.18 units apart (Mercator).
  EXPECT_TRUE(has(con.lines(), " GRID CORNERS ON ONE LINE"));
  EXPECT_TRUE(has(con.lines(), " set the scaling by hand: item 15 off, then item 11"));
  EXPECT_TRUE(has(con.lines(), " ==> PREVIOUS SCALING KEPT"));
  EXPECT_FLOAT_EQ(plt1blk.ustocm(1)(1, 1), before(1, 1));
  EXPECT_FLOAT_EQ(plt1blk.ustocm(1)(2, 2), before(2, 2));
  con.add_input("\n");
  close_test_plot();
}

// The fit refuses corners that span rounding, not only no width: an extent within 2^-19 (four
// float steps) of the larger of 1 (the unit sphere) and the corner values. Its frame says what
// it found: corners on one line when one side spans rounding and the other more than 2^-12
// (128 times that), an extent within rounding otherwise; and what to do. By hand:
// - polar orthographic (9, central angle 180), the world: rho = sin c, c = 90 - latitude; the
//   northern corners are (0, 0), the southern ones rho = sin(float pi) = -8.742278e-8: 8.7e-8
//   across, below 2^-19 = 1.9073e-6; fitted it gave 2e8 cm a unit and a clamp for every point;
// - Mercator, 0.001 degree: 1.7453e-5 units of x and 0.001 sec 40 = 2.2785e-5 of y, a map;
// - Mercator, 0.0001 degree: 1.7453e-6 units of x, below 2^-19, and 2.2785e-6 of y;
// - Lambert conformal cone of the sphere (3) with the parallels 89.999 and 89.9991 (n = 1,
//   F = 2; Snyder 15-1 to 15-5), 60-80 N by 90 W-90 E, nothing subtracted: theta = n lambda =
//   +-90 degrees, so x = +-rho and y = rho0 - rho cos 90 = rho0 at every corner (cos of the
//   float pi/2 is -4.4e-8: y differs by rounding); rho(60) = 2 cos 60 / (1 + sin 60) =
//   0.5358984, so the corners lie on one line 1.0718 units long.
TEST_F(map_run_test, FitRefusesAnExtentOfRoundingOnly) {
  struct case_ {
    const char* name;
    int32_t iproj;
    float latmin, latmax, lonmin, lonmax;
    const char* found;  // the frame's first line, or none
  };
  const case_ cases[] = {
      {"polar orthographic world", 9, -90.0f, 90.0f, -180.0f, 180.0f,
       " GRID EXTENT WITHIN ROUNDING"},
      {"Mercator 0.001 degree", 15, 40.0f, 40.001f, 5.0f, 5.001f, nullptr},
      {"Mercator 0.0001 degree", 15, 40.0f, 40.0001f, 5.0f, 5.0001f,
       " GRID EXTENT WITHIN ROUNDING"},
      {"cone at the pole, half the world", 3, 60.0f, 80.0f, -90.0f, 90.0f,
       " GRID CORNERS ON ONE LINE"},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.name);
    projtype.iproj = c.iproj;
    llpparam.w(8) = rad(180.0f);
    if (c.iproj == 3) {
      llpparam.w(3) = rad(89.999f);
      llpparam.w(4) = rad(89.9991f);
      console_capture quiet;
      slcc2();
    }
    if (c.iproj != 15) llorig.clear();  // nothing subtracted
    set_grid(c.latmin, c.latmax, c.lonmin, c.lonmax, 1.0f);
    float xx = 2.5f, yy = 2.5f, x0 = 10.0f, y0 = 8.0f, xy = 0.0f, yx = 0.0f;
    sus2cm1(x0, y0, xx, xy, yx, yy, 1);
    const bool refused = c.found != nullptr;
    console_capture con(refused ? "\n" : "");
    map_fit_grid();
    EXPECT_EQ(con.unread_input(), "");
    const auto lines = con.lines();
    EXPECT_FALSE(has(lines, " GRID EXTENT EMPTY OR NOT FINITE"));
    if (refused) {
      auto at = std::find(lines.begin(), lines.end(), c.found);
      ASSERT_NE(at, lines.end());
      ASSERT_GE(lines.end() - at, 5);
      EXPECT_EQ(at[3], " set the scaling by hand: item 15 off, then item 11");
      EXPECT_EQ(at[4], " ==> PREVIOUS SCALING KEPT");
      EXPECT_EQ(plt1blk.ustocm(1)(1, 1), 2.5f);
    } else {
      EXPECT_FALSE(has(lines, " ==> PREVIOUS SCALING KEPT"));
      // 17 cm over 0.001 degree of longitude (1.7453e-5 units): about 9.7e5 cm a unit.
      EXPECT_NEAR(plt1blk.ustocm(1)(1, 1), 17.0f / 1.7453e-5f, 17.0f / 1.7453e-5f * 1e-3f);
    }
  }
}

// Before the grid is drawn the scaling in force is checked against it with the scaling
// dialogue's rule; one that fails gives way to the last scaling that passed (the start-up one
// before any), or to the start-up one when the last fails for this grid too. Mercator, origin
// (0, 45 N); by hand: 118 W = -2.0594885 units, so 3e6 cm a unit reaches 10 - 6178456 cm
// (beyond 3.49e6), 5 cm a unit reaches 10 - 10.3 = -0.3 cm (inside); the grid 0-1 N, 0-1 E has
// corners within 0.0175 and -0.8814 units of the origin, inside for all three factors; the grid
// of 5.7e31 degrees reaches 2.5 x 9.95e29 cm with every factor.
TEST_F(map_run_test, ScalingCheckedAgainstTheGridAboutToBeDrawn) {
  struct case_ {
    const char* name;
    float sound;     // a factor checked first on the grid 0-1 N, 0-1 E (0: none)
    float moved;     // the grid's new western longitude, degrees (one degree wide; 0: not moved)
    float in_force;  // the factor set before the second check
    float after;     // the factor after the second check
    // The frame's closing lines: what is taken and its six values (none when it fits), then
    // whether it fails this grid too.
    std::vector<std::string> taken;
    bool unfit = false;
  };
  // The six values in the g12.5 layout, then 4 blanks: 10 as F8.3, values of one digit as
  // F8.4, zero as a value below 1, F8.5.
  const std::string start_up = " ==> START-UP SCALING TAKEN";
  const std::string last_map = " ==> SCALING OF THE LAST MAP TAKEN";
  const std::string origin = " xcm0, ycm0 =   10.000       8.0000    ";
  const std::string by_2_5 =
      " xx, xy, yx, yy =   2.5000      0.00000      0.00000       2.5000    ";
  const std::string by_5 = " xx, xy, yx, yy =   5.0000      0.00000      0.00000       5.0000    ";
  const case_ cases[] = {
      {"fits: kept and nothing shown", 0.0f, 0.0f, 3e6f, 3e6f, {}},
      {"fails, no map before: the start-up one",
       0.0f,
       -118.0f,
       3e6f,
       2.5f,
       {start_up, origin, by_2_5}},
      {"fails, the last one fits: the last one",
       5.0f,
       -118.0f,
       3e6f,
       5.0f,
       {last_map, origin, by_5}},
      // 3e6 drawn on the grid at 0-1 E, then the grid moved to 118 W: the user's scaling is
      // replaced, not kept.
      {"fails, the last one fails too: the start-up one",
       3e6f,
       -118.0f,
       3e6f,
       2.5f,
       {start_up, origin, by_2_5}},
      {"fails, both fail: the last one",
       5.0f,
       -5.7e31f,
       3e6f,
       5.0f,
       {last_map, origin, by_5},
       true},
  };
  auto set_factor = [](float f) {
    float x0 = 10.0f, y0 = 8.0f, xx = f, xy = 0.0f, yx = 0.0f, yy = f;
    sus2cm1(x0, y0, xx, xy, yx, yy, 1);
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.name);
    {
      console_capture quiet;
      call(false, 5);  // the start-up scaling is the last one drawn with
    }
    set_grid(0.0f, 1.0f, 0.0f, 1.0f, 1.0f);
    const bool fails = c.moved != 0.0f;
    console_capture con(fails ? "\n" : "");
    if (c.sound != 0.0f) {
      set_factor(c.sound);
      map_replace_unfit_scaling(1);
    }
    set_factor(c.in_force);
    if (fails) {
      set_grid(0.0f, 1.0f, c.moved, c.moved == -118.0f ? -117.0f : 5.7e31f, 1.0f);
    }
    map_replace_unfit_scaling(1);
    EXPECT_EQ(con.unread_input(), "");
    const auto lines = con.lines();
    EXPECT_EQ(has(lines, " SCALING DOES NOT FIT THE GRID"), fails);
    EXPECT_FALSE(has(lines, " ==> PREVIOUS SCALING KEPT"));
    if (fails) {
      auto at = std::find(lines.begin(), lines.end(), c.taken[0]);
      ASSERT_NE(at, lines.end());
      ASSERT_GE(lines.end() - at, 4);
      EXPECT_EQ(std::vector<std::string>(at, at + 3), c.taken);
      EXPECT_EQ(at[3] == " it does not fit this grid either: its points are clamped", c.unfit)
          << at[3];
    }
    EXPECT_EQ(plt1blk.ustocm(1)(1, 1), c.after);
    EXPECT_EQ(plt1blk.ustocm(1)(2, 2), c.after);
  }
}

// A Pacific map: central meridian and origin given as -170 or as 190, the same meridian, under
// every code that has a central meridian (2, which reduces the difference itself, as a control).
// Grid 30-5 S, 165-200 E; the scaling set by hand, 20 cm a unit with the origin at (10.5, 14)
// cm, so that any offset of the map shows; epicentres with their stress symbols, a typed place
// and a line file across the date line, each given with either sign of longitude. The two plot
// files are the same, byte for byte. Under Mollweide the map also lies where it should: the
// epicentres against PROJ 9.1.1 (this Mollweide's sphere has R = 1/sqrt 2), less the origin's
// (0, -0.2451805):
//   printf "180 -18\n-175 -25\n170 -10\n195 -28\n" |
//     proj -f %.7f +proj=moll +lon_0=-170 +R=0.7071067811865476
//   -0.1077197 -0.2451805 / -0.0522758 -0.3385041 / -0.2201327 -0.1368110 / 0.0514354 -0.3779215
// and the origin (-170, 18 S), on the central meridian, at (0, 0). 1e-3: the table of the
// auxiliary angle holds tenths of a degree.
TEST_F(map_run_test, CentralMeridianGivenInEitherTurn) {
  add_event(-170.0f, -18.0f, 45.0f, 30.0f, 45.0f);
  add_event(180.0f, -18.0f, 200.0f, 70.0f, -30.0f);
  add_event(-175.0f, -25.0f, 0.0f, 45.0f, 90.0f);
  add_event(170.0f, -10.0f, 0.0f, 45.0f, -90.0f);
  add_event(195.0f, -28.0f, 0.0f, 90.0f, 0.0f);
  struct at {
    float x, y;
  };
  const at mollweide[] = {{0.0f, 0.0f},
                          {-0.1077197f, 0.0f},
                          {-0.0522758f, -0.3385041f + 0.2451805f},
                          {-0.2201327f, -0.1368110f + 0.2451805f},
                          {0.0514354f, -0.3779215f + 0.2451805f}};
  // GEBCO: latitude first; 178, 179, 181 and 182 E.
  const std::string line_file = "1 4\n-20 178\n-20 179\n-20 -179\n-20 -178\n";
  for (const int32_t code : {1, 2, 3, 4, 13, 14, 24, 25}) {
    std::string plot[2];
    for (int k = 0; k < 2; ++k) {
      const float lam0 = k == 0 ? -170.0f : 190.0f;
      SCOPED_TRACE(::testing::Message() << "code " << code << ", central meridian " << lam0);
      {
        console_capture quiet;
        float v = lam0, lat0 = -18.0f, phi1 = -25.0f, phi2 = -10.0f;
        slong1(v, 1);
        slat1(phi1, 1);
        slat2(phi2, 1);
        sllorig(v, lat0, 1);
        int32_t iproj = code;
        sprojll2(iproj, 1);  // the constants and the offsets of the code, silently
        set_grid(-30.0f, -5.0f, 165.0f, 200.0f, 5.0f);
        float x0 = 10.5f, y0 = 14.0f, xx = 20.0f, xy = 0.0f, yx = 0.0f, yy = 20.0f;
        sus2cm1(x0, y0, xx, xy, yx, yy, 1);
      }
      test_dir dir;
      write_file("coast.txt", line_file);
      console_capture con("\n");  // the defaults of the plot device
      open_test_plot("pacific.ps", "  F   1 P    1");
      // Fit off; the run: a new page, the place typed as -175 (185 E), the line file (type 3).
      con.add_input("15\nn\n1000\n\n10\n-175\n20\n-20\n100\n99\n3\ncoast.txt\n99\n99\n");
      call(false, 0);
      EXPECT_EQ(con.unread_input(), "");
      con.add_input("\n");
      close_test_plot();
      plot[k] = read_file("pacific.ps");
      if (code == 24) {
        for (int32_t i = 1; i <= 5; ++i) {
          SCOPED_TRACE(i);
          EXPECT_NEAR(fpsblk.xd(i), mollweide[i - 1].x, 1e-3f);
          EXPECT_NEAR(fpsblk.yd(i), mollweide[i - 1].y, 1e-3f);
        }
      }
    }
    SCOPED_TRACE(::testing::Message() << "code " << code);
    EXPECT_GT(plot[0].size(), 1000u);
    EXPECT_TRUE(plot[0] == plot[1]) << "the plot files differ";
  }
}

// The map menu at output level 2, with the start-up settings.
TEST_F(map_run_test, MenuListing) {
  console_capture con("99\n");
  call(false, 0);
  const auto l = con.lines();
  const std::vector<std::string> menu = {
      " -------------------------------------------",
      " SET UP:",
      " --------------------------------",
      " PLOT:",
      " plot file name: seis.map.ps         ",
      " open plot file  ..............10",
      " scaling ......................11",
      " plot parameters ..............12",
      " scale to fit grid ............15 T",
      " close file = end plot ........20",
      " --------------------------------",
      " MAP:",
      " projection ..................300",
      " Epicenter symbol type .......310",
      " Symbols size + Sh type ......315",
      " lat long grid ...............320",
      " grid bounds from test bounds 330",
      " Plot contours ...............340 T",
      " plot epicenters .............341 T",
      " plot sh directions ..........342 T",
      " plot symbol lat-long ........343 T",
      " --------------------------------",
      " DATA:",
      " maximum nb of data =  60000",
      " current nb of data =      0",
      " plunge threshold for isv ....400    0.000",
      " -------------------------------------------",
      " RUN = CREATE MAP ...........1000",
      " EXIT .........................99",
  };
  std::size_t at = 0;
  while (at < l.size() && l[at] != menu[1]) ++at;
  ASSERT_GE(at, 1u);
  --at;
  ASSERT_LE(at + menu.size(), l.size());
  for (std::size_t k = 0; k < menu.size(); ++k) EXPECT_EQ(l[at + k], menu[k]);
}

TEST_F(map_run_test, Help) {
  console_capture con("900\n99\n");
  call(false, 0);
  const auto l = con.lines();
  const std::string equal43(43, '=');
  std::size_t at = 0;
  while (at < l.size() && l[at] != " " + equal43) ++at;
  ASSERT_LE(at + 4, l.size());
  EXPECT_EQ(l[at + 1], " " + std::string(16, ' ') + "HELP DESK:" + std::string(17, ' '));
  EXPECT_EQ(l[at + 3], " " + equal43);
}

// A run leaves the symbol size and type of the epicentres; leaving the menu gives back those of
// the plot as the menu found them. 20 closes the plot.
TEST_F(map_run_test, SymbolRestoredOnLeavingAndClose) {
  test_dir dir;
  console_capture con("\n");
  open_test_plot("sym.ps", "  F   1 P    1");
  int32_t type = 7;
  float size = 0.9f;
  ssymboltype(type, 1);
  ssymbolsize(size, 1);
  con.add_input(one_run);
  call(false, 0);
  EXPECT_EQ(plt2blk.symboltype, 7);
  EXPECT_FLOAT_EQ(plt2blk.symbolsize, 0.9f);
  con.add_input("20\n\n99\n");
  call(false, 0);
  EXPECT_FALSE(iocom.lplotf);
  EXPECT_EQ(gs_errors("sym.ps", {}), "");
}

// Threshold 60 degrees: the steepest axis of (45, 30, 45) plunges 59.6, so the console table
// shows the event with regime -3; the stress-axis table holds its magnitude, 3.
TEST_F(map_run_test, ThresholdNegatesOnTheConsoleOnly) {
  test_dir dir;
  console_capture con("\n");
  open_test_plot("thr.ps", "  F   1 P    1");
  set_grid(0.0f, 20.0f, -30.0f, -10.0f, 5.0f);
  add_event(-20.25f, 10.5f, 45.0f, 30.0f, 45.0f);
  ASSERT_EQ(unit_open(22, "sish.txt", open_status::new_file), 0);
  con.add_input(std::string("400\n60\n") + one_run);
  call(true, 0);
  unit_close(22);
  const auto l = con.lines();
  EXPECT_TRUE(has(l, " plunge threshold for isv ....400   60.000"));
  EXPECT_TRUE(
      has(l, "       1| -3|   175.9|   -12.6|    21.2|    85.9|    20.7|  -144.0|    59.6"));
  EXPECT_EQ(read_file("sish.txt"),
            sish_header_line() +
                "\n 2001-02-03      04:05  10.50  -20.25  12.3   45.  30.   45.  -12.6  21.2   "
                "85.9  20.7 -144.0  59.6 3   175.9\n");
  con.add_input("\n");
  close_test_plot();
}

// Source: the Global CMT catalogue (467 events of Mw >= 7, 1976-2014): best double couple
// planes and the moment tensor's T, N, P axes, rounded to whole degrees. Mapped with plane 1 on a
// world grid with the world shoreline file, the stress-axis table's S1, S2, S3 are the
// catalogue's P, N, T as lines within 3 degrees (the catalogue's rounding of three angles leaves
// up to about 1.5 degrees, the table's 0.1), and the map renders.
double line_angle_deg(float az1, float pl1, float az2, float pl2) {
  const double r = 3.14159265358979323846 / 180.0;
  auto v = [r](double az, double pl) {
    return std::array<double, 3>{std::cos(pl * r) * std::cos(az * r),
                                 std::cos(pl * r) * std::sin(az * r), std::sin(pl * r)};
  };
  const auto a = v(static_cast<double>(az1), static_cast<double>(pl1));
  const auto b = v(static_cast<double>(az2), static_cast<double>(pl2));
  const double c = std::fabs(a[0] * b[0] + a[1] * b[1] + a[2] * b[2]);
  return std::acos(std::min(1.0, c)) / r;
}

TEST_F(map_run_test, GlobalCmtOnAWorldMap) {
  std::ifstream f(std::string(TAVRIN_FIXTURES) + "/gcmt_m7_planes_axes.tsv");
  ASSERT_TRUE(f.is_open());
  std::string row;
  std::getline(f, row);                   // column names
  std::vector<std::array<float, 6>> pnt;  // P, N, T azimuth and plunge
  while (std::getline(f, row)) {
    std::istringstream cols(row);
    std::vector<std::string> c;
    std::string cell;
    while (std::getline(cols, cell, '\t')) c.push_back(cell);
    ASSERT_GE(c.size(), 21u);
    auto v = [&](int k) { return std::stof(c[static_cast<std::size_t>(k)]); };
    add_event(v(3), v(2), v(9), v(10), v(11));
    pnt.push_back({v(19), v(20), v(17), v(18), v(15), v(16)});
  }
  ASSERT_EQ(fpsblk.ndata, 467);

  test_dir dir;
  {
    std::ifstream in(std::string(TAVRIN_FIXTURES) + "/lines/coast_world_c.gshhs5",
                     std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    write_file("world.gshhs5", all.str());
  }
  console_capture con("\n");
  open_test_plot("world.ps", "  F   1 P    1");
  set_grid(-80.0f, 80.0f, -180.0f, 180.0f, 30.0f);
  ASSERT_EQ(unit_open(22, "sish.txt", open_status::new_file), 0);
  con.add_input("315\n10\n0.1\n20\n0.05\n99\n1000\n\n99\n5\nworld.gshhs5\n99\n99\n");
  call(true, 0);
  unit_close(22);
  std::istringstream table(read_file("sish.txt"));
  std::string l;
  std::getline(table, l);
  EXPECT_EQ(l, sish_header_line());
  std::size_t i = 0;
  while (std::getline(table, l)) {
    ASSERT_LT(i, pnt.size());
    SCOPED_TRACE(l);
    ASSERT_EQ(l.size(), 109u);
    float ax[6];
    for (int k = 0; k < 3; ++k) {
      ax[2 * k] = std::stof(l.substr(60 + 13 * static_cast<std::size_t>(k), 7));
      ax[2 * k + 1] = std::stof(l.substr(67 + 13 * static_cast<std::size_t>(k), 6));
    }
    for (int k = 0; k < 3; ++k) {
      EXPECT_LE(line_angle_deg(ax[2 * k], ax[2 * k + 1], pnt[i][2 * k], pnt[i][2 * k + 1]), 3.0)
          << "S" << k + 1;
    }
    ++i;
  }
  EXPECT_EQ(i, 467u);
  con.add_input("\n");
  close_test_plot();
}

// ---- the stress symbols' length, whatever set the scaling -----------------------------------

// The closed outlines of a plot file written by the default device ("x y moveto", "x y lineto"
// lines, then "closepath"), in points.
std::vector<std::vector<std::array<double, 2>>> closed_outlines(const std::string& file) {
  std::vector<std::vector<std::array<double, 2>>> shapes;
  std::vector<std::array<double, 2>> points;
  std::istringstream in(read_file(file));
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string a, b, op;
    if (words >> a >> b >> op && (op == "moveto" || op == "lineto")) {
      if (op == "moveto") points.clear();
      points.push_back({std::stod(a), std::stod(b)});
    } else if (line.rfind("closepath", 0) == 0) {
      shapes.push_back(points);
      points.clear();
    }
  }
  return shapes;
}

// The length of a stress symbol along its own axis: an arrow (7 vertices) runs from its tip,
// the first vertex, to the middle of its base, the 4th and 5th; a bar (4 vertices) from its
// first corner to its second.
double symbol_length(const std::vector<std::array<double, 2>>& p) {
  const double x = p.size() == 7 ? (p[3][0] + p[4][0]) / 2.0 : p[1][0];
  const double y = p.size() == 7 ? (p[3][1] + p[4][1]) / 2.0 : p[1][1];
  return std::hypot(x - p[0][0], y - p[0][1]);
}

// The real SCEDC sample (224 events) on a Mercator map of 32-37 N, 121-115 W centred on
// (118 W, 34.5 N), the stress symbols at their start-up sizes (major 0.4, Shmax and Shmin both
// full size). Each symbol is the major size x 5 cm long on the page whatever set the scaling:
// 0.4 x 5 cm x 28.35 points a cm = 56.7 points (the device's 28.35, not 72/2.54). Printed
// points carry two decimals: each end of a measure is off by at most 0.005 on each axis, so
// 0.015 bounds the error of a length. Four shapes an event: 896.
// The scaling set by hand before any fitted map gave every symbol the length 0; set by hand
// after a fitted map, with the plot file closed, the length of that fit (52.4 points).
TEST(map_stress_symbols, LengthIsTheMajorSizeTimesFiveCmWhateverSetTheScaling) {
  const std::string start =
      "\n1000\n1001\nscedc_hash_2018_sample.txt\n2001\n"
      "300\n99\n1\n-118\n2\n34.5\n99\n"           // Mercator kept, origin (118 W, 34.5 N)
      "320\n10\n32 37 1\n20\n-121 -115 1\n99\n";  // the grid
  const std::string by_hand = "15\nn\n11\ny\n10.5\n14\n150\n0\n0\n150\n";
  auto map_on = [](const std::string& file) { return "1000\n\n" + file + "\n99\n99\n"; };
  struct case_ {
    const char* name;
    std::string answers;
  };
  const case_ cases[] = {
      {"fit on", start + map_on("map.ps") + "99\n9999\n"},
      {"hand scaling first", start + by_hand + map_on("map.ps") + "99\n9999\n"},
      {"hand scaling after a fitted map",
       start + map_on("fitted.ps") + "20\n\n" + by_hand + map_on("map.ps") + "99\n9999\n"},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.name);
    test_dir dir;
    std::filesystem::copy_file(std::string(TAVRIN_FIXTURES) + "/scedc_hash_2018_sample.txt",
                               "scedc_hash_2018_sample.txt");
    write_file("answers.txt", c.answers);
    const child_result r = run_child({TAVRIN_BINARY}, {"answers.txt", "console.txt"});
    ASSERT_TRUE(r.ended) << "no end within the limit (killed)";
    EXPECT_EQ(r.status, 0);
    int shapes = 0;
    double shortest = 1e30, longest = 0.0;
    for (const auto& p : closed_outlines("map.ps")) {
      if (p.size() != 7 && p.size() != 4) continue;  // epicentres: 5 and 20 vertices
      ++shapes;
      shortest = std::min(shortest, symbol_length(p));
      longest = std::max(longest, symbol_length(p));
    }
    EXPECT_EQ(shapes, 896);
    EXPECT_NEAR(shortest, 56.7, 0.015);
    EXPECT_NEAR(longest, 56.7, 0.015);
  }
}

}  // namespace
}  // namespace tavrin
