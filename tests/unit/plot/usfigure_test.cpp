/*
 * Tests the user-unit figure routines (whole circles, arcs and arrows) by drawing into a
 * PostScript plot file and reading the drawn paths back in user units. The fixture opens the plot
 * and sets 5 cm per user unit from the page origin (10, 10) cm before each test. finish closes the
 * file and parses its paths with that same origin and scale, so each test compares points directly
 * in user units.
 */
#include "plot/usfigure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "curve/runpoint.h"
#include "math/anglelib.h"
#include "plot/usscale.h"
#include "support/console.h"
#include "unit/plot/plot_file_fixture.h"
#include "unit/projection/drawing.h"

namespace tavrin {
namespace {

// A plot with user units of 5 cm from (10, 10) cm: 0.01 point is 7e-5 units.
class usfigure_test : public ::testing::Test {
 protected:
  test_dir dir;
  console_capture con{"\n"};
  void SetUp() override {
    plot_startup();
    open_test_plot("fig.ps", "  F   1 P    1");
    // Origin in cm, then the matrix xx, xy, yx, yy: 5 cm per unit on both axes with no shear,
    // stored with inter 1.
    float v[6] = {10.0f, 10.0f, 5.0f, 0.0f, 0.0f, 5.0f};
    sus2cm1(v[0], v[1], v[2], v[3], v[4], v[5], 1);
  }
  std::vector<drawn> finish() {
    con.add_input("\n");
    close_test_plot();
    return read_drawing(drawing_lines("fig.ps"), 10.0, 10.0, 5.0);
  }
};

constexpr double tol = 1e-4;  // 0.01 point in the file

TEST_F(usfigure_test, WholeCircleHasItsPointsAndCloses) {
  // The last of the 23 points repeats the first to close the circle, so 22 steps of 2 pi / 22
  // cover the turn.
  uscircle(1.0f, -1.0f, 0.5f, 23);
  EXPECT_EQ(ptblock.np, 23);
  const auto d = paths_of(finish());
  ASSERT_EQ(d.size(), 1u);
  ASSERT_EQ(d[0].pts.size(), 23u);
  EXPECT_NEAR(d[0].pts.front().first, 1.5, tol);
  EXPECT_NEAR(d[0].pts.front().second, -1.0, tol);
  EXPECT_NEAR(d[0].pts.back().first, 1.5, tol);
  EXPECT_NEAR(d[0].pts.back().second, -1.0, tol);
  // Point 2 at 2 pi / 22, counter-clockwise.
  EXPECT_NEAR(d[0].pts[1].first, 1.0 + 0.5 * std::cos(2 * M_PI / 22), tol);
  EXPECT_NEAR(d[0].pts[1].second, -1.0 + 0.5 * std::sin(2 * M_PI / 22), tol);
}

TEST_F(usfigure_test, HalfCircleOfFortyPerTurnHasTwentyPoints) {
  // An arc of pi at 40 points per turn gives 40 / 2 = 20 points, from angle 0 to angle pi
  // inclusive.
  usacircle(0.0f, 0.0f, 1.0f, 0.0f, anglerad.pi, 40);
  const auto d = paths_of(finish());
  ASSERT_EQ(d.size(), 1u);
  ASSERT_EQ(d[0].pts.size(), 20u);
  EXPECT_NEAR(d[0].pts.front().first, 1.0, tol);
  EXPECT_NEAR(d[0].pts.back().first, -1.0, tol);
  EXPECT_NEAR(d[0].pts.back().second, 0.0, tol);
  for (const auto& p : d[0].pts) EXPECT_NEAR(std::hypot(p.first, p.second), 1.0, tol);
}

TEST_F(usfigure_test, ArcWithDecreasingAnglesRunsClockwise) {
  // A quarter turn at 40 per turn gives 10 points, run from pi/2 down to 0.
  usacircle(0.0f, 0.0f, 1.0f, anglerad.pio2, 0.0f, 40);
  const auto d = paths_of(finish());
  ASSERT_EQ(d.size(), 1u);
  ASSERT_EQ(d[0].pts.size(), 10u);
  EXPECT_NEAR(d[0].pts.front().second, 1.0, tol);
  EXPECT_NEAR(d[0].pts.back().first, 1.0, tol);
  EXPECT_GT(d[0].pts[1].first, 0.0);
}

// In single precision (2 pi n) / 2 pi truncates to n - 1 for many n: the count is n for every n.
TEST_F(usfigure_test, EveryWholeCircleHasExactlyNPoints) {
  std::vector<int32_t> trap;
  for (int32_t n = 2; n <= 1000; ++n) {
    // The same single-precision quotient the point count would be taken from, for an arc from 0 to
    // 2 pi.
    const float q = std::fabs(anglerad.twopi - 0.0f) * static_cast<float>(n) / anglerad.twopi;
    if (static_cast<int32_t>(q) != n) trap.push_back(n);
  }
  // Without at least one truncating n, the loop below would test nothing.
  ASSERT_FALSE(trap.empty());
  for (int32_t n : trap) {
    uscircle(0.0f, 0.0f, 1.0f, n);
    EXPECT_EQ(ptblock.np, n);
  }
  finish();
}

TEST_F(usfigure_test, ArrowHasShaftAndClosedHead) {
  const float x1 = 0.0f, y1 = 0.0f, x2 = 1.0f, y2 = 0.0f;
  usarrow1(&x1, &y1, &x2, &y2, 1);
  const auto d = paths_of(finish());
  ASSERT_EQ(d.size(), 2u);
  // The shaft stops at 0.6 of the length, where the head's base of half-width 0.15 starts; the
  // head returns to its first corner.
  const std::vector<std::pair<double, double>> shaft = {{0, 0}, {0.6, 0}};
  const std::vector<std::pair<double, double>> head = {
      {0.6, 0.15}, {0.6, -0.15}, {1, 0}, {0.6, 0.15}};
  ASSERT_EQ(d[0].pts.size(), shaft.size());
  ASSERT_EQ(d[1].pts.size(), head.size());
  for (std::size_t i = 0; i < shaft.size(); ++i) {
    EXPECT_NEAR(d[0].pts[i].first, shaft[i].first, tol);
    EXPECT_NEAR(d[0].pts[i].second, shaft[i].second, tol);
  }
  for (std::size_t i = 0; i < head.size(); ++i) {
    EXPECT_NEAR(d[1].pts[i].first, head[i].first, tol);
    EXPECT_NEAR(d[1].pts[i].second, head[i].second, tol);
  }
}

TEST_F(usfigure_test, NoArrowForNoneAndNothingNonFinite) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float x1[2] = {nan, 0.0f}, y1[2] = {0.0f, 0.0f}, x2[2] = {1.0f, 0.0f}, y2[2] = {1.0f, 1.0f};
  // Mode 0 draws no arrow at all.
  usarrow1(x1, y1, x2, y2, 0);
  usarrow1(x1, y1, x2, y2, 2);  // the first is skipped, the second drawn
  // A non-finite start angle draws no arc.
  usacircle(0.0f, 0.0f, 1.0f, nan, 1.0f, 40);
  uscircle(0.0f, 0.0f, 1.0f, 12);
  const auto d = paths_of(finish());
  // The second arrow's shaft and head, then the 12-point circle.
  ASSERT_EQ(d.size(), 3u);
  EXPECT_NEAR(d[0].pts[0].first, 0.0, tol);
  EXPECT_NEAR(d[0].pts[1].second, 0.6, tol);
  EXPECT_EQ(d[2].pts.size(), 12u);
  EXPECT_EQ(con.output().find("WILL PLOT"), std::string::npos);
}

}  // namespace
}  // namespace tavrin
