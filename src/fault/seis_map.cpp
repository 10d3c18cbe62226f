#include "fault/seis_map.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>

#include "fault/faultlib.h"
#include "fault/seistest.h"
#include "gral/conversion.h"
#include "gral/dialog.h"
#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/headtail.h"
#include "gral/inlogic.h"
#include "gral/inoutlib.h"
#include "gral/runinfolib.h"
#include "gral/setup.h"
#include "gral/sio.h"
#include "gral/textlib.h"
#include "gral/units.h"
#include "math/anglelib.h"
#include "plot/coord.h"
#include "plot/plfile.h"
#include "plot/plotparam.h"
#include "plot/psdevice.h"
#include "plot/runstamp.h"
#include "plot/setters.h"
#include "plot/symbol.h"
#include "plot/usscale.h"
#include "projection/linefile.h"
#include "projection/llgrid.h"
#include "projection/mappoint.h"
#include "projection/projlln.h"
#include "projection/projmenu.h"
#include "stress/mapsh.h"
#include "stress/regime.h"

namespace tavrin {

namespace {

constexpr routine_id id_mapseis{"mapseis    ", " 7.0", "01-06-2010"};

const std::string dash43(43, '-');
const std::string dash32(32, '-');
const std::string equal43(43, '=');
const std::string equal36(36, '=');

// Saved settings of the module, kept for the whole run; the set-up restores the defaults.
struct map_settings {
  ftext<50> plotnam{"seis.map.ps"};  // proposed when the map opens the plot file
  bool lcontour = true;              // line files at the end of the run
  bool lepicen = true;               // epicentre symbols
  bool lshdir = true;                // stress symbols and the stress-axis table
  bool llocpts = true;               // location points
  bool lscalegrid = true;            // fit the grid to the page before drawing
  float plmindeg = 0.0f;             // plunge threshold of the regime index, degrees
  int32_t iepisymb = -4;             // epicentre symbol type
};
map_settings settings;

// The grid record through its set-up routine, in degrees.
struct grid_values {
  float latmin = 0.0f, latmax = 0.0f, lonmin = 0.0f, lonmax = 0.0f;
  float latinc = 0.0f, loninc = 0.0f, ticsize = 0.0f;
  int32_t npgrid = 0, nptick = 0, gridtype = 0, ndec = 0;
};
void grid_setup(grid_values& g, int32_t inter) {
  sllgrid3(g.latmin, g.latmax, g.lonmin, g.lonmax, g.latinc, g.loninc, g.npgrid, g.ticsize,
           g.nptick, g.gridtype, g.ndec, inter);
}

struct stress_values {
  float sizmaxa = 0.0f, sizmina = 0.0f;
  int32_t iepi = 0, isha = 0;
};
void stress_setup(stress_values& s, int32_t inter) {
  smapsh2(s.sizmaxa, s.sizmina, s.iepi, s.isha, inter);
}

void banner(std::string_view text) { wrfmt(iocom.isou, "(1x,a)", {equal36, text, equal36}); }

void show_menu(int32_t n, int32_t nmax) {
  const int32_t u = iocom.isou;
  static const fmt_layout logical_item("(1x,a,1x,l1)");
  submenuhead(id_mapseis);
  if (!iocom.lwito(2)) return;
  wrfmt(u, "(1x,a)", {dash43, "SET UP:", dash32, "PLOT:"});
  wrfmt(u, "(1x,a,1x,a20)", {"plot file name:", settings.plotnam.view()});
  wrfmt(u, "(1x,a)",
        {"open plot file  ..............10", "scaling ......................11",
         "plot parameters ..............12"});
  wrfmt(u, logical_item, {"scale to fit grid ............15", settings.lscalegrid});
  wrfmt(u, "(1x,a)",
        {"close file = end plot ........20", dash32, "MAP:", "projection ..................300",
         "Epicenter symbol type .......310", "Symbols size + Sh type ......315",
         "lat long grid ...............320", "grid bounds from test bounds 330"});
  wrfmt(u, logical_item, {"Plot contours ...............340", settings.lcontour});
  wrfmt(u, logical_item, {"plot epicenters .............341", settings.lepicen});
  wrfmt(u, logical_item, {"plot sh directions ..........342", settings.lshdir});
  wrfmt(u, logical_item, {"plot symbol lat-long ........343", settings.llocpts});
  wrfmt(u, "(1x,a)", {dash32, "DATA:"});
  wrfmt(u, "(1x,a,1x,i6)", {"maximum nb of data =", nmax});
  wrfmt(u, "(1x,a,1x,i6)", {"current nb of data =", n});
  wrfmt(u, "(1x,a,1x,f8.3)", {"plunge threshold for isv ....400", settings.plmindeg});
  wrfmt(u, "(1x,a)",
        {dash43, "RUN = CREATE MAP ...........1000", "EXIT .........................99"});
  menutail();
}

void show_help() {
  submenuhead(id_mapseis);
  // HELP DESK: centred in a 43-character text, trailing blanks included.
  wrfmt(iocom.isou, "(1x,a)",
        {equal43, ftext<43>{"                HELP DESK:"},
         "see README.md in the tavrin source tree", equal43});
}

// Grid bounds from the extraction bounds; increments, ticks, type and decimals kept.
void grid_from_test_bounds() {
  float latmin = 0.0f, latmax = 0.0f, longmin = 0.0f, longmax = 0.0f, depmin = 0.0f, depmax = 0.0f;
  gscseistest(latmin, latmax, longmin, longmax, depmin, depmax);
  grid_values g;
  grid_setup(g, 3);
  g.latmin = latmin;
  g.latmax = latmax;
  g.lonmin = longmin;
  g.lonmax = longmax;
  grid_setup(g, 1);
}

// The stress-axis table of one run, on the unit of output slot iout. A write that fails (or a
// file that is not open) gives one error frame; the table then stops for this run and the
// drawing goes on.
struct sish_table {
  int32_t slot = 0;
  int32_t unit = 0;
  bool on = false;
  // Where each line (the header 0, then the events) ends in the unit's output: the lines go out
  // in blocks, and a refusal must name the first line that is not in the file whole.
  record_ends lines{unit, 0};

