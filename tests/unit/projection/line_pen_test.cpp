// Where a line may be drawn as one segment, judged against an independent oracle: a dense walk
// along every step of the line, through the projection in force, which finds where the map is
// cut by the gaps that stay open as the walk is made denser there. A drawn segment must join two
// points only where the walk is continuous between them; where it is not, each piece must be
// drawn up to the gap (where the map is finite there) and every point of the line reached.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "gral/sio.h"
#include "math/anglelib.h"
#include "math/coordchge.h"
#include "math/geoperator.h"
#include "projection/ellipsoid.h"
#include "projection/projlln.h"
#include "projection/projparam.h"
#include "projection/projstate.h"
#include "unit/projection/line_run.h"

namespace tavrin {
namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double dtor = pi / 180.0;
// The test plot: 1 cm (28.35 points) a map unit, the user origin at (10, 10) cm.
constexpr double pt_unit = 28.35;
constexpr double origin_pt = 283.5;
// No map of the unit sphere reaches ten thousand radii but where it runs off to infinity.
constexpr double far_pt = 1e4 * pt_unit;
// Points beyond this distance of the origin (points) are not compared: see pieces_of.
constexpr double far_page = 1000.0;

// The map as the line run's set-up leaves it; frames do not pause (a point at infinity is clamped
// in the plot file with a warning).
void set_map(const map_case& m) {
  set_line_map(m);
  iocom.lpause = false;
}

double wide(float v) { return static_cast<double>(v); }

struct page_pt {
  double x = 0.0, y = 0.0;
};
double gap(const page_pt& p, const page_pt& q) { return std::hypot(p.x - q.x, p.y - q.y); }
bool far_off(const page_pt& p) {
  return !(std::fabs(p.x - origin_pt) <= far_pt && std::fabs(p.y - origin_pt) <= far_pt);
}

// A point as the pen is handed it: degrees, single precision.
struct geo {
  float lon = 0.0f, lat = 0.0f;
};

// What the line-file menu hands the pen: moves and draws, along straight steps or great circles.
struct pen_call {
  bool draw = false;
  geo p;
};
struct fed_line {
  bool great_circle = false;
  std::vector<pen_call> calls;
};

// An operation expected in, or read from, the plot file.
struct op {
  char kind = 'M';  // 'M' move, 'L' draw
  page_pt p;
  double tol = 0.25;  // points
};

// The oracle: the map's turn and the dense walk.
class walk_oracle {
 public:
  walk_oracle(float w, float e) : west_(0.5 * wide(w) + 0.5 * wide(e) - 180.0) {}

  // Degrees into the turn [west, west + 360), in double, then single precision as the pen has it.
  float turn(double lon) const {
    return static_cast<float>(lon - 360.0 * std::floor((lon - west_) / 360.0));
  }
  static page_pt page(float t, float lat) {
    float x = rad(t), y = rad(lat);
    projlln(&x, &y, &x, &y, 1);
    return {origin_pt + pt_unit * static_cast<double>(x),
            origin_pt + pt_unit * static_cast<double>(y)};
  }

  std::vector<op> expect(const fed_line& line) const {
    std::vector<op> out;
    geo last;
    page_pt last_pt;
    for (const pen_call& c : line.calls) {
      geo b{turn(wide(c.p.lon)), c.p.lat};
      if (!c.draw) {
        last = b;
        last_pt = page(b.lon, b.lat);
        out.push_back({'M', last_pt});
        continue;
      }
      geo a = last;
      page_pt a_pt = last_pt;
      const bool gc = line.great_circle;
      if (gc && polar(a.lat) != polar(b.lat)) {
        // A pole is drawn on the meridian the great circle reaches it along.
        if (polar(b.lat)) {
          b.lon = a.lon;
        } else {
          a.lon = b.lon;
          const page_pt from = page(a.lon, a.lat);
          if (gap(from, a_pt) > 0.02) out.push_back({'M', from});
          a_pt = from;
        }
      }
      const page_pt b_pt = page(b.lon, b.lat);
      bool lifted = false;
      if (!far_off(a_pt) && !far_off(b_pt) && !(gc && polar(a.lat) && polar(b.lat))) {
        step s{this, a, b, gc};
        for (const jump& j : s.jumps()) {
          if (!j.at_start && !far_off(j.left)) out.push_back({'L', j.left, j.left_tol});
          if (!j.at_end && !far_off(j.right)) {
            out.push_back({'M', j.right, j.right_tol});
            lifted = false;
          } else {
            lifted = true;
          }
        }
      } else if (gc && polar(a.lat) && polar(b.lat)) {
        lifted = gap(a_pt, b_pt) > 0.02;
      }
      out.push_back({lifted ? 'M' : 'L', b_pt});
      last = b;
      last_pt = b_pt;
    }
    return out;
  }

 private:
  static bool polar(float lat) { return std::fabs(lat) >= 89.9999f; }

  struct jump {
    page_pt left, right;
    double left_tol = 0.25, right_tol = 0.25;
    bool at_start = false, at_end = false;
  };

  struct step {
    const walk_oracle* o;
    geo a, b;
    bool gc;

