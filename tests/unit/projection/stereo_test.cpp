#include "projection/stereo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "math/anglelib.h"
#include "support/console.h"

namespace tavrin {
namespace {

// Code 4 with both nets set (maxang pi), as the start-up and a Wulff choice leave them.
void nets_ready(int32_t code) {
  console_capture con;
  trigoset();
  float m = 0.0f;
  swulf(m, 5);
  sschmidt(m, 5);
  sprojtype.iproj = code;
}

struct point_case {
  int32_t code;
  float az, pl;
  float x, y;
};

// By hand on the unit net, with c = pi/2 - plunge: the vertical at the centre; a horizontal
// direction on radius 1, along x on the odd codes and y on the even ones for azimuth 0 and the
// other way round for azimuth 90; plunge -45 degrees gives c = 3 pi/4, drawn on the upper side
// at the Wulff radius tan(3 pi/8) = 2.414214 and the Schmidt radius sqrt 2 sin(3 pi/8) =
// 1.306563.
TEST(spron, DirectionsLandWhereTheNetsPutThem) {
  const float pio2 = 1.5707964f;
  const float pio4 = 0.78539819f;
  const point_case cases[] = {
      {1, 0.0f, pio2, 0.0f, 0.0f},       {2, 0.0f, pio2, 0.0f, 0.0f},
      {3, 0.0f, pio2, 0.0f, 0.0f},       {4, 0.0f, pio2, 0.0f, 0.0f},
      {1, 0.0f, 0.0f, 1.0f, 0.0f},       {3, 0.0f, 0.0f, 1.0f, 0.0f},
      {2, 0.0f, 0.0f, 0.0f, 1.0f},       {4, 0.0f, 0.0f, 0.0f, 1.0f},
      {1, pio2, 0.0f, 0.0f, 1.0f},       {3, pio2, 0.0f, 0.0f, 1.0f},
      {2, pio2, 0.0f, 1.0f, 0.0f},       {4, pio2, 0.0f, 1.0f, 0.0f},
      {1, 0.0f, -pio4, 2.414214f, 0.0f}, {3, 0.0f, -pio4, 1.306563f, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code) + " az " + std::to_string(c.az) + " pl " +
                 std::to_string(c.pl));
    nets_ready(c.code);
    float x = -9.0f;
    float y = -9.0f;
    spron(&x, &y, &c.az, &c.pl, 1);
    EXPECT_NEAR(x, c.x, 1e-5f);
    EXPECT_NEAR(y, c.y, 1e-5f);
    // In place: the angles replaced by the point.
    float a = c.az;
    float p = c.pl;
    spron(&a, &p, &a, &p, 1);
    EXPECT_EQ(a, x);
    EXPECT_EQ(p, y);
  }
}

// Textbook radii (Snyder, Map Projections: A Working Manual, polar aspects on the unit net):
// Lambert equal area r = sqrt 2 sin(c/2), stereographic r = tan(c/2), c = pi/2 - plunge,
// computed here in single precision; x = r cos az, y = r sin az on the direct codes.
TEST(spron, NetsFollowTheTextbookRadii) {
  const float deg = 0.017453292f;
  const float azs[] = {0.0f, 37.0f, 145.0f, 200.0f, 315.5f, -60.0f};
  const float pls[] = {0.0f, 5.0f, 30.0f, 45.0f, 72.5f, 89.0f, 90.0f, -20.0f, -89.0f};
  for (int32_t code = 1; code <= 4; ++code) {
    nets_ready(code);
    for (float azd : azs) {
      for (float pld : pls) {
        SCOPED_TRACE("code " + std::to_string(code) + " az " + std::to_string(azd) + " pl " +
                     std::to_string(pld));
        const float az = azd * deg;
        const float pl = pld * deg;
        const float c = 1.5707964f - pl;
        const float r = code <= 2 ? std::tan(c / 2.0f) : std::sqrt(2.0f) * std::sin(c / 2.0f);
        float north = r * std::cos(az);
        float east = r * std::sin(az);
        float x = 0.0f;
        float y = 0.0f;
        spron(&x, &y, &az, &pl, 1);
        const bool retro = code % 2 == 0;
        // Relative tolerance: the Wulff radius of a plunge of -89 degrees is about 115.
        const float tol = 2e-6f * (1.0f + r);
        EXPECT_NEAR(x, retro ? east : north, tol);
        EXPECT_NEAR(y, retro ? north : east, tol);
      }
    }
  }
}

TEST(spron, InPlaceOverAWholeArrayGivesTheSamePoints) {
  std::vector<float> az, pl;
  for (int32_t k = 0; k < 25; ++k) {
    az.push_back(0.3f * static_cast<float>(k) - 2.0f);
    pl.push_back(0.13f * static_cast<float>(k) - 1.5f);
  }
  const int32_t n = static_cast<int32_t>(az.size());
  for (int32_t code = 1; code <= 4; ++code) {
    SCOPED_TRACE(code);
    nets_ready(code);
    std::vector<float> x(az.size()), y(az.size());
    spron(x.data(), y.data(), az.data(), pl.data(), n);
    std::vector<float> a = az, p = pl;
    spron(a.data(), p.data(), a.data(), p.data(), n);
    EXPECT_EQ(a, x);
    EXPECT_EQ(p, y);
  }
}

TEST(spron, NoPointForAnEmptyArray) {
  nets_ready(4);
  float x = 7.0f;
  float y = 8.0f;
  const float a = 0.0f;
  spron(&x, &y, &a, &a, 0);
  EXPECT_EQ(x, 7.0f);
  EXPECT_EQ(y, 8.0f);
}

// With maxang pi/4 the Schmidt net holds every direction of plunge below pi/4 on the circle of
// radius sqrt 2 sin(pi/8) = 0.5411961, at its own azimuth.
TEST(schmidtn, DirectionsBeyondMaxangStayOnItsCircle) {
  nets_ready(3);
  schmidtparams.maxang = 0.78539819f;
  const float az[] = {0.0f, 1.0f, 2.5f, -2.0f};
  const float pl[] = {0.7f, 0.0f, -1.2f, 0.3f};
  float x[4], y[4];
  schmidtn(x, y, az, pl, 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(std::hypot(x[i], y[i]), 0.5411961f, 1e-5f) << i;
    EXPECT_NEAR(std::atan2(y[i], x[i]), std::atan2(std::sin(az[i]), std::cos(az[i])), 1e-5f) << i;
  }
  const float steep = 1.2f;  // colatitude 0.37 < pi/4: projected normally
  float xs = 0.0f, ys = 0.0f;
  schmidtn(&xs, &ys, &az[0], &steep, 1);
  EXPECT_NEAR(xs, std::sqrt(2.0f) * std::sin((1.5707964f - 1.2f) / 2.0f), 1e-6f);
}

// Index of the first line equal to s, or -1.
long index_of(const std::vector<std::string>& l, const std::string& s) {
  for (std::size_t i = 0; i < l.size(); ++i) {
    if (l[i] == s) return static_cast<long>(i);
  }
  return -1;
}

std::vector<std::string> without_heading(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const auto& l : lines) {
    if (l.find('@') == std::string::npos && !l.empty()) out.push_back(l);
  }
  return out;
}

