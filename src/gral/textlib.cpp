/*
 * Measures the non-blank span of blank-padded text and the printed width of an integer; trimmed
 * cuts its view from textlen's span.
 */
#include "gral/textlib.h"

namespace tavrin {

void textlen(int32_t& first, int32_t& last, std::string_view text) {
  first = 1;
  last = static_cast<int32_t>(text.size());
  while (first < last && text[static_cast<std::size_t>(first - 1)] == ' ') ++first;
  while (first < last && text[static_cast<std::size_t>(last - 1)] == ' ') --last;
}

void integlen(int32_t& n, int32_t ival) {
  // Counted on the magnitude in 64 bits: -2147483648 has no 32-bit opposite.
  int64_t v = ival;
  n = 1;
  // The sign counts one character, then each division by 10 adds a digit: -305 gives n = 2, then
  // 3, then 4.
  if (v < 0) {
    ++n;
    v = -v;
  }
  while (v >= 10) {
    v /= 10;
    ++n;
  }
}

std::string_view trimmed(std::string_view text) {
  int32_t first = 0;
  int32_t last = 0;
  textlen(first, last, text);
  // Only an empty text gives last below first, (1, 0), and yields an empty view.
  if (last < first) return text.substr(0, 0);
  return text.substr(static_cast<std::size_t>(first - 1),
                     static_cast<std::size_t>(last - first + 1));
}

}  // namespace tavrin
