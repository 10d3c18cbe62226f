#include "math/euler.h"

#include <cmath>

#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/sio.h"
#include "gral/units.h"
#include "math/anglelib.h"

namespace tavrin {

namespace {

constexpr routine_id id_se1232eu{"se1232eu   ", " 2.0", "29-09-2003"};

// 1 + 2^-20 (bits 3F800008): how far se(3,3) may stray past +-1 before the reset is an error.
constexpr float unit_eps_bound = 0x1.00001p0f;

// Element (r, c) of matrix i (all 1-based) in a stack of 3 x 3 matrices.
constexpr int32_t sat(int r, int c, int32_t i) { return (i - 1) * 9 + (c - 1) * 3 + (r - 1); }

// The frame of a vertical s3: v is the value before the reset, reset the value stored.
void report_vertical(int32_t i, float v, float reset, frame_site site = {}) {
  const bool warn = v > 1.0f ? v <= unit_eps_bound : v >= -unit_eps_bound;
  site = site.labelled(reset > 0.0f ? "Vertical s3 ===> reset se(3,3) = 1"
                                    : "Vertical s3 ===> reset se(3,3) = -1");
  if (warn) {
    warninghead(id_se1232eu, site);
  } else {
    errorhead(id_se1232eu, site);
  }
  wrfmt(iocom.isou, "(5(x,a,x,i6))", {"data number =", i});
  wrfmt(iocom.isou, "(5(x,a))", {"Vertical s3"});
  if (v > 1.0f) {
    if (warn) {
      wrfmt(iocom.isou, "(5(x,a,x,f8.5))", {"1 < se(3,3) =", v, "< 1+eps"});
    } else {
      wrfmt(iocom.isou, "(5(x,a,x,f8.5))", {"1 < se(3,3) =", v});
    }
  } else {
    wrfmt(iocom.isou, "(5(x,a,x,f8.5))", {warn ? "-1-eps < se(3,3) =" : "se(3,3) =", v, "< -1"});
  }
  wrfmt(iocom.isou, "(5(x,a,x,f8.5))", {"===> reset se(3,3) =", reset});
  if (warn) {
    warningtail00();
  } else {
    errortail00();
  }
}

}  // namespace

void eu2se123(float* se, const float* theta, const float* phi, const float* psi, int32_t n,
              int32_t /*ndim*/) {
  for (int32_t i = 1; i <= n; ++i) {
    const float t = theta[i - 1];
    const float p = phi[i - 1];
    const float q = psi[i - 1];
    const float ct = std::cos(t);
    const float st = std::sin(t);
    const float cp = std::cos(p);
    const float sp = std::sin(p);
    const float cs = std::cos(q);
    const float ss = std::sin(q);
    se[sat(1, 1, i)] = cs * ct - (cp * st) * ss;
    se[sat(2, 1, i)] = (cp * ct) * ss + cs * st;
    se[sat(3, 1, i)] = ss * sp;
    se[sat(1, 2, i)] = -((cp * st) * cs + ss * ct);
    se[sat(2, 2, i)] = (cp * ct) * cs - st * ss;
    se[sat(3, 2, i)] = cs * sp;
    se[sat(1, 3, i)] = sp * st;
    se[sat(2, 3, i)] = -(sp * ct);
    se[sat(3, 3, i)] = cp;
  }
}

void se1232eu(float* theta, float* phi, float* psi, float* se, int32_t n, int32_t /*ndim*/) {
  for (int32_t i = 1; i <= n; ++i) {
    const float v = se[sat(3, 3, i)];
    if (std::fabs(v) < 1.0f) {
      const float s = std::sqrt(1.0f - v * v);
      phi[i - 1] = std::acos(v);
      theta[i - 1] = panglerad(-(se[sat(2, 3, i)] / s), se[sat(1, 3, i)] / s);
      psi[i - 1] = panglerad(se[sat(3, 2, i)] / s, se[sat(3, 1, i)] / s);
      continue;
    }
    // Vertical case (|v| >= 1 or NaN): the rotation about the vertical goes wholly into psi.
    if (v > 1.0f) {
      se[sat(3, 3, i)] = 1.0f;
      report_vertical(i, v, 1.0f);
    } else if (v < -1.0f) {
      se[sat(3, 3, i)] = -1.0f;
      report_vertical(i, v, -1.0f);
    }
    const float w = se[sat(3, 3, i)];
    theta[i - 1] = 0.0f;
    phi[i - 1] = std::acos(w);
    if (w == -1.0f) {
      psi[i - 1] = panglerad(se[sat(1, 1, i)], -se[sat(2, 1, i)]);
    } else {
      psi[i - 1] = panglerad(se[sat(1, 1, i)], se[sat(2, 1, i)]);
    }
  }
}

}  // namespace tavrin
