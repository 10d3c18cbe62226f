#pragma once
// Horizontal stress symbols of a seismotectonic map: at each projected epicentre a pair of bars
// or arrows along SHmax and a pair along SHmin, chosen by the stress regime (stress/regime.h),
// sized on the page, and this layer's own epicentre symbol under them.

#include <cstdint>

namespace tavrin {

struct mapshpar_rec {
  float sizmaxa = 0.4f;   // full-size symbol length in units of 5 cm; epicentre symbol in cm
  float sizmina = 0.13f;  // small symbol length in units of 5 cm
  int32_t iepi = -1;      // epicentre symbol type (ssymboltype codes), 0 none
  int32_t isha = 0;       // -2 SHmin only, -1 SHmax small, 0 both, 1 SHmin small, 2 SHmax only

  void clear() { *this = mapshpar_rec{}; }
};

extern mapshpar_rec mapshpar;

// Set-up of mapshpar under the inter protocol: 2,3 the stored values, 4,5 the defaults
// (announced), any other mode the caller's values, checked (a size that is not a positive
// finite number and an isha outside -2..2 are reset with a warning); an even mode then runs the
// menu; the four values are stored and handed back in every mode.
void smapsh2(float& sizmaxa, float& sizmina, int32_t& iepi, int32_t& isha, int32_t mode);

// Draws, at the n points x, y (user units of the current subplot), the epicentre symbols and
// the stress symbols of azimuth sh (radians clockwise from the user y axis) and regime isv
// (1..3; any other value gives bars after a warning). A point whose position or azimuth is not
// a number gets no symbol. Needs the open plot; the plot's symbol size and type are restored.
void dmapsh2(const float* x, const float* y, const float* sh, const int32_t* isv, int32_t n);

}  // namespace tavrin
