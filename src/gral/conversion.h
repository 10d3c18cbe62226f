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

// real2charf1's characters alone, without console or frames: what it writes into text and
// nchar, and the frames its caller must show, as flags (shown in this order): not_finite, the
// warning that the value has no size; too_short, the error that no decimal is left
// (text(1:nmax) is then 9s); bad_field, careafmpn's invalid-field frame (a width beyond 99:
// the text is then X).
namespace real_text_flag {
inline constexpr uint8_t not_finite = 1;
inline constexpr uint8_t too_short = 2;
inline constexpr uint8_t bad_field = 4;
}  // namespace real_text_flag
uint8_t real2charf1_text(std::span<char> text, int32_t& nchar, int32_t ndec, int32_t nmax, float x);
// The same for 2 decimals in at most 10 columns, the plot file's coordinates, into out (10
// characters at least). Quicker than real2charf1_text below 1e5, with the very same characters.
struct real_text {
  int32_t nchar;
  uint8_t flags;
};
real_text real2charf1_text2(char* out, float x);
// The frames real2charf1 shows for the flags that real2charf1_text (or _text2) returned for x,
// ndec and nmax; no flag, no line.
void real2charf1_report(uint8_t flags, float x, int32_t ndec, int32_t nmax);

// text(1:m) = F(m, n) of x, or E(m, n) of x.
void careafmpn(std::span<char> text, int32_t m, int32_t n, float x);
void careaempn(std::span<char> text, int32_t m, int32_t n, float x);

// text(1:m) = x in exactly m characters, the field chosen by magnitude.
void caream(std::span<char> text, int32_t m, float x);

}  // namespace tavrin
