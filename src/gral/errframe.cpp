#include "gral/errframe.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "gral/figures.h"
#include "gral/fmtio.h"
#include "gral/ftext.h"
#include "gral/headtail.h"
#include "gral/inlogic.h"
#include "gral/sio.h"
#include "gral/units.h"

namespace tavrin {
namespace {

constexpr std::string_view star_line = " *******************************************";
constexpr std::string_view slash_line = " ///////////////////////////////////////////";

// A framed line: the border, a blank, the text in a 35-column field (right-justified when
// shorter, cut when longer), a blank and the border again.
void framed(std::string_view border, std::string_view text) {
  wrfmt(iocom.ieou, "(1x,a,1x,a35,1x,a)", {border, text, border});
}

// The head's routine field is assigned to the 35 columns (left-justified), so it never shifts.
ftext<35> routine_field(std::string_view name) {
  std::string f("       subroutine ");
  f += name;
  return ftext<35>(f);
}

// The RETURN pause. The answer itself is not used. A read error asks again; an input that has
// ended ends the pause (the run goes on and meets the end at its next question).
bool pause_hit_end = false;

void return_pause() {
  std::string line;
  for (;;) {
    message_line(iocom.ieou, iocom.lcomf ? "===> HIT RETURN TO RESUME COMMANDS"
                                         : "===> HIT RETURN TO CONTINUE");
    const int st = rline(iocom.ieiu, line, read_kind::pause);
    pause_hit_end = st == read_eof;
    if (st != read_error) return;
  }
}

// The STOP or RESUME question on the error units, starting from its default.
bool decide(std::string_view question, bool ldef) {
  bool lval = ldef;
  int32_t ierr = 0;
  inlogicdef2(lval, question, lval, iocom.ieiu, iocom.ieou, ierr);
  return lval;
}

// A STOP taken by default because the keyboard had ended was nobody's choice: status 1, so a
// script that ran out of answers never passes for a finished run.
[[noreturn]] void stop_run(int status) {
  wline(iocom.ieou, star_line);
  throw run_stop{console_input_ended() ? 1 : status};
}

void author_lines() {
  message_line(iocom.ieou, "Copying the above information");
  message_line(iocom.ieou, "and sending it to the program author");
  message_line(iocom.ieou, "might be helpful");
}

void twilight_lines() {
  message_line(iocom.ieou, "ENTERING THE TWILIGHT ZONE OF COMPUTING !");
  message_line(iocom.ieou, "THE VALIDITY OF WHAT FOLLOWS IS QUESTIONABLE");
}

// The notice of the outdated tails: an hourglass of "@" around the routine's name.
void outdated_figure(std::string_view routine) {
  static constexpr int inner[] = {24, 20, 16, 12, 8, 4};
  // A row of n "@" centred in 24 columns.
  auto bar = [](int n) {
    const std::string side(static_cast<std::size_t>((24 - n) / 2), ' ');
    return side + std::string(static_cast<std::size_t>(n), '@') + side;
  };
  for (int n : inner) message_line(iocom.ieou, bar(n));
  message_line(iocom.ieou, bar(24));
  wrfmt(iocom.ieou, "(1x,a,a)", {"OUTDATED    ", routine});
  message_line(iocom.ieou, bar(24));
  for (int k = 5; k >= 0; --k) message_line(iocom.ieou, bar(inner[k]));
}

// ---- frames held within a drawing or a reading ----

void write_errorhead(const routine_id& id);
void write_warninghead(const routine_id& id);

constexpr routine_id framecount_id{"framecount ", " 1.0", "13-12-2026"};

// The console's output unit: a held frame is written there when it is shown (only the console's
// lines are held).
constexpr int32_t console_unit = 6;

// A kind met in the drawing or reading in progress.
struct kind_count {
  const frame_kind* kind = nullptr;  // an explicit kind: known by its address alone
  const char* file = nullptr;        // else the routine and the head's place and size
  int line = 0;
  bool error = false;
  std::string name;   // the routine's field as the head was given it (the first frame's, which
                      // the report names)
  std::string label;  // the code's, else the first frame's first message line as printed
  bool asks = false;  // a frame of it asked: every one is shown from then on
  int32_t more = 0;   // saturates: a count is all the report needs

