#include "math/geoperator.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "math/anglelib.h"
#include "unit/math/angles_fixture.h"

namespace tavrin {
namespace {

class geoperator : public angles_set {};

TEST_F(geoperator, CrossProductAlsoOverItsFirstOperand) {
  // x cross y = z, y cross z = x, and (1,2,3) cross (4,5,6) = (-3, 6, -3) by hand.
  float u[9] = {1, 0, 0, 0, 1, 0, 1, 2, 3};
  const float v[9] = {0, 1, 0, 0, 0, 1, 4, 5, 6};
  const float expected[9] = {0, 0, 1, 1, 0, 0, -3, 6, -3};
  float w[9];
  vecprod3d(w, u, v, 3);
  for (int e = 0; e < 9; ++e) EXPECT_EQ(w[e], expected[e]) << e;
  vecprod3d(u, u, v, 3);
  for (int e = 0; e < 9; ++e) EXPECT_EQ(u[e], expected[e]) << e;
}

TEST_F(geoperator, LengthsAndDotProductsByColumns) {
  const float a[6] = {3, 4, 0, 0, 0, 0};
  float len[2];
  vecnorm(len, a, 3, 2);
  EXPECT_EQ(len[0], 5.0f);
  EXPECT_EQ(len[1], 0.0f);
  // the second pair comes from elements 4 to 6 of each array
  const float u[6] = {1, 2, 3, 4, 5, 6};
  const float v[6] = {1, 1, 1, 2, 0, -1};
  float s[2] = {9, 9};
  scalprodn(s, u, v, 3, 2);
  EXPECT_EQ(s[0], 6.0f);
  EXPECT_EQ(s[1], 2.0f);
  scalprodn(s, u, v, 0, 2);  // no components: every dot product is 0
  EXPECT_EQ(s[0], 0.0f);
  EXPECT_EQ(s[1], 0.0f);
  float w[3];
  vsum(w, u, v, 3);
  EXPECT_EQ(w[0], 2.0f);
  EXPECT_EQ(w[2], 4.0f);
}

TEST_F(geoperator, AffineMapsInPlace) {
  float x[2] = {1.0f, 2.0f}, y[2] = {0.0f, -1.0f};
  transl2d1(x, y, x, y, 2, 0.5f, -2.0f);
  EXPECT_EQ(x[0], 1.5f);
  EXPECT_EQ(y[1], -3.0f);
  homot02d1(x, y, x, y, 2, 2.0f);
  EXPECT_EQ(x[1], 5.0f);
  EXPECT_EQ(y[0], -4.0f);
  // a quarter turn of (1, 0) about the origin: about (-4.4e-8, 1), since cos of the single pi/2
  // is not 0
  float px = 1.0f, py = 0.0f;
  rot2daff(&px, &py, &px, &py, 1, 0.0f, 0.0f, anglerad.pio2);
  EXPECT_NEAR(px, -4.37e-8f, 0.01e-8f);
  EXPECT_EQ(py, 1.0f);
  // a half turn of (3, 1) about (2, 1) gives (1, 1) up to the rounding of sin(pi)
  px = 3.0f;
  py = 1.0f;
  rot2daff(&px, &py, &px, &py, 1, 2.0f, 1.0f, anglerad.pi);
  EXPECT_NEAR(px, 1.0f, 1e-6f);
  EXPECT_NEAR(py, 1.0f, 1e-6f);
  // angle 0 about any centre returns the same values
  float qx[2] = {0.3f, -7.25f}, qy[2] = {1e-3f, 12.5f};
  rot2daff(qx, qy, qx, qy, 2, 5.0f, -3.0f, 0.0f);
  EXPECT_EQ(qx[0], 0.3f);
  EXPECT_EQ(qx[1], -7.25f);
  EXPECT_EQ(qy[0], 1e-3f);
  EXPECT_EQ(qy[1], 12.5f);
}

TEST_F(geoperator, CountZeroLeavesTheOutputs) {
  const float x[1] = {1}, y[1] = {1};
  float xo[1] = {9}, yo[1] = {9};
  transl2d1(xo, yo, x, y, 0, 1.0f, 1.0f);
  homot02d1(xo, yo, x, y, 0, 2.0f);
  rot2daff(xo, yo, x, y, 0, 0.0f, 0.0f, 1.0f);
  EXPECT_EQ(xo[0], 9.0f);
  EXPECT_EQ(yo[0], 9.0f);
}

}  // namespace
}  // namespace tavrin
