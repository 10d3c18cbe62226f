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

// One console line of text items, each preceded by one blank: the layout "(5(x,a))" that the
// headings, frames and many listings use.
void wline_items(int32_t unit, std::initializer_list<std::string_view> items);

// A routine's identity as every heading and frame receives it: name (11), version (4),
// date (10), each verbatim with its blanks.
struct routine_id {
  std::string_view name, version, date;
};

void submenuhead(std::string_view name, std::string_view version, std::string_view date);
inline void submenuhead(const routine_id& id) { submenuhead(id.name, id.version, id.date); }
void mainmenuhead(std::string_view name, std::string_view version, std::string_view date);
void menutail();
void subhead(std::string_view name, std::string_view version, std::string_view date);
void subtail(std::string_view name, std::string_view version, std::string_view date);

}  // namespace tavrin
