#include "projection/linefile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
#include "plot/plt.h"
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

// How one line runs between two consecutive points: along the straight line in longitude and
// latitude (every file type, straight and longitude-latitude polygon sides), or along the great
// circle through them (great-circle polygon sides). A step is judged along this path.
enum class line_step : uint8_t { straight, great_circle };

// A point of a line as the pen has it: its longitude in the map's turn and its latitude
// (degrees), and where the projection in force puts it (map units).
struct pen_point {
  float lon = 0.0f, lat = 0.0f;
  float x = 0.0f, y = 0.0f;
};

double wide(float v) { return static_cast<double>(v); }

// A latitude this near a pole is the pole: its longitude says nothing of where a line reaches it.
// Points sampled from a great circle carry rounding noise there (a pole comes back with the
// longitude of the meridian it was reached along, or that plus 180 degrees).
bool at_pole(float lat) { return std::fabs(lat) >= 89.9999f; }

// How every line-file point reaches the pen, whatever the file's type or the polygon's sides.
// Its longitude (degrees) is first brought into the map's turn, the one of the epicentres and
// places (window_longitudes over the box: the grid's bounds on a map), so that a line given
// across the 180-degree meridian with either sign, or beyond 180, is drawn where it lies on the
// map, not a turn away. Consecutive points are joined the short way (no real line spans half the
// globe in one step).
//
// Whether a step may be drawn as one segment is judged on the points as the projection places
// them, never on a longitude computed beside them: a segment joins two consecutive points only
// where the map is continuous along the step between them. The step's midpoint is projected; a
// step whose midpoint lies on its chord (within a fiftieth of a point on the page) is continuous
// there and drawn. Otherwise it is halved on projected points until each half is straight: a
// continuous bend straightens as it halves, while a jump keeps its gap down to two neighbouring
// single-precision points, which locate it. There the step is drawn in two pieces, the first up
// to the jump and the second on from it, each from the side its points lie on; a side where the
// map runs off to infinity (a gnomonic horizon, a Mercator pole) is not chased, the pen is lifted
// there. This finds every cut of every code, its turn's edge, its formula's own cuts wherever its
// parameters put them, a pole or an antipode drawn as a line, a horizon, without a table of them,
// and a point exactly on a cut is drawn where its formula puts it. The box rule decides which
// points are drawn; this decides how.
class line_pen {
 public:
  line_pen(float w, float e, line_step kind = line_step::straight)
      : w_(w), e_(e), kind_(kind), turned_(window_west_edge(w, e, edge_)),
        scale_(page_scale()),
        tol_(0.02 / scale_) {}

  float turn(float lon) const {
    window_longitudes(&lon, 1, w_, e_);
    return lon;
  }

  void move(float lon, float lat) {
    to_batch_ = false;
    start(projected(turn(lon), lat));
  }
  void draw(float lon, float lat) {
    to_batch_ = false;
    step(projected(turn(lon), lat));
  }
  // n points in degrees, overwritten with their longitudes in the turn: one polyline, drawn in
  // pieces where the map is cut. The points are projected together, as a block.
  void polyline(float* lon, float* lat, int32_t n) {
    if (n < 1) return;
    to_batch_ = true;
    window_longitudes(lon, n, w_, e_);
    const auto m = static_cast<std::size_t>(n);
    if (px_.size() < m) {
      px_.resize(m);
      py_.resize(m);
    }
    deg2rad(px_.data(), lon, n);
    deg2rad(py_.data(), lat, n);
    projlln(px_.data(), py_.data(), px_.data(), py_.data(), n);
    start({lon[0], lat[0], px_[0], py_[0]});
    for (std::size_t i = 1; i < m; ++i) step({lon[i], lat[i], px_[i], py_[i]});
    flush();
  }

