/*
 * Draws the one-page focal-mechanism sheet and holds the helpers that the paged sheet shares with
 * it. With a defaults inter, fpsseis3 resets its saved settings, scaling and projection and
 * returns. Otherwise it runs the sheet menu: choice 11 rescales against the box of all stored
 * nets, 12, 300 and 310 go to fps_shared_choice, plot-file choices pass through module_plot_step,
 * and 1000 plots. fps_place_nets lays out the nets, deriving each net's transform from the first
 * net's and drawing it with fps_draw_net.
 */
#include "fault/seis_fm.h"

#include <algorithm>
#include <string>

#include "fault/faultlib.h"
#include "gral/dialog.h"
#include "gral/fmtio.h"
#include "gral/headtail.h"
#include "gral/runinfolib.h"
#include "gral/setup.h"
#include "gral/sio.h"
#include "gral/textlib.h"
#include "math/anglelib.h"
#include "plot/coord.h"
#include "plot/plfile.h"
#include "plot/plotparam.h"
#include "plot/psdevice.h"
#include "plot/runstamp.h"
#include "plot/setters.h"
#include "plot/text.h"
#include "plot/usscale.h"
#include "projection/stereo.h"
#include "projection/stereo_frame.h"
#include "projection/stereo_plane.h"

namespace tavrin {

namespace {

constexpr routine_id id_fpsseis{"fpsseis    ", " 4.0", "24-03-2010"};

// Rule of 32 dashes that separates the data part of the menu from its plot part.
const std::string dash32(32, '-');

// Saved settings of the sheet in columns, for the whole run.
ftext<50> plotnam{"seis.fm.ps"};
fps_axis_symbols ipbtsymb;

void fpsseis3_run(const fspan<const float>* a, fspan<const ftext<16>> label0, int32_t ndata,
                  int32_t isub) {
  ssubplot(isub, 1);
  wrfmt(iocom.isou, "(1x,a)", {std::string(43, '=')});
  wrfmt(iocom.isou, "(1x,a)", {"PLOTTING INFORMATION"});
  wrfmt(iocom.isou, "(1x,a)", {std::string(43, '=')});
  // Mode 3 reads the current alignment into saved, as the paged sheet's save does, so the run
  // stamp can use alignment -2 and the earlier alignment is put back afterwards.
  int32_t saved = 0;
  stextalign(saved, 3);
  int32_t just = -2;
  stextalign(just, 1);
  cmplotruninfo0(10.5f, 28.0f, 0);
  stextalign(saved, 1);
  float size = 0.4f;
  stextsize(size, 1);
  float angle = 0.0f;
  stextangle(angle, 1);
  just = -6;
  stextalign(just, 1);
  page_transform t;
  // t receives the transform in force, which is the lower-left net's as scaled with choice 11.
  // fps_place_nets leaves the transform on the last net, so t is set back afterwards.
  sus2cm1(t, 3);
  int32_t npgc = 40;
  sdspgc(npgc, 1);
  // Events 1 to ndata, with angles in degrees and seffapfadrrad giving the axes.
  fps_place_nets(a, label0, 1, ndata, t, false, seffapfadrrad, ipbtsymb);
  sus2cm1(t, 1);
}

}  // namespace

user_box fps_sheet_box(int32_t nets) {
  // A zero or negative count is treated as one net. Example: 7 nets give 2 columns and 5 rows, a
  // box from -1.5 to 4.5 in x and from -1.5 to 13.5 in y.
  const int32_t n = std::max(nets, 1);
  const int32_t columns = (n - 1) / 5 + 1;
  const int32_t rows = std::min(n, 5);
  return {-1.5f, 3.0f * static_cast<float>(columns) - 1.5f, -1.5f,
          3.0f * static_cast<float>(rows) - 1.5f};
}

void fps_default_symbols(fps_axis_symbols& s) {
  // The standard symbols of axes s1, s2 and s3 are 1, 4 and 3, and the alternates are their
  // negatives.
  const int32_t d[3] = {1, 4, 3};
  for (int32_t k = 1; k <= 3; ++k) {
    s(1, k) = d[k - 1];
    s(2, k) = -d[k - 1];
  }
}

void fps_draw_net(std::string_view label, const float azr[2], const float dipr[2],
                  const float rakr[2], fps_axes_of axes, const fps_axis_symbols& symb) {
  repstereo();
  ustext2(0.0f, -1.2f, label);
  // Both nodal planes are drawn as great circles, then the three axes of each plane with phi = 0,
  // so each event gets two sets of axis symbols.
  dspgcfadn(azr, dipr, 2);
  for (int32_t j = 0; j < 2; ++j) {
    float azsr[3];
    float plsr[3];
    axes(azsr, plsr, azr[j], dipr[j], rakr[j], 0.0f);
    for (int32_t k = 1; k <= 3; ++k) {
      int32_t istd = symb(1, k);
      int32_t ialt = symb(2, k);
      sdspaxsymb(istd, ialt, 1);
      dspaxfapn2(&azsr[k - 1], &plsr[k - 1], 1);
    }
  }
}

void fps_place_nets(const fspan<const float> a[6], fspan<const ftext<16>> label0, int32_t first,
                    int32_t last, const page_transform& origin, bool radians, fps_axes_of axes,
                    const fps_axis_symbols& symb) {
  // An angle is converted to radians only when the arrays hold degrees.
  auto angle = [radians](float v) { return radians ? v : rad(v); };
  ps_one_drawing([&] {
    for (int32_t i = first; i <= last; ++i) {
      // Columns of five nets upward from the lower-left one, 3 net radii apart.
      const int32_t k = i - first + 1;
      // Example: the seventh net (k = 7) goes to column 1, row 1, which is 3 net radii right of
      // the first net and 3 up.
      const int32_t c = (k - 1) / 5;
      const int32_t r = (k - 1) % 5;
      page_transform net = origin;
      net.xcm0 = origin.xcm0 + 3.0f * origin.xx * static_cast<float>(c);
      net.ycm0 = origin.ycm0 + 3.0f * origin.yy * static_cast<float>(r);
      sus2cm1(net, 1);
      // a[0..2] hold plane 1's strike, dip and rake, and a[3..5] hold plane 2's.
      const float azr[2] = {angle(a[0](i)), angle(a[3](i))};
      const float dipr[2] = {angle(a[1](i)), angle(a[4](i))};
      const float rakr[2] = {angle(a[2](i)), angle(a[5](i))};
      fps_draw_net(label0(i).view(), azr, dipr, rakr, axes, symb);
    }
  });
}

void fps_menu_lines(int32_t ndim, int32_t ndata, const bool* radians, std::string_view name) {
  if (!iocom.lwito(2)) return;
  wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
  wrfmt(iocom.isou, "(1x,a)", {"SET UP:"});
  wrfmt(iocom.isou, "(1x,a)", {dash32});
  wrfmt(iocom.isou, "(1x,a)", {"DATA:"});
  wrfmt(iocom.isou, "(1x,a,1x,i6)", {"maximum nb of data =", ndim});
  wrfmt(iocom.isou, "(1x,a,1x,i6)", {"current nb of data =", ndata});
  // Only the paged sheet passes a unit, so only its menu shows this line.
  if (radians != nullptr) wrfmt(iocom.isou, "(1x,a,1x,l1)", {"angles in radians  :", *radians});
  wrfmt(iocom.isou, "(1x,a)", {dash32});
  wrfmt(iocom.isou, "(1x,a)", {"PLOT:"});
  wrfmt(iocom.isou, "(1x,a,1x,a20)", {"plot file name:", name});
  wrfmt(iocom.isou, "(1x,a)", {"open plot file  ..............10"});
  wrfmt(iocom.isou, "(1x,a)", {"scaling ......................11"});
  wrfmt(iocom.isou, "(1x,a)", {"plot parameters ..............12"});
  wrfmt(iocom.isou, "(1x,a)", {"close file = end plot ........20"});
  wrfmt(iocom.isou, "(1x,a)", {"stereo type..................300"});
  wrfmt(iocom.isou, "(1x,a)", {"symbol types ................310"});
  wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
  wrfmt(iocom.isou, "(1x,a)", {"RUN = PLOT FPS .............1000"});
  wrfmt(iocom.isou, "(1x,a)", {"EXIT .........................99"});
  menutail();
}

void fps_shared_choice(int32_t choice, fps_axis_symbols& symb, const std::string_view vexpl[3]) {
  switch (choice) {
    case 12:
      splotparam2(0);
      break;
    case 300: {
      int32_t iproj = 1;
      sspro(iproj, 2);
      break;
    }
    case 310:
      fps_symbols_dialogue(symb, vexpl);
      break;
    default:
      break;
  }
}

void fps_symbols_dialogue(fps_axis_symbols& symb, const std::string_view vexpl[3]) {
  const std::string colons(43, ':');
  for (int32_t i = 1; i <= 3; ++i) {
    wrfmt(iocom.isou, "(1x,a)", {colons});
    wrfmt(iocom.isou, "(1x,a)", {ftext<35>(vexpl[i - 1])});  // the prompt's 35 characters
    wrfmt(iocom.isou, "(1x,a)", {colons});
    sdspaxsymb(symb(1, i), symb(2, i), 200);
  }
}

void fps_scaling_title() {
  wrfmt(iocom.isou, "(1x,a)", {std::string(31, '=')});
  wrfmt(iocom.isou, "(1x,a)", {" SCALING FOR LOWER LEFT STEREO "});
  wrfmt(iocom.isou, "(1x,a)", {std::string(31, '=')});
}

void fpsseis3(fspan<const float> azd1, fspan<const float> dipd1, fspan<const float> rakd1,
              fspan<const float> azd2, fspan<const float> dipd2, fspan<const float> rakd2,
              fspan<const ftext<16>> label0, int32_t ndim, int32_t ndata, int32_t isub,
              int32_t inter) {
  if (inter_from_defaults(inter)) {
    setup_announce(id_fpsseis, {"INITIALIZING FPS PLOT PARAMETERS"});
    plotnam = "seis.fm.ps";
    fps_default_symbols(ipbtsymb);
    ssubplot(isub, 1);
    // The start scaling is set only here, at initialisation; later calls keep whatever choice 11
    // set.
    page_transform t = fps_start_scaling;
    sus2cm1(t, 1);
    int32_t iproj = 4;
    sspro(iproj, inter);
    srepstereo0(inter);
    return;
  }
  // In the order fps_place_nets reads them: plane 1's strike, dip and rake, then plane 2's.
  const fspan<const float> arrays[6] = {azd1, dipd1, rakd1, azd2, dipd2, rakd2};
  ssubinfo(id_fpsseis, 1, 0);
  static constexpr std::string_view vexpl[3] = {"choose symbols for s1", "choose symbols for s2",
                                                "choose symbols for s3"};
  for (;;) {
    submenuhead(id_fpsseis);
    fps_menu_lines(ndim, ndata, nullptr, plotnam.view());
    const int32_t choice = menu_choice();
    switch (choice) {
      case 11: {
        ssubplot(isub, 1);
        fps_scaling_title();
        page_transform t;
        // The box depends on the number of events stored now, so more events widen the area that
        // must fit the plot file; for example, 12 events need 3 columns.
        sus2cm1(t, 2, fps_sheet_box(ndata));
        break;
      }
      default:
        fps_shared_choice(choice, ipbtsymb, vexpl);
        break;
    }
    // Every choice, 99 and 1000 included, passes through module_plot_step before anything else
    // acts on it; when the step reports a newly opened file, the fill style is set.
    if (module_plot_step(choice, plotnam) == plot_step::opened) {
      int32_t style = 1;
      sfillstyle(style, 5);
    }
    if (choice == 99) return;
    // Plots with whatever file, scaling and symbols are in force.
    if (choice == 1000) fpsseis3_run(arrays, label0, ndata, isub);
  }
}

}  // namespace tavrin
