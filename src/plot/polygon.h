#pragma once
// Closed polygons, filled with the fill colour (grey in a black-and-white plot) when the fill
// style is filled, outlined in the line colour. The first vertex is not repeated at the end.

#include <cstdint>

namespace tavrin {

// Vertices in user units; more than 501 go through the device buffer as several polygons
// sharing one vertex, with a warning frame for each further chunk.
void uspolygon(const float* x, const float* y, int32_t n);
// Vertices in points.
void depolygon(float* x, float* y, int32_t n);

}  // namespace tavrin
