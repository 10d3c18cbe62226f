#include "projection/stereo_plane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "fault/faultlib.h"
#include "gral/errframe.h"
#include "math/anglelib.h"
#include "plot/plt.h"
#include "plot/setters.h"
#include "plot/usscale.h"
#include "projection/stereo.h"
#include "projection/stereo_frame.h"
#include "support/console.h"
#include "support/ghostscript.h"
#include "unit/plot/plot_file_fixture.h"
#include "unit/projection/drawing.h"

namespace tavrin {
namespace {

constexpr double tol = 1e-4;  // 0.01 point at 5 cm per unit
constexpr double d2r = M_PI / 180.0;

// Where the lower-hemisphere Schmidt net with north up (code 4) puts a direction, from the
// textbook radius sqrt 2 sin(colatitude / 2), in double precision.
std::pair<double, double> schmidt4(double az, double pl) {
  const double r = std::sqrt(2.0) * std::sin((M_PI / 2 - pl) / 2);
  return {r * std::sin(az), r * std::cos(az)};
}

class stereo_plot : public ::testing::Test {
 protected:
  test_dir dir;
  console_capture con{"\n"};
  std::string name = "planes.ps";
  void SetUp() override {
    plot_startup();
    int32_t iproj = 4;
    sspro(iproj, 5);
    srepstereo0(5);
    int32_t np = 40;
    sdspgc(np, 1);
    open_test_plot(name, "  F   1 P    1");
    float v[6] = {10.0f, 14.0f, 5.0f, 0.0f, 0.0f, 5.0f};
    sus2cm1(v[0], v[1], v[2], v[3], v[4], v[5], 1);
  }
  std::vector<drawn> finish() {
    con.add_input("\n");
    close_test_plot();
    return read_drawing(drawing_lines(name), 10.0, 14.0, 5.0);
  }
  void expect_at(const std::pair<double, double>& got, const std::pair<double, double>& want,
                 double t = tol) {
    EXPECT_NEAR(got.first, want.first, t);
    EXPECT_NEAR(got.second, want.second, t);
  }
};

TEST_F(stereo_plot, GreatCirclesThroughHandComputedPoints) {
  const float strike[3] = {0.0f, rad(30.0f), rad(30.0f)};
  const float dip[3] = {anglerad.pio4, rad(60.0f), anglerad.pio2};
  dspgcfadn(strike, dip, 3);
  const auto p = paths_of(finish());
  ASSERT_EQ(p.size(), 3u);
  for (const auto& c : p) ASSERT_EQ(c.pts.size(), 40u);
  // Strike 0, dip pi/4: north to south through the dip direction east; points 20 and 21 at
  // (0.5408, +-0.0308), the Schmidt radius of the direction cosines below to four decimals.
  expect_at(p[0].pts[0], {0.0, 1.0});
  expect_at(p[0].pts[19], {0.5408, 0.0308}, 1.5e-4);
  expect_at(p[0].pts[20], {0.5408, -0.0308}, 1.5e-4);
  expect_at(p[0].pts[39], {0.0, -1.0});
  // Point 20 from the direction cosines (cos t, cos45 sin t, sin45 sin t), t = 19 pi / 39.
  const double t = 19.0 * M_PI / 39.0;
  const double n = std::cos(t), e = std::cos(M_PI / 4) * std::sin(t),
               dn = std::sin(M_PI / 4) * std::sin(t);
  expect_at(p[0].pts[19], schmidt4(std::atan2(e, n), std::asin(dn)));
  // Strike 30, dip 60.
  expect_at(p[1].pts[0], {0.5, 0.8660254});
  expect_at(p[1].pts[39], {-0.5, -0.8660254});
  // Dip 90: the diameter through the strike.
  for (const auto& q : p[2].pts) {
    EXPECT_NEAR(q.first * std::cos(30 * d2r) - q.second * std::sin(30 * d2r), 0.0, tol);
  }
}

TEST_F(stereo_plot, DipZeroIsHalfThePrimitiveAndOnePointADot) {
  const float strike = 0.0f;
  const float dip = 0.0f;
  dspgcfadn(&strike, &dip, 1);
  int32_t one = 1;
  sdspgc(one, 1);
  dspgcfadn(&strike, &dip, 1);
  const auto p = paths_of(finish());
  ASSERT_EQ(p.size(), 2u);
  for (const auto& q : p[0].pts) {
    EXPECT_NEAR(std::hypot(q.first, q.second), 1.0, tol);
    EXPECT_GE(q.first, -tol);  // through east
  }
  ASSERT_EQ(p[1].pts.size(), 2u);  // a dot: the point moved to and drawn to
  expect_at(p[1].pts[0], {0.0, 1.0});
  expect_at(p[1].pts[1], {0.0, 1.0});
  EXPECT_NE(con.output().find("===> WILL PLOT ONLY ONE POINT"), std::string::npos);
}

TEST_F(stereo_plot, NonFinitePlaneDrawsNothingAndTheNextIsDrawn) {
  const float strike[2] = {std::numeric_limits<float>::quiet_NaN(), 0.0f};
  const float dip[2] = {0.5f, 0.5f};
  dspgcfadn(strike, dip, 2);
  const float az[2] = {0.3f, 0.0f};
  const float pl[2] = {std::numeric_limits<float>::infinity(), 0.2f};
  int32_t s = 1, a = -1;
  sdspaxsymb(s, a, 1);
  dspaxfapn2(az, pl, 2);
  const auto p = paths_of(finish());
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].pts.size(), 40u);
  EXPECT_EQ(p[1].pts.size(), 20u);  // the circle symbol of the second axis
  EXPECT_EQ(read_file(name).find("nan"), std::string::npos);
}

