#include "fault/faultlib.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "math/anglelib.h"
#include "unit/math/angles_fixture.h"

namespace tavrin {
namespace {

class faultlib : public angles_set {};

// Difference of two angles in degrees, reduced into [0, 180]: strikes and rakes near +-180
// may come out at either end. The helpers take the single-precision values under test and
// widen them explicitly: the reference geometry is computed in double.
double angle_diff(float a, float b) {
  const double d = std::fmod(std::fabs(static_cast<double>(a) - static_cast<double>(b)), 360.0);
  return d > 180.0 ? 360.0 - d : d;
}

struct dvec {
  double x, y, z;
};
double dot(const dvec& a, const dvec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr double kdeg = 3.14159265358979323846 / 180.0;

// Independent plane geometry in double precision (Aki and Richards, north-east-down): unit
// normal (pointing down) and slip vector of a plane given in degrees.
dvec plane_normal(float strike, float dip) {
  const double s = static_cast<double>(strike) * kdeg;
  const double d = static_cast<double>(dip) * kdeg;
  return {std::sin(s) * std::sin(d), -std::cos(s) * std::sin(d), std::cos(d)};
}
dvec plane_slip(float strike, float dip, float rake) {
  const double s = static_cast<double>(strike) * kdeg;
  const double d = static_cast<double>(dip) * kdeg;
  const double r = static_cast<double>(rake) * kdeg;
  return {std::cos(r) * std::cos(s) + std::sin(r) * std::cos(d) * std::sin(s),
          std::cos(r) * std::sin(s) - std::sin(r) * std::cos(d) * std::cos(s),
          -std::sin(r) * std::sin(d)};
}
dvec axis_vector(float azimuth, float plunge) {
  const double az = static_cast<double>(azimuth) * kdeg;
  const double pl = static_cast<double>(plunge) * kdeg;
  return {std::cos(pl) * std::cos(az), std::cos(pl) * std::sin(az), std::sin(pl)};
}
// Angle in degrees between two lines (directions taken without their sense).
double line_angle(const dvec& a, const dvec& b) {
  return std::acos(std::fmin(1.0, std::fabs(dot(a, b)))) / kdeg;
}
// Angle in degrees between two directed vectors.
double vec_angle(const dvec& a, const dvec& b) {
  return std::acos(std::fmax(-1.0, std::fmin(1.0, dot(a, b)))) / kdeg;
}

struct plane {
  float s, d, r;
};

plane second_plane(plane p) {
  plane q;
  nodalpladrdeg(q.s, q.d, q.r, p.s, p.d, p.r);
  return q;
}

// Source: the documented examples of the second nodal plane, to 0.001 degree.
TEST_F(faultlib, SecondPlaneOfTheDocumentedExamples) {
  struct case_ {
    plane in, expected;
  };
  const case_ cases[] = {
      {{45, 30, 45}, {-85.893f, 69.295f, 112.208f}},
      {{200, 70, -30}, {-58.830f, 61.976f, -157.204f}},
      {{120, 50, 135}, {-117.268f, 57.202f, 49.879f}},
      {{30, 60, 0}, {120, 90, -150}},
      {{0, 45, 90}, {180, 45, 90}},
      {{0, 45, -90}, {180, 45, -90}},
      {{10, 90, 90}, {0, 0, -100}},
      {{10, 90, -90}, {0, 0, 80}},
      {{0, 0, 0}, {90, 90, -90}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.in.s << "/" << c.in.d << "/" << c.in.r);
    const plane q = second_plane(c.in);
    EXPECT_LE(angle_diff(q.s, c.expected.s), 0.001);
    EXPECT_NEAR(q.d, c.expected.d, 0.001);
    EXPECT_LE(angle_diff(q.r, c.expected.r), 0.001);
    // (-180, 180], except that a strike meant to be 180 may come out at the closed end -180
    EXPECT_GE(q.s, -180.0f);
    EXPECT_LE(q.s, 180.0f);
    EXPECT_GE(q.d, 0.0f);
    EXPECT_LE(q.d, 90.0f);
  }
}

// Source: textbook mechanisms (strike-slip, thrust and normal faulting): the auxiliary plane
// and the P, null and T axes derived by hand from n and u (P = (u+n)/sqrt 2, T = (n-u)/sqrt 2).
TEST_F(faultlib, TextbookMechanisms) {
  struct case_ {
    const char* name;
    plane in, aux;
    float p_az, p_pl, n_az, n_pl, t_az, t_pl;
  };
  const case_ cases[] = {
      // left-lateral on a vertical N-S plane: auxiliary plane E-W; P NW-SE, T NE-SW, null vertical
      {"strike-slip 0/90/0", {0, 90, 0}, {90, 90, 180}, -45, 0, 0, 90, -135, 0},
      // thrust dipping east: P horizontal E-W, null N-S, T vertical
      {"thrust 0/45/90", {0, 45, 90}, {180, 45, 90}, -90, 0, 0, 0, 0, 90},
      // normal dipping east: P vertical, null N-S, T horizontal E-W
      {"normal 0/45/-90", {0, 45, -90}, {180, 45, -90}, 0, 90, 180, 0, -90, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const plane q = second_plane(c.in);
    EXPECT_LE(angle_diff(q.s, c.aux.s), 0.001);
    EXPECT_NEAR(q.d, c.aux.d, 0.001);
    EXPECT_LE(angle_diff(q.r, c.aux.r), 0.001);
    float az[3], pl[3];
    fsadr2steff(az, pl, rad(c.in.s), rad(c.in.d), rad(c.in.r), 0.0f);
    const float eaz[3] = {c.p_az, c.n_az, c.t_az};
    const float epl[3] = {c.p_pl, c.n_pl, c.t_pl};
    for (int k = 0; k < 3; ++k) {
      // 0.05 degree: a vertical axis comes out about 0.02 degree short of 90 (coarse arcsine).
      EXPECT_LE(line_angle(axis_vector(deg(az[k]), deg(pl[k])), axis_vector(eaz[k], epl[k])), 0.05)
          << "axis s" << k + 1;
    }
  }
}

// Source: the documented principal-axis examples, degrees, to 0.001 degree.
TEST_F(faultlib, PrincipalAxesOfTheDocumentedExamples) {
  struct case_ {
    plane in;
    float az[3], pl[3];
  };
  const case_ cases[] = {
      {{30, 60, 0}, {-10.893f, 120.0f, -109.107f}, {20.705f, 60.0f, 20.705f}},
      {{45, 30, 45}, {-12.557f, 85.893f, -144.030f}, {21.246f, 20.705f, 59.584f}},
      {{200, 70, -30}, {158.408f, -10.642f, 72.056f}, {35.035f, 54.469f, -5.186f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.in.s << "/" << c.in.d << "/" << c.in.r);
    float az[3], pl[3], az2[3], pl2[3];
    fsadr2steff(az, pl, rad(c.in.s), rad(c.in.d), rad(c.in.r), 0.0f);
    seffapfadrrad(az2, pl2, rad(c.in.s), rad(c.in.d), rad(c.in.r), 0.0f);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(deg(az[k]), c.az[k], 0.001) << "s" << k + 1;
      EXPECT_NEAR(deg(pl[k]), c.pl[k], 0.001) << "s" << k + 1;
      EXPECT_EQ(std::bit_cast<uint32_t>(az[k]), std::bit_cast<uint32_t>(az2[k]));
      EXPECT_EQ(std::bit_cast<uint32_t>(pl[k]), std::bit_cast<uint32_t>(pl2[k]));
    }
  }
}

TEST_F(faultlib, SecondPlaneOfTheSecondPlaneIsTheFirst) {
  struct case_ {
    plane in, expected;
  };
  const case_ cases[] = {
      {{200, 70, -30}, {-160, 70, -30}},  // strike reduced into (-180, 180]
      {{45, 30, 45}, {45, 30, 45}},
      {{120, 50, 135}, {120, 50, 135}},
      {{10, 90, 90}, {-170, 90, -90}},  // a vertical plane described from its other end
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.in.s << "/" << c.in.d << "/" << c.in.r);
    const plane q = second_plane(second_plane(c.in));
    EXPECT_LE(angle_diff(q.s, c.expected.s), 0.001);
    EXPECT_NEAR(q.d, c.expected.d, 0.001);
    EXPECT_LE(angle_diff(q.r, c.expected.r), 0.001);
  }
}

// The catalogue reader passes the plane-2 elements as outputs of the plane-1 elements' plane.
TEST_F(faultlib, OutputsMayBeTheInputs) {
  float s = 45, d = 30, r = 45;
  nodalpladrdeg(s, d, r, s, d, r);
  EXPECT_NEAR(s, -85.893f, 0.001);
  EXPECT_NEAR(d, 69.295f, 0.001);
  EXPECT_NEAR(r, 112.208f, 0.001);
}

// Source: the Global CMT catalogue (467 events of Mw >= 7, 1976-2014): best double couple planes
// and the moment tensor's T, N, P axes, all rounded to whole degrees. Plane 2 from plane 1 must
// match the catalogue's plane 2 (normal and slip, up to the sign they share), and s1, s2, s3 the
// axes P, N, T (as lines, so a negative plunge is its antipode), each within 2 degrees: the
// catalogue's rounding of three angles leaves up to about 1.5 degrees.
TEST_F(faultlib, GlobalCmtPlanesAndAxes) {
  std::ifstream f(std::string(TAVRIN_FIXTURES) + "/gcmt_m7_planes_axes.tsv");
  ASSERT_TRUE(f.is_open());
  std::string line;
  std::getline(f, line);  // column names
  int events = 0;
  while (std::getline(f, line)) {
    std::istringstream cols(line);
    std::vector<std::string> c;
    std::string cell;
    while (std::getline(cols, cell, '\t')) c.push_back(cell);
    ASSERT_GE(c.size(), 21u);
    SCOPED_TRACE(c[0]);
    auto v = [&](int k) { return std::stof(c[static_cast<std::size_t>(k)]); };
    const plane p1{v(9), v(10), v(11)};
    const plane p2{v(12), v(13), v(14)};
    const plane q = second_plane(p1);
    const dvec qn = plane_normal(q.s, q.d), qu = plane_slip(q.s, q.d, q.r);
    const dvec cn = plane_normal(p2.s, p2.d), cu = plane_slip(p2.s, p2.d, p2.r);
    // (n, u) and (-n, -u) are the same mechanism: take the sign that fits the normal.
    const double sign = dot(qn, cn) >= 0.0 ? 1.0 : -1.0;
    const dvec cns{sign * cn.x, sign * cn.y, sign * cn.z};
    const dvec cus{sign * cu.x, sign * cu.y, sign * cu.z};
    EXPECT_LE(vec_angle(qn, cns), 2.0) << "normal of plane 2";
    EXPECT_LE(vec_angle(qu, cus), 2.0) << "slip of plane 2";
    // the computed plane 2 is also a whole plane in its stated ranges
    EXPECT_GE(q.s, -180.0f);
    EXPECT_LE(q.s, 180.0f);
    EXPECT_GE(q.d, 0.0f);
    EXPECT_LE(q.d, 90.0f);
    EXPECT_GE(q.r, -180.0f);
    EXPECT_LE(q.r, 180.0f);

    float az[3], pl[3];
    fsadr2steff(az, pl, rad(p1.s), rad(p1.d), rad(p1.r), 0.0f);
    float az_old[3], pl_old[3];
    seffapfadrrad(az_old, pl_old, rad(p1.s), rad(p1.d), rad(p1.r), 0.0f);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(std::bit_cast<uint32_t>(az[k]), std::bit_cast<uint32_t>(az_old[k]));
      EXPECT_EQ(std::bit_cast<uint32_t>(pl[k]), std::bit_cast<uint32_t>(pl_old[k]));
    }
    const dvec cat[3] = {axis_vector(v(19), v(20)), axis_vector(v(17), v(18)),
                         axis_vector(v(15), v(16))};  // P, N, T
    for (int k = 0; k < 3; ++k) {
      EXPECT_LE(line_angle(axis_vector(deg(az[k]), deg(pl[k])), cat[k]), 2.0) << "s" << k + 1;
    }
    ++events;
  }
  EXPECT_EQ(events, 467);
}

}  // namespace
}  // namespace tavrin