TEST(sspro, StartUpSetsSchmidtRetrogradeWithoutAsking) {
  console_capture con;
  trigoset();
  con.clear_output();
  int32_t iproj = 1;
  sspro(iproj, 5);
  EXPECT_EQ(iproj, 4);
  EXPECT_EQ(sprojtype.iproj, 4);
  EXPECT_FLOAT_EQ(schmidtparams.maxang, anglerad.pi);
  EXPECT_FLOAT_EQ(schmidtparams.factor, 1.4142135f);
  const auto all = con.lines();
  const std::vector<std::string> expected = {
      " INITIALIZING STEREOGRAPHIC PROJECTION", " projection number =    4",
      " projection = Schmidt, retrograde X,Y axis", " INITIALIZING SCHMIDT PROJECTION",
      " Azimuthal Equal Area (Lambert,1772)"};
  EXPECT_EQ(without_heading(all), expected);
  int headings_sspro = 0, headings_sschmidt = 0;
  for (const auto& l : all) {
    headings_sspro += l.find("sspro      ") != std::string::npos;
    headings_sschmidt += l.find("sschmidt   ") != std::string::npos;
  }
  EXPECT_GE(headings_sspro, 1);
  EXPECT_GE(headings_sschmidt, 1);
  EXPECT_EQ(con.unread_input(), "");
}

TEST(sspro, MenuOffersTheStoredCodeAndSetsTheChosenNet) {
  nets_ready(4);
  wulfparams.maxang = 0.0f;
  // 5 refused by the interval prompt (its frame waits for RETURN), then Wulff retrograde.
  console_capture con("5\n\n2\n");
  int32_t iproj = 1;
  sspro(iproj, 2);
  EXPECT_EQ(iproj, 2);
  EXPECT_EQ(sprojtype.iproj, 2);
  EXPECT_FLOAT_EQ(wulfparams.maxang, anglerad.pi);
  const auto l = con.lines();
  auto has = [&](const std::string& s) {
    for (const auto& x : l) {
      if (x == s) return true;
    }
    return false;
  };
  EXPECT_TRUE(has(" current projection number =    4"));
  EXPECT_TRUE(has(" STEREOGRAPHIC PROJECTION SET UP"));
  EXPECT_TRUE(has(" /*****************************/     "));
  EXPECT_TRUE(has(" Schmidt = Lambert Azimuthal equal area"));
  EXPECT_TRUE(has(" INITIALIZING WULFF PROJECTION"));
  EXPECT_TRUE(has(" Inversion or stereographic conformal"));
}

TEST(sspro, SilentCallWithAnUnknownCodeReportsAndAsks) {
  nets_ready(4);
  console_capture con("\n3\n");  // RETURN for the error pause, then Schmidt direct
  int32_t iproj = 9;
  sspro(iproj, 1);
  EXPECT_EQ(iproj, 3);
  EXPECT_EQ(sprojtype.iproj, 3);
  const auto l = con.lines();
  const long k = index_of(l, " iproj =     9");
  ASSERT_GE(k, 0);
  EXPECT_EQ(l[static_cast<std::size_t>(k) + 1], " NO SUCH PROJECTION AVALAIBLE");
  EXPECT_GT(index_of(l, " current projection number =    9"), k);
}

TEST(spron, UnknownCodeIsReportedThenChosen) {
  nets_ready(0);
  console_capture con("\n1\n");
  const float az = 0.0f;
  const float pl = -0.78539819f;
  float x = 0.0f, y = 0.0f;
  spron(&x, &y, &az, &pl, 1);
  EXPECT_EQ(sprojtype.iproj, 1);
  EXPECT_NEAR(x, 2.414214f, 1e-5f);
  const auto l = con.lines();
  const long k = index_of(l, " iproj =      0");
  ASSERT_GE(k, 0);
  EXPECT_EQ(l[static_cast<std::size_t>(k) + 1], " NO SUCH PROJECTION AVALAIBLE");
  EXPECT_GT(index_of(l, " current projection number =    4"), k);
}

}  // namespace
}  // namespace tavrin
