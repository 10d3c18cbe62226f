// Cylindrical projections: Mercator (codes 15, 16), transverse Mercator (1, 2) and Lambert's
// cylindrical equal-area (23). Formulas and equation numbers from Snyder, Map Projections: A
// Working Manual (USGS Professional Paper 1395, 1987), with R = 1 or a = 1.

#include <cmath>

#include "math/anglelib.h"
#include "projection/ellipsoid.h"
#include "projection/projlln.h"
#include "projection/projstate.h"

namespace tavrin {

namespace {

// ln tan(pi/4 + phi/2) has no finite value at a pole (single-precision pi/2 lies above pi/2, so
// the tangent turns negative at the north pole and vanishes at the south pole): the sentinel
// with the pole's sign stands for it. A NaN latitude is no pole: it stays NaN, as under every
// other code, so that the callers' checks for non-finite values see it.
float pole_sentinel(float value, float phi) {
  if (std::isfinite(value) || std::isnan(phi)) return value;
  return phi >= 0.0f ? proj_infinity : -proj_infinity;
}

}  // namespace

// Transverse Mercator on the sphere, central meridian lambda0, scale 1 on it, latitude origin
// at the equator (Snyder 8-1, 8-2 with B = cos phi sin(lambda - lambda0)):
//   x = 1/2 ln((1 + B) / (1 - B)),   y = atan(tan phi / cos(lambda - lambda0)).
// Beyond 90 degrees from the central meridian y continues across the north pole (pi/2..3pi/2),
// so the far hemisphere is drawn above the near one instead of folding onto it.
void tm2(float* x, float* y, const float* lon, const float* lat, int32_t n) {
  const float lam0 = llpparam.w(1);
  const float x0 = llorig.x0;
  const float y0 = llorig.y0;
  const float pio2m = angleradi.pio2;
  const float pio2p = anglerads.pio2;
  for (int32_t i = 0; i < n; ++i) {
    const float phi = lat[i];
    const float d = lon[i] - lam0;
    const float b = std::cos(phi) * std::sin(d);
    float xx;
    if (b == 1.0f) {
      xx = proj_infinity;
    } else if (b == -1.0f) {
      xx = -proj_infinity;
    } else {
      xx = 0.5f * std::log((1.0f + b) / (1.0f - b));
    }
    const float ad = std::fabs(d);
    float yy;
    if (ad < pio2m) {
      if (phi >= pio2m) {
        yy = anglerad.pio2;
      } else if (phi <= -pio2m) {
        yy = -anglerad.pio2;
      } else {
        yy = std::atan(std::tan(phi) / std::cos(d));
      }
    } else if (ad <= pio2p) {
      if (phi == 0.0f) {
        yy = 0.0f;
      } else {
        yy = phi > 0.0f ? anglerad.pio2 : -anglerad.pio2;
      }
    } else {
      if (phi >= pio2m) {
        yy = anglerad.pio2;
      } else if (phi <= -pio2m) {
        yy = anglerad.pi3o2;
      } else {
        yy = std::atan(std::tan(phi) / std::cos(d)) + anglerad.pi;
      }
    }
    x[i] = xx - x0;
    y[i] = yy - y0;
  }
}

// Transverse Mercator on the ellipsoid, k0 = 1, latitude origin at the equator (Snyder 8-9,
// 8-10 with N = 1/sqrt(1 - e^2 sin^2 phi) (4-20), T = tan^2 phi (8-13), C = e'^2 cos^2 phi (8-14),
// A = (lambda - lambda0) cos phi (8-15), M the meridian arc (3-21)).
// The series takes A up to its sixth power: lambda - lambda0 is reduced into a turn first
// (exactly: the IEEE remainder by single-precision 2 pi leaves every difference within half a
// turn as it is), so that a longitude given many turns on, 1e8 degrees and beyond, gives the
// point it stands for instead of overflowing single precision.
void tme2(float* x, float* y, const float* lon, const float* lat, int32_t n) {
  const float lam0 = llpparam.w(1);
  const float x0 = llorig.x0;
  const float y0 = llorig.y0;
  const float e2 = ellipsoid.e2;
  const float ep2 = ellipsoid.ep2;
  for (int32_t i = 0; i < n; ++i) {
    const float phi = lat[i];
    const float lam = lon[i];
    const float s = std::sin(phi);
    const float c = std::cos(phi);
    const float tn = std::tan(phi);
    const float nn = 1.0f / std::sqrt(1.0f - e2 * (s * s));
    const float t = tn * tn;
    const float cc = ep2 * (c * c);
    const float a = std::remainder(lam - lam0, anglerad.twopi) * c;
    float m;
    lat2disel(&m, &phi, 1);
    const float a2 = a * a;
    const float a3 = a2 * a;
    const float a4 = a2 * a2;
    const float a5 = a4 * a;
    const float a6 = a4 * a2;
    const float xx =
        nn * (a + ((1.0f - t) + cc) * a3 / 6.0f +
              ((((5.0f - 18.0f * t) + t * t) + 72.0f * cc) - 58.0f * ep2) * a5 / 120.0f);
    const float yy =
        m + nn * tn *
                (a2 / 2.0f + (((5.0f - t) + 9.0f * cc) + 4.0f * (cc * cc)) * a4 / 24.0f +
                 ((((61.0f - 58.0f * t) + t * t) + 600.0f * cc) - 330.0f * ep2) * a6 / 720.0f);
    x[i] = xx - x0;
    y[i] = yy - y0;
  }
}

// Mercator on the sphere, centred on longitude 0 (Snyder 7-1, 7-2):
//   x = lambda, y = ln tan(pi/4 + phi/2).
void mersphe2(float* x, float* y, const float* lon, const float* lat, int32_t n) {
  const float x0 = llorig.x0;
  const float y0 = llorig.y0;
  for (int32_t i = 0; i < n; ++i) {
    const float phi = lat[i];
    const float lam = lon[i];
    const float yy = pole_sentinel(std::log(std::tan(phi / 2.0f + anglerad.pio4)), phi);
    x[i] = lam - x0;
    y[i] = yy - y0;
  }
}

// Mercator on the ellipsoid, centred on longitude 0 (Snyder 7-6, 7-7):
//   x = lambda, y = ln[tan(pi/4 + phi/2) ((1 - e sin phi) / (1 + e sin phi))^(e/2)].
void merel2(float* x, float* y, const float* lon, const float* lat, int32_t n) {
  const float x0 = llorig.x0;
  const float y0 = llorig.y0;
  const float e = ellipsoid.e;
  for (int32_t i = 0; i < n; ++i) {
    const float phi = lat[i];
    const float lam = lon[i];
    const float es = e * std::sin(phi);
    const float q = std::pow((1.0f - es) / (1.0f + es), e / 2.0f);
    const float yy = pole_sentinel(std::log(std::tan(anglerad.pio4 + phi / 2.0f) * q), phi);
    x[i] = lam - x0;
    y[i] = yy - y0;
  }
}

// Lambert's cylindrical equal-area, normal aspect, centred on longitude 0 (Snyder 10-1, 10-2):
//   x = lambda, y = sin phi.
void lcnesphe2(float* x, float* y, const float* lon, const float* lat, int32_t n) {
  const float x0 = llorig.x0;
  const float y0 = llorig.y0;
  for (int32_t i = 0; i < n; ++i) {
    const float phi = lat[i];
    const float lam = lon[i];
    x[i] = lam - x0;
    y[i] = std::sin(phi) - y0;
  }
}

}  // namespace tavrin
