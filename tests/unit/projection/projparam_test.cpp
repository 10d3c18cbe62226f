#include "projection/projparam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "gral/sio.h"
#include "math/anglelib.h"
#include "math/coordchge.h"
#include "projection/projlln.h"
#include "projection/projstate.h"
#include "support/console.h"
#include "support/record_guard.h"
#include "unit/math/angles_fixture.h"

namespace tavrin {
namespace {

class projparam_test : public angles_set {
 protected:
  void SetUp() override {
    llpparam.clear();
    llorig.clear();
    given_degrees.clear();
    projtype.iproj = 15;
  }
};

int count(const std::vector<std::string>& lines, const std::string& l) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), l));
}

const std::string head = " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@";
const std::string rule = " @==========================================";
const std::string dashes = " " + std::string(43, '-');

TEST_F(projparam_test, OneValueDefaultsAreAnnounced) {
  console_capture con("");
  float v = -7.0f;
  slat1(v, 5);
  EXPECT_EQ(v, 30.0f);
  EXPECT_EQ(llpparam.w(3), rad(30.0f));
  EXPECT_EQ(con.output(), head + "\n @ subroutine slat1      \n" + rule +
                              "\n INITIALIZING FIRST LATITUDE \n first latitude =   30.000\n");
  con.clear_output();
  sangle1(v, 4 + 1);
  EXPECT_EQ(v, 180.0f);
  EXPECT_FLOAT_EQ(llpparam.w(8), anglerad.pi);
}

TEST_F(projparam_test, OneValueSilentModes) {
  console_capture con("");
  llpparam.w(8) = rad(75.0f);
  float v = 0.0f;
  sangle1(v, 3);
  EXPECT_FLOAT_EQ(v, 75.0f);
  EXPECT_FLOAT_EQ(llpparam.w(8), rad(75.0f));
  v = 12.5f;
  slong2(v, 1);
  EXPECT_EQ(llpparam.w(2), rad(12.5f));
  EXPECT_EQ(con.output(), "");
}

// A value stored again from the store (inter 3: the projection menu's silent road) reads back as
// it was given and keeps its radians. In single precision (rad x = x (pi/180), deg x = x (180/pi),
// pi = 2 x 1.5707964): -170 degrees is -2.96705961 radians, which deg reads back as -169.999985,
// whose radians are -2.96705937, one float step away; 170, -25, -10 and 75 alike.
TEST_F(projparam_test, SilentPassesKeepTheStoredValues) {
  console_capture con("");
  struct case_ {
    const char* name;
    void (*setup)(float&, int32_t);
    int word;
    float value;
  } const cases[] = {{"slong1", slong1, 1, -170.0f},
                     {"slong2", slong2, 2, 170.0f},
                     {"slat1", slat1, 3, -25.0f},
                     {"slat2", slat2, 4, -10.0f},
                     {"sangle1", sangle1, 8, 75.0f}};
  for (const case_& c : cases) {
    SCOPED_TRACE(c.name);
    float v = c.value;
    c.setup(v, 1);
    EXPECT_EQ(llpparam.w(c.word), rad(c.value));
    float back = 0.0f;
    c.setup(back, 3);
    EXPECT_EQ(back, c.value);
    EXPECT_EQ(llpparam.w(c.word), rad(c.value));
  }
  float lon = -170.0f, lat = -18.0f;
  sllorig(lon, lat, 1);
  lon = 0.0f;
  sllorig(lon, lat, 3);
  EXPECT_EQ(lon, -170.0f);
  EXPECT_EQ(llorig.lon0, rad(-170.0f));
  EXPECT_EQ(con.output(), "");
}

// The dialogue starts from the caller's 12.5 with 0; the answer 3 shows the menu again without
// a word; 1 asks the value, 99 leaves.
TEST_F(projparam_test, OneValueDialogue) {
  console_capture con("3\n1\n-4.25\n99\n");
  llpparam.w(2) = rad(40.0f);
  float v = 12.5f;
  slong2(v, 0);
  EXPECT_EQ(v, -4.25f);
  EXPECT_EQ(llpparam.w(2), rad(-4.25f));
  const std::vector<std::string> l = con.lines();
  const std::vector<std::string> menu = {head,
                                         " @ subroutine slong2     ",
                                         rule,
                                         dashes,
                                         " CENTRAL LONGITUDE SET UP",
                                         dashes,
                                         " central longitude .....1   12.500",
                                         dashes,
                                         " UPDATE & EXIT ........99",
                                         head};
  ASSERT_GE(l.size(), menu.size());
  EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 10), menu);
  EXPECT_EQ(count(l, " central longitude .....1   12.500"), 2);
  EXPECT_EQ(count(l, " central longitude .....1   -4.250"), 1);
  EXPECT_EQ(count(l, " UNKNOWN ANSWER !"), 0);
  EXPECT_EQ(con.unread_input(), "");
}

