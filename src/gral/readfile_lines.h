#pragma once
// What the routines of the column data file reader share besides their record: the layouts of
// their console lines and the reads of one file line. Every console line goes to iocom.isou.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "gral/editfmt.h"
#include "gral/readfault.h"

namespace tavrin::readfile_lines {

// A line of texts: for each text one blank and the text.
inline constexpr std::string_view texts = "(5(1x,a))";
// A text and a number right-aligned in 3 columns.
inline constexpr std::string_view text_i3 = "(1x,a,1x,i3)";
// A text, a number in 3 columns, a text ("WHILE READING   7 th DATA LINE").
inline constexpr std::string_view text_i3_text = "(1x,a,1x,i3,1x,a)";
// The dashed rule of the dialogues.
inline constexpr std::string_view dashes43 = "(1x,'-------------------------------------------')";

// File columns 1..99, and at most 99 variables.
inline constexpr int32_t max_fcol = 99;

// A text of the caller's length as a view.
inline std::string_view text_of(std::span<const char> t) { return {t.data(), t.size()}; }

// prefix followed by k in at most 2 characters ("File.col.7"): the default names.
std::string numbered_name(std::string_view prefix, int32_t k);

// One free-format read of the items; a read of no item still takes one line, so that the lines
// are counted the same whatever number of values a read takes.
int read_items(int32_t unit, std::span<const free_item> items, read_fault& fault);

}  // namespace tavrin::readfile_lines
