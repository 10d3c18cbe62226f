#include "gral/errframe.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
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

constexpr routine_id framecount_id{"framecount ", " 1.0", "13-12-2026"};

// The console's output unit: a held frame is written there when it is shown (only the console's
// lines are held).
constexpr int32_t console_unit = 6;

// One line of a frame without its values: cut after its first "=" that is not part of an arrow
// ("=>", "==>"), where an item's value follows; the words joined by one blank, a word holding a
// digit standing as "#".
void append_without_values(std::string& out, std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '=') continue;
    if (i + 1 < line.size() && (line[i + 1] == '=' || line[i + 1] == '>')) {
      while (i + 1 < line.size() && line[i + 1] == '=') ++i;  // the rest of the arrow
      continue;
    }
    line = line.substr(0, i + 1);
    break;
  }
  bool first = true;
  std::size_t i = 0;
  while (i < line.size()) {
    i = line.find_first_not_of(' ', i);
    if (i == std::string_view::npos) break;
    std::size_t j = line.find(' ', i);
    if (j == std::string_view::npos) j = line.size();
    const std::string_view word = line.substr(i, j - i);
    if (!first) out += ' ';
    first = false;
    const bool digit =
        std::any_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digit) {
      out += '#';
    } else {
      out += word;
    }
    i = j;
  }
}

std::vector<std::string> text_lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

struct frame_kind {
  std::string key;                  // routine, head size, message lines masked, a line each
  std::string routine;              // as the head names it
  std::vector<std::string> masked;  // the key's message lines
  int32_t more = 0;                 // saturates: a count is all the report needs
};

struct counted_frames {
  int32_t depth = 0;  // 0: no drawing or reading, every frame is shown
  frame_scope scope = frame_scope::drawing;
  std::vector<frame_kind> kinds;  // a handful: each is a different frame text of the program
};
counted_frames counting;

// The frame held from its head to its tail (only the innermost one can be).
struct held_frame {
  bool on = false;
  std::string routine;
  std::size_t head_end = 0;  // where its message lines begin in text
  std::string text;
};
held_frame held;

// Ends the hold and writes what it held: the frame is shown after all.
void show_held() {
  if (!held.on) return;
  held.on = false;
  console_hold(nullptr, nullptr);
  if (!held.text.empty()) wlines(console_unit, held.text);
  held.text.clear();
}

void begin_frame(const routine_id& id) {
  show_held();  // a frame inside a held frame: the outer one is shown
  if (counting.depth == 0) return;
  held.on = true;
  held.routine = std::string(id.name.substr(0, id.name.find_last_not_of(' ') + 1));
  held.text.clear();
  held.head_end = 0;
  console_hold(&held.text, show_held);
}

void head_written() {
  if (held.on) held.head_end = held.text.size();
}

// At a plain tail: true when the frame is shown (and pauses), false when it is counted.
bool frame_shown_at_tail() {
  if (!held.on) return true;
  held.on = false;
  console_hold(nullptr, nullptr);
  // The key: the routine, the head's size (a warning's or an error's), the message lines
  // without values. Built in one buffer: a drawing may count millions of clamped points.
  static std::string key;
  key.assign(held.routine);
  key += '\n';
  key += std::to_string(held.head_end);
  key += '\n';
  const std::string_view message =
      std::string_view(held.text).substr(std::min(held.head_end, held.text.size()));
  for (std::size_t at = 0; at < message.size();) {
    std::size_t end = message.find('\n', at);
    if (end == std::string_view::npos) end = message.size();
    append_without_values(key, message.substr(at, end - at));
    key += '\n';
    at = end + 1;
  }
  for (frame_kind& k : counting.kinds) {
    if (k.key != key) continue;
    if (k.more < INT32_MAX) ++k.more;
    held.text.clear();
    return false;
  }
  // The masked message lines are the key's, after its routine and head size.
  std::vector<std::string> lines = text_lines(key);
  frame_kind k{key, held.routine, {lines.begin() + 2, lines.end()}, 0};
  counting.kinds.push_back(std::move(k));
  wlines(console_unit, held.text);
  held.text.clear();
  return true;
}

