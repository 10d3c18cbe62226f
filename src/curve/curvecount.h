#pragma once
// The integer arithmetic that the curve set-ups share: counts derived from real quotients.

#include <cstdint>

namespace tavrin::curve_count {

// Truncation toward zero of a quotient that may lie beyond the 32-bit range: it saturates (a
// plain conversion would be undefined), and so does a NaN, to the largest integer.
inline int32_t trunc_saturated(float q) {
  if (!(q < 2147483648.0f)) return INT32_MAX;
  if (q < -2147483648.0f) return INT32_MIN;
  return static_cast<int32_t>(q);
}

// n + 1 without passing the largest integer.
inline int32_t plus_one_saturated(int32_t n) { return n == INT32_MAX ? n : n + 1; }

}  // namespace tavrin::curve_count