  void fail(int32_t nb) {
    if (unit_is_open(unit)) unit_flush(unit);  // the frame below is the one report
    errorhead(id_mapseis, frame_each_time);
    wrfmt(iocom.isou, "(1x,a)", {"STRESS-AXIS TABLE NOT WRITTEN"});
    wrfmt(iocom.isou, "(1x,a,1x,i6)", {"  AT LINE OF DATA NB", nb});
    wrfmt(iocom.isou, "(3(1x,a))", {"  IN FILE:", fiocom.oufnam(slot).view()});
    wrfmt(iocom.isou, "(1x,a)", {"==> NO MORE LINES IN THIS RUN"});
    errortail00();
    on = false;
  }
  void put(const std::string& line, int32_t nb) {
    if (!on) return;
    if (!unit_is_open(unit)) {
      fail(nb);
      return;
    }
    wline(unit, line);
    lines.note();
    if (unit_write_failed(unit)) fail(lines.first_not_whole());
  }
  // The last block shows a failure only when flushed.
  void finish() {
    if (on && unit_flush(unit) != 0) fail(lines.first_not_whole());
  }
};

// Every column holds events 1..n: checked once before a phase hands whole columns to a routine
// that takes them with a count (the projection, the symbols).
void require_columns(const map_events& ev) {
  const long n = ev.n;
  for (long size :
       {ev.xd.size(), ev.yd.size(), ev.rlong.size(), ev.rlat.size(), ev.depth.size(),
        ev.date1.size(), ev.time1.size(), ev.azd1.size(), ev.dipd1.size(), ev.rakd1.size()}) {
    if (n < 0 || n > size) index_fault("map_events count", n, size);
  }
}

// The projections work on the unit sphere: their sines, cosines and radii are of order 1 and
// carry a rounding of some 6e-8 (half a float step at 1) whatever size the result has. Corners
// that differ by a few such steps, of 1 or of the corner values when these are larger, span
// rounding and not a map: a polar orthographic world grid has all four corners on the centre,
// 8.7e-8 apart (the float value of sin pi), and a fit to that extent sends every line of the
// grid to the edges of the plot file. 2^-19 is 4 float steps of 1.
bool extent_degenerate(float lo, float hi) {
  const float scale = std::max({1.0f, std::fabs(lo), std::fabs(hi)});
  return !(hi - lo > 0x1p-19f * scale);  // true for a NaN
}

// What the grid's projected corners give the fit: a box, or why they give none.
enum class extent_found { box, not_finite, one_line, rounding };

// The projected extent of the grid's corners. A side that spans rounding only (see
// extent_degenerate) next to one that spans more than 2^-12 of its values (128 times that
// bound, some 0.014 degree of a great circle) puts the corners on one line: the grid is empty,
// or its outline is not its corners (a cone at the pole over half the world has all four on
// one parallel's chord). Otherwise the whole extent lies within rounding.
extent_found grid_extent(user_box& b) {
  extrllgrid(b.xmin, b.ymin, b.xmax, b.ymax);
  if (!std::isfinite(b.xmin) || !std::isfinite(b.xmax) || !std::isfinite(b.ymin) ||
      !std::isfinite(b.ymax)) {
    return extent_found::not_finite;
  }
  const bool flat_x = extent_degenerate(b.xmin, b.xmax);
  const bool flat_y = extent_degenerate(b.ymin, b.ymax);
  if (!flat_x && !flat_y) return extent_found::box;
  auto wide = [](float lo, float hi) {
    return hi - lo > 0x1p-12f * std::max({1.0f, std::fabs(lo), std::fabs(hi)});
  };
  if (flat_x != flat_y && (flat_x ? wide(b.ymin, b.ymax) : wide(b.xmin, b.xmax))) {
    return extent_found::one_line;
  }
  return extent_found::rounding;
}

// The user units the map covers, for the scaling checks: the projected extent of the grid's
// corners, or one unit around the origin when they have none.
user_box map_box() {
  user_box b;
  return grid_extent(b) == extent_found::box ? b : unit_box;
}

// The start-up scaling of the map's subplot: page x = 10 cm + 2.5 x, page y = 8 cm + 2.5 y.
constexpr page_transform startup_scaling{10.0f, 8.0f, 2.5f, 0.0f, 0.0f, 2.5f};

// The last scaling a map was drawn with after it passed the check against its grid, none
// before any: what the map falls back on first (the start-up one while there is none) when the
// scaling in force fails the check against the grid about to be drawn.
std::optional<page_transform> last_map_scaling;

}  // namespace

std::string sish_header_line() {
  static const fmt_layout header(
      "(1x,a10,1x,a10,1x,a6,1x,a7,1x,a5,1x,a5,1x,a4,1x,a5,3(1x,a6,1x,a5),1x,a2,1x,a6)");
  std::string s;
  edfmt(s, header,
        {"Date", "Time", "Latitude", "Longitude", "Depth", "Strike", "Dip", "Rake", "S1_azi",
         "S1_plg", "S2_azi", "S2_plg", "S3_azi", "S3_plg", "Sv", "AzSHmx"});
  return s;
}

std::string sish_event_line(const ftext<10>& date, const ftext<5>& time, float lat, float lon,
                            float depth, float strike, float dip, float rake, const float* azsr,
                            const float* plsr, int32_t isv, float sh) {
  static const fmt_layout line(
      "(1x,a10,1x,a10,1x,f6.2,1x,f7.2,1x,f5.1,1x,f5.0,1x,f4.0,1x,f5.0,3(1x,f6.1,1x,f5.1),1x,i1,"
      "2x,f6.1)");
  // SHmax rounded to tenths of a degree (half up on the exact value, as the field would round
  // it) before the reduction modulo 180, so that 179.96 reads 0.0 and never 180.0.
  float shmax = deg(sh);
  if (std::isfinite(shmax)) {
    const double tenths = std::floor(static_cast<double>(shmax) * 10.0 + 0.5);
    shmax = static_cast<float>(std::fmod(tenths, 1800.0)) / 10.0f;
  }
  std::string s;
  edfmt(s, line,
        {date, time, lat, lon, depth, strike, dip, rake, deg(azsr[0]), deg(plsr[0]), deg(azsr[1]),
         deg(plsr[1]), deg(azsr[2]), deg(plsr[2]), isv, shmax});
  return s;
}

void map_scaling_reset() { last_map_scaling.reset(); }

// ---- phases of the module ---------------------------------------------------------------------

void map_setup(int32_t isub, int32_t inter) {
  setup_announce(id_mapseis, {"INITIALIZING MAP PARAMETERS"});
  settings = map_settings{};
  int32_t sub = isub;
  ssubplot(sub, 1);
  page_transform t = startup_scaling;
  sus2cm1(t, 1);
  map_scaling_reset();
  grid_values g;
  grid_setup(g, inter);
  int32_t iproj = 1;
  sprojll2(iproj, inter);
  bool lproj = true;
  mappoint(lproj, inter);
  stress_values s;
  stress_setup(s, inter);
}

// The page header: the run stamp centred at the top, the number of events on the left.
void map_page_header(int32_t n) {
  int32_t kept = 0;
  stextalign(kept, 3);
  int32_t just = -2;
  stextalign(just, 1);
  cmplotruninfo0(10.5f, 28.0f, 0);
  just = -1;
  stextalign(just, 1);
  ftext<35> text{"Number of data: "};
  int32_t nchar = 0;
  intg2char(std::span<char>(text.c + 16, 7), nchar, 7, n);
  cmplotcharinfo0(text.view(), 1, 2.0f, 28.0f, 0);
  stextalign(kept, 1);
}

// The grid's projected corners fitted into the 17 x 26 cm frame at (2, 2) cm, one scale for both
// axes. An extent that is not finite, on one line or within rounding (grid_extent) would make
// the page transform divide by zero, carry non-numbers into the plot file or send every line to
// its edges: the frame says which it found and that the scaling must then be set by hand, and
// the subplot keeps its transform. sus2cm3 refuses, the same way, a fit the plot file cannot
// hold or that has no inverse.
void map_fit_grid() {
  banner("SCALING GRID IN A4 Portrait");
  user_box b;
  const extent_found found = grid_extent(b);
  if (found != extent_found::box) {
    warninghead(id_mapseis);
    wrfmt(iocom.isou, "(1x,a)",
          {found == extent_found::not_finite ? "GRID EXTENT NOT FINITE"
           : found == extent_found::one_line ? "GRID CORNERS ON ONE LINE"
                                             : "GRID EXTENT WITHIN ROUNDING"});
    wrfmt(iocom.isou, "(1x,a,2(1x,g14.6))", {"x min, max =", b.xmin, b.xmax});
    wrfmt(iocom.isou, "(1x,a,2(1x,g14.6))", {"y min, max =", b.ymin, b.ymax});
    wrfmt(iocom.isou, "(1x,a)",
          {"set the scaling by hand: item 15 off, then item 11", "==> PREVIOUS SCALING KEPT"});
    warningtail00();
    return;
  }
  float xcm0 = 2.0f, ycm0 = 2.0f, xlcm = 17.0f, ylcm = 26.0f;
  int32_t ixy = 1;
  sus2cm3(xcm0, ycm0, xlcm, ylcm, b.xmin, b.xmax, b.ymin, b.ymax, ixy, 1);
}

// The scaling in force checked against the grid about to be drawn, with the scaling dialogue's
// rule: the dialogue checks the grid of the moment it asks, and the grid may have moved since
// (a scaling of 3e6 cm a unit, sound for a grid at 0-1 degrees, sends one at 117 W a degree
// beyond the plot file, every point of it clamped). A scaling that fails is replaced, with a
// warning that names what is taken and shows its six values, by the last one a map was drawn
// with, or by the start-up one when that one fails for this grid too; when both fail the last
// one is taken all the same (its clamped points are then counted, drawing by drawing).
void map_replace_unfit_scaling(int32_t isub) {
  const user_box box = map_box();
  const page_transform in_force = subplot_transform(isub);
  const page_reach reach = page_reach_of(in_force, box);
  if (reach.sound()) {
    last_map_scaling = in_force;
    return;
  }
  const page_transform last = last_map_scaling.value_or(startup_scaling);
  const bool last_fits = page_reach_of(last, box).sound();
  const bool startup_fits = page_reach_of(startup_scaling, box).sound();
  const bool take_last = last_fits || !startup_fits;
  page_transform t = take_last ? last : startup_scaling;
  warninghead(id_mapseis);
  wrfmt(iocom.isou, "(1x,a)", {"SCALING DOES NOT FIT THE GRID"});
  write_page_reach_faults(reach, box);
  wrfmt(iocom.isou, "(1x,a)",
        {take_last && last_map_scaling ? "==> SCALING OF THE LAST MAP TAKEN"
                                       : "==> START-UP SCALING TAKEN"});
  wrfmt(iocom.isou, "(1x,a,2(1x,g12.5))", {"xcm0, ycm0 =", t.xcm0, t.ycm0});
  wrfmt(iocom.isou, "(1x,a,4(1x,g12.5))", {"xx, xy, yx, yy =", t.xx, t.xy, t.yx, t.yy});
  if (!last_fits && !startup_fits) {
    wrfmt(iocom.isou, "(1x,a)", {"it does not fit this grid either: its points are clamped"});
  }
  warningtail00();
  sus2cm1(t, 1);
}

// Epicentres into xd, yd: longitudes brought to their representation nearest the grid first (as
// the location points are), so a map across the date line shows its events; then radians and the
// projection in place.
void map_project_epicentres(const map_events& ev) {
  require_columns(ev);
  wrfmt(iocom.isou, "(1x,a)", {equal36, "PROJECTING EPICENTERS", "LONG, LAT --> X, Y", equal36});
  for (int32_t i = 1; i <= ev.n; ++i) ev.xd(i) = ev.rlong(i);
  grid_window_longitudes(ev.xd.data(), ev.n);
  for (int32_t i = 1; i <= ev.n; ++i) {
    ev.xd(i) = rad(ev.xd(i));
    ev.yd(i) = rad(ev.rlat(i));
  }
  projlln(ev.xd.data(), ev.yd.data(), ev.xd.data(), ev.yd.data(), ev.n);
}

void map_draw_epicentres(const map_events& ev) {
  require_columns(ev);
  banner("PLOTTING EPICENTERS");
  ps_one_drawing([&] { ussymbol(ev.xd.data(), ev.yd.data(), ev.n); });
}

// Per event: the principal axes of the chosen plane, the regime and SHmax, the console table of
// unidentified regimes (signed index), the stress symbols and the table line (magnitude).
void map_stress_layer(const map_events& ev, int32_t iout, bool lsish, float plmin) {
  require_columns(ev);
  banner("PLOTTING STRESS DIRECTIONS");
  sish_table table{iout, fiocom.iouf(iout), lsish};
  table.put(sish_header_line(), 0);
  writepbsv_header(iocom.isou);
  // The symbols at the epicentres are one drawing.
  ps_one_drawing([&] {
    for (int32_t i = 1; i <= ev.n; ++i) {
      float azsr[3], plsr[3];
      fsadr2steff(azsr, plsr, rad(ev.azd1(i)), rad(ev.dipd1(i)), rad(ev.rakd1(i)), 0.0f);
      float sh = 0.0f;
      int32_t isv = 0;
      siap2sv(&sh, &isv, &azsr[0], &plsr[0], &azsr[1], &plsr[1], &azsr[2], &plsr[2], plmin, 1);
      // The console table numbers its rows by the event, not by the call.
      writepbsv_rows(&sh, &isv, &azsr[0], &plsr[0], &azsr[1], &plsr[1], &azsr[2], &plsr[2], 1,
                     iocom.isou, i - 1);
      isv = std::abs(isv);
      dmapsh2(&ev.xd(i), &ev.yd(i), &sh, &isv, 1);
      if (table.on) {
        table.put(sish_event_line(ev.date1(i), ev.time1(i), ev.rlat(i), ev.rlong(i), ev.depth(i),
                                  ev.azd1(i), ev.dipd1(i), ev.rakd1(i), azsr, plsr, isv, sh),
                  i);
      }
    }
  });
  table.finish();
}

// The line-file menu, its drawings clipped to the grid's bounds.
void map_line_files() {
  banner("PLOTTING LAT LONG CONTOURS");
  grid_values g;
  grid_setup(g, 3);
  // The line-file menu as one drawing: its clamp frames are counted up to the menu's exit.
  ps_one_drawing([&] { contours1(g.lonmin, g.lonmax, g.latmin, g.latmax, 1); });
}

void map_run(const map_events& ev, int32_t iout, bool lsish, int32_t isub, float plmin) {
  int32_t sub = isub;
  ssubplot(sub, 1);
  banner("PLOTTING INFORMATION");
  map_page_header(ev.n);
  if (settings.lscalegrid) map_fit_grid();
  map_replace_unfit_scaling(isub);
  banner("PLOTTING LAT LONG GRID");
  ps_one_drawing([] { drawllgrid(); });
  if (settings.llocpts) {
    banner("PLOTTING LOCATION");
    bool lproj = true;
    // The location menu as one drawing: a file of points is drawn inside it.
    ps_one_drawing([&] { mappoint(lproj, 0); });
  }
  if (settings.lepicen || settings.lshdir) {
    stress_values s;
    stress_setup(s, 3);
    ssymbolsize(s.sizmaxa, 1);
    int32_t itype = settings.iepisymb;
    ssymboltype(itype, 1);
    map_project_epicentres(ev);
  }
  if (settings.lepicen) map_draw_epicentres(ev);
  if (settings.lshdir) map_stress_layer(ev, iout, lsish, plmin);
  if (settings.lcontour) map_line_files();
}

void map_menu(const map_events& ev, int32_t iout, bool lsish, int32_t isub) {
  require_columns(ev);
  ssubinfo(id_mapseis, 1, 0);
  float plmin = rad(settings.plmindeg);
  float kept_size = 0.0f;
  int32_t kept_type = 0;
  if (iocom.lplotf) {
    ssymbolsize(kept_size, 3);
    ssymboltype(kept_type, 3);
  }
  int32_t ierr = 0;
  for (;;) {
    show_menu(ev.n, ev.nmax);
    const int32_t choice = menu_choice();
    switch (choice) {
      case 11: {
        int32_t sub = isub;
        ssubplot(sub, 1);
        page_transform t;
        sus2cm1(t, 2, map_box());
        break;
      }
      case 12:
        splotparam2(0);
        break;
      case 15:
        inlogicdef(settings.lscalegrid, "scale plot to grid", settings.lscalegrid, ierr);
        break;
      case 300: {
        int32_t iproj = 1;
        sprojll2(iproj, 2);
        break;
      }
      case 310:
        wrfmt(iocom.isou, "(1x,a)", {"choose epicenter symbol"});
        ssymboltype(settings.iepisymb, 0);
        break;
      case 315: {
        stress_values s;
        stress_setup(s, 2);
        break;
      }
      case 320: {
        grid_values g;
        grid_setup(g, 2);
        break;
      }
      case 330:
        grid_from_test_bounds();
        break;
      case 340:
        inlogicdef(settings.lcontour, "Plot contours", settings.lcontour, ierr);
        break;
      case 341:
        inlogicdef(settings.lepicen, "Plot epicenters", settings.lepicen, ierr);
        break;
      case 342:
        inlogicdef(settings.lshdir, "plot sh directions", settings.lshdir, ierr);
        break;
      case 343:
        inlogicdef(settings.llocpts, "symbol lat-long", settings.llocpts, ierr);
        break;
      case 400:
        inrealdef(settings.plmindeg, "plunge threshold for isv in deg", settings.plmindeg, ierr);
        plmin = rad(settings.plmindeg);
        break;
      case 900:
        show_help();
        break;
      default:
        break;
    }

    // The plot-file step, after every choice.
    if (module_plot_step(choice, settings.plotnam.span()) == plot_step::opened) {
      int32_t istyle = 1;
      sfillstyle(istyle, 5);
      ssymbolsize(kept_size, 3);
      ssymboltype(kept_type, 3);
    }
    if (choice == 99) {
      if (iocom.lplotf) {
        ssymbolsize(kept_size, 1);
        ssymboltype(kept_type, 1);
      }
      return;
    }

    if (choice == 1000 && iocom.lplotf) {
      map_run(ev, iout, lsish, isub, plmin);
    }
  }
}

void mapseis4(farray<float, fps_ndim>& xd, farray<float, fps_ndim>& yd,
              const farray<float, fps_ndim>& rlong, const farray<float, fps_ndim>& rlat,
              const farray<float, fps_ndim>& depth, ftext_array<10, fps_ndim>& date1,
              ftext_array<5, fps_ndim>& time1, fspan<const float> azd1, fspan<const float> dipd1,
              fspan<const float> rakd1, int32_t n, int32_t nmax, int32_t iout, bool lsish,
              int32_t isub, int32_t inter) {
  if (nmax < 0 || nmax > fps_ndim) index_fault("mapseis4 capacity", nmax, fps_ndim);
  if (n < 0 || n > nmax) index_fault("mapseis4 count", n, nmax);
  if (inter_from_defaults(inter)) {
    map_setup(isub, inter);
    return;
  }
  // The texts of events 1..n only: handing the whole column would make every slot.
  const map_events ev{xd,   yd,    rlong, rlat, depth, date1.first(n), time1.first(n),
                      azd1, dipd1, rakd1, n,    nmax};
  map_menu(ev, iout, lsish, isub);
}

}  // namespace tavrin
