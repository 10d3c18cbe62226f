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
  const read_fault fault{true, line, field_reason(line, rf.first, rf.last, line_unit, rf.tab)};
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

// How one line runs between two consecutive points: along the straight line in longitude and
// latitude (every file type, straight and longitude-latitude polygon sides), or along the great
// circle through them (great-circle polygon sides). Where a step is cut, the cut point's latitude
// is taken along it.
enum class line_step : uint8_t { straight, great_circle };

// How every line-file point reaches the pen, whatever the file's type or the polygon's sides.
// Its longitude (degrees) is first brought into the map's turn, the one of the epicentres and
// places (window_longitudes over the box: the grid's bounds on a map), so that a line given
// across the 180-degree meridian with either sign, or beyond 180, is drawn where it lies on the
// map, not a turn away. Consecutive points are joined the short way (no real line spans half the
// globe in one step), and where that step crosses a cut of the projection in force (projlln_cuts)
// it is drawn in two pieces, each up to the cut: a polar or oblique map has no cut and joins every
// step, a cylindrical one is cut at its edges only. The box rule decides which points are drawn;
// this decides how.
class line_pen {
 public:
  line_pen(float w, float e, line_step kind = line_step::straight)
      : w_(w), e_(e), kind_(kind), cuts_(projlln_cuts()), turned_(window_west_edge(w, e, edge_)) {}

  float turn(float lon) const {
    window_longitudes(&lon, 1, w_, e_);
    return lon;
  }

  void move(float lon, float lat) {
    to_batch_ = false;
    start(turn(lon), lat);
  }
  void draw(float lon, float lat) {
    to_batch_ = false;
    step(turn(lon), lat);
  }
  // n points in degrees, overwritten: one polyline, drawn in pieces where it is cut.
  void polyline(float* lon, float* lat, int32_t n) {
    if (n < 1) return;
    to_batch_ = true;
    window_longitudes(lon, n, w_, e_);
    start(lon[0], lat[0]);
    for (int32_t i = 1; i < n; ++i) step(lon[i], lat[i]);
    // A polyline of one point is that point moved to, as every single point has been.
    flush(n == 1);
  }

 private:
  // Where the pen is: the longitude in the turn (degrees) and the latitude.
  void start(float t, float lat) {
    last_ = t;
    last_lat_ = lat;
    put(t, lat, false);
  }

  // The step from the last point to (t, lat), t in the turn.
  void step(float t, float lat) {
    const float a = last_;
    const float la = last_lat_;
    last_ = t;
    last_lat_ = lat;
    if (!cuts_.at_turn_edge && cuts_.count == 0) return put(t, lat, true);
    if (!turned_) {
      // No turn (a box that is no interval): the longitudes as written; a step of more than
      // half a turn in them is a line that went round, and is not drawn across the map.
      return put(t, lat, !(std::fabs(t - a) > 180.0f));
    }
    const float d = std::remainder(t - a, 360.0f);
    const float end = a + d;  // the point's longitude continued from the last one's
    const bool leaves = cuts_.at_turn_edge && (end < edge_ || end >= edge_ + 360.0f);
    if (!leaves) {
      own_cuts(a, end, 0.0f, a, la, end, lat);
      return put(t, lat, true);
    }
    // Out at one edge of the turn and in at the other: the point lies in the turn a turn away.
    const float out = end < edge_ ? edge_ : edge_ + 360.0f;
    const float back = end < edge_ ? 360.0f : -360.0f;
    const float lc = latitude_at(out, a, la, end, lat);
    own_cuts(a, out, 0.0f, a, la, end, lat);
    if (out != a) put(out, lc, true);
    put(out + back, lc, false);
    own_cuts(out + back, t, back, a, la, end, lat);
    if (t != out + back) put(t, lat, true);
  }

