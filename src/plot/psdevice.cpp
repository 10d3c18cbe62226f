#include "plot/psdevice.h"

#include <cmath>
#include <cstdint>
#include <span>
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
  // Every coordinate passes here: the usual one leaves at once.
  if (std::isfinite(v) && v <= ps_coord_max && v >= -ps_coord_max) return clamp_result::kept;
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

// The text of ps_number into out (16 characters at least); returns its length. Page
// coordinates below 1e5 points take an integer path that gives the very characters of
// real2charf1 with 2 decimals and at most 10 columns: the F field of the width real2charf1 picks
// from the magnitude, holding the exact value cut after 8 significant digits and rounded half up
// at the second decimal. Below 1e5 the 8 digits reach past the third decimal, so the rounding
// sees the exact third decimal: floor(1000 |v|) (exact in double) + 5, divided by 10. The
// plot file's hot path: no allocation, no stream, no locale.
int ps_number_chars(float v, char* out) {
  const float a = std::fabs(v);
  if (!(a < 1e5f)) {
    std::span<char> text(out, 10);
    int32_t n = 0;
    real2charf1(text, n, 2, 10, v);
    return n;
  }
  // The width, by real2charf1's own rule for 2 decimals.
  const float h = 1.0f / 100.0f;
  const float eps = h + 1e-7f;
  const float lo = v - eps;
  const float hi = v + eps;
  auto lg = [](float t) { return static_cast<int>(0.4342945f * std::log(t)); };
  int w = 0;
  if (hi <= -1.0f) {
    w = 1 + lg(std::fabs(lo)) + 2 + 2;
  } else if (v < 0.0f) {
    w = 5;
  } else if (lo < 1.0f) {
    w = 4;
  } else {
    w = 1 + lg(hi) + 2 + 1;
  }
  const auto q = static_cast<int64_t>(std::floor(static_cast<double>(a) * 1000.0));
  const int64_t r = (q + 5) / 10;
  int64_t ip = r / 100;
  const int fp = static_cast<int>(r % 100);
  char body[16];
  int n = 0;
  if (v < 0.0f) body[n++] = '-';
  if (ip != 0 || n + 2 + 2 <= w) {
    char rev[8];
    int k = 0;
    do {
      rev[k++] = static_cast<char>('0' + ip % 10);
      ip /= 10;
    } while (ip != 0);
    while (k > 0) body[n++] = rev[--k];
  }
  body[n++] = '.';
  body[n++] = static_cast<char>('0' + fp / 10);
  body[n++] = static_cast<char>('0' + fp % 10);
  if (n > w || w > 10) {
    // Not the field real2charf1 would fill: let it decide.
    std::span<char> text(out, 10);
    int32_t m = 0;
    real2charf1(text, m, 2, 10, v);
    return m;
  }
  const int pad = w - n;
  for (int i = 0; i < pad; ++i) out[i] = ' ';
  for (int i = 0; i < n; ++i) out[pad + i] = body[i];
  return w;
}

void point_line(float x, float y, ps_op op) {
  char buf[48];
  int n = ps_number_chars(x, buf);
  buf[n++] = ' ';
  n += ps_number_chars(y, buf + n);
  buf[n++] = ' ';
  const std::string_view word = ps_word(op);
  for (char c : word) buf[n++] = c;
  ps_line(std::string_view(buf, static_cast<std::size_t>(n)));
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
  char buf[16];
  return std::string(buf, static_cast<std::size_t>(ps_number_chars(v, buf)));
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
