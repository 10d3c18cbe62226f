/*
 * Sets and draws the horizontal-stress layer of a map. smapsh2 fills the shared mapshpar record
 * from stored values, defaults or the caller's checked values, can edit them through a looping
 * menu, and stores them back. dmapsh2 only reads that record. It saves the plot's symbol size and
 * type, draws the epicentre symbols, and prepares an arrow and a bar outline at page lengths. It
 * then draws an SHmax pass and an SHmin pass, each symbol as a pair mirrored through the
 * epicentre, and restores the symbol settings.
 */
#include "stress/mapsh.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "gral/check.h"
#include "gral/dialog.h"
#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/headtail.h"
#include "gral/setup.h"
#include "gral/sio.h"
#include "math/anglelib.h"
#include "math/geofigure.h"
#include "math/geoperator.h"
#include "plot/coord.h"
#include "plot/polygon.h"
#include "plot/setters.h"
#include "plot/symbol.h"

namespace tavrin {

// The record smapsh2 writes and dmapsh2 reads; dmapsh2 draws with whatever it holds, the struct's
// initial values included.
mapshpar_rec mapshpar;

namespace {

constexpr routine_id id_smapsh2{"smapsh2    ", " 1.0", "17-04-2006"};
constexpr routine_id id_dmapsh2{"dmapsh2    ", " 5.0", "23-11-2009"};

// The member initialisers of mapshpar_rec (0.4, 0.13, -1, 0), used by the modes that ask for
// defaults.
constexpr mapshpar_rec mapshpar_defaults{};

const std::string dash43(43, '-');
const std::string dash30(30, '-');

// A size that is not a positive finite number would give symbols of no length or coordinates
// that are not numbers; it is reset like a size of 0 or less.
void check_size(std::string_view label, float& size, float reset) {
  if (size > 0.0f && std::isfinite(size)) return;
  // Formatted before the reset so the warning shows the rejected value next to the new one.
  const std::string old = sfmt("(a,1x,f10.3)", {label, size});
  size = reset;
  setup_warning(id_smapsh2, {old, "==> RESET TO:", sfmt("(a,1x,f10.3)", {label, size})});
}

void check_values(float& sizmaxa, float& sizmina, int32_t& isha) {
  check_size("sizmaxa =", sizmaxa, 0.4f);
  check_size("sizmina =", sizmina, 0.2f);
  // Only isha is range-checked; iepi is any symbol number, 0 meaning none.
  if (isha < -2 || isha > 2) {
    const std::string old = sfmt("(a,1x,i6)", {"isha =", isha});
    isha = 0;
    setup_warning(id_smapsh2, {old, "==> RESET TO:", sfmt("(a,1x,i6)", {"isha =", isha})});
  }
}

void ask_size(std::string_view question, float& size) {
  int32_t ierr = 0;
  // Bounded to 0..100 with the current value as default; ierr is not examined.
  inrealvindef(size, question, size, 0.0f, 100.0f, ierr);
}

void menu(float& sizmaxa, float& sizmina, int32_t& iepi, int32_t& isha) {
  static const fmt_layout real_item("(1x,a,1x,f10.3)");
  static const fmt_layout int_item("(1x,a,1x,i6)");
  // Redisplays after every choice, unknown numbers included, and leaves only at 99.
  for (;;) {
    submenuhead(id_smapsh2);
    wline_items(iocom.isou, {dash43});
    wline_items(iocom.isou, {"Sh MAP PARAMETERS :"});
    wline_items(iocom.isou, {dash43});
    wline_items(iocom.isou, {dash30});
    wrfmt(iocom.isou, real_item, {"Major size ................10", sizmaxa});
    wrfmt(iocom.isou, real_item, {"Minor size ................20", sizmina});
    wrfmt(iocom.isou, int_item, {"Epicenter type ............30", iepi});
    wrfmt(iocom.isou, int_item, {"Sh type ...................40", isha});
    wline_items(iocom.isou, {dash30});
    wline_items(iocom.isou, {"EXIT ..........................99"});
    menutail();
    int32_t ierr = 0;
    const int32_t choice = menu_choice();
    switch (choice) {
      case 10:
        ask_size("Major size", sizmaxa);
        break;
      case 20:
        ask_size("Minor size", sizmina);
        break;
      case 30:
        wline_items(iocom.isou, {dash30});
        wline_items(iocom.isou, {"epicenter type:"});
        wline_items(iocom.isou, {"0 => no plot"});
        wline_items(iocom.isou, {"else = symbol #"});
        wline_items(iocom.isou, {dash30});
        inintegdef(iepi, "Epicenter type", iepi, ierr);
        break;
      case 40:
        wline_items(iocom.isou, {dash30});
        wline_items(iocom.isou, {"Sh type:"});
        wline_items(iocom.isou, {"-2 => Shmin only"});
        wline_items(iocom.isou, {"-1 => Shmin + Shmax small"});
        wline_items(iocom.isou, {"0  => Shmin + Shmax"});
        wline_items(iocom.isou, {"+1 => Shmax + Shmin small"});
        wline_items(iocom.isou, {"+2 => Shmax only"});
        wline_items(iocom.isou, {dash30});
        inintegvindef(isha, "Sh type", isha, -2, 2, ierr);
        break;
      case 99:
        return;
      default:
        break;
    }
  }
}

// nb is the 1-based event number (i + 1 at the callers); the site text names the pass that falls
// back to bars.
void bars_warning(int32_t nb, int32_t isv, std::string_view pass, frame_site site = {}) {
  static const fmt_layout item("(1x,a,1x,i4)");
  warninghead(id_dmapsh2, site);
  wrfmt(iocom.isou, item, {"data nb =", nb});
  wrfmt(iocom.isou, item, {"isv     =", isv});
  wline_items(iocom.isou, {"isv outside [1,3]"});
  wline_items(iocom.isou, {pass});
  warningtail00();
}

// One symbol pair: the outline moved by (dx, dy), turned about the epicentre by angle and
// drawn, then turned by a further pi and drawn again.
void draw_pair(const float* xs, const float* ys, int32_t np, float xc, float yc, float dx, float dy,
               float angle) {
  // Seven points is the bound cinmax checks in dmapsh2 for both outlines.
  float xw[7], yw[7];
  transl2d1(xw, yw, xs, ys, np, dx, dy);
  // Turned in place about the epicentre; the second turn by pi acts on the already turned points,
  // giving the mirror image through (xc, yc).
  rot2daff(xw, yw, xw, yw, np, xc, yc, angle);
  uspolygon(xw, yw, np);
  rot2daff(xw, yw, xw, yw, np, xc, yc, anglerad.pi);
  uspolygon(xw, yw, np);
}

// sh is NaN where siap2sv found no SHmax; such an event loses its stress symbols but keeps its
// epicentre symbol, which is tested separately.
bool drawable(float x, float y, float sh) {
  return std::isfinite(x) && std::isfinite(y) && std::isfinite(sh);
}

}  // namespace

void smapsh2(float& sizmaxa, float& sizmina, int32_t& iepi, int32_t& isha, int32_t mode) {
  // Only the caller's own values are checked; stored and default values are taken as they are.
  if (inter_from_stored(mode)) {
    sizmaxa = mapshpar.sizmaxa;
    sizmina = mapshpar.sizmina;
    iepi = mapshpar.iepi;
    isha = mapshpar.isha;
  } else if (inter_from_defaults(mode)) {
    setup_announce(id_smapsh2, {"INITIALIZING Sh MAP PARAMETERS"});
    sizmaxa = mapshpar_defaults.sizmaxa;
    sizmina = mapshpar_defaults.sizmina;
    iepi = mapshpar_defaults.iepi;
    isha = mapshpar_defaults.isha;
  } else {
    check_values(sizmaxa, sizmina, isha);
  }
  // Values entered at the menu are taken as they are (a size of 0 included).
  if (inter_asks(mode)) menu(sizmaxa, sizmina, iepi, isha);
  // Stored in every mode, so dmapsh2 and a later stored-values call see the result.
  mapshpar.sizmaxa = sizmaxa;
  mapshpar.sizmina = sizmina;
  mapshpar.iepi = iepi;
  mapshpar.isha = isha;
}

void dmapsh2(const float* x, const float* y, const float* sh, const int32_t* isv, int32_t n) {
  float size_kept = 0.0f;
  int32_t type_kept = 0;
  // Mode 3 fetches the plot's current size and type to be put back at the end; mode 1 then sets
  // this layer's.
  ssymbolsize(size_kept, 3);
  ssymboltype(type_kept, 3);
  float size = mapshpar.sizmaxa;
  int32_t type = mapshpar.iepi;
  ssymbolsize(size, 1);
  ssymboltype(type, 1);

  // Drawn before the stress symbols so these lie over them; only the position is tested, so an
  // event without an azimuth still gets its epicentre.
  if (mapshpar.iepi != 0) {
    for (int32_t i = 0; i < n; ++i) {
      if (std::isfinite(x[i]) && std::isfinite(y[i])) ussymbol(&x[i], &y[i], 1);
    }
  }

  // 5 cm in user units, measured along the page x axis of the current subplot.
  float xcm[2] = {0.0f, 1.0f}, ycm[2] = {0.0f, 0.0f};
  float xu[2], yu[2];
  cm2us(xu, yu, xcm, ycm, 2);
  const float dxu = xu[1] - xu[0];
  const float dyu = yu[1] - yu[0];
  // Example: if 1 cm is 20 user units, u5 is 100, so sizmaxa 0.4 gives lmax 40, sizmina 0.13 gives
  // lmin 13, and the gap kept clear around the epicentre is 8.
  const float u5 = 5.0f * std::sqrt(dxu * dxu + dyu * dyu);
  const float lmax = mapshpar.sizmaxa * u5;
  const float lmin = mapshpar.sizmina * u5;
  const float gap = 0.2f * lmax;

  float xa[7], ya[7], xb[7], yb[7];
  int32_t npa = 0, npb = 0;
  arrow2d(xa, ya, npa, 7);
  rectangle1(xb, yb, npb, 7);
  int32_t ierr = 0;
  cinmax(std::max(npa, npb), 7, "dmapsh2", "shsymb array dimension", ierr);
  float xaf[7], yaf[7], xas[7], yas[7], xbf[7], ybf[7], xbs[7], ybs[7];
  // Each outline is prepared at both lengths once, outside the loops; the passes only pick the
  // small or the full copy.
  homot02d1(xaf, yaf, xa, ya, npa, lmax);
  homot02d1(xas, yas, xa, ya, npa, lmin);
  homot02d1(xbf, ybf, xb, yb, npb, lmax);
  homot02d1(xbs, ybs, xb, yb, npb, lmin);

  const int32_t isha = mapshpar.isha;
  // isha -2 (SHmin only) skips this pass; -1 draws SHmax with the small copies.
  if (isha != -2) {
    const bool small = isha == -1;
    for (int32_t i = 0; i < n; ++i) {
      if (!drawable(x[i], y[i], sh[i])) continue;
      // Turns an azimuth clockwise from the y axis into an angle counterclockwise from the x axis:
      // sh = 0 gives pi/2, symbols along y; sh = pi/2 gives 0.
      const float angle = anglerad.pio2 - sh[i];
      if (isv[i] == 2 || isv[i] == 3) {
        // Arrows on the +x side from G to G + L, tip at the near end: pointing at the epicentre.
        draw_pair(small ? xas : xaf, small ? yas : yaf, npa, x[i], y[i], x[i] + gap, y[i], angle);
      } else {
        if (isv[i] != 1) {
          bars_warning(i + 1, isv[i], "=> will plot bars for Shmax",
                       frame_site{"isv outside [1,3] => will plot bars for Shmax"});
        }
        // Bars also serve isv 1 and any value outside 1..3, such as 0 or a regime negated by
        // siap2sv, the latter after a warning.
        draw_pair(small ? xbs : xbf, small ? ybs : ybf, npb, x[i], y[i], x[i] + gap, y[i], angle);
      }
    }
  }
  // isha 2 (SHmax only) skips this pass; 1 draws SHmin small, and len is the length the arrow
  // offset subtracts.
  if (isha != 2) {
    const bool small = isha == 1;
    const float len = small ? lmin : lmax;
    for (int32_t i = 0; i < n; ++i) {
      if (!drawable(x[i], y[i], sh[i])) continue;
      // The same conversion for sh + pi/2, the direction across SHmax: sh = 0 gives 0, symbols
      // along x.
      const float angle = -sh[i];
      if (isv[i] == 1 || isv[i] == 2) {
        // Arrows on the -x side from G to G + L, tip at the far end: pointing away.
        draw_pair(small ? xas : xaf, small ? yas : yaf, npa, x[i], y[i], x[i] - gap - len, y[i],
                  angle);
      } else {
        if (isv[i] != 3) {
          bars_warning(i + 1, isv[i], "=> will plot bars for Shmin",
                       frame_site{"isv outside [1,3] => will plot bars for Shmin"});
        }
        // Bars need no length correction: they start at +gap like the SHmax bars, turned only by
        // the SHmin angle.
        draw_pair(small ? xbs : xbf, small ? ybs : ybf, npb, x[i], y[i], x[i] + gap, y[i], angle);
      }
    }
  }

  // Puts back the size and type fetched at the start.
  ssymbolsize(size_kept, 1);
  ssymboltype(type_kept, 1);
}

}  // namespace tavrin
