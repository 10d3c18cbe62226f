// Polyconic projections: the American polyconic on the sphere (code 13) and the modified
// polyconic of the International Map of the World on the ellipsoid (code 14). Formulas from
// Snyder, Map Projections: A Working Manual (USGS Professional Paper 1395, 1987), with R = 1 or
// a = 1.

#include <algorithm>
#include <cmath>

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
      yy = phi + (1.0f - std::cos(e)) / t;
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
// nothing to measure (0/0): a warning, and the constants in force stay.
void simwpoly2() {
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
      xj[j] = r00[j] * std::sin(a);
      yj[j] = r00[j] * (1.0f - std::cos(a));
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
  const float xslope = dx / dm;
  const float xint = (m[1] * xj[0] - m[0] * xj[1]) / dm;
  const float yslope = (y2 - yj[0]) / dm;
  const float yint = (m[1] * yj[0] - m[0] * y2) / dm;
  if (dm == 0.0f || !std::isfinite(xslope) || !std::isfinite(xint) || !std::isfinite(yslope) ||
      !std::isfinite(yint)) {
    setup_warning(id_simwpoly2, {"STANDARD PARALLELS MUST DIFFER",
                                 sfmt("(a,f8.3)", {"first latitude  =", deg(llpparam.w(3))}),
                                 sfmt("(a,f8.3)", {"second latitude =", deg(llpparam.w(4))}),
                                 "==> PREVIOUS CONSTANTS KEPT"});
    return;
  }
  forimwpoly.lat00(1) = p1;
  forimwpoly.lat00(2) = p2;
  forimwpoly.r00(1) = r00[0];
  forimwpoly.r00(2) = r00[1];
  forimwpoly.yoff = y2 - yj[1];
  forimwpoly.xslope = xslope;
  forimwpoly.xint = xint;
  forimwpoly.yslope = yslope;
  forimwpoly.yint = yint;
}

// Modified polyconic: each parallel is the circle of radius N cot phi through the true-scale
// meridian's point at its meridian arc, centred on the central meridian; each meridian is the
// straight line through its points on the two standard parallels; a point is the intersection
// of its parallel's circle and its meridian's line on the equator's side of the centre.
void imwpoly2(float* x, float* y, const float* lon, const float* lat, int32_t n) {
  const float lam0 = llpparam.w(1);
  const float x0 = llorig.x0;
  const float y0 = llorig.y0;
  const forimwpoly_rec& c = forimwpoly;
  const float pio2m = anglerad.pio2 - 1e-5f;
  for (int32_t i = 0; i < n; ++i) {
    const float phi = lat[i];
    const float d = lon[i] - lam0;
    float xx;
    float yy;
    if (phi == 0.0f) {
      xx = d;
      yy = 0.0f;
    } else {
      const float s = phi >= 0.0f ? 1.0f : -1.0f;
      float m;
      lat2disel(&m, &phi, 1);
      const float xt = c.xint + c.xslope * m;
      const float yt = c.yint + c.yslope * m;
      const float r = phi > pio2m ? 0.0f : prime_vertical(phi) * (std::cos(phi) / std::sin(phi));
      const float r2 = r * r;
      const float ycross = r2 < xt * xt ? yt - r : (yt - r) + s * std::sqrt(r2 - xt * xt);
      float u[2];
      float w[2];
      for (int j = 0; j < 2; ++j) {
        const float pj = c.lat00[static_cast<std::size_t>(j)];
        const float a = d * std::sin(pj);
        const float rj = c.r00[static_cast<std::size_t>(j)];
        u[j] = pj == 0.0f ? d : rj * std::sin(a);
        w[j] = rj * (1.0f - std::cos(a));
      }
      w[1] = w[1] + c.yoff;
      const float k = (u[1] - u[0]) / (w[1] - w[0]);
      const float yc = r + ycross;
      const float xc = u[0] + k * (yc - w[0]);
      const float k2 = 1.0f + k * k;
      const float disc = k2 * r2 - xc * xc;
      xx = disc < 0.0f ? xc / k2 : (xc - s * k * std::sqrt(disc)) / k2;
      const float rest = r2 - xx * xx;
      yy = rest < 0.0f ? yc : yc - s * std::sqrt(rest);
    }
    x[i] = xx - x0;
    y[i] = yy - y0;
  }
}

}  // namespace tavrin
