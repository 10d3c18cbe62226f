#include "math/euler.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "gral/sio.h"
#include "math/anglelib.h"
#include "math/matrix.h"
#include "support/console.h"
#include "unit/math/angles_fixture.h"
#include "unit/math/frame_lines.h"

namespace tavrin {
namespace {

class euler : public angles_set {};

TEST_F(euler, ZeroAnglesGiveTheIdentityAndBack) {
  const float z = 0.0f;
  float se[9];
  eu2se123(se, &z, &z, &z, 1, 1);
  for (int e = 0; e < 9; ++e) EXPECT_EQ(se[e], e % 4 == 0 ? 1.0f : 0.0f) << e;
  float t = 5.0f, p = 5.0f, s = 5.0f;
  se1232eu(&t, &p, &s, se, 1, 1);
  EXPECT_EQ(t, 0.0f);
  EXPECT_EQ(p, 0.0f);
  EXPECT_EQ(s, 0.0f);
  EXPECT_EQ(se[8], 1.0f);
}

// With phi = 0 the matrix is a turn about the vertical by theta + psi (Rz composes additively).
TEST_F(euler, NoTiltIsOneTurnAboutTheVertical) {
  const float t = 0.4f, p = 0.0f, s = 0.7f;
  float se[9];
  eu2se123(se, &t, &p, &s, 1, 1);
  float rz[9];
  zrot(rz, 1.1f);
  for (int e = 0; e < 9; ++e) EXPECT_NEAR(se[e], rz[e], 2e-7f) << e;
}

// Round trip over a table of triples with 0 < phi < pi; tolerance a few single-precision ulps of
// the angles (the arccosine near its ends is the coarsest step).
TEST_F(euler, AnglesComeBackFromTheirMatrix) {
  const float cases[][3] = {{0.3f, 0.2f, -0.5f},  {-2.9f, 1.2f, 3.0f},    {3.1f, 3.0f, -3.1f},
                            {1.0f, 0.01f, -1.0f}, {-0.7f, 1.5707f, 2.2f}, {2.0f, 2.5f, 0.0f}};
  float th[6], ph[6], ps[6];
  for (int i = 0; i < 6; ++i) {
    th[i] = cases[i][0];
    ph[i] = cases[i][1];
    ps[i] = cases[i][2];
  }
  float se[6 * 9];
  eu2se123(se, th, ph, ps, 6, 6);
  float t[6], p[6], s[6];
  se1232eu(t, p, s, se, 6, 6);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const float tol = ph[i] < 0.1f ? 2e-4f : 2e-5f;  // phi near 0: theta and psi poorly fixed
    EXPECT_NEAR(p[i], ph[i], 2e-5f);
    EXPECT_NEAR(t[i], th[i], tol);
    EXPECT_NEAR(s[i], ps[i], tol);
  }
}

// Rz(a) . Rx(pi) has se(3,3) = -1 exactly: theta 0, phi pi, psi = -a.
TEST_F(euler, UpsideDownComesBackAsMinusTheTurn) {
  const float a = 0.8f;
  float rz[9], rx[9], se[9];
  zrot(rz, a);
  xrot(rx, anglerad.pi);
  m33x33(se, rz, rx);
  ASSERT_EQ(se[8], -1.0f);
  float t, p, s;
  se1232eu(&t, &p, &s, se, 1, 1);
  EXPECT_EQ(t, 0.0f);
  EXPECT_EQ(p, anglerad.pi);
  EXPECT_NEAR(s, -a, 1e-6f);
  float back[9];
  eu2se123(back, &t, &p, &s, 1, 1);
  for (int e = 0; e < 9; ++e) EXPECT_NEAR(back[e], se[e], 3e-7f) << e;
}

TEST_F(euler, CountZeroWritesNothing) {
  const float z = 1.0f;
  float se[9] = {7, 7, 7, 7, 7, 7, 7, 7, 7};
  eu2se123(se, &z, &z, &z, 0, 1);
  float t = 3.0f;
  se1232eu(&t, &t, &t, se, 0, 1);
  for (float v : se) EXPECT_EQ(v, 7.0f);
  EXPECT_EQ(t, 3.0f);
}

// se(3,3) a little past +-1: reset to +-1 in the caller's matrix, with a warning frame within
// 2^-20 and an error frame beyond; the run goes on after RETURN either way.
TEST_F(euler, VerticalS3PastOneIsResetWithAFrame) {
  struct case_ {
    float v;
    bool warning;
    const char* line3;
    const char* line4;
    float phi;
  };
  const case_ cases[] = {
      {1.0000005f, true, " 1 < se(3,3) =  1.00000 < 1+eps", " ===> reset se(3,3) =  1.00000", 0.0f},
      {1.5f, false, " 1 < se(3,3) =  1.50000", " ===> reset se(3,3) =  1.00000", 0.0f},
      {-1.0000005f, true, " -1-eps < se(3,3) = -1.00000 < -1", " ===> reset se(3,3) = -1.00000",
       anglerad.pi},
      {-2.0f, false, " se(3,3) = -2.00000 < -1", " ===> reset se(3,3) = -1.00000", anglerad.pi},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.v);
    console_capture con("\n");
    float se[18] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0};
    se[17] = c.v;  // data number 2
    float t[2], p[2], s[2];
    se1232eu(t, p, s, se, 2, 2);
    EXPECT_EQ(se[17], c.v > 0.0f ? 1.0f : -1.0f);
    EXPECT_EQ(t[1], 0.0f);
    EXPECT_EQ(p[1], c.phi);
    const std::vector<std::string> body = {" data number =      2", " Vertical s3", c.line3,
                                           c.line4};
    const auto expected = c.warning ? joined({warning_head("se1232eu   "), body, warning_tail()})
                                    : joined({error_head("se1232eu   "), body, error_tail()});
    EXPECT_EQ(con.lines(), expected);
    EXPECT_EQ(con.unread_input(), "");
  }
}

TEST_F(euler, ExactlyOneOrNaNShowsNoFrame) {
  console_capture con;
  float se[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};  // a quarter turn about the vertical
  float t, p, s;
  se1232eu(&t, &p, &s, se, 1, 1);
  EXPECT_EQ(t, 0.0f);
  EXPECT_EQ(p, 0.0f);
  EXPECT_EQ(s, anglerad.pio2);  // the whole turn in psi
  se[8] = std::nanf("");
  se1232eu(&t, &p, &s, se, 1, 1);
  EXPECT_TRUE(std::isnan(p));
  EXPECT_TRUE(std::isnan(se[8]));
  EXPECT_EQ(con.output(), "");
}

}  // namespace
}  // namespace tavrin
