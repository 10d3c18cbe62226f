/*
 * Checks the fixed unit outlines that arrow2d and rectangle1 write into caller x/y arrays, and
 * what they do when the caller's capacity is below the outline's point count. Coordinates are
 * compared as single-precision bit patterns against a constant table, so any change in rounding or
 * sign shows up. When the capacity is too small, the dimension check prints a frame and asks
 * whether to stop; console_capture supplies the answers, and the tests check both branches: "no"
 * keeps the first points, and the default answer throws run_stop.
 */
#include "math/geofigure.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "gral/sio.h"
#include "support/console.h"

namespace tavrin {
namespace {

// Bit-exact compare: a 0.0f against -0.0f, or a one-ulp rounding change, fails where EXPECT_EQ on
// floats would pass.
uint32_t bits(float x) { return std::bit_cast<uint32_t>(x); }

// Source: the table of unit-figure coordinates (fractions of 14 as single-precision bits).
constexpr uint32_t k6 = 0x3EDB6DB7, k3 = 0x3E5B6DB7, k5 = 0x3EB6DB6E, k1 = 0x3D924925,
                   k15 = 0x3DDB6DB7, m15 = 0xBDDB6DB7, one = 0x3F800000;

TEST(geofigure, ArrowOutline) {
  float x[7], y[7];
  int32_t np = 0;
  arrow2d(x, y, np, 7);
  EXPECT_EQ(np, 7);
  const uint32_t ex[7] = {0, k6, k5, one, one, k5, k6};
  // The last two points repeat earlier ones with only the sign bit set, so the outline is its own
  // mirror image about the x axis.
  const uint32_t ey[7] = {0, k3, k1, k15, m15, k1 | 0x80000000u, k3 | 0x80000000u};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(bits(x[i]), ex[i]) << "point " << i + 1;
    EXPECT_EQ(bits(y[i]), ey[i]) << "point " << i + 1;
  }
}

TEST(geofigure, BarOutline) {
  float x[4], y[4];
  int32_t np = 0;
  rectangle1(x, y, np, 4);
  EXPECT_EQ(np, 4);
  const uint32_t ex[4] = {0, one, one, 0};
  const uint32_t ey[4] = {m15, m15, k15, k15};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(bits(x[i]), ex[i]) << "point " << i + 1;
    EXPECT_EQ(bits(y[i]), ey[i]) << "point " << i + 1;
  }
}

// A capacity below the point count: the dimension check's frame and STOP question; after "no"
// only the first n points are stored and np tells how many: never more than the arrays hold.
TEST(geofigure, SmallCapacityStoresTheFirstPoints) {
  // "n" answers the STOP question with no; the second line answers the pause that follows.
  console_capture con("n\n\n");
  float x[7] = {9, 9, 9, 9, 9, 9, 9}, y[7] = {9, 9, 9, 9, 9, 9, 9};
  int32_t np = 0;
  // Capacity 5 for a seven-point outline triggers the dimension check.
  arrow2d(x, y, np, 5);
  EXPECT_EQ(np, 5);
  // The fifth stored point equals the fifth point of the full outline, so truncation keeps points
  // in order rather than dropping some from the middle.
  EXPECT_EQ(bits(x[4]), one);
  EXPECT_EQ(bits(y[4]), m15);
  // The slots past the capacity keep their 9s: nothing is written beyond n.
  EXPECT_EQ(x[5], 9.0f);
  EXPECT_EQ(y[6], 9.0f);
  EXPECT_NE(con.output().find(" plot array dimension =            7 > max =            5"),
            std::string::npos);
  EXPECT_NE(con.output().find(" subroutine: arrow2d"), std::string::npos);
  EXPECT_EQ(con.unread_input(), "");
}

TEST(geofigure, SmallCapacityCountsOnlyStoredPoints) {
  struct {
    bool arrow;
    int32_t n, np;
  } const cases[] = {{true, 1, 1},  {true, 6, 6},  {true, 0, 0},
                     {true, -3, 0}, {false, 3, 3}, {false, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    console_capture con("n\n\n");
    float x[7] = {9, 9, 9, 9, 9, 9, 9}, y[7] = {9, 9, 9, 9, 9, 9, 9};
    // Starting np at -1 shows that the call always writes np, including when nothing is stored.
    int32_t np = -1;
    if (c.arrow) {
      arrow2d(x, y, np, c.n);
    } else {
      rectangle1(x, y, np, c.n);
    }
    EXPECT_EQ(np, c.np);
    // Every slot from the stored count onward must still hold 9; std::max keeps the start index at
    // 0 or above.
    for (int i = std::max(c.np, 0); i < 7; ++i) EXPECT_EQ(x[i], 9.0f) << i;
  }
}

TEST(geofigure, SmallCapacityStopsTheRunByDefault) {
  // An empty answer takes the advised default, which stops the run by throwing run_stop.
  console_capture con("\n");
  float x[3], y[3];
  int32_t np = 0;
  EXPECT_THROW(rectangle1(x, y, np, 3), run_stop);
}

}  // namespace
}  // namespace tavrin