// Centre of a closed symbol outline (its last point repeats the first).
std::pair<double, double> centre(const drawn& d) {
  double x = 0, y = 0;
  const std::size_t n = d.pts.size() - 1;
  for (std::size_t i = 0; i < n; ++i) {
    x += d.pts[i].first;
    y += d.pts[i].second;
  }
  return {x / static_cast<double>(n), y / static_cast<double>(n)};
}

TEST_F(stereo_plot, UpwardAxesAreTurnedToTheirAntipodeWithTheAlternateSymbol) {
  int32_t before = 14;
  ssymboltype(before, 1);
  int32_t s = 4, a = 3;  // square down, triangle up
  sdspaxsymb(s, a, 1);
  const float az[2] = {rad(40.0f), rad(40.0f)};
  const float pl[2] = {0.0f, -0.1f};
  dspaxfapn2(az, pl, 2);
  int32_t after = 0;
  ssymboltype(after, 3);
  EXPECT_EQ(after, 14);
  const auto p = paths_of(finish());
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].pts.size(), 5u);  // square: 4 vertices closed
  EXPECT_EQ(p[1].pts.size(), 4u);  // triangle
  expect_at(centre(p[0]), schmidt4(40 * d2r, 0.0), 2e-4);
  expect_at(centre(p[1]), schmidt4(220 * d2r, 0.1), 2e-4);
}

TEST_F(stereo_plot, LinesAndArrowsAreRadial) {
  const float az[3] = {rad(90.0f), rad(90.0f), 0.0f};
  const float pl[3] = {rad(30.0f), rad(-30.0f), anglerad.pio2};
  int32_t s = 100, a = -1;
  sdspaxsymb(s, a, 1);
  dspaxfapn2(az, pl, 3);
  s = 101;
  sdspaxsymb(s, a, 1);
  dspaxfapn2(az, pl, 1);
  s = 150;
  sdspaxsymb(s, a, 1);
  dspaxfapn2(az, pl, 3);  // nothing
  const auto p = paths_of(finish());
  ASSERT_EQ(p.size(), 3u + 2u);
  const double r = schmidt4(0.0, 30 * d2r).second;
  expect_at(p[0].pts[0], {r, 0.0});
  expect_at(p[0].pts[1], {r + 0.2, 0.0});
  expect_at(p[1].pts[0], {-r, 0.0});  // upward: at the antipode, toward the centre
  expect_at(p[1].pts[1], {-r + 0.2, 0.0});
  expect_at(p[2].pts[0], {0.0, 0.0});  // vertical: zero length at the centre
  expect_at(p[2].pts[1], {0.0, 0.0});
  expect_at(p[3].pts[1], {r + 0.6 * 0.2, 0.0});  // arrow shaft to 0.6 of the way
  expect_at(p[4].pts[2], {r + 0.2, 0.0});        // head at the tip
}

