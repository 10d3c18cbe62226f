#include "projection/projlln.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "math/anglelib.h"
#include "math/coordchge.h"
#include "projection/ellipsoid.h"
#include "projection/projstate.h"
#include "support/console.h"
#include "unit/projection/projection_fixture.h"

namespace tavrin {
namespace {

using projlln_test = projection_state;

struct xy {
  float x, y;
};

// Default parameters, origin (0, 45 N), computed from the textbook formulas independently of
// this code (the defaults table of the projection issue); (x0, y0), then (10 E, 50 N) and
// (20 W, 30 N). 2e-5: five significant digits given.
struct default_case {
  int32_t code;
  xy origin, p1, p2;
};
const default_case default_cases[] = {
    {1, {0, 0.78540f}, {0.11209f, 0.09479f}, {-0.30535f, -0.23446f}},
    {2, {0, 0.78157f}, {0.11231f, 0.09470f}, {-0.30563f, -0.23365f}},
    {3, {0, 0.83873f}, {0.10837f, 0.09111f}, {-0.29917f, -0.21841f}},
    {4, {0, 0.83420f}, {0.10859f, 0.09103f}, {-0.29942f, -0.21763f}},
    {5, {0, -0.38268f}, {0.05939f, 0.04586f}, {-0.17101f, -0.08716f}},
    {6, {0, 0}, {0.05596f, 0.04716f}, {-0.15080f, -0.11297f}},
    {7, {0, -0.41421f}, {0.06320f, 0.05577f}, {-0.19747f, -0.12832f}},
    {8, {0, 0}, {0.05611f, 0.04728f}, {-0.15355f, -0.11503f}},
    {9, {0, -0.70711f}, {0.11162f, 0.07408f}, {-0.29620f, -0.10669f}},
    {10, {0, 0}, {0.11162f, 0.09406f}, {-0.29620f, -0.22189f}},
    {11, {0, -0.94729f}, {0.15667f, 0.05874f}, {-0.34202f, 0.00760f}},
    {12, {0, 0}, {0.19128f, 0.16119f}, {-0.47902f, -0.35884f}},
    {13, {0, 0.78540f}, {0.11185f, 0.09476f}, {-0.30077f, -0.23549f}},
    {14, {0, 0.26092f}, {0.10845f, 0.09416f}, {-0.30102f, -0.23459f}},
    {15, {0, 0.88137f}, {0.17453f, 0.12931f}, {-0.34907f, -0.33207f}},
    {16, {0, 0.87663f}, {0.17453f, 0.12891f}, {-0.34907f, -0.33068f}},
    {17, {0, -1.00000f}, {0.14571f, 0.17365f}, {-0.59240f, -0.62760f}},
    {18, {0, 0}, {0.11283f, 0.09508f}, {-0.31884f, -0.23885f}},
    {19, {0, 0.25843f}, {0.12126f, 0.08758f}, {-0.30077f, -0.23211f}},
    {20, {0, 0.26180f}, {0.11206f, 0.09181f}, {-0.30077f, -0.23549f}},
    {21, {0, -0.78540f}, {0.11171f, 0.09626f}, {-0.29812f, -0.21847f}},
    {22, {0, 0.78540f}, {0.11219f, 0.08727f}, {-0.30230f, -0.26180f}},
    {23, {0, 0.70711f}, {0.17453f, 0.05894f}, {-0.34907f, -0.20711f}},
    {24, {0, 0.59201f}, {0.08436f, 0.05876f}, {-0.20332f, -0.18847f}},
    {25, {0, 0.26795f}, {0.05045f, 0.03563f}, {-0.10787f, -0.09603f}},
};

TEST_F(projlln_test, DefaultParametersAllCodes) {
  for (const default_case& c : default_cases) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    set_defaults(c.code);
    EXPECT_NEAR(llorig.x0, c.origin.x, 2e-5f);
    EXPECT_NEAR(llorig.y0, c.origin.y, 2e-5f);
    float x, y;
    project(0.0f, 45.0f, x, y);
    EXPECT_NEAR(x, 0.0f, 1e-6f);
    EXPECT_NEAR(y, 0.0f, 1e-6f);
    project(10.0f, 50.0f, x, y);
    EXPECT_NEAR(x, c.p1.x, 2e-5f);
    EXPECT_NEAR(y, c.p1.y, 2e-5f);
    project(-20.0f, 30.0f, x, y);
    EXPECT_NEAR(x, c.p2.x, 2e-5f);
    EXPECT_NEAR(y, c.p2.y, 2e-5f);
  }
}

// Second reference: PROJ 9 on the command line, the defaults above, each point differenced
// against PROJ's own projection of the origin (0, 45 N) (printf "0 45\n10 50\n-20 30\n60 -20\n"
// | proj -f %.7f <args>). Scales that differ only by a constant factor are folded into +R:
// halved radius for Lambert equal-area and the stereographic, Mollweide / sqrt 2, Van der
// Grinten / pi; the perspective's eye at 1/sin 30 = 2 from the centre gives +h = (P - 1) R with
// R = cos 30 P / (P - 1) = sqrt 3. B = 6356752.5 / 6378137 (GRS80 radii as stored). Points
// beyond PROJ's visible hemisphere are left out. 1e-5 (Mollweide 1e-3: its table holds tenths
// of a degree).
struct proj_case {
  int32_t code;
  const char* command;
  xy origin;
  std::vector<std::vector<float>> points;  // lon, lat (degrees), x, y as PROJ gave them
  float tol;
};
const proj_case proj_cases[] = {
    {1,
     "+proj=tmerc +R=1",
     {0, 0.7853982f},
     {{10, 50, 0.1120859f, 0.8801925f},
      {-20, 30, -0.3053469f, 0.5509429f},
      {60, -20, 1.1381721f, -0.6292329f}},
     1e-5f},
    {2,
     "+proj=tmerc +approx +a=1 +b=B",
     {0, 0.7815675f},
     {{10, 50, 0.1123074f, 0.8762679f}, {-20, 30, -0.3056257f, 0.5479227f}},
     1e-5f},
    {3,
     "+proj=lcc +R=1 +lat_1=30 +lat_2=60",
     {0, 0.8387257f},
     {{10, 50, 0.1083672f, 0.9298404f},
      {-20, 30, -0.2991663f, 0.6203191f},
      {60, -20, 1.5760987f, 0.0989592f}},
     1e-5f},
    {4,
     "+proj=lcc +a=1 +b=B +lat_1=30 +lat_2=60",
     {0, 0.8341960f},
     {{10, 50, 0.1085914f, 0.9252300f},
      {-20, 30, -0.2994160f, 0.6165665f},
      {60, -20, 1.5711696f, 0.1016748f}},
     1e-5f},
    {5,
     "+proj=laea +lat_0=90 +R=0.5",
     {0, -0.3826834f},
     {{10, 50, 0.0593912f, -0.3368241f},
      {-20, 30, -0.1710101f, -0.4698463f},
      {60, -20, 0.7094065f, -0.4095760f}},
     1e-5f},
    {6,
     "+proj=laea +lat_0=45 +R=0.5",
     {0, 0},
     {{10, 50, 0.0559595f, 0.0471569f},
      {-20, 30, -0.1508001f, -0.1129677f},
      {60, -20, 0.5510756f, -0.3887446f}},
     1e-5f},
    {7,
     "+proj=stere +lat_0=90 +R=0.5",
     {0, -0.4142136f},
     {{10, 50, 0.0632028f, -0.3584407f},
      {-20, 30, -0.1974654f, -0.5425318f},
      {60, -20, 1.2368125f, -0.7140740f}},
     1e-5f},
    {8,
     "+proj=stere +lat_0=45 +R=0.5",
     {0, 0},
     {{10, 50, 0.0561099f, 0.0472837f},
      {-20, 30, -0.1535505f, -0.1150280f},
      {60, -20, 0.7463386f, -0.5264887f}},
     1e-5f},
    {9,
     "+proj=ortho +lat_0=90 +R=1",
     {0, -0.7071068f},
     {{10, 50, 0.1116189f, -0.6330222f}, {-20, 30, -0.2961981f, -0.8137977f}},
     1e-5f},
    {10,
     "+proj=ortho +lat_0=45 +R=1",
     {0, 0},
     {{10, 50, 0.1116189f, 0.0940609f},
      {-20, 30, -0.2961981f, -0.2218885f},
      {60, -20, 0.8137977f, -0.5740763f}},
     1e-5f},
    {11,
     "+proj=nsper +lat_0=90 +R=1.7320508 +h=1.7320508",
     {0, -0.9472900f},
     {{10, 50, 0.1566747f, -0.8885463f}},
     1e-5f},
    {12,
     "+proj=nsper +lat_0=45 +R=1.7320508 +h=1.7320508",
     {0, 0},
     {{10, 50, 0.1912809f, 0.1611918f}, {-20, 30, -0.4790177f, -0.3588426f}},
     1e-5f},
    {13,
     "+proj=poly +R=1",
     {0, 0.7853982f},
     {{10, 50, 0.1118537f, 0.8801532f},
      {-20, 30, -0.3007675f, 0.5499125f},
      {60, -20, 0.9631394f, -0.5234139f}},
     1e-5f},
    {14,
     "+proj=imw_p +lat_1=30 +lat_2=60 +lon_1=2 +a=1 +b=B",
     {0, 0.2609230f},
     {{10, 50, 0.1084505f, 0.3550818f}, {-20, 30, -0.3010195f, 0.0263358f}},
     1e-5f},
    {15,
     "+proj=merc +R=1",
     {0, 0.8813736f},
     {{10, 50, 0.1745329f, 1.0106832f},
      {-20, 30, -0.3490659f, 0.5493061f},
      {60, -20, 1.0471976f, -0.3563785f}},
     1e-5f},
    {16,
     "+proj=merc +a=1 +b=B",
     {0, 0.8766347f},
     {{10, 50, 0.1745329f, 1.0055483f},
      {-20, 30, -0.3490659f, 0.5459571f},
      {60, -20, 1.0471976f, -0.3540883f}},
     1e-5f},
    {17,
     "+proj=gnom +lat_0=90 +R=1",
     {0, -1.0f},
     {{10, 50, 0.1457081f, -0.8263518f}, {-20, 30, -0.5923963f, -1.6275954f}},
     1e-5f},
    {18,
     "+proj=gnom +lat_0=45 +R=1",
     {0, 0},
     {{10, 50, 0.1128273f, 0.0950793f}, {-20, 30, -0.3188371f, -0.2388478f}},
     1e-5f},
    {19,
     "+proj=aea +lat_1=30 +lat_2=30 +R=1",
     {0, 0.7624422f},
     {{10, 50, 0.1212631f, 0.8500242f},
      {-20, 30, -0.3007675f, 0.5303309f},
      {60, -20, 1.2617528f, 0.0506480f}},
     1e-5f},
    {20,
     "+proj=bonne +lat_1=30 +R=1",
     {0, 0.2617994f},
     {{10, 50, 0.1120646f, 0.3536137f},
      {-20, 30, -0.3007675f, 0.0263137f},
      {60, -20, 0.9608019f, -0.6889825f}},
     1e-5f},
    {21,
     "+proj=bonne +lat_1=90 +R=1",
     {0, -0.7853982f},
     {{10, 50, 0.1117054f, -0.6891370f},
      {-20, 30, -0.2981187f, -1.0038665f},
      {60, -20, 0.9415187f, -1.6731447f}},
     1e-5f},
    {22,
     "+proj=sinu +R=1",
     {0, 0.7853982f},
     {{10, 50, 0.1121876f, 0.8726646f},
      {-20, 30, -0.3022999f, 0.5235988f},
      {60, -20, 0.9840438f, -0.3490659f}},
     1e-5f},
    {23,
     "+proj=cea +R=1",
     {0, 0.7071068f},
     {{10, 50, 0.1745329f, 0.7660444f},
      {-20, 30, -0.3490659f, 0.5f},
      {60, -20, 1.0471976f, -0.3420201f}},
     1e-5f},
    {24,
     "+proj=moll +R=0.70710678",
     {0, 0.5920417f},
     {{10, 50, 0.0843270f, 0.6511575f},
      {-20, 30, -0.2032824f, 0.4039728f},
      {60, -20, 0.6415287f, -0.2720147f}},
     1e-3f},
    {25,
     "+proj=vandg +R=0.31830989",
     {0, 0.2679492f},
     {{10, 50, 0.0504499f, 0.3035780f},
      {-20, 30, -0.1078661f, 0.1719171f},
      {60, -20, 0.3294372f, -0.1138938f}},
     1e-5f},
};

TEST_F(projlln_test, AgreesWithProjLibrary) {
  for (const proj_case& c : proj_cases) {
    SCOPED_TRACE(std::to_string(c.code) + ": proj " + c.command);
    set_defaults(c.code);
    for (const std::vector<float>& p : c.points) {
      SCOPED_TRACE(std::to_string(p[0]) + " " + std::to_string(p[1]));
      float x, y;
      project(p[0], p[1], x, y);
      EXPECT_NEAR(x, p[2] - c.origin.x, c.tol);
      EXPECT_NEAR(y, p[3] - c.origin.y, c.tol);
    }
  }
}

// Snyder, Map Projections: A Working Manual, numerical example of the ellipsoidal transverse
// Mercator (Clarke 1866, lambda0 = 75 W, k0 = 0.9996): (73 30 W, 40 30 N) gives
// x = 127106.5 m, y = 4484124.4 m. Here k0 = 1 and the unit is a (Snyder's a = 6378206.4 m
// against 6378206.5 m stored: 2e-8 relative). 5e-6 (30 m on the ground): the sum of the series
// in single precision.
TEST_F(projlln_test, EllipsoidalTransverseMercatorSnyderExample) {
  console_capture quiet;
  int32_t iel = 5;
  sellipsoid(iel, 1);
  projtype.iproj = 2;
  llpparam.w(1) = rad(-75.0f);
  llorig.clear();
  float x, y;
  project(-73.5f, 40.5f, x, y);
  EXPECT_NEAR(x, 127106.5f / 0.9996f / 6378206.4f, 5e-6f);
  EXPECT_NEAR(y, 4484124.4f / 0.9996f / 6378206.4f, 5e-6f);
}

// The checks of the projection issue, each from the formulas computed by hand.
TEST_F(projlln_test, SingleValuesAndConstants) {
  set_defaults(16);
  EXPECT_NEAR(llorig.y0, 0.876635f, 1e-5f);
  EXPECT_NEAR(ellipsoid.e2, 0.00669432f, 1e-7f);
  float m;
  lat2disel(&m, &anglerad.pio2, 1);
  EXPECT_NEAR(m, 1.568164f, 1e-5f);

  set_defaults(3);
  EXPECT_NEAR(llpparam.w(5), 0.715567f, 1e-5f);
  EXPECT_NEAR(llpparam.w(6), 1.793026f, 1e-5f);
  set_defaults(4);
  EXPECT_NEAR(llpparam.w(5), 0.715671f, 1e-5f);
  EXPECT_NEAR(llpparam.w(6), 1.790074f, 1e-5f);
  set_defaults(19);
  EXPECT_NEAR(llpparam.w(5), 0.5f, 1e-6f);
  EXPECT_NEAR(llpparam.w(6), 0.866025f, 1e-6f);
  EXPECT_NEAR(llpparam.w(7), 1.25f, 1e-6f);
  set_defaults(20);
  EXPECT_NEAR(llpparam.w(5), 1.732051f, 1e-5f);
  EXPECT_NEAR(llpparam.w(6), 2.255650f, 1e-5f);

  llorig.clear();
  float x, y;
  projtype.iproj = 15;
  project(0.0f, 45.0f, x, y);
  EXPECT_NEAR(y, 0.881374f, 1e-5f);
  project(0.0f, 0.0f, x, y);
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(y, 0.0f);
  projtype.iproj = 24;
  project(0.0f, 44.5f, x, y);
  EXPECT_NEAR(y, 0.586372f, 1e-5f);  // sin 35.9 degrees, halfway between 35.5 and 36.3
  project(10.0f, 90.0f, x, y);
  EXPECT_NEAR(x, 0.0f, 1e-6f);
  EXPECT_NEAR(y, 1.0f, 1e-6f);
  project(0.0f, -30.0f, x, y);
  EXPECT_NEAR(y, -0.403545f, 1e-6f);  // -sin 23.8 degrees
  projtype.iproj = 25;
  project(0.4f, 10.0f, x, y);  // within half a degree: drawn on the central meridian
  EXPECT_EQ(x, 0.0f);
  EXPECT_NEAR(y, 0.055728f, 1e-5f);
  project(180.0f, 0.0f, x, y);
  EXPECT_NEAR(x, 1.0f, 1e-6f);
  EXPECT_EQ(y, 0.0f);
  project(-180.0f, 0.0f, x, y);
  EXPECT_NEAR(x, -1.0f, 1e-6f);
  project(30.0f, 90.0f, x, y);
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(y, 1.0f);
  project(30.0f, -90.0f, x, y);
  EXPECT_EQ(y, -1.0f);
  projtype.iproj = 21;
  project(40.0f, 90.0f, x, y);
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(y, 0.0f);
}

TEST_F(projlln_test, MollweideTable) {
  const struct {
    int32_t i;
    float theta;
  } rows[] = {{0, 0.0f},   {1, 0.8f},   {10, 7.9f},  {30, 23.8f}, {44, 35.5f}, {45, 36.3f},
              {60, 49.7f}, {72, 61.6f}, {80, 71.0f}, {89, 85.9f}, {90, 90.0f}, {91, 90.0f}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.i);
    EXPECT_FLOAT_EQ(rmolle(r.i), r.theta);
  }
}

