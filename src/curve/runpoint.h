#pragma once
// The running point of one sampled curve and the shared curve buffers. A curve user sets the
// running point silently (inter 1): scptnam (optional), scptnp, scptif, then scptend(1 or 101);
// it then fills a buffer for ipt = 1..np and draws the np points as one polyline.
//
// inter of the four setters: 0/1 the caller's value, 2/3 the stored one, 4/5 the default; an
// even value runs the setter's menu; the value is then stored for every inter.

#include <cstdint>
#include <span>
#include <string_view>

#include "gral/farray.h"
#include "gral/ftext.h"

namespace tavrin {

inline constexpr int32_t curve_buffer_size = 1000;  // the "plot buffer size"

// Zero bytes for the texts of records that start zero-filled.
inline constexpr char curve_zero_bytes[56] = {};

struct ptblock_rec {
  float pt = 0.0f;     // current value of the running parameter (the caller's loop)
  float pti = 0.0f;    // initial value
  float ptf = 0.0f;    // final value
  float ptd = 0.0f;    // increment, negative for a decreasing run
  float rnp = 0.0f;    // np as a real
  float rnseg = 0.0f;  // number of segments, rnp - 1
  int32_t np = 0;      // number of points, 1..1000 once stored
  int32_t ipt = 0;     // index of the current point (the caller's loop)
  // Zero bytes until first set, as the whole record starts zero-filled.
  ftext<5> ptname{std::string_view(curve_zero_bytes, 5)};
  ftext<51> ptlabel{std::string_view(curve_zero_bytes, 51)};
  ftext<56> ptinfo{std::string_view(curve_zero_bytes, 56)};
  void clear() { *this = ptblock_rec{}; }
};

// Two columns of 1000 points, xp then yp without a gap: the column reader fills the record as
// one 1000 x 2 array (xy), the curve users point by point (xp(i), yp(i)).
struct cc2dbuff_rec {
  farray2<float, curve_buffer_size, 2> xy;
  float& xp(long i) { return xy(i, 1); }
  float& yp(long i) { return xy(i, 2); }
  float* xp_data() { return xy.column(1); }
  float* yp_data() { return xy.column(2); }
};

struct cc3dbuff_rec {
  farray<float, curve_buffer_size> xe;
  farray<float, curve_buffer_size> ye;
  farray<float, curve_buffer_size> ze;
};

extern ptblock_rec ptblock;
extern cc2dbuff_rec cc2dbuff;
extern cc3dbuff_rec cc3dbuff;

// Number of points; cut to 1000 or raised to 1 with a frame, a single point warned about except
// for inter 6 and 7.
void scptnp(int32_t& np, int32_t inter);
void scptif(float& pti, float& ptf, int32_t inter);
void scptd(float& ptd, int32_t inter);
// Name of the running parameter; its first 5 characters are stored as ptname.
void scptnam(std::span<char> name, int32_t inter);
// Completes the running point from the record. itype (100 added: leave the label):
// 0, 1 increment from np; 2 np from the increment, then the increment fitted to the span;
// 3 np from the increment, kept. An even inter, or values that cannot be completed, open the
// curve-parameters menu.
void scptend(int32_t itype, int32_t inter);

}  // namespace tavrin
