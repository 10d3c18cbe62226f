#include "plot/psdevice.h"

#include <cmath>
#include <string>

#include "gral/conversion.h"
#include "gral/editfmt.h"
#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/sio.h"
#include "gral/units.h"
#include "plot/colour.h"
#include "plot/plt.h"

namespace tavrin {

psparams_rec psparams;

namespace {

constexpr routine_id psmoveto_id{"psmoveto   ", " 7.0", "18-07-2001"};

// Font names per dialect: Compressed macros of its prologue, NeWS name literals, plain names.
constexpr std::string_view font_names[ps_nfonts] = {
    "Helvetica",   "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique",
    "Times-Roman", "Times-Bold",     "Times-Italic",      "Times-BoldItalic",
    "Courier",     "Courier-Bold",   "Courier-Oblique",   "Courier-BoldOblique",
    "Symbol",      "Symbol-Bold",    "Symbol-Oblique",    "Symbol-BoldOblique"};
constexpr std::string_view font_macros[ps_nfonts] = {"HPP", "HBP", "HPI", "HBI", "TPP", "TBP",
                                                     "TPI", "TBI", "CPP", "CBP", "CPI", "CBI",
                                                     "SPP", "SBP", "SPI", "SBI"};

// Operator words: path start, move, line-to, stroke, line width; rows by dialect 1..3.
constexpr std::string_view words[3][5] = {{"np", "M", "L", "sk", "slw"},
                                          {"newpath", "moveto", "lineto", "stroke", "setlinewidth"},
                                          {"", "m", "l", "S", "w"}};

// Plus or minus 9.9e7 points is the largest coordinate written (10 characters at most).
constexpr float ps_coord_max = 9.9e7f;
// Points to metres (1 point = 1/28.35 cm), for the clamp's report.
constexpr float points_to_metres = 3.5278e-4f;

// A point was dropped and the path broken: the next point that can be drawn starts a new path.
bool path_broken = false;
bool last_move_dropped = false;

int32_t dialect() {
  return (psparams.ipstype >= 1 && psparams.ipstype <= 3) ? psparams.ipstype : 2;
}

enum class clamp_result { kept, clamped, dropped };

// The clamp of one coordinate (axis 'x' or 'y'), in the caller's storage.
clamp_result clamp(const routine_id& id, float& v, char axis) {
  const std::string_view label = axis == 'x' ? "x in meters =" : "y in meters =";
  const float metres = v * points_to_metres;
  if (std::isnan(v)) {
    // A NaN has no place to be clamped to, and may never reach the plot file: the point is
    // dropped and the path broken. An infinity compares above or below and is clamped.
    warninghead(id);
    wrfmt(iocom.isou, "(1x,a,g10.3)", {label, metres});
    wrfmt(iocom.isou, "(1x,a)", {"==> point dropped: not a finite number"});
    warningtail00();
    return clamp_result::dropped;
  }
  std::string_view reset;
  if (v > ps_coord_max) {
    v = ps_coord_max;
    reset = axis == 'x' ? "==> reset to xmax =" : "==> reset to ymax =";
  } else if (v < -ps_coord_max) {
    v = -ps_coord_max;
    reset = axis == 'x' ? "==> reset to xmin =" : "==> reset to ymin =";
  } else {
    return clamp_result::kept;
  }
  warninghead(id);
  wrfmt(iocom.isou, "(1x,a,g10.3)", {label, metres, reset, v * points_to_metres});
  warningtail00();
  return clamp_result::clamped;
}

// Clamps x then y; false when the point is dropped.
bool clamp_point(const routine_id& id, float& x, float& y) {
  const bool xok = clamp(id, x, 'x') != clamp_result::dropped;
  const bool yok = clamp(id, y, 'y') != clamp_result::dropped;
  return xok && yok;
}

void point_line(float x, float y, ps_op op) {
  ps_line(ps_number(x) + " " + ps_number(y) + " " + std::string(ps_word(op)));
}

void start_path(float x, float y) {
  const std::string_view np = ps_word(ps_op::path_start);
  if (!np.empty()) ps_line(np);
  point_line(x, y, ps_op::move);
  psparams.lpspath = true;
  path_broken = false;
}

}  // namespace

void ps_fill_fonts() {
  for (int32_t i = 1; i <= ps_nfonts; ++i) {
    const std::string_view name = font_names[i - 1];
    switch (dialect()) {
      case 1:
        psparams.fonts(i) = font_macros[i - 1];
        break;
      case 2:
        psparams.fonts(i) = "/" + std::string(name);
        break;
      default:
        psparams.fonts(i) = name;
        break;
    }
  }
}

std::string_view ps_word(ps_op op) { return words[dialect() - 1][static_cast<int>(op)]; }

void ps_line(std::string_view text) { wline(psparams.ipsunit, text); }

std::string ps_number(float v) {
  char buf[10];
  std::span<char> text(buf, sizeof buf);
  int32_t n = 0;
  real2charf1(text, n, 2, 10, v);
  return std::string(buf, static_cast<std::size_t>(n));
}

std::string ps_field_f(float v, int w, int d) {
  std::string s = fmt_f(v, w, d);
  // Widening ends: a finite float has at most 39 integer digits.
  while (s.find('*') != std::string::npos && w < 64) s = fmt_f(v, ++w, d);
  return s;
}

std::string ps_field_i(int32_t v, int w) {
  std::string s = fmt_i(v, w);
  while (s.find('*') != std::string::npos && w < 16) s = fmt_i(v, ++w);
  return s;
}

bool ps_point_dropped() { return last_move_dropped; }

bool ps_point_not_finite(float& x, float& y) {
  if (std::isfinite(x) && std::isfinite(y)) return false;
  // Each coordinate reported on its own, x first: an infinity is clamped, a NaN dropped.
  bool dropped = false;
  if (!std::isfinite(x)) dropped = clamp(psmoveto_id, x, 'x') == clamp_result::dropped;
  if (!std::isfinite(y)) dropped = clamp(psmoveto_id, y, 'y') == clamp_result::dropped || dropped;
  return dropped;
}

void psmoveto(float& x, float& y, int32_t mode) {
  const bool ok = clamp_point(psmoveto_id, x, y);
  last_move_dropped = !ok;
  psstrokepath();
  if (!ok) {
    path_broken = mode == 1;
    return;
  }
  if (mode == 0) {
    point_line(x, y, ps_op::move);
  } else if (mode == 1) {
    start_path(x, y);
  }
}

void pslineto(float* x, float* y, int32_t n) {
  if (!psparams.lpspath && !path_broken) {
    setup_warning(pslineto_id, {"Path begins with Draw instead of Move"});
  }
  for (int32_t i = 0; i < n; ++i) {
    if (!clamp_point(pslineto_id, x[i], y[i])) {
      psstrokepath();
      path_broken = true;
      continue;
    }
    if (path_broken) {
      start_path(x[i], y[i]);
    } else {
      point_line(x[i], y[i], ps_op::line_to);
    }
  }
}

void psstrokepath() {
  if (psparams.lpspath) {
    psrgbcolor(1);
    ps_line(ps_word(ps_op::stroke));
    psparams.lpspath = false;
  }
  path_broken = false;
}

}  // namespace tavrin