TEST_F(projparam_test, AnyLatitudeIsStored) {
  console_capture con("1\n100\n99\n");
  float v = 0.0f;
  slat2(v, 2);
  EXPECT_EQ(llpparam.w(4), rad(100.0f));
}

// Under the perspective codes the angle of view must lie in (0, 180): an answer outside is
// refused and asked again, and leaving with 180 (the default, at which every point collapses
// onto the centre) brings the menu back.
TEST_F(projparam_test, PerspectiveAngleOfViewIsChecked) {
  projtype.iproj = 11;
  llpparam.w(8) = anglerad.pi;
  console_capture con("99\n\n1\n200\n\n0\n\n60\n99\n");
  float v = 0.0f;
  sangle1(v, 2);
  EXPECT_EQ(v, 60.0f);
  EXPECT_FLOAT_EQ(llpparam.w(8), rad(60.0f));
  const std::vector<std::string> l = con.lines();
  EXPECT_EQ(count(l, " ANGLE OF VIEW OUTSIDE ]0,180[ DEGREES"), 3);
  EXPECT_EQ(count(l, " central angle =  200.000"), 1);
  EXPECT_EQ(con.unread_input(), "");
  // Any other code takes the angle as it comes.
  projtype.iproj = 5;
  console_capture con2("1\n200\n99\n");
  sangle1(v, 2);
  EXPECT_EQ(v, 200.0f);
}

TEST_F(projparam_test, OriginUnderMercator) {
  console_capture con("");
  float lon = 5.0f, lat = 5.0f;
  sllorig(lon, lat, 5);
  EXPECT_EQ(lon, 0.0f);
  EXPECT_EQ(lat, 45.0f);
  EXPECT_EQ(llorig.x0, 0.0f);
  EXPECT_NEAR(llorig.y0, 0.881374f, 1e-5f);
  EXPECT_EQ(llorig.lat0, rad(45.0f));
  float x, y;
  projlln(&x, &y, &llorig.lon0, &llorig.lat0, 1);
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(y, 0.0f);
  const std::vector<std::string> l = con.lines();
  const std::vector<std::string> expect = {head,
                                           " @ subroutine sllorig    ",
                                           rule,
                                           " MAP PROJECTION ORIGIN SET UP",
                                           " INITIALIZING ORIGIN TO",
                                           " longitude =    0.000",
                                           " latitude  =   45.000"};
  EXPECT_EQ(l, expect);
}

// Answers that are not 1, 2 or 99 show the menu again without a word; each answer projects
// the origin again, so the listing shows the offsets of the origin entered.
TEST_F(projparam_test, OriginDialogue) {
  console_capture con("7\n2\n0\n1\n30\n99\n");
  float lon = 0.0f, lat = 45.0f;
  sllorig(lon, lat, 0);
  EXPECT_EQ(lon, 30.0f);
  EXPECT_EQ(lat, 0.0f);
  EXPECT_EQ(llorig.lon0, rad(30.0f));
  EXPECT_EQ(llorig.lat0, 0.0f);
  EXPECT_EQ(llorig.y0, 0.0f);
  EXPECT_FLOAT_EQ(llorig.x0, rad(30.0f));
  const std::vector<std::string> l = con.lines();
  EXPECT_EQ(count(l, " Y offset ...............    0.881"), 2);
  EXPECT_EQ(count(l, " Y offset ...............    0.000"), 2);
  EXPECT_EQ(count(l, " X offset ...............    0.524"), 1);
  EXPECT_EQ(count(l, " central latitude  .....2   45.000"), 2);
  EXPECT_EQ(count(l, " @ subroutine sllorig    "), 4);
  EXPECT_EQ(con.unread_input(), "");
}

