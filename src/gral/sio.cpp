/*
 * Holds the console record iocom. initsio returns it to its start values and lists them under the
 * routine's heading, closed by the menu tail.
 */
#include "gral/sio.h"

#include <string_view>

#include "gral/fmtio.h"
#include "gral/headtail.h"
#include "gral/units.h"

namespace tavrin {

iocom_rec iocom;

namespace {

constexpr routine_id id_initsio{"initsio    ", " 3.0", "08-03-2000"};

}  // namespace

void initsio() {
  // The record is cleared before anything is written, so the listing goes to the default output
  // unit 6 and shows the start values, not those of an earlier run.
  iocom.clear();
  submenuhead(id_initsio);
  wrfmt(iocom.isou, "(x,a)", {"INITIALIZING INPUT/OUTPUT"});
  // The 29-character label, then a unit number (i2) or a switch as T or F (l2).
  wrfmt(iocom.isou, "(x,a,x,i2)", {"standard  input unit        =", iocom.isiu});
  wrfmt(iocom.isou, "(x,a,x,i2)", {"standard output unit        =", iocom.isou});
  wrfmt(iocom.isou, "(x,a,x,i2)", {"error     input unit        =", iocom.ieiu});
  wrfmt(iocom.isou, "(x,a,x,i2)", {"error    output unit        =", iocom.ieou});
  // On a fresh record the three output levels print as T, T and F.
  wrfmt(iocom.isou, "(x,a,x,l2)", {"minimum output enabled      :", iocom.lwito(1)});
  wrfmt(iocom.isou, "(x,a,x,l2)", {"more    output enabled      :", iocom.lwito(2)});
  wrfmt(iocom.isou, "(x,a,x,l2)", {"maximum output enabled      :", iocom.lwito(3)});
  wrfmt(iocom.isou, "(x,a,x,l2)", {"command file open status    :", iocom.lcomf});
  wrfmt(iocom.isou, "(x,a,x,l2)", {"plot    file open status    :", iocom.lplotf});
  wrfmt(iocom.isou, "(x,a,x,l2)", {"pause after warning or error:", iocom.lpause});
  menutail();
}

}  // namespace tavrin
