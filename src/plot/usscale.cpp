#include "plot/usscale.h"

#include <cmath>
#include <string>
#include <tuple>

#include "gral/dialog.h"
#include "gral/editfmt.h"
#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/ftext.h"
#include "gral/headtail.h"
#include "gral/inlogic.h"
#include "gral/setup.h"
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

// Every prompt of the two dialogues has a question field of 25 characters.
ftext<25> q25(std::string_view q) { return ftext<25>(q); }

void ask_real(float& v, std::string_view q) {
  int32_t ierr = 0;
  inrealdef(v, q25(q), v, ierr);
}

// The largest page coordinate the plot file holds, 9.9e7 points at 28.35 points per cm. An
// origin beyond it puts every point off the file; a factor beyond it puts every user unit
// there, and a factor near the float range (3e38) makes every page coordinate infinite or not a
// number, each point then dropped with its own framed warning and pause. With all six values
// inside it, any user coordinate below 1e30 lands on a finite page coordinate.
constexpr float page_cm_max = 3.49e6f;

// One value of the page transform, asked until it is a number inside +-page_cm_max; RETURN
// keeps the value before the question, also after a refused answer.
void ask_page_value(float& v, std::string_view q, frame_site site = {}) {
  const float before = v;
  for (;;) {
    int32_t ierr = 0;
    inrealdef(v, q25(q), before, ierr);
    if (std::fabs(v) <= page_cm_max) return;  // false for a NaN
    errorhead(mus2cm1_id, site.labelled("page coordinates would not be finite"));
    wrfmt(iocom.isou, "(1x,a,1x,a,1x,g12.5)", {q, "=", v});
    wrfmt(iocom.isou, "(1x,a)",
          {"outside [-3.49E+06, 3.49E+06] (cm, cm per user unit):",
           "page coordinates would not be finite", "==> RETRYING"});
    errortail00();
  }
}

// The page coordinate (cm) of the box's corner farthest out on one axis: o + a u + b v at the
// four corners, products rounded one by one as the converters round them. The page is affine
// in u and v, so no point of the box lies farther out than a corner.
float farthest_reach(float o, float a, float b, const user_box& box) {
  float far = 0.0f;
  for (float u : {box.xmin, box.xmax}) {
    for (float v : {box.ymin, box.ymax}) {
      const float au = a * u;
      const float bv = b * v;
      const float c = std::fabs((o + au) + bv);
      if (std::isnan(c) || c > far) far = c;  // a NaN, once met, stays
    }
  }
  return far;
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

}  // namespace

page_reach page_reach_of(const page_transform& t, const user_box& box) {
  page_reach r;
  r.x = farthest_reach(t.xcm0, t.xx, t.xy, box);
  r.y = farthest_reach(t.ycm0, t.yx, t.yy, box);
  // The determinant as the inversion forms it; a quotient that overflows has no inverse either.
  r.det = t.yy * t.xx - t.xy * t.yx;
  r.inverse = r.det != 0.0f;
  for (float v : {t.yy, t.yx, t.xy, t.xx}) r.inverse = r.inverse && std::isfinite(v / r.det);
  r.inside = r.x <= page_cm_max && r.y <= page_cm_max;  // false for a NaN
  return r;
}

void write_page_reach_faults(const page_reach& r, const user_box& box) {
  if (!r.inside) {
    static const fmt_layout pair("(1x,a,2(1x,g12.5))");
    wrfmt(iocom.isou, "(1x,a)", {"the subplot's box leaves the plot file:"});
    wrfmt(iocom.isou, pair, {"xu min, max =", box.xmin, box.xmax});
    wrfmt(iocom.isou, pair, {"yu min, max =", box.ymin, box.ymax});
    wrfmt(iocom.isou, pair, {"reaches xcm, ycm =", r.x, r.y});
    wrfmt(iocom.isou, "(1x,a)", {"outside [-3.49E+06, 3.49E+06] cm"});
  }
  if (!r.inverse) {
    wrfmt(iocom.isou, "(1x,a,1x,g12.5)", {"xx*yy - xy*yx =", r.det});
    wrfmt(iocom.isou, "(1x,a)", {"the transform has no inverse"});
  }
}

page_transform subplot_transform(int32_t k) {
  const mat22& m = plt1blk.ustocm(k);
  return {plt1blk.us0tocm(1, k), plt1blk.us0tocm(2, k), m(1, 1), m(1, 2), m(2, 1), m(2, 2)};
}

