// Azimuthal projections, polar and oblique: Lambert equal-area (codes 5, 6), stereographic
// (7, 8), orthographic (9, 10), vertical perspective (11, 12), gnomonic (17, 18). Formulas from
// Snyder, Map Projections: A Working Manual (USGS Professional Paper 1395, 1987), polar aspect
// with R = 1: x = rho sin lambda, y = -rho cos lambda (21-30, 21-31 for the north pole), with
// longitude 0 straight below the pole.
//
// The oblique codes turn the sphere first with the matrix of a2b, whose rows soblique builds so
// that the chosen centre becomes the pole of the turned frame (math/coordchge.h), and then run
// the polar formula.

#include <algorithm>
#include <array>
#include <cmath>

#include "math/anglelib.h"
#include "math/coordchge.h"
#include "projection/projlln.h"
#include "projection/projstate.h"

namespace tavrin {

namespace {

// Colatitude limited to the largest angle from the pole: farther points land on its circle.
float colatitude(float phi, float alpha) { return std::min(anglerad.pio2 - phi, alpha); }

// The perspective from a point on the polar axis at distance 1/sin(a/2) from the centre, which
// sees the sphere under the angle a (Snyder 23-1, 23-2 with P = 1/sin(a/2), scaled by
// cos(a/2) so that the horizon circle has radius 1): k = cos(a/2) / (1 - z sin(a/2)),
// x = k y', y = -k x' (rounded once to single), less the origin's offsets.
//
// Near the centre k is about 2 / cos(a/2), 2.3e4 at 179.99 degrees and 2.3e6 at 179.9999:
// every rounding before it is magnified as much. The chain is therefore in double from the
// single-precision angles on (coordchge.h: the unit vector, its colatitude from the
// single-precision pole, and the oblique frame), and the denominator is taken without a
// difference of near-equal terms,
//   1 - z s = (1 - z) + z (1 - s),   1 - z = (x^2 + y^2) / (1 + z),   1 - s = c^2 / (1 + s),
// with s = sin(a/2), c = cos(a/2) and both terms positive on the near side (z > 0): from
// a = 179.975 degrees s rounds to 1 in single precision, and 1 - z s cancelled to 0 around the
// centre. On the far side 1 - z s is at least 1 and needs no care. At the centre the limit is
// c / (c^2 / (1 + s)), finite: the centre lands on the centre. A single-precision chain put the
// pole 4.4e-8 rad off the centre (0.1 units at 179.9999 degrees) and drew the oblique frame's
// rounding as a zigzag of the central meridian.
void perspective(float& xx, float& yy, const double v[3], float cosa2, float sina2, float x0,
                 float y0) {
  const double x = v[0];
  const double y = v[1];
  const double z = v[2];
  const double c = static_cast<double>(cosa2);
  const double s = static_cast<double>(sina2);
  double d;
  if (z > 0.0) {
    d = (x * x + y * y) / (1.0 + z) + z * (c * c / (1.0 + s));
  } else {
    d = 1.0 - z * s;
  }
  const double k = c / d;
  // Rounded once to single, then the offsets subtracted as under every other code: a point
  // and the origin move by the same operation.
  xx = static_cast<float>(k * y) - x0;
  yy = static_cast<float>(-(k * x)) - y0;
}

}  // namespace

// Lambert azimuthal equal-area, polar (Snyder 24-1 with the radius halved: the map is only
// scaled): rho = sin(c/2), c the colatitude.
void lazea2(float* x, float* y, const float* lon, const float* lat, int32_t n) {
  const float alpha = llpparam.w(8);
  const float x0 = llorig.x0;
  const float y0 = llorig.y0;
  for (int32_t i = 0; i < n; ++i) {
    const float lam = lon[i];
    const float r = std::sin(colatitude(lat[i], alpha) / 2.0f);
    x[i] = r * std::sin(lam) - x0;
    y[i] = -(r * std::cos(lam)) - y0;
  }
}

// Stereographic (inversion), polar (Snyder 21-33 with k0 = 1/2): rho = tan(c/2).
void inverspsll(float* x, float* y, const float* lon, const float* lat, int32_t n, float alpha,
                float x0, float y0) {
  for (int32_t i = 0; i < n; ++i) {
    const float lam = lon[i];
    const float r = std::tan(colatitude(lat[i], alpha) / 2.0f);
    x[i] = r * std::sin(lam) - x0;
    y[i] = -(r * std::cos(lam)) - y0;
  }
}

// Orthographic, polar (Snyder 20-8): rho = sin c. With alpha at 180 degrees the far hemisphere
// folds back inside the unit circle.
void orthogpsll(float* x, float* y, const float* lon, const float* lat, int32_t n, float alpha,
                float x0, float y0) {
  for (int32_t i = 0; i < n; ++i) {
    const float lam = lon[i];
    const float r = std::sin(colatitude(lat[i], alpha));
    x[i] = r * std::sin(lam) - x0;
    y[i] = -(r * std::cos(lam)) - y0;
  }
}

// Gnomonic, polar (Snyder 22-6): rho = cot phi, no limit. The equator is at infinity (the
// sentinel); southern points, with rho < 0, come out mirrored through the pole.
void gnomopsll(float* x, float* y, const float* lon, const float* lat, int32_t n, float x0,
               float y0) {
  for (int32_t i = 0; i < n; ++i) {
    const float phi = lat[i];
    const float lam = lon[i];
    const float s = std::sin(phi);
    const float r = s == 0.0f ? proj_infinity : std::cos(phi) / s;
    x[i] = r * std::sin(lam) - x0;
    y[i] = -(r * std::cos(lam)) - y0;
  }
}

// Vertical perspective, polar: the unit vector (x', y', z') of the point, in double
// (math/coordchge.h ll2cc_double), x = k y', y = -k x'. No limit: the far side also lands
// somewhere.
void perspvpsll2(float* x, float* y, const float* lon, const float* lat, int32_t n, float cosa2,
                 float sina2, float x0, float y0) {
  for (int32_t i = 0; i < n; ++i) {
    double v[3];
    ll2cc_double(v, lon[i], lat[i]);
    perspective(x[i], y[i], v, cosa2, sina2, x0, y0);
  }
}

// Orthographic, oblique: the unit vector turned by ab, then x = y', y = -x' (Snyder 20-3, 20-4
// written in the turned frame). No limit: the far hemisphere overlaps the near one.
void orthobl2(float* x, float* y, const float* lon, const float* lat, int32_t n) {
  const float x0 = llorig.x0;
  const float y0 = llorig.y0;
  for (int32_t i = 0; i < n; ++i) {
    float v[3];
    ll2ccn(&v[0], &v[1], &v[2], &lon[i], &lat[i], 1);
    cca2ccb(v, v);
    x[i] = v[1] - x0;
    y[i] = -v[0] - y0;
  }
}

// Vertical perspective, oblique: the polar formula on the unit vector turned by ab, in double
// (the frame of the centre that soblique keeps beside ab).
void persobl2(float* x, float* y, const float* lon, const float* lat, int32_t n) {
  const float sina2 = llpparam.w(5);
  const float cosa2 = llpparam.w(6);
  const float x0 = llorig.x0;
  const float y0 = llorig.y0;
  const std::array<double, 9> ab = ab_double();
  for (int32_t i = 0; i < n; ++i) {
    double v[3];
    ll2cc_double(v, lon[i], lat[i]);
    cca2ccb_double(v, ab);
    perspective(x[i], y[i], v, cosa2, sina2, x0, y0);
  }
}

void spers2() {
  const float half = llpparam.w(8) / 2.0f;
  llpparam.w(5) = std::sin(half);
  llpparam.w(6) = std::cos(half);
}

}  // namespace tavrin
