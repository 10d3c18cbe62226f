#include "gral/headtail.h"

#include <string>

#include "gral/sio.h"
#include "gral/units.h"

namespace tavrin {

namespace {

// One console line of items, each preceded by a blank: the layout "(5(x,a))".
void items(std::initializer_list<std::string_view> parts) {
  std::string s;
  for (std::string_view p : parts) {
    s += ' ';
    s += p;
  }
  wline(iocom.isou, s);
}

}  // namespace

void submenuhead(std::string_view name, std::string_view, std::string_view) {
  items({full_line});
  items({"@ subroutine", name});
  items({rule_line});
}

void mainmenuhead(std::string_view name, std::string_view, std::string_view) {
  items({full_line});
  items({"@ main program", name});
  items({rule_line});
}

void menutail() { items({full_line}); }

void subhead(std::string_view name, std::string_view version, std::string_view date) {
  if (!iocom.lwito(3)) return;
  items({full_line});
  items({"@ subroutine ", name});
  items({"@ version", version, "on", date});
  items({full_line});
}

void subtail(std::string_view name, std::string_view, std::string_view) {
  if (!iocom.lwito(3)) return;
  items({full_line});
  items({"@ exiting", name});
  items({full_line});
}

}  // namespace tavrin
