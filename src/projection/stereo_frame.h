#pragma once
// The frame of one stereonet in user units of the current subplot (the net is the unit circle
// at the origin): primitive circle, cross of diameters, ticks every 10 degrees, the two axis
// labels where the projection puts azimuths 0 and 90 degrees, and four corner labels.

#include <cstdint>
#include <span>

#include "gral/farray.h"
#include "gral/ftext.h"

namespace tavrin {

struct stefram2_rec {
  int32_t npcirc = 0;          // points of the primitive circle
  farray<bool, 6> llabel;      // label i drawn
  bool laxis = false;          // cross of diameters
  bool ltics = false;          // ticks
  farray<ftext<15>, 6> label;  // label texts
  void clear() { *this = stefram2_rec{}; }
};
extern stefram2_rec stefram2;

// Draws the frame with the current settings, projection, text size, line width and colour;
// the text angle and alignment are given back as found.
void repstereo();
// Set-up of the whole record: 4,5 defaults announced; 4..7 the corner labels off; even the menu.
void srepstereo0(int32_t inter);
// Set-up of label index (1..6): text of the caller's length and drawn flag (0/1), in/out.
void srepstereolabel1(std::span<char> text, int32_t& idraw, int32_t& index, int32_t inter);
// Set-up of the number of points of the primitive circle (in/out).
void srepstereonp(int32_t& np, int32_t inter);

}  // namespace tavrin
