#include "gral/errframe.h"

#include <string>
#include <string_view>

#include "gral/editfmt.h"
#include "gral/figures.h"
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
  std::string s(" ");
  s += border;
  put_x(s);
  put_a(s, text, 35);
  put_x(s);
  s += border;
  wline(iocom.ieou, s);
}

// The head's routine field is assigned to the 35 columns (left-justified), so it never shifts.
ftext<35> routine_field(std::string_view name) {
  std::string f("       subroutine ");
  f += name;
  return ftext<35>(f);
}

void emsg(std::string_view text) { message_line(iocom.ieou, text); }

// The RETURN pause. The answer itself is not used. A read error asks again; an input that has
// ended ends the pause (the run goes on and meets the end at its next question).
bool pause_hit_end = false;

void return_pause() {
  std::string line;
  for (;;) {
    emsg(iocom.lcomf ? "===> HIT RETURN TO RESUME COMMANDS" : "===> HIT RETURN TO CONTINUE");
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

[[noreturn]] void stop_run(int status) {
  wline(iocom.ieou, star_line);
  throw run_stop{status};
}

void author_lines() {
  emsg("Copying the above information");
  emsg("and sending it to the program author");
  emsg("might be helpful");
}

void twilight_lines() {
  emsg("ENTERING THE TWILIGHT ZONE OF COMPUTING !");
  emsg("THE VALIDITY OF WHAT FOLLOWS IS QUESTIONABLE");
}

// The notice of the outdated tails: an hourglass of "@" around the routine's name.
void outdated_figure(std::string_view routine) {
  static constexpr int inner[] = {24, 20, 16, 12, 8, 4};
  auto row = [](int n) {
    const int side = (24 - n) / 2;
    std::string s(" ");
    s.append(static_cast<std::size_t>(side), ' ');
    s.append(static_cast<std::size_t>(n), '@');
    s.append(static_cast<std::size_t>(side), ' ');
    wline(iocom.ieou, s);
  };
  for (int n : inner) row(n);
  row(24);
  emsg(std::string("OUTDATED    ") + std::string(routine));
  row(24);
  for (int k = 5; k >= 0; --k) row(inner[k]);
}

}  // namespace

void message_line(int32_t unit, std::string_view text) { wline_items(unit, {text}); }

void errorhead(std::string_view name, std::string_view /*version*/, std::string_view /*date*/) {
  wline(iocom.ieou, star_line);
  wline(iocom.ieou, star_line);
  framed("***", " ");
  framed("***", routine_field(name));
  framed("***", " ");
  framed("***", "               ERROR               ");
  framed("***", " ");
  wline(iocom.ieou, star_line);
  wline(iocom.ieou, star_line);
}

void warninghead(std::string_view name, std::string_view /*version*/, std::string_view /*date*/) {
  wline(iocom.ieou, slash_line);
  framed("///", routine_field(name));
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
    emsg("RECOVERABLE ERROR ====> CAN RESUME EXECUTION");
    ldef = false;
  } else {
    sorryface();
    emsg("UNRECOVERABLE ERROR =====> QUITTING ADVISED");
    ldef = true;
  }
  if (decide("STOP", ldef)) {
    emsg("EXECUTION STOPPED AFTER ERROR");
    stop_run(0);
  }
  if (ilevel == 1) {
    twilight_lines();
  } else {
    emsg("RESUMING EXECUTION");
  }
  return_pause();
  wline(iocom.ieou, star_line);
}

void errorstop(int32_t ilevel) {
  switch (ilevel) {
    case 0:
      emsg("RECOVERABLE ERROR ==> RESUMING EXECUTION ADVISED");
      if (decide("RESUME", true)) {
        emsg("RESUMING EXECUTION");
        return;
      }
      emsg("EXECUTION STOPPED BY USER");
      emsg("AFTER RECOVERABLE ERROR");
      stop_run(0);
    case 1:
      sorryface();
      emsg("UNRECOVERABLE ERROR ==> QUITTING ADVISED");
      if (decide("STOP", true)) {
        emsg("EXECUTION STOPPED BY USER");
        emsg("AFTER UNRECOVERABLE ERROR");
        author_lines();
        stop_run(0);
      }
      twilight_lines();
      emsg("RESUMING EXECUTION");
      return;
    case 2:
      sorryface();
      emsg("UNRECOVERABLE ERROR");
      emsg("EXECUTION STOPPED BY PROGRAM");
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
