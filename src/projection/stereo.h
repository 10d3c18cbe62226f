#pragma once
// Stereonet projections of directions: Wulff (1, 2) and Schmidt (3, 4), direct or retrograde axes.

#include <cstdint>

namespace tavrin {

struct sprojtype_rec {
  int32_t iproj = 0;  // current stereonet projection code, 1..4
  void clear() { iproj = 0; }
};
extern sprojtype_rec sprojtype;

// Set-up of the stereonet projection code (in/out).
void sspro(int32_t& iproj, int32_t inter);

}  // namespace tavrin
