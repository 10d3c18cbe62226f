/*
 * Controls every curve parameter from one place: scall resets them through each setter in turn,
 * prints a summary, or runs the CURVES PARAMETERS menu. The menu reads the shared records
 * pfixblock, plevblock and ptblock for display. It sends each choice to the setter that owns the
 * value, with inter 2, so the setter starts from its stored value and shows its own dialogue. The
 * setters' outputs land in scratch variables and are dropped here; what counts is what the setters
 * store in the records. scptend also reaches this menu, through scall(0), when it cannot complete
 * the running point.
 */
#include "curve/scall.h"

#include <array>
#include <string>
#include <string_view>

#include "curve/runpoint.h"
#include "curve/sclevel.h"
#include "curve/scparfix.h"
#include "gral/dialog.h"
#include "gral/fmtio.h"
#include "gral/headtail.h"
#include "gral/setup.h"
#include "gral/sio.h"

namespace tavrin {

namespace {

constexpr routine_id id_scall{"scall      ", " 7.0", "22-07-2008"};

// Scratch arguments of the setters: each setter overwrites them before it stores.
struct scratch {
  ftext<10> fixname;
  // Receives the names written by sclevel2 and scptnam through std::span<char>, and is then
  // dropped; the records keep their own copies.
  ftext<35> text;
  int32_t type = 0;
  float real = 0.0f;
  int32_t integer = 0;
};

void reset(int32_t inter) {
  submenuhead(id_scall);
  wrfmt(iocom.isou, "(1x,a)", {"INITIALIZING CURVES PARAMETERS"});
  scratch s;
  // Every entry is reset: first all four in use.
  int32_t n = max_fixed_params;
  scparfixnb(n, 1);
  for (int32_t j = 1; j <= max_fixed_params; ++j) {
    int32_t index = j;
    scparfix1(s.fixname, s.type, s.real, s.integer, s.text, index, inter);
  }
  // The count is set a second time, now under the caller's inter, after all entries have been
  // reset; n may already hold what the first call stored back.
  scparfixnb(n, inter);
  float levi = 0.0f, levf = 0.0f, levd = 0.0f;
  // These zeros and itype 2 are only the caller's values; a resetting inter takes sclevel2's
  // defaults instead.
  int32_t nlev = 0, itype = 2;
  sclevel2(levi, levf, levd, nlev, itype, s.text, inter);
  scptnam(s.text, inter);
  int32_t np = 0;
  // Order: name, count, then bounds and increment. These calls store only those fields; rnp, rnseg
  // and the label stay as they were until scptend runs.
  scptnp(np, inter);
  float pti = 0.0f, ptf = 0.0f, ptd = 0.0f;
  scptif(pti, ptf, inter);
  scptd(ptd, inter);
}

// The entries in use: the name in 10 columns (right-justified), the first 9 characters of the
// value text, the type and the entry's menu code.
void fixed_table() {
  wrfmt(iocom.isou, "(1x,a)", {"name       value     type   index"});
  // Bounded by both counts, so a stored nparfix above the maximum still prints at most
  // max_fixed_params rows.
  for (int32_t j = 1; j <= pfixblock.nparfix && j <= max_fixed_params; ++j) {
    // The last number is j itself: choosing j in the menu opens that entry, since choices
    // 1..nparfix go to scparfix1.
    wrfmt(iocom.isou, "(1x,a10,1x,a9,2x,i1,1x,'.......',i2)",
          {pfixblock.pfixname(j), pfixblock.pfixvalue(j), pfixblock.ipfixtype(j), j});
  }
}

// The blocks that the summary and the menu share, each under its own labels (the menu's carry
// the item codes).
void fixed_block(std::string_view max_label, std::string_view current_label) {
  wrfmt(iocom.isou, "(1x,a)", {"         1 - FIXED PARAMETERS"});
  wrfmt(iocom.isou, "(1x,a,1x,i6)", {max_label, max_fixed_params});
  wrfmt(iocom.isou, "(1x,a,1x,i6)", {current_label, pfixblock.nparfix});
  wrfmt(iocom.isou, "(1x,a)", {"current fixed parameters:"});
  fixed_table();
  wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
  wrfmt(iocom.isou, "(1x,a)", {"         2 - LEVEL PARAMETERS"});
}

// Initial, final, increment and single level value.
void level_values(const std::array<std::string_view, 4>& label) {
  wrfmt(iocom.isou, "(1x,a,1x,f8.3)", {label[0], plevblock.levi});
  wrfmt(iocom.isou, "(1x,a,1x,f8.3)", {label[1], plevblock.levf});
  wrfmt(iocom.isou, "(1x,a,1x,f8.3)", {label[2], plevblock.levd});
  // The single level value is levi again, because a single level sits at the initial value.
  wrfmt(iocom.isou, "(1x,a,1x,f8.3)", {label[3], plevblock.levi});
}

void running_point_block(const std::array<std::string_view, 7>& label) {
  wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
  wrfmt(iocom.isou, "(1x,a)", {"         3 - RUNNING POINT PARAMETERS"});
  // Row 0 shows the buffer size, not a field of the record.
  wrfmt(iocom.isou, "(1x,a,1x,i6)", {label[0], curve_buffer_size});
  wrfmt(iocom.isou, "(1x,a,1x,i6)", {label[1], ptblock.np});
  // rnseg, not np - 1: it reflects the last scptend, so it can lag behind an np changed since
  // then.
  wrfmt(iocom.isou, "(1x,a,1x,f8.3)", {label[2], ptblock.rnseg});
  wrfmt(iocom.isou, "(1x,a,1x,f8.3)", {label[3], ptblock.pti});
  wrfmt(iocom.isou, "(1x,a,1x,f8.3)", {label[4], ptblock.ptf});
  wrfmt(iocom.isou, "(1x,a,1x,f8.3)", {label[5], ptblock.ptd});
  wrfmt(iocom.isou, "(1x,a,1x,a)", {label[6], ptblock.ptname});
}

// Used for inter 6 only: the same blocks as the menu, with colon labels and no codes, and nothing
// is read back.
void summary() {
  submenuhead(id_scall);
  wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
  wrfmt(iocom.isou, "(1x,a)", {"                 CURVES"});
  fixed_block("max nb of fixed params    :", "current nb of fixed params:");
  wrfmt(iocom.isou, "(1x,a,1x,a)", {"level name ...............:", plevblock.levname});
  level_values({"level initial value ......:", "level final   value ......:",
                "level increment ..........:", "single level value .......:"});
  wrfmt(iocom.isou, "(1x,a,1x,i6)", {"nb of level curves .......:", plevblock.nlev});
  running_point_block(
      {"max nb of points .........:", "nb of points to draw .....:", "nb of segments to draw ...:",
       "initial value ............:", "final   value ............:", "increment ................:",
       "name .....................:"});
  menutail();
}

void show_menu() {
  submenuhead(id_scall);
  wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
  wrfmt(iocom.isou, "(1x,a)", {"           CURVES PARAMETERS"});
  wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
  fixed_block("max nb of fixed params ..........", "current nb of fixed params ...100");
  wrfmt(iocom.isou, "(1x,a,1x,i6)", {"nb of level curves ...........200", plevblock.nlev});
  level_values({"level initial value ..........210", "level final   value ..........210",
                "level increment ..............210", "single level value ...........210"});
  wrfmt(iocom.isou, "(1x,a,1x,a)", {"level name ...................210", plevblock.levname});
  running_point_block({"max nb of points ................", "nb of points to draw .........300",
                       "nb of segments to draw .......300", "initial value ................310",
                       "final   value ................310", "increment ....................320",
                       "name .........................330"});
  wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
  wrfmt(iocom.isou, "(1x,a)", {"EXIT ..........................99"});
  menutail();
}

void menu() {
  for (;;) {
    show_menu();
    // 99 is both the default and the exit code, so an empty answer leaves the menu.
    int32_t choice = 99;
    int32_t ierr = 0;
    inintegdefnp(choice, "your choice", 99, ierr);
    if (choice == 99) return;
    scratch s;
    // Checked before the switch: codes 1..nparfix name an entry, and when no entries are in use no
    // code falls in this range.
    if (choice >= 1 && choice <= pfixblock.nparfix) {
      int32_t index = choice;
      // inter 2: the setter starts from the stored entry and runs its dialogue.
      scparfix1(s.fixname, s.type, s.real, s.integer, s.text, index, 2);
      continue;
    }
    switch (choice) {
      case 100: {
        int32_t n = 0;
        scparfixnb(n, 2);
        break;
      }
      case 200:
      case 210: {
        float levi = 0.0f, levf = 0.0f, levd = 0.0f;
        int32_t nlev = 0;
        // 200 opens the level dialogue in count mode (type 1) and 210 in increment mode (type 2).
        // sclevel2 takes the type from the caller, since plevblock holds none.
        int32_t itype = choice == 200 ? 1 : 2;
        sclevel2(levi, levf, levd, nlev, itype, s.text, 2);
        break;
      }
      case 300: {
        int32_t np = 0;
        // Each running-point choice changes one field only; deriving ptd or np waits for scptend.
        scptnp(np, 2);
        break;
      }
      case 310: {
        float pti = 0.0f, ptf = 0.0f;
        scptif(pti, ptf, 2);
        break;
      }
      case 320: {
        float ptd = 0.0f;
        scptd(ptd, 2);
        break;
      }
      case 330:
        scptnam(s.text, 2);
        break;
      // Unknown codes redraw the menu.
      default:
        break;
    }
  }
}

}  // namespace

void scall(int32_t inter) {
  // inter 4 and 5 reset everything, and 4 then also runs the menu.
  if (inter_from_defaults(inter)) {
    reset(inter);
    if (inter_asks(inter)) menu();
    return;
  }
  // 6 prints the summary and returns before the asking test, although it is even.
  if (inter == 6) {
    summary();
    return;
  }
  if (inter_asks(inter)) menu();
}

}  // namespace tavrin
