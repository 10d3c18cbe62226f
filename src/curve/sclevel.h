#pragma once
// Level curves: a series levi, levi + levd, ..., levi + (nlev - 1) levd, set up with its
// consistency checks and the "CURVES LEVEL PARAMETER" dialogue.

#include <cstdint>
#include <span>

#include "curve/runpoint.h"
#include "gral/ftext.h"

namespace tavrin {

struct plevblock_rec {
  float levi = 0.0f;
  float levf = 0.0f;
  float levd = 0.0f;
  int32_t nlev = 0;
  ftext<5> levname{std::string_view(curve_zero_bytes, 5)};
  ftext<51> levlabel{std::string_view(curve_zero_bytes, 51)};
  ftext<56> levinfo{std::string_view(curve_zero_bytes, 56)};
  void clear() { *this = plevblock_rec{}; }
};

extern plevblock_rec plevblock;

// Calculation type itype: 0, 1 the increment from the count; 2 the count from the increment,
// the increment then fitted to the span; 3 the count from the increment, kept; 4 a single level.
// inter 0/1 the caller's values, 2/3 the record's, 4/5 the defaults (type 1); an even inter runs
// the dialogue; the record is written for every inter. All arguments return the final values.
void sclevel2(float& levi, float& levf, float& levd, int32_t& nlev, int32_t& itype,
              std::span<char> name, int32_t inter);

}  // namespace tavrin
