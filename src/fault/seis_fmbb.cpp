// The paged focal-mechanism sheet (main menu 3001): the nets of the sheet in columns, 20 to a
// page, with a page header and a data header on each page.
#include <string>

#include "fault/faultlib.h"
#include "fault/seis_fm.h"
#include "gral/conversion.h"
#include "gral/dialog.h"
#include "gral/fmtio.h"
#include "gral/headtail.h"
#include "gral/runinfolib.h"
#include "gral/setup.h"
#include "gral/sio.h"
#include "math/anglelib.h"
#include "plot/coord.h"
#include "plot/plfile.h"
#include "plot/plotparam.h"
#include "plot/runstamp.h"
#include "plot/setters.h"
#include "plot/usscale.h"
#include "projection/stereo.h"
#include "projection/stereo_frame.h"
#include "projection/stereo_plane.h"

namespace tavrin {

namespace {

constexpr routine_id id_fpsbchbll{"fpsbchbll  ", " 7.0", "01-05-2010"};

constexpr int32_t nets_per_page = 20;

// Saved settings of the paged sheet, for the whole run.
ftext<50> plotnam{"fps_bb.ps"};
fps_axis_symbols ipbtsymb;
page_transform scaling = fps_start_scaling;
float axis_symbol_size = 0.3f;

// The attributes in force when the menu was entered (or the plot opened from it).
struct attributes {
  bool saved = false;
  float symbolsize = 0.0f;
  float textsize = 0.0f;
  int32_t textalign = 0;
};

void save(attributes& a) {
  ssymbolsize(a.symbolsize, 3);
  stextsize(a.textsize, 3);
  stextalign(a.textalign, 3);
  a.saved = true;
}

void restore(attributes& a) {
  if (!a.saved) return;
  ssymbolsize(a.symbolsize, 1);
  stextsize(a.textsize, 1);
  stextalign(a.textalign, 1);
}

// A number in exactly its digits.
std::string digits(int32_t v) {
  ftext<35> t;
  int32_t n = 0;
  intg2char(t, n, 35, v);
  return std::string(t.view().substr(0, static_cast<std::size_t>(n)));
}

void fpsbchbll_run(const fspan<const float>* a, fspan<const ftext<16>> label0, int32_t ndata,
                   int32_t isub, bool radians) {
  int32_t style = 1;
  sfillstyle(style, 5);
  int32_t npgc = 40;
  sdspgc(npgc, 1);
  ssubplot(isub, 1);
  const int32_t npages = ndata / nets_per_page + (ndata % nets_per_page != 0 ? 1 : 0);
  for (int32_t p = 1; p <= npages; ++p) {
    if (p > 1) newpage();
    float size = axis_symbol_size;
    ssymbolsize(size, 1);
    float tsize = 0.4f;
    stextsize(tsize, 1);
    float tangle = 0.0f;
    stextangle(tangle, 1);
    const int32_t f = nets_per_page * (p - 1) + 1;
    const int32_t e = p == npages ? ndata : nets_per_page * p;
    int32_t just = -2;
    stextalign(just, 1);
    cmplotruninfo0(10.5f, 28.0f, 0);
    just = -1;
    stextalign(just, 1);
    const ftext<35> page("Page " + digits(p) + "/" + digits(npages));
    // Both headers stand in their 35-character texts on the console, trailing blanks included.
    wrfmt(iocom.isou, "(1x,a,1x,a)", {"PLOTTING", page});
    cmplotcharinfo0(page.view(), 1, 2.0f, 28.0f, 0);
    const ftext<35> data("Data " + digits(f) + " -> " + digits(e));
    wrfmt(iocom.isou, "(1x,a)", {data});
    cmplotcharinfo0(data.view(), 2, 2.0f, 28.0f, 0);
    just = -6;
    stextalign(just, 1);
    fps_place_nets(a, label0, f, e, scaling, radians, fsadr2steff, ipbtsymb);
  }
}

}  // namespace

void fpsbchbll(fspan<const float> azd1, fspan<const float> dipd1, fspan<const float> rakd1,
               fspan<const float> azd2, fspan<const float> dipd2, fspan<const float> rakd2,
               fspan<const ftext<16>> label0, int32_t ndim, int32_t ndata, int32_t isub,
               int32_t iunit, int32_t inter) {
  if (inter_from_defaults(inter)) {
    setup_announce(id_fpsbchbll, {"INITIALIZING FPS PLOT PARAMETERS"});
    plotnam = "fps_bb.ps";
    fps_default_symbols(ipbtsymb);
    scaling = fps_start_scaling;
    axis_symbol_size = 0.3f;
    return;
  }
  const fspan<const float> arrays[6] = {azd1, dipd1, rakd1, azd2, dipd2, rakd2};
  ssubinfo(id_fpsbchbll, 1, 0);
  // The frame never carries settings over from one call to the next.
  srepstereo0(5);
  const bool radians = iunit != 1;
  attributes entry;
  if (iocom.lplotf) save(entry);
  static constexpr std::string_view vexpl[3] = {"choose symbols for P", "choose symbols for B",
                                                "choose symbols for T"};
  for (;;) {
    submenuhead(id_fpsbchbll);
    fps_menu_lines(ndim, ndata, &radians, plotnam.view());
    const int32_t choice = menu_choice();
    switch (choice) {
      case 11:
        ssubplot(isub, 1);
        fps_scaling_title();
        // The box of a full page, whatever the store holds now.
        sus2cm1(scaling, 0, fps_sheet_box(nets_per_page));
        break;
      default:
        fps_shared_choice(choice, ipbtsymb, vexpl);
        break;
    }
    if (module_plot_step(choice, plotnam) == plot_step::opened) save(entry);
    if (choice == 99) {
      if (iocom.lplotf) restore(entry);
      return;
    }
    if (choice == 1000) fpsbchbll_run(arrays, label0, ndata, isub, radians);
  }
}

}  // namespace tavrin
