#include "plot/usscale.h"

#include <cmath>
#include <string>

#include "gral/dialog.h"
#include "gral/editfmt.h"
#include "gral/errframe.h"
#include "gral/ftext.h"
#include "gral/headtail.h"
#include "gral/inlogic.h"
#include "gral/sio.h"
#include "gral/units.h"
#include "plot/coord.h"
#include "plot/plt.h"

namespace tavrin {

namespace {

constexpr routine_id mus2cm1_id{"mus2cm1    ", " 6.5", "16-03-2009"};
constexpr routine_id mus2cm3_id{"mus2cm3    ", " 4.4", "16-03-2009"};
// sus2cm3 has no heading of its own; its refusal of an empty window is reported under the
// name of the routine itself with the identity of its dialogue.
constexpr routine_id sus2cm3_id{"sus2cm3    ", " 4.4", "16-03-2009"};

void out(const std::string& s) { wline(iocom.isou, s); }
// A picture line: one blank, then the text.
void put(const std::string& s) { wline(iocom.isou, " " + s); }

// Every prompt of the two dialogues has a question field of 25 characters.
ftext<25> q25(std::string_view q) { return ftext<25>(q); }

void ask_real(float& v, std::string_view q) {
  int32_t ierr = 0;
  inrealdef(v, q25(q), v, ierr);
}

bool ask_alter() {
  bool alter = false;
  int32_t ierr = 0;
  inlogicdef(alter, q25("Do you want to alter this"), false, ierr);
  return alter;
}

// The subplots a call concerns: all 35 for inter 6 and 7, otherwise the current one.
void concerned(int32_t inter, int32_t& first, int32_t& last) {
  if (inter == 6 || inter == 7) {
    first = 1;
    last = max_subplots;
  } else {
    first = plt1blk.isubplot;
    last = plt1blk.isubplot;
  }
}

void renew_derived() {
  if (iocom.lplotf) {
    sus2de();
    scm2us();
  }
}

}  // namespace

void sus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy, int32_t inter) {
  int32_t first = 0;
  int32_t last = 0;
  concerned(inter, first, last);
  for (int32_t k = first; k <= last; ++k) {
    if (inter == 2 || inter == 3) {
      xcm0 = plt1blk.us0tocm(1, k);
      ycm0 = plt1blk.us0tocm(2, k);
      xx = plt1blk.ustocm(k)(1, 1);
      xy = plt1blk.ustocm(k)(1, 2);
      yx = plt1blk.ustocm(k)(2, 1);
      yy = plt1blk.ustocm(k)(2, 2);
    } else if (inter >= 4 && inter <= 7) {
      xcm0 = 10.0f;
      ycm0 = 10.0f;
      xx = 1.0f;
      xy = 0.0f;
      yx = 0.0f;
      yy = 1.0f;
    }
    if (inter % 2 == 0) mus2cm1(xcm0, ycm0, xx, xy, yx, yy);
    plt1blk.us0tocm(1, k) = xcm0;
    plt1blk.us0tocm(2, k) = ycm0;
    plt1blk.ustocm(k)(1, 1) = xx;
    plt1blk.ustocm(k)(1, 2) = xy;
    plt1blk.ustocm(k)(2, 1) = yx;
    plt1blk.ustocm(k)(2, 2) = yy;
    // The derived forms belong to the current subplot, whichever subplot k was stored.
    renew_derived();
  }
}

