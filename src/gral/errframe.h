#pragma once
// Error and warning frames: heads, tails, the RETURN pause and the stop decision.
//
// Heads, tails, pause lines and decision lines go to iocom.ieou; the pause RETURN and the
// STOP/RESUME answers are read from iocom.ieiu, which stays the keyboard under a command file.
// The reporting routine writes its own lines between head and tail (as a rule on iocom.isou).
// A decision to end the run throws run_stop: status 0 when the user chose it (or let the default
// choose it), 1 when the program forces it (errorstop level 2).

#include <cstdint>
#include <string_view>

#include "gral/headtail.h"

namespace tavrin {

// What a frame is, for the frames counted within a drawing or a reading (below): the code that
// raises it says so, never its printed text, so that values (a name, a number) neither merge two
// kinds nor split one. A head's kind is by default its routine and the place of the head in the
// source: one site, one message. An explicit kind (static storage, known by its address) serves
// where one site raises several kinds or several sites raise one kind, or where a frame is never
// counted: the read error of a file the user has just named, a frame that ends its loop.
//
// The report of the counted frames names a kind by its label, given by the code as well: a
// kind's own, or a site's. A kind or site without one is named by its first frame's first
// message line as printed, which suits a message without values; a frame whose first line
// carries a value (a number, a name) gives a label, or the report would show that one value.
class frame_kind {
 public:
  enum class rule : uint8_t { counted, shown_every_time };
  constexpr explicit frame_kind(const char* label, rule r = rule::counted)
      : label_(label), rule_(r) {}
  frame_kind(const frame_kind&) = delete;
  frame_kind& operator=(const frame_kind&) = delete;
  constexpr bool shown_every_time() const { return rule_ == rule::shown_every_time; }
  constexpr const char* label() const { return label_; }

 private:
  const char* label_;
  rule rule_;
};

// The kind of every frame shown every time, whole and with its pause, inside a drawing or a
// reading as outside.
extern const frame_kind frame_each_time;

// Where a head is written: its call site by default, with or without a label, or an explicit
// kind. A helper that writes the head for its callers takes its caller's site the same way (a
// frame_site parameter defaulted to {}) and passes it on: else all its callers' frames would be
// one kind, counted under the first one met. The line comes first so that a label is never
// taken for a file name.
struct frame_site {
  const frame_kind* kind = nullptr;
  const char* file = nullptr;
  int line = 0;
  const char* label = nullptr;
  constexpr frame_site(int l = __builtin_LINE(), const char* f = __builtin_FILE())
      : file(f), line(l) {}
  constexpr explicit frame_site(const char* lab, int l = __builtin_LINE(),
                                const char* f = __builtin_FILE())
      : file(f), line(l), label(lab) {}
  constexpr frame_site(const frame_kind& k)  // NOLINT: a kind names its site
      : kind(&k), label(k.label()) {}
  // A helper's own label for its frames, where its caller gave none.
  constexpr frame_site labelled(const char* lab) const {
    frame_site s = *this;
    if (s.label == nullptr || *s.label == '\0') s.label = lab;
    return s;
  }
};

// The reporting routine's identity (routine_id of the headings). Only the name is printed.
void errorhead(const routine_id& id, frame_site site = {});
void warninghead(const routine_id& id, frame_site site = {});

// A message line of a frame: one blank, then the text (whose items carry their own blanks).
void message_line(int32_t unit, std::string_view text);

// Plain tails: pause for RETURN when iocom.lpause, then the closing star (slash) line.
void errortail00();
void warningtail00();

// Deciding tail: ilevel 0 advises resuming (default no stop), any other level advises stopping.
void errortail01(int32_t ilevel);

// Stop decision by level (0 ask RESUME, 1 ask STOP, 2 stop unasked, other: nothing).
// Writes no head and no closing line: the caller closes the frame, as a rule with errortail00.
void errorstop(int32_t ilevel);

// True when the last plain tail took no input: its pause found the error input ended, or it made
// no pause. A caller that retries a failed read after a frame uses it so that it never retries
// without consuming input.
bool pause_met_end();

// Outdated tails: a notice figure, then errortail00 / warningtail00.
void errortail0();
void warningtail0();

// ---- frames within a drawing or a reading ---------------------------------------------------
//
// A frame can fire once per element (a point, a label, a polygon side, a record, an event), and
// each one waits for RETURN: thousands of them trap a keyboard user and eat an answer file's
// lines. While a drawing (a grid, the location points, the epicentres, the stress symbols, the
// line-file menu, a page of nets) or a reading (a catalogue, a polygon, a line file, a data
// file) is in progress, the frames are bounded here, whoever writes them: a frame is held from
// its head to its tail; the first one of each kind is then shown with its pause, and the others
// of that kind are counted, neither shown nor paused. The counts are reported in one frame
// without a pause when the outermost drawing or reading ends, so that an answer file stays in
// step: at most one pause per kind of frame in a drawing or reading.
//
// The kind is the head's (frame_site above): it is known at the head, so a frame that is
// counted is decided there and its lines are never edited: the console writes are dropped until
// its tail. The first frame of a kind is held and shown at its tail; the report names a kind by
// its label. A frame of the kind frame_each_time is shown every time.
//
// A frame that asks a question keeps asking: it is shown whole, with its question, whatever its
// kind (errortail01 and errorstop, any read of the console while the frame is held, and a frame
// whose caller asks a question after its tail and says so with frame_asks_question), and from
// then on every frame of its kind in the drawing or reading is shown. A site whose frames ask
// says so at its head (frame_each_time): a frame counted before it turned out to ask has lost
// its message lines, and only its head is written before the question. A frame inside a held
// frame shows the outer one; inside a counted frame it is shown or counted by its own kind, and
// the outer one stays counted. Outside any drawing or reading every frame is shown.
enum class frame_scope { drawing, reading };

// A drawing or reading inside another one counts into the outer one, which reports.
void frames_counted_begin(frame_scope scope);
void frames_counted_end();
// Left by a stop of the run (an exception): what is held is shown, nothing is reported.
void frames_counted_abandon();

template <class Body>
void frames_counted(frame_scope scope, Body&& body) {
  frames_counted_begin(scope);
  try {
    body();
  } catch (...) {
    frames_counted_abandon();
    throw;
  }
  frames_counted_end();
}

// The frame in progress (between its head and its tail) ends in a question of its caller, asked
// after the tail: it is shown whole and pauses, as outside a drawing or reading.
void frame_asks_question();

// Back to no drawing or reading, nothing held, nothing counted: the start state of the run.
void frame_layer_reset();

}  // namespace tavrin
