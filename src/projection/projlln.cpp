#include "projection/projlln.h"

#include <algorithm>
#include <cmath>

#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/headtail.h"
#include "gral/sio.h"
#include "math/anglelib.h"
#include "math/coordchge.h"
#include "projection/projmenu.h"
#include "projection/projstate.h"

namespace tavrin {

projtype_rec projtype;
llorig_rec llorig;
llpparam_rec llpparam;
forimwpoly_rec forimwpoly;
usable_parallels_rec usable_parallels;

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

bool dispatch(float* x, float* y, const float* lon, const float* lat, int32_t n) {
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

// A code outside 1..25 can only be there when the state was never set: reported, the
// projection set-up restores the defaults and shows its menu (inter 4), and the dispatch starts
// again with the code chosen, which sprojll2 guarantees to be in 1..25.
void dispatch_or_reset(float* x, float* y, const float* lon, const float* lat, int32_t n) {
  while (!dispatch(x, y, lon, lat, n)) {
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

}  // namespace

// A latitude past a pole is the pole, under every code. The grid projects its ticks and labels
// as given, and a grid that ends at a pole puts them past it; there the formulas have no
// meaning, and some no value: Van der Grinten's sqrt(1 - 4a^2/pi^2) is NaN from one float step
// above pi/2. The pole is single-precision pi/2 (anglerad), the value at which every formula
// meets its pole; NaN passes unchanged. Held latitudes are copied, block by block, so that the
// caller's arrays stay as they were (or, in place, y receives only coordinates).
void projlln(float* x, float* y, const float* lon, const float* lat, int32_t n) {
  const float pole = anglerad.pio2;
  bool past_a_pole = false;
  for (int32_t i = 0; i < n && !past_a_pole; ++i) past_a_pole = std::fabs(lat[i]) > pole;
  if (!past_a_pole) {
    dispatch_or_reset(x, y, lon, lat, n);
    return;
  }
  // Point by point: block b writes only its own points of x and y, and when y is lat their
  // latitudes are already in held.
  float held[pole_block];
  for (int32_t first = 0; first < n; first += pole_block) {
    const int32_t m = std::min(pole_block, n - first);
    for (int32_t i = 0; i < m; ++i) held[i] = std::clamp(lat[first + i], -pole, pole);
    dispatch_or_reset(x + first, y + first, lon + first, held, m);
  }
}

}  // namespace tavrin