void sus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax,
             float& yumin, float& yumax, int32_t& ixy, int32_t inter) {
  int32_t first = 0;
  int32_t last = 0;
  concerned(inter, first, last);
  for (int32_t k = first; k <= last; ++k) {
    if (inter == 2 || inter == 3) {
      xcm0 = plt1blk.usmintocm(1, k);
      ycm0 = plt1blk.usmintocm(2, k);
      xlcm = plt1blk.cmaxlength(1, k);
      ylcm = plt1blk.cmaxlength(2, k);
      xumin = plt1blk.usextr(k)(1, 1);
      xumax = plt1blk.usextr(k)(2, 1);
      yumin = plt1blk.usextr(k)(1, 2);
      yumax = plt1blk.usextr(k)(2, 2);
      ixy = plt1blk.isoxy(k);
      if (inter == 3) return;
    } else if (inter >= 4 && inter <= 7) {
      xcm0 = 2.0f;
      ycm0 = 2.0f;
      xlcm = 15.0f;
      ylcm = 15.0f;
      xumin = -10.0f;
      xumax = 10.0f;
      yumin = -10.0f;
      yumax = 10.0f;
      ixy = 1;
    }
    if (inter % 2 == 0) mus2cm3(xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, ixy);
    plt1blk.usmintocm(1, k) = xcm0;
    plt1blk.usmintocm(2, k) = ycm0;
    plt1blk.cmaxlength(1, k) = xlcm;
    plt1blk.cmaxlength(2, k) = ylcm;
    plt1blk.usextr(k)(1, 1) = xumin;
    plt1blk.usextr(k)(2, 1) = xumax;
    plt1blk.usextr(k)(1, 2) = yumin;
    plt1blk.usextr(k)(2, 2) = yumax;
    plt1blk.isoxy(k) = ixy;

    float sx = xlcm / (xumax - xumin);
    float sy = ylcm / (yumax - yumin);
    // An empty window (or values that give no finite scale) has no transform: the window is
    // kept for the dialogue, the subplot keeps the transform it had.
    if (xumax == xumin || yumax == yumin || !std::isfinite(sx) || !std::isfinite(sy) ||
        !std::isfinite(xcm0) || !std::isfinite(ycm0)) {
      warninghead(sus2cm3_id.name, sus2cm3_id.version, sus2cm3_id.date);
      out(" xumin =" + fmt_g(xumin, 12, 5) + " xumax =" + fmt_g(xumax, 12, 5));
      out(" yumin =" + fmt_g(yumin, 12, 5) + " yumax =" + fmt_g(yumax, 12, 5));
      out(" ==> EMPTY USER WINDOW: SCALING NOT CHANGED");
      warningtail00();
      continue;
    }
    if (ixy == 1) {
      // Both scales take the smaller magnitude and keep their own signs; a tie rewrites yy.
      if (std::fabs(sx) > std::fabs(sy)) {
        sx = std::copysign(std::fabs(sy), sx >= 0.0f ? 1.0f : -1.0f);
      } else {
        sy = std::copysign(std::fabs(sx), sy >= 0.0f ? 1.0f : -1.0f);
      }
    }
    mat22& m = plt1blk.ustocm(k);
    m(1, 1) = sx;
    m(2, 2) = sy;
    m(1, 2) = 0.0f;
    m(2, 1) = 0.0f;
    // The window's lower-left corner lands on (xcm0, ycm0); products rounded one by one.
    const float px = m(1, 1) * xumin;
    const float qx = m(1, 2) * yumin;
    const float py = m(2, 1) * xumin;
    const float qy = m(2, 2) * yumin;
    plt1blk.us0tocm(1, k) = (xcm0 - px) - qx;
    plt1blk.us0tocm(2, k) = (ycm0 - py) - qy;
    renew_derived();
  }
}

