// Conic projections: Lambert conformal conic on the sphere (code 3) and the ellipsoid (code 4),
// Albers equal-area with one standard parallel (code 19), and their constant routines. Formulas
// and equation numbers from Snyder, Map Projections: A Working Manual (USGS Professional Paper
// 1395, 1987), with R = 1 or a = 1.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "gral/fmtio.h"
#include "gral/headtail.h"
#include "gral/setup.h"
#include "math/anglelib.h"
#include "projection/projlln.h"
#include "projection/projstate.h"

namespace tavrin {

namespace {

constexpr routine_id id_slcc2{"slcc2      ", " 1.0", "01-10-2009"};
constexpr routine_id id_slcce2{"slcce2     ", " 1.0", "01-10-2009"};

constexpr double float_max = static_cast<double>(std::numeric_limits<float>::max());

// rho = F t^n, with t = tan(pi/4 - phi/2) (times the ellipsoid's factor). At a pole t^n has no
// finite value: single-precision pi/2 lies above pi/2, so t turns negative at the south pole
// and the power is NaN; t = 0 at the north pole gives infinity for a southern cone (n < 0).
// The limits stand instead: t -> +infinity past the south pole, and a radius beyond the single-
// precision range becomes the sentinel with the sign of F.
//
// The radius and the point are kept in double: with parallels nearly symmetric about the
// equator n is tiny and F large (n = 9.1e-6 and F = 95015 for -30/30.001), and y = F - rho cos
// theta is the difference of two terms close to F, of which single precision would keep only
// multiples of 2^-7.
double cone_radius(float f, float t, float n) {
  double tn;
  if (t < 0.0f) {
    tn = n > 0.0f ? HUGE_VAL : 0.0;
  } else {
    tn = std::pow(static_cast<double>(t), static_cast<double>(n));
  }
  const double rho = static_cast<double>(f) * tn;
  if (std::fabs(rho) > float_max) {
    return static_cast<double>(f >= 0.0f ? proj_infinity : -proj_infinity);
  }
  return rho;
}

// x = rho sin theta, y = F - rho cos theta, then the origin offsets.
void cone_point(float& x, float& y, double rho, float f, float theta) {
  const double th = static_cast<double>(theta);
  x = static_cast<float>(rho * std::sin(th)) - llorig.x0;
  y = static_cast<float>(static_cast<double>(f) - rho * std::cos(th)) - llorig.y0;
}

// A constant computed in double, stored in its single-precision word: beyond the single range
// it is infinite (and refused), as it would have come out in single precision.
float narrow_constant(double v) {
  if (std::fabs(v) > float_max) return v > 0.0 ? HUGE_VALF : -HUGE_VALF;
  return static_cast<float>(v);
}

// Whether the cone constant n and F of the standard parallels phi1, phi2 can serve. Parallels
// symmetric about the equator give n = 0, and every point would be NaN or at infinity. A
// standard parallel at a pole (within 1e-5 of it, the tolerance of angleradi) is refused too,
// on both cones alike: there the cone has become the polar plane and F is left to the rounding
// of cos phi1, which vanishes, against t(phi1), which vanishes or has no finite value (the
// sphere's 90/90 gave F = 1 where the limit is 2, its -90/-90 and the ellipsoid's 90/90 an
// infinite F).
bool cone_usable(float phi1, float phi2, float n, float f) {
  const float pole = angleradi.pio2;
  const bool off_poles = std::fabs(phi1) < pole && std::fabs(phi2) < pole;
  return off_poles && std::isfinite(n) && std::isfinite(f) && std::fabs(n) >= 1e-6f;
}

std::string latitude_line(const char* text, float phi) {
  return sfmt("(a,f8.3)", {text, deg(phi)});
}

// A NaN constant comes out of the logarithm of a negative number with its sign bit set; the
// number field shows it as NaN, without a sign, as every value that is not finite.
std::string constant_line(const char* text, float v) { return sfmt("(a,g15.7)", {text, v}); }

// t = tan(pi/4 - phi/2) of the sphere (Snyder 15-1) without pi/4: cos phi / (1 + sin phi), or
// (1 - sin phi) / cos phi south of the equator, where 1 + sin phi would cancel. Single-precision
// pi/4 lies 2.2e-8 above pi/4, which is not small next to the colatitude of a parallel near a
// pole (1.7e-5 at 89.999 degrees): the parallels 89.999/89.9991 came out with n = 0.99736 and
// F = 1.949 on the sphere, where n is 1 and F 2. cos phi of single-precision pi/2 is below 0:
// t = 0 at the north pole, the apex, and negative at the south pole, which cone_radius takes
// as the limit. In single precision for the points, in double for the constants.
template <class real>
real sphere_t(real phi) {
  const real sphi = std::sin(phi);
  const real cphi = std::cos(phi);
  if (phi >= real{0}) return std::max(cphi, real{0}) / (real{1} + sphi);
  return (real{1} - sphi) / cphi;
}

// Ellipsoidal t of the conformal conic (Snyder 15-9): in single precision for the points, in
// double for the constants, where with parallels nearly symmetric about the equator n is what is
// left of logarithms of ratios close to 1. With e = 0 it is the sphere's.
template <class real>
real cone_t(real phi, real e) {
  const real es = e * std::sin(phi);
  return sphere_t(phi) * std::pow((real{1} + es) / (real{1} - es), e / real{2});
}

// Ellipsoidal m (Snyder 14-15), for the constants. With e2 = 0 it is cos phi.
double cone_m(double phi, double e2) {
  const double s = std::sin(phi);
  return std::cos(phi) / std::sqrt(1.0 - e2 * (s * s));
}

// n and F of the cone on the ellipsoid of eccentricity e (e2 = e^2) for the standard parallels
// phi1, phi2 (Snyder 15-8, 15-10); e = 0 gives the sphere's (15-3, 15-2, with
// tan(pi/4 + phi/2) = 1/t):
//   n = (ln m1 - ln m2) / (ln t1 - ln t2), F = m1 / (n t1^n);
// equal parallels: the tangent cone, n = sin phi1 (the limit of 15-3). In double: with parallels
// nearly symmetric about the equator both differences are small.
void lambert_constants(float& cn, float& f, float phi1f, float phi2f, double e, double e2) {
  const double phi1 = static_cast<double>(phi1f);
  const double phi2 = static_cast<double>(phi2f);
  const double m1 = cone_m(phi1, e2);
  const double m2 = cone_m(phi2, e2);
  const double t1 = cone_t(phi1, e);
  const double t2 = cone_t(phi2, e);
  double nd;
  if (phi1 == phi2) {
    nd = std::sin(phi1);
  } else {
    nd = (std::log(m1) - std::log(m2)) / (std::log(t1) - std::log(t2));
  }
  cn = narrow_constant(nd);
  f = narrow_constant(m1 / (nd * std::pow(t1, nd)));
  // A first standard parallel on a pole: m1 and t1 both vanish there (t1 has no finite value at
  // the south pole), and F is 0/0, no number. The rounding of cos phi1 (below 0 at
  // single-precision pi/2, while t1 is taken at the pole) made it an infinity, which its finite
  // limit (1 + sin phi1 = 2 on the sphere) belies. Such parallels are refused all the same.
  if (!(std::fabs(phi1f) < angleradi.pio2)) f = std::numeric_limits<float>::quiet_NaN();
}

// Refused parallels give way to the code's last usable ones (or the defaults), and the user is
// told which; the constants of the cone of eccentricity e come from words 3 and 4.
void cone_constants(const routine_id& id, parallel_pair& last, double e, double e2) {
  float cn = 0.0f;
  float f = 0.0f;
  const auto serve = [&] {
    const float phi1 = llpparam.w(3);
    const float phi2 = llpparam.w(4);
    lambert_constants(cn, f, phi1, phi2, e, e2);
    return cone_usable(phi1, phi2, cn, f);
  };
  if (!serve()) {
    const std::string first = latitude_line("first latitude  =", llpparam.w(3));
    const std::string second = latitude_line("second latitude =", llpparam.w(4));
    const std::string n_line = constant_line("cone constant n =", cn);
    const std::string f_line = constant_line("constant F      =", f);
    const parallels_taken t = take_usable_parallels(last, serve);
    setup_warning(id, {"CONE CONSTANTS NOT DEFINED FOR THESE PARALLELS", first, second, n_line,
                       f_line, t.what, t.first, t.second});
  }
  llpparam.w(5) = cn;
  llpparam.w(6) = f;
  last = parallel_pair{true, llpparam.w(3), llpparam.w(4)};
}

}  // namespace

// Parallels whose constants cannot serve give way to the code's last usable pair, or to the
// defaults of the latitude dialogues (slat1, slat2) while the code never had a usable one. The
// last usable pair may not serve either (it was usable under another ellipsoid): then the
// defaults.
parallels_taken take_usable_parallels(const parallel_pair& last,
                                      const std::function<bool()>& constants_serve) {
  const auto take = [](const parallel_pair& pair) {
    llpparam.w(3) = pair.known ? pair.phi1 : rad(30.0f);
    llpparam.w(4) = pair.known ? pair.phi2 : rad(60.0f);
    return pair.known ? "==> LAST USABLE PARALLELS TAKEN" : "==> DEFAULT PARALLELS TAKEN";
  };
  const char* what = take(last);
  if (!constants_serve() && last.known) {
    what = take(parallel_pair{});
    constants_serve();
  }
  return {what, latitude_line("first latitude  =", llpparam.w(3)),
          latitude_line("second latitude =", llpparam.w(4))};
}

// Lambert conformal conic on the sphere (Snyder 15-1, 14-4, 14-1, 14-2):
//   rho = F tan^n(pi/4 - phi/2), theta = n (lambda - lambda0),
//   x = rho sin theta, y = F - rho cos theta (the apex at (0, F)).
void lcc2(float* x, float* y, const float* lon, const float* lat, int32_t n) {
  const float lam0 = llpparam.w(1);
  const float cn = llpparam.w(5);
  const float f = llpparam.w(6);
  for (int32_t i = 0; i < n; ++i) {
    const float phi = lat[i];
    const float lam = lon[i];
    const double rho = cone_radius(f, sphere_t(phi), cn);
    cone_point(x[i], y[i], rho, f, cn * (lam - lam0));
  }
}

// Cone constant and F of the sphere for the standard parallels phi1, phi2 (Snyder 15-3, 15-2):
//   n = ln(cos phi1 / cos phi2) / ln(tan(pi/4 + phi2/2) / tan(pi/4 + phi1/2)),
//   F = cos phi1 tan^n(pi/4 + phi1/2) / n,
// the ellipsoid's with e = 0.
void slcc2() { cone_constants(id_slcc2, usable_parallels.lcc, 0.0, 0.0); }

// Lambert conformal conic on the ellipsoid (Snyder 15-7, 15-9, 14-4, 14-1, 14-2):
//   rho = F t^n, t = tan(pi/4 - phi/2) ((1 + e sin phi) / (1 - e sin phi))^(e/2).
void lcce2(float* x, float* y, const float* lon, const float* lat, int32_t n) {
  const float lam0 = llpparam.w(1);
  const float cn = llpparam.w(5);
  const float f = llpparam.w(6);
  const float e = ellipsoid.e;
  for (int32_t i = 0; i < n; ++i) {
    const float phi = lat[i];
    const float lam = lon[i];
    const double rho = cone_radius(f, cone_t(phi, e), cn);
    cone_point(x[i], y[i], rho, f, cn * (lam - lam0));
  }
}

// Constants on the ellipsoid (Snyder 15-8, 15-10), in double as on the sphere.
void slcce2() {
  cone_constants(id_slcce2, usable_parallels.lcce, static_cast<double>(ellipsoid.e),
                 static_cast<double>(ellipsoid.e2));
}

// Albers equal-area conic with one standard parallel phi1 (Snyder 14-3, 14-12, 14-13 with
// phi1 = phi2, so n = sin phi1 and C = cos^2 phi1 + 2 n sin phi1 = 1 + n^2), the latitude
// origin on phi1:
//   rho = sqrt(C - 2 n sin phi), theta = n lambda,
//   x = rho sin theta / n, y = (cos phi1 - rho cos theta) / n.
// phi1 = 0 (n = 0): the limit of the formulas as n -> 0, Lambert's cylindrical equal-area
// x = lambda, y = sin phi.
// Near that limit cos phi1 and rho cos theta are both close to 1, and their difference divided
// by the small n would be mostly rounding (6.8e-4 at 0.01 degree). It is taken apart instead:
// cos phi1 - rho = (cos^2 phi1 - rho^2) / (cos phi1 + rho) = 2 n (sin phi - n) / (cos phi1 +
// rho) since C = 1 + n^2, and rho (1 - cos theta) = 2 rho sin^2(theta/2), so that
//   y = 2 (sin phi - n) / (cos phi1 + rho) + 2 rho sin^2(theta/2) / n.
void albesph2(float* x, float* y, const float* lon, const float* lat, int32_t n) {
  const float cn = llpparam.w(5);
  const float cosp1 = llpparam.w(6);
  const float c = llpparam.w(7);
  const float x0 = llorig.x0;
  const float y0 = llorig.y0;
  for (int32_t i = 0; i < n; ++i) {
    const float phi = lat[i];
    const float lam = lon[i];
    float xx;
    float yy;
    if (cn == 0.0f) {
      xx = lam;
      yy = std::sin(phi);
    } else {
      const float sphi = std::sin(phi);
      const float rho = std::sqrt(c - 2.0f * cn * sphi);
      const float theta = cn * lam;
      const float h = std::sin(theta / 2.0f);
      xx = rho * std::sin(theta) / cn;
      yy = 2.0f * (sphi - cn) / (cosp1 + rho) + 2.0f * rho * (h * h) / cn;
    }
    x[i] = xx - x0;
    y[i] = yy - y0;
  }
}

void salbesph2() {
  const float phi1 = llpparam.w(3);
  llpparam.w(5) = std::sin(phi1);
  llpparam.w(6) = std::cos(phi1);
  llpparam.w(7) = llpparam.w(5) * llpparam.w(5) + 1.0f;
}

}  // namespace tavrin
