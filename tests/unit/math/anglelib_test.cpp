/*
 * Checks the angle library against exact single-precision results: the bit patterns of the
 * constant records, the zero state before trigoset and its console heading, degree–radian
 * conversions, the polar angle of points, and the reduction of reals and integers into one period.
 * The fixture's suite setup fills the records once. One test clears them and calls trigoset again,
 * which puts the same values back for the tests after it. Most checks compare bit patterns, so a
 * sign of zero or a last-digit difference fails.
 */
#include "math/anglelib.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "gral/sio.h"
#include "unit/math/angles_fixture.h"

namespace tavrin {
namespace {

// Exact bit views of a float. An equality on floats would let +0 and -0 pass as equal, and several
// cases below depend on that sign.
uint32_t bits(float x) { return std::bit_cast<uint32_t>(x); }
float from_bits(uint32_t b) { return std::bit_cast<float>(b); }

// angles_set's SetUpTestSuite runs trigoset once with its heading captured, so each test finds the
// records already set.
class anglelib : public angles_set {};

// Source: the bit patterns of the angle tables, each the single-precision result of its stated
// derivation from pi/2 = 0x3FC90FDB.
TEST_F(anglelib, EveryConstantHasItsBitPattern) {
  struct case_ {
    const char* name;
    float value;
    uint32_t expected;
  };
  // Read as bit patterns of positive floats, order follows value. The angleradi entries thus lie
  // just below the matching anglerad ones (pi: 0x40490FB1 < 0x40490FDB), and the anglerads entries
  // just above them (0x40491005).
  const case_ cases[] = {
      {"trig.pi", trig.pi, 0x40490FDB},
      {"trig.pio2", trig.pio2, 0x3FC90FDB},
      {"trig.pio4", trig.pio4, 0x3F490FDB},
      {"trig.dtor", trig.dtor, 0x3C8EFA35},
      {"trig.pio2m", trig.pio2m, 0x3FC90F87},
      {"trig.pio2p", trig.pio2p, 0x3FC9102F},
      {"anglerad.pio4", anglerad.pio4, 0x3F490FDB},
      {"anglerad.pio3", anglerad.pio3, 0x3F860A92},
      {"anglerad.pio2", anglerad.pio2, 0x3FC90FDB},
      {"anglerad.pi3o4", anglerad.pi3o4, 0x4016CBE4},
      {"anglerad.pi", anglerad.pi, 0x40490FDB},
      {"anglerad.pi3o2", anglerad.pi3o2, 0x4096CBE4},
      {"anglerad.twopi", anglerad.twopi, 0x40C90FDB},
      {"anglerad.dtor", anglerad.dtor, 0x3C8EFA35},
      {"anglerad.rtod", anglerad.rtod, 0x42652EE0},
      {"angleradi.pio4", angleradi.pio4, 0x3F490F33},
      {"angleradi.pio3", angleradi.pio3, 0x3F860A3E},
      {"angleradi.pio2", angleradi.pio2, 0x3FC90F87},
      {"angleradi.pi3o4", angleradi.pi3o4, 0x4016CBBA},
      {"angleradi.pi", angleradi.pi, 0x40490FB1},
      {"angleradi.pi3o2", angleradi.pi3o2, 0x4096CBCF},
      {"angleradi.twopi", angleradi.twopi, 0x40C90FC6},
      {"anglerads.pio4", anglerads.pio4, 0x3F491083},
      {"anglerads.pio3", anglerads.pio3, 0x3F860AE6},
      {"anglerads.pio2", anglerads.pio2, 0x3FC9102F},
      {"anglerads.pi3o4", anglerads.pi3o4, 0x4016CC0E},
      {"anglerads.pi", anglerads.pi, 0x40491005},
      {"anglerads.pi3o2", anglerads.pi3o2, 0x4096CBF9},
      {"anglerads.twopi", anglerads.twopi, 0x40C90FF0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // On failure the actual pattern is printed in hex, beside the expected one.
    EXPECT_EQ(bits(c.value), c.expected) << std::hex << bits(c.value);
  }
}

TEST_F(anglelib, ZeroBeforeTheFirstSetUpAndTheSameValuesAgain) {
  // With the records cleared, rad(180) and deg(1) both give 0. This shows that both read their
  // factors from the record and not from constants.
  anglerad.clear();
  EXPECT_EQ(rad(180.0f), 0.0f);
  EXPECT_EQ(deg(1.0f), 0.0f);
  // The capture takes trigoset's heading and the lines naming the two blocks it fills.
  console_capture con;
  iocom.lwito(2) = false;  // heading and lines show at every output level
  trigoset();
  EXPECT_EQ(bits(anglerad.rtod), 0x42652EE0u);
  EXPECT_EQ(bits(anglerad.pi3o2), 0x4096CBE4u);
  const std::vector<std::string> expected = {
      " " + std::string(43, '@'),   " @ subroutine trigoset   ",      " @" + std::string(42, '='),
      " Initializing /trig/ block", " Initializing /anglerad/ block",
  };
  EXPECT_EQ(con.lines(), expected);
}

// The degree factor 57.2957764 makes the multiples of pi come back as whole degrees.
TEST_F(anglelib, ConversionsHitTheMultiplesExactly) {
  EXPECT_EQ(deg(anglerad.pi), 180.0f);
  EXPECT_EQ(deg(anglerad.pio2), 90.0f);
  EXPECT_EQ(rad(180.0f), anglerad.pi);
  EXPECT_EQ(rad(90.0f), anglerad.pio2);
  EXPECT_EQ(rad(360.0f), anglerad.twopi);
  std::vector<float> a = {180.0f, 90.0f, 360.0f};
  // Input and output are the same array; the conversion must still give exact multiples of pi.
  deg2rad(a.data(), a.data(), 3);  // in place
  EXPECT_EQ(a[0], anglerad.pi);
  EXPECT_EQ(a[2], anglerad.twopi);
  rad2deg(a.data(), a.data(), 2);
  EXPECT_EQ(a[0], 180.0f);
  EXPECT_EQ(a[1], 90.0f);
  EXPECT_EQ(a[2], anglerad.twopi);  // n = 2 leaves the third element
}

TEST_F(anglelib, PolarAngleRules) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct case_ {
    float x, y;
    float expected;
  };
  const case_ cases[] = {
      {0.0f, 0.0f, anglerad.pio2},   // origin: pi/2
      {0.0f, -0.0f, anglerad.pio2},  // -0 counts as 0
      {0.0f, -2.0f, -anglerad.pio2},
      {-1.0f, 0.0f, anglerad.pi},  // never -pi
      {-1.0f, -0.0f, anglerad.pi},
      {1.0f, 1.0f, anglerad.pio4},
      {-1.0f, -1.0f, from_bits(0xC016CBE4)},  // minus pi3o4
      {-1.0f, -1e-30f, -anglerad.pi},         // atan too small to move pi: the closed end
      {1.0f, 0.0f, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "(" << c.x << ", " << c.y << ")");
    // Bits are compared, so (1, 0) must give +0 and not -0.
    EXPECT_EQ(bits(panglerad(c.x, c.y)), bits(c.expected));
  }
  // A NaN in either coordinate, on either side of the y axis, yields NaN.
  EXPECT_TRUE(std::isnan(panglerad(nan, 1.0f)));
  EXPECT_TRUE(std::isnan(panglerad(-1.0f, nan)));
  EXPECT_TRUE(std::isnan(panglerad(1.0f, nan)));
}

TEST_F(anglelib, PolarAngleArrayLeavesNaNPairsAndWorksInPlace) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  float x[4] = {-1.0f, nan, 0.0f, 0.0f};
  float y[4] = {-1.0f, 1.0f, nan, 0.0f};
  float t[4] = {7.0f, 7.0f, 7.0f, 7.0f};
  // Pairs holding a NaN leave their output slot untouched: t[1] and t[2] keep 7. The origin (t[3])
  // gets pi/2.
  xy2t(t, x, y, 4);
  EXPECT_EQ(bits(t[0]), 0xC016CBE4u);
  EXPECT_EQ(t[1], 7.0f);
  EXPECT_EQ(t[2], 7.0f);
  EXPECT_EQ(t[3], anglerad.pio2);
  xy2t(x, x, y, 1);  // output over the first input
  EXPECT_EQ(bits(x[0]), 0xC016CBE4u);
}

// Source: the exact truncated remainder, computed here in double (exact for these operands).
TEST_F(anglelib, RealReductionIntoOnePeriod) {
  const float p = anglerad.twopi;
  // 7 - 2pi is computed in double, then rounded once to float. This is the truncated remainder the
  // reduction must match.
  const float r7 = static_cast<float>(7.0 - static_cast<double>(p));
  std::vector<float> in = {p, 7.0f, -p, -1.0f, -1e-9f, 1.0f, 0.0f};
  std::vector<float> out(in.size(), 99.0f);
  modulr(out.data(), in.data(), p, static_cast<int32_t>(in.size()));
  EXPECT_EQ(bits(out[0]), 0u);
  EXPECT_EQ(out[1], r7);
  EXPECT_EQ(bits(out[2]), 0x80000000u);  // a negative multiple keeps its negative zero
  EXPECT_EQ(out[3], p - 1.0f);
  EXPECT_EQ(out[4], p);  // the sum rounds to the period itself
  EXPECT_EQ(out[5], 1.0f);
  EXPECT_EQ(bits(out[6]), 0u);
  // In-place reduction must reproduce the out-of-place results bit for bit, signed zero included.
  modulr(in.data(), in.data(), p, static_cast<int32_t>(in.size()));
  for (std::size_t i = 0; i < in.size(); ++i) EXPECT_EQ(bits(in[i]), bits(out[i])) << i;
  float nan = std::numeric_limits<float>::quiet_NaN();
  modulr(&nan, &nan, p, 1);
  EXPECT_TRUE(std::isnan(nan));
}

TEST_F(anglelib, ReductionWithAnOrigin) {
  float v[4] = {370.0f, -190.0f, 180.0f, -180.0f};
  // With period 360 and origin -180, results fall in [-180, 180): 370 gives 10, -190 gives 170,
  // and 180 wraps to -180.
  modulro(v, v, 360.0f, -180.0f, 4);
  EXPECT_EQ(v[0], 10.0f);
  EXPECT_EQ(v[1], 170.0f);
  EXPECT_EQ(v[2], -180.0f);
  EXPECT_EQ(v[3], -180.0f);
}

TEST_F(anglelib, CyclicIndex) {
  const int32_t in[] = {0, 1, 3, 4, 5, 6, -1, -3, 2};
  // The result range is 1..3, not 0..2: multiples of 3 map to 3 (0, 3, 6, -3), 4 maps to 1, and -1
  // maps to 2.
  const int32_t expected[] = {3, 1, 3, 1, 2, 3, 2, 3, 2};
  int32_t out[9];
  moduri(out, in, 3, 9);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(out[i], expected[i]) << "k = " << in[i];
}

TEST_F(anglelib, AnglesIntoZeroToTwoPi) {
  const float p = anglerad.twopi;
  float v[5] = {7.0f, -anglerad.pio2, p, 1.0f, -1e-9f};
  // The results fall in [0, 2pi): -pi/2 gives pi3o2 and 2pi gives +0. A tiny negative value rounds
  // up to the period itself.
  na2pin(v, v, 5);
  EXPECT_EQ(v[0], static_cast<float>(7.0 - static_cast<double>(p)));
  EXPECT_EQ(v[1], anglerad.pi3o2);
  EXPECT_EQ(bits(v[2]), 0u);
  EXPECT_EQ(v[3], 1.0f);
  EXPECT_EQ(v[4], p);  // tiny negative: the period itself
}

TEST_F(anglelib, CountsBelowOneDoNothing) {
  float a[1] = {-1.0f};
  int32_t k[1] = {-1};
  // Counts of 0 or below must leave both the real and the integer arrays as they were.
  modulr(a, a, 1.0f, 0);
  na2pin(a, a, -3);
  moduri(k, k, 3, 0);
  EXPECT_EQ(a[0], -1.0f);
  EXPECT_EQ(k[0], -1);
}

}  // namespace
}  // namespace tavrin
