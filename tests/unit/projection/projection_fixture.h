#pragma once
// A projection state set by hand, independently of the projection menu: the angle records, the
// GRS80 ellipsoid, the parameter words at their start-up values (with the angle of view 60
// degrees for codes 11 and 12 and the second longitude 2 degrees for code 14), the oblique
// frame whose pole is (0, 45 N) with its rows typed from the construction (south, east, centre),
// the code's constants, and the origin (0, 45 N) projected and subtracted.

#include <gtest/gtest.h>

#include <cstdint>

#include "math/anglelib.h"
#include "math/coordchge.h"
#include "projection/ellipsoid.h"
#include "projection/projlln.h"
#include "projection/projstate.h"
#include "support/console.h"

namespace tavrin {

// The constants of the code, from the parameter words in force (what the projection menu runs
// after its dialogues); the set-up routines say what they refuse on the console in use.
inline void run_code_constants(int32_t code) {
  switch (code) {
    case 3:
      slcc2();
      break;
    case 4:
      slcce2();
      break;
    case 11:
    case 12:
      spers2();
      break;
    case 14:
      simwpoly2();
      break;
    case 19:
      salbesph2();
      break;
    case 20:
      sbonnesph2();
      break;
    default:
      break;
  }
}

// The origin in degrees, projected with no offset and then subtracted from every point.
inline void set_origin_degrees(float lond, float latd) {
  llorig.x0 = 0.0f;
  llorig.y0 = 0.0f;
  llorig.lon0 = rad(lond);
  llorig.lat0 = rad(latd);
  float x = 0.0f;
  float y = 0.0f;
  projlln(&x, &y, &llorig.lon0, &llorig.lat0, 1);
  llorig.x0 = x;
  llorig.y0 = y;
}

class projection_state : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    console_capture quiet;
    trigoset();
  }

  void SetUp() override {
    console_capture quiet;
    int32_t iel = 1;
    sellipsoid(iel, 5);
    set_oblique_rows(0.70710678f, 0.70710678f);
  }

  // ab for the centre (0, phi) with cos phi = c, sin phi = s: rows (s, 0, -c), (0, 1, 0), (c, 0,
  // s).
  static void set_oblique_rows(float c, float s) {
    const float rows[3][3] = {{s, 0.0f, -c}, {0.0f, 1.0f, 0.0f}, {c, 0.0f, s}};
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) a2b.ab(i, j) = rows[i - 1][j - 1];
  }

  static void set_defaults(int32_t code) {
    llpparam.clear();
    llpparam.w(3) = rad(30.0f);
    llpparam.w(4) = rad(60.0f);
    llpparam.w(8) = rad(code == 11 || code == 12 ? 60.0f : 180.0f);
    if (code == 14) llpparam.w(2) = rad(2.0f);
    projtype.iproj = code;
    run_constants(code);
    set_origin(0.0f, 45.0f);
  }

  static void run_constants(int32_t code) {
    console_capture quiet;
    run_code_constants(code);
  }

  static void set_origin(float lond, float latd) { set_origin_degrees(lond, latd); }

  // One point in degrees.
  static void project(float lond, float latd, float& x, float& y) {
    const float lon = rad(lond);
    const float lat = rad(latd);
    projlln(&x, &y, &lon, &lat, 1);
  }
};

}  // namespace tavrin