  // The formula's own cuts met from u to v (degrees of one turn, v - u = shift + the step's own
  // longitudes): each drawn up to and taken on from a hair beyond it, on its own side.
  void own_cuts(float u, float v, float shift, float a, float la, float end, float lb) {
    if (cuts_.count == 0 || u == v) return;
    std::array<float, 4> at{};
    int32_t m = 0;
    const float lo = std::min(u, v);
    const float hi = std::max(u, v);
    for (int32_t k = 0; k < cuts_.count; ++k) {
      const map_cuts::meridian& c = cuts_.at[static_cast<std::size_t>(k)];
      // The first of its turns at or above lo, when it recurs every turn.
      float x = c.lon;
      if (c.every_turn) x = c.lon - 360.0f * std::floor((c.lon - lo) / 360.0f);
      for (; x < hi && m < 4; x += 360.0f) {
        if (x > lo && (!c.south_only || !(latitude_at(x - shift, a, la, end, lb) > 0.0f))) {
          at[static_cast<std::size_t>(m++)] = x;
        }
        if (!c.every_turn) break;
      }
    }
    const float dir = v > u ? 1.0f : -1.0f;
    // In the step's direction (a handful of cuts: a step of at most half a turn meets each cut
    // meridian once).
    for (int32_t i = 1; i < m; ++i) {
      for (int32_t j = i; j > 0 && dir * at[static_cast<std::size_t>(j)] <
                                       dir * at[static_cast<std::size_t>(j - 1)];
           --j) {
        std::swap(at[static_cast<std::size_t>(j)], at[static_cast<std::size_t>(j - 1)]);
      }
    }
    // A thousandth of a degree: past the band of 1e-5 radian in which the transverse Mercator
    // takes the side meridians as their own, and far below anything a map shows.
    constexpr float hair = 1e-3f;
    for (int32_t i = 0; i < m; ++i) {
      const float x = at[static_cast<std::size_t>(i)];
      const float lc = latitude_at(x - shift, a, la, end, lb);
      put(x - dir * hair, lc, true);
      put(x + dir * hair, lc, false);
    }
  }

  // The latitude where the step from (a, la) to (end, lb) (longitudes continued) meets the
  // meridian x (continued the same way).
  float latitude_at(float x, float a, float la, float end, float lb) const {
    if (kind_ == line_step::great_circle) {
      // The meridian's point (cos x, sin x, tan lat) on the plane of the great circle, normal
      // n = P x Q: lat = atan(-(n_x cos x + n_y sin x) / n_z), always within a quarter turn.
      const float pa = rad(a), pb = rad(end), qa = rad(la), qb = rad(lb);
      const float p[3] = {std::cos(qa) * std::cos(pa), std::cos(qa) * std::sin(pa), std::sin(qa)};
      const float q[3] = {std::cos(qb) * std::cos(pb), std::cos(qb) * std::sin(pb), std::sin(qb)};
      const float nx = p[1] * q[2] - p[2] * q[1];
      const float ny = p[2] * q[0] - p[0] * q[2];
      const float nz = p[0] * q[1] - p[1] * q[0];
      const float xr = rad(x);
      const float num = -(nx * std::cos(xr) + ny * std::sin(xr));
      if (nz != 0.0f) return deg(std::atan2(nz < 0.0f ? -num : num, std::fabs(nz)));
    }
    if (end == a) return la;
    return la + (lb - la) * ((x - a) / (end - a));
  }

  // A point for the pen: a draw to it, or a move. One by one at once (move and draw), or batched
  // into polylines of the curve buffer's length (polyline).
  void put(float t, float lat, bool drawn) {
    if (!to_batch_) return pen_to(rad(t), rad(lat), drawn ? 1 : 0);
    if (!drawn) flush(false);
    if (n_ == batch_size) {
      // Full: drawn, and the polyline goes on from its last point.
      const float lt = xb_[batch_size - 1];
      const float ll = yb_[batch_size - 1];
      flush(false);
      xb_[0] = lt;
      yb_[0] = ll;
      n_ = 1;
    }
    xb_[static_cast<std::size_t>(n_)] = t;
    yb_[static_cast<std::size_t>(n_)] = lat;
    ++n_;
  }

