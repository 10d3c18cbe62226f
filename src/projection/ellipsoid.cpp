/*
 * Holds the reference ellipsoid record and its set-up: a table of nine ellipsoids chosen by
 * number, a menu loop that changes the choice until 99 is answered, and a store step that copies
 * the chosen radii into the record, prints them and derives the eccentricity words and
 * meridian-arc coefficients from them. sellipsoid wires these steps into run_setup, and lat2disel
 * then evaluates the arc from the stored coefficients, so its results mean something only after a
 * store has run. kept_iel carries the last stored number from one call to the next.
 */
#include "projection/ellipsoid.h"

#include <cmath>
#include <string>
#include <string_view>

#include "gral/dialog.h"
#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/headtail.h"
#include "gral/setup.h"
#include "gral/sio.h"
#include "projection/projstate.h"

namespace tavrin {

// The shared record: a and b are written by the store step, every other word by derive_words from
// them.
ellipsoid_rec ellipsoid;

namespace {

constexpr routine_id id_sellipsoid{"sellipsoid ", " 3.4", "30-09-2009"};

// item is the menu line shown for the entry; name heads the information block printed after a
// store.
struct ellipsoid_entry {
  std::string_view item;
  std::string_view name;
  float a;
  float b;
};

// Radii in metres as stored, single precision.
constexpr ellipsoid_entry ellipsoids[9] = {
    {"GRS80    1980 .......................1", "GRS80 1980 ELLIPSOID", 6378137.0f, 6356752.5f},
    {"IUGG     1967 .......................2", "IUGG 1967 ELLIPSOID", 6378160.0f, 6356775.0f},
    {"Hayford  1909 .......................3", "HAYFORD 1909 ELLIPSOID", 6378388.0f, 6356912.0f},
    {"Clarke   1880 .......................4", "CLARKE 1880 ELLIPSOID", 6378249.0f, 6356515.0f},
    {"Clarke   1866 .......................5", "CLARKE 1866 ELLIPSOID", 6378206.5f, 6356584.0f},
    {"Bessel   1841 .......................6", "BESSEL 1841 ELLIPSOID", 6377397.0f, 6356079.0f},
    {"Everest  1830 .......................7", "EVEREST 1830 ELLIPSOID", 6377276.5f, 6356075.5f},
    {"Plessis  1810 .......................8", "PLESSIS 1810 ELLIPSOID", 6376523.0f, 6355863.0f},
    {"Delambre 1810 .......................9", "DELAMBRE 1810 ELLIPSOID", 6376985.0f, 6356323.5f},
};

const std::string dashes(43, '-');

// The number of the ellipsoid last set; 0 before the first set-up.
int32_t kept_iel = 0;

// Ellipsoid numbers run from 1, so number iel is read from ellipsoids[iel - 1].
bool known(int32_t iel) { return iel >= 1 && iel <= 9; }

// Loops until 99: a number in 1..9 only replaces iel and redraws the menu with it, anything else
// is warned about and changes nothing, so on return iel may still be the number it came in with.
void ellipsoid_menu(int32_t& iel) {
  for (;;) {
    submenuhead(id_sellipsoid);
    wrfmt(iocom.isou, "(1x,a)", {"           ELLIPSOIDS SET UP"});
    wrfmt(iocom.isou, "(1x,a)", {dashes});
    wrfmt(iocom.isou, "(1x,a,i3)", {" current ellipsoid number:", kept_iel});
    wrfmt(iocom.isou, "(1x,a,i3)", {" setting ellipsoid number:", iel});
    wrfmt(iocom.isou, "(1x,a)", {dashes});
    for (const ellipsoid_entry& e : ellipsoids) wrfmt(iocom.isou, "(1x,a)", {e.item});
    wrfmt(iocom.isou, "(1x,a)", {dashes});
    wrfmt(iocom.isou, "(1x,a)", {"SET AND EXIT .......................99"});
    menutail();
    // 99 is passed as the default answer, so accepting the default leaves the menu.
    int32_t answer = 99;
    int32_t ierr = 0;
    inintegdef(answer, "Ellipsoid number or 99", answer, ierr);
    if (answer == 99) return;
    if (known(answer)) {
      iel = answer;
    } else {
      warninghead(id_sellipsoid);
      wrfmt(iocom.isou, "(1x,a,i6)", {"ANSWER =", answer});
      wrfmt(iocom.isou, "(1x,a)", {"NEITHER IN [1,9] NOR = 99"});
      wrfmt(iocom.isou, "(1x,a)", {"==> BACK TO MENU WITHOUT ACTION"});
      warningtail00();
    }
  }
}

// Words 3 to 11 from a and b, in this order (Snyder 3-21 for the arc's coefficients).
void derive_words() {
  ellipsoid_rec& el = ellipsoid;
  // e^2 = 1 - b^2/a^2; for GRS80, b/a is about 0.996647, which gives e^2 of about 0.006694.
  el.e2 = 1.0f - (el.b * el.b) / (el.a * el.a);
  el.e = std::sqrt(el.e2);
  el.e4 = el.e2 * el.e2;
  el.e6 = el.e4 * el.e2;
  // The second eccentricity squared, e'^2 = e^2/(1 - e^2), about 0.006739 for GRS80.
  el.ep2 = el.e2 / (1.0f - el.e2);
  // m0..m6 need e2, e4 and e6, so they must come after those three lines.
  el.m0 = ((1.0f - el.e2 / 4.0f) - 3.0f * el.e4 / 64.0f) - 5.0f * el.e6 / 256.0f;
  el.m2 = -((3.0f * el.e2 / 8.0f + 3.0f * el.e4 / 32.0f) + 45.0f * el.e6 / 1024.0f);
  el.m4 = 15.0f * el.e4 / 256.0f + 45.0f * el.e6 / 1024.0f;
  el.m6 = -(35.0f * el.e6 / 3072.0f);
}

}  // namespace

// inter 4, 5: GRS80 announced; 2, 3: the kept number; other values: the caller's, checked
// against the table before it is read (a number outside 1..9 is reported and becomes 1).
// Even values run the menu; a kept number that names no ellipsoid (2 or 3 before any set-up)
// is reported and the menu forced. The information block and the derived words follow at every
// inter.
void sellipsoid(int32_t& iel, int32_t inter) {
  setup_steps<int32_t> s{id_sellipsoid, kept_iel, 1, {}, {}, {}, {}};
  s.announce = [](const int32_t& v) {
    setup_announce(id_sellipsoid, {"INITIALIZING ELLIPSOID", "Default ellipsoid = GRS80",
                                   sfmt("(a,i3)", {"ellipsoid number  =", v})});
  };
  s.test = [](int32_t& v, int32_t in) {
    // A value taken from the stored number or from the defaults is not checked here; only a
    // caller's number outside 1..9 is reported and replaced.
    if (inter_from_stored(in) || inter_from_defaults(in) || known(v)) return;
    errorhead(id_sellipsoid, frame_site{"NO SUCH ELLIPSOID NB ==> RESETTING TO 1"});
    wrfmt(iocom.isou, "(1x,a,i3)", {" ellipsoid nb =", v});
    wrfmt(iocom.isou, "(1x,a)", {"==> NO SUCH ELLIPSOID NB"});
    v = 1;
    wrfmt(iocom.isou, "(1x,a)", {"==> RESETTING TO:"});
    wrfmt(iocom.isou, "(1x,a,i3)", {" ellipsoid nb =", v});
    errortail00();
  };
  s.dialogue = [](int32_t& v) { ellipsoid_menu(v); };
  s.store = [](int32_t& v, int32_t) {
    // The only way out is a number in 1..9: if the menu is left with 99 while v is still unknown,
    // the error is shown again and the menu reopened.
    while (!known(v)) {
      errorhead(id_sellipsoid, frame_site{"NO SUCH ELLIPSOID AVALAIBLE"});
      wrfmt(iocom.isou, "(1x,a,i3)", {"ellipsoid number =", v});
      wrfmt(iocom.isou, "(1x,a)", {"NO SUCH ELLIPSOID AVALAIBLE"});
      errortail00();
      ellipsoid_menu(v);
    }
    const ellipsoid_entry& e = ellipsoids[v - 1];
    ellipsoid.a = e.a;
    ellipsoid.b = e.b;
    kept_iel = v;
    submenuhead(id_sellipsoid);
    wrfmt(iocom.isou, "(1x,a)", {e.name});
    wrfmt(iocom.isou, "(1x,a)", {dashes});
    wrfmt(iocom.isou, "(1x,a,i3)", {" Ellipsoid number  =", v});
    wrfmt(iocom.isou, "(1x,a,f10.1,1x,a)", {" Equatorial radius =", e.a, "m"});
    wrfmt(iocom.isou, "(1x,a,f10.1,1x,a)", {" Polar      radius =", e.b, "m"});
    menutail();
    // Must follow the copy of a and b, since every derived word is computed from them.
    derive_words();
    return true;
  };
  setup_rule rule;
  rule.announce_at_4 = true;
  run_setup(iel, inter, s, rule);
}

void lat2disel(float* dist, const float* lat, int32_t n) {
  const ellipsoid_rec& el = ellipsoid;
  for (int32_t i = 0; i < n; ++i) {
    const float phi = lat[i];
    // M/a = m0 phi + m2 sin 2phi + m4 sin 4phi + m6 sin 6phi. It is 0 at the equator, and at phi =
    // pi/2 the sine terms vanish, leaving m0 pi/2.
    dist[i] = ((el.m0 * phi + el.m2 * std::sin(2.0f * phi)) + el.m4 * std::sin(4.0f * phi)) +
              el.m6 * std::sin(6.0f * phi);
  }
}

}  // namespace tavrin