TEST_F(projlln_test, AzimuthalLimitsAndSingularPoints) {
  llorig.clear();
  llpparam.w(8) = rad(180.0f);
  float x, y;
  projtype.iproj = 5;
  project(0.0f, 90.0f, x, y);
  EXPECT_NEAR(x, 0.0f, 1e-7f);
  EXPECT_NEAR(y, 0.0f, 1e-7f);
  project(90.0f, 0.0f, x, y);
  EXPECT_NEAR(x, 0.7071068f, 1e-6f);
  EXPECT_NEAR(y, 0.0f, 1e-6f);
  project(30.0f, -90.0f, x, y);
  EXPECT_NEAR(std::hypot(x, y), 1.0f, 1e-6f);

  projtype.iproj = 7;
  llpparam.w(8) = rad(90.0f);
  for (float lat : {-10.0f, -45.0f, -89.0f}) {
    project(25.0f, lat, x, y);
    EXPECT_NEAR(std::hypot(x, y), 1.0f, 1e-6f) << lat;
  }

  projtype.iproj = 17;
  project(90.0f, 0.0f, x, y);
  EXPECT_EQ(x, 1e20f);
  EXPECT_NEAR(y, 0.0f, 1e13f);  // 1e20 times cos 90 degrees in single precision

  projtype.iproj = 1;
  project(120.0f, 0.0f, x, y);
  EXPECT_FLOAT_EQ(y, anglerad.pi);
  project(120.0f, -90.0f, x, y);
  EXPECT_FLOAT_EQ(y, anglerad.pi3o2);
  project(90.0f, 0.0f, x, y);
  EXPECT_EQ(x, 1e20f);
  project(-90.0f, 0.0f, x, y);
  EXPECT_EQ(x, -1e20f);
}