// One mechanism on a framed net: both nodal planes and the three axes of each plane, with the
// sheets' axis symbols. Plane 1 (200, 70, -30); its axes from the fault-plane tables:
// s1 (158.408, 35.035), s2 (-10.642, 54.469), s3 (72.056, -5.186), s3 pointing upward.
TEST_F(stereo_plot, OneMechanismFrameCirclesAndSixAxes) {
  name = "mechanism.ps";
  con.add_input("\n\n");  // the close pause, then the settings question of the new file
  close_test_plot();
  open_test_plot(name, "  F   1 P    1");
  float v[6] = {10.0f, 14.0f, 5.0f, 0.0f, 0.0f, 5.0f};
  sus2cm1(v[0], v[1], v[2], v[3], v[4], v[5], 1);
  float size = 0.5f;
  ssymbolsize(size, 1);
  float st[2] = {rad(200.0f), 0.0f};
  float dp[2] = {rad(70.0f), 0.0f};
  float rk[2] = {rad(-30.0f), 0.0f};
  nodalpladrrad(st[1], dp[1], rk[1], st[0], dp[0], rk[0]);
  repstereo();
  dspgcfadn(st, dp, 2);
  const int32_t symb[2][3] = {{1, 4, 3}, {-1, -4, -3}};
  for (int j = 0; j < 2; ++j) {
    float azs[3], pls[3];
    seffapfadrrad(azs, pls, st[j], dp[j], rk[j], 0.0f);
    for (int k = 0; k < 3; ++k) {
      int32_t s = symb[0][k], a = symb[1][k];
      sdspaxsymb(s, a, 1);
      dspaxfapn2(&azs[k], &pls[k], 1);
    }
  }
  const auto all = finish();
  EXPECT_EQ(gs_errors(name), "");
  const auto p = paths_of(all);
  // Frame 43, two circles, six symbols.
  ASSERT_EQ(p.size(), 43u + 2u + 6u);
  // Both great circles pass through the other plane's pole... and each contains the B axis.
  const auto b = schmidt4(-10.642 * d2r, 54.469 * d2r);
  for (int c = 0; c < 2; ++c) {
    double best = 9;
    for (const auto& q : p[43 + c].pts)
      best = std::min(best, std::hypot(q.first - b.first, q.second - b.second));
    EXPECT_LT(best, 0.05) << c;  // 40 points: spacing about 0.06 units
  }
  // The symbols of plane 1: P (circle) and B (square) at their points, T (triangle, filled:
  // upward) at the antipode of s3.
  expect_at(centre(p[45]), schmidt4(158.408 * d2r, 35.035 * d2r), 2e-3);
  expect_at(centre(p[46]), schmidt4(-10.642 * d2r, 54.469 * d2r), 2e-3);
  expect_at(centre(p[47]), schmidt4((72.056 + 180) * d2r, 5.186 * d2r), 2e-3);
  EXPECT_EQ(p[47].pts.size(), 4u);
  // Plane 2 gives the same three points (perhaps with the other symbol of a pair).
  for (int k = 0; k < 3; ++k) expect_at(centre(p[48 + k]), centre(p[45 + k]), 2e-3);
  // A picture to look at, in the folder the variable names.
  if (const char* keep = std::getenv("TAVRIN_KEEP_PNG"); keep != nullptr && *keep != '\0') {
    EXPECT_EQ(gs_png(name, std::string(keep) + "/mech.png"), "");
  }
}