void mus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy) {
  submenuhead(mus2cm1_id.name, mus2cm1_id.version, mus2cm1_id.date);
  if (iocom.lwito(2)) {
    auto f7 = [](float v) { return fmt_f(v, 7, 3); };
    put("==========================================");
    put("          CONVERSION SET UP               ");
    put("==========================================");
    put("|  cm  |                   |user units|");
    put("|  on  | <---------------- |   used   |");
    put("| plot |                   | in calls |");
    put(" ");
    put(" |xcm|                         |xu|");
    put(" |   | <---------------------- |  |");
    put(" |ycm|                         |yu|");
    put(" ");
    put(" |xcm|     |xx   xy|   |xu|   |xcm0|");
    put(" |   |  =  |       | * |  | + |    |");
    put(" |ycm|     |yx   yy|   |yu|   |ycm0|");
    put("==========================================");
    put("            Current set up:");
    put("==========================================");
    put("|xcm|   |" + f7(xx) + " " + f7(xy) + "|   |xu|   |" + f7(xcm0) + "|");
    put("|   | = |               | * |  | + |       |");
    put("|ycm|   |" + f7(yx) + " " + f7(yy) + "|   |yu|   |" + f7(ycm0) + "|");
    put("==========================================");
  }
  if (!ask_alter()) return;
  ask_real(xcm0, "xcm0");
  ask_real(ycm0, "ycm0");
  ask_real(xx, "xx");
  ask_real(xy, "xy");
  ask_real(yx, "yx");
  ask_real(yy, "yy");
}

void mus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax,
             float& yumin, float& yumax, int32_t& ixy) {
  submenuhead(mus2cm3_id.name, mus2cm3_id.version, mus2cm3_id.date);
  if (iocom.lwito(2)) {
    auto f9 = [](float v) { return fmt_f(v, 9, 3); };
    put("==========================================");
    put("          CONVERSION SET UP               ");
    put("==========================================");
    put("|  cm  |                     |user units|");
    put("|  on  | <------------------ |   used   |");
    put("| plot |                     | in calls |");
    put(" ");
    put(" |xcm|                           |xu|");
    put(" |   | <------------------------ |  |");
    put(" |ycm|                           |yu|");
    put("==========================================");
    put("            Current set up:");
    put("==========================================");
    put("------------------------------------------");
    put("     1 - USER UNITS IN USER SPACE         ");
    put("------------------------------------------");
    put("   _|_________________|_  yumax = " + f9(yumax));
    put("    |                 |");
    put("    |                 |");
    put("   _|_________________|_  yumin = " + f9(yumin));
    put("    |                 |");
    put("  xumin             xumax");
    out("  " + f9(xumin) + "         " + f9(xumax));
    put("");
    put(" user limits:          xu,yu in user units");
    put(" xumin = " + f9(xumin) + " " + " yumin = " + f9(yumin));
    put(" xumax = " + f9(xumax) + " " + " yumax = " + f9(yumax));
    put("------------------------------------------");
    put("     2 - CM UNITS ON PLOT                 ");
    put("------------------------------------------");
    put("   _|_________________|_  ");
    put("    |                 |  |");
    put("    |                 |  | ylcm = " + f9(ylcm));
    put("   _|_________________|_ | _ ycm0 = " + f9(ycm0));
    put("    |                 |");
    put("    <---- xlcm -------> ");
    put("    |   " + f9(xlcm));
    put("  xcm0 = " + f9(xcm0));
    put("");
    put(" paper limits:               xcm,ycm in cm");
    put(" xlcm  = " + f9(xlcm) + " " + " ylcm  = " + f9(ylcm));
    put(" xcm0  = " + f9(xcm0) + " " + " ycm0  = " + f9(ycm0));
    put("------------------------------------------");
    if (ixy == 1) {
      put("X & Y scale imposed equal");
    } else if (ixy == 0) {
      put("X & Y scale will adjust xlcm & ylcm");
    } else {
      put("WARNING: ixy = " + std::string(" ") + fmt_i(ixy, 8) + " " + " neither 0 nor 1");
      put("      will have same effect as ixy = 0");
    }
    put("------------------------------------------");
  }
  if (!ask_alter()) return;
  ask_real(xumin, "xumin");
  ask_real(xumax, "xumax");
  ask_real(yumin, "yumin");
  ask_real(yumax, "yumax");
  ask_real(xcm0, "xcm0");
  ask_real(ycm0, "ycm0");
  ask_real(xlcm, "xlcm");
  ask_real(ylcm, "ylcm");
  int32_t ierr = 0;
  inintegvindef(ixy, q25("Whether X scale = Y scale"), ixy, 0, 1, ierr);
}

}  // namespace tavrin