// With the identity in ab the oblique codes are their polar codes.
TEST_F(projlln_test, ObliqueWithIdentityIsPolar) {
  set_oblique_rows(0.0f, 1.0f);
  llorig.clear();
  llpparam.w(8) = rad(120.0f);
  const float lon[] = {0.3f, -2.0f, 1.2f, 3.0f};
  const float lat[] = {1.2f, 0.4f, -0.3f, 0.9f};
  for (auto [polar, oblique] : {std::pair{5, 6}, std::pair{7, 8}, std::pair{17, 18}}) {
    SCOPED_TRACE(polar);
    float xp[4], yp[4], xo[4], yo[4];
    projtype.iproj = polar;
    projlln(xp, yp, lon, lat, 4);
    projtype.iproj = oblique;
    projlln(xo, yo, lon, lat, 4);
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(xo[i], xp[i], 2e-6f * std::max(1.0f, std::fabs(xp[i])));
      EXPECT_NEAR(yo[i], yp[i], 2e-6f * std::max(1.0f, std::fabs(yp[i])));
    }
  }
}

// Near the oblique centre the turned latitude keeps its precision (asin of a z within 6e-8 of
// 1 would lose it to 3.5e-4): a point a hundredth of a degree north of the centre (0, 45 N)
// lies at tan(0.005 degrees) straight up on the stereographic map, the centre itself at 0.
TEST_F(projlln_test, ObliqueCentreKeepsItsPrecision) {
  llorig.clear();
  llpparam.w(8) = anglerad.pi;
  projtype.iproj = 8;
  float x, y;
  project(0.0f, 45.0f, x, y);
  EXPECT_NEAR(x, 0.0f, 1e-6f);
  EXPECT_NEAR(y, 0.0f, 1e-6f);
  project(0.0f, 45.01f, x, y);
  EXPECT_NEAR(x, 0.0f, 1e-6f);
  EXPECT_NEAR(y, 8.7266e-5f, 1e-6f);
}