TEST(sdspaxsymb, OutOfRangeStandardTypeIsResetAndNothingStored) {
  console_capture con("\n\n");  // the warning pause, then RETURN = 99 in the menu
  dspaxbk.istd = 4;
  dspaxbk.ialt = -4;
  int32_t s = 150, a = -1;
  sdspaxsymb(s, a, 200);
  EXPECT_EQ(s, 1);
  EXPECT_EQ(a, -1);
  EXPECT_EQ(dspaxbk.istd, 4);
  EXPECT_EQ(dspaxbk.ialt, -4);
  const std::string out = con.output();
  const std::vector<std::string> in_order = {" Standard  symbol =  150\n",
                                             " outside [  -99,  101]\n",
                                             " ==> RESETTING TO:\n",
                                             " Standard  symbol =    1\n",
                                             " set up:\n",
                                             " SET UP IS OK ==> EXIT ........ 99\n"};
  std::size_t at = 0;
  for (const auto& l : in_order) {
    at = out.find(l, at);
    EXPECT_NE(at, std::string::npos) << l;
    if (at == std::string::npos) break;
  }
  EXPECT_EQ(out.find("Alternate symbol ="), std::string::npos);
  EXPECT_EQ(out.find("currently stored:"), std::string::npos);
}

// The standard and the alternate type are reset in frames of two kinds: within a drawing both
// are shown with their pause, none is counted under the other.
TEST(sdspaxsymb, BothTypesResetWithinADrawingAreTwoKinds) {
  console_capture con("\n\n\n");  // two warning pauses, then RETURN = 99 in the menu
  int32_t s = 150, a = -150;
  frames_counted(frame_scope::drawing, [&] { sdspaxsymb(s, a, 200); });
  EXPECT_EQ(s, 1);
  EXPECT_EQ(a, -1);
  EXPECT_EQ(con.unread_input(), "");
  const std::string out = con.output();
  EXPECT_NE(out.find(" Standard  symbol =  150\n"), std::string::npos);
  EXPECT_NE(out.find(" Alternate symbol = -150\n"), std::string::npos);
  EXPECT_EQ(out.find("MORE FRAMES"), std::string::npos);
}

TEST(sdspaxsymb, DefaultsAnnouncedAndMenuStores) {
  console_capture con("10\n101\n20\n-7\n99\n");
  int32_t s = 0, a = 0;
  sdspaxsymb(s, a, 5);
  EXPECT_EQ(dspaxbk.istd, 1);
  EXPECT_EQ(dspaxbk.ialt, -1);
  EXPECT_NE(con.output().find(" INITIALIZING STEREOPLOT AXIS SYMBOLS\n"), std::string::npos);
  sdspaxsymb(s, a, 2);
  EXPECT_EQ(dspaxbk.istd, 101);
  EXPECT_EQ(dspaxbk.ialt, -7);
  EXPECT_NE(con.output().find(" currently stored:\n standard  type =    1\n"), std::string::npos);
  EXPECT_NE(con.output().find(" STORE AND EXIT ............... 99\n"), std::string::npos);
}

TEST(sdspgc, DefaultsMenuAndSilentStore) {
  console_capture con("10\n1001\n\n25\n99\n");
  int32_t np = 0;
  sdspgc(np, 5);
  EXPECT_EQ(dspgcbk.npgc, 40);
  sdspgc(np, 2);
  EXPECT_EQ(dspgcbk.npgc, 25);
  const std::string out = con.output();
  EXPECT_NE(out.find(" INITIALIZING GREAT CIRCLE PARAMETERS\n"), std::string::npos);
  EXPECT_NE(out.find(" nb of points to draw ..........10 40\n"), std::string::npos);
  EXPECT_NE(out.find("       GREAT CIRCLES PARAMETERS: \n"), std::string::npos);
  np = 5000;  // stored unchecked; capped when drawn
  sdspgc(np, 1);
  EXPECT_EQ(dspgcbk.npgc, 5000);
}

}  // namespace
}  // namespace tavrin
