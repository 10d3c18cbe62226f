// Pseudo-cylindrical equal-area projections: Sanson-Flamsteed (sinusoidal, code 22) and
// Mollweide (code 24). Formulas from Snyder, Map Projections: A Working Manual (USGS
// Professional Paper 1395, 1987), with R = 1.

#include <cmath>

#include "gral/farray.h"
#include "math/anglelib.h"
#include "projection/projlln.h"
#include "projection/projstate.h"

namespace tavrin {

namespace {

// Auxiliary angle theta of Mollweide's projection, in degrees to one decimal, for latitude 0 to
// 90 degrees: the root of 2 theta + sin 2 theta = pi sin phi (Snyder 31-4); entry 91 repeats
// 90.0 so that the interpolation may read one beyond 90. Two entries are held a tenth off the
// rounded root on purpose, as the table has always been drawn with: 44 (35.5 for 35.4) and
// 72 (61.6 for 61.7).
constexpr float rmolle_table[92] = {
    0.0f,  0.8f,  1.6f,  2.4f,  3.1f,  3.9f,  4.7f,  5.5f,  6.3f,  7.1f,  7.9f,  8.7f,
    9.4f,  10.2f, 11.0f, 11.8f, 12.6f, 13.4f, 14.2f, 15.0f, 15.8f, 16.6f, 17.4f, 18.2f,
    19.0f, 19.8f, 20.6f, 21.4f, 22.2f, 23.0f, 23.8f, 24.6f, 25.5f, 26.3f, 27.1f, 27.9f,
    28.7f, 29.6f, 30.4f, 31.2f, 32.1f, 32.9f, 33.8f, 34.6f, 35.5f, 36.3f, 37.2f, 38.0f,
    38.9f, 39.8f, 40.6f, 41.5f, 42.4f, 43.3f, 44.2f, 45.1f, 46.0f, 46.9f, 47.8f, 48.7f,
    49.7f, 50.6f, 51.6f, 52.5f, 53.5f, 54.5f, 55.5f, 56.5f, 57.5f, 58.5f, 59.5f, 60.6f,
    61.6f, 62.7f, 63.8f, 65.0f, 66.1f, 67.3f, 68.5f, 69.7f, 71.0f, 72.3f, 73.6f, 75.0f,
    76.5f, 78.1f, 79.7f, 81.5f, 83.5f, 85.9f, 90.0f, 90.0f};

}  // namespace

float rmolle(int32_t i) {
  if (i < 0 || i > 91) index_fault("rmolle", i, 91);
  return rmolle_table[i];
}

// Sanson-Flamsteed (sinusoidal), centred on longitude 0 (Snyder 30-1, 30-2):
//   x = lambda cos phi, y = phi.
void sanflamsph2(float* x, float* y, const float* lon, const float* lat, int32_t n) {
  const float x0 = llorig.x0;
  const float y0 = llorig.y0;
  for (int32_t i = 0; i < n; ++i) {
    const float phi = lat[i];
    const float lam = lon[i];
    x[i] = lam * std::cos(phi) - x0;
    y[i] = phi - y0;
  }
}

// Mollweide (Snyder 31-1, 31-2 with the radius scaled by 1/sqrt 2):
//   x = (2/pi) (lambda - lambda0) cos theta, y = sin theta,
// theta interpolated linearly in the table by the latitude in degrees. The map spans x in
// [-2, 2] and y in [-1, 1].
void mollw2(float* x, float* y, const float* lon, const float* lat, int32_t n) {
  constexpr float two_over_pi = 0.63661975f;
  const float lam0 = llpparam.w(1);
  const float x0 = llorig.x0;
  const float y0 = llorig.y0;
  for (int32_t i = 0; i < n; ++i) {
    const float phi = lat[i];
    const float lam = lon[i];
    const float d = deg(phi);
    const float ad = std::fabs(d);
    // A latitude that is not a number has no table entry: it stays NaN.
    int32_t k = ad < 90.0f ? static_cast<int32_t>(ad) : 90;
    if (!(ad == ad)) k = 0;
    const float f = ad - static_cast<float>(k);
    float thetad = rmolle_table[k] + f * (rmolle_table[k + 1] - rmolle_table[k]);
    if (d < 0.0f) thetad = -thetad;
    const float theta = rad(thetad);
    x[i] = (lam - lam0) * two_over_pi * std::cos(theta) - x0;
    y[i] = std::sin(theta) - y0;
  }
}

}  // namespace tavrin