// projlln(lon, lat, lon, lat, n) replaces the angles by the coordinates, for every code, and
// leaves the caller's angles alone when the outputs are other arrays.
TEST_F(projlln_test, InPlaceEqualsSeparateArrays) {
  const std::vector<float> lon0 = {0.1f, -0.5f, 1.0f, 2.5f, -3.0f};
  const std::vector<float> lat0 = {0.7f, 0.2f, -0.4f, 1.1f, 0.05f};
  for (int32_t code = 1; code <= 25; ++code) {
    SCOPED_TRACE(code);
    set_defaults(code);
    std::vector<float> x(5), y(5);
    std::vector<float> lon = lon0, lat = lat0;
    projlln(x.data(), y.data(), lon.data(), lat.data(), 5);
    EXPECT_EQ(lon, lon0);
    EXPECT_EQ(lat, lat0);
    projlln(lon.data(), lat.data(), lon.data(), lat.data(), 5);
    for (int i = 0; i < 5; ++i) {
      if (std::isnan(x[i])) {
        EXPECT_TRUE(std::isnan(lon[i]));
      } else {
        EXPECT_EQ(lon[i], x[i]);
        EXPECT_EQ(lat[i], y[i]);
      }
    }
    projlln(x.data(), y.data(), lon.data(), lat.data(), 0);  // n < 1: nothing
  }
}

