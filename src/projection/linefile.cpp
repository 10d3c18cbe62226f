#include "projection/linefile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "curve/curvecount.h"
#include "curve/runpoint.h"
#include "gral/check.h"
#include "gral/dialog.h"
#include "gral/editfmt.h"
#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/ftext.h"
#include "gral/headtail.h"
#include "gral/inlogic.h"
#include "gral/inoutlib.h"
#include "gral/readfault.h"
#include "gral/setup.h"
#include "gral/sio.h"
#include "gral/textlib.h"
#include "gral/units.h"
#include "math/anglelib.h"
#include "math/coordchge.h"
#include "math/geoperator.h"
#include "plot/path.h"
#include "projection/llgrid.h"
#include "projection/projlln.h"

namespace tavrin {

namespace {

constexpr routine_id id_contours1{"contours1  ", " 7.4", "13-05-2010"};

constexpr int32_t line_unit = 2;

// Settings kept between calls; false and 0 until the start-up initialisation.
bool lclip = false;
float ppdeg = 0.0f;

const std::string dashes43(43, '-');
const std::string dashes30(30, '-');
const std::string trace_rule(65, '-');

// The row and heading layouts of the level-2 trace: cells of 7 characters closed by "|".
constexpr std::string_view trace_head = "(1x,'|',8(a7,'|'))";
constexpr std::string_view trace_row = "(1x,'|',i6,1x,'|',i6,1x,'|',i7,'|',i6,1x,'|',4(f7.1,'|'))";
constexpr std::string_view trace_row_reduced = "(1x,'|',4(7x,'|'),2(f7.1,'|'),2(7x,'|'))";

bool level2() { return iocom.lwito(2); }

// What one opened file is: its type, name field (display) and title.
struct line_file {
  int32_t type = 0;
  ftext<30> name;
  ftext<35> title;
  int32_t counter = 0;
  lon_window win;
  float w = 0.0f, e = 0.0f, s = 0.0f, n = 0.0f;
};

// ---- closings --------------------------------------------------------------------------------

void close_normal(const line_file& f) {
  unit_close(line_unit);
  wrfmt(iocom.isou, "(1x,a)", {dashes43});
  wrfmt(iocom.isou, "(1x,a,1x,i6)", {"total nb of plotted curves = ", f.counter});
  wrfmt(iocom.isou, "(3(1x,a))", {"input file", f.name.view(), "closed"});
  menutail();
}

// fault: the line and the reason, unless the frame that named the failure has shown them.
void close_read_error(const line_file& f, const read_fault* fault) {
  unit_close(line_unit);
  errorhead(id_contours1, frame_each_time);
  wrfmt(iocom.isou, "(2(1x,a))", {"WHILE READING FILE", f.name.view()});
  if (fault != nullptr) read_fault_lines(*fault);
  wrfmt(iocom.isou, "(3(1x,a))", {"input file", f.name.view(), "closed"});
  errortail00();
}

// A record read of the line unit that returned st (read_error, or read_eof where the file may
// not end).
void close_read_error(const line_file& f, int st) {
  read_fault fault;
  rline_fault(fault, line_unit, st);
  close_read_error(f, &fault);
}

// A fixed-column record read whose field rf could not be read.
void close_read_error(const line_file& f, const std::string& line, const rdfmt_fault& rf) {
  const read_fault fault{true, line, field_reason(line, rf.first, rf.last, line_unit)};
  close_read_error(f, &fault);
}

void close_read_error(const line_file& f, const read_fault& fault) { close_read_error(f, &fault); }

// ---- drawing ---------------------------------------------------------------------------------

// The box reaches this layer in degrees, but the grid keeps its bounds in radians: a typed 330
// comes back as 329.999969 and a typed 10 as 9.99999905. That round trip moves a value by less
// than 1.4e-7 of itself, so a comparison with a bound allows 1e-6 of it (at least 1e-6 degree):
// a point exactly on a typed bound is inside, and a box of one whole turn stays one whole turn.
// Nothing drawn from a real file lies that close to a bound without being meant to be on it.
float bound_slack(float b) { return 1e-6f * std::max(1.0f, std::fabs(b)); }

// One point in radians through the projection to the pen.
void pen_to(float lonr, float latr, int32_t ipen) {
  float x = lonr;
  float y = latr;
  projlln(&x, &y, &x, &y, 1);
  usplot(x, y, ipen);
}

// How every line-file point reaches the pen, whatever the file's type or the polygon's sides.
// Its longitude (degrees) is first brought into the map's turn, the one of the epicentres and
// places (window_longitudes over the box: the grid's bounds on a map), so that a line given
// across the 180-degree meridian with either sign, or beyond 180, is drawn where it lies on the
// map, not a turn away. A step of more than 180 degrees between consecutive points, still there
// in the turn, is a line that leaves the turn at one edge and comes back at the other: drawn,
// that segment would cross the whole map, and no real line spans half the globe in one step, so
// the pen is lifted over it. The box rule decides which points are drawn; this decides how.
class line_pen {
 public:
  line_pen(float w, float e) : w_(w), e_(e) {}

