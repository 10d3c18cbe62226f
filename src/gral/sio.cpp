#include "gral/sio.h"

#include <string>
#include <string_view>

#include "gral/editfmt.h"
#include "gral/headtail.h"
#include "gral/units.h"

namespace tavrin {

iocom_rec iocom;

namespace {

// A value line: a blank, the 29-character label, a blank and the value in 2 columns.
void unit_line(std::string_view label, int32_t unit) {
  std::string s = " ";
  s += label;
  s += ' ';
  put_i(s, unit, 2);
  wline(iocom.isou, s);
}

void switch_line(std::string_view label, bool on) {
  std::string s = " ";
  s += label;
  s += ' ';
  put_l(s, on, 2);
  wline(iocom.isou, s);
}

}  // namespace

void initsio() {
  iocom.clear();
  submenuhead("initsio    ", " 3.0", "08-03-2000");
  wline(iocom.isou, " INITIALIZING INPUT/OUTPUT");
  unit_line("standard  input unit        =", iocom.isiu);
  unit_line("standard output unit        =", iocom.isou);
  unit_line("error     input unit        =", iocom.ieiu);
  unit_line("error    output unit        =", iocom.ieou);
  switch_line("minimum output enabled      :", iocom.lwito(1));
  switch_line("more    output enabled      :", iocom.lwito(2));
  switch_line("maximum output enabled      :", iocom.lwito(3));
  switch_line("command file open status    :", iocom.lcomf);
  switch_line("plot    file open status    :", iocom.lplotf);
  switch_line("pause after warning or error:", iocom.lpause);
  menutail();
}

}  // namespace tavrin