// Mercator and Lambert's conic at a pole: the sentinel 1e20 with the pole's sign, never NaN or
// infinity (single-precision pi/2 lies above pi/2).
TEST_F(projlln_test, PoleSentinels) {
  for (int32_t code : {15, 16}) {
    SCOPED_TRACE(code);
    set_defaults(code);
    llorig.clear();
    float x, y;
    project(10.0f, 90.0f, x, y);
    EXPECT_EQ(y, 1e20f);
    project(10.0f, -90.0f, x, y);
    EXPECT_EQ(y, -1e20f);
  }
  for (int32_t code : {3, 4}) {
    SCOPED_TRACE(code);
    set_defaults(code);
    const float f = llpparam.w(6);
    llorig.clear();
    float x, y;
    project(10.0f, 90.0f, x, y);  // the apex of the cone
    EXPECT_NEAR(x, 0.0f, 1e-6f);
    EXPECT_NEAR(y, f, 1e-6f);
    project(0.0f, -90.0f, x, y);  // the whole south pole at infinity, below the apex
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, f - 1e20f);
    EXPECT_TRUE(std::isfinite(y));
  }
  // A southern cone: the roles of the poles exchange.
  llpparam.w(3) = rad(-30.0f);
  llpparam.w(4) = rad(-60.0f);
  slcc2();
  projtype.iproj = 3;
  float x, y;
  project(0.0f, 90.0f, x, y);
  EXPECT_TRUE(std::isfinite(y));
  EXPECT_GT(y, 1e19f);
  project(0.0f, -90.0f, x, y);
  EXPECT_NEAR(y, llpparam.w(6), 1e-6f);
}

