/*
 * Draws the planes and axes of focal mechanisms on a stereonet, and keeps their drawing settings
 * in dspgcbk and dspaxbk. dspgcfadn builds each plane's half great circle in the shared point and
 * curve buffers. It converts that circle in place to azimuth and plunge, then to net coordinates
 * with spron, and draws it as one polyline. dspaxfapn2 projects each axis with spron and marks it
 * with a symbol, a radial line or a radial arrow, chosen by the stored types. sdspgc and
 * sdspaxsymb set those counts and types through menus; the stereonet projection must already be
 * set up.
 */
#include "projection/stereo_plane.h"

#include <cmath>
#include <string>

#include "curve/runpoint.h"
#include "gral/conversion.h"
#include "gral/dialog.h"
#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/headtail.h"
#include "gral/setup.h"
#include "gral/sio.h"
#include "math/anglelib.h"
#include "math/coordchge.h"
#include "plot/path.h"
#include "plot/setters.h"
#include "plot/symbol.h"
#include "plot/usfigure.h"
#include "projection/stereo.h"

namespace tavrin {

dspgcbk_rec dspgcbk;
dspaxbk_rec dspaxbk;

namespace {

constexpr routine_id id_sdspgc{"sdspgc     ", " 1.1", "12-04-2000"};
constexpr routine_id id_sdspaxsymb{"sdspaxsymb ", " 4.1", "08-10-2009"};

// Symbol types -99..99 are plot symbols, 100 is a radial line and 101 a radial arrow.
constexpr int32_t symb_min = -99;
constexpr int32_t symb_max = 101;

// The reset of one type found outside [-99, 101] with inter 0 or 200.
void reset_type(int32_t& type, const char* what, int32_t reset, frame_site site = {}) {
  // A value in range is kept, and nothing is written.
  if (type >= symb_min && type <= symb_max) return;
  warninghead(id_sdspaxsymb, site);
  wrfmt(iocom.isou, "(1x,a,1x,i4)", {what, type});
  wrfmt(iocom.isou, "(1x,a,1x,i4,a,1x,i4,a)", {"outside [", symb_min, ",", symb_max, "]"});
  type = reset;
  wrfmt(iocom.isou, "(1x,a)", {"==> RESETTING TO:"});
  wrfmt(iocom.isou, "(1x,a,1x,i4)", {what, type});
  warningtail00();
}

void sdspaxsymb_menu(int32_t& istd, int32_t& ialt, int32_t inter) {
  for (;;) {
    submenuhead(id_sdspaxsymb);
    // The texts are written only when iocom.lwito(2) holds; the choice is read in any case.
    if (iocom.lwito(2)) {
      wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
      wrfmt(iocom.isou, "(1x,a)", {"STEREOPLOT AXIS SYMBOLS"});
      wrfmt(iocom.isou, "(1x,a)", {"Standard  symbol <-> standard hemisphere"});
      wrfmt(iocom.isou, "(1x,a)", {"Alternate symbol <-> opposite hemisphere"});
      wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
      // With inter 200 nothing is stored afterwards, so the stored pair is not shown beside the
      // values being set.
      if (inter != 200) {
        wrfmt(iocom.isou, "(1x,a)", {"currently stored:"});
        wrfmt(iocom.isou, "(1x,a,1x,i4)", {"standard  type =", dspaxbk.istd});
        wrfmt(iocom.isou, "(1x,a,1x,i4)", {"alternate type =", dspaxbk.ialt});
        wrfmt(iocom.isou, "(1x,a)", {std::string(21, '-')});
        wrfmt(iocom.isou, "(1x,a)", {"ready to store:"});
      } else {
        wrfmt(iocom.isou, "(1x,a)", {"set up:"});
      }
      wrfmt(iocom.isou, "(1x,a,1x,i4)", {"standard  type =", istd});
      wrfmt(iocom.isou, "(1x,a,1x,i4)", {"alternate type =", ialt});
      wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
      wrfmt(iocom.isou, "(1x,a)", {"Axis symbol ... symbol number"});
      wrfmt(iocom.isou, "(1x,a)", {"arrow    ................ 101"});
      wrfmt(iocom.isou, "(1x,a)", {"line     ................ 100"});
      int32_t scratch = 0;
      ssymboltype(scratch, 102);
      wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
      wrfmt(iocom.isou, "(1x,a)", {"MODIFY:"});
      wrfmt(iocom.isou, "(1x,a)", {" standard type ............... 10"});
      wrfmt(iocom.isou, "(1x,a)", {" alternate type .............. 20"});
      wrfmt(iocom.isou, "(1x,a)",
            {inter == 200 ? "SET UP IS OK ==> EXIT ........ 99"
                          : "STORE AND EXIT ............... 99"});
      menutail();
    }
    int32_t ierr = 0;
    const int32_t choice = menu_choice();
    if (choice == 10) {
      inintegvindef(istd, "standard symbol type", istd, symb_min, symb_max, ierr);
    } else if (choice == 20) {
      inintegvindef(ialt, "alternate symbol type", ialt, symb_min, symb_max, ierr);
    } else if (choice == 99) {
      return;
    }
  }
}

}  // namespace

void sdspgc(int32_t& npgc, int32_t inter) {
  setup_start(npgc, inter, dspgcbk.npgc, 40);
  if (inter_from_defaults(inter)) {
    setup_announce(id_sdspgc, {"INITIALIZING GREAT CIRCLE PARAMETERS"});
  }
  while (inter_asks(inter)) {
    submenuhead(id_sdspgc);
    wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
    wrfmt(iocom.isou, "(1x,a)", {"      GREAT CIRCLES PARAMETERS: "});
    wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
    // The count in exactly its digits: a value stored unchecked may have any size.
    char digits[12];
    int32_t nd = 0;
    intg2char(digits, nd, 12, npgc);
    wrfmt(iocom.isou, "(1x,a,1x,a)",
          {"nb of points to draw ..........10",
           std::string_view(digits, static_cast<std::size_t>(nd))});
    wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
    wrfmt(iocom.isou, "(1x,a)", {"EXIT ..........................99"});
    wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
    int32_t choice = 99;
    int32_t ierr = 0;
    // Any value other than 10 or 99 shows the menu again.
    inintegdefnp(choice, "your choice", 99, ierr);
    if (choice == 10) {
      // Limited to 1..1000 points per circle.
      inintegvindef(npgc, "nb of pts per great circle", npgc, 1, 1000, ierr);
    } else if (choice == 99) {
      break;
    }
  }
  dspgcbk.npgc = npgc;
}

void dspgcfadn(const float* strike, const float* dip, int32_t n) {
  int32_t np = dspgcbk.npgc;
  // Sets the curve parameter to np points from 0 to pi; the loop below uses the resulting p.np and
  // step p.ptd.
  scptnp(np, 1);
  float pti = 0.0f;
  float ptf = anglerad.pi;
  scptif(pti, ptf, 1);
  scptend(101, 1);
  ptblock_rec& p = ptblock;
  // The running parameter t from 0 (the strike direction) to pi, once for every plane.
  for (p.ipt = 1; p.ipt <= p.np; ++p.ipt) {
    // Point 1 is t = 0. This (cos t, sin t) table is computed once and reused for every plane
    // below.
    p.pt = static_cast<float>(p.ipt - 1) * p.ptd;
    cc2dbuff.xp(p.ipt) = std::cos(p.pt);
    cc2dbuff.yp(p.ipt) = std::sin(p.pt);
  }
  cc3dbuff_rec& b = cc3dbuff;
  for (int32_t i = 0; i < n; ++i) {
    if (!std::isfinite(strike[i]) || !std::isfinite(dip[i])) continue;
    const float c1 = std::cos(strike[i]);
    const float s1 = std::sin(strike[i]);
    const float c2 = std::cos(dip[i]);
    const float s2 = std::sin(dip[i]);
    const float c2s1 = c2 * s1;
    const float c2c1 = c2 * c1;
    // Direction cosines north, east, down of the plane's lower half.
    for (p.ipt = 1; p.ipt <= p.np; ++p.ipt) {
      const float xp = cc2dbuff.xp(p.ipt);
      const float yp = cc2dbuff.yp(p.ipt);
      // Each point is cos t times the strike direction (cos s, sin s, 0) plus sin t times the
      // down-dip line (-cos d sin s, cos d cos s, sin d). For example, strike 0 and dip pi/2 give
      // the vector (0, 0, 1) at t = pi/2: vertical down, which projects to the centre. For dip in
      // [0, pi/2] the down component sin d sin t is never negative.
      b.xe(p.ipt) = c1 * xp - c2s1 * yp;
      b.ye(p.ipt) = s1 * xp + c2c1 * yp;
      b.ze(p.ipt) = s2 * yp;
    }
    // In place: azimuth and plunge, then the projected point.
    cc2lln(b.xe.data(), b.ye.data(), b.xe.data(), b.ye.data(), b.ze.data(), p.np);
    // Projecting in place is allowed because the buffers hold azimuth and plunge after cc2lln, and
    // spron reads both inputs of a point before writing it.
    spron(b.xe.data(), b.ye.data(), b.xe.data(), b.ye.data(), p.np);
    usline(b.xe.data(), b.ye.data(), p.np);
  }
}

void sdspaxsymb(int32_t& istd, int32_t& ialt, int32_t inter) {
  // Inter 0 and 200 only check the values the caller passed; nothing is loaded.
  if (inter == 0 || inter == 200) {
    reset_type(istd, "Standard  symbol =", 1,
               frame_site{"Standard  symbol outside [-99,101] ==> RESETTING TO 1"});
    reset_type(ialt, "Alternate symbol =", -1,
               frame_site{"Alternate symbol outside [-99,101] ==> RESETTING TO -1"});
  } else if (inter_from_stored(inter)) {
    istd = dspaxbk.istd;
    ialt = dspaxbk.ialt;
  } else if (inter_from_defaults(inter)) {
    setup_announce(id_sdspaxsymb, {"INITIALIZING STEREOPLOT AXIS SYMBOLS"});
    istd = 1;
    ialt = -1;
  }
  if (inter_asks(inter)) sdspaxsymb_menu(istd, ialt, inter);
  // Inter 200 sets up the caller's pair only; the stored pair stays as it was.
  if (inter == 200) return;
  dspaxbk.istd = istd;
  dspaxbk.ialt = ialt;
}

void dspaxfapn2(const float* az, const float* pl, int32_t n) {
  const int32_t istd = dspaxbk.istd;
  const int32_t ialt = dspaxbk.ialt;
  // Types outside -99..101 draw nothing at all.
  const bool symbol = istd >= -99 && istd <= 99;
  if (!symbol && istd != 100 && istd != 101) return;
  int32_t saved = 0;
  // Mode 3 reads the current symbol type into saved, and it is set back at the end.
  if (symbol) ssymboltype(saved, 3);
  for (int32_t i = 0; i < n; ++i) {
    if (!std::isfinite(az[i]) || !std::isfinite(pl[i])) continue;
    // An upward axis is drawn at its antipode; the azimuth is left unreduced.
    const bool up = pl[i] < 0.0f;
    // Azimuth plus pi with the plunge negated is the same line through the centre of the sphere,
    // now pointing down, so it falls inside the net.
    const float a = up ? az[i] + anglerad.pi : az[i];
    const float d = up ? -pl[i] : pl[i];
    float x = 0.0f;
    float y = 0.0f;
    spron(&x, &y, &a, &d, 1);
    if (symbol) {
      // Only symbols use ialt. The line and arrow types show an upward axis by their inward
      // direction instead.
      int32_t type = up ? ialt : istd;
      ssymboltype(type, 1);
      ussymbol(&x, &y, 1);
      continue;
    }
    // The mark runs 0.2 outward along the radius for a downward axis and 0.2 inward for an upward
    // one.
    const float length = up ? -0.2f : 0.2f;
    const float r = std::sqrt(x * x + y * y);
    float x2 = x;
    float y2 = y;
    if (r != 0.0f) {
      // k moves the end along the radius by length. At r = 0.5, length 0.2 gives k = 1.4 and an
      // end at radius 0.7; length -0.2 gives k = 0.6 and radius 0.3. At the centre, which is where
      // a vertical axis falls, the end stays on the point.
      const float k = 1.0f + length / r;
      x2 = x * k;
      y2 = y * k;
    }
    if (istd == 100) {
      const float xs[2] = {x, x2};
      const float ys[2] = {y, y2};
      usline(xs, ys, 2);
    } else {
      usarrow1(&x, &y, &x2, &y2, 1);
    }
  }
  if (symbol) ssymboltype(saved, 1);
}

}  // namespace tavrin
