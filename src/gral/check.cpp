#include "gral/check.h"

#include <string>
#include <string_view>

#include "gral/editfmt.h"
#include "gral/errframe.h"
#include "gral/sio.h"
#include "gral/textlib.h"
#include "gral/units.h"

namespace tavrin {
namespace {

constexpr routine_id id_cinvin{"cinvin     ", " 3.1", "11-03-2000"};
constexpr routine_id id_crevin2{"crevin     ", " 3.0", "29-11-2001"};
constexpr routine_id id_cinmax{"cinmax     ", " 3.2", "11-03-2000"};
constexpr routine_id id_locate2dbox{"locate2dbox", " 1.0", "12-04-2007"};

void say(std::string_view text) { message_line(iocom.isou, text); }

std::string trim(std::string_view t) { return std::string(trimmed(t)); }

void origin_lines(std::string_view csub) {
  say("Problem originated in :");
  say("subroutine: " + trim(csub));
}

// The undecided cell of locate2dbox: which coordinate, its value and bounds, the code given.
void undecided(char axis, float v, float vmin, float vmax, int32_t code) {
  const std::string a(1, axis);
  warninghead(id_locate2dbox);
  say(a + " RANGE TEST FAILED FOR:");
  say(a + "    = " + fmt_g(v, 12, 5));
  say(a + "min = " + fmt_g(vmin, 12, 5));
  say(a + "max = " + fmt_g(vmax, 12, 5));
  say("=> SET LOCATION = " + fmt_i(code, 3));
  warningtail00();
}

}  // namespace

void cinvin(int32_t ival, int32_t ivmin, int32_t ivmax, std::string_view csub,
            std::string_view cname, int32_t& ierr) {
  ierr = 0;
  if (ivmin <= ival && ival <= ivmax) return;
  ierr = 1;
  errorhead(id_cinvin);
  say(trim(cname) + " = " + fmt_msg(ival));
  say("outside [ " + fmt_msg(ivmin) + " , " + fmt_msg(ivmax) + " ]");
  origin_lines(csub);
  errortail01(1);
}

void cinmax(int32_t ival, int32_t imax, std::string_view csub, std::string_view cname,
            int32_t& ierr) {
  ierr = 0;
  if (ival <= imax) return;
  ierr = 1;
  errorhead(id_cinmax);
  say(trim(cname) + " = " + fmt_msg(ival) + " > max = " + fmt_msg(imax));
  origin_lines(csub);
  errortail01(1);
}

void crevin2(std::string_view cname, float& x, float xmin, float xmax, std::string_view csub,
             int32_t igrav, int32_t& ierr) {
  ierr = 0;
  // Both comparisons are false for a NaN, which therefore passes.
  if (!(x < xmin || x > xmax)) return;
  ierr = 1;
  if (igrav == 0) {
    warninghead(id_crevin2);
  } else {
    errorhead(id_crevin2);
  }
  const std::string name = trim(cname);
  say("Problem in subroutine: " + trim(csub));
  say(name + " = " + fmt_msg(x) + " outside [ " + fmt_msg(xmin) + " , " + fmt_msg(xmax) + " ]");
  if (igrav != 4) {
    x = x < xmin ? xmin : xmax;
    say("==> RESET " + name + " = " + fmt_msg(x));
  }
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
      say("unknown  gravity = " + fmt_msg(igrav));
      say("==> RESET gravity = " + fmt_msg(int32_t{3}));
      errorstop(1);
      errortail00();
      break;
  }
}

void locate2dbox(int32_t* iloc, float xmin, float xmax, float ymin, float ymax, const float* x,
                 const float* y, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    const float xi = x[i];
    const float yi = y[i];
    // Each comparison is false when a NaN takes part, so a NaN falls through to a code < 0.
    auto column = [&](int32_t left, int32_t mid, int32_t right) {
      if (xi < xmin) return left;
      if (xi <= xmax) return mid;
      if (xi > xmax) return right;
      return int32_t{-1};
    };
    int32_t code;
    if (yi > ymax) {
      code = column(1, 2, 3);
    } else if (yi >= ymin) {
      code = column(8, 0, 4);
    } else if (yi < ymin) {
      code = column(7, 6, 5);
    } else {
      code = -2;
    }
    iloc[i] = code;
    if (code == -1) undecided('X', xi, xmin, xmax, code);
    if (code == -2) undecided('Y', yi, ymin, ymax, code);
  }
}

}  // namespace tavrin