// Conic constants that cannot serve are refused with a warning and the constants in force kept;
// equal parallels give the tangent cone n = sin phi1.
TEST_F(projlln_test, ConicConstantGuards) {
  set_defaults(3);
  const float n0 = llpparam.w(5);
  const float f0 = llpparam.w(6);
  for (auto routine : {&slcc2, &slcce2}) {
    console_capture con("\n");
    llpparam.w(3) = rad(-30.0f);
    llpparam.w(4) = rad(30.0f);
    llpparam.w(5) = n0;
    llpparam.w(6) = f0;
    routine();
    EXPECT_EQ(llpparam.w(5), n0);
    EXPECT_EQ(llpparam.w(6), f0);
    const std::string out = con.output();
    EXPECT_NE(out.find(" CONE CONSTANTS NOT DEFINED FOR THESE PARALLELS"), std::string::npos);
    EXPECT_NE(out.find(" first latitude  = -30.000"), std::string::npos);
    EXPECT_NE(out.find(" ==> PREVIOUS CONSTANTS KEPT"), std::string::npos);
  }
  llpparam.w(3) = rad(40.0f);
  llpparam.w(4) = rad(40.0f);
  slcc2();
  EXPECT_FLOAT_EQ(llpparam.w(5), std::sin(rad(40.0f)));
  // Snyder 15-2 with n = sin phi1: F = cos phi1 tan^n(pi/4 + phi1/2) / n.
  EXPECT_NEAR(llpparam.w(6),
              std::cos(rad(40.0f)) * std::pow(std::tan(rad(65.0f)), std::sin(rad(40.0f))) /
                  std::sin(rad(40.0f)),
              1e-5f);
  slcce2();
  EXPECT_FLOAT_EQ(llpparam.w(5), std::sin(rad(40.0f)));
}