void sus2cm1(page_transform& t, int32_t inter, const user_box& box) {
  int32_t first = 0;
  int32_t last = 0;
  concerned(inter, first, last);
  for (int32_t k = first; k <= last; ++k) {
    if (inter_from_stored(inter)) {
      t = subplot_transform(k);
    } else if (inter_from_defaults(inter) || inter == 6 || inter == 7) {
      t = {10.0f, 10.0f, 1.0f, 0.0f, 0.0f, 1.0f};
    }
    if (inter_asks(inter)) mus2cm1(t, box);
    // Subplot k's own derived forms, whichever subplot is current.
    set_subplot_scaling(k, t);
  }
}

void sus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy, int32_t inter,
             const user_box& box) {
  page_transform t{xcm0, ycm0, xx, xy, yx, yy};
  sus2cm1(t, inter, box);
  std::tie(xcm0, ycm0, xx, xy, yx, yy) = std::tie(t.xcm0, t.ycm0, t.xx, t.xy, t.yx, t.yy);
}

void sus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax,
             float& yumin, float& yumax, int32_t& ixy, int32_t inter) {
  int32_t first = 0;
  int32_t last = 0;
  concerned(inter, first, last);
  for (int32_t k = first; k <= last; ++k) {
    if (inter_from_stored(inter)) {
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
    } else if (inter_from_defaults(inter) || inter == 6 || inter == 7) {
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
    if (inter_asks(inter)) mus2cm3(xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, ixy);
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
      warninghead(sus2cm3_id, frame_site{"==> EMPTY USER WINDOW: SCALING NOT CHANGED"});
      wrfmt(iocom.isou, "(1x,a,g12.5,a,g12.5)",
            {"xumin =", xumin, " xumax =", xumax, "yumin =", yumin, " yumax =", yumax});
      wrfmt(iocom.isou, "(1x,a)", {"==> EMPTY USER WINDOW: SCALING NOT CHANGED"});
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
    // The window's lower-left corner lands on (xcm0, ycm0); products rounded one by one.
    page_transform t{0.0f, 0.0f, sx, 0.0f, 0.0f, sy};
    t.xcm0 = (xcm0 - t.xx * xumin) - t.xy * yumin;
    t.ycm0 = (ycm0 - t.yx * xumin) - t.yy * yumin;
    // The dialogue's rule over the window itself: a fit the plot file cannot hold, or one
    // without an inverse (factors near 1e-29 whose product underflows to 0), is not stored.
    const user_box window{xumin, xumax, yumin, yumax};
    const page_reach reach = page_reach_of(t, window);
    if (!reach.sound()) {
      warninghead(sus2cm3_id);
      write_page_reach_faults(reach, window);
      wrfmt(iocom.isou, "(1x,a)", {"==> SCALING NOT CHANGED"});
      warningtail00();
      continue;
    }
    set_subplot_scaling(k, t);
  }
}

void mus2cm1(page_transform& t, const user_box& box) {
  mus2cm1(t.xcm0, t.ycm0, t.xx, t.xy, t.yx, t.yy, box);
}

void mus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy,
             const user_box& box) {
  submenuhead(mus2cm1_id);
  if (iocom.lwito(2)) {
    static constexpr std::string_view rule = "==========================================";
    static constexpr std::string_view row = "(1x,a,f7.3,1x,f7.3,a,f7.3,a)";
    wrfmt(iocom.isou, "(1x,a)",
          {rule, "          CONVERSION SET UP               ", rule,
           "|  cm  |                   |user units|", "|  on  | <---------------- |   used   |",
           "| plot |                   | in calls |", " ", " |xcm|                         |xu|",
           " |   | <---------------------- |  |", " |ycm|                         |yu|", " ",
           " |xcm|     |xx   xy|   |xu|   |xcm0|", " |   |  =  |       | * |  | + |    |",
           " |ycm|     |yx   yy|   |yu|   |ycm0|", rule, "            Current set up:", rule});
    wrfmt(iocom.isou, row, {"|xcm|   |", xx, xy, "|   |xu|   |", xcm0, "|"});
    wrfmt(iocom.isou, "(1x,a)", {"|   | = |               | * |  | + |       |"});
    wrfmt(iocom.isou, row, {"|ycm|   |", yx, yy, "|   |yu|   |", ycm0, "|"});
    wrfmt(iocom.isou, "(1x,a)", {rule});
  }
  if (!ask_alter()) return;
  // A refused set is asked again from the values the dialogue started with, so RETURN to each
  // question gives them back.
  auto values = std::tie(xcm0, ycm0, xx, xy, yx, yy);
  const std::tuple<float, float, float, float, float, float> start = values;
  for (;;) {
    ask_page_value(xcm0, "xcm0");
    ask_page_value(ycm0, "ycm0");
    ask_page_value(xx, "xx");
    ask_page_value(xy, "xy");
    ask_page_value(yx, "yx");
    ask_page_value(yy, "yy");
    const page_reach reach = page_reach_of({xcm0, ycm0, xx, xy, yx, yy}, box);
    if (reach.sound()) return;
    errorhead(mus2cm1_id);
    write_page_reach_faults(reach, box);
    wrfmt(iocom.isou, "(1x,a)", {"==> RETRYING"});
    errortail00();
    values = start;
  }
}

