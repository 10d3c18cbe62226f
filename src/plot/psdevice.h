#pragma once
// The PostScript device: its record, the words of the three dialects, the plot stream on
// unit 50 and the path primitives in points (a move, line-tos, the lazy stroke).
//
// Dialects (ipstype): 1 Compressed (macros of its prologue), 2 NeWS (plain operators),
// 3 Illustrator (an Illustrator 88 document).

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "gral/errframe.h"
#include "gral/farray.h"
#include "gral/ftext.h"
#include "gral/headtail.h"

namespace tavrin {

inline constexpr int32_t ps_plot_unit = 50;
inline constexpr int32_t ps_nfonts = 16;

// The line-to primitive's identity, also in the report of a draw without a current point.
inline constexpr routine_id pslineto_id{"pslineto   ", " 7.0", "18-07-2001"};
// The kind of the line-to's "Path begins with Draw instead of Move", which the path layer's draw
// raises too: one kind within a drawing (gral/errframe.h).
extern const frame_kind draw_without_move;

struct psparams_rec {
  int32_t ipsunit = 0;                 // plot-file unit, 50 from the first opening on
  int32_t ipsfont = 0;                 // current font 1..16
  int32_t ipstype = 0;                 // dialect 1..3
  int32_t ipspage = 0;                 // current page number
  bool lpspath = false;                // a path is started and not yet stroked
  float pstextsize = 0.0f;             // text size in points
  farray<ftext<22>, ps_nfonts> fonts;  // what selects font i in the dialect of the open file
  ftext<3> pssystem;                   // "P  ", "LUS" or "LA4"

  void clear() { *this = psparams_rec{}; }
};

extern psparams_rec psparams;

// Fills psparams.fonts with the font names of the dialect psparams.ipstype (1..3).
void ps_fill_fonts();

// The operator words of the dialect in use (psparams.ipstype); Illustrator has no path start
// (an empty word, and no line is written for it).
enum class ps_op { path_start, move, line_to, stroke, line_width };
std::string_view ps_word(ps_op op);

// One whole line of the plot file on psparams.ipsunit (buffered by the units layer; the line
// end is added).
void ps_line(std::string_view text);

// The first write of the plot file that the system refuses (a full disk, the file-size limit)
// is reported at once, by one error frame: "Could not write the whole PostScript plot file",
// the file's name, and that nothing more goes into it; the drawing goes on. Each opening starts
// the watch afresh; the close (ps_close_file) does not report a loss twice.
void ps_output_watch_start();

// Where a text from outside the system stands in the plot file: in a comment line (the title)
// or inside a string (...) that is shown.
enum class ps_place { comment, string };

// Every text the system did not write itself (a file name, an answer, a label or a name read
// from a file, the host's description) reaches the plot file through here, in every dialect. A
// control byte (below 32, and 127) is written as "?", one for one: a CR or LF would end the
// comment or the line and start a line of code, and the other ones have no glyph in the fonts.
// In a string, backslash and parentheses are escaped so that the string ends where it should.
// Bytes above 127 (the degree sign) are kept. The bytes of the data files never pass here.
std::string ps_outside_text(std::string_view text, ps_place where);

// The plot file closed; a loss of output that the writes did not report (the last block, which
// only the close hands over: the whole of a file under 64 KiB) is reported by the same frame,
// naming the file, under the routine given.
void ps_close_file(const routine_id& id);

// A coordinate or width as the plot file writes it: fixed point, 2 decimals, at most 10
// characters (fewer decimals for a value that needs more).
std::string ps_number(float v);

// A fixed field of the plot file (Fw.d, Iw): a value that does not fit is written right-aligned
// in a field widened to fit it, never as asterisks, so that the file stays readable PostScript.
std::string ps_field_f(float v, int w, int d);
std::string ps_field_i(int32_t v, int w);

// The primitives. psmoveto mode 0: a plain move; mode 1: start a path and move. Coordinates
// beyond +-9.9e7 points (infinities included) are clamped in the caller's storage with a
// warning frame each; a NaN coordinate is dropped (with a frame of its own) and breaks the path.
void psmoveto(float& x, float& y, int32_t mode);
void pslineto(float* x, float* y, int32_t n);
void psstrokepath();

// A drawing: a grid, a line file, the epicentres, a page of nets. Its frames (a clamp or a drop
// can fire once per point) are bounded by the frame layer: the first of each kind shows with its
// pause, the others are counted and reported once when the drawing ends (gral/errframe.h).
template <class Draw>
void ps_one_drawing(Draw&& draw) {
  frames_counted(frame_scope::drawing, std::forward<Draw>(draw));
}

// The device's start state between runs of a test process: no drawing open and nothing counted,
// no path broken by a dropped point. (Stroking an empty path mends the broken one as well, but
// a reset must not depend on what the stroke happens to do.)
void ps_state_reset();

// True when the last psmoveto dropped its point (not finite): a text placed by it is skipped.
bool ps_point_dropped();

// For a point written without the primitives (the Illustrator text object): an infinite x or y
// is clamped in place with the clamp's warning frame; true (after the frame) when x or y is a
// NaN, which cannot be written.
bool ps_point_not_finite(float& x, float& y);

}  // namespace tavrin
