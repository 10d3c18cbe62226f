#pragma once
// Stereonet projections of directions (azimuth clockwise from north, plunge positive downward,
// radians) onto the unit net: Wulff, stereographic (codes 1, 2) and Schmidt, Lambert azimuthal
// equal area (codes 3, 4); the odd codes put north along x, the even ("retrograde") codes
// exchange x and y, which gives the usual view with north up and east to the right.

#include <cstdint>

namespace tavrin {

struct sprojtype_rec {
  int32_t iproj = 0;  // current stereonet projection code, 1..4
  void clear() { iproj = 0; }
};
struct schmidtparams_rec {
  float maxang = 0.0f;  // largest colatitude projected, radians
  float factor = 0.0f;  // radius factor, sqrt 2
  void clear() { *this = schmidtparams_rec{}; }
};
struct wulfparams_rec {
  float maxang = 0.0f;  // largest colatitude projected, radians
  void clear() { *this = wulfparams_rec{}; }
};
extern sprojtype_rec sprojtype;
extern schmidtparams_rec schmidtparams;
extern wulfparams_rec wulfparams;

// n directions under the current code. Each point's two inputs are read before either output
// is written, so x may be az and y may be pl (the great circles are projected in place).
// An unknown code is reported and the projection menu asks for one.
void spron(float* x, float* y, const float* az, const float* pl, int32_t n);
// The two net formulas, direct axes (x = r cos az, y = r sin az); the same aliasing rule.
// A colatitude beyond the net's maxang is drawn on the circle of maxang at its own azimuth.
void wulfn(float* x, float* y, const float* az, const float* pl, int32_t n);
void schmidtn(float* x, float* y, const float* az, const float* pl, int32_t n);

// Set-up of the projection code (in/out). inter 2,3: the stored code; 4..7: code 4, announced;
// even: the menu. Every completed call also resets the chosen net's maximum colatitude.
void sspro(int32_t& iproj, int32_t inter);
// Set-up of the maximum colatitude (degrees, in/out) of each net; 4..7 give 180, announced.
void sschmidt(float& maxang, int32_t inter);
void swulf(float& maxang, int32_t inter);

}  // namespace tavrin
