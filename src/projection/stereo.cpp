/*
 * Projects directions given as azimuth and plunge onto a stereonet, and keeps the projection's
 * set-up in three global records. spron picks the net and the axis order from sprojtype.iproj and
 * passes the points to wulfn or schmidtn. Those two share net_points and differ only in the radius
 * formula and in the clamp angle they read from wulfparams or schmidtparams. sspro chooses the
 * code through a menu and then always calls swulf or sschmidt, so those records are filled before
 * spron is used. spron falls back on sspro when it meets a code it does not know.
 */
#include "projection/stereo.h"

#include <cmath>
#include <string>

#include "gral/dialog.h"
#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/headtail.h"
#include "gral/setup.h"
#include "gral/sio.h"
#include "math/anglelib.h"

namespace tavrin {

sprojtype_rec sprojtype;
schmidtparams_rec schmidtparams;
wulfparams_rec wulfparams;

namespace {

constexpr routine_id id_spron{"spron      ", " 2.4", "07-10-2009"};
constexpr routine_id id_sspro{"sspro      ", " 5.3", "07-10-2009"};
constexpr routine_id id_sschmidt{"sschmidt   ", "1.20", "06-01-99  "};
constexpr routine_id id_swulf{"swulf      ", " 1.3", "07-10-2009"};

// The net radius of colatitude c, for each net.
float wulff_radius(float c) { return std::tan(c / 2.0f); }
// With factor sqrt 2, a horizontal direction (c = pi/2) lands on the primitive circle: 1.4142 *
// sin(pi/4) = 1, as tan(pi/4) = 1 does for the Wulff net. A vertical direction (c = 0) lands at
// the centre in both nets.
float schmidt_radius(float c) { return schmidtparams.factor * std::sin(c / 2.0f); }

// The radius formula is a template argument, so one loop serves both nets.
template <float (*radius)(float)>
void net_points(float* x, float* y, const float* az, const float* pl, int32_t n, float maxang) {
  for (int32_t i = 0; i < n; ++i) {
    // Both inputs first: x may be az or pl, and y the other one.
    const float a = az[i];
    // Colatitude from the plunge: plunge pi/2 gives 0 (the centre), plunge 0 gives pi/2 (the
    // primitive circle), and a negative plunge goes beyond it.
    float c = anglerad.pio2 - pl[i];
    if (c > maxang) c = maxang;
    const float r = radius(c);
    // Azimuth 0 goes along +x and azimuth pi/2 along +y. The even codes get the other view by
    // passing x and y exchanged.
    x[i] = r * std::cos(a);
    y[i] = r * std::sin(a);
  }
}

// Writes one error frame. The layout is the format of the code line, so each caller keeps its own
// field width.
void no_such_projection(const routine_id& id, const char* layout, int32_t iproj) {
  errorhead(id, frame_site{"NO SUCH PROJECTION AVALAIBLE"});
  wrfmt(iocom.isou, layout, {"iproj = ", iproj});
  wrfmt(iocom.isou, "(1x,a)", {"NO SUCH PROJECTION AVALAIBLE"});
  errortail00();
}

void sspro_menu(int32_t& iproj) {
  static constexpr const char* sketch[11] = {
      "          &&&&&&&&&&&&&             ", "           &&&&&&&&&&&              ",
      "             &&&&&#&                ", "               &&& .                ",
      "                    .               ", "     /***************.*************/",
      "    /                 .           / ", "   /                  |          /  ",
      "  /                   V         /   ", " /                    #        /    ",
      "/*****************************/     "};
  submenuhead(id_sspro);
  wrfmt(iocom.isou, "(1x,a)", {"STEREOGRAPHIC PROJECTION SET UP"});
  wrfmt(iocom.isou, "(1x,a)", {"(azimuth,plunge) ---> (x,y) in plane"});
  wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
  for (const char* line : sketch) wrfmt(iocom.isou, "(1x,a)", {line});
  wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
  wrfmt(iocom.isou, "(1x,a,1x,i4)", {"current projection number =", iproj});
  wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
  wrfmt(iocom.isou, "(1x,a)", {"Projection                   command"});
  wrfmt(iocom.isou, "(1x,a)", {"Wulff = conformal = Inversion"});
  wrfmt(iocom.isou, "(1x,a)", {"   direct     X,Y axis ............1"});
  wrfmt(iocom.isou, "(1x,a)", {"   retrograde X,Y axis ............2"});
  wrfmt(iocom.isou, "(1x,a)", {"Schmidt = Lambert Azimuthal equal area"});
  wrfmt(iocom.isou, "(1x,a)", {"   direct     X,Y axis ............3"});
  wrfmt(iocom.isou, "(1x,a)", {"   retrograde X,Y axis ............4"});
  menutail();
  int32_t ierr = 0;
  // Reads a code limited to 1..4, with the current one passed as default; ierr is not looked at
  // afterwards.
  inintegvindef(iproj, "projection number", iproj, 1, 4, ierr);
}

// The common body of sschmidt and swulf: texts, then the net's maximum colatitude stored.
struct net_texts {
  const routine_id& id;
  const char* initial;
  const char* title;
  const char* description;
};

void net_setup(const net_texts& t, float& maxang, int32_t inter) {
  if (inter >= 4 && inter <= 7) {
    setup_announce(t.id, {t.initial, t.description});
    maxang = 180.0f;
  }
  if (inter_asks(inter)) {
    submenuhead(t.id);
    wrfmt(iocom.isou, "(1x,a)", {t.title});
    wrfmt(iocom.isou, "(1x,a)", {t.description});
    menutail();
  }
}

}  // namespace

void wulfn(float* x, float* y, const float* az, const float* pl, int32_t n) {
  net_points<wulff_radius>(x, y, az, pl, n, wulfparams.maxang);
}

void schmidtn(float* x, float* y, const float* az, const float* pl, int32_t n) {
  net_points<schmidt_radius>(x, y, az, pl, n, schmidtparams.maxang);
}

void spron(float* x, float* y, const float* az, const float* pl, int32_t n) {
  for (;;) {
    switch (sprojtype.iproj) {
      case 1:
        wulfn(x, y, az, pl, n);
        return;
      case 2:
        // Exchanging the output arrays is all that a retrograde code changes.
        wulfn(y, x, az, pl, n);
        return;
      case 3:
        schmidtn(x, y, az, pl, n);
        return;
      case 4:
        schmidtn(y, x, az, pl, n);
        return;
      default: {
        no_such_projection(id_spron, "(1x,a,1x,i5)", sprojtype.iproj);
        // For recovery, sspro stores a code in 1..4 in sprojtype before it returns, and the loop
        // then runs the switch again with that code.
        int32_t iproj = 4;
        sspro(iproj, 0);
        break;
      }
    }
  }
}

void sspro(int32_t& iproj, int32_t inter) {
  if (inter_from_stored(inter)) {
    iproj = sprojtype.iproj;
  } else if (inter >= 4 && inter <= 7) {
    iproj = 4;
    setup_announce(id_sspro, {"INITIALIZING STEREOGRAPHIC PROJECTION",
                              sfmt("(a,1x,i4)", {"projection number =", iproj}),
                              "projection = Schmidt, retrograde X,Y axis"});
  }
  bool invalid = false;
  for (;;) {
    if (inter_asks(inter) || invalid) sspro_menu(iproj);
    // The code is stored before the check so that the error frame below reports the bad code.
    sprojtype.iproj = iproj;
    float scratch = 0.0f;
    if (iproj == 1 || iproj == 2) {
      // Inter 5 makes swulf and sschmidt reset maxang to 180 degrees. Every accepted code
      // therefore leaves its net projecting colatitudes up to pi; scratch only receives that 180.
      swulf(scratch, 5);
      return;
    }
    if (iproj == 3 || iproj == 4) {
      sschmidt(scratch, 5);
      return;
    }
    no_such_projection(id_sspro, "(1x,a,1x,i4)", sprojtype.iproj);
    // A bad code forces the menu on the next pass, even when inter would not ask for it.
    invalid = true;
  }
}

void sschmidt(float& maxang, int32_t inter) {
  net_setup({id_sschmidt, "INITIALIZING SCHMIDT PROJECTION", "SCHMIDT PROJECTION",
             "Azimuthal Equal Area (Lambert,1772)"},
            maxang, inter);
  // Stored in radians, so net_points can compare it with colatitudes; the caller's maxang stays in
  // degrees.
  schmidtparams.maxang = rad(maxang);
  schmidtparams.factor = 1.4142135f;
}

void swulf(float& maxang, int32_t inter) {
  net_setup({id_swulf, "INITIALIZING WULFF PROJECTION", "WULFF PROJECTION",
             "Inversion or stereographic conformal"},
            maxang, inter);
  wulfparams.maxang = rad(maxang);
}

}  // namespace tavrin
