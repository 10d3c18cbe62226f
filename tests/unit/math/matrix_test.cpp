#include "math/matrix.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "gral/editfmt.h"
#include "gral/sio.h"
#include "math/anglelib.h"
#include "support/console.h"
#include "unit/math/angles_fixture.h"
#include "unit/math/frame_lines.h"

namespace tavrin {
namespace {

uint32_t bits(float x) { return std::bit_cast<uint32_t>(x); }

class matrix : public angles_set {};

// Column-major: element (i, j) of a 3 x 3 at [(j-1)*3 + i-1].
float e3(const float* m, int i, int j) { return m[(j - 1) * 3 + (i - 1)]; }

TEST_F(matrix, ProductsAreTrueWhenTheOutputIsAnInput) {
  // b = [[1,2,3],[4,5,6],[7,8,10]] by rows; b.b by hand: rows (30,36,45), (66,81,102),
  // (109,134,169).
  const float b[9] = {1, 4, 7, 2, 5, 8, 3, 6, 10};
  const float bb[9] = {30, 66, 109, 36, 81, 134, 45, 102, 169};
  float a[9];
  for (int e = 0; e < 9; ++e) a[e] = b[e];
  m33x33(a, a, a);
  for (int e = 0; e < 9; ++e) EXPECT_EQ(a[e], bb[e]) << e;
  for (int e = 0; e < 9; ++e) a[e] = b[e];
  m33x33(a, b, a);
  for (int e = 0; e < 9; ++e) EXPECT_EQ(a[e], bb[e]) << e;

  // 2 x 2: [[1,2],[3,4]] squared = [[7,10],[15,22]]; times (1,1) = (3,7).
  float m2[4] = {1, 3, 2, 4};
  m22x22(m2, m2, m2);
  EXPECT_EQ(m2[0], 7.0f);
  EXPECT_EQ(m2[1], 15.0f);
  EXPECT_EQ(m2[2], 10.0f);
  EXPECT_EQ(m2[3], 22.0f);
  const float q[4] = {1, 3, 2, 4};
  float v[2] = {1, 1};
  m22x21(v, q, v);
  EXPECT_EQ(v[0], 3.0f);
  EXPECT_EQ(v[1], 7.0f);

  float t[9];
  for (int e = 0; e < 9; ++e) t[e] = b[e];
  mtrans(t, t);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(e3(t, i, j), e3(b, j, i));
}

TEST_F(matrix, IdentityOnEitherSideKeepsTheValues) {
  const float id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  const float b[9] = {0.1f, -2.5e-7f, 3.3e5f, 7.0f, -0.0f, 1e-30f, 2.0f, 0.3f, -9.75f};
  float a[9];
  m33x33(a, id, b);
  for (int e = 0; e < 9; ++e) EXPECT_EQ(a[e], b[e]) << e;
  m33x33(a, b, id);
  for (int e = 0; e < 9; ++e) EXPECT_EQ(a[e], b[e]) << e;
}

TEST_F(matrix, RotationsOfZeroAreTheIdentityWithANegativeZeroSine) {
  float m[9];
  struct case_ {
    void (*rot)(float*, float);
    int ni, nj;  // place of the negated sine
  };
  const case_ cases[] = {{xrot, 2, 3}, {yrot, 3, 1}, {zrot, 1, 2}};
  for (const auto& c : cases) {
    c.rot(m, 0.0f);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) {
        const uint32_t expected =
            i == j ? 0x3F800000u : (i == c.ni && j == c.nj ? 0x80000000u : 0u);
        EXPECT_EQ(bits(e3(m, i, j)), expected) << i << "," << j;
      }
  }
  float r[4];
  matrot2drad(r, 0.0f);
  EXPECT_EQ(bits(r[0]), 0x3F800000u);
  EXPECT_EQ(bits(r[1]), 0u);
  EXPECT_EQ(bits(r[2]), 0x80000000u);
  EXPECT_EQ(bits(r[3]), 0x3F800000u);
}

// Right-handed turns by pi/2: x -> y (z axis), y -> z (x axis), z -> x (y axis); the single
// pi/2 leaves a cosine of about -4.4e-8 (cos of 1.5707964), not 0.
TEST_F(matrix, QuarterTurnsFollowTheRightHand) {
  const float q = anglerad.pio2;
  float m[9];
  zrot(m, q);
  EXPECT_NEAR(e3(m, 1, 1), -4.37e-8f, 0.01e-8f);
  EXPECT_EQ(e3(m, 2, 1), 1.0f);
  EXPECT_EQ(bits(e3(m, 1, 2)), bits(-e3(m, 2, 1)));
  xrot(m, q);
  EXPECT_EQ(e3(m, 3, 2), 1.0f);  // column 2 (the y axis) goes to z
  EXPECT_EQ(e3(m, 2, 3), -1.0f);
  yrot(m, q);
  EXPECT_EQ(e3(m, 1, 3), 1.0f);  // column 3 (the z axis) goes to x
  EXPECT_EQ(e3(m, 3, 1), -1.0f);
  float r[4];
  matrot2drad(r, q);
  EXPECT_EQ(r[1], 1.0f);  // (1, 0) goes to about (0, 1)
  EXPECT_EQ(r[2], -1.0f);
}

TEST_F(matrix, InverseOfADiagonalMatrixInPlace) {
  float a[4] = {2.0f, 0.0f, 0.0f, 4.0f};
  minv2d(a, a);
  EXPECT_EQ(a[0], 0.5f);
  EXPECT_EQ(bits(a[1]), 0x80000000u);
  EXPECT_EQ(bits(a[2]), 0x80000000u);
  EXPECT_EQ(a[3], 0.25f);
  // [[1,2],[3,4]]: det -2, inverse [[-2,1],[1.5,-0.5]].
  const float b[4] = {1, 3, 2, 4};
  float c[4];
  minv2d(c, b);
  EXPECT_EQ(c[0], -2.0f);
  EXPECT_EQ(c[1], 1.5f);
  EXPECT_EQ(c[2], 1.0f);
  EXPECT_EQ(c[3], -0.5f);
}

// A singular matrix: the error head, the determinant and the elements in 15-column G fields,
// then the stop decision, advised "stop". Answering no completes the inverse with the zero
// determinant: infinities, and NaN where the cofactor is zero.
TEST_F(matrix, SingularInverseReportsAndGoesOnAfterNo) {
  console_capture con("n\n");
  const float b[4] = {1.0f, 0.0f, 0.0f, 0.0f};  // [[1,0],[0,0]]
  float a[4];
  minv2d(a, b);
  EXPECT_TRUE(std::isnan(a[0]));
  EXPECT_TRUE(std::isnan(a[1]));
  EXPECT_TRUE(std::isnan(a[2]));
  EXPECT_EQ(a[3], INFINITY);
  const auto lines = con.lines();
  const auto head = error_head("minv2d     ");
  ASSERT_GE(lines.size(), head.size() + 4);
  // Zero goes through the shared 15-column G field (documented as 0.000 followed by 4 blanks).
  const std::string zero = fmt_g(0.0f, 15, 3);
  const std::vector<std::string> report = {
      " det(B) = " + zero,
      " b(1,1) =        1.00     b(1,2) = " + zero,
      " b(2,1) = " + zero + " b(2,2) = " + zero,
      " => Cannot Invert B",
  };
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 13), joined({head, report}));
  EXPECT_NE(con.output().find("QUITTING ADVISED"), std::string::npos);
  EXPECT_EQ(con.unread_input(), "");
}

TEST_F(matrix, SingularInverseStopsTheRunByDefault) {
  console_capture con("\n");
  float a[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  EXPECT_THROW(minv2d(a, a), run_stop);
}

}  // namespace
}  // namespace tavrin
