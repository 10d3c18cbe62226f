#pragma once
// Points of the unit sphere between longitude-latitude (radians, east and north positive) and
// direction cosines (x toward longitude 0 on the equator, y toward 90 E, z toward the north
// pole), and the change of Cartesian frame xb = ab . xa with the matrix of record a2b.
//
// Array routines read n once, do nothing for n <= 0 and finish point i before point i+1, so
// outputs may share storage with inputs (the curve buffers are converted in place).

#include <array>
#include <cstdint>

#include "gral/farray.h"

namespace tavrin {

struct a2b_rec {
  farray2<float, 3, 3> ab;  // column-major; zero until smatab33 first stores it
  // The frame of the oblique centre in double precision (rows south, east, centre, from
  // keep_centre_frame), and the ab stored beside it: it stands for ab only while ab is still
  // that matrix. Near 180 degrees the perspective magnifies the rounding of ab itself.
  std::array<double, 9> abd{};  // row-major
  std::array<float, 9> abd_beside{};
  void clear() { *this = a2b_rec{}; }
};

extern a2b_rec a2b;

void ll2ccn(float* x, float* y, float* z, const float* lon, const float* lat, int32_t n);
// A vector whose squared length is off 1 by more than 5e-5 is normalised first, with a warning
// frame when its length is off 1 by more than 1e-4. The poles get longitude 0.
void cc2lln(float* lon, float* lat, const float* vx, const float* vy, const float* vz, int32_t n);
void cca2ccb(float* xb, const float* xa);  // xb = ab . xa; xb may be xa
void lla2llb(float* lonb, float* latb, const float* lona, const float* lata, int32_t n);

// The double-precision chain of the perspectives (codes 11, 12), whose scale near the centre,
// 2 / cos(a/2), magnifies any rounding before it (2.3e6 at 179.9999 degrees).
// The unit vector of (lon, lat) in double, its colatitude taken from the single-precision pole
// anglerad.pio2 (the radians of 90 degrees, 4.4e-8 rad past the true pole): so the pole, and
// the latitude clamped there, is the centre of the polar frame exactly.
void ll2cc_double(double v[3], float lon, float lat);
// Stores, beside the ab just stored, the frame whose pole is the centre (lonc, latc), radians,
// in double: rows toward the south on the centre's meridian, toward the east, the centre.
void keep_centre_frame(float lonc, float latc);
// ab in double, row-major: the double frame while ab is still the matrix stored beside it, else
// ab itself, widened. Taken once for a run of points: ab does not change within one.
std::array<double, 9> ab_double();
// v := ab . v in double, with ab from ab_double.
void cca2ccb_double(double v[3], const std::array<double, 9>& ab);

// Sets up the frame-change matrix and stores it into a2b.ab (column-major 3 x 3 aba).
// inter 0/1: the caller's aba; 2/3: a2b.ab; 4/5: the identity, announced. Even values then run
// the editing dialogue; every value stores aba into a2b.ab.
void smatab33(float* aba, int32_t inter);

}  // namespace tavrin
