#pragma once
// Polylines and pen moves in device points and in user units. A user polyline of any length
// goes through the fixed 501-point device buffer in chunks that share their end points.

#include <cstdint>

#include "gral/farray.h"

namespace tavrin {

inline constexpr int32_t pltbuff_size = 501;

// The device point buffer: one chunk of a polyline or polygon, or the points of a symbol.
struct pltbuff1_rec {
  farray<float, pltbuff_size> xdevbuff;  // points
  farray<float, pltbuff_size> ydevbuff;

  void clear() { *this = pltbuff1_rec{}; }
};

extern pltbuff1_rec pltbuff1;

// Polyline in points: a path from point 1 through the others, stroked. A path of zero length
// (every point the same) is stroked with round caps, so that it shows as a dot.
void deline(float* x, float* y, int32_t n);
// ipen 0: start a path and move; 1: line to; any other value: nothing.
void deplot(float x, float y, int32_t ipen);

// The same in user units of the current subplot; the caller's arrays are not changed.
void usline(const float* x, const float* y, int32_t n);
void usplot(float x, float y, int32_t ipen);

// Copies points istart..min(istart+nbufmax-1, n) into xbuf, ybuf (nout of them) and leaves
// istart on the last one copied; n < istart is reported and changes nothing.
// Returns false when it reported.
bool buffer2(float* xbuf, float* ybuf, int32_t nbufmax, int32_t& nout, const float* x,
             const float* y, int32_t n, int32_t& istart);

}  // namespace tavrin