 private:
  // Points (on the page) a map unit, through the scale of the subplot in force (map units are
  // user units).
  static double page_scale() {
    const int32_t k = plt1blk.isubplot;
    if (k < 1 || k > max_subplots) return 1.0;
    const mat22& m = plt1blk.ustode(k);
    const float scale = std::max(std::hypot(m(1, 1), m(2, 1)), std::hypot(m(1, 2), m(2, 2)));
    return scale > 0.0f ? static_cast<double>(scale) : 1.0;
  }

  // The pen's tolerance between two points, in map units: a fiftieth of a point on the page. Far
  // off the page it grows with the square of the distance (a thousand points away, x1; ten
  // thousand, x100): there the formulas' single-precision noise is magnified (a gnomonic map
  // ten thousand points out has points a third of a point from where they belong), and a cut
  // judged below it would be noise. A jump across the map is still thousands of times wider.
  // Where either point runs off to infinity there is nothing to allow: any gap is a gap.
  double tolerance(const pen_point& p, const pen_point& q) const {
    if (!finite(p) || !finite(q)) return 0.0;
    const double far = std::max({std::fabs(wide(p.x)), std::fabs(wide(p.y)), std::fabs(wide(q.x)),
                                 std::fabs(wide(q.y))}) *
                       scale_ / 1000.0;
    return tol_ * std::max(1.0, far * far);
  }

  static pen_point projected(float t, float lat) {
    pen_point p{t, lat, rad(t), rad(lat)};
    projlln(&p.x, &p.y, &p.x, &p.y, 1);
    return p;
  }

  // Where the pen is: the point as last drawn or moved to.
  void start(const pen_point& p) {
    last_ = p;
    lifted_ = false;
    put(p, false);
  }

  // The step from the last point to b.
  void step(pen_point b) {
    pen_point a = last_;
    if (kind_ == line_step::great_circle && at_pole(a.lat) != at_pole(b.lat)) {
      // A great circle meets a pole along a meridian: the pole is drawn where that meridian
      // reaches it, the one of the step's other end.
      if (at_pole(b.lat)) {
        b = projected(a.lon, b.lat);
      } else {
        const pen_point from = projected(b.lon, a.lat);
        if (apart(from, a)) put(from, false);
        a = from;
      }
    }
    last_ = b;
    if (at_pole(a.lat) && at_pole(b.lat) && kind_ == line_step::great_circle) {
      return put(b, !apart(a, b));
    }
    if (!turned_ && std::fabs(b.lon - a.lon) > 180.0f) {
      // No turn (a box that is no interval): the longitudes as written; a step of more than
      // half a turn in them is a line that went round, and is not drawn across the map.
      return put(b, false);
    }
    // A point at infinity (a Mercator pole, a point on a gnomonic horizon) is drawn to as the
    // formula gives it, off the page: the step runs off the map towards it.
    if (finite(a) && finite(b) && distance(a, b) > tolerance(a, b)) {
      set_path(a, b);
      refine(0.0, a, 1.0, b, 0);
    }
    put(b, true);
  }

