#pragma once
// Plot state shared by the whole plot layer: the coordinate record of the 35 subplots
// (plt1blk), the drawing attributes with the colour table (plt2blk) and their names
// (pltcharblk); and the rule set that every attribute setter follows on top of `inter`.
//
// All three records start zero-filled (texts blank): the defaults arrive through the setters
// (colour table and symbol size at start-up, everything else at each plot opening).

#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "gral/errframe.h"  // routine_id
#include "gral/farray.h"
#include "gral/ftext.h"
#include "gral/setup.h"

namespace tavrin {

inline constexpr int32_t max_subplots = 35;
inline constexpr int32_t max_colors = 12;  // drawing colours; entry 0 is the background

// An affine map is an origin pair and a 2 x 2 matrix, column-major: m(i,j) row i, column j,
// so m.data() is what the 2 x 2 matrix routines take.
using mat22 = farray2<float, 2, 2>;

struct plt1blk_rec {
  farray2<float, 2, max_subplots> cm0tode;    // page origin in points, per subplot (always 0,0)
  mat22 cmtode;                               // page-to-device matrix, points per cm
  float cmtodescale = 0.0f;                   // points per cm, 28.35
  farray2<float, 2, max_subplots> us0tode;    // user origin in points
  farray<mat22, max_subplots> ustode;         // user-to-device matrix, points per user unit
  farray2<float, 2, max_subplots> us0tocm;    // user origin on the page, cm
  farray<mat22, max_subplots> ustocm;         // user-to-page matrix, cm per user unit
  farray2<float, 2, max_subplots> cm0tous;    // page origin in user units
  farray<mat22, max_subplots> cmtous;         // page-to-user matrix, user units per cm
  farray2<float, 2, max_subplots> usmintocm;  // window set-up: xcm0, ycm0
  farray<mat22, max_subplots>
      usextr;  // window set-up: (1,1) xumin (2,1) xumax (1,2) yumin (2,2) yumax
  farray2<float, 2, max_subplots> cmaxlength;  // window set-up: xlcm, ylcm
  farray<int32_t, max_subplots> isoxy;         // window set-up: equal-scale flag ixy as asked
  int32_t isubplot = 0;                        // current subplot, 0 until the first ssubplot

  void clear() { *this = plt1blk_rec{}; }
};

// Colour table entries are indexed 0..12 with the 0-based operator: red[i] is entry i.
struct plt2blk_rec {
  farray<float, max_colors + 1> red;    // percent 0..100
  farray<float, max_colors + 1> green;  // percent
  farray<float, max_colors + 1> blue;   // percent
  float linewidth = 0.0f;               // cm
  float textsize = 0.0f;                // cm
  float textangle = 0.0f;               // degrees counter-clockwise
  float symbolsize = 0.0f;              // cm, diameter of the circumscribed circle
  int32_t ncolor = 0;                   // drawing colours in use, 1..12
  int32_t icurcolor = 0;                // colour last written to the plot file
  int32_t lcolorplot = 0;               // 1 colour plot, 0 black and white
  int32_t spare = 0;                    // read and written by nobody
  int32_t linecolor = 0;
  int32_t fillstyle = 0;  // 0 hollow, 1 filled
  int32_t fillcolor = 0;
  int32_t textalign = 0;
  int32_t textfont = 0;  // 1..16
  int32_t textcolor = 0;
  int32_t symboltype = 0;  // negative: filled shape

  void clear() { *this = plt2blk_rec{}; }
};

struct pltcharblk_rec {
  farray<ftext<20>, max_subplots> subplotitle;  // names of the subplots; nobody sets them
  farray<ftext<8>, max_colors + 1> colornam;    // colour names, colornam[i] is entry i

  void clear() { *this = pltcharblk_rec{}; }
};

extern plt1blk_rec plt1blk;
extern plt2blk_rec plt2blk;
extern pltcharblk_rec pltcharblk;

}  // namespace tavrin