  float turn(float lon) const {
    window_longitudes(&lon, 1, w_, e_);
    return lon;
  }
  // Whether two consecutive longitudes of the turn are joined by a segment.
  static bool joins(float from, float to) { return !(std::fabs(to - from) > 180.0f); }

  void move(float lon, float lat) {
    last_ = turn(lon);
    pen_to(rad(last_), rad(lat), 0);
  }
  // A draw to the point, or a move where the step from the last point is too long.
  void draw(float lon, float lat) {
    const float t = turn(lon);
    const bool joined = joins(last_, t);
    last_ = t;
    pen_to(rad(t), rad(lat), joined ? 1 : 0);
  }
  // n points in degrees, overwritten (turned, then projected): one polyline, cut where a step is
  // too long. A point cut off on both sides draws nothing, as a move alone would draw nothing.
  void polyline(float* lon, float* lat, int32_t n) const {
    window_longitudes(lon, n, w_, e_);
    int32_t s = 0;
    for (int32_t i = 1; i <= n; ++i) {
      if (i < n && joins(lon[i - 1], lon[i])) continue;
      const int32_t m = i - s;
      if (m >= 2 || (s == 0 && i == n)) {
        deg2rad(lon + s, lon + s, m);
        deg2rad(lat + s, lat + s, m);
        projlln(lon + s, lat + s, lon + s, lat + s, m);
        usline(lon + s, lat + s, m);
      }
      s = i;
    }
  }

 private:
  float w_, e_;
  float last_ = std::numeric_limits<float>::quiet_NaN();
};

// The box rule: a segment with at least one end inside the box is drawn whole; the pen is
// lifted over runs of segments wholly outside. The test is made in degrees, bounds included, on
// the longitude in the map's turn: a point that lies on the map is inside whichever sign of
// longitude the file gives it.
struct box_rule {
  line_pen pen;
  float xmin, xmax, ymin, ymax;  // the box widened by the slack of its bounds
  bool started = false;
  bool q_inside = false;
  float q_lon = 0.0f, q_lat = 0.0f;  // degrees, the longitude in the turn

  box_rule(const line_pen& p, float w, float e, float s, float n)
      : pen(p),
        xmin(w - bound_slack(w)),
        xmax(e + bound_slack(e)),
        ymin(s - bound_slack(s)),
        ymax(n + bound_slack(n)) {}

