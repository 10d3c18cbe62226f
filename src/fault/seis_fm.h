#pragma once
// Focal-mechanism sheets: one lower-hemisphere stereonet per stored event, with its label, both
// nodal planes as great circles and the three principal axes derived from each plane; in
// columns on one page (fpsseis3, main menu 3000) or 20 to a page (fpsbchbll, 3001).
//
// The event arrays are the store's columns with their capacity ndim, read through fspan so that
// every index is checked where it is used; events 1..ndata are drawn. Angles are degrees, or
// radians for fpsbchbll when its angle unit is not 1.

#include <cstdint>
#include <span>
#include <string_view>

#include "gral/farray.h"
#include "gral/ftext.h"
#include "gral/headtail.h"
#include "plot/usscale.h"

namespace tavrin {

void fpsseis3(fspan<const float> azd1, fspan<const float> dipd1, fspan<const float> rakd1,
              fspan<const float> azd2, fspan<const float> dipd2, fspan<const float> rakd2,
              fspan<const ftext<16>> label0, int32_t ndim, int32_t ndata, int32_t isub,
              int32_t inter);

void fpsbchbll(fspan<const float> azd1, fspan<const float> dipd1, fspan<const float> rakd1,
               fspan<const float> azd2, fspan<const float> dipd2, fspan<const float> rakd2,
               fspan<const ftext<16>> label0, int32_t ndim, int32_t ndata, int32_t isub,
               int32_t iunit, int32_t inter);

// ---- shared by the two sheets ---------------------------------------------------------------

// Axis symbols of a sheet: (1,k) standard, (2,k) alternate type of axis k.
using fps_axis_symbols = farray2<int32_t, 2, 3>;
void fps_default_symbols(fps_axis_symbols& s);

// The principal axes of a plane (radians): fsadr2steff or seffapfadrrad.
using fps_axes_of = void (*)(float* azsr, float* plsr, float strike, float dip, float rake,
                             float phi);

// One net in the current subplot, whose transform is already centred on it: frame, label at
// (0, -1.2), both planes (radians), the three axes of each plane with the sheet's symbols.
void fps_draw_net(std::string_view label, const float azr[2], const float dipr[2],
                  const float rakr[2], fps_axes_of axes, const fps_axis_symbols& symb);

// The nets of events first..last on the current page, in columns of five upward from the
// lower-left one, 3 net radii apart; origin is the user-to-page transform of the first. Angles
// in degrees, or radians when radians is set. The transform is left on the last net. The nets
// are one drawing of the plot device (its clamp and drop frames shown once per kind).
void fps_place_nets(const fspan<const float> a[6], fspan<const ftext<16>> label0, int32_t first,
                    int32_t last, const page_transform& origin, bool radians, fps_axes_of axes,
                    const fps_axis_symbols& symb);

// The sheet menu's lines after its heading (output level 2 only); radians is shown when given.
void fps_menu_lines(int32_t ndim, int32_t ndata, const bool* radians, std::string_view plotnam);

// Choice 310: the three axis-symbol dialogues, with the sheet's prompts.
void fps_symbols_dialogue(fps_axis_symbols& symb, const std::string_view vexpl[3]);

// The choices both sheet menus share: 12 plot parameters, 300 the stereonet projection, 310
// the axis symbols. Any other choice does nothing here.
void fps_shared_choice(int32_t choice, fps_axis_symbols& symb, const std::string_view vexpl[3]);

// The title lines of the scaling dialogue (choice 11).
void fps_scaling_title();

// The user units a sheet of `nets` nets covers (at least one): columns of five upward from the
// lower-left net, 3 net radii apart, each net inside its cell of 3 x 3 units. The scaling
// dialogue refuses a transform that sends this box beyond the plot file.
user_box fps_sheet_box(int32_t nets);

// The scaling both sheets start from: the lower-left net centred at (4, 4) cm, 1.5 cm a unit.
inline constexpr page_transform fps_start_scaling{4.0f, 4.0f, 1.5f, 0.0f, 0.0f, 1.5f};

}  // namespace tavrin
