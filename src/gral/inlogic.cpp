#include "gral/inlogic.h"

#include <string>
#include <string_view>

#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/headtail.h"
#include "gral/sio.h"
#include "gral/textlib.h"
#include "gral/units.h"

namespace tavrin {
namespace {

constexpr routine_id id_inlogicdef{"inlogicdef ", " 1.2", "02-05-99  "};
constexpr routine_id id_inlogicdef2{"inlogicdef2", " 1.0", "08-03-2000"};

constexpr std::string_view dot_line = " ..........................................";

// How one of the two routines talks: its units, its identity, and whether output level 2
// governs its dot and explanation lines (inlogicdef) or they are written regardless
// (inlogicdef2, dot lines once before and once after).
struct asker {
  int32_t inunit;  // inlogicdef2 only: inlogicdef reads iocom.isiu as it stands at each try
  int32_t outunit;
  routine_id id;
  bool by_level;
  read_kind kind;
  std::string_view layout;  // of its own lines: a blank before each text item
};

void help_table(const asker& a) {
  submenuhead(a.id);
  wrfmt(a.outunit, a.layout, {"   To         type           "});
  wrfmt(a.outunit, a.layout, {"-----------------------------"});
  wrfmt(a.outunit, a.layout, {"get help      h or H         "});
  wrfmt(a.outunit, a.layout, {"answer Yes    y or Y or 1    "});
  wrfmt(a.outunit, a.layout, {"answer No     n or N or 0    "});
  wrfmt(a.outunit, a.layout, {"use default   Carriage Return"});
  menutail();
}

std::string_view yes_no(bool v) { return v ? "Yes" : "No "; }

void ask(const asker& a, bool& lval, std::string_view question, bool ldef, int32_t& ierr) {
  ierr = 0;
  const std::string_view q = trimmed(question);
  if (!a.by_level) wline(a.outunit, dot_line);

  std::string line;
  for (;;) {
    const bool more = a.by_level ? static_cast<bool>(iocom.lwito(2)) : true;
    if (a.by_level && more) wline(a.outunit, dot_line);
    wrfmt(a.outunit, a.layout, {q, "?"});
    if (more) {
      wrfmt(a.outunit, a.layout, {"Enter", "(0/1)(n/y)(N/Y)"});
      wrfmt(a.outunit, a.layout, {"or return for default value or h for help"});
      wrfmt(a.outunit, a.layout, {"Default =", yes_no(ldef)});
    }

    // The console's answer unit is looked up on each try: a command file may end in between.
    const int32_t unit = a.by_level ? iocom.isiu : a.inunit;
    const int st = rline(unit, line, a.kind);
    if (st == read_reask) continue;  // a command file ended: the keyboard gets the question
    if (st == read_eof) {
      // An input that has ended takes the default (STOP/RESUME); the answers of the dialogue
      // never get here, since the end of the keyboard ends the run inside rline.
      lval = ldef;
      break;
    }
    if (st != read_ok) {
      errorhead(a.id, frame_each_time);
      wrfmt(a.outunit, a.layout, {"could not read answer to", question});
      wrfmt(a.outunit, a.layout, {"==> WILL ASK QUESTION AGAIN"});
      frame_asks_question();  // the question follows: the frame says why, every time
      errortail00();
      // A read that keeps failing while nothing is left to pause on would ask without end:
      // a STOP/RESUME question then takes its default, an answer of the dialogue ends the run.
      if (pause_met_end()) {
        if (a.kind != read_kind::answer) {
          lval = ldef;
          break;
        }
        end_of_keyboard();
      }
      continue;
    }

    const char c = line.empty() ? ' ' : line[0];
    if (c == 'y' || c == 'Y' || c == '1') {
      lval = true;
      break;
    }
    if (c == 'n' || c == 'N' || c == '0') {
      lval = false;
      break;
    }
    if (c == '\n' || c == '\r' || c == ' ') {
      lval = ldef;
      break;
    }
    if (c != 'h' && c != 'H') {
      errorhead(a.id, frame_each_time);
      wrfmt(a.outunit, a.layout, {"incorrect answer:", std::string(1, c)});
      wrfmt(a.outunit, a.layout, {"==> WILL ASK QUESTION AGAIN"});
      frame_asks_question();
      errortail00();
    }
    help_table(a);
  }

  wrfmt(a.outunit, a.layout, {"New value = ", yes_no(lval)});
  if (a.by_level ? static_cast<bool>(iocom.lwito(2)) : true) wline(a.outunit, dot_line);
}

}  // namespace

void inlogicdef(bool& lval, std::string_view question, bool ldef, int32_t& ierr) {
  ask({iocom.isiu, iocom.isou, id_inlogicdef, true, read_kind::answer, "(5(1x,a))"}, lval, question,
      ldef, ierr);
}

void inlogicdef2(bool& lval, std::string_view question, bool ldef, int32_t inunit, int32_t outunit,
                 int32_t& ierr) {
  ask({inunit, outunit, id_inlogicdef2, false, read_kind::decision, "(4(1x,a))"}, lval, question,
      ldef, ierr);
}

}  // namespace tavrin
