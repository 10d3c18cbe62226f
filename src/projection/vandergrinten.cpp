// Van der Grinten (code 25), the sphere drawn inside a circle, normalised so that the equator
// runs from -1 to 1 and the poles lie at y = +-1 (Snyder, Map Projections: A Working Manual,
// USGS Professional Paper 1395, 1987, section 29: meridians and parallels are arcs of circles;
// here the intersection of the two arcs is found in the plane, the construction Snyder
// describes before 29-1).

#include <cmath>

#include "math/anglelib.h"
#include "projection/projlln.h"
#include "projection/projstate.h"

namespace tavrin {

// With d = lambda - lambda0 (taken as 0 within half a degree of the central meridian),
// a = |phi|, b = |d|, k = 2a/pi, s = sqrt(1 - k^2), T = k / (1 + s) the height of the parallel
// on the central meridian:
//   the parallel's circle passes through (0, T) and (sqrt q, u) on the bounding circle, with
//   u = a / (pi - a) = k / (2 - k), q = 1 - u^2: radius dp = (q + c^2) / (2c), c = u - T,
//   centre (0, dp + T);
//   the meridian's circle passes through both poles and (b/pi, 0): radius
//   R = (pi^2/b + b) / (2 pi), centre (-f, 0), f = R - b/pi;
// their intersection by the law of cosines in the triangle of the two centres and the point.
// The signs of d and phi are put back at the end; the centre and the poles are special cases.
//
// Near the equator u and T agree to the square of k and dp grows as 1/k^2, so both are taken
// in forms without a difference of close terms:
//   c = u - T = k^2 (1 + s - k) / ((2 - k) (1 + s)^2), from 1 - s = k^2 / (1 + s);
//   g^2 - dp^2 = (dp + T)^2 + f^2 - dp^2 = 2 dp T + T^2 + f^2 in the law of cosines.
// As differences they lost the point within a thousandth of a degree of the equator (16 per
// cent of y at 0.001 degree) and gave NaN below 1e-16 rad, where c rounded to 0.
void grinte2(float* x, float* y, const float* lon, const float* lat, int32_t n) {
  const float lam0 = llpparam.w(1);
  const float x0 = llorig.x0;
  const float y0 = llorig.y0;
  const float half_degree = rad(0.5f);
  for (int32_t i = 0; i < n; ++i) {
    const float phi = lat[i];
    float d = lon[i] - lam0;
    if (std::fabs(d) < half_degree) d = 0.0f;
    float xx = 0.0f;
    float yy = 0.0f;
    if (!(phi == 0.0f && d == 0.0f)) {
      // The construction runs in double: near the equator c = u - T keeps only the square of
      // a/pi, near the central meridian cos A lies within b^2 of 1, and in single precision
      // either cancellation moves the point by hundreds of kilometres.
      const double pi = static_cast<double>(anglerad.pi);
      const double a = std::fabs(static_cast<double>(phi));
      const double b = std::fabs(static_cast<double>(d));
      const double k = 2.0 * a / pi;
      const double s = std::sqrt(1.0 - k * k);
      const double t = k / (1.0 + s);
      if (phi == 0.0f) {
        xx = static_cast<float>(b / pi);
        yy = 0.0f;
      } else if (d == 0.0f) {
        xx = 0.0f;
        yy = static_cast<float>(t);
      } else if (std::fabs(a - static_cast<double>(anglerad.pio2)) <= 1e-5) {
        xx = 0.0f;
        yy = 1.0f;
      } else {
        const double u = k / (2.0 - k);
        const double c = k * k * (1.0 + s - k) / ((2.0 - k) * ((1.0 + s) * (1.0 + s)));
        const double q = 1.0 - u * u;
        const double dp = (q + c * c) / (2.0 * c);
        const double e = dp + t;
        const double r = (pi * pi / b + b) / (2.0 * pi);
        const double f = r - b / pi;
        const double g = std::sqrt(e * e + f * f);
        const double cosa = (r * r + 2.0 * dp * t + t * t + f * f) / (2.0 * r * g);
        const double sina = std::sqrt(std::fabs(1.0 - cosa * cosa));
        yy = static_cast<float>(r * ((e / g) * cosa - (f / g) * sina));
        xx = static_cast<float>(r * ((e / g) * sina + (f / g) * cosa) - f);
      }
      if (d < 0.0f) xx = -xx;
      if (phi < 0.0f) yy = -yy;
    }
    x[i] = xx - x0;
    y[i] = yy - y0;
  }
}

}  // namespace tavrin
