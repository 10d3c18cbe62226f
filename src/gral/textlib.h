#pragma once
// Text and integer lengths: the trimmed part of a blank-padded text, and the printed size of
// an integer. Only the blank counts as blank.

#include <cstdint>
#include <string>
#include <string_view>

namespace tavrin {

// Positions (1-based) of the first and last non-blank characters of text. An all-blank text
// of length L >= 1 gives (L, L), so one blank remains; an empty text gives (1, 0).
void textlen(int32_t& first, int32_t& last, std::string_view text);

// Number of characters of ival written out: its digits, plus one for a minus sign.
void integlen(int32_t& n, int32_t ival);

// text(first:last) as textlen gives it.
std::string_view trimmed(std::string_view text);

}  // namespace tavrin
