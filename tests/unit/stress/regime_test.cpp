#include "stress/regime.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "fault/faultlib.h"
#include "gral/fmtio.h"
#include "gral/units.h"
#include "math/anglelib.h"
#include "support/console.h"
#include "unit/gral/frame_expect.h"
#include "unit/math/angles_fixture.h"

namespace tavrin {
namespace {

using namespace frame_expect;

const float nan = std::numeric_limits<float>::quiet_NaN();

// One event's axes: azimuths and plunges of s1, s2, s3 (radians).
struct axes {
  float az1, pl1, az2, pl2, az3, pl3;
};

struct result {
  float sh;
  int32_t isv;
};

result reduce(const axes& a, float plmin, float sh_on_entry = 0.0f) {
  result r{sh_on_entry, 99};
  siap2sv(&r.sh, &r.isv, &a.az1, &a.pl1, &a.az2, &a.pl2, &a.az3, &a.pl3, plmin, 1);
  return r;
}

class siap2sv_test : public angles_set {};

// Principal axes typed by hand from textbook mechanisms (Aki and Richards: P, B, T of a plane
// striking north): strike-slip 0/90/0 is sinistral, P horizontal at N45W, B vertical, T at
// N45E; thrust 0/45/90 has P horizontal east-west, B along strike, T vertical; normal 0/45/-90
// has P vertical, B along strike, T east-west. Plunges of zero are exact, so the tie rules
// decide: the lower index wins among equally flat axes.
TEST_F(siap2sv_test, TextbookMechanisms) {
  const float pio2 = anglerad.pio2, pio4 = anglerad.pio4, pi = anglerad.pi;
  struct case_ {
    const char* name;
    axes a;
    int32_t isv;
    float sh;
  };
  const case_ cases[] = {
      // s2 vertical; s1 and s3 equally flat: s1 wins, SHmax along P.
      {"strike-slip 0/90/0", {-pio4, 0.0f, 0.0f, pio2, pio4, 0.0f}, 2, anglerad.twopi - pio4},
      // s3 vertical; s1 and s2 equally flat: s1 wins, SHmax along P = strike + 90 (mod 180).
      {"thrust 0/45/90", {-pio2, 0.0f, 0.0f, 0.0f, pi, pio2}, 3, anglerad.twopi - pio2},
      // s1 vertical; s2 and s3 equally flat: s2 wins with s1 steepest, SHmax along B = strike.
      {"normal 0/45/-90", {0.0f, pio2, pi, 0.0f, -pio2, 0.0f}, 1, pi},
  };
  console_capture con;
  for (const case_& c : cases) {
    SCOPED_TRACE(c.name);
    const result r = reduce(c.a, 0.0f);
    EXPECT_EQ(r.isv, c.isv);
    EXPECT_FLOAT_EQ(r.sh, c.sh);
  }
  EXPECT_EQ(con.output(), "");
}

// The tie rules and the choice of SHmax, with plunges as exact binary values. Expected azimuths
// in single precision with the same operations: az + pi/2, then the reduction into [0, 2pi)
// (a negative value plus 2pi, one rounding).
TEST_F(siap2sv_test, TiesAndTheAzimuthTable) {
  const float pio2 = anglerad.pio2, twopi = anglerad.twopi;
  const float a1 = 0x1p-2f, a2 = 0x1p-1f, a3 = 0x1p0f;  // distinct azimuths
  struct case_ {
    const char* name;
    axes a;
    int32_t isv;
    float sh;
  };
  const case_ cases[] = {
      {"three equal magnitudes: s1 steepest and flattest",
       {a1, 0x1.3b1p-1f, a2, -0x1.3b1p-1f, a3, 0x1.3b1p-1f},
       1,
       a1},
      {"s1, s2 equally steep: s1; s3 flattest",
       {a1, 0x1p-1f, a2, 0x1p-1f, a3, 0x1p-3f},
       1,
       a3 + pio2},
      {"s2, s3 equally steep: s2; s1 flattest", {a1, 0x1p-4f, a2, 0x1p0f, a3, 0x1p0f}, 2, a1},
      {"s2, s3 equally flat: s2, with s1 steepest", {a1, 0x1p0f, a2, 0x1p-3f, a3, 0x1p-3f}, 1, a2},
      {"s3 steepest, s2 flattest: perpendicular to s2",
       {a1, 0x1p-2f, a2, 0x1p-3f, a3, 0x1p0f},
       3,
       a2 + pio2},
      {"upward plunges count by magnitude", {a1, -0x1p0f, a2, 0x1p-2f, a3, -0x1p-3f}, 1, a3 + pio2},
      {"all horizontal: isv 0, SHmax along s1", {a1, 0.0f, a2, 0.0f, a3, 0.0f}, 0, a1},
      {"s1 flattest at -pi/2", {-pio2, 0.0f, a2, 0x1p-1f, a3, 0x1p0f}, 3, twopi + -pio2},
      {"s3 flattest at -3pi/4",
       {a1, 0x1p0f, a2, 0x1p-1f, -anglerad.pi3o4, 0.0f},
       1,
       twopi + (-anglerad.pi3o4 + pio2)},
      {"s3 steepest, s2 flattest at -pi/2: exactly 0",
       {a1, 0x1p-2f, -pio2, 0.0f, a3, 0x1p0f},
       3,
       0.0f},
      // A caller's azimuth beyond 2pi is reduced (exact remainder: 7 - 2pi needs no rounding).
      {"azimuth of 7 rad", {7.0f, 0.0f, a2, 0x1p-1f, a3, 0x1p0f}, 3, 7.0f - twopi},
      // Magnitudes within 1e-5 rad of each other are equal (the tolerance of the angle
      // records), so the lower index decides: 0.5 + 2^-17 (7.6e-6 above 0.5) ties with 0.5,
      // 0.25 + 2^-18 (3.8e-6 above) with 0.25.
      {"s3 steeper by 2^-17 only: a tie, s2 wins",
       {a1, 0x1p-3f, a2, 0x1p-1f, a3, -0x1.0001p-1f},
       2,
       a1},
      {"s2 flatter by 2^-18 only: a tie, s1 flattest",
       {a1, 0x1.0001p-2f, a2, 0x1p-2f, a3, 0x1p0f},
       3,
       a1},
      // 1.5e-5 apart (2^-16) is no tie.
      {"s3 steeper by 2^-16: s3 wins", {a1, 0x1p-3f, a2, 0x1p-1f, a3, 0x1.0002p-1f}, 3, a1},
      {"s2 flatter by 2^-16: s2 flattest",
       {a1, 0x1.0004p-2f, a2, 0x1p-2f, a3, 0x1p0f},
       3,
       a2 + pio2},
  };
  console_capture con;
  for (const case_& c : cases) {
    SCOPED_TRACE(c.name);
    const result r = reduce(c.a, 0.0f);
    EXPECT_EQ(r.isv, c.isv);
    EXPECT_FLOAT_EQ(r.sh, c.sh);
    EXPECT_GE(r.sh, 0.0f);
    EXPECT_LT(r.sh, twopi);
  }
  EXPECT_EQ(con.output(), "");
}

// The threshold negates isv only when strictly greater than the steepest magnitude.
TEST_F(siap2sv_test, ThresholdNegatesOnlyWhenSteeper) {
  const axes a{0.0f, 0x1p-3f, 0.0f, -0x1p-1f, 0.0f, 0x1p-2f};  // s2 steepest, 0.5 rad
  struct case_ {
    float plmin;
    int32_t isv;
  };
  const case_ cases[] = {{0.0f, 2}, {0x1p-1f, 2}, {std::nextafter(0x1p-1f, 1.0f), -2}, {1.0f, -2}};
  console_capture con;
  for (const case_& c : cases) {
    SCOPED_TRACE(c.plmin);
    EXPECT_EQ(reduce(a, c.plmin).isv, c.isv);
  }
  // No axis steeper than horizontal: 0 stays 0 under any threshold.
  const axes flat{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  EXPECT_EQ(reduce(flat, 0.0f).isv, 0);
  EXPECT_EQ(reduce(flat, 1.0f).isv, 0);
}

// A magnitude above pi/2 + 1e-5 is reported twice (the range check's frame, then this
// routine's) and taken as the bound: here it then ties with s1 at the bound, and s1 wins; a
// threshold above the bound but below the unclamped value negates.
TEST_F(siap2sv_test, PlungeBeyondVerticalIsClampedAndReported) {
  const float over = anglerad.pio2 + 2e-5f;
  ASSERT_GT(over, anglerads.pio2);
  const axes a{0.25f, anglerads.pio2, 0.5f, -over, 0.75f, 0.0f};
  console_capture con("\n\n");
  const float plmin = std::nextafter(anglerads.pio2, 2.0f);
  ASSERT_LT(plmin, over);
  const result r = reduce(a, plmin);
  EXPECT_EQ(r.isv, -1);
  EXPECT_FLOAT_EQ(r.sh, 0.75f + anglerad.pio2);
  const std::string out = con.output();
  const std::string own = head("siap2sv    ") + " Out of range plunge for\n" +
                          " iSi     =          2\n data nb =          1\n" + pause_tail + star +
                          "\n";
  ASSERT_GE(out.size(), own.size());
  EXPECT_EQ(out.substr(out.size() - own.size()), own);
  EXPECT_NE(out.find(head("crevin     ")), std::string::npos);
  EXPECT_NE(out.find(" Problem in subroutine: siap2sv\n"), std::string::npos);
  std::size_t pauses = 0;
  for (std::size_t at = out.find(pause_tail); at != std::string::npos;
       at = out.find(pause_tail, at + 1)) {
    ++pauses;
  }
  EXPECT_EQ(pauses, 2u);
  EXPECT_EQ(con.unread_input(), "");  // two pauses, two RETURNs
}

// Angles that are not numbers: no SHmax, never the value the caller's variable held (the
// previous event's, when the caller reuses it); the report names the combination.
TEST_F(siap2sv_test, NotANumberGivesNoShmax) {
  console_capture con("\n\n\n");
  // First a sound event, then one whose axes are all NaN, through the same variables.
  float sh = 0.0f;
  int32_t isv = 0;
  const axes good{0.25f, 0.0f, 0.5f, 0x1p-1f, 0.75f, 0x1p0f};
  siap2sv(&sh, &isv, &good.az1, &good.pl1, &good.az2, &good.pl2, &good.az3, &good.pl3, 0.0f, 1);
  EXPECT_FLOAT_EQ(sh, 0.25f);
  const axes bad{nan, nan, nan, nan, nan, nan};
  siap2sv(&sh, &isv, &bad.az1, &bad.pl1, &bad.az2, &bad.pl2, &bad.az3, &bad.pl3, 1.0f, 1);
  EXPECT_TRUE(std::isnan(sh));
  EXPECT_EQ(isv, 0);
  EXPECT_EQ(con.output(), head("siap2sv    ") + " Out of range value\n" +
                              " iShmax  =          0\n iSv     =          0\n" +
                              " data nb =          1\n" + pause_tail + star + "\n");
  con.clear_output();

  // Two events in one call; the second has s2 alone a number: steepest and flattest at once.
  float shv[2] = {1.0f, 1.0f};
  int32_t isvv[2] = {7, 7};
  const float az1[2] = {0.25f, 0.25f}, pl1[2] = {0.0f, nan};
  const float az2[2] = {0.5f, 0.5f}, pl2[2] = {0x1p-1f, 0x1p-1f};
  const float az3[2] = {0.75f, 0.75f}, pl3[2] = {0x1p0f, nan};
  siap2sv(shv, isvv, az1, pl1, az2, pl2, az3, pl3, 0.0f, 2);
  EXPECT_FLOAT_EQ(shv[0], 0.25f);
  EXPECT_EQ(isvv[0], 3);
  EXPECT_TRUE(std::isnan(shv[1]));
  EXPECT_EQ(isvv[1], 2);
  EXPECT_EQ(con.output(), head("siap2sv    ") + " Out of range value\n" +
                              " iShmax  =          2\n iSv     =          2\n" +
                              " data nb =          2\n" + pause_tail + star + "\n");
}

// Mechanisms through the principal axes of the plane (fsadr2steff, phi 0): regime and SHmax as
// the table shows them (degrees, 1 decimal). The axes by hand in double precision from Aki &
// Richards' normal n and slip d (x north, y east, z down; strike f, dip e, rake r):
//   n = (-sin e sin f, sin e cos f, -cos e),
//   d = (cos r cos f + cos e sin r sin f, cos r sin f - cos e sin r cos f, -sin r sin e),
//   S1 = (d - n)/sqrt 2, S2 = d x n, S3 = -(n + d)/sqrt 2;
// an axis (x, y, z) has the azimuth atan2(y, x) (mod 180) and the plunge asin |z|. The steepest
// axis gives the regime; SHmax is S1's azimuth when S1 is the flattest, S2's when S2 is the
// flattest under a vertical S1, else the flattest axis' azimuth + 90. Azimuth/plunge of S1, S2,
// S3, then regime and SHmax (mod 180):
//   (45, 30, 45):     167.443/21.246   85.893/20.705   35.970/59.584   3  175.893
//   (200, 70, -30):   158.408/35.035  169.358/54.469   72.056/ 5.186   2  162.056
//   (120, 50, -100):  157.454/81.102  126.466/ 7.644   37.075/ 4.527   1  127.075
//   (10, 30, 80):     107.314/15.319   18.682/ 4.981  126.202/73.854   3  108.682
//   (300, 80, 10):     74.136/ 0.107  164.561/75.894  164.109/14.106   2   74.136 (254.1 tabled)
// The dip-slip and strike-slip planes hold exact ties of two perpendicular horizontal axes,
// where either choice gives the same line, so for them only the axis is checked, by the
// textbook rule: SHmax is the strike + 90 for a thrust, the strike for a normal fault, and P at
// strike - 45 for a sinistral strike-slip fault (mod 180). The last two planes tie where the
// choice matters; their axes by the same hand computation:
// (75, 90, -103): S1 -27.678/43.550, S2 -105.000/-13.000, S3 -2.322/-43.550: S1 and S3 equally
// steep, S1 wins, S2 flattest, SHmax along S2: 75.0 (mod 180). (6, 45, 180): S1
// -138.736/30.000, S2 -84.000/-45.000, S3 -29.264/30.000: S2 steepest, S1 and S3 equally flat,
// S1 wins, SHmax along S1: 41.264 (mod 180).
TEST_F(siap2sv_test, MechanismsThroughTheirAxes) {
  struct case_ {
    float strike, dip, rake;
    int32_t isv;
    const char* sh;  // as tabled; nullptr: a tie, only the axis counts
    float axis;      // SHmax axis in degrees, mod 180
  };
  const case_ cases[] = {
      {45, 30, 45, 3, "   175.9", 175.9f},    {200, 70, -30, 2, "   162.1", 162.1f},
      {120, 50, -100, 1, "   127.1", 127.1f}, {10, 30, 80, 3, "   108.7", 108.7f},
      {300, 80, 10, 2, "   254.1", 74.1f},    {0, 45, 90, 3, nullptr, 90.0f},
      {0, 45, -90, 1, nullptr, 0.0f},         {0, 90, 0, 2, nullptr, 135.0f},
      {75, 90, -103, 1, nullptr, 75.0f},      {6, 45, 180, 2, nullptr, 41.3f},
  };
  console_capture con;
  for (const case_& c : cases) {
    SCOPED_TRACE(sfmt("(3f6.0)", {c.strike, c.dip, c.rake}));
    float az[3], pl[3];
    fsadr2steff(az, pl, rad(c.strike), rad(c.dip), rad(c.rake), 0.0f);
    result r{0.0f, 0};
    siap2sv(&r.sh, &r.isv, &az[0], &pl[0], &az[1], &pl[1], &az[2], &pl[2], 0.0f, 1);
    EXPECT_EQ(r.isv, c.isv);
    if (c.sh != nullptr) {
      EXPECT_EQ(sfmt("(f8.1)", {deg(r.sh)}), c.sh);
    }
    // Distance between the two axes, 0 to 90 degrees; 0.06: the 1-decimal rounding of the
    // expected values.
    float d = std::fmod(std::fabs(deg(r.sh) - c.axis), 180.0f);
    if (d > 90.0f) d = 180.0f - d;
    EXPECT_LT(d, 0.06f);
  }
}

// The two nodal planes of one event share their principal axes (up to their sense), so the
// map of plane 1 (main menu 2001) and that of plane 2 (2002) give one regime and one SHmax
// line. Plane 2 as the store computes it (nodalpladrdeg). Sources: the two tied planes above,
// and the Global CMT catalogue (467 events of Mw >= 7, 1976-2014: best double couple plane 1),
// among which a vertical or 45-degree plane gives exact ties that rounding used to break.
TEST_F(siap2sv_test, BothNodalPlanesAgree) {
  std::vector<std::array<float, 3>> planes = {{75, 90, -103}, {6, 45, 180}};
  std::ifstream f(std::string(TAVRIN_FIXTURES) + "/gcmt_m7_planes_axes.tsv");
  ASSERT_TRUE(f.is_open());
  std::string row;
  std::getline(f, row);  // column names
  while (std::getline(f, row)) {
    std::istringstream cols(row);
    std::vector<std::string> c;
    std::string cell;
    while (std::getline(cols, cell, '\t')) c.push_back(cell);
    ASSERT_GE(c.size(), 12u);
    planes.push_back({std::stof(c[9]), std::stof(c[10]), std::stof(c[11])});
  }
  ASSERT_EQ(planes.size(), 2u + 467u);
  console_capture con;
  for (const auto& p : planes) {
    SCOPED_TRACE(sfmt("(3f6.0)", {p[0], p[1], p[2]}));
    float s2 = 0.0f, d2 = 0.0f, r2 = 0.0f;
    nodalpladrdeg(s2, d2, r2, p[0], p[1], p[2]);
    result r[2];
    const float strike[2] = {p[0], s2}, dip[2] = {p[1], d2}, rake[2] = {p[2], r2};
    for (int k = 0; k < 2; ++k) {
      float az[3], pl[3];
      fsadr2steff(az, pl, rad(strike[k]), rad(dip[k]), rad(rake[k]), 0.0f);
      r[k] = result{0.0f, 0};
      siap2sv(&r[k].sh, &r[k].isv, &az[0], &pl[0], &az[1], &pl[1], &az[2], &pl[2], 0.0f, 1);
    }
    EXPECT_EQ(r[0].isv, r[1].isv);
    // 0.01 degree: single-precision axes of two routes to the same line.
    float d = std::fmod(std::fabs(deg(r[0].sh) - deg(r[1].sh)), 180.0f);
    if (d > 90.0f) d = 180.0f - d;
    EXPECT_LT(d, 0.01f);
  }
  EXPECT_EQ(con.output(), "");
}

// ---- the console table ----------------------------------------------------------------------

const std::string rule74 = " " + std::string(74, '-');
const std::string header =
    " data nb|isv| azshmax| azim.S1|plung.S1| azim.S2|plung.S2| azim.S3|plung.S3";

class writepbsv_test : public angles_set {};

// The outside check: plane (45, 30, 45) under a threshold of 60 degrees; at 59.5 or 0 the
// steepest axis (59.6) passes and no row is written.
TEST_F(writepbsv_test, ThresholdCheck) {
  float az[3], pl[3];
  fsadr2steff(az, pl, rad(45.0f), rad(30.0f), rad(45.0f), 0.0f);
  struct case_ {
    float plmindeg;
    std::vector<std::string> lines;
  };
  const case_ cases[] = {
      {60.0f,
       {rule74, header, rule74,
        "       1| -3|   175.9|   -12.6|    21.2|    85.9|    20.7|  -144.0|    59.6"}},
      {59.5f, {rule74, header, rule74}},
      {0.0f, {rule74, header, rule74}},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.plmindeg);
    console_capture con;
    float sh = 0.0f;
    int32_t isv = 0;
    siap2sv(&sh, &isv, &az[0], &pl[0], &az[1], &pl[1], &az[2], &pl[2], rad(c.plmindeg), 1);
    writepbsv(&sh, &isv, &az[0], &pl[0], &az[1], &pl[1], &az[2], &pl[2], 1, 6);
    EXPECT_EQ(con.lines(), c.lines);
  }
}

// Rows only for isv outside 1..3, with the event's index; signed plunges; NaN shown as such.
// Expected digits typed by hand from the angles in degrees.
TEST_F(writepbsv_test, RowsOnTheConsole) {
  const float r = anglerad.dtor;
  const float sh[4] = {10.0f * r, 20.0f * r, nan, 30.0f * r};
  const int32_t isv[4] = {1, -2, 0, 3};
  const float az1[4] = {0.0f, -45.0f * r, nan, 0.0f}, pl1[4] = {0.0f, -12.5f * r, nan, 0.0f};
  const float az2[4] = {0.0f, 135.0f * r, nan, 0.0f}, pl2[4] = {0.0f, 40.3f * r, nan, 0.0f};
  const float az3[4] = {0.0f, 180.0f * r, nan, 0.0f}, pl3[4] = {0.0f, 7.0f * r, nan, 0.0f};
  console_capture con;
  writepbsv(sh, isv, az1, pl1, az2, pl2, az3, pl3, 4, 6);
  const std::vector<std::string> want = {
      rule74, header, rule74,
      "       2| -2|    20.0|   -45.0|   -12.5|   135.0|    40.3|   180.0|     7.0",
      "       3|  0|     NaN|     NaN|     NaN|     NaN|     NaN|     NaN|     NaN"};
  EXPECT_EQ(con.lines(), want);
  for (const std::string& l : want) EXPECT_EQ(l.size(), 75u);

  // Fed one event at a time: one header, rows numbered in the caller's count.
  con.clear_output();
  writepbsv_header(6);
  for (int32_t i = 0; i < 4; ++i) {
    writepbsv_rows(&sh[i], &isv[i], &az1[i], &pl1[i], &az2[i], &pl2[i], &az3[i], &pl3[i], 1, 6, i);
  }
  EXPECT_EQ(con.lines(), want);
}

// Any other unit: TABs between fields, no rules.
TEST_F(writepbsv_test, OtherUnitTakesTabs) {
  test_dir dir;
  ASSERT_EQ(unit_open(21, "pbsv.txt", open_status::unknown), 0);
  const float sh = 0.5f * anglerad.pi;
  const int32_t isv[2] = {2, -1};
  const float v[2] = {0.0f, 0.0f};
  const float sh2[2] = {sh, sh};
  writepbsv(sh2, isv, v, v, v, v, v, v, 2, 21);
  ASSERT_EQ(unit_close(21), 0);
  EXPECT_EQ(
      read_file("pbsv.txt"),
      " data nb\tisv\t azshmax\t azim.S1\tplung.S1\t azim.S2\tplung.S2\t azim.S3\t"
      "plung.S3\n"
      "       2\t -1\t    90.0\t     0.0\t     0.0\t     0.0\t     0.0\t     0.0\t     0.0\n");

  // Every index identified: the header alone.
  ASSERT_EQ(unit_open(21, "pbsv2.txt", open_status::unknown), 0);
  const int32_t ok[2] = {1, 3};
  writepbsv(sh2, ok, v, v, v, v, v, v, 2, 21);
  ASSERT_EQ(unit_close(21), 0);
  EXPECT_EQ(read_file("pbsv2.txt"),
            " data nb\tisv\t azshmax\t azim.S1\tplung.S1\t azim.S2\tplung.S2\t azim.S3\t"
            "plung.S3\n");
}

}  // namespace
}  // namespace tavrin
