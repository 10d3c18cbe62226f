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
// a = |phi|, b = |d|, T = (2a/pi) / (1 + sqrt(1 - 4a^2/pi^2)) the height of the parallel on the
// central meridian:
//   the parallel's circle passes through (0, T) and (sqrt q, u) on the bounding circle, with
//   u = a / (pi - a), q = 1 - u^2: radius dp = (q + c^2) / (2c), c = u - T, centre (0, dp + T);
//   the meridian's circle passes through both poles and (b/pi, 0): radius
//   R = (pi^2/b + b) / (2 pi), centre (-f, 0), f = R - b/pi;
// their intersection by the law of cosines in the triangle of the two centres and the point.
// The signs of d and phi are put back at the end; the centre and the poles are special cases.
void grinte2(float* x, float* y, const float* lon, const float* lat, int32_t n) {
  const float lam0 = llpparam.w(1);
  const float x0 = llorig.x0;
  const float y0 = llorig.y0;
  const float pi = anglerad.pi;
  const float half_degree = rad(0.5f);
  for (int32_t i = 0; i < n; ++i) {
    const float phi = lat[i];
    float d = lon[i] - lam0;
    if (std::fabs(d) < half_degree) d = 0.0f;
    float xx = 0.0f;
    float yy = 0.0f;
    if (!(phi == 0.0f && d == 0.0f)) {
      const float a = std::fabs(phi);
      const float b = std::fabs(d);
      const float s = std::sqrt(1.0f - 4.0f * a * a / (pi * pi));
      const float t = (2.0f * a / pi) / (1.0f + s);
      if (phi == 0.0f) {
        xx = b / pi;
        yy = 0.0f;
      } else if (d == 0.0f) {
        xx = 0.0f;
        yy = t;
      } else if (std::fabs(a - anglerad.pio2) <= 1e-5f) {
        xx = 0.0f;
        yy = 1.0f;
      } else {
        const float u = a / (pi - a);
        const float c = u - t;
        const float q = 1.0f - u * u;
        const float dp = (q + c * c) / (2.0f * c);
        const float e = dp + t;
        const float r = (pi * pi / b + b) / (2.0f * pi);
        const float f = r - b / pi;
        const float g = std::sqrt(e * e + f * f);
        const float cosa = (r * r + g * g - dp * dp) / (2.0f * r * g);
        const float sina = std::sqrt(std::fabs(1.0f - cosa * cosa));
        yy = r * ((e / g) * cosa - (f / g) * sina);
        xx = r * ((e / g) * sina + (f / g) * cosa) - f;
      }
      if (d < 0.0f) xx = -xx;
      if (phi < 0.0f) yy = -yy;
    }
    x[i] = xx - x0;
    y[i] = yy - y0;
  }
}

}  // namespace tavrin