  bool is(const routine_id& id, const frame_site& site, bool err) const {
    if (site.kind != nullptr) return kind == site.kind;
    return kind == nullptr && line == site.line && error == err &&
           (file == site.file || std::strcmp(file, site.file) == 0) && name == id.name;
  }
};

struct counted_frames {
  int32_t depth = 0;  // 0: no drawing or reading, every frame is shown
  frame_scope scope = frame_scope::drawing;
  std::vector<kind_count> kinds;  // a handful: each a frame site of the program
};
counted_frames counting;

// A frame between its head and its tail within a drawing or reading.
enum class frame_mode : uint8_t {
  held,     // the first of its kind: held, shown at its tail (or before, when it asks)
  shown,    // written as it comes
  counted,  // its console lines are dropped unedited; no pause
};
constexpr std::size_t no_kind = SIZE_MAX;  // a frame of frame_each_time: counted under none
struct open_frame {
  frame_mode mode = frame_mode::shown;
  std::size_t kind = no_kind;  // in counting.kinds
  routine_id id;               // to write its head after all, when a counted frame asks
  bool error = false;
};
std::vector<open_frame> open_frames;  // innermost last: a frame inside another one

// The held text of the innermost held frame (only one is held at a time) and where its
// message lines begin.
std::string held_text;
std::size_t held_head_end = 0;

void release_console();

// The first message line of a held frame as printed, without the blanks around it: what names
// a kind that the code gave no label.
std::string first_message_line() {
  std::string_view m =
      std::string_view(held_text).substr(std::min(held_head_end, held_text.size()));
  m = m.substr(0, m.find('\n'));
  const std::size_t a = m.find_first_not_of(' ');
  if (a == std::string_view::npos) return std::string();
  return std::string(m.substr(a, m.find_last_not_of(' ') + 1 - a));
}

// Ends the hold of a held frame and writes what it held: it is shown after all. A kind without
// a label of the code's takes its first message line, if it has come.
void show_held(open_frame& f) {
  if (f.mode != frame_mode::held) return;
  f.mode = frame_mode::shown;
  console_hold(nullptr, nullptr);
  kind_count& k = counting.kinds[f.kind];
  if (k.label.empty()) k.label = first_message_line();
  if (!held_text.empty()) wlines(console_unit, held_text);
  held_text.clear();
}

// The innermost frame asks a question: it is shown whole, and every later frame of its kind
// too. A counted frame has dropped its lines: its head is written, so the question is framed.
void frame_asks(open_frame& f) {
  if (f.kind != no_kind) counting.kinds[f.kind].asks = true;
  if (f.mode == frame_mode::held) {
    show_held(f);
  } else if (f.mode == frame_mode::counted) {
    f.mode = frame_mode::shown;
    console_drop(nullptr);
    kind_count& k = counting.kinds[f.kind];
    if (k.more > 0 && k.more < INT32_MAX) --k.more;
    f.error ? write_errorhead(f.id) : write_warninghead(f.id);
  }
}

// A console read while a frame is held or counted: the question is never asked behind it.
void release_console() {
  if (!open_frames.empty()) frame_asks(open_frames.back());
}

// The console as the innermost open frame wants it: held, dropped, or written.
void console_for_innermost() {
  console_hold(nullptr, nullptr);
  console_drop(nullptr);
  if (open_frames.empty()) return;
  const open_frame& f = open_frames.back();
  if (f.mode == frame_mode::held) console_hold(&held_text, release_console);
  if (f.mode == frame_mode::counted) console_drop(release_console);
}

// At a head within a drawing or reading: true when the head is written (the frame is shown,
// or held as the first of its kind), false when the frame is counted.
bool begin_frame(const routine_id& id, const frame_site& site, bool error) {
  if (counting.depth == 0) return true;
  if (!open_frames.empty()) show_held(open_frames.back());  // the outer one is shown
  open_frame f{frame_mode::shown, no_kind, id, error};
  if (site.kind == nullptr || !site.kind->shown_every_time()) {
    auto it = std::find_if(counting.kinds.begin(), counting.kinds.end(),
                           [&](const kind_count& k) { return k.is(id, site, error); });
    if (it == counting.kinds.end()) {
      kind_count k;
      k.kind = site.kind;
      k.file = site.file;
      k.line = site.line;
      k.error = error;
      k.name = std::string(id.name);
      if (site.label != nullptr) k.label = site.label;
      counting.kinds.push_back(std::move(k));
      it = counting.kinds.end() - 1;
      f.mode = frame_mode::held;
      held_text.clear();
      held_head_end = 0;
    } else if (!it->asks) {
      f.mode = frame_mode::counted;
      if (it->more < INT32_MAX) ++it->more;
    }
    f.kind = static_cast<std::size_t>(it - counting.kinds.begin());
  }
  open_frames.push_back(f);
  console_for_innermost();
  return f.mode != frame_mode::counted;
}

void head_written() {
  if (!open_frames.empty() && open_frames.back().mode == frame_mode::held) {
    held_head_end = held_text.size();
  }
}

// At a plain tail: true when the frame is shown (and pauses), false when it was counted. The
// frame stays open until end_frame, after its pause and closing line.
bool frame_shown_at_tail() {
  if (open_frames.empty()) return true;
  open_frame& f = open_frames.back();
  if (f.mode == frame_mode::counted) {
    console_drop(nullptr);
    return false;
  }
  show_held(f);
  return true;
}

// After the tail: the frame is closed; an outer frame that is counted drops again.
void end_frame() {
  if (open_frames.empty()) return;
  open_frames.pop_back();
  console_for_innermost();
}

// Every open frame written as it comes: the drawing or reading ends or is left.
void show_open_frames() {
  for (open_frame& f : open_frames) {
    show_held(f);
    f.mode = frame_mode::shown;
  }
  open_frames.clear();
  console_hold(nullptr, nullptr);
  console_drop(nullptr);
}

// The frames counted in the drawing or reading that ends, in one frame without a pause: the
// answers that follow belong to the questions, not to the frames.
void report_counted_frames() {
  if (std::none_of(counting.kinds.begin(), counting.kinds.end(),
                   [](const kind_count& k) { return k.more > 0; }))
    return;
  warninghead(framecount_id);
  wrfmt(iocom.isou, "(1x,a)",
        {counting.scope == frame_scope::drawing ? "MORE FRAMES OF KINDS SHOWN IN THIS DRAWING"
                                                : "MORE FRAMES OF KINDS SHOWN IN THIS READING"});
  for (const kind_count& k : counting.kinds) {
    if (k.more > 0) {
      wrfmt(iocom.isou, "(1x,a,1x,i10,1x,a)", {ftext<11>(k.name), k.more, k.label});
    }
  }
  wrfmt(iocom.isou, "(1x,a)", {"==> COUNTED, NOT SHOWN ONE BY ONE"});
  wline(iocom.ieou, slash_line);
}

}  // namespace

const frame_kind frame_each_time{"", frame_kind::rule::shown_every_time};

void message_line(int32_t unit, std::string_view text) { wrfmt(unit, "(5(x,a))", {text}); }

namespace {

void write_errorhead(const routine_id& id) {
  wline(iocom.ieou, star_line);
  wline(iocom.ieou, star_line);
  framed("***", " ");
  framed("***", routine_field(id.name));
  framed("***", " ");
  framed("***", "               ERROR               ");
  framed("***", " ");
  wline(iocom.ieou, star_line);
  wline(iocom.ieou, star_line);
}

void write_warninghead(const routine_id& id) {
  wline(iocom.ieou, slash_line);
  framed("///", routine_field(id.name));
  framed("///", "              WARNING              ");
  wline(iocom.ieou, slash_line);
}

// What a tail does when its frame asks or stops: the frame is shown whole.
void innermost_asks() {
  if (!open_frames.empty()) frame_asks(open_frames.back());
}

}  // namespace

void errorhead(const routine_id& id, frame_site site) {
  if (!begin_frame(id, site, true)) return;
  write_errorhead(id);
  head_written();
}

void warninghead(const routine_id& id, frame_site site) {
  if (!begin_frame(id, site, false)) return;
  write_warninghead(id);
  head_written();
}

bool pause_met_end() { return pause_hit_end; }

void errortail00() {
  if (!frame_shown_at_tail()) {
    pause_hit_end = true;  // counted: no pause, no input taken
  } else {
    pause_hit_end = !iocom.lpause;
    if (iocom.lpause) return_pause();
    wline(iocom.ieou, star_line);
  }
  end_frame();
}

void warningtail00() {
  if (!frame_shown_at_tail()) {
    pause_hit_end = true;
  } else {
    pause_hit_end = !iocom.lpause;
    if (iocom.lpause) return_pause();
    wline(iocom.ieou, slash_line);
  }
  end_frame();
}

void errortail01(int32_t ilevel) {
  innermost_asks();  // it asks: shown whatever its kind
  bool ldef;
  if (ilevel == 0) {
    message_line(iocom.ieou, "RECOVERABLE ERROR ====> CAN RESUME EXECUTION");
    ldef = false;
  } else {
    sorryface();
    message_line(iocom.ieou, "UNRECOVERABLE ERROR =====> QUITTING ADVISED");
    ldef = true;
  }
  if (decide("STOP", ldef)) {
    message_line(iocom.ieou, "EXECUTION STOPPED AFTER ERROR");
    stop_run(0);
  }
  if (ilevel == 1) {
    twilight_lines();
  } else {
    message_line(iocom.ieou, "RESUMING EXECUTION");
  }
  return_pause();
  wline(iocom.ieou, star_line);
  end_frame();
}

void errorstop(int32_t ilevel) {
  if (ilevel >= 0 && ilevel <= 2) innermost_asks();  // it asks or stops: the frame is shown
  switch (ilevel) {
    case 0:
      message_line(iocom.ieou, "RECOVERABLE ERROR ==> RESUMING EXECUTION ADVISED");
      if (decide("RESUME", true)) {
        message_line(iocom.ieou, "RESUMING EXECUTION");
        return;
      }
      message_line(iocom.ieou, "EXECUTION STOPPED BY USER");
      message_line(iocom.ieou, "AFTER RECOVERABLE ERROR");
      stop_run(0);
    case 1:
      sorryface();
      message_line(iocom.ieou, "UNRECOVERABLE ERROR ==> QUITTING ADVISED");
      if (decide("STOP", true)) {
        message_line(iocom.ieou, "EXECUTION STOPPED BY USER");
        message_line(iocom.ieou, "AFTER UNRECOVERABLE ERROR");
        author_lines();
        stop_run(0);
      }
      twilight_lines();
      message_line(iocom.ieou, "RESUMING EXECUTION");
      return;
    case 2:
      sorryface();
      message_line(iocom.ieou, "UNRECOVERABLE ERROR");
      message_line(iocom.ieou, "EXECUTION STOPPED BY PROGRAM");
      author_lines();
      stop_run(1);
    default:
      return;  // any other level decides nothing
  }
}

void frames_counted_begin(frame_scope scope) {
  if (counting.depth++ > 0) return;
  counting.scope = scope;
  counting.kinds.clear();
}

void frames_counted_end() {
  if (counting.depth == 0) return;
  if (--counting.depth > 0) return;
  show_open_frames();  // a head whose tail never came
  report_counted_frames();
  counting.kinds.clear();
}

void frames_counted_abandon() {
  if (counting.depth > 0) {
    show_open_frames();
    --counting.depth;
  }
  if (counting.depth == 0) counting.kinds.clear();
}

void frame_asks_question() { innermost_asks(); }

void frame_layer_reset() {
  console_hold(nullptr, nullptr);
  console_drop(nullptr);
  open_frames.clear();
  held_text.clear();
  held_head_end = 0;
  counting = counted_frames{};
  pause_hit_end = false;
}

void errortail0() {
  outdated_figure("errortail0");
  errortail00();
}

void warningtail0() {
  outdated_figure("warningtail0");
  warningtail00();
}

}  // namespace tavrin