  // The step's path from a to b: s = 0 at a, 1 at b.
  void set_path(const pen_point& a, const pen_point& b) {
    lon0_ = wide(a.lon);
    lat0_ = wide(a.lat);
    dlat_ = wide(b.lat) - wide(a.lat);
    const double dl = wide(b.lon) - wide(a.lon);
    dlon_ = turned_ ? std::remainder(dl, 360.0) : dl;
    gc_ = false;
    if (kind_ != line_step::great_circle) return;
    const auto unit = [](const pen_point& p, std::array<double, 3>& v) {
      const double lo = wide(p.lon) * deg_to_rad;
      const double la = wide(p.lat) * deg_to_rad;
      v = {std::cos(la) * std::cos(lo), std::cos(la) * std::sin(lo), std::sin(la)};
    };
    unit(a, p_);
    unit(b, q_);
    const double c = p_[0] * q_[0] + p_[1] * q_[1] + p_[2] * q_[2];
    const std::array<double, 3> n = {p_[1] * q_[2] - p_[2] * q_[1], p_[2] * q_[0] - p_[0] * q_[2],
                                     p_[0] * q_[1] - p_[1] * q_[0]};
    omega_ = std::atan2(std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]), c);
    // Equal or opposite points: no one great circle; the straight path serves.
    gc_ = omega_ > 1e-12 && omega_ < 3.14159265358979;
  }

  // A longitude of the path (degrees, double) in the turn, then in single precision: taken into
  // the turn before it is rounded, so that a point a hair inside the turn's edge stays inside,
  // on its own side of the map, even where it rounds onto the edge.
  float turned_sample(double lon) const {
    if (!turned_) return static_cast<float>(lon);
    const auto west = static_cast<double>(edge_);
    return static_cast<float>(lon - 360.0 * std::floor((lon - west) / 360.0));
  }

  // The point of the path at s, its longitude in the turn.
  pen_point sample(double s) const {
    if (!gc_) {
      return projected(turned_sample(lon0_ + s * dlon_), static_cast<float>(lat0_ + s * dlat_));
    }
    const auto along = [this](double t) {
      const double u = std::sin((1.0 - t) * omega_), v = std::sin(t * omega_);
      std::array<double, 3> r{};
      for (std::size_t i = 0; i < 3; ++i) r[i] = u * p_[i] + v * q_[i];
      return r;
    };
    std::array<double, 3> r = along(s);
    const double h = std::hypot(r[0], r[1]);
    const double lat = std::atan2(r[2], h) / deg_to_rad;
    // A pole takes the longitude of the meridian it is reached along.
    if (h < 1e-9 * std::fabs(r[2])) r = along(s > 0.5 ? s - 1e-6 : s + 1e-6);
    return projected(turned_sample(std::atan2(r[1], r[0]) / deg_to_rad), static_cast<float>(lat));
  }

  // Halves the path from s0 to s1 (points p0 and p1 as drawn) until each part is straight on the
  // map, and draws each jump found on the way, in order.
  void refine(double s0, const pen_point& p0, double s1, const pen_point& p1, int32_t depth) {
    const double sm = 0.5 * (s0 + s1);
    const pen_point m = sample(sm);
    // A part that runs off at infinity all along (beside a gnomonic horizon) has nothing to draw;
    // the pen was lifted where the line left the finite map.
    if (!finite(p0) && !finite(m) && !finite(p1)) return;
    const auto d = static_cast<std::size_t>(depth);
    chords_[d] = distance(p0, p1);
    if (depth >= max_depth || same_place(m, p0) || same_place(m, p1)) {
      // Two neighbouring points of the path. Their gap is a jump if it kept its size while the
      // step was halved down to them: where the map is only steep (near a Mercator pole, a conic's
      // far pole) neighbouring single-precision points also lie apart, but a few halvings before,
      // the part holding them was many times longer than their gap.
      // Where one of them runs off to infinity, the map leaves the page there: always a cut.
      const double before = chords_[d >= 6 ? d - 6 : 0];
      const bool off = !finite(p0) || !finite(p1);
      if (apart(p0, p1) && (off || chords_[d] >= 0.25 * before)) {
        jump(p0, s0 == 0.0, p1, s1 == 1.0);
      }
      return;
    }
    const double dx = wide(m.x) - 0.5 * (wide(p0.x) + wide(p1.x));
    const double dy = wide(m.y) - 0.5 * (wide(p0.y) + wide(p1.y));
    // Never straight where an end runs off to infinity: the way there is halved to its end.
    const double tol = tolerance(p0, p1);
    if (tol > 0.0 && std::hypot(dx, dy) <= tol) return;
    refine(s0, p0, sm, m, depth + 1);
    refine(sm, m, s1, p1, depth + 1);
  }

  // A jump between l and r, neighbouring points of the step's path: the piece before is drawn
  // up to l, the one after taken on from r, each where the map is finite.
  void jump(const pen_point& l, bool l_is_start, const pen_point& r, bool r_is_end) {
    if (!l_is_start && finite(l)) put(l, true);
    if (!r_is_end && finite(r)) {
      put(r, false);
    } else {
      lifted_ = true;
    }
  }

  static bool same_place(const pen_point& p, const pen_point& q) {
    return p.lon == q.lon && p.lat == q.lat;
  }
  static double distance(const pen_point& p, const pen_point& q) {
    return std::hypot(wide(p.x) - wide(q.x), wide(p.y) - wide(q.y));
  }
  bool apart(const pen_point& p, const pen_point& q) const {
    // Not "> tol": a gap that is not a number (no point there) is a gap.
    return !(distance(p, q) <= tolerance(p, q));
  }
  // A map point drawn to: no map of the unit sphere reaches ten thousand radii but where it runs
  // off to infinity (the formulas' 1e20 sentinel, or a horizon approached to the last bit).
  static bool finite(const pen_point& p) {
    return std::fabs(p.x) <= 1e4f && std::fabs(p.y) <= 1e4f;
  }

  // A point for the pen: a draw to it, or a move (also where the pen was lifted). One by one at
  // once (move and draw), or batched into polylines of the curve buffer's length (polyline).
  void put(const pen_point& p, bool drawn) {
    if (lifted_) {
      drawn = false;
      lifted_ = false;
    }
    if (!to_batch_) return usplot(p.x, p.y, drawn ? 1 : 0);
    if (!drawn) flush();
    if (n_ == batch_size) {
      // Full: drawn, and the polyline goes on from its last point.
      const float lx = xb_[batch_size - 1];
      const float ly = yb_[batch_size - 1];
      flush();
      xb_[0] = lx;
      yb_[0] = ly;
      n_ = 1;
    }
    xb_[static_cast<std::size_t>(n_)] = p.x;
    yb_[static_cast<std::size_t>(n_)] = p.y;
    ++n_;
  }

  // The batch drawn: a piece of two points or more, or a lone point (one moved to between two
  // cuts, or a polyline of one point), which is moved to, as every point is reached.
  void flush() {
    if (n_ >= 1) usline(xb_.data(), yb_.data(), n_);
    n_ = 0;
  }

  static constexpr double deg_to_rad = 3.14159265358979323846 / 180.0;
  static constexpr int32_t batch_size = curve_buffer_size;
  float w_, e_;
  line_step kind_;
  float edge_ = 0.0f;  // the west edge of the turn, when there is one
  bool turned_ = false;
  double scale_;  // points a map unit
  double tol_;    // a fiftieth of a point, in map units
  pen_point last_;
  bool lifted_ = false;
  // The path of the step being drawn.
  double lon0_ = 0.0, dlon_ = 0.0, lat0_ = 0.0, dlat_ = 0.0, omega_ = 0.0;
  std::array<double, 3> p_{}, q_{};
  bool gc_ = false;
  // The chord of the part halved at each depth, on the way down to the one halved now.
  static constexpr int32_t max_depth = 64;
  std::array<double, max_depth + 1> chords_{};
  bool to_batch_ = false;
  std::array<float, batch_size> xb_{};
  std::array<float, batch_size> yb_{};
  int32_t n_ = 0;
  std::vector<float> px_, py_;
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
    // The far end a whole number of turns nearer, exactly as written when it is near already:
    // a side of exactly half a turn runs the way it is written.
    const float step = lon[f] - lon[f - 1];
    const float turns = std::fabs(step) <= anglerad.pi ? 0.0f : std::round(step / anglerad.twopi);
    const float far_lon = turns == 0.0f ? lon[f] : lon[f] - turns * anglerad.twopi;
    for (int32_t i = 1; i <= m; ++i) {
      const float t = ptblock.pti + ptblock.ptd * static_cast<float>(i - 1);
      // From the first vertex by the side's step: a side along one meridian (or parallel) keeps
      // its longitude (latitude) to the bit, not a hair either side, which on a map cut there
      // would put some of its points on the far edge.
      cc3dbuff.xe(i) = lon[f - 1] + t * (far_lon - lon[f - 1]);
      cc3dbuff.ye(i) = lat[f - 1] + t * (lat[f] - lat[f - 1]);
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