// What the report names a kind by: of its message lines with a word in them, one that the
// fewest other kinds of the drawing or reading have at the same place, a plain message first
// (no value in it) and the first of those; a line with a value cut off is followed by the frame's
// last line, and when other kinds have that line too, it goes with the first line that sets it
// apart from them. So a clamp to xmax reads "x in meters = ==> reset to xmax =", or "==> reset to
// xmax =" beside a clamp to xmin, a dropped y "y in meters = ==> point dropped: not a finite
// number", a wrong direction letter "longitude direction".
std::string label_of(const frame_kind& k) {
  const std::vector<std::string>& m = k.masked;
  auto has_letter = [](const std::string& l) {
    return std::any_of(l.begin(), l.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
  };
  auto plain = [](const std::string& l) {
    return l.find('#') == std::string::npos && (l.empty() || l.back() != '=');
  };
  auto same_at = [&](const frame_kind& o, std::size_t i) {
    return &o != &k && i < o.masked.size() && o.masked[i] == m[i];
  };
  auto shared = [&](std::size_t i) {
    return std::count_if(counting.kinds.begin(), counting.kinds.end(),
                         [&](const frame_kind& o) { return same_at(o, i); });
  };
  std::size_t best = m.size();
  for (std::size_t i = 0; i < m.size(); ++i) {
    if (!has_letter(m[i])) continue;
    if (best == m.size()) {
      best = i;
      continue;
    }
    const auto si = shared(i);
    const auto sb = shared(best);
    if (si < sb || (si == sb && plain(m[i]) && !plain(m[best]))) best = i;
  }
  if (best == m.size()) return std::string();
  auto join = [&](std::size_t a, std::size_t b) {
    return a < b ? m[a] + " " + m[b] : m[b] + " " + m[a];
  };
  if (shared(best) > 0) {
    for (std::size_t j = 0; j < m.size(); ++j) {
      if (j == best || !has_letter(m[j])) continue;
      const bool apart =
          std::none_of(counting.kinds.begin(), counting.kinds.end(),
                       [&](const frame_kind& o) { return same_at(o, best) && same_at(o, j); });
      if (apart) return join(best, j);
    }
  }
  // A line with its value cut off says what was looked at; the last line says what was done.
  std::size_t last = m.size();
  while (last > 0 && !has_letter(m[last - 1])) --last;
  if (!plain(m[best]) && last > 0 && last - 1 != best) return join(best, last - 1);
  return m[best];
}

// The frames counted in the drawing or reading that ends, in one frame without a pause: the
// answers that follow belong to the questions, not to the frames.
void report_counted_frames() {
  if (std::none_of(counting.kinds.begin(), counting.kinds.end(),
                   [](const frame_kind& k) { return k.more > 0; }))
    return;
  warninghead(framecount_id);
  wrfmt(iocom.isou, "(1x,a)",
        {counting.scope == frame_scope::drawing ? "MORE FRAMES OF KINDS SHOWN IN THIS DRAWING"
                                                : "MORE FRAMES OF KINDS SHOWN IN THIS READING"});
  for (const frame_kind& k : counting.kinds) {
    if (k.more > 0) {
      wrfmt(iocom.isou, "(1x,a,1x,i10,1x,a)", {ftext<11>(k.routine), k.more, label_of(k)});
    }
  }
  wrfmt(iocom.isou, "(1x,a)", {"==> COUNTED, NOT SHOWN ONE BY ONE"});
  wline(iocom.ieou, slash_line);
}

}  // namespace

void message_line(int32_t unit, std::string_view text) { wrfmt(unit, "(5(x,a))", {text}); }

void errorhead(const routine_id& id) {
  begin_frame(id);
  wline(iocom.ieou, star_line);
  wline(iocom.ieou, star_line);
  framed("***", " ");
  framed("***", routine_field(id.name));
  framed("***", " ");
  framed("***", "               ERROR               ");
  framed("***", " ");
  wline(iocom.ieou, star_line);
  wline(iocom.ieou, star_line);
  head_written();
}

void warninghead(const routine_id& id) {
  begin_frame(id);
  wline(iocom.ieou, slash_line);
  framed("///", routine_field(id.name));
  framed("///", "              WARNING              ");
  wline(iocom.ieou, slash_line);
  head_written();
}

bool pause_met_end() { return pause_hit_end; }

void errortail00() {
  if (!frame_shown_at_tail()) {
    pause_hit_end = true;  // counted: no pause, no input taken
    return;
  }
  pause_hit_end = !iocom.lpause;
  if (iocom.lpause) return_pause();
  wline(iocom.ieou, star_line);
}

void warningtail00() {
  if (!frame_shown_at_tail()) {
    pause_hit_end = true;
    return;
  }
  pause_hit_end = !iocom.lpause;
  if (iocom.lpause) return_pause();
  wline(iocom.ieou, slash_line);
}

void errortail01(int32_t ilevel) {
  show_held();  // it asks: shown whatever its kind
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
}

void errorstop(int32_t ilevel) {
  if (ilevel >= 0 && ilevel <= 2) show_held();  // it asks or stops: the frame is shown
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
  show_held();  // a head whose tail never came
  report_counted_frames();
  counting.kinds.clear();
}

void frames_counted_abandon() {
  show_held();
  if (counting.depth > 0) --counting.depth;
  if (counting.depth == 0) counting.kinds.clear();
}

void frame_asks_question() { show_held(); }

void frame_layer_reset() {
  console_hold(nullptr, nullptr);
  held = held_frame{};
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