  bool inside(float lon, float lat) const {
    int32_t loc = 0;
    locate2dbox(&loc, xmin, xmax, ymin, ymax, &lon, &lat, 1);
    return loc == 0;
  }
  void first(float lon, float lat) {
    started = true;
    q_lon = pen.turn(lon);
    q_lat = lat;
    q_inside = inside(q_lon, lat);
    if (q_inside) pen.move(q_lon, q_lat);
  }
  void further(float lon, float lat) {
    if (!started) {
      first(lon, lat);
      return;
    }
    const float p_lon = pen.turn(lon);
    const bool p_inside = inside(p_lon, lat);
    if (!line_pen::joins(q_lon, p_lon)) {
      if (p_inside) pen.move(p_lon, lat);
    } else {
      if (p_inside && !q_inside) pen.move(q_lon, q_lat);
      if (p_inside || q_inside) pen.draw(p_lon, lat);
    }
    q_inside = p_inside;
    q_lon = p_lon;
    q_lat = lat;
  }
};

float reduce(float lon, float origin) {
  float r = 0.0f;
  modulro(&r, &lon, 360.0f, origin, 1);
  return r;
}

// ---- the trace at the second output level --------------------------------------------------

void trace_rule_line() { wrfmt(iocom.isou, "(1x,a)", {trace_rule}); }

void trace_heading(int32_t type) {
  switch (type) {
    case 1:
      wrfmt(iocom.isou, trace_head, {"line #", "# points"});
      break;
    case 2:
    case 4:
      wrfmt(iocom.isou, trace_head, {"line #"});
      break;
    case 3:
      wrfmt(iocom.isou, trace_head, {"line #", "code", "# points"});
      break;
    case 5:
      wrfmt(iocom.isou, trace_head,
            {"line #", "code", "# points", "type", "west", "east", "south", "north"});
      break;
    default:
      break;
  }
}

// A selection polygon has no heading line; its side lines follow the last rule.
void trace_open(const line_file& f) {
  if (!level2()) return;
  trace_rule_line();
  wrfmt(iocom.isou, "(1x,a)", {f.title});
  if (f.type != 1) trace_rule_line();
  trace_heading(f.type);
  trace_rule_line();
}

struct shore_header {
  int32_t code = 0, np = 0, itype = 0;
  float area = 0.0f, west = 0.0f, east = 0.0f, south = 0.0f, north = 0.0f;
};

void shore_row(int32_t counter, const shore_header& h) {
  wrfmt(iocom.isou, trace_row, {counter, h.code, h.np, h.itype, h.west, h.east, h.south, h.north});
}

// ---- type 1: UTIG coastlines -----------------------------------------------------------------

// Codes of one curve: 16 pairs on the first record, 20 on each continuation record.
void read_utig(line_file& f) {
  static const fmt_layout first_fmt("(i3,f6.1,f7.1,32f2.1)");
  static const fmt_layout cont_fmt("(40f2.1)");
  std::array<float, 40> codes{};
  int32_t count = 0;
  float lat1 = 0.0f, lon1 = 0.0f;
  std::string line;
  const line_pen pen{f.w, f.e};
  box_rule box{pen, f.w, f.e, f.s, f.n};
  for (;;) {
    int st = rline(line_unit, line);
    if (st == read_eof) return close_normal(f);
    if (st != read_ok) return close_read_error(f, st);
    rdfmt_fault rf;
    if (rdfmt(line, first_fmt, {count, lat1, lon1, std::span<float>(codes).first(32)}, rf) != 0) {
      return close_read_error(f, line, rf);
    }
    const int32_t n = count / 2;
    ++f.counter;
    if (level2()) wrfmt(iocom.isou, trace_row, {f.counter, n});
    // Codes of points 2..n, latitude code then longitude code.
    float* lat = cc2dbuff.yp_data();
    float* lon = cc2dbuff.xp_data();
    lat[0] = lat1;
    lon[0] = lon1;
    int32_t have = 16;  // pairs available in codes[]
    int32_t at = 0;     // next pair in codes[]
    for (int32_t j = 2; j <= n; ++j) {
      if (at == have) {
        // The file ends inside the curve's continuation records: a read error, not a lost curve.
        st = rline(line_unit, line);
        if (st != read_ok) return close_read_error(f, st);
        rdfmt_fault cf;
        if (rdfmt(line, cont_fmt, {std::span<float>(codes)}, cf) != 0) {
          return close_read_error(f, line, cf);
        }
        have = 20;
        at = 0;
      }
      lat[j - 1] = lat[j - 2] + 5.0f - codes[static_cast<std::size_t>(2 * at)];
      lon[j - 1] = lon[j - 2] + 5.0f - codes[static_cast<std::size_t>(2 * at + 1)];
      ++at;
    }
    // A value count below 2 gives no point: nothing is drawn.
    if (n < 1) continue;
    if (lclip) {
      box = box_rule{pen, f.w, f.e, f.s, f.n};
      box.first(lon[0], lat[0]);
      for (int32_t j = 2; j <= n; ++j) box.further(lon[j - 1], lat[j - 1]);
    } else {
      pen.polyline(lon, lat, n);
    }
  }
}

// ---- type 2: IGN lines -----------------------------------------------------------------------

void read_ign(line_file& f) {
  static const fmt_layout rec_fmt("(i1,i1,2(1x,f9.4))");
  std::string line;
  int32_t c1 = 0, c2 = 0;
  float lon = 0.0f, lat = 0.0f;
  int32_t line_c1 = 0, line_c2 = 0;
  bool open = false;
  line_pen pen{f.w, f.e};
  box_rule box{pen, f.w, f.e, f.s, f.n};
  for (;;) {
    const int st = rline(line_unit, line);
    if (st == read_eof) return close_normal(f);
    if (st != read_ok) return close_read_error(f, st);
    rdfmt_fault rf;
    if (rdfmt(line, rec_fmt, {c1, c2, lon, lat}, rf) != 0) return close_read_error(f, line, rf);
    const bool starts = !open || c1 != line_c1 || c2 != line_c2 || c1 == 3 || c1 == 4;
    if (starts) {
      open = true;
      line_c1 = c1;
      line_c2 = c2;
      ++f.counter;
      if (level2()) wrfmt(iocom.isou, trace_row, {f.counter});
      if (lclip) {
        box = box_rule{pen, f.w, f.e, f.s, f.n};
        box.first(lon, lat);
      } else {
        pen.move(lon, lat);
      }
    } else if (lclip) {
      box.further(lon, lat);
    } else {
      pen.draw(lon, lat);
    }
  }
}

// ---- type 3: GEBCO lines ---------------------------------------------------------------------

void read_gebco(line_file& f) {
  int32_t code = 0, np = 0;
  float lat = 0.0f, lon = 0.0f;
  const free_item header[] = {fitem(code), fitem(np)};
  const free_item point[] = {fitem(lat), fitem(lon)};
  line_pen pen{f.w, f.e};
  read_fault fault;
  for (;;) {
    const int st = read_free(line_unit, header, fault);
    if (st == read_eof) return close_normal(f);
    if (st != read_ok) return close_read_error(f, fault);
    ++f.counter;
    if (level2()) wrfmt(iocom.isou, trace_row, {f.counter, code, np});
    // The first point group follows every header, whatever its count: a count below 1 still
    // has it (read, so that the next header is found), but draws nothing.
    if (read_free(line_unit, point, fault) != read_ok) return close_read_error(f, fault);
    if (np >= 1) pen.move(lon, lat);
    // 64-bit index: a count of 2147483647 must not wrap the loop.
    for (int64_t j = 2; j <= np; ++j) {
      if (read_free(line_unit, point, fault) != read_ok) return close_read_error(f, fault);
      pen.draw(lon, lat);
    }
  }
}

// ---- type 4: USGS ASCII dumps ----------------------------------------------------------------

void read_usgs(line_file& f) {
  static const fmt_layout conv_fmt("(2(f10.5,5x))");
  std::string line;
  float lat = 0.0f, lon = 0.0f;
  bool open = false;
  line_pen pen{f.w, f.e};
  for (;;) {
    const int st = rline(line_unit, line);
    if (st == read_eof) return close_normal(f);
    if (st != read_ok) return close_read_error(f, st);
    const std::string_view rec = std::string_view(line).substr(0, 25);
    if (rec.find_first_not_of(' ') == std::string_view::npos) {
      open = false;  // a separator: closes the curve, or is skipped between curves
      continue;
    }
    rdfmt_fault rf;
    if (rdfmt(rec, conv_fmt, {lat, lon}, rf) != 0) return close_read_error(f, line, rf);
    if (!open) {
      ++f.counter;
      if (level2()) wrfmt(iocom.isou, trace_row, {f.counter});
    }
    if (lat <= -998.0f) {
      open = false;
      continue;
    }
    if (open) {
      pen.draw(lon, lat);
    } else {
      pen.move(lon, lat);
    }
    open = true;
  }
}

// ---- type 5: shoreline polygons --------------------------------------------------------------

void read_shore(line_file& f) {
  static const fmt_layout head_fmt("(2x,i6,i8,i2,2x,f13.3,4(f10.5))");
  std::string line;
  shore_header h;
  float lon = 0.0f, lat = 0.0f;
  const free_item point[] = {fitem(lon), fitem(lat)};
  const line_pen pen{f.w, f.e};
  read_fault fault;
  for (;;) {
    const int st = rline(line_unit, line);
    if (st == read_eof) return close_normal(f);
    if (st != read_ok) return close_read_error(f, st);
    rdfmt_fault rf;
    if (rdfmt(line, head_fmt, {h.code, h.np, h.itype, h.area, h.west, h.east, h.south, h.north},
              rf) != 0) {
      return close_read_error(f, line, rf);
    }
    // A count below 1 has no point group to read: nothing drawn, not counted.
    if (h.np < 1) continue;
    if (lclip) {
      const float wr = reduce(h.west, f.win.origin);
      const float er = reduce(h.east, f.win.origin);
      bool outside_lon = false;
      if (h.west > h.east) {
        warninghead(id_contours1);
        wrfmt(iocom.isou, "(1x,a)", {"PROBLEM IN INPUT FILE ?"});
        trace_rule_line();
        trace_heading(5);
        shore_row(f.counter, h);
        trace_rule_line();
        wrfmt(iocom.isou, "(1x,a)", {"longitude mini > maxi"});
        wrfmt(iocom.isou, "(1x,a)", {"=> No global longitude clipping for this polygon"});
        warningtail00();
      } else {
        const bool east_of = wr > f.win.east + bound_slack(f.win.east);
        const bool west_of = er < f.win.west - bound_slack(f.win.west);
        // A polygon that wraps across the origin is outside only when both hold.
        outside_lon = wr <= er ? east_of || west_of : east_of && west_of;
      }
      if (outside_lon || f.n + bound_slack(f.n) < h.south || f.s - bound_slack(f.s) > h.north) {
        for (int32_t j = 1; j <= h.np; ++j) {
          if (read_free(line_unit, point, fault) != read_ok) return close_read_error(f, fault);
        }
        continue;
      }
      ++f.counter;
      if (level2()) {
        shore_row(f.counter, h);
        wrfmt(iocom.isou, trace_row_reduced, {wr, er});
      }
      box_rule box{pen, f.win.west, f.win.east, f.s, f.n};
      for (int32_t j = 1; j <= h.np; ++j) {
        if (read_free(line_unit, point, fault) != read_ok) return close_read_error(f, fault);
        const float lr = reduce(lon, f.win.origin);
        if (j == 1) {
          box.first(lr, lat);
        } else {
          box.further(lr, lat);
        }
      }
      continue;
    }
    ++f.counter;
    if (level2()) shore_row(f.counter, h);
    // Polylines of at most 1000 points sharing their end points; the shared point is carried
    // in degrees, as read, since the pen overwrites the buffer.
    float* xp = cc2dbuff.xp_data();
    float* yp = cc2dbuff.yp_data();
    if (read_free(line_unit, point, fault) != read_ok) return close_read_error(f, fault);
    xp[0] = lon;
    yp[0] = lat;
    int32_t q = (h.np - 1) / 999;
    if (999 * q == h.np - 1) --q;
    for (int32_t b = 0; b <= q; ++b) {
      const int32_t m = b == q ? h.np - 999 * b : 1000;
      for (int32_t j = 2; j <= m; ++j) {
        if (read_free(line_unit, point, fault) != read_ok) return close_read_error(f, fault);
        xp[j - 1] = lon;
        yp[j - 1] = lat;
      }
      const float carried_lon = xp[m - 1];
      const float carried_lat = yp[m - 1];
      pen.polyline(xp, yp, m);
      xp[0] = carried_lon;
      yp[0] = carried_lat;
    }
  }
}

// ---- type 6: selection polygons --------------------------------------------------------------

// The running point of side f, which spans the angle a (radians) between its vertices: its
// point count from the points per radian k, its parameter running from 0 to t_end; the trace
// line at level 2. Returns the number of points.
int32_t sample_side(int32_t f, float a, float k, float t_end) {
  int32_t n = side_point_count(k, a);
  scptnp(n, 1);
  float t0 = 0.0f;
  scptif(t0, t_end, 1);
  scptend(1, 1);
  if (level2()) {
    wrfmt(iocom.isou, "(1x,a,1x,i3,1x,a,1x,f10.4)", {"Side # ", f, "Angle =", a * anglerad.rtod});
    wrfmt(iocom.isou, "(1x,a)", {ptblock.ptinfo});
  }
  return ptblock.np;
}

void polygon_sides_great_circles(const line_pen& pen, int32_t np, float k) {
  const float* lon = cc2dbuff.xp_data();
  const float* lat = cc2dbuff.yp_data();
  ftext<15> name("Angle (radians)");
  scptnam(name, 1);
  for (int32_t f = 1; f <= np - 1; ++f) {
    float ov1[3], ov2[3], w03[3], len = 0.0f, dot = 0.0f;
    ll2ccn(&ov1[0], &ov1[1], &ov1[2], &lon[f - 1], &lat[f - 1], 1);
    ll2ccn(&ov2[0], &ov2[1], &ov2[2], &lon[f], &lat[f], 1);
    vecprod3d(w03, ov1, ov2, 1);
    vecprod3d(w03, w03, ov1, 1);
    vecnorm(&len, w03, 3, 1);
    // Equal or opposite vertices: no one great circle joins them. For opposite vertices the
    // product is not 0 in single precision but rounding noise of a few 1e-7 (the unit vectors
    // carry the rounding of cos and sin), which would draw an arbitrary half circle; 1e-6, about
    // 8 ulps of a unit vector, still passes any side longer than 0.2 arc-second.
    if (!(len > 1e-6f)) {
      errorhead(id_contours1);
      wrfmt(iocom.isou, "(1x,a)", {"INCONSISTENT POLYGON CONTOUR:"});
      wrfmt(iocom.isou, "(1x,a,i6)", {"Side # ", f});
      wrfmt(iocom.isou, "(3(1x,a8))", {"Vertex #", "longitude", "latitude"});
      for (int32_t v = f; v <= f + 1; ++v) {
        wrfmt(iocom.isou, "(1x,i8,2(1x,f8.3))",
              {v, lon[v - 1] * anglerad.rtod, lat[v - 1] * anglerad.rtod});
      }
      wrfmt(iocom.isou, "(1x,a)", {"||(OV1 x OV2) x OV1|| = 0"});
      wrfmt(iocom.isou, "(1x,a)", {"V2 = V1 ?"});
      wrfmt(iocom.isou, "(1x,a)", {"==> SKIPPING THIS SIDE"});
      errortail00();
      continue;
    }
    for (float& c : w03) c = c / len;
    scalprodn(&dot, ov1, ov2, 3, 1);
    const float a = std::acos(std::clamp(dot, -1.0f, 1.0f));
    const int32_t m = sample_side(f, a, k, a);
    for (int32_t i = 1; i <= m; ++i) {
      const float t = ptblock.pti + ptblock.ptd * static_cast<float>(i - 1);
      const float c = std::cos(t), s = std::sin(t);
      cc3dbuff.xe(i) = c * ov1[0] + s * w03[0];
      cc3dbuff.ye(i) = c * ov1[1] + s * w03[1];
      cc3dbuff.ze(i) = c * ov1[2] + s * w03[2];
    }
    // cc2lln returns longitudes in -180..180, whatever the vertices were written as: the pen
    // takes them into the map's turn.
    cc2lln(&cc3dbuff.xe(1), &cc3dbuff.ye(1), &cc3dbuff.xe(1), &cc3dbuff.ye(1), &cc3dbuff.ze(1), m);
    rad2deg(&cc3dbuff.xe(1), &cc3dbuff.xe(1), m);
    rad2deg(&cc3dbuff.ye(1), &cc3dbuff.ye(1), m);
    pen.polyline(&cc3dbuff.xe(1), &cc3dbuff.ye(1), m);
  }
}

// Longitude-latitude sides: linear in longitude and latitude, sampled as the great circle.
void polygon_sides_lonlat(const line_pen& pen, int32_t np, float k) {
  const float* lon = cc2dbuff.xp_data();
  const float* lat = cc2dbuff.yp_data();
  ftext<15> name("Barycentic coef");
  scptnam(name, 1);
  for (int32_t f = 1; f <= np - 1; ++f) {
    float ov1[3], ov2[3], dot = 0.0f;
    ll2ccn(&ov1[0], &ov1[1], &ov1[2], &lon[f - 1], &lat[f - 1], 1);
    ll2ccn(&ov2[0], &ov2[1], &ov2[2], &lon[f], &lat[f], 1);
    scalprodn(&dot, ov1, ov2, 3, 1);
    const float a = std::acos(std::clamp(dot, -1.0f, 1.0f));
    const int32_t m = sample_side(f, a, k, 1.0f);
    for (int32_t i = 1; i <= m; ++i) {
      const float t = ptblock.pti + ptblock.ptd * static_cast<float>(i - 1);
      cc3dbuff.xe(i) = (1.0f - t) * lon[f - 1] + t * lon[f];
      cc3dbuff.ye(i) = (1.0f - t) * lat[f - 1] + t * lat[f];
    }
    rad2deg(&cc3dbuff.xe(1), &cc3dbuff.xe(1), m);
    rad2deg(&cc3dbuff.ye(1), &cc3dbuff.ye(1), m);
    pen.polyline(&cc3dbuff.xe(1), &cc3dbuff.ye(1), m);
  }
}

void read_polygon(line_file& f) {
  int32_t nv = 0, itype = 0, iclose = 0;
  float ppd = 0.0f;
  const free_item header[] = {fitem(nv), fitem(itype), fitem(iclose), fitem(ppd)};
  read_fault fault;
  if (read_free(line_unit, header, fault) != read_ok) {
    errorhead(id_contours1, frame_each_time);
    wrfmt(iocom.isou, "(2(1x,a))", {"WHILE READING 1st LINE OF FILE", f.name.view()});
    read_fault_lines(fault);
    errortail00();
    return close_read_error(f, nullptr);
  }
  // The cut is decided in 64 bits: a count near 2^31 plus the closing vertex must not wrap
  // below the buffer's size and slip past it.
  const int64_t np_asked = iclose == 1 ? int64_t{nv} + 1 : int64_t{nv};
  int32_t np = static_cast<int32_t>(std::min<int64_t>(np_asked, INT32_MAX));
  if (np_asked > curve_buffer_size) {
    warninghead(id_contours1);
    wrfmt(iocom.isou, "(1x,a,1x,i6)", {"Number of vertices to read     =", nv});
    wrfmt(iocom.isou, "(1x,a,1x,i6)", {"Number of vertices to plot     =", np});
    wrfmt(iocom.isou, "(1x,a,1x,i6)", {"Max number of vertices to plot =", curve_buffer_size});
    wrfmt(iocom.isou, "(1x,a)", {"=> RESETTING TO:"});
    np = curve_buffer_size;
    nv = iclose == 1 ? curve_buffer_size - 1 : curve_buffer_size;
    wrfmt(iocom.isou, "(1x,a,1x,i6)", {"Number of vertices to read     =", nv});
    wrfmt(iocom.isou, "(1x,a,1x,i6)", {"Number of vertices to plot     =", np});
    warningtail00();
  }
  float* lon = cc2dbuff.xp_data();
  float* lat = cc2dbuff.yp_data();
  // nv is at most the buffer's size here; the loop says so as well.
  for (int32_t j = 1; j <= nv && j <= curve_buffer_size; ++j) {
    const free_item vertex[] = {fitem(lon[j - 1]), fitem(lat[j - 1])};
    if (read_free(line_unit, vertex, fault) != read_ok) {
      errorhead(id_contours1, frame_each_time);
      wrfmt(iocom.isou, "(1x,a,i6)", {"WHILE READING DATA LINE #", j});
      wrfmt(iocom.isou, "(2(1x,a))", {"IN FILE", f.name.view()});
      read_fault_lines(fault);
      errortail00();
      return close_read_error(f, nullptr);
    }
  }
  // The header's points per degree becomes the setting only now, the whole file read: a file
  // that fails leaves nothing of itself in force (a polygon file of the selection tests, whose
  // header is shorter, would otherwise leave one of its vertices as the setting).
  ppdeg = ppd;
  // A header without vertices draws nothing.
  if (nv < 1) return close_normal(f);
  if (iclose == 1) {
    lon[np - 1] = lon[0];
    lat[np - 1] = lat[0];
  }
  float pi = 180.0f;
  deg2rad(&pi, &pi, 1);
  const float k = 180.0f * ppdeg / pi;
  const line_pen pen{f.w, f.e};
  // The sampled sides are built from the vertices in radians; straight sides go to the pen as
  // read.
  if (itype == 1) {
    if (level2()) wrfmt(iocom.isou, "(1x,a)", {"Boundaries = great circles"});
    deg2rad(lon, lon, np);
    deg2rad(lat, lat, np);
    polygon_sides_great_circles(pen, np, k);
  } else if (itype == 2) {
    if (level2()) wrfmt(iocom.isou, "(1x,a)", {"Boundaries = long,lat lines"});
    deg2rad(lon, lon, np);
    deg2rad(lat, lat, np);
    polygon_sides_lonlat(pen, np, k);
  } else {
    if (level2()) {
      wrfmt(iocom.isou, "(1x,a)", {"Boundaries = Xp-Yp lines"});
      wrfmt(iocom.isou, "(1x,a,1x,i6)", {"Number of sides =", np - 1});
    }
    pen.polyline(lon, lat, np);
  }
  f.counter = 1;
  close_normal(f);
}

// ---- the menu --------------------------------------------------------------------------------

constexpr std::string_view type_expl[] = {
    "UTIG coastline",        "IGN line",         "GEBCO line", "USGS ASCII dump line",
    "Kalmor ASCII polygons", "Selection polygon"};

std::string_view type_title(int32_t type) {
  switch (type) {
    case 1:
      return lclip ? "UTIG coastline with clipping" : "UTIG coastline without clipping";
    case 2:
      return lclip ? "IGN line with clipping" : "IGN line without clipping";
    case 3:
      return "GEBCO line (no clipping)";
    case 4:
      return "USGS ASCII dump line (no clipping)";
    case 5:
      return lclip ? "Kalmor ASCII polygons with clipping"
                   : "Kalmor ASCII polygons without clipping";
    default:
      return "Selection polygons (no clipping)";
  }
}

void draw_file(line_file& f) {
  ftext<35> expl(type_expl[f.type - 1]);
  opef2(f.name, expl, line_unit, "old", 0);
  f.title = type_title(f.type);
  f.counter = 0;
  trace_open(f);
  switch (f.type) {
    case 1:
      return read_utig(f);
    case 2:
      return read_ign(f);
    case 3:
      return read_gebco(f);
    case 4:
      return read_usgs(f);
    case 5:
      return read_shore(f);
    default:
      return read_polygon(f);
  }
}

void show_menu(const line_file& f) {
  submenuhead(id_contours1);
  if (level2()) {
    const int32_t u = iocom.isou;
    wrfmt(u, "(1x,a)", {dashes43});
    wrfmt(u, "(1x,a)", {" MAPPING CONTOURS"});
    wrfmt(u, "(1x,a)", {dashes43});
    wrfmt(u, "(1x,a,1x,l1)", {"Clipping on ................10", lclip});
    if (lclip) {
      wrfmt(u, "(1x,a,1x,f9.3)", {"  _|_________________|_ latmax =", f.n});
      wrfmt(u, "(1x,a)", {"   |                 |"});
      wrfmt(u, "(1x,a)", {"   |                 |"});
      wrfmt(u, "(1x,a,1x,f9.3)", {"  _|_________________|_ latmin =", f.s});
      wrfmt(u, "(1x,a)", {"   |                 |"});
      wrfmt(u, "(1x,a)", {"longmin           longmax"});
      wrfmt(u, "(1x,f9.3,7x,f9.3)", {f.w, f.e});
      wrfmt(u, "(1x,f9.3,7x,f9.3)", {f.win.west, f.win.east});
      wrfmt(u, "(1x,a,1x,f9.3)", {"Longitude origin =", f.win.origin});
    }
    wrfmt(u, "(1x,a,1x,f9.3)", {"Nb of points for 1 deg .....11", ppdeg});
    wrfmt(u, "(1x,a)", {dashes30});
    wrfmt(u, "(1x,a)", {"TYPE OF LINE FILE:"});
    wrfmt(u, "(1x,a)", {" UTIG coast file.............1"});
    wrfmt(u, "(1x,a)", {" IGN  coast file.............2"});
    wrfmt(u, "(1x,a)", {" GEBCO file..................3"});
    wrfmt(u, "(1x,a)", {" USGS ascii dump file .......4"});
    wrfmt(u, "(1x,a)", {" Kalmor gshhs ascii file ....5"});
    wrfmt(u, "(1x,a)", {" Selection polygon file .....6"});
    wrfmt(u, "(1x,a)", {dashes43});
    wrfmt(u, "(1x,a)", {"EXIT .......................99"});
  }
  menutail();
}

}  // namespace

// Points of a sampled side: k points per radian over a radians, truncated, at least 2. The
// product is the single-precision one (the truncation depends on its rounding: 120 degrees at 10
// points per degree is 1200.0 in float, 1199.99997 in double). The count is the one asked for,
// for the running point to cut with its warning; it is only held within 32 bits, and an angle
// that is not a number gives the 2 points of a side with nothing between.
int32_t side_point_count(float k, float a) {
  const float ka = k * a;
  if (!(ka >= 2.0f)) return 2;
  return curve_count::trunc_saturated(ka);
}

lon_window longitude_window(float w, float e) {
  lon_window win;
  float east = 0.0f;
  modulro(&east, &e, 360.0f, w, 1);
  float width = east - w;
  // E on W modulo 360: an empty box (width 0, E - W of 0 or less) or one or more whole turns.
  // Bounds that have been through radians land a hair either side of a whole turn, on a width of
  // 0.00003 or of 359.99997 (see bound_slack), which must not become a window of nothing or one
  // that wraps onto itself: within the slack of the turn, the window is the whole turn.
  const float turn_slack = bound_slack(360.0f);
  const bool on_w = width <= turn_slack || width >= 360.0f - turn_slack;
  if (width == 0.0f && e - w <= 0.0f) {
    warninghead(id_contours1);
    wrfmt(iocom.isou, "(1x,a)", {"INCONSISTENT BOUNDS"});
    wrfmt(iocom.isou, "(1x,a,1x,f9.3)", {"longitude min =", w});
    wrfmt(iocom.isou, "(1x,a,1x,f9.3)", {"longitude max =", e});
    warningtail00();
  } else if (on_w && e - w >= 360.0f - turn_slack) {
    east = w + 360.0f;
    width = 360.0f;
  }
  const float margin = 360.0f - width;
  if (margin > 0.0f) {
    const float shift = std::min(3.0f, margin / 2.0f);
    win.origin = w - shift;
    win.west = reduce(w, win.origin);
    win.east = reduce(e, win.origin);
  } else {
    win.origin = w;
    win.west = w;
    win.east = w + 360.0f;
  }
  return win;
}

bool contours_clipping() { return lclip; }
float contours_points_per_degree() { return ppdeg; }

void contours1(float w, float e, float s, float n, int32_t inter) {
  if (inter_from_defaults(inter)) {
    setup_announce(id_contours1, {"INITIALIZING MAP CONTOURS"});
    lclip = true;
    ppdeg = 10.0f;
    return;
  }
  line_file f;
  f.w = w;
  f.e = e;
  f.s = s;
  f.n = n;
  if (lclip) f.win = longitude_window(w, e);
  for (;;) {
    show_menu(f);
    int32_t ians = 99;
    int32_t ierr = 0;
    inintegvindef(ians, "type of line file", ians, 1, 99, ierr);
    if (ians >= 1 && ians <= 6) {
      f.type = ians;
      draw_file(f);
    } else if (ians == 10) {
      bool on = lclip;
      inlogicdef(on, "clip to grid bounds", lclip, ierr);
      lclip = on;
      if (lclip) f.win = longitude_window(w, e);
    } else if (ians == 11) {
      inrealdef(ppdeg, "Nb of points for 1 deg (polygons)", ppdeg, ierr);
    } else if (ians == 99) {
      return;
    }
  }
}

}  // namespace tavrin
