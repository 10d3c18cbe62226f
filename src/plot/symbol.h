#pragma once
// Marker symbols of the current type and size, centred on points in user units. Shapes are
// offsets in points around the centre: the same size on the page in every subplot.

#include <cstdint>

namespace tavrin {

void ussymbol(const float* x, const float* y, int32_t n);

}  // namespace tavrin
