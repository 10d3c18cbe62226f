#include "projection/projparam.h"

#include <cmath>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "gral/dialog.h"
#include "gral/fmtio.h"
#include "gral/headtail.h"
#include "gral/setup.h"
#include "gral/sio.h"
#include "math/anglelib.h"
#include "math/coordchge.h"
#include "math/matrix.h"
#include "projection/projlln.h"
#include "projection/projstate.h"

namespace tavrin {

namespace {

constexpr routine_id id_slong1{"slong1     ", " 2.0", "27-08-2002"};
constexpr routine_id id_slong2{"slong2     ", " 2.0", "29-08-2002"};
constexpr routine_id id_slat1{"slat1      ", " 1.0", "28-08-2002"};
constexpr routine_id id_slat2{"slat2      ", " 1.0", "29-08-2002"};
constexpr routine_id id_sangle1{"sangle1    ", " 1.0", "29-08-2002"};
constexpr routine_id id_sllorig{"sllorig    ", " 2.0", "11-08-2002"};
constexpr routine_id id_soblique{"soblique   ", " 3.0", "25-10-2002"};

const std::string dashes(43, '-');

// The texts of one one-value routine.
struct one_value {
  const routine_id& id;
  int word;     // word of llpparam
  float deflt;  // degrees
  std::string_view init_line, value_line, title, item, question;
};

const one_value par_slong1{id_slong1,
                           1,
                           0.0f,
                           "INITIALIZING CENTRAL LONGITUDE ",
                           "central longitude =",
                           "CENTRAL LONGITUDE SET UP",
                           "central longitude .....1",
                           "central longitude in degrees"};
const one_value par_slong2{id_slong2,
                           2,
                           0.0f,
                           "INITIALIZING CENTRAL LONGITUDE ",
                           "central longitude =",
                           "CENTRAL LONGITUDE SET UP",
                           "central longitude .....1",
                           "central longitude in degrees"};
const one_value par_slat1{id_slat1,
                          3,
                          30.0f,
                          "INITIALIZING FIRST LATITUDE ",
                          "first latitude =",
                          "FIRST LATITUDE SET UP",
                          "first latitude ........1",
                          "first latitude in degrees"};
const one_value par_slat2{id_slat2,
                          4,
                          60.0f,
                          "INITIALIZING SECOND LATITUDE ",
                          "second latitude =",
                          "SECOND LATITUDE SET UP",
                          "second latitude ........1",
                          "second latitude in degrees"};
const one_value par_sangle1{id_sangle1,
                            8,
                            180.0f,
                            "INITIALIZING CENTRAL ANGLE ",
                            "central angle =",
                            "CENTRAL ANGLE SET UP",
                            "central angle .........1",
                            "central angle in degrees"};

void ask_real(float& v, std::string_view question) {
  int32_t ierr = 0;
  inrealdef(v, question, v, ierr);
}

// The perspective's angle of view: at 180 degrees the eye touches the sphere and every point
// collapses onto the centre; at 0 or beyond 180 it sees nothing.
bool view_angle_refused(float v) {
  const int32_t code = projtype.iproj;
  if (code != 11 && code != 12) return false;
  if (v > 0.0f && v < 180.0f) return false;
  setup_warning(id_sangle1,
                {"ANGLE OF VIEW OUTSIDE ]0,180[ DEGREES",
                 sfmt("(a,1x,f8.3)", {"central angle =", v}), "==> GIVE ANOTHER ANGLE"});
  return true;
}

void one_value_setup(const one_value& p, float& v, int32_t inter) {
  setup_steps<float> s{
      p.id, stored_degrees(llpparam.w(p.word), given_degrees.w(p.word)), p.deflt, {}, {}, {}, {}};
  s.announce = [&p](const float& x) {
    setup_announce(p.id, {p.init_line, sfmt("(a,1x,f8.3)", {p.value_line, x})});
  };
  s.dialogue = [&p](float& x) {
    for (;;) {
      submenuhead(p.id);
      wrfmt(iocom.isou, "(1x,a)", {dashes});
      wrfmt(iocom.isou, "(1x,a)", {p.title});
      wrfmt(iocom.isou, "(1x,a)", {dashes});
      wrfmt(iocom.isou, "(1x,a,1x,f8.3)", {p.item, x});
      wrfmt(iocom.isou, "(1x,a)", {dashes});
      wrfmt(iocom.isou, "(1x,a)", {"UPDATE & EXIT ........99"});
      menutail();
      const int32_t choice = menu_choice();
      if (choice == 99) {
        if (p.word == 8 && view_angle_refused(x)) continue;
        return;
      }
      if (choice != 1) continue;
      for (;;) {
        float answer = x;
        ask_real(answer, p.question);
        if (p.word == 8 && view_angle_refused(answer)) continue;
        x = answer;
        break;
      }
    }
  };
  s.store = [&p](float& x, int32_t) {
    llpparam.w(p.word) = rad(x);
    given_degrees.w(p.word) = x;
    return true;
  };
  setup_rule rule;
  rule.announce_at_4 = true;
  run_setup(v, inter, s, rule);
}

// The origin's projection with no offset, under the central meridian as given (a map takes both
// in its grid's turn, with the offsets of the origin there: projlln).
void project_origin(float lono, float lato, float& x, float& y) {
  llorig.x0 = 0.0f;
  llorig.y0 = 0.0f;
  projlln_as_given(&x, &y, &lono, &lato, 1);
}

// The offsets of an origin at which the projection is singular (a pole of the Mercator, the
// equator of the gnomonic, ...) would move every point of the map to NaN or to infinity. Some
// singular points round to a large finite value instead: the polar stereographic's south pole
// (the tangent of single-precision pi/2, 2.3e7), the oblique stereographic's antipode (1.3e7),
// a point on the oblique gnomonic's horizon (3.2e7); taken as the origin, they push every
// other point of the map beyond what the listings and the page can show. An offset beyond a
// million radii of the sphere is refused as singular: the Mercators stay below 20 at every
// latitude single precision can hold, and only the gnomonic, the stereographic and the cones
// come near it, within a hair of the gnomonic's horizon, the stereographic's antipode or the
// pole away from a cone's apex.
constexpr float origin_reach = 1e6f;

bool singular(float x, float y) {
  return !(std::fabs(x) <= origin_reach && std::fabs(y) <= origin_reach);
}

void report_singular(float lon, float lat, float x, float y,
                     std::initializer_list<std::string_view> outcome) {
  const std::string own[] = {sfmt("(a,1x,f8.3)", {"longitude =", lon}),
                             sfmt("(a,1x,f8.3)", {"latitude  =", lat}),
                             sfmt("(a,1x,g15.7)", {"X offset =", x}),
                             sfmt("(a,1x,g15.7)", {"Y offset =", y})};
  std::vector<std::string_view> lines = {"MAP PROJECTION SINGULAR AT THIS ORIGIN"};
  lines.insert(lines.end(), std::begin(own), std::end(own));
  lines.insert(lines.end(), outcome.begin(), outcome.end());
  setup_warning(id_sllorig, lines);
}

// Kept centre of the oblique projections, radians; 0 before the first call of soblique.
float centre_lon = 0.0f;
float centre_lat = 0.0f;

// The point a code draws at the middle of its map, at which it is regular: the oblique centre
// of the oblique codes, the pole of the polar azimuthal ones, the central meridian on the
// equator for the others. Radians.
void projection_centre(float& lon, float& lat) {
  switch (projtype.iproj) {
    case 6:
    case 8:
    case 10:
    case 12:
    case 18:
      lon = centre_lon;
      lat = centre_lat;
      return;
    case 5:
    case 7:
    case 9:
    case 11:
    case 17:
      lon = 0.0f;
      lat = anglerad.pio2;
      return;
    default:
      lon = llpparam.w(1);
      lat = 0.0f;
      return;
  }
}

// An origin the code in force refuses is never kept with offsets that belong to another code
// (the offsets of the code before a change, subtracted from this code's points, move the whole
// map): the origin set-up falls back on a regular origin of the code in force and says which.
// In order: the previous origin, when the one refused is another (a caller's value); the
// start-up origin (0, 45 N), regular under every code but the oblique stereographic and
// gnomonic centred at or 90 degrees from its antipode; the code's centre, which every code
// draws at a finite place. lon, lat (degrees) and lono, lato (radians) are the origin refused
// on entry and the origin taken on return, x and y its offsets.
void fall_back_origin(float& lon, float& lat, float& lono, float& lato, float& x, float& y,
                      const llorig_rec& previous) {
  struct candidate {
    float lon, lat;  // radians
    std::string_view outcome;
  };
  float clon = 0.0f;
  float clat = 0.0f;
  projection_centre(clon, clat);
  const bool other_previous = previous.lon0 != lono || previous.lat0 != lato;
  const candidate candidates[] = {
      {previous.lon0, previous.lat0, "==> PREVIOUS ORIGIN KEPT"},
      {0.0f, rad(45.0f), "==> START-UP ORIGIN TAKEN"},
      {clon, clat, "==> CENTRE OF THE PROJECTION TAKEN"},
  };
  const float refused_x = x;
  const float refused_y = y;
  for (std::size_t k = other_previous ? 0 : 1; k < std::size(candidates); ++k) {
    const candidate& c = candidates[k];
    project_origin(c.lon, c.lat, x, y);
    // The centre always is regular; were it not, the offsets at least stay finite.
    const bool last = k + 1 == std::size(candidates);
    if (singular(x, y) && !last) continue;
    if (singular(x, y)) x = y = 0.0f;
    const float lon_refused = lon;
    const float lat_refused = lat;
    lono = c.lon;
    lato = c.lat;
    lon = deg(lono);
    lat = deg(lato);
    report_singular(lon_refused, lat_refused, refused_x, refused_y,
                    {c.outcome, sfmt("(a,1x,f8.3)", {"longitude =", lon}),
                     sfmt("(a,1x,f8.3)", {"latitude  =", lat})});
    return;
  }
}

void origin_menu(float lon, float lat, float x, float y) {
  submenuhead(id_sllorig);
  if (!iocom.lwito(2)) return;
  wrfmt(iocom.isou, "(1x,a)", {dashes});
  wrfmt(iocom.isou, "(1x,a)", {"MAP PROJECTION ORIGIN SET UP"});
  wrfmt(iocom.isou, "(1x,a)", {dashes});
  wrfmt(iocom.isou, "(1x,a,1x,f8.3)", {"central longitude .....1", lon});
  wrfmt(iocom.isou, "(1x,a,1x,f8.3)", {"central latitude  .....2", lat});
  wrfmt(iocom.isou, "(1x,a,1x,f8.3)", {"X offset ...............", x});
  wrfmt(iocom.isou, "(1x,a,1x,f8.3)", {"Y offset ...............", y});
  wrfmt(iocom.isou, "(1x,a)", {dashes});
  wrfmt(iocom.isou, "(1x,a)", {"UPDATE & EXIT ........99"});
  menutail();
}

}  // namespace

void slong1(float& v, int32_t inter) { one_value_setup(par_slong1, v, inter); }
void slong2(float& v, int32_t inter) { one_value_setup(par_slong2, v, inter); }
void slat1(float& v, int32_t inter) { one_value_setup(par_slat1, v, inter); }
void slat2(float& v, int32_t inter) { one_value_setup(par_slat2, v, inter); }
void sangle1(float& v, int32_t inter) { one_value_setup(par_sangle1, v, inter); }

// The offsets belong to the projection and parameters in force: the projection menu calls this
// last, after every change.
void sllorig(float& lon, float& lat, int32_t inter) {
  const llorig_rec previous = llorig;
  float lono = rad(lon);
  float lato = rad(lat);
  if (inter_from_stored(inter)) {
    lono = llorig.lon0;
    lato = llorig.lat0;
    lon = stored_degrees(lono, given_degrees.lon0);
    lat = deg(lato);
  } else if (inter_from_defaults(inter)) {
    lon = 0.0f;
    lat = 45.0f;
    lono = 0.0f;
    lato = rad(45.0f);
    setup_announce(id_sllorig, {"MAP PROJECTION ORIGIN SET UP", "INITIALIZING ORIGIN TO",
                                sfmt("(a,1x,f8.3)", {"longitude =", lon}),
                                sfmt("(a,1x,f8.3)", {"latitude  =", lat})});
  }
  float x = 0.0f;
  float y = 0.0f;
  project_origin(lono, lato, x, y);
  if (singular(x, y)) fall_back_origin(lon, lat, lono, lato, x, y, previous);
  if (inter_asks(inter)) {
    for (;;) {
      origin_menu(lon, lat, x, y);
      const int32_t choice = menu_choice();
      if (choice == 99) break;
      if (choice != 1 && choice != 2) {
        project_origin(lono, lato, x, y);
        continue;
      }
      // The answer stands only when the projection has a finite value there.
      for (;;) {
        float& value = choice == 1 ? lon : lat;
        const float before = value;
        if (choice == 1) {
          ask_real(value, "origin longitude in degrees");
        } else {
          ask_latitude(value, "origin latitude in degrees");
        }
        const float lono_try = choice == 1 ? rad(lon) : lono;
        const float lato_try = choice == 2 ? rad(lat) : lato;
        project_origin(lono_try, lato_try, x, y);
        if (!singular(x, y)) {
          lono = lono_try;
          lato = lato_try;
          break;
        }
        report_singular(lon, lat, x, y, {"==> GIVE ANOTHER VALUE"});
        value = before;
        project_origin(lono, lato, x, y);
      }
    }
  }
  llorig.x0 = x;
  llorig.y0 = y;
  llorig.lon0 = lono;
  llorig.lat0 = lato;
  given_degrees.lon0 = lon;
}

namespace {

void oblique_menu(float& lon, float& lat) {
  for (;;) {
    submenuhead(id_soblique);
    wrfmt(iocom.isou, "(1x,a)", {dashes});
    wrfmt(iocom.isou, "(1x,a)", {"OBLIQUE PROJECTIONS CENTRAL LOCATION SET UP"});
    wrfmt(iocom.isou, "(1x,a)", {dashes});
    wrfmt(iocom.isou, "(1x,a,1x,f8.3)", {"central longitude .....1", lon});
    wrfmt(iocom.isou, "(1x,a,1x,f8.3)", {"central latitude ......2", lat});
    wrfmt(iocom.isou, "(1x,a)", {dashes});
    wrfmt(iocom.isou, "(1x,a)", {"UPDATE & EXIT ........99"});
    menutail();
    const int32_t choice = menu_choice();
    if (choice == 99) return;
    if (choice == 1) ask_real(lon, "central longitude in degrees");
    if (choice == 2) ask_latitude(lat, "central latitude in degrees");
  }
}

}  // namespace

void soblique(float& lon, float& lat, int32_t inter) {
  if (inter_from_stored(inter)) {
    lon = deg(centre_lon);
    lat = deg(centre_lat);
  } else if (inter_from_defaults(inter)) {
    lon = 0.0f;
    lat = 45.0f;
    setup_announce(id_soblique, {"INITIALIZING CENTRAL LOCATION ", "FOR OBLIQUE PROJECTIONS ",
                                 sfmt("(a,1x,f8.3)", {"central longitude =", lon}),
                                 sfmt("(a,1x,f8.3)", {"central latitude  =", lat})});
  }
  if (inter_asks(inter)) oblique_menu(lon, lat);
  centre_lon = rad(lon);
  centre_lat = rad(lat);
  // Columns: the point 90 degrees south of the centre on its meridian, the point on the equator
  // 90 degrees east of it, the centre; transposed, they are the rows of ab.
  const float lons[3] = {centre_lon, centre_lon + anglerad.pio2, centre_lon};
  const float lats[3] = {centre_lat - anglerad.pio2, 0.0f, centre_lat};
  float m[9];
  for (int j = 0; j < 3; ++j)
    ll2ccn(&m[3 * j], &m[3 * j + 1], &m[3 * j + 2], &lons[j], &lats[j], 1);
  mtrans(m, m);
  smatab33(m, 1);
  keep_centre_frame(centre_lon, centre_lat);
}

}  // namespace tavrin