TEST_F(projparam_test, OriginMenuAtOutputLevelOne) {
  console_capture con("7\n99\n");
  iocom.lwito(2) = false;
  float lon = 0.0f, lat = 45.0f;
  sllorig(lon, lat, 2);
  const std::vector<std::string> l = con.lines();
  EXPECT_EQ(count(l, " @ subroutine sllorig    "), 2);
  EXPECT_EQ(count(l, " MAP PROJECTION ORIGIN SET UP"), 0);
  EXPECT_EQ(count(l, " X offset ...............    0.000"), 0);
}

// An origin at which the projection has no finite value (the Mercator's pole), or one whose
// value is only the rounding of an infinite one, would move every point to infinity or list
// every point as asterisks: asked again in the dialogue, the previous origin kept in a silent
// mode. The rounded ones, with the angle 180 degrees and the oblique centre (0, 45 N):
//   code 7 at the south pole: r = tan(c/2) with c = pi/2 - phi = pi in single precision, the
//     tangent of single-precision pi/2, about -2.3e7;
//   code 8 at the centre's antipode (180, 45 S): the turned latitude is -pi/2 to within the
//     rounding of the frame change, r = tan(c/2) with c/2 within 1e-7 of pi/2, about 1e7;
//   code 18 on the horizon at (90 E, 0), 90 degrees from the centre: r = cos phi / sin phi
//     with the turned latitude phi 0 to within the rounding of the frame change, about 3e7.
TEST_F(projparam_test, SingularOriginIsRefused) {
  record_guard keep(a2b);
  const struct {
    int32_t code;
    float lon, lat;
    const char* where;
  } rows[] = {
      {15, 10.0f, 90.0f, "Mercator, the north pole"},
      {7, 0.0f, -90.0f, "polar stereographic, the south pole"},
      {8, 180.0f, -45.0f, "oblique stereographic, the centre's antipode"},
      {18, 90.0f, 0.0f, "oblique gnomonic, the horizon"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.where);
    projtype.iproj = r.code;
    llpparam.w(8) = anglerad.pi;
    {
      console_capture con("");
      float clon = 0.0f, clat = 45.0f;
      soblique(clon, clat, 1);
      float lon = 0.0f, lat = 45.0f;
      sllorig(lon, lat, 1);
      ASSERT_EQ(con.output(), "");
    }
    const llorig_rec before = llorig;
    console_capture con("\n");
    float lon = r.lon, lat = r.lat;
    sllorig(lon, lat, 1);
    EXPECT_EQ(lon, 0.0f);
    EXPECT_EQ(lat, 45.0f);
    EXPECT_EQ(llorig.x0, before.x0);
    EXPECT_EQ(llorig.y0, before.y0);
    EXPECT_EQ(llorig.lon0, before.lon0);
    EXPECT_EQ(llorig.lat0, before.lat0);
    const std::vector<std::string> l = con.lines();
    EXPECT_EQ(count(l, " MAP PROJECTION SINGULAR AT THIS ORIGIN"), 1);
    EXPECT_EQ(count(l, " ==> PREVIOUS ORIGIN KEPT"), 1);
    EXPECT_EQ(con.unread_input(), "");
  }
  projtype.iproj = 15;
  {
    console_capture con("2\n-90\n\n30\n99\n");
    float lon = 0.0f, lat = 0.0f;
    sllorig(lon, lat, 2);
    EXPECT_EQ(lat, 30.0f);
    EXPECT_EQ(llorig.lat0, rad(30.0f));
    EXPECT_TRUE(std::isfinite(llorig.y0));
    const std::vector<std::string> l = con.lines();
    EXPECT_EQ(count(l, " ==> GIVE ANOTHER VALUE"), 1);
    EXPECT_EQ(con.unread_input(), "");
  }
}