// Albers and Bonne with phi1 = 0: the limits of their formulas; Bonne with phi1 = 90: Werner.
TEST_F(projlln_test, AlbersAndBonneLimits) {
  const float lon[] = {0.3f, -1.0f, 2.0f};
  const float lat[] = {0.5f, -0.2f, 1.2f};
  float x[3], y[3], xr[3], yr[3];
  llpparam.clear();
  llorig.clear();
  projtype.iproj = 19;
  salbesph2();
  projlln(x, y, lon, lat, 3);
  projtype.iproj = 23;
  projlln(xr, yr, lon, lat, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(x[i], xr[i]);
    EXPECT_EQ(y[i], yr[i]);
  }
  projtype.iproj = 20;
  sbonnesph2();
  projlln(x, y, lon, lat, 3);
  projtype.iproj = 22;
  projlln(xr, yr, lon, lat, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(x[i], xr[i]);
    EXPECT_EQ(y[i], yr[i]);
  }
  llpparam.w(3) = anglerad.pio2;
  projtype.iproj = 20;
  sbonnesph2();
  const float pole = anglerad.pio2;
  const float east = 1.0f;
  projlln(x, y, &east, &pole, 1);
  EXPECT_EQ(x[0], 0.0f);
  EXPECT_EQ(y[0], llpparam.w(5));
  projlln(x, y, lon, lat, 3);
  projtype.iproj = 21;
  projlln(xr, yr, lon, lat, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(x[i], xr[i], 1e-6f);
    EXPECT_NEAR(y[i], yr[i], 1e-6f);
  }
}