    page_pt at(double s) const {
      if (s <= 0.0) return page(a.lon, a.lat);
      if (s >= 1.0) return page(b.lon, b.lat);
      if (!gc) {
        const double d = std::remainder(wide(b.lon) - wide(a.lon), 360.0);
        const double lon = wide(a.lon) + s * d;
        const double lat = wide(a.lat) + s * (wide(b.lat) - wide(a.lat));
        return page(o->turn(lon), static_cast<float>(lat));
      }
      auto v = [](const geo& g) {
        const double lo = wide(g.lon) * dtor, la = wide(g.lat) * dtor;
        return std::array<double, 3>{std::cos(la) * std::cos(lo), std::cos(la) * std::sin(lo),
                                     std::sin(la)};
      };
      const auto p = v(a), q = v(b);
      const double om = std::acos(std::clamp(p[0] * q[0] + p[1] * q[1] + p[2] * q[2], -1.0, 1.0));
      auto along = [&](double t) {
        std::array<double, 3> r{};
        for (std::size_t i = 0; i < 3; ++i) {
          r[i] = (std::sin((1.0 - t) * om) * p[i] + std::sin(t * om) * q[i]) / std::sin(om);
        }
        return r;
      };
      auto r = along(s);
      const double lat = std::atan2(r[2], std::hypot(r[0], r[1])) / dtor;
      // On the pole itself: the longitude of the walk's neighbouring point.
      if (std::hypot(r[0], r[1]) < 1e-12) r = along(s < 0.5 ? s + 1e-7 : s - 1e-7);
      return page(o->turn(std::atan2(r[1], r[0]) / dtor), static_cast<float>(lat));
    }

    // The gaps of a walk of 256 steps that stay open as the walk is made 32 times denser about
    // them, level after level, down to where neighbouring points are single-precision neighbours.
    std::vector<jump> jumps() const {
      constexpr int n = 256;
      std::vector<page_pt> f(n + 1);
      for (int i = 0; i <= n; ++i) f[static_cast<std::size_t>(i)] = at(double(i) / n);
      std::vector<double> d(n);
      for (int i = 0; i < n; ++i) {
        d[static_cast<std::size_t>(i)] =
            gap(f[static_cast<std::size_t>(i)], f[static_cast<std::size_t>(i + 1)]);
      }
      std::vector<double> sorted = d;
      std::nth_element(sorted.begin(), sorted.begin() + n / 2, sorted.end());
      const double typical = sorted[n / 2];
      std::vector<jump> out;
      for (int i = 0; i < n; ++i) {
        if (!(d[static_cast<std::size_t>(i)] > 3.0 * typical + 0.05)) continue;
        jump j;
        if (locate(double(i) / n, double(i + 1) / n, j)) out.push_back(j);
      }
      return out;
    }

    bool locate(double s0, double s1, jump& j) const {
      page_pt l = at(s0), r = at(s1);
      std::vector<page_pt> ls{l}, rs{r};
      std::vector<double> widest_at;
      for (int level = 0; level < 14 && s1 - s0 > 1e-16; ++level) {
        constexpr int m = 32;
        std::array<page_pt, m + 1> g{};
        for (int k = 0; k <= m; ++k) {
          g[static_cast<std::size_t>(k)] = k == 0 ? l : k == m ? r : at(s0 + (s1 - s0) * k / m);
        }
        int widest = 0;
        double most = -1.0;
        for (int k = 0; k < m; ++k) {
          const double gk = gap(g[static_cast<std::size_t>(k)], g[static_cast<std::size_t>(k + 1)]);
          if (!(gk <= most)) {
            most = gk;
            widest = k;
          }
        }
        // A steep but continuous stretch closes as the walk is made denser.
        if (most <= 0.03) return false;
        widest_at.push_back(most);
        const double n0 = s0 + (s1 - s0) * widest / m, n1 = s0 + (s1 - s0) * (widest + 1) / m;
        l = g[static_cast<std::size_t>(widest)];
        r = g[static_cast<std::size_t>(widest + 1)];
        s0 = n0;
        s1 = n1;
        ls.push_back(l);
        rs.push_back(r);
      }
      if (!(gap(l, r) > 0.1)) return false;
      // Where the map is only steep, neighbouring single-precision points lie apart too, but the
      // widest gap two levels before was many times wider.
      if (widest_at.size() >= 3 && gap(l, r) < 0.1 * widest_at[widest_at.size() - 3]) return false;
      j.left = l;
      j.right = r;
      j.at_start = s0 <= 0.0;
      j.at_end = s1 >= 1.0;
      // Where the map runs steeply off towards the gap, its last point depends on where the
      // walk stops: only its presence is checked.
      const std::size_t k = ls.size() >= 2 ? ls.size() - 2 : 0;
      if (gap(l, ls[k]) > 0.1) j.left_tol = 1e30;
      if (gap(r, rs[k]) > 0.1) j.right_tol = 1e30;
      // Nor where the formula is erratic in a band next to its cut (code 14 switches branches
      // there): a few single-precision steps back the map lies elsewhere.
      for (int i = 1; i <= 8; ++i) {
        if (s0 - 1e-5 * i > 0.0 && gap(at(s0 - 1e-5 * i), l) > 0.1 + 1e-3 * i) j.left_tol = 1e30;
        if (s1 + 1e-5 * i < 1.0 && gap(at(s1 + 1e-5 * i), r) > 0.1 + 1e-3 * i) j.right_tol = 1e30;
      }
      return true;
    }
  };