  // The batch drawn: a piece of two points or more, or a lone point only when asked.
  void flush(bool lone) {
    if (n_ >= 2 || (lone && n_ == 1)) {
      deg2rad(xb_.data(), xb_.data(), n_);
      deg2rad(yb_.data(), yb_.data(), n_);
      projlln(xb_.data(), yb_.data(), xb_.data(), yb_.data(), n_);
      usline(xb_.data(), yb_.data(), n_);
    }
    n_ = 0;
  }

  static constexpr int32_t batch_size = curve_buffer_size;
  float w_, e_;
  line_step kind_;
  map_cuts cuts_;
  float edge_ = 0.0f;  // the west edge of the turn (window_longitudes'), when there is one
  bool turned_ = false;
  float last_ = std::numeric_limits<float>::quiet_NaN();
  float last_lat_ = 0.0f;
  bool to_batch_ = false;
  std::array<float, batch_size> xb_{};
  std::array<float, batch_size> yb_{};
  int32_t n_ = 0;
};

// The box rule: a segment with at least one end inside the box is drawn whole; the pen is
// lifted over runs of segments wholly outside. The test is made in degrees, bounds included, on
// the longitude in the map's turn: a point that lies on the map is inside whichever sign of
// longitude the file gives it.
struct box_rule {
  line_pen& pen;
  float xmin, xmax, ymin, ymax;  // the box widened by the slack of its bounds
  bool started = false;
  bool q_inside = false;
  float q_lon = 0.0f, q_lat = 0.0f;  // degrees, the longitude in the turn

  box_rule(line_pen& p, float w, float e, float s, float n)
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
  // A new line: its first point comes next.
  void restart() { started = false; }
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
    if (p_inside && !q_inside) pen.move(q_lon, q_lat);
    if (p_inside || q_inside) pen.draw(p_lon, lat);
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
  line_pen pen{f.w, f.e};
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
      box.restart();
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
        box.restart();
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
  line_pen pen{f.w, f.e};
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
        warninghead(id_contours1,
                    frame_site{"longitude mini > maxi => No global longitude clipping"});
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
        // A polygon that wraps across the origin is outside only when both hold. One whose
        // bounds span the whole turn (west -180, east 180) reduces both to one longitude, which
        // would make it a polygon of no width: it is never outside in longitude.
        outside_lon = wr <= er ? east_of || west_of : east_of && west_of;
        if (h.east - h.west >= 360.0f) outside_lon = false;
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

void polygon_sides_great_circles(line_pen& pen, int32_t np, float k) {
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

// Longitude-latitude sides: linear in longitude and latitude, sampled as the great circle. A
// side's step in longitude is taken within half a turn, as the pen takes every step: no real side
// spans half the globe, and a side written from 176 to -178 is the 6 degrees across 180, not the
// 354 the other way round.
void polygon_sides_lonlat(line_pen& pen, int32_t np, float k) {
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
    // The far end a whole number of turns nearer, exactly as written when it is near already.
    const float turns = std::round((lon[f] - lon[f - 1]) / anglerad.twopi);
    const float far_lon = turns == 0.0f ? lon[f] : lon[f] - turns * anglerad.twopi;
    for (int32_t i = 1; i <= m; ++i) {
      const float t = ptblock.pti + ptblock.ptd * static_cast<float>(i - 1);
      cc3dbuff.xe(i) = (1.0f - t) * lon[f - 1] + t * far_lon;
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
    warninghead(id_contours1, frame_site{"Max number of vertices to plot exceeded => RESETTING"});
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
  line_pen pen{f.w, f.e, itype == 1 ? line_step::great_circle : line_step::straight};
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
