#include "projection/llgrid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "gral/conversion.h"
#include "gral/dialog.h"
#include "gral/editfmt.h"
#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/ftext.h"
#include "gral/headtail.h"
#include "gral/setup.h"
#include "gral/sio.h"
#include "gral/units.h"
#include "math/anglelib.h"
#include "plot/path.h"
#include "plot/setters.h"
#include "plot/text.h"
#include "projection/projlln.h"
#include "projection/projstate.h"

namespace tavrin {

gridll_rec gridll;

namespace {

constexpr routine_id id_sllgrid3{"sllgrid3   ", " 3.0", "31-05-2010"};
constexpr routine_id id_drawllgrid{"drawllgrid ", " 2.5", "31-05-2010"};

// The grid in the units of the set-up's arguments (degrees for the reals).
struct grid_args {
  float latmin, latmax, lonmin, lonmax, latinc, loninc;
  int32_t npgrid;
  float ticsize;
  int32_t nptick, gridtype, ndec;
};

constexpr grid_args grid_defaults{-80.0f, 80.0f, -80.0f, 80.0f, 10.0f, 10.0f, 3, 1.0f, 2, 1, 1};

// Lines in one direction beyond which the drawing stops adding lines.
constexpr int32_t max_grid_lines = 1000;

// Straight steps of one grid line or one tick, as the menu accepts them. 10000 steps follow any
// meridian or parallel more finely than a page can show; with at most 1000 lines a direction
// the plot file stays in proportion to the grid (a count near 2^31 would write gigabytes).
constexpr int32_t max_line_steps = 10000;

// Points drawn in one direction (its lines and the ticks of its two edges, each path its move
// and its points) beyond which the step counts are cut. The menu bounds each count, the line
// count is bounded too, but not their product: 1000 parallels with 10000 steps a tick wrote
// 20 million points, nearly all on the ticks' ends. 100000 points draw 100 lines of 1000 steps
// each, far finer than a page shows; the plot file stays within a few MB.
constexpr int64_t max_direction_points = 100000;

const std::string dash43(43, '-');

// ---- the menu --------------------------------------------------------------------------------

void listing(const grid_args& g) {
  static const fmt_layout real_item("(1x,a,1x,f8.3)");
  static const fmt_layout int_item("(1x,a,1x,i6)");
  wline_items(iocom.isou, {dash43});
  wline_items(iocom.isou, {"LATITUDE-LONGITUDE GRID PARAMETERS"});
  wline_items(iocom.isou, {dash43});
  wline_items(iocom.isou, {"latitude min, max and inc .....10"});
  wrfmt(iocom.isou, real_item, {"latitude minimum ..............11", g.latmin});
  wrfmt(iocom.isou, real_item, {"latitude maximum ..............12", g.latmax});
  wrfmt(iocom.isou, real_item, {"latitude increment ............13", g.latinc});
  wline_items(iocom.isou, {"longitude min, max and inc ....20"});
  wrfmt(iocom.isou, real_item, {"longitude minimum .............21", g.lonmin});
  wrfmt(iocom.isou, real_item, {"longitude maximum .............22", g.lonmax});
  wrfmt(iocom.isou, real_item, {"longitude increment ...........23", g.loninc});
  wrfmt(iocom.isou, int_item, {"nb of points to draw grid......31", g.npgrid});
  wrfmt(iocom.isou, int_item, {"nb of points to draw tick......32", g.nptick});
  wrfmt(iocom.isou, real_item, {"tic size (degrees) ............33", g.ticsize});
  wrfmt(iocom.isou, int_item, {"nb of decimals ................34", g.ndec});
  wrfmt(iocom.isou, int_item, {"grid type .....................40", g.gridtype});
  if ((g.gridtype == 2 || g.gridtype == 3) && g.nptick > std::max(2, g.npgrid / 3)) {
    wline_items(iocom.isou, {dash43});
    wline_items(iocom.isou, {"WARNING:"});
    wline_items(iocom.isou, {"too many points for tick marks ?"});
    wline_items(iocom.isou, {dash43});
  }
  wline_items(iocom.isou, {dash43});
  wline_items(iocom.isou, {"EXIT ..........................99"});
}

// An increment of 0 (or not a number) gives no spacing at all: refused, the previous kept.
void keep_increment(std::string_view name, float& inc, float before) {
  if (inc != 0.0f && std::isfinite(inc)) return;
  const std::string got = sfmt("(a,1x,a,1x,f8.3)", {name, "=", inc});
  inc = before;
  setup_warning(id_sllgrid3, {got, "an increment must be a nonzero number",
                              sfmt("(a,1x,a,1x,a,1x,f8.3)", {"===> KEPT:", name, "=", inc})});
}

// Codes 10 and 20: three free-format reals, over as many lines as it takes. An unreadable
// answer repeats the two lines and the read; the end of a command file asks again from the
// keyboard, and the end of the keyboard ends the run (the record reader decides both).
void read_three(std::string_view line1, std::string_view layout2, float& vmin, float& vmax,
                float& inc) {
  for (;;) {
    wline_items(iocom.isou, {line1});
    wrfmt(iocom.isou, layout2, {"in degrees"});
    float a = vmin, b = vmax, c = inc;
    const free_item items[3] = {fitem(a), fitem(b), fitem(c)};
    std::size_t next = 0;
    free_status fs = free_status::need_more;
    std::string line;
    int st = read_ok;
    while (fs == free_status::need_more) {
      st = rline(iocom.isiu, line, read_kind::answer);
      if (st != read_ok) break;
      fs = free_parse(line, items, next);
    }
    // The record reader ends the run itself when the keyboard ends; any other status leaves
    // the values as they were rather than asking without end.
    if (st == read_reask || (st == read_ok && fs == free_status::error)) continue;
    if (st != read_ok) return;
    vmin = a;
    vmax = b;
    inc = c;
    return;
  }
}

void menu(grid_args& g) {
  for (;;) {
    submenuhead(id_sllgrid3);
    if (iocom.lwito(2)) {
      listing(g);
      menutail();
    }
    int32_t ierr = 0;
    const int32_t choice = menu_choice();
    const float latinc0 = g.latinc, loninc0 = g.loninc;
    switch (choice) {
      case 10:
        read_three(" enter latitude mini, maxi and increment", "(1x,a40)", g.latmin, g.latmax,
                   g.latinc);
        keep_increment("latitude increment", g.latinc, latinc0);
        break;
      case 11:
        inrealdef(g.latmin, "latitude minimum", g.latmin, ierr);
        break;
      case 12:
        inrealdef(g.latmax, "latitude maximum", g.latmax, ierr);
        break;
      case 13:
        inrealdef(g.latinc, "latitude increment", g.latinc, ierr);
        keep_increment("latitude increment", g.latinc, latinc0);
        break;
      case 20:
        read_three(" enter longitude mini, maxi and increment", "(1x,a41)", g.lonmin, g.lonmax,
                   g.loninc);
        keep_increment("longitude increment", g.loninc, loninc0);
        break;
      case 21:
        inrealdef(g.lonmin, "longitude minimum", g.lonmin, ierr);
        break;
      case 22:
        inrealdef(g.lonmax, "longitude maximum", g.lonmax, ierr);
        break;
      case 23:
        inrealdef(g.loninc, "longitude increment", g.loninc, ierr);
        keep_increment("longitude increment", g.loninc, loninc0);
        break;
      // The default is the value before the question: a refused answer must not become the
      // default of the retry.
      case 31: {
        const int32_t before = g.npgrid;
        inintegvindef(g.npgrid, "nb of pts per grid line", before, 1, max_line_steps, ierr);
        break;
      }
      case 32: {
        const int32_t before = g.nptick;
        inintegvindef(g.nptick, "nb of pts per tick", before, 1, max_line_steps, ierr);
        break;
      }
      case 33:
        inrealdef(g.ticsize, "tic size in degrees", g.ticsize, ierr);
        break;
      case 34:
        inintegvindef(g.ndec, "nb of tick labels decimals", g.ndec, 0, 4, ierr);
        break;
      case 40:
        wline_items(iocom.isou, {"no grid ..........0"});
        wline_items(iocom.isou, {"regular grid .....1"});
        wline_items(iocom.isou, {"ticks out grid ...2"});
        wline_items(iocom.isou, {"ticks in  grid....3"});
        inintegvindef(g.gridtype, "your choice", g.gridtype, 0, 3, ierr);
        break;
      case 99:
        return;
      default:
        break;
    }
  }
}

// ---- drawing ---------------------------------------------------------------------------------

// Latitudes go to projlln as they come; past a pole it takes them as the pole, so the ticks and
// labels beyond a grid that ends there stand on it. The Mercator projections (codes 15 and 16,
// sphere and ellipsoid) send the pole to infinity: there latitudes stop 1e-3 degree short of it,
// so the drawing stays near the page.
struct projector {
  bool mercator = projtype.iproj == 15 || projtype.iproj == 16;
  float bound = rad(89.999f);
  void operator()(float lon, float lat, float& x, float& y) const {
    float la = mercator ? std::clamp(lat, -bound, bound) : lat;
    float lo = lon;
    projlln(&x, &y, &lo, &la, 1);
  }
  void move(float lon, float lat) const {
    float x = 0.0f, y = 0.0f;
    (*this)(lon, lat, x, y);
    usplot(x, y, 0);
  }
  void draw(float lon, float lat) const {
    float x = 0.0f, y = 0.0f;
    (*this)(lon, lat, x, y);
    usplot(x, y, 1);
  }
  void label(float lon, float lat, float value, int32_t ndec) const {
    float x = 0.0f, y = 0.0f;
    (*this)(lon, lat, x, y);
    ftext<9> text;
    int32_t nchar = 0;
    real2charf1(text, nchar, ndec, 9, value);
    std::string_view shown = text.view().substr(0, static_cast<std::size_t>(std::max(nchar, 0)));
    // A line at 0 computed as bound - range * i / m can land a rounding error below zero; its
    // label is 0 all the same, never "-0.0".
    if (shown.size() > 1 && shown[0] == '-' &&
        shown.find_first_not_of("0.", 1) == std::string_view::npos) {
      shown.remove_prefix(1);
    }
    ustext2(x, y, shown);
  }
};

// Intervals between the lines of one direction: the integer part of range / increment +
// 0.0005. Not a number (0 / 0) counts 0; below -1000 the count stops at -1000 (nothing is drawn
// either way); more than 1000 lines are cut to 1000, with a warning, so the lines are spread
// over the whole range. The warning's kind is the caller's site: one for each direction.
int32_t interval_count(float range, float inc, std::string_view what, frame_site site = {}) {
  const float q = range / inc + 0.0005f;
  if (std::isnan(q)) return 0;
  if (q < static_cast<float>(-max_grid_lines)) return -max_grid_lines;
  if (q >= static_cast<float>(max_grid_lines)) {
    warninghead(id_drawllgrid, site);
    wrfmt(iocom.isou, "(1x,a,1x,a)", {"too many lines:", what});
    wrfmt(iocom.isou, "(1x,a,1x,g12.5)", {"range / increment =", q});
    wrfmt(iocom.isou, "(1x,a,1x,i4,1x,a)", {"===> DRAWING", max_grid_lines, "LINES"});
    warningtail00();
    return max_grid_lines - 1;
  }
  return static_cast<int32_t>(q);
}

// The steps of the lines and ticks of one direction: `lines` lines of npgrid steps and `ticks`
// positions with a tick of nptick steps on each of two edges. Beyond max_direction_points the
// ticks are cut first, to at most half of them, and the lines share the rest; neither count goes
// below 1 (with at most 1000 lines and 1000 tick positions a direction the budget holds). The
// warning says what was asked and what is drawn; its kind is the caller's site.
void bound_steps(std::string_view what, int32_t lines, int32_t ticks, int32_t& npgrid,
                 int32_t& nptick, frame_site site = {}) {
  const int64_t l = std::max(lines, 0);
  const int64_t t = 2 * static_cast<int64_t>(std::max(ticks, 0));
  const int64_t asked = l * (npgrid + 2) + t * (nptick + 2);
  if (asked <= max_direction_points) return;
  if (t > 0) {
    nptick = static_cast<int32_t>(std::clamp<int64_t>(max_direction_points / 2 / t - 2, 1, nptick));
  }
  if (l > 0) {
    const int64_t rest = max_direction_points - t * (nptick + 2);
    npgrid = static_cast<int32_t>(std::clamp<int64_t>(rest / l - 2, 1, npgrid));
  }
  warninghead(id_drawllgrid, site);
  wrfmt(iocom.isou, "(1x,a,1x,a)", {"too many points:", what});
  // At most 1000 lines and 1000 tick positions of 10000 steps: about 3e7, inside 32 bits.
  wrfmt(iocom.isou, "(1x,a,1x,i10)",
        {"points asked   =", static_cast<int32_t>(asked),
         "points allowed =", static_cast<int32_t>(max_direction_points)});
  wrfmt(iocom.isou, "(1x,a,1x,i5,1x,a,1x,i5,1x,a)",
        {"===> DRAWING", npgrid, "STEPS A LINE,", nptick, "STEPS A TICK"});
  warningtail00();
}

// Position i of m + 1 evenly spaced positions from `from` over `range` (sign s: +1 upward,
// -1 downward); the first is the bound itself, so a count of 0 never divides.
float position(float from, float range, int32_t i, int32_t m, float s) {
  if (i == 0) return from;
  const float step = range * static_cast<float>(i) / static_cast<float>(m);
  return s > 0.0f ? from + step : from - step;
}

}  // namespace

void sllgrid3(float& latmin, float& latmax, float& lonmin, float& lonmax, float& latinc,
              float& loninc, int32_t& npgrid, float& ticsize, int32_t& nptick, int32_t& gridtype,
              int32_t& ndec, int32_t inter) {
  grid_args g{latmin, latmax,  lonmin, lonmax,   latinc, loninc,
              npgrid, ticsize, nptick, gridtype, ndec};
  if (inter_from_stored(inter)) {
    g = {deg(gridll.latmin), deg(gridll.latmax), deg(gridll.lonmin), deg(gridll.lonmax),
         deg(gridll.latinc), deg(gridll.loninc), gridll.npgrid,      deg(gridll.ticsize),
         gridll.nptick,      gridll.gridtype,    gridll.ndec};
  } else if (inter_from_defaults(inter)) {
    g = grid_defaults;
  }
  if (inter_asks(inter)) menu(g);
  latmin = g.latmin;
  latmax = g.latmax;
  lonmin = g.lonmin;
  lonmax = g.lonmax;
  latinc = g.latinc;
  loninc = g.loninc;
  npgrid = g.npgrid;
  ticsize = g.ticsize;
  nptick = g.nptick;
  gridtype = g.gridtype;
  ndec = g.ndec;
  if (inter == 3) return;
  gridll.latmin = rad(g.latmin);
  gridll.latmax = rad(g.latmax);
  gridll.lonmin = rad(g.lonmin);
  gridll.lonmax = rad(g.lonmax);
  gridll.latinc = rad(g.latinc);
  gridll.loninc = rad(g.loninc);
  gridll.ticsize = rad(g.ticsize);
  gridll.npgrid = g.npgrid;
  gridll.nptick = g.nptick;
  gridll.gridtype = g.gridtype;
  gridll.ndec = g.ndec;
}

void drawllgrid() {
  const gridll_rec& g = gridll;
  submenuhead(id_drawllgrid);
  if (g.gridtype == 0) {
    wline_items(iocom.isou, {"NO LAT-LONG GRID"});
    menutail();
    return;
  }
  static const fmt_layout count_line("(1x,a,1x,i4)");
  wrfmt(iocom.isou, count_line, {"LAT-LONG GRID TYPE =", g.gridtype});
  const projector p;
  const float dlat = g.latmax - g.latmin;
  const float dlon = g.lonmax - g.lonmin;
  // The menu keeps both counts in 1..max_line_steps; a caller that stores others (sllgrid3
  // with 1 takes any value) gets them brought inside: fewer than one step would divide by zero,
  // and a count near 2^31 would write without end (the loops below run to count + 1).
  const int32_t npgrid = std::clamp(g.npgrid, 1, max_line_steps);
  const int32_t nptick = std::clamp(g.nptick, 1, max_line_steps);
  // Likewise the decimals, 0..4 at the menu: the label writer counts its width from them.
  const int32_t ndec = std::clamp(g.ndec, 0, 4);
  const bool regular = g.gridtype == 1;
  // Outward ticks step away from the grid, inward ones into it.
  auto tick_step = [&](int32_t steps) {
    const float n = static_cast<float>(steps);
    return g.gridtype == 3 ? g.ticsize / n : -g.ticsize / n;
  };
  const float off = 1.5f * g.ticsize;

  const int32_t nmer = interval_count(dlon, g.loninc, "meridians");
  wrfmt(iocom.isou, count_line, {"nb of meridians =", nmer + 1});
  // Meridians from east to west, each from south to north.
  int32_t m = regular ? nmer : 1;
  int32_t line_steps = npgrid;
  int32_t tick_steps = nptick;
  bound_steps("meridians", m + 1, nmer + 1, line_steps, tick_steps);
  for (int32_t i = 0; i <= m; ++i) {
    const float lon = position(g.lonmax, dlon, i, m, -1.0f);
    p.move(lon, g.latmin);
    for (int32_t k = 0; k <= line_steps; ++k) {
      p.draw(lon, g.latmin + static_cast<float>(k) * dlat / static_cast<float>(line_steps));
    }
  }
  float t = tick_step(tick_steps);
  int32_t align = -10;
  stextalign(align, 1);
  for (int32_t i = 0; i <= nmer; ++i) {
    const float lon = position(g.lonmax, dlon, i, nmer, -1.0f);
    p.move(lon, g.latmin);
    for (int32_t k = 0; k <= tick_steps; ++k) p.draw(lon, g.latmin + static_cast<float>(k) * t);
    p.label(lon, g.latmin - off, deg(lon), ndec);
  }
  align = -2;
  stextalign(align, 1);
  for (int32_t i = 0; i <= nmer; ++i) {
    const float lon = position(g.lonmax, dlon, i, nmer, -1.0f);
    p.move(lon, g.latmax);
    for (int32_t k = 0; k <= tick_steps; ++k) p.draw(lon, g.latmax - static_cast<float>(k) * t);
    p.label(lon, g.latmax + off, deg(lon), ndec);
  }

  const int32_t npar = interval_count(dlat, g.latinc, "parallels");
  wrfmt(iocom.isou, count_line, {"nb of parallels =", npar + 1});
  // Parallels from south to north, each from east to west.
  m = regular ? npar : 1;
  line_steps = npgrid;
  tick_steps = nptick;
  bound_steps("parallels", m + 1, npar + 1, line_steps, tick_steps);
  for (int32_t j = 0; j <= m; ++j) {
    const float lat = position(g.latmin, dlat, j, m, 1.0f);
    p.move(g.lonmax, lat);
    for (int32_t k = 0; k <= line_steps; ++k) {
      p.draw(g.lonmax - static_cast<float>(k) * dlon / static_cast<float>(line_steps), lat);
    }
  }
  t = tick_step(tick_steps);
  align = -5;
  stextalign(align, 1);
  for (int32_t j = 0; j <= npar; ++j) {
    const float lat = position(g.latmin, dlat, j, npar, 1.0f);
    p.move(g.lonmax, lat);
    for (int32_t k = 0; k <= tick_steps; ++k) p.draw(g.lonmax - static_cast<float>(k) * t, lat);
    p.label(g.lonmax + off, lat, deg(lat), ndec);
  }
  align = -7;
  stextalign(align, 1);
  for (int32_t j = 0; j <= npar; ++j) {
    const float lat = position(g.latmin, dlat, j, npar, 1.0f);
    p.move(g.lonmin, lat);
    for (int32_t k = 0; k <= tick_steps; ++k) p.draw(g.lonmin + static_cast<float>(k) * t, lat);
    p.label(g.lonmin - off, lat, deg(lat), ndec);
  }
  menutail();
}

bool window_west_edge(float w, float e, float& edge) {
  if (!(std::isfinite(w) && std::isfinite(e) && e > w)) return false;
  // Not a window that starts a few degrees west of the grid: through one, a place a little
  // further west went a whole turn east, off the map.
  edge = 0.5f * w + 0.5f * e - 180.0f;  // halves first: no overflow of w + e
  return true;
}

void window_longitudes(float* lon, int32_t n, float w, float e) {
  float origin = 0.0f;
  if (!window_west_edge(w, e, origin)) return;
  const float end = origin + 360.0f;
  for (int32_t i = 0; i < n; ++i) {
    // A place already in the turn keeps its bits (the origin taken off and put back would round
    // them); NaN is not in it and stays NaN.
    if (lon[i] >= origin && lon[i] < end) continue;
    modulro(&lon[i], &lon[i], 360.0f, origin, 1);
  }
}

void grid_window_longitudes(float* lon, int32_t n) {
  window_longitudes(lon, n, deg(gridll.lonmin), deg(gridll.lonmax));
}

void extrllgrid(float& xmin, float& ymin, float& xmax, float& ymax) {
  const projector p;
  const float lon[4] = {gridll.lonmin, gridll.lonmax, gridll.lonmax, gridll.lonmin};
  const float lat[4] = {gridll.latmin, gridll.latmin, gridll.latmax, gridll.latmax};
  for (int k = 0; k < 4; ++k) {
    float x = 0.0f, y = 0.0f;
    p(lon[k], lat[k], x, y);
    if (k == 0) {
      xmin = xmax = x;
      ymin = ymax = y;
      continue;
    }
    xmin = std::min(xmin, x);
    ymin = std::min(ymin, y);
    xmax = std::max(xmax, x);
    ymax = std::max(ymax, y);
  }
}

}  // namespace tavrin
