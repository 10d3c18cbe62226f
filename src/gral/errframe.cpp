#include "gral/errframe.h"

#include <string>
#include <string_view>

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

}  // namespace

void message_line(int32_t unit, std::string_view text) { wrfmt(unit, "(5(x,a))", {text}); }

void errorhead(const routine_id& id) {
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

void warninghead(const routine_id& id) {
  wline(iocom.ieou, slash_line);
  framed("///", routine_field(id.name));
  framed("///", "              WARNING              ");
  wline(iocom.ieou, slash_line);
}

bool pause_met_end() { return pause_hit_end; }

void errortail00() {
  pause_hit_end = !iocom.lpause;
  if (iocom.lpause) return_pause();
  wline(iocom.ieou, star_line);
}

void warningtail00() {
  pause_hit_end = !iocom.lpause;
  if (iocom.lpause) return_pause();
  wline(iocom.ieou, slash_line);
}

void errortail01(int32_t ilevel) {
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

void errortail0() {
  outdated_figure("errortail0");
  errortail00();
}

void warningtail0() {
  outdated_figure("warningtail0");
  warningtail00();
}

}  // namespace tavrin
