#pragma once
// The reference ellipsoid (record ellipsoid in projection/projstate.h): its set-up and the
// meridian arc.

#include <cstdint>

namespace tavrin {

// iel 1..9 in/out. inter 4, 5: GRS80, announced; 2, 3: the number kept from the last call;
// other values: iel as passed, reported and reset to 1 when outside 1..9. Even values (and a
// kept number that names no ellipsoid) run the menu. Every call prints the information block
// and recomputes the derived words.
void sellipsoid(int32_t& iel, int32_t inter);

// Meridian arc from the equator to lat (radians), divided by a (Snyder 3-21).
void lat2disel(float* dist, const float* lat, int32_t n);

}  // namespace tavrin
