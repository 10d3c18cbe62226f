#pragma once
// Numbers to texts of a known length. The number's field occupies text(1:w); the rest of the
// text becomes blanks. A text too short for an integer (or for real2charf1) is filled with the
// character 9 after an error frame; an impossible field gives the text X. None of them stops the
// run or returns an error code. A length or width beyond the text's own length is cut to it.

#include <cstdint>
#include <span>

namespace tavrin {

// text(1:nchar) = ival without blanks; nchar is the integer's own length (at most nmax).
void intg2char(std::span<char> text, int32_t& nchar, int32_t nmax, int32_t ival);
void carinm2(std::span<char> text, int32_t& nchar, int32_t nmax, int32_t ival);

// text(1:nchar) = x with ndec decimals in a width taken from its magnitude, nchar <= nmax.
void real2charf1(std::span<char> text, int32_t& nchar, int32_t ndec, int32_t nmax, float x);

// text(1:m) = F(m, n) of x, or E(m, n) of x.
void careafmpn(std::span<char> text, int32_t m, int32_t n, float x);
void careaempn(std::span<char> text, int32_t m, int32_t n, float x);

// text(1:m) = x in exactly m characters, the field chosen by magnitude.
void caream(std::span<char> text, int32_t m, float x);

}  // namespace tavrin