// An origin the code in force refuses, kept from before a change of code with that code's
// offsets, would shift every point of the new map by them: the set-up falls back on a regular
// origin of the code in force, says which, and takes its offsets, in the silent mode (3) and
// before the dialogue's menu (2, which then lists the origin taken and leaves at 99). Expected
// offsets from PROJ 9.1.1, `echo LON LAT | proj -f %.7f ...`:
//   Mercator, +proj=merc +R=1 at 0 45: (0, 0.8813736);
//   polar stereographic, +proj=stere +lat_0=90 +R=0.5 (this map's radius is tan(c/2), half
//   the usual one) at 0 45: (0, -0.4142136);
//   oblique stereographic centred on (180, 45 S): the start-up origin (0, 45 N) is the
//   centre's antipode, so the centre itself is taken, at (0, 0) by construction.
TEST_F(projparam_test, RefusedOriginFallsBackAfterACodeChange) {
  record_guard keep(a2b);
  const struct {
    int32_t code;
    float clon, clat;  // oblique centre
    float lon, lat;    // stored origin, refused by the code
    const char* outcome;
    float olon, olat;  // origin taken
    float x0, y0;      // its offsets
    const char* where;
  } rows[] = {
      {15, 0.0f, 45.0f, 10.0f, 90.0f, " ==> START-UP ORIGIN TAKEN", 0.0f, 45.0f, 0.0f, 0.8813736f,
       "Mercator, the north pole"},
      {7, 0.0f, 45.0f, 0.0f, -90.0f, " ==> START-UP ORIGIN TAKEN", 0.0f, 45.0f, 0.0f, -0.4142136f,
       "polar stereographic, the south pole"},
      {8, 180.0f, -45.0f, 0.0f, 45.0f, " ==> CENTRE OF THE PROJECTION TAKEN", 180.0f, -45.0f, 0.0f,
       0.0f, "oblique stereographic, the centre's antipode"},
  };
  for (int32_t inter : {3, 2}) {
    for (const auto& r : rows) {
      SCOPED_TRACE(testing::Message() << r.where << ", inter " << inter);
      projtype.iproj = r.code;
      llpparam.w(8) = anglerad.pi;
      {
        console_capture con("");
        float clon = r.clon, clat = r.clat;
        soblique(clon, clat, 1);
      }
      // The offsets of another code, as a code change leaves them.
      llorig.x0 = 0.25f;
      llorig.y0 = -1.0f;
      llorig.lon0 = rad(r.lon);
      llorig.lat0 = rad(r.lat);
      console_capture con(inter == 2 ? "\n99\n" : "\n");
      float lon = 0.0f, lat = 0.0f;
      sllorig(lon, lat, inter);
      EXPECT_EQ(con.unread_input(), "");
      EXPECT_FLOAT_EQ(lon, r.olon);
      EXPECT_FLOAT_EQ(lat, r.olat);
      EXPECT_EQ(llorig.lon0, rad(r.olon));
      EXPECT_EQ(llorig.lat0, rad(r.olat));
      // Single-precision formulas against PROJ's double: a few units of the 7th digit.
      EXPECT_NEAR(llorig.x0, r.x0, 1e-6f);
      EXPECT_NEAR(llorig.y0, r.y0, 1e-6f);
      float x, y;
      projlln(&x, &y, &llorig.lon0, &llorig.lat0, 1);
      EXPECT_NEAR(x, 0.0f, 1e-6f);
      EXPECT_NEAR(y, 0.0f, 1e-6f);
      const std::vector<std::string> l = con.lines();
      EXPECT_EQ(count(l, " MAP PROJECTION SINGULAR AT THIS ORIGIN"), 1);
      EXPECT_EQ(count(l, " ==> PREVIOUS ORIGIN KEPT"), 0);
      const auto taken = std::find(l.begin(), l.end(), std::string(r.outcome));
      ASSERT_NE(taken, l.end());
      ASSERT_GE(l.end() - taken, 3);
      char lon_line[40], lat_line[40];
      std::snprintf(lon_line, sizeof lon_line, " longitude = %8.3f", static_cast<double>(r.olon));
      std::snprintf(lat_line, sizeof lat_line, " latitude  = %8.3f", static_cast<double>(r.olat));
      EXPECT_EQ(taken[1], lon_line);
      EXPECT_EQ(taken[2], lat_line);
      // The dialogue lists the origin taken, never the asterisks of the refused one.
      if (inter == 2) {
        char lat_item[48];
        std::snprintf(lat_item, sizeof lat_item, " central latitude  .....2 %8.3f",
                      static_cast<double>(r.olat));
        EXPECT_EQ(count(l, lat_item), 1);
        EXPECT_EQ(count(l, " Y offset ...............********"), 0);
      }
    }
  }
}

