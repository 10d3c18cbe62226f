#include "plot/usfigure.h"

#include <cmath>
#include <cstdint>

#include "curve/runpoint.h"
#include "math/anglelib.h"
#include "plot/path.h"

namespace tavrin {

void uscircle(float xc, float yc, float r, int32_t n) {
  usacircle(xc, yc, r, 0.0f, anglerad.twopi, n);
}

void usacircle(float xc, float yc, float r, float a1, float a2, int32_t n) {
  if (!std::isfinite(xc) || !std::isfinite(yc) || !std::isfinite(r) || !std::isfinite(a1) ||
      !std::isfinite(a2)) {
    return;
  }
  // The point count in double precision: in single precision (2 pi n) / 2 pi truncates to n - 1
  // for many n, and a whole circle would not close.
  const double q = static_cast<double>(std::fabs(a2 - a1)) * static_cast<double>(n) /
                   static_cast<double>(anglerad.twopi);
  int32_t np = q >= 2147483647.0    ? INT32_MAX
               : q <= -2147483648.0 ? INT32_MIN
                                    : static_cast<int32_t>(q);
  scptnp(np, 1);
  float pti = a1;
  float ptf = a2;
  scptif(pti, ptf, 1);
  scptend(101, 1);
  ptblock_rec& p = ptblock;
  // The angle grows by repeated addition of the step, as every curve user samples.
  p.pt = a1 - p.ptd;
  for (p.ipt = 1; p.ipt <= p.np; ++p.ipt) {
    p.pt = p.pt + p.ptd;
    cc2dbuff.xp(p.ipt) = xc + r * std::cos(p.pt);
    cc2dbuff.yp(p.ipt) = yc + r * std::sin(p.pt);
  }
  usline(cc2dbuff.xp_data(), cc2dbuff.yp_data(), p.np);
}

void usarrow1(const float* x1, const float* y1, const float* x2, const float* y2, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    if (!std::isfinite(x1[i]) || !std::isfinite(y1[i]) || !std::isfinite(x2[i]) ||
        !std::isfinite(y2[i])) {
      continue;
    }
    const float dx = 0.6f * (x2[i] - x1[i]);
    const float dy = 0.6f * (y2[i] - y1[i]);
    const float mx = x1[i] + dx;
    const float my = y1[i] + dy;
    const float px = -0.25f * dy;
    const float py = 0.25f * dx;
    const float xs[2] = {x1[i], mx};
    const float ys[2] = {y1[i], my};
    usline(xs, ys, 2);
    const float xh[4] = {mx + px, mx - px, x2[i], mx + px};
    const float yh[4] = {my + py, my - py, y2[i], my + py};
    usline(xh, yh, 4);
  }
}

}  // namespace tavrin
