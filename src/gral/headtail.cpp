#include "gral/headtail.h"

#include <string>

#include "gral/sio.h"
#include "gral/units.h"

namespace tavrin {

void wline_items(int32_t unit, std::initializer_list<std::string_view> items) {
  std::string s;
  for (std::string_view p : items) {
    s += ' ';
    s += p;
  }
  wline(unit, s);
}

namespace {

void items(std::initializer_list<std::string_view> parts) { wline_items(iocom.isou, parts); }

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
