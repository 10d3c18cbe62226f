#pragma once
// Small outline figures in user units of the current subplot, in the current line width and
// colour: a whole circle, an arc of circle and arrows with an open triangular head. Nothing is
// filled; the arguments are not changed.

#include <cstdint>

namespace tavrin {

// The whole circle of centre (xc, yc) and radius r with n points, the first and last at angle 0.
void uscircle(float xc, float yc, float r, int32_t n);
// The arc from angle a1 to a2 (radians, counter-clockwise from +x; a2 < a1 runs clockwise),
// with n points per whole turn. It fills the running point and the first points of cc2dbuff.
// An angle or length that is not finite draws nothing.
void usacircle(float xc, float yc, float r, float a1, float a2, int32_t n);
// n arrows, arrow i from (x1(i), y1(i)) to (x2(i), y2(i)): the shaft to 0.6 of the way, the
// head a closed outline 0.4 of the length long and 0.3 of it wide. An arrow with a coordinate
// that is not finite is skipped.
void usarrow1(const float* x1, const float* y1, const float* x2, const float* y2, int32_t n);

}  // namespace tavrin