  double west_;
};

// The plot file's operations, in order.
std::vector<op> drawn_ops(const lines_t& d) {
  std::vector<op> out;
  for (const std::string& l : d) {
    if (l.size() > 2 && (l.ends_with(" M") || l.ends_with(" L"))) {
      const auto [x, y] = point_of(l);
      out.push_back({l.back(), {x, y}});
    }
  }
  return out;
}

// A drawing as its pieces: the runs of points joined by drawn segments, in order. A move to where
// the pen already is (the plot file starts a new path every 500 points) does not break a piece.
// Points far off the page (beyond 1000 points of the origin), where the map is steep enough for
// neighbouring single-precision points to lie apart, break the piece and are not kept.
struct piece_pt {
  page_pt p;
  double tol;
};
std::vector<std::vector<piece_pt>> pieces_of(const std::vector<op>& ops) {
  std::vector<std::vector<piece_pt>> out;
  bool broken = true;
  for (const op& o : ops) {
    if (std::fabs(o.p.x - origin_pt) > far_page || std::fabs(o.p.y - origin_pt) > far_page) {
      broken = true;
      continue;
    }
    const bool joined = !broken && !out.empty() &&
                        (o.kind == 'L' || gap(out.back().back().p, o.p) < 0.02);
    if (!joined) out.emplace_back();
    out.back().push_back({o.p, o.tol});
    broken = false;
  }
  return out;
}

// Whether every segment of `a` joins two points that one piece of `b` also reaches, in that
// order, within the tolerance of b's points (a point of b whose place depends on where a walk
// stops matches any). Segments shorter than half a point are not judged: a gap of less than a
// quarter of a point either side is no gap.
::testing::AssertionResult segments_within(const std::vector<std::vector<piece_pt>>& a,
                                           const std::vector<std::vector<piece_pt>>& b,
                                           const char* a_name) {
  // b's points by cell of 1 point, and the loose ones apart.
  std::map<std::pair<long, long>, std::vector<std::pair<std::size_t, std::size_t>>> cells;
  std::vector<std::pair<std::size_t, std::size_t>> loose;
  auto cell = [](const page_pt& p) {
    return std::pair<long, long>{std::lround(std::floor(p.x)), std::lround(std::floor(p.y))};
  };
  for (std::size_t k = 0; k < b.size(); ++k) {
    for (std::size_t i = 0; i < b[k].size(); ++i) {
      if (b[k][i].tol > 1.0) {
        loose.emplace_back(k, i);
      } else {
        cells[cell(b[k][i].p)].emplace_back(k, i);
      }
    }
  }
  auto matches = [&](const page_pt& p) {
    std::vector<std::pair<std::size_t, std::size_t>> m = loose;
    const auto [cx, cy] = cell(p);
    for (long dx = -1; dx <= 1; ++dx) {
      for (long dy = -1; dy <= 1; ++dy) {
        const auto it = cells.find({cx + dx, cy + dy});
        if (it == cells.end()) continue;
        for (const auto& ki : it->second) {
          if (gap(b[ki.first][ki.second].p, p) <= b[ki.first][ki.second].tol + 0.02) m.push_back(ki);
        }
      }
    }
    return m;
  };
  for (const auto& piece : a) {
    for (std::size_t i = 1; i < piece.size(); ++i) {
      const page_pt& p = piece[i - 1].p;
      const page_pt& q = piece[i].p;
      if (gap(p, q) < 0.5) continue;
      bool found = false;
      const auto mp = matches(p), mq = matches(q);
      for (const auto& x : mp) {
        for (const auto& y : mq) found = found || (x.first == y.first && x.second <= y.second);
      }
      if (!found) {
        return ::testing::AssertionFailure()
               << a_name << " segment " << p.x << " " << p.y << " -> " << q.x << " " << q.y
               << " (" << gap(p, q) << " pt) is in no one piece of the other drawing";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// The drawing against the oracle's: every drawn segment joins points that the map joins (no
// segment across a cut), every segment the map joins is drawn (each piece up to its cut), and
// every point is reached.
::testing::AssertionResult same_drawing(const std::vector<op>& want_ops,
                                        const std::vector<op>& got_ops) {
  const auto want = pieces_of(want_ops);
  auto got = pieces_of(got_ops);
  for (auto& piece : got) {
    for (piece_pt& p : piece) p.tol = 0.25;
  }
  auto r = segments_within(got, want, "drawn");
  if (!r) return r;
  r = segments_within(want, got, "wanted");
  if (!r) return r;
  // Every point reached: each point wanted has a drawn point near it (in a cell of 1 point or
  // its neighbours).
  std::map<std::pair<long, long>, std::vector<page_pt>> drawn;
  for (const auto& piece : got) {
    for (const piece_pt& q : piece) {
      drawn[{std::lround(std::floor(q.p.x)), std::lround(std::floor(q.p.y))}].push_back(q.p);
    }
  }
  for (const auto& piece : want) {
    for (const piece_pt& p : piece) {
      if (p.tol > 1.0) continue;
      bool near = false;
      const long cx = std::lround(std::floor(p.p.x)), cy = std::lround(std::floor(p.p.y));
      for (long dx = -1; dx <= 1 && !near; ++dx) {
        for (long dy = -1; dy <= 1 && !near; ++dy) {
          const auto it = drawn.find({cx + dx, cy + dy});
          if (it == drawn.end()) continue;
          for (const page_pt& q : it->second) near = near || gap(p.p, q) <= p.tol + 0.02;
        }
      }
      if (!near) {
        return ::testing::AssertionFailure()
               << "the point " << p.p.x << " " << p.p.y << " is not reached";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// ---- the lines, as files of each type and as the pen is handed them --------------------------

struct line_kind {
  const char* what;
  int type;
  bool clipped;  // types 1, 2, 5: the box rule on
  int sides;     // type 6: 1 great circles, 2 longitude-latitude, 3 straight
};

const line_kind utig_kinds[] = {{"UTIG clipped", 1, true, 0}, {"UTIG", 1, false, 0}};

const line_kind kinds[] = {
    {"IGN clipped", 2, true, 0},   {"shoreline clipped", 5, true, 0},
    {"GEBCO", 3, false, 0},        {"USGS", 4, false, 0},
    {"polygon, great circles", 6, false, 1}, {"polygon, longitude-latitude", 6, false, 2},
    {"polygon, straight", 6, false, 3},      {"IGN", 2, false, 0},
    {"shoreline", 5, false, 0},
};

std::string num(float v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.9g", static_cast<double>(v));
  return b;
}

// The file of one line, as the type writes it. IGN and USGS have fixed decimals: their points
// are given on that grid.
std::string line_text(const line_kind& k, const std::vector<geo>& v) {
  std::string t;
  char b[96];
  switch (k.type) {
    case 1: {
      // The first point, then a code pair a point: 5 minus the step in latitude and longitude,
      // in tenths of a degree (the points are given on that grid, steps of -4.9 to 5).
      std::snprintf(b, sizeof b, "%3d%6.1f%7.1f", 2 * static_cast<int>(v.size()),
                    static_cast<double>(v[0].lat), static_cast<double>(v[0].lon));
      t = b;
      for (std::size_t i = 1; i < v.size(); ++i) {
        for (const float d : {v[i].lat - v[i - 1].lat, v[i].lon - v[i - 1].lon}) {
          const long code = std::lround(10.0 * (5.0 - static_cast<double>(d)));
          EXPECT_TRUE(code >= 0 && code <= 99) << "a step UTIG cannot write: " << d;
          std::snprintf(b, sizeof b, "%02ld", code);
          t += b;
        }
      }
      return t + "\n";
    }
    case 2:
      for (const geo& g : v) t += ign(1, 1, g.lon, g.lat);
      return t;
    case 3:
      t = "1 " + std::to_string(v.size()) + "\n";
      for (const geo& g : v) t += num(g.lat) + " " + num(g.lon) + "\n";
      return t;
    case 4:
      for (const geo& g : v) {
        std::snprintf(b, sizeof b, "%10.5f     %10.5f\n", static_cast<double>(g.lat),
                      static_cast<double>(g.lon));
        t += b;
      }
      return t;
    case 5: {
      float w = v[0].lon, e = v[0].lon, s = v[0].lat, n = v[0].lat;
      for (const geo& g : v) {
        w = std::min(w, g.lon);
        e = std::max(e, g.lon);
        s = std::min(s, g.lat);
        n = std::max(n, g.lat);
      }
      t = shore_header(1, static_cast<int>(v.size()), w, e, s, n);
      for (const geo& g : v) t += num(g.lon) + " " + num(g.lat) + "\n";
      return t;
    }
    default:
      // Few points a degree: each side is one step from vertex to vertex.
      t = std::to_string(v.size()) + " " + std::to_string(k.sides) + " 0 0.001\n";
      for (const geo& g : v) t += num(g.lon) + " " + num(g.lat) + "\n";
      return t;
  }
}

// The value a fixed-decimal field gives back.
float through_text(float v, const char* layout) {
  char b[32];
  std::snprintf(b, sizeof b, layout, static_cast<double>(v));
  return std::strtof(b, nullptr);
}

// The box rule's inside test: bounds included, with the slack of a bound that went through
// radians (a millionth of it), in single precision as the box is kept.
bool in_box(float lon, float lat, float w, float e, float s, float n) {
  auto slack = [](float b) { return 1e-6f * std::max(1.0f, std::fabs(b)); };
  return lon >= w - slack(w) && lon <= e + slack(e) && lat >= s - slack(s) &&
         lat <= n + slack(n);
}

// What the menu hands the pen for the line v drawn as kind k on the map m.
fed_line fed(const line_kind& k, std::vector<geo> v, const map_case& m, const walk_oracle& o) {
  fed_line f;
  if (k.type == 1) {
    // As the reader builds them: the first point as written, each next one from its codes.
    const std::vector<geo> given = v;
    v[0] = {through_text(given[0].lon, "%7.1f"), through_text(given[0].lat, "%6.1f")};
    for (std::size_t i = 1; i < v.size(); ++i) {
      auto code = [](float d) {
        return static_cast<float>(std::lround(10.0 * (5.0 - static_cast<double>(d)))) / 10.0f;
      };
      v[i].lat = v[i - 1].lat + 5.0f - code(given[i].lat - given[i - 1].lat);
      v[i].lon = v[i - 1].lon + 5.0f - code(given[i].lon - given[i - 1].lon);
    }
  }
  if (k.type == 2) {
    for (geo& g : v) g = {through_text(g.lon, "%9.4f"), through_text(g.lat, "%9.4f")};
  }
  if (k.type == 4) {
    for (geo& g : v) g = {through_text(g.lon, "%10.5f"), through_text(g.lat, "%10.5f")};
  }
  if (k.clipped) {
    // The box rule, in the map's turn (a shoreline's box is the window reduced about its
    // origin, which holds the same points).
    bool q_in = false;
    geo q;
    for (std::size_t i = 0; i < v.size(); ++i) {
      const geo p{o.turn(wide(v[i].lon)), v[i].lat};
      const bool p_in = in_box(p.lon, p.lat, m.w, m.e, m.s, m.n);
      if (i == 0) {
        if (p_in) f.calls.push_back({false, p});
      } else {
        if (p_in && !q_in) f.calls.push_back({false, q});
        if (p_in || q_in) f.calls.push_back({true, p});
      }
      q = p;
      q_in = p_in;
    }
    return f;
  }
  if (k.type != 6) {
    for (std::size_t i = 0; i < v.size(); ++i) f.calls.push_back({i > 0, v[i]});
    return f;
  }
  // Polygon sides of two points each, built from the vertices in radians as the menu builds them.
  const auto n = static_cast<int32_t>(v.size());
  std::vector<float> lon(v.size()), lat(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    lon[i] = v[i].lon;
    lat[i] = v[i].lat;
  }
  if (k.sides == 3) {
    for (std::size_t i = 0; i < v.size(); ++i) f.calls.push_back({i > 0, v[i]});
    return f;
  }
  deg2rad(lon.data(), lon.data(), n);
  deg2rad(lat.data(), lat.data(), n);
  f.great_circle = k.sides == 1;
  for (std::size_t i = 1; i < v.size(); ++i) {
    float sl[2], sb[2];
    if (k.sides == 1) {
      float ov1[3], ov2[3], w03[3], len = 0.0f, dot = 0.0f;
      ll2ccn(&ov1[0], &ov1[1], &ov1[2], &lon[i - 1], &lat[i - 1], 1);
      ll2ccn(&ov2[0], &ov2[1], &ov2[2], &lon[i], &lat[i], 1);
      vecprod3d(w03, ov1, ov2, 1);
      vecprod3d(w03, w03, ov1, 1);
      vecnorm(&len, w03, 3, 1);
      if (!(len > 1e-6f)) continue;
      for (float& c : w03) c = c / len;
      scalprodn(&dot, ov1, ov2, 3, 1);
      const float a = std::acos(std::clamp(dot, -1.0f, 1.0f));
      float x[2], y[2], z[2];
      for (int j = 0; j < 2; ++j) {
        const float t = j == 0 ? 0.0f : a;
        const float c = std::cos(t), s = std::sin(t);
        x[j] = c * ov1[0] + s * w03[0];
        y[j] = c * ov1[1] + s * w03[1];
        z[j] = c * ov1[2] + s * w03[2];
      }
      cc2lln(sl, sb, x, y, z, 2);
    } else {
      const float d = lon[i] - lon[i - 1];
      const float turns = std::fabs(d) <= anglerad.pi ? 0.0f : std::round(d / anglerad.twopi);
      sl[0] = lon[i - 1];
      sl[1] = turns == 0.0f ? lon[i] : lon[i] - turns * anglerad.twopi;
      sb[0] = lat[i - 1];
      sb[1] = lat[i];
    }
    rad2deg(sl, sl, 2);
    rad2deg(sb, sb, 2);
    f.calls.push_back({false, {sl[0], sb[0]}});
    f.calls.push_back({true, {sl[1], sb[1]}});
  }
  return f;
}

// A file to draw: its kind, its text, and the lines it holds.
struct drawn_file {
  line_kind kind;
  std::string text;
  std::vector<std::vector<geo>> lines;
};

// Draws the files into one plot file, in order (the clipped ones first: clipping is switched off
// once, before the first unclipped file of types 1, 2 and 5), and checks the drawing against
// the oracle.
void check_files(const map_case& m, const std::vector<drawn_file>& files) {
  line_run r;
  const bool lpause = iocom.lpause;
  r.map = [&m] { set_map(m); };
  std::string answers;
  bool clipping = true;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const line_kind& k = files[i].kind;
    if (clipping && !k.clipped && (k.type == 2 || k.type == 5 || k.type == 1)) {
      answers += "10\nn\n";
      clipping = false;
    }
    ASSERT_TRUE(clipping || !k.clipped) << "a clipped file after an unclipped one";
    const std::string name = "l" + std::to_string(i) + ".txt";
    write_file(name, files[i].text);
    answers += std::to_string(k.type) + "\n" + name + "\n";
  }
  r.run_menu(answers, m.w, m.e, m.s, m.n);
  iocom.lpause = lpause;
  // The oracle, under the same map.
  set_map(m);
  iocom.lpause = lpause;
  const walk_oracle o(m.w, m.e);
  std::vector<op> want;
  for (const drawn_file& f : files) {
    for (const auto& v : f.lines) {
      const auto e = o.expect(fed(f.kind, v, m, o));
      want.insert(want.end(), e.begin(), e.end());
    }
  }
  EXPECT_TRUE(same_drawing(want, drawn_ops(r.drawing)));
}

// Every line as a file of every kind given.
void check_lines(const map_case& m, const std::vector<std::vector<geo>>& lines,
                 const std::vector<line_kind>& which) {
  std::vector<drawn_file> files;
  for (const line_kind& k : which) {
    for (const auto& v : lines) files.push_back({k, line_text(k, v), {v}});
  }
  check_files(m, files);
}

// ---- the property over the 25 codes ----------------------------------------------------------

// Random maps of every code, and lines of five points whose middle one lies exactly on a place
// where a map may be cut: +-180, the edge of the grid's turn, the central meridian and 90, 180
// and 270 degrees from it, a pole, the gnomonic horizon; the others a few degrees either side,
// or a hair (one single-precision step) from it. Every line is drawn as every kind of file (as a
// UTIG file, whose points lie on a grid of tenths, the lines across the meridians with their
// point on it).
TEST(line_pen, DrawsASegmentOnlyWhereTheMapIsContinuous) {
  std::mt19937 rng(20261214);
  auto uni = [&rng](double a, double b) {
    return static_cast<float>(std::uniform_real_distribution<double>(a, b)(rng));
  };
  auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  const std::vector<line_kind> all(std::begin(kinds), std::end(kinds));
  for (int32_t code = 1; code <= 25; ++code) {
    for (int trial = 0; trial < 3; ++trial) {
      map_case m;
      m.code = code;
      m.cm = std::round(uni(-200.0, 200.0));
      m.phi1 = std::round(uni(-70.0, 80.0));
      m.phi2 = std::round(uni(wide(m.phi1) + 5.0, 85.0));
      m.angle = std::round(uni(30.0, 179.0));
      m.clon = std::round(uni(-180.0, 180.0));
      m.clat = std::round(uni(-80.0, 80.0));
      const float mid = trial == 0 ? m.cm : std::round(uni(-360.0, 360.0));
      const float width = trial == 2 ? std::round(uni(20.0, 300.0)) : 360.0f;
      m.w = mid - width / 2;
      m.e = mid + width / 2;
      m.s = -90.0f;
      m.n = 90.0f;
      m.olon = m.cm;
      m.olat = std::round(uni(-30.0, 30.0));
      // The meridians where a map may be cut, and the latitudes.
      const float edge = 0.5f * m.w + 0.5f * m.e - 180.0f;
      const float meridians[] = {180.0f,         -180.0f,        edge,           edge + 360.0f,
                                 m.cm,           m.cm + 90.0f,   m.cm - 90.0f,   m.cm + 180.0f,
                                 m.cm - 180.0f,  m.cm + 270.0f,  m.cm - 270.0f,  m.clon + 180.0f};
      std::vector<std::vector<geo>> lines;
      for (int l = 0; l < 4; ++l) {
        const float at = meridians[pick(std::size(meridians))];
        const float lat = std::round(uni(-85.0, 85.0));
        const float dlat = std::round(uni(-3.0, 3.0));
        std::vector<geo> v;
        const int hair = pick(3);  // 0 on it, 1 a hair west, 2 a hair east
        const float on = hair == 0   ? at
                         : hair == 1 ? std::nextafter(at, -1e9f)
                                     : std::nextafter(at, 1e9f);
        v.push_back({at - 7.0f, lat - 2.0f * dlat});
        v.push_back({at - 2.0f, lat - dlat});
        v.push_back({on, lat});
        v.push_back({at + 3.0f, lat + dlat});
        v.push_back({at + 6.0f, lat + 2.0f * dlat});
        lines.push_back(v);
      }
      // Over a pole, and through one; not where the pole is at infinity (Mercator, a conic's far
      // pole) or a line (the cylindrical equal-area map), where the points drawn at it depend on
      // where a walk stops and how close to the pole single precision takes it.
      const float plon = std::round(uni(-180.0, 180.0));
      const bool pole_off = code == 15 || code == 16 || code == 3 || code == 4 || code == 23;
      if (!pole_off) {
        lines.push_back({{plon, 84.0f}, {plon, 90.0f}, {plon + 100.0f, 85.0f}});
        lines.push_back({{plon, -83.0f}, {plon + 180.0f, -86.0f}, {plon + 150.0f, -80.0f}});
      }
      // Across the gnomonic horizon of the centre, and on it.
      lines.push_back({{plon, 3.0f}, {plon, 1.0f}, {plon, 0.0f}, {plon, -1.0f}, {plon, -4.0f}});
      SCOPED_TRACE(::testing::Message()
                   << "code " << code << " cm " << m.cm << " parallels " << m.phi1 << " "
                   << m.phi2 << " angle " << m.angle << " centre " << m.clon << " " << m.clat
                   << " grid " << m.w << ".." << m.e);
      // UTIG writes its points as steps of at most 5 degrees on a grid of tenths: the lines
      // across the meridians (points on them, not a hair beside).
      std::vector<drawn_file> files;
      for (const line_kind& k : utig_kinds) {
        for (std::size_t l = 0; l < 4; ++l) {
          std::vector<geo> v = lines[l];
          v[2].lon = v[1].lon + 2.0f;
          files.push_back({k, line_text(k, v), {v}});
        }
      }
      for (const line_kind& k : all) {
        for (const auto& v : lines) files.push_back({k, line_text(k, v), {v}});
      }
      // The clipped files first: clipping is switched off once.
      std::stable_partition(files.begin(), files.end(),
                            [](const drawn_file& f) { return f.kind.clipped; });
      check_files(m, files);
    }
  }
}


// ---- the cases found by independent checks ----------------------------------------------------

// The shoreline file's polygons: a header, then the points a line each, longitude first.
std::vector<std::vector<geo>> shore_lines(const std::string& text) {
  std::vector<std::vector<geo>> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    const int np = std::stoi(line.substr(8, 8));
    std::vector<geo> v;
    for (int j = 0; j < np && std::getline(in, line); ++j) {
      geo g;
      std::istringstream pt(line);
      pt >> g.lon >> g.lat;
      v.push_back(g);
    }
    out.push_back(v);
  }
  return out;
}

std::string world_coast() {
  return read_file(std::string(TAVRIN_FIXTURES) + "/lines/coast_world_c.gshhs5");
}

map_case world(int32_t code, float cm, float w = -180.0f, float e = 180.0f) {
  map_case m;
  m.code = code;
  m.cm = cm;
  m.olon = cm;
  m.w = w;
  m.e = e;
  return m;
}

// The world coastline unclipped on world maps whose cuts it crosses with points on them: the
// default Mercator (480 pt across at Wrangel Island, 71 N, before), Mollweide (237 pt), the
// ellipsoidal transverse Mercator around 0 (segments of 111 to 1630 pt on its cut opposite), the
// Van der Grinten, and clipped under the oblique gnomonic across its horizon (one of 1.27e6 pt).
TEST(line_pen, TheWorldCoastlineOnWorldMaps) {
  const std::string coast = world_coast();
  const auto lines = shore_lines(coast);
  ASSERT_EQ(lines.size(), 2187u);
  const line_kind unclipped{"shoreline", 5, false, 0}, clipped{"shoreline clipped", 5, true, 0};
  map_case gnomonic = world(18, 0.0f, -90.0f, 150.0f);
  gnomonic.clon = 30.0f;
  gnomonic.clat = 45.0f;
  gnomonic.olon = 30.0f;
  gnomonic.olat = 45.0f;
  gnomonic.s = -30.0f;
  gnomonic.n = 85.0f;
  const struct row {
    const char* what;
    map_case m;
    line_kind kind;
  } rows[] = {{"Mercator", world(15, 0.0f), unclipped},
              {"Mollweide", world(24, 0.0f), unclipped},
              {"transverse Mercator, ellipsoid", world(2, 0.0f), unclipped},
              {"Van der Grinten", world(25, 0.0f), unclipped},
              {"oblique gnomonic, clipped", gnomonic, clipped}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    check_files(r.m, {{r.kind, coast, lines}});
  }
}

// Lines whose points lie on a cut or a hair inside it, as the checks found them.
TEST(line_pen, PointsOnACutOrAHairInside) {
  const line_kind ign_clipped{"IGN clipped", 2, true, 0}, ign{"IGN", 2, false, 0},
      gebco{"GEBCO", 3, false, 0}, gc{"polygon, great circles", 6, false, 1};
  map_case tm150 = world(1, 150.0f);
  map_case tm_off = world(1, 0.0f, 0.0f, 360.0f);
  map_case gnomonic = world(17, 0.0f, -30.0f, 90.0f);
  gnomonic.s = -20.0f;
  gnomonic.n = 30.0f;
  gnomonic.olat = 90.0f;
  const struct row {
    const char* what;
    map_case m;
    line_kind kind;
    std::vector<geo> line;
  } rows[] = {
      // Mercator -180..180: 170.0042 rounds a hair inside the turn's east edge.
      {"clipped IGN across 180", world(15, 0.0f), ign_clipped,
       {{170.0042f, 10.0f}, {180.0f, 10.0f}, {-170.0f, 10.0f}}},
      // Reaches its point (stopped at 8.75 N before).
      {"GEBCO to a point on 180", world(15, 0.0f), gebco, {{179.9999f, 0.0f}, {180.0f, 10.0f}}},
      // The ellipsoid's cut opposite its central meridian, a point on it (2 097 pt before).
      {"code 2, a point on its cut", world(2, 0.0f), gebco,
       {{178.0f, 10.0f}, {179.5f, 10.0f}, {180.0f, 10.0f}}},
      // The sphere's cut 90 degrees east of 150, south of the equator (445 pt before).
      {"code 1, a point on its cut", tm150, gebco,
       {{239.0f, -30.0f}, {240.0f, -30.0f}, {241.0f, -30.0f}}},
      // A grid not centred on the central meridian: the formula's jump at 270 degrees.
      {"code 1, grid 0..360", tm_off, gebco,
       {{268.0f, -30.0f}, {270.0f, -30.0f}, {272.0f, -30.0f}}},
      // Arcs over the pole under codes 1, 3 and 4.
      {"code 1, an arc over the pole", world(1, 0.0f), gc, {{20.0f, 80.0f}, {200.0f, 80.0f}}},
      {"code 3, an arc over the pole", world(3, 0.0f), gc, {{20.0f, 80.0f}, {200.0f, 80.0f}}},
      {"code 4, an arc over the pole", world(4, 0.0f), gc, {{20.0f, 80.0f}, {200.0f, 80.0f}}},
      // The polar gnomonic's horizon, the equator: 5 N and 5 S, 324 points either side of the
      // pole, were joined across it.
      {"gnomonic, across the horizon near the page", gnomonic, ign,
       {{30.0f, 20.0f}, {30.0f, 5.0f}, {30.0f, -5.0f}, {30.0f, -20.0f}}},
      // 1 N and 1 S were joined by 12 993 pt.
      {"gnomonic, across the horizon", gnomonic, ign,
       {{30.0f, 20.0f},
        {30.0f, 15.0f},
        {30.0f, 10.0f},
        {30.0f, 5.0f},
        {30.0f, 1.0f},
        {30.0f, -1.0f},
        {30.0f, -5.0f},
        {30.0f, -10.0f}}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    check_lines(r.m, {r.line}, {r.kind});
  }
}

// The longest drawn segment and the drawn x range (page points).
struct drawn_extent {
  double longest = 0.0, xmin = 1e30, xmax = -1e30, ymin = 1e30;
};
drawn_extent extent_of(const std::vector<op>& ops) {
  drawn_extent e;
  for (std::size_t i = 0; i < ops.size(); ++i) {
    e.xmin = std::min(e.xmin, ops[i].p.x);
    e.xmax = std::max(e.xmax, ops[i].p.x);
    e.ymin = std::min(e.ymin, ops[i].p.y);
    if (i > 0 && ops[i].kind == 'L') e.longest = std::max(e.longest, gap(ops[i - 1].p, ops[i].p));
  }
  return e;
}

// The operations drawn for a selection polygon file on the map m, over its grid's box.
std::vector<op> drawn_polygon(const map_case& m, const std::string& file) {
  line_run r;
  r.map = [&m] { set_map(m); };
  r.run(6, file, m.w, m.e, m.s, m.n);
  return drawn_ops(r.drawing);
}

// Sampled polygon sides on a cut: a longitude-latitude side along -180 on a -180..180 Mercator
// (67 segments of 481 pt before), a great-circle box symmetric about 0 on a 0..360 Mercator
// (480.7 pt), and a great-circle triangle from the north pole on the Sanson-Flamsteed map (two
// segments of 829 pt from pole to pole), and an arc over the pole under the transverse Mercator
// and the Lambert conics. Each is drawn where it lies, in steps of its sampling.
TEST(line_pen, SampledSidesOnACut) {
  const double unit = pt_unit * pi / 180.0;  // points a degree of longitude on the equator
  {
    SCOPED_TRACE("longitude-latitude side along -180");
    const auto e = extent_of(
        drawn_polygon(world(15, 0.0f), "4 2 1 5\n-180 -55\n-174 -55\n-174 55\n-180 55\n"));
    EXPECT_LT(e.longest, 1.0);
    EXPECT_NEAR(e.xmin, origin_pt - 180.0 * unit, 0.02);
    EXPECT_NEAR(e.xmax, origin_pt - 174.0 * unit, 0.02);
  }
  {
    SCOPED_TRACE("great-circle box about 0 on 0..360");
    const auto ops = drawn_polygon(world(15, 180.0f, 0.0f, 360.0f),
                                   "4 1 1 10\n-4 -55\n4 -55\n4 55\n-4 55\n");
    EXPECT_LT(extent_of(ops).longest, 1.0);
    for (const op& o : ops) {
      const double lon = (o.p.x - origin_pt) / unit + 180.0;
      EXPECT_TRUE(lon <= 4.05 || lon >= 355.95) << lon;
    }
  }
  for (const int32_t code : {1, 3, 4}) {
    SCOPED_TRACE(::testing::Message() << "great-circle arc over the pole, code " << code);
    const auto ops = drawn_polygon(world(code, 0.0f), "2 1 0 2\n20 80\n200 80\n");
    // Sampled every half degree: no step of the arc is longer than a few points on any of them.
    EXPECT_LT(extent_of(ops).longest, 5.0);
    EXPECT_GE(ops.size(), 40u);
  }
  {
    SCOPED_TRACE("great-circle triangle from the pole, Sanson-Flamsteed");
    map_case m = world(22, 0.0f);
    m.s = -80.0f;
    m.n = 80.0f;
    const auto e = extent_of(drawn_polygon(m, "3 1 1 2\n-5 90\n-7 80\n10 80\n"));
    EXPECT_LT(e.longest, 10.0);
    // Nothing below 75 N: y = lat on this map, the origin on the equator.
    EXPECT_GT(e.ymin, origin_pt + 75.0 * unit);
  }
}

}  // namespace
}  // namespace tavrin