// A latitude typed beyond a pole is refused with the interval prompt's frame and asked again,
// for the origin and the oblique centre; longitudes keep their free range.
TEST_F(projparam_test, TypedLatitudesStayWithinThePoles) {
  record_guard keep(a2b);
  {
    console_capture con("2\n1000\n\n-90.5\n\n-30\n1\n400\n99\n");
    float lon = 0.0f, lat = 45.0f;
    sllorig(lon, lat, 0);
    EXPECT_EQ(con.unread_input(), "");
    EXPECT_EQ(lat, -30.0f);
    EXPECT_EQ(lon, 400.0f);
    EXPECT_EQ(llorig.lat0, rad(-30.0f));
    const std::vector<std::string> l = con.lines();
    EXPECT_EQ(count(l, " inside  [-90.000, 90.000]"), 3);
    EXPECT_EQ(count(l, " outside [-90.000, 90.000]"), 2);
    EXPECT_EQ(count(l, " origin latitude in degrees =  1000.00    "), 1);
    EXPECT_EQ(count(l, " central latitude  .....2 1000.000"), 0);
  }
  {
    console_capture con("2\n91\n\n90\n1\n-720\n99\n");
    float lon = 0.0f, lat = 45.0f;
    soblique(lon, lat, 0);
    EXPECT_EQ(con.unread_input(), "");
    EXPECT_EQ(lat, 90.0f);
    EXPECT_EQ(lon, -720.0f);
    const std::vector<std::string> l = con.lines();
    EXPECT_EQ(count(l, " outside [-90.000, 90.000]"), 1);
  }
}

// The frame of the oblique projections: the centre becomes the pole, its meridian toward the
// south turned longitude 0, the east turned longitude 90 degrees.
TEST_F(projparam_test, ObliqueCentreMatrix) {
  console_capture con("");
  float lon = 0.0f, lat = 0.0f;
  soblique(lon, lat, 1);
  const float rows0[3][3] = {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_NEAR(a2b.ab(i, j), rows0[i - 1][j - 1], 1e-7f);
  lat = 90.0f;
  soblique(lon, lat, 1);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_NEAR(a2b.ab(i, j), i == j ? 1.0f : 0.0f, 1e-7f);
  // Rebuilt at every call, also from the kept centre.
  a2b.ab(1, 1) = 5.0f;
  float l2 = 0.0f, p2 = 0.0f;
  soblique(l2, p2, 3);
  EXPECT_EQ(l2, 0.0f);
  EXPECT_FLOAT_EQ(p2, 90.0f);
  EXPECT_NEAR(a2b.ab(1, 1), 1.0f, 1e-7f);
  EXPECT_EQ(con.output(), "");
  // Codes 6, 8, 18 draw as 5, 7, 17 with this matrix.
  llpparam.w(8) = anglerad.pi;
  const float lons[] = {0.3f, -2.0f, 1.2f};
  const float lats[] = {1.2f, 0.4f, 0.9f};
  for (auto [polar, oblique] : {std::pair{5, 6}, std::pair{7, 8}, std::pair{17, 18}}) {
    float xp[3], yp[3], xo[3], yo[3];
    projtype.iproj = polar;
    projlln(xp, yp, lons, lats, 3);
    projtype.iproj = oblique;
    projlln(xo, yo, lons, lats, 3);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(xo[i], xp[i], 1e-6f) << polar;
      EXPECT_NEAR(yo[i], yp[i], 1e-6f) << polar;
    }
  }
}

TEST_F(projparam_test, ObliqueCentreDialogue) {
  console_capture con("1\n-30\n2\n60\n5\n99\n");
  float lon = 0.0f, lat = 0.0f;
  soblique(lon, lat, 4);
  EXPECT_EQ(lon, -30.0f);
  EXPECT_EQ(lat, 60.0f);
  const std::vector<std::string> l = con.lines();
  EXPECT_EQ(count(l, " INITIALIZING CENTRAL LOCATION "), 1);
  EXPECT_EQ(count(l, " OBLIQUE PROJECTIONS CENTRAL LOCATION SET UP"), 4);
  EXPECT_EQ(count(l, " central latitude ......2   45.000"), 2);
  EXPECT_EQ(count(l, " central latitude ......2   60.000"), 2);
  // Row 3 is the centre.
  EXPECT_NEAR(a2b.ab(3, 1), std::cos(rad(-30.0f)) * 0.5f, 1e-6f);
  EXPECT_NEAR(a2b.ab(3, 2), std::sin(rad(-30.0f)) * 0.5f, 1e-6f);
  EXPECT_NEAR(a2b.ab(3, 3), 0.8660254f, 1e-6f);
  EXPECT_EQ(con.unread_input(), "");
}

}  // namespace
}  // namespace tavrin