void mus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax,
             float& yumin, float& yumax, int32_t& ixy) {
  submenuhead(mus2cm3_id);
  if (iocom.lwito(2)) {
    static constexpr std::string_view rule = "==========================================";
    static constexpr std::string_view dash = "------------------------------------------";
    static constexpr std::string_view a_f9 = "(1x,a,f9.3)";
    static constexpr std::string_view pair = "(1x,a,f9.3,1x,a,f9.3)";
    wrfmt(iocom.isou, "(1x,a)",
          {rule, "          CONVERSION SET UP               ", rule,
           "|  cm  |                     |user units|", "|  on  | <------------------ |   used   |",
           "| plot |                     | in calls |", " ",
           " |xcm|                           |xu|", " |   | <------------------------ |  |",
           " |ycm|                           |yu|", rule, "            Current set up:", rule, dash,
           "     1 - USER UNITS IN USER SPACE         ", dash});
    wrfmt(iocom.isou, a_f9, {"   _|_________________|_  yumax = ", yumax});
    wrfmt(iocom.isou, "(1x,a)", {"    |                 |", "    |                 |"});
    wrfmt(iocom.isou, a_f9, {"   _|_________________|_  yumin = ", yumin});
    wrfmt(iocom.isou, "(1x,a)", {"    |                 |", "  xumin             xumax"});
    wrfmt(iocom.isou, "(2x,f9.3,9x,f9.3)", {xumin, xumax});
    wrfmt(iocom.isou, "(1x,a)", {"", " user limits:          xu,yu in user units"});
    wrfmt(iocom.isou, pair,
          {" xumin = ", xumin, " yumin = ", yumin, " xumax = ", xumax, " yumax = ", yumax});
    wrfmt(iocom.isou, "(1x,a)",
          {dash, "     2 - CM UNITS ON PLOT                 ", dash, "   _|_________________|_  ",
           "    |                 |  |"});
    wrfmt(
        iocom.isou, a_f9,
        {"    |                 |  | ylcm = ", ylcm, "   _|_________________|_ | _ ycm0 = ", ycm0});
    wrfmt(iocom.isou, "(1x,a)", {"    |                 |", "    <---- xlcm -------> "});
    wrfmt(iocom.isou, a_f9, {"    |   ", xlcm, "  xcm0 = ", xcm0});
    wrfmt(iocom.isou, "(1x,a)", {"", " paper limits:               xcm,ycm in cm"});
    wrfmt(iocom.isou, pair,
          {" xlcm  = ", xlcm, " ylcm  = ", ylcm, " xcm0  = ", xcm0, " ycm0  = ", ycm0});
    wrfmt(iocom.isou, "(1x,a)", {dash});
    if (ixy == 1) {
      wrfmt(iocom.isou, "(1x,a)", {"X & Y scale imposed equal"});
    } else if (ixy == 0) {
      wrfmt(iocom.isou, "(1x,a)", {"X & Y scale will adjust xlcm & ylcm"});
    } else {
      wrfmt(iocom.isou, "(1x,a,1x,i8,1x,a)", {"WARNING: ixy = ", ixy, " neither 0 nor 1"});
      wrfmt(iocom.isou, "(1x,a)", {"      will have same effect as ixy = 0"});
    }
    wrfmt(iocom.isou, "(1x,a)", {dash});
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
