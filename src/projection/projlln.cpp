#include "projection/projlln.h"

#include <algorithm>
#include <cmath>

#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/headtail.h"
#include "gral/sio.h"
#include "math/anglelib.h"
#include "math/coordchge.h"
#include "projection/llgrid.h"
#include "projection/projmenu.h"
#include "projection/projstate.h"

namespace tavrin {

projtype_rec projtype;
llorig_rec llorig;
llpparam_rec llpparam;
forimwpoly_rec forimwpoly;
usable_parallels_rec usable_parallels;
given_degrees_rec given_degrees;

float stored_degrees(float radians, float given) {
  return rad(given) == radians ? given : deg(radians);
}

namespace {

constexpr routine_id id_projlln{"projlln    ", " 3.5", "01-10-2009"};

// Longitude and latitude in the frame turned by ab (the oblique centre at the pole), written
// into x and y. The turned latitude is taken as atan2(z, sqrt(x^2 + y^2)) rather than asin z:
// near the centre z rounds to within 6e-8 of 1, where asin loses the latitude to 3.5e-4 (two
// kilometres on the ground), and every point around the centre of an oblique map, the origin
// offsets included, would be drawn up to that far from its place. Point by point, so x and y
// may be lon and lat.
void turn_to_oblique_pole(float* x, float* y, const float* lon, const float* lat, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    float v[3];
    ll2ccn(&v[0], &v[1], &v[2], &lon[i], &lat[i], 1);
    cca2ccb(v, v);
    const float h = std::sqrt(v[0] * v[0] + v[1] * v[1]);
    x[i] = h == 0.0f ? 0.0f : panglerad(v[0], v[1]);
    y[i] = std::atan2(v[2], h);
  }
}

// The formula of the code in force; false for a code outside 1..25.
bool formula(float* x, float* y, const float* lon, const float* lat, int32_t n) {
  const float alpha = llpparam.w(8);
  const float x0 = llorig.x0;
  const float y0 = llorig.y0;
  switch (projtype.iproj) {
    case 1:
      tm2(x, y, lon, lat, n);
      break;
    case 2:
      tme2(x, y, lon, lat, n);
      break;
    case 3:
      lcc2(x, y, lon, lat, n);
      break;
    case 4:
      lcce2(x, y, lon, lat, n);
      break;
    case 5:
      lazea2(x, y, lon, lat, n);
      break;
    case 6:
      // The turned longitudes and latitudes go into x and y, and the polar formula runs there
      // in place: the caller's angles stay as they were.
      turn_to_oblique_pole(x, y, lon, lat, n);
      lazea2(x, y, x, y, n);
      break;
    case 7:
      inverspsll(x, y, lon, lat, n, alpha, x0, y0);
      break;
    case 8:
      turn_to_oblique_pole(x, y, lon, lat, n);
      inverspsll(x, y, x, y, n, alpha, x0, y0);
      break;
    case 9:
      orthogpsll(x, y, lon, lat, n, alpha, x0, y0);
      break;
    case 10:
      orthobl2(x, y, lon, lat, n);
      break;
    case 11:
      perspvpsll2(x, y, lon, lat, n, llpparam.w(6), llpparam.w(5), x0, y0);
      break;
    case 12:
      persobl2(x, y, lon, lat, n);
      break;
    case 13:
      polyco2(x, y, lon, lat, n);
      break;
    case 14:
      imwpoly2(x, y, lon, lat, n);
      break;
    case 15:
      mersphe2(x, y, lon, lat, n);
      break;
    case 16:
      merel2(x, y, lon, lat, n);
      break;
    case 17:
      gnomopsll(x, y, lon, lat, n, x0, y0);
      break;
    case 18:
      turn_to_oblique_pole(x, y, lon, lat, n);
      gnomopsll(x, y, x, y, n, x0, y0);
      break;
    case 19:
      albesph2(x, y, lon, lat, n);
      break;
    case 20:
      bonnesph2(x, y, lon, lat, n);
      break;
    case 21:
      wernesphe2(x, y, lon, lat, n);
      break;
    case 22:
      sanflamsph2(x, y, lon, lat, n);
      break;
    case 23:
      lcnesphe2(x, y, lon, lat, n);
      break;
    case 24:
      mollw2(x, y, lon, lat, n);
      break;
    case 25:
      grinte2(x, y, lon, lat, n);
      break;
    default:
      return false;
  }
  return true;
}

// The codes whose formula takes the longitude from a central meridian, word 1 of llpparam.
bool has_central_meridian(int32_t code) {
  switch (code) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 13:
    case 14:
    case 24:
    case 25:
      return true;
    default:
      return false;
  }
}

// A longitude (radians, given in the degrees `given`) at its representation in the grid's turn,
// taken from its degrees as every point of the map is (grid_window_longitudes), so that a value
// given in another turn lands on the very bits of the same value given in this one. True when it
// moved; a value already in the turn, or without a turn to go to (no grid yet), keeps its bits.
bool into_grid_turn(float& r, float given) {
  const float d = stored_degrees(r, given);
  float t = d;
  grid_window_longitudes(&t, 1);
  if (t == d || std::isnan(t)) return false;
  r = rad(t);
  return true;
}

