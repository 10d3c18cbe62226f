// Polyconic projections: the American polyconic on the sphere (code 13) and the modified
// polyconic of the International Map of the World on the ellipsoid (code 14). Formulas from
// Snyder, Map Projections: A Working Manual (USGS Professional Paper 1395, 1987), with R = 1 or
// a = 1.

#include <algorithm>
#include <cmath>
#include <string>

#include "gral/fmtio.h"
#include "gral/headtail.h"
#include "gral/setup.h"
#include "math/anglelib.h"
#include "projection/ellipsoid.h"
#include "projection/projlln.h"
#include "projection/projstate.h"

namespace tavrin {

namespace {

constexpr routine_id id_simwpoly2{"simwpoly2  ", " 1.0", "01-10-2009"};

// Radius of curvature in the prime vertical, in units of a (Snyder 4-20).
float prime_vertical(float phi) {
  const float s = std::sin(phi);
  return 1.0f / std::sqrt(1.0f - ellipsoid.e2 * (s * s));
}

}  // namespace

// American polyconic on the sphere, latitude origin at the equator (Snyder 18-1 to 18-3 with
// phi0 = 0): E = (lambda - lambda0) sin phi, x = sin E / tan phi,
// y = phi + (1 - cos E) / tan phi; on the equator x = lambda - lambda0, y = 0.
// 1 - cos E is taken as 2 sin^2(E/2): near the equator E is small, cos E rounds to 1 in single
// precision and the difference (divided by the small tan phi) would be mostly rounding.
void polyco2(float* x, float* y, const float* lon, const float* lat, int32_t n) {
  const float lam0 = llpparam.w(1);
  const float x0 = llorig.x0;
  const float y0 = llorig.y0;
  for (int32_t i = 0; i < n; ++i) {
    const float phi = lat[i];
    const float d = lon[i] - lam0;
    float xx;
    float yy;
    if (phi == 0.0f) {
      xx = d;
      yy = 0.0f;
    } else {
      const float e = d * std::sin(phi);
      const float t = std::tan(phi);
      xx = std::sin(e) / t;
      const float h = std::sin(e / 2.0f);
      yy = phi + 2.0f * (h * h) / t;
    }
    x[i] = xx - x0;
    y[i] = yy - y0;
  }
}

// Constants of the modified polyconic (Snyder section 18, "Modified Polyconic for the
// International Map of the World"): each standard parallel is drawn true to scale as a circle of
// radius N cot phi; the true-scale meridian (the second longitude) is a straight line on which
// the distance between the two standard parallels equals their meridian arc.
//
// The southern of the two parallels is taken as the first, whichever order the dialogue gave:
// the construction measures the true-scale meridian upward from the first parallel, and a
// northern first parallel turns the map upside down. Parallels of equal meridian arc leave
// nothing to measure (0/0): a warning, and the code's last usable parallels (or 30 and 60
// degrees) are taken instead, so that the constants in force are always this code's own.
namespace {

bool imw_constants(forimwpoly_rec& out) {
  const float p1 = std::min(llpparam.w(3), llpparam.w(4));
  const float p2 = std::max(llpparam.w(3), llpparam.w(4));
  const float delta = llpparam.w(2) - llpparam.w(1);
  const float lat[2] = {p1, p2};
  float r00[2] = {forimwpoly.r00(1), forimwpoly.r00(2)};
  float xj[2];
  float yj[2];
  for (int j = 0; j < 2; ++j) {
    const float p = lat[j];
    if (p == 0.0f) {
      xj[j] = delta;
      yj[j] = 0.0f;
    } else if (p <= anglerad.pio2 - 1e-5f) {
      r00[j] = prime_vertical(p) * (std::cos(p) / std::sin(p));
      const float a = delta * std::sin(p);
      const float h = std::sin(a / 2.0f);
      xj[j] = r00[j] * std::sin(a);
      yj[j] = r00[j] * (2.0f * (h * h));  // 1 - cos a without its cancellation
    } else {
      r00[j] = 0.0f;
      xj[j] = 0.0f;
      yj[j] = 0.0f;
    }
  }
  float m[2];
  lat2disel(m, lat, 2);
  const float dm = m[1] - m[0];
  const float dx = xj[1] - xj[0];
  float h = dm * dm - dx * dx;
  if (h < 0.0f) h = 0.0f;
  const float y2 = yj[0] + std::sqrt(h);
  out.lat00(1) = p1;
  out.lat00(2) = p2;
  out.r00(1) = r00[0];
  out.r00(2) = r00[1];
  out.yoff = y2 - yj[1];
  out.xslope = dx / dm;
  out.xint = (m[1] * xj[0] - m[0] * xj[1]) / dm;
  out.yslope = (y2 - yj[0]) / dm;
  out.yint = (m[1] * yj[0] - m[0] * y2) / dm;
  return dm != 0.0f && std::isfinite(out.xslope) && std::isfinite(out.xint) &&
         std::isfinite(out.yslope) && std::isfinite(out.yint);
}

}  // namespace

void simwpoly2() {
  forimwpoly_rec c = forimwpoly;
  if (!imw_constants(c)) {
    const std::string first = sfmt("(a,f8.3)", {"first latitude  =", deg(llpparam.w(3))});
    const std::string second = sfmt("(a,f8.3)", {"second latitude =", deg(llpparam.w(4))});
    const parallels_taken t =
        take_usable_parallels(usable_parallels.imw, [&] { return imw_constants(c); });
    setup_warning(id_simwpoly2,
                  {"STANDARD PARALLELS MUST DIFFER", first, second, t.what, t.first, t.second});
  }
  forimwpoly = c;
  usable_parallels.imw = parallel_pair{true, llpparam.w(3), llpparam.w(4)};
}

// Modified polyconic: each parallel is the circle of radius N cot phi through the true-scale
// meridian's point at its meridian arc, centred on the central meridian; each meridian is the
// straight line through its points on the two standard parallels; a point is the intersection
// of its parallel's circle and its meridian's line on the equator's side of the centre.
//
// Near the equator r = N cot phi grows without bound and the construction's steps are
// differences of terms of size r: r - sqrt(r^2 - X^2), and xc against k sqrt D. Each is taken
// in the form that does not cancel (the product of the two roots of the quadratic), in double,
// so that a point approaches its limit smoothly however small phi is. The limit itself, phi = 0,
// is the parallel become the straight line through the true-scale meridian's point at M = 0,
// y = y intercept, met by the meridian's line there; on a sheet whose first parallel is the
// equator that is (lambda - lambda0, 0). The construction's own answer at phi = 0, (lambda -
// lambda0, 0) on every sheet, lies away from its neighbours wherever the first parallel is not
// the equator.
namespace {

// r - s sqrt(r^2 - v^2), the rise of the circle of radius |r| above its lowest (s = +1) or
// highest (s = -1) point at the distance v from its axis; r^2 < v^2 has no root and counts as
// r. When r has the sign of s the two terms cancel and the product of the roots gives the
// difference instead.
double sagitta(double r, double s, double v) {
  const double q = r * r - v * v;
  if (q < 0.0) return r;
  const double root = s * std::sqrt(q);
  if (r * s > 0.0) return (v * v) / (r + root);
  return r - root;
}

}  // namespace

void imwpoly2(float* x, float* y, const float* lon, const float* lat, int32_t n) {
  const float lam0 = llpparam.w(1);
  const float x0 = llorig.x0;
  const float y0 = llorig.y0;
  const forimwpoly_rec& c = forimwpoly;
  const float pio2m = anglerad.pio2 - 1e-5f;
  const double e2 = static_cast<double>(ellipsoid.e2);
  for (int32_t i = 0; i < n; ++i) {
    const float phi = lat[i];
    const float d = lon[i] - lam0;
    const double s = phi >= 0.0f ? 1.0 : -1.0;
    float mf;
    lat2disel(&mf, &phi, 1);
    const double m = static_cast<double>(mf);
    const double xt = static_cast<double>(c.xint) + static_cast<double>(c.xslope) * m;
    const double yt = static_cast<double>(c.yint) + static_cast<double>(c.yslope) * m;
    // The meridian's line through its points on the two standard parallels.
    double u[2];
    double w[2];
    for (int j = 0; j < 2; ++j) {
      const double pj = static_cast<double>(c.lat00[static_cast<std::size_t>(j)]);
      const double a = static_cast<double>(d) * std::sin(pj);
      const double rj = static_cast<double>(c.r00[static_cast<std::size_t>(j)]);
      const double h = std::sin(a / 2.0);
      u[j] = pj == 0.0 ? static_cast<double>(d) : rj * std::sin(a);
      w[j] = rj * (2.0 * (h * h));
    }
    w[1] = w[1] + static_cast<double>(c.yoff);
    const double k = (u[1] - u[0]) / (w[1] - w[0]);
    double xd;
    double yd;
    if (phi == 0.0f) {
      yd = yt;
      xd = u[0] + k * (yd - w[0]);
    } else {
      const double p = static_cast<double>(phi);
      const double sp = std::sin(p);
      const double r = phi > pio2m ? 0.0 : std::cos(p) / sp / std::sqrt(1.0 - e2 * (sp * sp));
      // The parallel crosses the central meridian at ycross, its circle's centre at ycross + r.
      const double ycross = yt - sagitta(r, s, xt);
      // The line at the height ycross, and its intersection with the circle as the rise eta
      // above ycross: (1 + k^2) eta^2 - 2 b eta + xl^2 = 0 with b = r - k xl; the root the
      // construction takes is (b - s sqrt D) / (1 + k^2), the line's point nearest the circle's
      // centre (eta = b / (1 + k^2)) when the line misses the circle (D < 0).
      const double xl = u[0] + k * (ycross - w[0]);
      const double k2 = 1.0 + k * k;
      const double b = r - k * xl;
      const double disc = b * b - k2 * (xl * xl);
      double eta;
      if (disc < 0.0) {
        eta = b / k2;
      } else {
        const double root = s * std::sqrt(disc);
        eta = b * s > 0.0 ? (xl * xl) / (b + root) : (b - root) / k2;
      }
      xd = xl + k * eta;
      // On the circle, on the equator's side of its centre.
      yd = ycross + sagitta(r, s, xd);
    }
    x[i] = static_cast<float>(xd) - x0;
    y[i] = static_cast<float>(yd) - y0;
  }
}

}  // namespace tavrin
