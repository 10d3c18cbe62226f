#pragma once
// Menu headings and tails: the fixed frame lines around every menu and dialogue block.
// All write on iocom.isou; subhead and subtail only at output level 3. The name is printed
// whole (11 characters, trailing blanks included), never trimmed.

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace tavrin {

// The frame lines, without the leading blank column of a console line.
inline constexpr std::string_view full_line = "@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@";
inline constexpr std::string_view rule_line = "@==========================================";
inline constexpr std::string_view dash_line = "@------------------------------------------";
// The 43 hyphens that open and close the title and item blocks of many menus.
inline constexpr std::string_view hyphen_line = "-------------------------------------------";
static_assert(hyphen_line.size() == 43 && dash_line.size() == 43);

// One console line of text items, each preceded by one blank: the layout "(5(1x,a))" that the
// headings, frames and many listings use.
void wline_items(int32_t unit, std::initializer_list<std::string_view> items);

// A routine's identity as every heading and frame receives it: name (11), version (4),
// date (10), each verbatim with its blanks.
struct routine_id {
  std::string_view name, version, date;
};

void submenuhead(const routine_id& id);
void mainmenuhead(const routine_id& id);
void menutail();
void subhead(const routine_id& id);
void subtail(const routine_id& id);

}  // namespace tavrin
