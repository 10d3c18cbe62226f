#pragma once
// Outlines of the unit figures that become stress symbols once scaled, turned and moved.
// np is set to the point count; a capacity n below it is reported (the stop decision of the
// dimension check) and, if the run goes on, only the first n points are stored and np is n.

#include <cstdint>

namespace tavrin {

// 7 points, clockwise: an arrow of length 1 with its tip at the origin, pointing toward -x.
void arrow2d(float* x1, float* y1, int32_t& np, int32_t n);
// 4 points, counter-clockwise: a bar of length 1 along +x from the origin, width 3/14.
void rectangle1(float* x1, float* y1, int32_t& np, int32_t n);

}  // namespace tavrin
