#pragma once
// Range checks that report in error or warning frames. Names are printed trimmed.

#include <cstdint>
#include <string_view>

#include "gral/errframe.h"

namespace tavrin {

// ivmin <= ival <= ivmax, else an unrecoverable-error frame asking STOP (default yes); ierr 1.
void cinvin(int32_t ival, int32_t ivmin, int32_t ivmax, std::string_view csub,
            std::string_view cname, int32_t& ierr);

// ival <= imax, else as cinvin.
void cinmax(int32_t ival, int32_t imax, std::string_view csub, std::string_view cname,
            int32_t& ierr);

// xmin <= x <= xmax (a NaN passes), else x is reset to the bound it crossed and the frame's tail
// follows the gravity: 0 warning, 1 error, 2 ask RESUME, 3 ask STOP, 4 stop (no reset),
// any other value as 3. ierr 1 when it failed. The frame's kind is the caller's call site.
void crevin2(std::string_view cname, float& x, float xmin, float xmax, std::string_view csub,
             int32_t igrav, int32_t& ierr, frame_site site = {});

// Cell of each point against the rectangle: 0 inside (bounds included), 1..8 clockwise from the
// upper-left cell; -1 (column) or -2 (row) with a warning when a NaN leaves it undecided.
// iloc, x and y hold n elements (element i at [i-1]).
void locate2dbox(int32_t* iloc, float xmin, float xmax, float ymin, float ymax, const float* x,
                 const float* y, int32_t n);

}  // namespace tavrin