// The modified polyconic measures its true-scale meridian from the southern parallel whichever
// order the parallels were given in; on the equator it gives (lambda - lambda0, 0); the point
// of the second longitude on the first parallel is (x1, y1) of the construction.
TEST_F(projlln_test, ModifiedPolyconic) {
  set_defaults(14);
  float xa, ya, xb, yb;
  project(10.0f, 50.0f, xa, ya);
  llpparam.w(3) = rad(60.0f);
  llpparam.w(4) = rad(30.0f);
  simwpoly2();
  project(10.0f, 50.0f, xb, yb);
  EXPECT_EQ(xa, xb);
  EXPECT_EQ(ya, yb);
  EXPECT_FLOAT_EQ(forimwpoly.lat00(1), rad(30.0f));
  llorig.clear();
  project(-5.0f, 0.0f, xa, ya);
  EXPECT_FLOAT_EQ(xa, rad(-5.0f));
  EXPECT_EQ(ya, 0.0f);
  // x1 = N cot phi1 sin(2 degrees sin phi1), y1 = N cot phi1 (1 - cos(2 degrees sin phi1)).
  const double p = 30.0 * 3.14159265358979 / 180.0;
  const double nn = 1.0 / std::sqrt(1.0 - 0.00669438 * std::sin(p) * std::sin(p));
  const double a = 2.0 * 3.14159265358979 / 180.0 * std::sin(p);
  project(2.0f, 30.0f, xa, ya);
  EXPECT_NEAR(xa, static_cast<float>(nn / std::tan(p) * std::sin(a)), 1e-5f);
  EXPECT_NEAR(ya, static_cast<float>(nn / std::tan(p) * (1.0 - std::cos(a))), 1e-5f);
}

// With e^2 = 0 the ellipsoidal formulas are the spherical ones.
TEST_F(projlln_test, SphereAsEllipsoid) {
  ellipsoid.clear();
  ellipsoid.a = 1.0f;
  ellipsoid.b = 1.0f;
  ellipsoid.m0 = 1.0f;
  llpparam.clear();
  llorig.clear();
  const float lon[] = {0.02f, -0.05f, 0.1f};
  const float lat[] = {0.7f, -0.3f, 1.2f};
  float x[3], y[3], xr[3], yr[3];
  projtype.iproj = 16;
  projlln(x, y, lon, lat, 3);
  projtype.iproj = 15;
  projlln(xr, yr, lon, lat, 3);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(y[i], yr[i], 2e-6f);
  projtype.iproj = 2;
  projlln(x, y, lon, lat, 3);
  projtype.iproj = 1;
  projlln(xr, yr, lon, lat, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(x[i], xr[i], 1e-6f);  // the series to A^6 near the central meridian
    EXPECT_NEAR(y[i], yr[i], 1e-6f);
  }
}

}  // namespace
}  // namespace tavrin

namespace tavrin {
namespace {

// A benchmark, not a timed test (run with --gtest_also_run_disabled_tests): 60000 points, a
// full catalogue, projected in place, per code.
TEST_F(projlln_test, DISABLED_SpeedOfAFullCatalogue) {
  constexpr int32_t n = 60000;
  std::vector<float> lon(n), lat(n);
  for (int32_t code = 1; code <= 25; ++code) {
    set_defaults(code);
    for (int32_t i = 0; i < n; ++i) {
      lon[static_cast<std::size_t>(i)] = rad(-30.0f + 60.0f * static_cast<float>(i % 600) / 600.0f);
      lat[static_cast<std::size_t>(i)] = rad(20.0f + 50.0f * static_cast<float>(i / 600) / 100.0f);
    }
    const auto t0 = std::chrono::steady_clock::now();
    projlln(lon.data(), lat.data(), lon.data(), lat.data(), n);
    const auto t1 = std::chrono::steady_clock::now();
    std::printf("code %2d: %7.3f ms\n", code,
                std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
}

}  // namespace
}  // namespace tavrin
