/*
 * Range checks that report an out-of-range value in an error or warning frame on unit isou, each
 * frame opened by a head call and closed by a tail call. cinvin and cinmax test an integer and
 * close with errortail01(1). crevin2 tests a float, clamps it to the bound it crossed unless the
 * gravity is 4, and lets the gravity choose the frame's head and tail. locate2dbox gives each
 * point a cell of the rectangle and reports only a point that a NaN leaves undecided.
 */
#include "gral/check.h"

#include <string>
#include <string_view>

#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/sio.h"
#include "gral/textlib.h"
#include "gral/units.h"

namespace tavrin {
namespace {

constexpr routine_id id_cinvin{"cinvin     ", " 3.1", "11-03-2000"};
constexpr routine_id id_crevin2{"crevin     ", " 3.0", "29-11-2001"};
constexpr routine_id id_cinmax{"cinmax     ", " 3.2", "11-03-2000"};
constexpr routine_id id_locate2dbox{"locate2dbox", " 1.0", "12-04-2007"};

// Shared by cinvin and cinmax to name the caller given as csub.
void origin_lines(std::string_view csub) {
  wrfmt(iocom.isou, "(1x,a)", {"Problem originated in :"});
  wrfmt(iocom.isou, "(1x,a,1x,a)", {"subroutine:", trimmed(csub)});
}

// The undecided cell of locate2dbox: which coordinate, its value and bounds, the code given.
// One kind of frame per coordinate.
const frame_kind undecided_x{"X RANGE TEST FAILED"};
const frame_kind undecided_y{"Y RANGE TEST FAILED"};

// The frame shows the axis, the value, its bounds and the negative code stored in iloc.
void undecided(char axis, float v, float vmin, float vmax, int32_t code) {
  const std::string a(1, axis);
  warninghead(id_locate2dbox, axis == 'x' ? undecided_x : undecided_y);
  wrfmt(iocom.isou, "(1x,a)", {a + " RANGE TEST FAILED FOR:"});
  wrfmt(iocom.isou, "(1x,a,1x,g12.5)", {a + "    =", v});
  wrfmt(iocom.isou, "(1x,a,1x,g12.5)", {a + "min =", vmin});
  wrfmt(iocom.isou, "(1x,a,1x,g12.5)", {a + "max =", vmax});
  wrfmt(iocom.isou, "(1x,a,1x,i3)", {"=> SET LOCATION =", code});
  warningtail00();
}

}  // namespace

void cinvin(int32_t ival, int32_t ivmin, int32_t ivmax, std::string_view csub,
            std::string_view cname, int32_t& ierr) {
  ierr = 0;
  // Both bounds are inclusive: ival 5 against [1, 5] passes with ierr 0.
  if (ivmin <= ival && ival <= ivmax) return;
  ierr = 1;
  errorhead(id_cinvin, frame_each_time);
  wrfmt(iocom.isou, "(1x,a,a,1x,i12)", {trimmed(cname), " =", ival});
  wrfmt(iocom.isou, "(1x,a,1x,i12,1x,a,1x,i12,1x,a)", {"outside [", ivmin, ",", ivmax, "]"});
  origin_lines(csub);
  errortail01(1);
}

void cinmax(int32_t ival, int32_t imax, std::string_view csub, std::string_view cname,
            int32_t& ierr) {
  ierr = 0;
  if (ival <= imax) return;
  ierr = 1;
  errorhead(id_cinmax, frame_each_time);
  wrfmt(iocom.isou, "(1x,a,a,1x,i12,1x,a,1x,i12)", {trimmed(cname), " =", ival, "> max =", imax});
  origin_lines(csub);
  errortail01(1);
}

void crevin2(std::string_view cname, float& x, float xmin, float xmax, std::string_view csub,
             int32_t igrav, int32_t& ierr, frame_site site) {
  ierr = 0;
  // Both comparisons are false for a NaN, which therefore passes.
  if (!(x < xmin || x > xmax)) return;
  ierr = 1;
  if (igrav == 0) {
    warninghead(id_crevin2, site);
  } else {
    errorhead(id_crevin2, site);
  }
  const std::string_view name = trimmed(cname);
  wrfmt(iocom.isou, "(1x,a,1x,a)", {"Problem in subroutine:", trimmed(csub)});
  wrfmt(iocom.isou, "(1x,a,a,1x,f15.6,1x,a,1x,f15.6,1x,a,1x,f15.6,1x,a)",
        {name, " =", x, "outside [", xmin, ",", xmax, "]"});
  if (igrav != 4) {
    // A NaN has already returned, so any x not below xmin is above xmax: x 12 against [0, 10]
    // becomes 10.
    x = x < xmin ? xmin : xmax;
    wrfmt(iocom.isou, "(1x,a,a,a,1x,f15.6)", {"==> RESET ", name, " =", x});
  }
  // Gravities 2 and 3 call errorstop with 0 or 1 before errortail00; case 4 writes no tail.
  switch (igrav) {
    case 0:
      warningtail00();
      break;
    case 1:
      errortail00();
      break;
    case 2:
      errorstop(0);
      errortail00();
      break;
    case 3:
      errorstop(1);
      errortail00();
      break;
    case 4:
      errorstop(2);  // ends the run
      break;
    default:
      // An unknown gravity is shown and then handled exactly as gravity 3.
      wrfmt(iocom.isou, "(1x,a,1x,i12)", {"unknown  gravity =", igrav});
      wrfmt(iocom.isou, "(1x,a,1x,i12)", {"==> RESET gravity =", int32_t{3}});
      errorstop(1);
      errortail00();
      break;
  }
}

void locate2dbox(int32_t* iloc, float xmin, float xmax, float ymin, float ymax, const float* x,
                 const float* y, int32_t n) {
  // An n of zero or less writes nothing to iloc.
  for (int32_t i = 0; i < n; ++i) {
    const float xi = x[i];
    const float yi = y[i];
    // Each comparison is false when a NaN takes part, so a NaN falls through to a code < 0.
    auto column = [&](int32_t left, int32_t mid, int32_t right) {
      if (xi < xmin) return left;
      if (xi <= xmax) return mid;
      if (xi > xmax) return right;
      // Only a NaN xi reaches this return.
      return int32_t{-1};
    };
    int32_t code;
    // The row is chosen first. For example, xi below xmin with yi above ymax gives 1, and xi above
    // xmax with yi below ymin gives 5.
    if (yi > ymax) {
      code = column(1, 2, 3);
    } else if (yi >= ymin) {
      code = column(8, 0, 4);
    } else if (yi < ymin) {
      code = column(7, 6, 5);
    } else {
      // Only a NaN yi reaches this, whatever xi is, so the row failure takes precedence over the
      // column.
      code = -2;
    }
    iloc[i] = code;
    // A point holds a single code, so it raises at most one warning.
    if (code == -1) undecided('X', xi, xmin, xmax, code);
    if (code == -2) undecided('Y', yi, ymin, ymax, code);
  }
}

}  // namespace tavrin
