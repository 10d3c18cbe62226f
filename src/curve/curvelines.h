#pragma once
// Console lines of the curve-sampling dialogues and frames: a blank, the text, and where a value
// follows, one more blank and the value (integers right-aligned in the caller's width, reals in
// fixed point with 3 decimals in 8 columns). Every line goes to the standard output unit.

#include <cstdint>
#include <string>
#include <string_view>

#include "gral/editfmt.h"
#include "gral/headtail.h"
#include "gral/sio.h"
#include "gral/units.h"

namespace tavrin::curve_lines {

inline void say(std::string_view text) { wline_items(iocom.isou, {text}); }

inline void say_i(std::string_view text, int32_t v, int w) {
  std::string s = std::string(" ").append(text);
  put_x(s);
  put_i(s, v, w);
  wline(iocom.isou, s);
}

inline void say_f(std::string_view text, float v) {
  std::string s = std::string(" ").append(text);
  put_x(s);
  put_f(s, v, 8, 3);
  wline(iocom.isou, s);
}

inline void say_a(std::string_view text, std::string_view value) {
  std::string s = std::string(" ").append(text);
  put_x(s);
  s.append(value);
  wline(iocom.isou, s);
}

inline void dashes() { say(std::string(43, '-')); }

// A text padded with blanks to 43 characters, as the menu titles are.
inline void say_padded43(std::string_view text) {
  std::string t(text);
  t.resize(43, ' ');
  say(t);
}

// Truncation toward zero of a quotient that may lie beyond the 32-bit range: it saturates (a
// plain conversion would be undefined), and so does a NaN, to the largest integer.
inline int32_t trunc_saturated(float q) {
  if (!(q < 2147483648.0f)) return INT32_MAX;
  if (q < -2147483648.0f) return INT32_MIN;
  return static_cast<int32_t>(q);
}

// n + 1 without passing the largest integer.
inline int32_t plus_one_saturated(int32_t n) { return n == INT32_MAX ? n : n + 1; }

}  // namespace tavrin::curve_lines
