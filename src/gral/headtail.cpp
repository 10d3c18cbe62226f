/*
 * Writes the fixed frame lines around menus and routine traces, each as one console line of up to
 * five text items with a blank before each. The menu headings always write on iocom.isou. subhead
 * and subtail write there only while output level 3 is on.
 */
#include "gral/headtail.h"

#include <string>
#include <vector>

#include "gral/fmtio.h"
#include "gral/sio.h"
#include "gral/units.h"

namespace tavrin {

void wline_items(int32_t unit, std::initializer_list<std::string_view> items) {
  // The layout is parsed once, on the first call, and then reused for every later line.
  static const fmt_layout line("(5(1x,a))");
  const std::vector<fmt_value> v(items.begin(), items.end());
  wrfmt(unit, line, v);
}

void submenuhead(const routine_id& id) {
  wrfmt(iocom.isou, "(5(x,a))", {full_line});
  wrfmt(iocom.isou, "(5(x,a))", {"@ subroutine", id.name});
  wrfmt(iocom.isou, "(5(x,a))", {rule_line});
}

void mainmenuhead(const routine_id& id) {
  wrfmt(iocom.isou, "(5(x,a))", {full_line});
  wrfmt(iocom.isou, "(5(x,a))", {"@ main program", id.name});
  wrfmt(iocom.isou, "(5(x,a))", {rule_line});
}

void menutail() { wrfmt(iocom.isou, "(5(x,a))", {full_line}); }

void subhead(const routine_id& id) {
  // With output level 3 off nothing is written; subtail checks the same flag.
  if (!iocom.lwito(3)) return;
  wrfmt(iocom.isou, "(5(x,a))", {full_line});
  // The label keeps its trailing blank, so here the name stands two blanks after it, one more than
  // in submenuhead.
  wrfmt(iocom.isou, "(5(x,a))", {"@ subroutine ", id.name});
  wrfmt(iocom.isou, "(5(x,a))", {"@ version", id.version, "on", id.date});
  wrfmt(iocom.isou, "(5(x,a))", {full_line});
}

void subtail(const routine_id& id) {
  if (!iocom.lwito(3)) return;
  wrfmt(iocom.isou, "(5(x,a))", {full_line});
  wrfmt(iocom.isou, "(5(x,a))", {"@ exiting", id.name});
  wrfmt(iocom.isou, "(5(x,a))", {full_line});
}

}  // namespace tavrin
