#pragma once
// Angle constants and small angle routines. Radians inside every computation, degrees only at
// the dialogue and file boundary. All constants derive in single precision from the one literal
// pi/2 = 1.5707964 (bits 3FC90FDB); they are zero until trigoset first runs.
//
// Array routines read n once, do nothing for n <= 0 and finish element i (inputs read, output
// written) before element i+1, so an output array may be the input array.

#include <cstdint>

namespace tavrin {

struct trig_rec {
  float pi = 0.0f;
  float pio2 = 0.0f;
  float pio4 = 0.0f;
  float dtor = 0.0f;
  float pio2m = 0.0f;  // pio2 - 1e-5
  float pio2p = 0.0f;  // pio2 + 1e-5
  void clear() { *this = trig_rec{}; }
};

struct anglerad_rec {
  float pio4 = 0.0f;
  float pio3 = 0.0f;
  float pio2 = 0.0f;
  float pi3o4 = 0.0f;
  float pi = 0.0f;
  float pi3o2 = 0.0f;
  float twopi = 0.0f;
  float dtor = 0.0f;
  float rtod = 0.0f;  // 180/pi in single precision: 57.2957764, one ulp below the nearest value
  void clear() { *this = anglerad_rec{}; }
};

// The seven multiples of pi of anglerad moved by the tolerance 1e-5: angleradi below
// (anglerad word - 1e-5), anglerads above (word + 1e-5). Field names follow anglerad.
struct angletol_rec {
  float pio4 = 0.0f;
  float pio3 = 0.0f;
  float pio2 = 0.0f;
  float pi3o4 = 0.0f;
  float pi = 0.0f;
  float pi3o2 = 0.0f;
  float twopi = 0.0f;
  void clear() { *this = angletol_rec{}; }
};
using angleradi_rec = angletol_rec;
using anglerads_rec = angletol_rec;

extern trig_rec trig;
extern anglerad_rec anglerad;
extern angleradi_rec angleradi;
extern anglerads_rec anglerads;

// Fills the four records; prints its heading and two lines at every output level.
void trigoset();

float rad(float x);  // degrees -> radians: dtor * x
float deg(float x);  // radians -> degrees: rtod * x
void deg2rad(float* out, const float* in, int32_t n);
void rad2deg(float* out, const float* in, int32_t n);

// Polar angle of (x, y) in (-pi, pi]: the arctangent of the single-precision quotient y/x,
// corrected by +-pi for x < 0 (not atan2, whose last bits differ). (0, 0) gives pi/2; a NaN
// argument gives NaN.
float panglerad(float x, float y);
// The same rules element by element; an element that matches none of them (a NaN) is left as
// it was.
void xy2t(float* t, const float* x, const float* y, int32_t n);

// Angles reduced into [0, 2pi) (with the rounding ends of modulr).
void na2pin(float* out, const float* in, int32_t n);
// in(i) reduced into [0, p) by the exact truncated remainder; p > 0.
void modulr(float* out, const float* in, float p, int32_t n);
// in(i) reduced into [origin, origin + p).
void modulro(float* out, const float* in, float p, float origin, int32_t n);
// Cyclic index: iin(i) reduced into 1..ip; ip >= 1.
void moduri(int32_t* iout, const int32_t* iin, int32_t ip, int32_t n);

}  // namespace tavrin