// The central meridian and the origin's longitude as the map takes them. Every point of a map is
// brought into the grid's turn, [(w + e)/2 - 180, (w + e)/2 + 180); a central meridian given in
// another turn put the difference lambda - lambda0 a whole turn off, which the formulas of codes
// 1, 3, 4, 13, 14, 24 and 25 take as it comes (a Pacific Mollweide drew its central meridian 4
// units right of the origin, the spherical transverse Mercator moved every point pi up). So the
// central meridian is taken at its value + 360 k nearest the grid's middle, and the origin, a
// point of the map, the same way: its offsets are then those of the place the map draws it at.
// The second longitude of code 14 moves with the central meridian: it enters only through their
// difference, fixed in the constants, which a common turn leaves as it is. Codes without a central
// meridian take the origin as given.
struct map_turn {
  float lam0 = 0.0f;  // radians
  float lon0 = 0.0f;
  bool moved = false;  // either of them moved
};

map_turn map_turn_in_force() {
  map_turn t{llpparam.w(1), llorig.lon0, false};
  if (!has_central_meridian(projtype.iproj)) return t;
  const bool lam0_moved = into_grid_turn(t.lam0, given_degrees.w(1));
  const bool lon0_moved = into_grid_turn(t.lon0, given_degrees.lon0);
  t.moved = lam0_moved || lon0_moved;
  return t;
}

// While one dispatch runs, the formulas read the central meridian of the map's turn in word 1
// and the offsets of the origin in that turn, projected here under it; both are put back when the
// dispatch ends. The origin set-up stored the offsets of the values as given, which are the ones
// of the turn whenever nothing moves: then nothing is touched and every value keeps its bits. An
// origin without a finite value in the turn (it had one as given) keeps the offsets as given.
class in_grid_turn {
 public:
  in_grid_turn() {
    const map_turn t = map_turn_in_force();
    if (!t.moved) return;
    active_ = true;
    llpparam.w(1) = t.lam0;
    llorig.x0 = 0.0f;
    llorig.y0 = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    const float lat = std::clamp(llorig.lat0, -anglerad.pio2, anglerad.pio2);
    formula(&x, &y, &t.lon0, &lat, 1);
    const bool regular = std::fabs(x) < proj_infinity && std::fabs(y) < proj_infinity;
    llorig.x0 = regular ? x : x0_;
    llorig.y0 = regular ? y : y0_;
  }
  ~in_grid_turn() {
    if (!active_) return;
    llpparam.w(1) = lam0_;
    llorig.x0 = x0_;
    llorig.y0 = y0_;
  }
  in_grid_turn(const in_grid_turn&) = delete;
  in_grid_turn& operator=(const in_grid_turn&) = delete;

 private:
  float lam0_ = llpparam.w(1);
  float x0_ = llorig.x0;
  float y0_ = llorig.y0;
  bool active_ = false;
};

bool dispatch(float* x, float* y, const float* lon, const float* lat, int32_t n, bool in_turn) {
  if (projtype.iproj < 1 || projtype.iproj > 25) return false;
  if (!in_turn) return formula(x, y, lon, lat, n);
  const in_grid_turn turned;
  return formula(x, y, lon, lat, n);
}

// A code outside 1..25 can only be there when the state was never set: reported, the
// projection set-up restores the defaults and shows its menu (inter 4), and the dispatch starts
// again with the code chosen, which sprojll2 guarantees to be in 1..25.
void dispatch_or_reset(float* x, float* y, const float* lon, const float* lat, int32_t n,
                       bool in_turn) {
  while (!dispatch(x, y, lon, lat, n, in_turn)) {
    int32_t iproj = projtype.iproj;
    errorhead(id_projlln, frame_each_time);
    // The text keeps its own trailing blank before the blank of the layout.
    wrfmt(iocom.isou, "(1x,a,1x,i4)", {"iproj = ", iproj});
    wrfmt(iocom.isou, "(1x,a)", {"NO SUCH PROJECTION AVALAIBLE"});
    wrfmt(iocom.isou, "(1x,a)", {"==> RESET PROJECTION"});
    errortail00();
    sprojll2(iproj, 4);
  }
}

// Points whose latitudes are held at the poles go through in blocks of this many.
constexpr int32_t pole_block = 256;

// A latitude past a pole is the pole, under every code. The grid projects its ticks and labels
// as given, and a grid that ends at a pole puts them past it; there the formulas have no
// meaning, and some no value: Van der Grinten's sqrt(1 - 4a^2/pi^2) is NaN from one float step
// above pi/2. The pole is single-precision pi/2 (anglerad), the value at which every formula
// meets its pole; NaN passes unchanged. Held latitudes are copied, block by block, so that the
// caller's arrays stay as they were (or, in place, y receives only coordinates).
void project_points(float* x, float* y, const float* lon, const float* lat, int32_t n,
                    bool in_turn) {
  const float pole = anglerad.pio2;
  bool past_a_pole = false;
  for (int32_t i = 0; i < n && !past_a_pole; ++i) past_a_pole = std::fabs(lat[i]) > pole;
  if (!past_a_pole) {
    dispatch_or_reset(x, y, lon, lat, n, in_turn);
    return;
  }
  // Point by point: block b writes only its own points of x and y, and when y is lat their
  // latitudes are already in held.
  float held[pole_block];
  for (int32_t first = 0; first < n; first += pole_block) {
    const int32_t m = std::min(pole_block, n - first);
    for (int32_t i = 0; i < m; ++i) held[i] = std::clamp(lat[first + i], -pole, pole);
    dispatch_or_reset(x + first, y + first, lon + first, held, m, in_turn);
  }
}

}  // namespace

void projlln(float* x, float* y, const float* lon, const float* lat, int32_t n) {
  project_points(x, y, lon, lat, n, true);
}

void projlln_as_given(float* x, float* y, const float* lon, const float* lat, int32_t n) {
  project_points(x, y, lon, lat, n, false);
}

}  // namespace tavrin
