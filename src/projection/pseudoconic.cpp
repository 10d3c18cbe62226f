// Pseudo-conic equal-area projections: Bonne (code 20) and Werner (code 21), centred on
// longitude 0. Formulas from Snyder, Map Projections: A Working Manual (USGS Professional Paper
// 1395, 1987), with R = 1, the latitude origin on the standard parallel (Bonne) or the pole.

#include <cmath>

#include "math/anglelib.h"
#include "projection/projlln.h"
#include "projection/projstate.h"

namespace tavrin {

// Bonne (Snyder 19-1 to 19-4): rho = cot phi1 + phi1 - phi, E = lambda cos phi / rho,
//   x = rho sin E, y = cot phi1 - rho cos E.
// rho = 0 is the apex, reached only by the pole with phi1 at 90 degrees (Werner's case): the
// point (0, cot phi1) instead of 0/0. phi1 = 0 (cot phi1 infinite): the limit of the formulas,
// the sinusoidal x = lambda cos phi, y = phi.
// Near that limit cot phi1 is large and y the small difference of two terms close to it (errors
// of 3.9e-4 at 0.01 degree); it is taken as
//   y = (phi - phi1) cos E + cot phi1 (1 - cos E), with 1 - cos E = 2 sin^2(E/2),
// and phi1 from the first latitude, word 3: the word phi1 + cot phi1 no longer holds it.
void bonnesph2(float* x, float* y, const float* lon, const float* lat, int32_t n) {
  const float cotp1 = llpparam.w(5);
  const float rho1 = llpparam.w(6);
  const float phi1 = llpparam.w(3);
  const float x0 = llorig.x0;
  const float y0 = llorig.y0;
  const bool sinusoidal = !std::isfinite(cotp1);
  for (int32_t i = 0; i < n; ++i) {
    const float phi = lat[i];
    const float lam = lon[i];
    float xx;
    float yy;
    if (sinusoidal) {
      xx = lam * std::cos(phi);
      yy = phi;
    } else {
      const float rho = rho1 - phi;
      if (rho == 0.0f) {
        xx = 0.0f;
        yy = cotp1;
      } else {
        const float e = lam * std::cos(phi) / rho;
        const float h = std::sin(e / 2.0f);
        xx = rho * std::sin(e);
        yy = (phi - phi1) * std::cos(e) + cotp1 * (2.0f * (h * h));
      }
    }
    x[i] = xx - x0;
    y[i] = yy - y0;
  }
}

// cot phi1, and the radius of the standard parallel's arc phi1 + cot phi1 (Snyder 19-1 at
// phi = 0 measured from the apex). phi1 = 0 leaves cot phi1 infinite, which bonnesph2 takes for
// the sinusoidal limit.
void sbonnesph2() {
  const float phi1 = llpparam.w(3);
  llpparam.w(5) = std::cos(phi1) / std::sin(phi1);
  llpparam.w(6) = phi1 + llpparam.w(5);
}

// Werner, Bonne with phi1 at the pole (Snyder 19-1 to 19-4 with cot phi1 = 0):
//   rho = pi/2 - phi, E = lambda cos phi / rho, x = rho sin E, y = -rho cos E;
// the north pole (rho = 0) at (0, 0).
void wernesphe2(float* x, float* y, const float* lon, const float* lat, int32_t n) {
  const float x0 = llorig.x0;
  const float y0 = llorig.y0;
  for (int32_t i = 0; i < n; ++i) {
    const float phi = lat[i];
    const float lam = lon[i];
    const float rho = anglerad.pio2 - phi;
    float xx = 0.0f;
    float yy = 0.0f;
    if (rho != 0.0f) {
      const float e = lam * std::cos(phi) / rho;
      xx = rho * std::sin(e);
      yy = -(rho * std::cos(e));
    }
    x[i] = xx - x0;
    y[i] = yy - y0;
  }
}

}  // namespace tavrin
