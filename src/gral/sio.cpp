#include "gral/sio.h"

#include <string>
#include <string_view>

#include "gral/editfmt.h"
#include "gral/headtail.h"
#include "gral/units.h"

namespace tavrin {

iocom_rec iocom;

namespace {

// A value line: a blank, the 29-character label, a blank and the value in 2 columns, a unit
// number right-justified (i2) or a switch as T or F (l2).
void value_line(std::string_view label, const std::string& value) {
  wline_items(iocom.isou, {label, value});
}

}  // namespace

void initsio() {
  iocom.clear();
  submenuhead("initsio    ", " 3.0", "08-03-2000");
  wline(iocom.isou, " INITIALIZING INPUT/OUTPUT");
  value_line("standard  input unit        =", fmt_i(iocom.isiu, 2));
  value_line("standard output unit        =", fmt_i(iocom.isou, 2));
  value_line("error     input unit        =", fmt_i(iocom.ieiu, 2));
  value_line("error    output unit        =", fmt_i(iocom.ieou, 2));
  value_line("minimum output enabled      :", fmt_l(iocom.lwito(1), 2));
  value_line("more    output enabled      :", fmt_l(iocom.lwito(2), 2));
  value_line("maximum output enabled      :", fmt_l(iocom.lwito(3), 2));
  value_line("command file open status    :", fmt_l(iocom.lcomf, 2));
  value_line("plot    file open status    :", fmt_l(iocom.lplotf, 2));
  value_line("pause after warning or error:", fmt_l(iocom.lpause, 2));
  menutail();
}

}  // namespace tavrin
