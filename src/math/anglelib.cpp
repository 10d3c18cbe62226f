#include "math/anglelib.h"

#include <cmath>
#include <limits>

#include "gral/fmtio.h"
#include "gral/headtail.h"
#include "gral/sio.h"
#include "gral/units.h"

namespace tavrin {

trig_rec trig;
anglerad_rec anglerad;
angleradi_rec angleradi;
anglerads_rec anglerads;

namespace {

// The tolerance of the moved angles; subtracting it is adding its negation (same result).
constexpr float angle_tol = 1e-5f;

// Truncated remainder of two singles: exact, so it is itself a single (fmod rounds nothing).
// v >= p: the remainder; 0 <= v < p: v; otherwise (v < 0 or NaN) the remainder, in (-p, 0],
// moved up by p unless it is zero (a negative multiple of p keeps its negative zero).
float modulr_one(float v, float p) {
  if (v >= p) return std::fmod(v, p);
  if (v >= 0.0f) return v;
  const float r = std::fmod(v, p);
  if (r == 0.0f) return r;
  return r + p;
}

// The five rules of the polar angle; false when none applies (a NaN argument).
bool polar_angle(float x, float y, float& t) {
  if (x > 0.0f) {
    t = std::atan(y / x);
  } else if (x == 0.0f) {
    if (y >= 0.0f) {
      t = anglerad.pio2;
    } else if (y < 0.0f) {
      t = -anglerad.pio2;
    } else {
      return false;
    }
  } else if (x < 0.0f) {
    if (y >= 0.0f) {
      t = std::atan(y / x) + anglerad.pi;
    } else if (y < 0.0f) {
      t = std::atan(y / x) - anglerad.pi;
    } else {
      return false;
    }
  } else {
    return false;
  }
  return true;
}

}  // namespace

void trigoset() {
  constexpr routine_id id_trigoset{"trigoset   ", " 7.1", "15-12-2008"};
  submenuhead(id_trigoset);
  wrfmt(iocom.isou, "(1x,a)", {"Initializing /trig/ block"});
  trig.pio2 = 1.5707964f;
  trig.pi = 2.0f * trig.pio2;
  trig.pio4 = 0.5f * trig.pio2;
  trig.dtor = trig.pio2 / 90.0f;
  trig.pio2m = trig.pio2 + -angle_tol;
  trig.pio2p = trig.pio2 + angle_tol;

  wrfmt(iocom.isou, "(1x,a)", {"Initializing /anglerad/ block"});
  const float p = trig.pi;
  anglerad.pi = p;
  anglerad.pio2 = 0.5f * p;
  anglerad.pio3 = p / 3.0f;
  anglerad.pio4 = 0.25f * p;
  // 3*pi is rounded before it is scaled: the bit patterns depend on it.
  anglerad.pi3o4 = (3.0f * p) * 0.25f;
  anglerad.pi3o2 = (3.0f * p) * 0.5f;
  anglerad.twopi = 2.0f * p;
  const float anglerad_rec::*const words[] = {
      &anglerad_rec::pio4, &anglerad_rec::pio3,  &anglerad_rec::pio2, &anglerad_rec::pi3o4,
      &anglerad_rec::pi,   &anglerad_rec::pi3o2, &anglerad_rec::twopi};
  float angletol_rec::*const tols[] = {
      &angletol_rec::pio4, &angletol_rec::pio3,  &angletol_rec::pio2, &angletol_rec::pi3o4,
      &angletol_rec::pi,   &angletol_rec::pi3o2, &angletol_rec::twopi};
  for (int k = 0; k < 7; ++k) angleradi.*tols[k] = anglerad.*words[k] + -angle_tol;
  for (int k = 0; k < 7; ++k) anglerads.*tols[k] = anglerad.*words[k] + angle_tol;
  anglerad.dtor = p / 180.0f;
  anglerad.rtod = 180.0f / p;
}

float rad(float x) { return anglerad.dtor * x; }

float deg(float x) { return anglerad.rtod * x; }

void deg2rad(float* out, const float* in, int32_t n) {
  for (int32_t i = 0; i < n; ++i) out[i] = anglerad.dtor * in[i];
}

void rad2deg(float* out, const float* in, int32_t n) {
  for (int32_t i = 0; i < n; ++i) out[i] = anglerad.rtod * in[i];
}

float panglerad(float x, float y) {
  float t;
  if (polar_angle(x, y, t)) return t;
  return std::numeric_limits<float>::quiet_NaN();
}

void xy2t(float* t, const float* x, const float* y, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    float v;
    if (polar_angle(x[i], y[i], v)) t[i] = v;
  }
}

void na2pin(float* out, const float* in, int32_t n) {
  const float p = anglerad.twopi;
  for (int32_t i = 0; i < n; ++i) {
    const float v = in[i];
    out[i] = (v >= p || v < 0.0f) ? modulr_one(v, p) : v;
  }
}

void modulr(float* out, const float* in, float p, int32_t n) {
  for (int32_t i = 0; i < n; ++i) out[i] = modulr_one(in[i], p);
}

void modulro(float* out, const float* in, float p, float origin, int32_t n) {
  for (int32_t i = 0; i < n; ++i) out[i] = modulr_one(in[i] - origin, p) + origin;
}

void moduri(int32_t* iout, const int32_t* iin, int32_t ip, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    const int32_t k = iin[i];
    if (k > ip) {
      const int32_t r = k % ip;
      iout[i] = r == 0 ? ip : r;
    } else if (k >= 1) {
      iout[i] = k;
    } else {
      iout[i] = k % ip + ip;
    }
  }
}

}  // namespace tavrin
