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

// ---- the rule set shared by the attribute setters -------------------------------------------
//
// inter 0,1 start from the caller's value, 2,3 from the stored field, 4,5 from the default;
// 0, 2 and 4 run the dialogue; 5 prints the heading and one "INITIALISING" line; 0..5 store
// the value and return it; any other value stores nothing and ends with "===> NO ACTION".

inline bool setter_has_dialogue(int32_t inter) { return inter == 0 || inter == 2 || inter == 4; }
inline bool setter_stores(int32_t inter) { return inter >= 0 && inter <= 5; }

// The starting value by inter: 2,3 the stored one, 4,5 the default, anything else the caller's.
template <typename T>
void setter_start(T& value, int32_t inter, const T& stored, const T& deflt) {
  if (inter == 2 || inter == 3) {
    value = stored;
  } else if (inter == 4 || inter == 5) {
    value = deflt;
  }
}

// Heading of the routine, then each line with one leading blank (the announcement of inter 5).
void setter_announce(const routine_id& id, std::initializer_list<std::string_view> lines);

// Warning frame naming the routine with the given lines (each written with one leading blank),
// closed by the warning pause. Used for the "RESET" reports and the NO ACTION report.
void setter_warning(const routine_id& id, std::initializer_list<std::string_view> lines);

// The report of an inter outside the setter's values: "inter =" with the value in 6 columns,
// "===> NO ACTION", the pause. Nothing is stored by the caller.
void setter_no_action(const routine_id& id, int32_t inter);

// A real that is not finite is never stored nor sent to the plot file: a warning frame shows
// the value refused and the stored value kept, and value becomes the stored one.
// Returns true when the value was refused.
bool setter_refuse_nonfinite(const routine_id& id, float& value, float stored);

// The whole rule for one setter, the steps in the order every setter runs them:
//   1. starting value by inter (setter_start);                          (float: finite test)
//   2. inter 5: the announcement (the setter calls setter_announce: heading and its line);
//   3. test: the setter's own range test; it receives inter and decides itself when it runs
//      (some setters test the caller's value only, some every value, before NO ACTION too);
//   4. inter 0, 2, 4: the dialogue, which asks for the new value;
//   5. inter 0..5: store (the field and any device effect); otherwise setter_no_action.
// Any step may be left empty. Returns true when the value was stored.
template <typename T>
struct setter_steps {
  routine_id id;
  T stored;
  T deflt;
  std::function<void(const T&)> announce;  // inter 5
  std::function<void(T&, int32_t)> test;   // range test with substitute
  std::function<void(T&)> dialogue;        // inter 0, 2, 4
  std::function<bool(T&, int32_t)> store;  // stores; false refuses (reports it itself)
};

template <typename T>
bool run_setter(T& value, int32_t inter, const setter_steps<T>& s) {
  setter_start(value, inter, s.stored, s.deflt);
  if constexpr (std::is_same_v<T, float>) {
    if (!std::isfinite(value)) setter_refuse_nonfinite(s.id, value, s.stored);
  }
  if (inter == 5 && s.announce) s.announce(value);
  if (s.test) s.test(value, inter);
  if (setter_has_dialogue(inter) && s.dialogue) {
    s.dialogue(value);
    if constexpr (std::is_same_v<T, float>) {
      if (!std::isfinite(value)) setter_refuse_nonfinite(s.id, value, s.stored);
    }
  }
  if (!setter_stores(inter)) {
    setter_no_action(s.id, inter);
    return false;
  }
  return s.store ? s.store(value, inter) : true;
}

}  // namespace tavrin
