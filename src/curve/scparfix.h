#pragma once
// Up to four fixed parameters of a curve family, each a name with a value of one type
// (0 name only, 1 real, 2 integer, 3 text) held in a real, an integer and a text form.

#include <cstdint>
#include <span>

#include "curve/runpoint.h"
#include "gral/farray.h"
#include "gral/ftext.h"

namespace tavrin {

inline constexpr int32_t max_fixed_params = 4;

struct pfixblock_rec {
  farray<float, max_fixed_params> pfix;
  int32_t nparfix = 0;
  farray<ftext<5>, max_fixed_params> pfixname = zero_texts<5>();
  farray<ftext<12>, max_fixed_params> pfixvalue = zero_texts<12>();
  farray<ftext<17>, max_fixed_params> pfixinfo = zero_texts<17>();
  farray<int32_t, max_fixed_params> ipfix;
  farray<int32_t, max_fixed_params> ipfixtype;
  void clear() { *this = pfixblock_rec{}; }

 private:
  // The record starts zero-filled: texts of zero bytes, not blanks.
  template <std::size_t N>
  static farray<ftext<N>, max_fixed_params> zero_texts() {
    farray<ftext<N>, max_fixed_params> a;
    a.fill(ftext<N>(std::string_view(curve_zero_bytes, N)));
    return a;
  }
};

extern pfixblock_rec pfixblock;

// Number of fixed parameters, 0 to 4. inter 0/1 the caller's, 2/3 the record's, 4/5 0; an even
// inter runs the dialogue; nparfix is written for every inter.
void scparfixnb(int32_t& nparfixa, int32_t inter);

// Entry ifix1 (1..nparfix). inter 0/1 the caller's values, 2/3 the entry's, 4/5 the defaults
// (name "parameter", type 1, value 0.0); an even inter runs the dialogue; the entry is written
// at the end unless no parameter is in use.
void scparfix1(std::span<char> pfixnamea, int32_t& ipfixtypea, float& pfixa, int32_t& ipfixa,
               std::span<char> pfixvaluea, int32_t& ifix1, int32_t inter);

}  // namespace tavrin
