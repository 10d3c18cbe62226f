#include "plot/psdevice.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "gral/conversion.h"
#include "gral/editfmt.h"
#include "gral/errframe.h"
#include "gral/farray.h"
#include "gral/fmtio.h"
#include "gral/sio.h"
#include "gral/textlib.h"
#include "gral/units.h"
#include "plot/colour.h"
#include "plot/plt.h"

namespace tavrin {

psparams_rec psparams;

namespace {

constexpr routine_id psmoveto_id{"psmoveto   ", " 7.0", "18-07-2001"};
constexpr routine_id psline_id{"psline     ", " 1.0", "13-12-2026"};

// The open plot file's lost output has been reported.
bool output_loss_reported = false;

// The frame of a plot file the system did not take whole, with the file's name as the console
// shows every name; while the file is still open, that nothing more goes into it.
void report_output_loss(const routine_id& id, const std::string& name, bool open) {
  output_loss_reported = true;
  errorhead(id, frame_each_time);
  wrfmt(iocom.isou, "(1x,a)", {"Could not write the whole PostScript plot file"});
  wrfmt(iocom.isou, "(3(1x,a))", {"  IN FILE:", name});
  if (open) wrfmt(iocom.isou, "(1x,a)", {"==> NO MORE OUTPUT TO THIS FILE"});
  errortail00();
}

// After every hand-over to the unit: a failure shows at the block the system refused, in the
// middle of a drawing, and is reported there, once for the file.
void watch_output() {
  if (output_loss_reported || !unit_write_failed(psparams.ipsunit)) return;
  report_output_loss(psline_id, unit_name(psparams.ipsunit), true);
}

// As the console writer counts them, but TAB too: it has no glyph on the page either.
bool control_byte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b < 32 || b == 127;
}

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

// The kinds of the clamp's frames, by axis: reset to the largest value, to the smallest, dropped.
// A point clamped by a move and one clamped by a draw are one kind.
struct clamp_kinds {
  frame_kind max, min, dropped;
};
const clamp_kinds x_kinds{frame_kind{"x in meters ==> reset to xmax"},
                          frame_kind{"x in meters ==> reset to xmin"},
                          frame_kind{"x in meters ==> point dropped: not a finite number"}};
const clamp_kinds y_kinds{frame_kind{"y in meters ==> reset to ymax"},
                          frame_kind{"y in meters ==> reset to ymin"},
                          frame_kind{"y in meters ==> point dropped: not a finite number"}};

// The clamp of one coordinate (axis 'x' or 'y'), in the caller's storage.
clamp_result clamp(const routine_id& id, float& v, char axis) {
  // Every coordinate passes here: the usual one leaves at once.
  if (std::isfinite(v) && v <= ps_coord_max && v >= -ps_coord_max) return clamp_result::kept;
  const std::string_view label = axis == 'x' ? "x in meters =" : "y in meters =";
  const clamp_kinds& kinds = axis == 'x' ? x_kinds : y_kinds;
  if (std::isnan(v)) {
    // A NaN has no place to be clamped to, and may never reach the plot file: the point is
    // dropped and the path broken. An infinity compares above or below and is clamped. The
    // number field shows it as NaN whatever its sign bit, as every NaN on the console.
    warninghead(id, kinds.dropped);
    wrfmt(iocom.isou, "(1x,a,g10.3)", {label, v});
    wrfmt(iocom.isou, "(1x,a)", {"==> point dropped: not a finite number"});
    warningtail00();
    return clamp_result::dropped;
  }
  const float metres = v * points_to_metres;
  std::string_view reset;
  const frame_kind* kind = nullptr;
  if (v > ps_coord_max) {
    v = ps_coord_max;
    reset = axis == 'x' ? "==> reset to xmax =" : "==> reset to ymax =";
    kind = &kinds.max;
  } else if (v < -ps_coord_max) {
    v = -ps_coord_max;
    reset = axis == 'x' ? "==> reset to xmin =" : "==> reset to ymin =";
    kind = &kinds.min;
  } else {
    return clamp_result::kept;
  }
  warninghead(id, *kind);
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

// The text of ps_number into out (16 characters at least); returns its length: real2charf1's
// characters with 2 decimals in at most 10 columns, and its frames (a coordinate that reaches
// here is finite and below 1e8, so none is shown in practice).
int ps_number_chars(float v, char* out) {
  const real_text t = real2charf1_text2(out, v);
  if (t.flags != 0) real2charf1_report(t.flags, v, 2, 10);
  return t.nchar;
}

// An operator word in a block of 16 bytes: copied whole, in one move, and cut to its length.
struct word_block {
  char text[16] = {};
  int len = 0;
};

word_block padded_word(std::string_view word) {
  word_block b;
  // The operator words are a few letters: a longer one would be a programming fault.
  if (word.size() > sizeof b.text)
    index_fault("operator word length", static_cast<long>(word.size()), 16);
  std::memcpy(b.text, word.data(), word.size());
  b.len = static_cast<int>(word.size());
  return b;
}

// A point record without its line end: x, y and the operator word, one blank between them;
// out holds 48 characters at least (the word's whole block is copied). Returns the length.
int point_chars(float x, float y, const word_block& word, char* out) {
  int n = ps_number_chars(x, out);
  out[n++] = ' ';
  n += ps_number_chars(y, out + n);
  out[n++] = ' ';
  std::memcpy(out + n, word.text, sizeof word.text);
  return n + word.len;
}

void point_line(float x, float y, ps_op op) {
  char buf[48];
  const int n = point_chars(x, y, padded_word(ps_word(op)), buf);
  ps_line(std::string_view(buf, static_cast<std::size_t>(n)));
}

// Line-to records gathered and handed to the unit together: one hand-over per record costs
// more than writing the record. Whole records only, in their order; a run of points is
// gathered only while nothing else is written to the file, and handed over before anything
// else is.
class point_block {
 public:
  void add(float x, float y, const word_block& word) {
    // A record takes at most point_chars' 48 characters and its line end.
    if (n_ > static_cast<int>(sizeof buf_) - 64) flush();
    char* p = buf_ + n_;
    int n = point_chars(x, y, word, p);
    p[n++] = '\n';
    n_ += n;
  }
  void flush() {
    if (n_ == 0) return;
    wlines(psparams.ipsunit, std::string_view(buf_, static_cast<std::size_t>(n_)));
    n_ = 0;
    watch_output();
  }

 private:
  char buf_[16384];
  int n_ = 0;
};

point_block line_tos;

// Inside the page's range: neither clamped nor dropped. A NaN is neither above nor below.
inline bool writable(float v) { return v <= ps_coord_max && v >= -ps_coord_max; }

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

void ps_line(std::string_view text) {
  wline(psparams.ipsunit, text);
  watch_output();
}

std::string ps_outside_text(std::string_view text, ps_place where) {
  std::string s;
  s.reserve(text.size());
  for (const char c : text) {
    if (control_byte(c)) {
      s += '?';
    } else if (where == ps_place::string && (c == '\\' || c == '(' || c == ')')) {
      s += '\\';
      s += c;
    } else {
      s += c;
    }
  }
  return s;
}

void ps_output_watch_start() { output_loss_reported = false; }

void ps_close_file(const routine_id& id) {
  // The name is taken while the unit still holds it.
  const std::string name = unit_name(psparams.ipsunit);
  // A loss reported while the file was written is not reported again.
  if (unit_close(psparams.ipsunit) != 0 && !output_loss_reported) {
    report_output_loss(id, name, false);
  }
}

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

void ps_state_reset() {
  path_broken = false;
  last_move_dropped = false;
  frame_layer_reset();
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

const frame_kind draw_without_move{"Path begins with Draw instead of Move"};

void pslineto(float* x, float* y, int32_t n) {
  if (!psparams.lpspath && !path_broken) {
    setup_warning(pslineto_id, {"Path begins with Draw instead of Move"}, draw_without_move);
  }
  const word_block word = padded_word(ps_word(ps_op::line_to));
  for (int32_t i = 0; i < n; ++i) {
    if (!path_broken && writable(x[i]) && writable(y[i])) {
      line_tos.add(x[i], y[i], word);
      continue;
    }
    // A point to clamp or drop, or the new path after a dropped one: the gathered records go
    // first, so that the file keeps the order of the points.
    line_tos.flush();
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
  line_tos.flush();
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
