#pragma once
// The console lines of the error and warning frames around a report, one string per line, from
// the frame texts of the frame tests.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "support/text_lines.h"
#include "unit/gral/frame_expect.h"

namespace tavrin {

inline std::vector<std::string> warning_head(std::string_view name11) {
  return split_lines(frame_expect::whead(std::string(name11)));
}

inline std::vector<std::string> error_head(std::string_view name11) {
  return split_lines(frame_expect::head(std::string(name11)));
}

// The plain tails: the pause (no command file open), then the closing border line.
inline std::vector<std::string> warning_tail() {
  return split_lines(frame_expect::pause_tail + frame_expect::slash);
}
inline std::vector<std::string> error_tail() {
  return split_lines(frame_expect::pause_tail + frame_expect::star);
}

// Whether the console output holds this line.
inline bool has_line(const std::vector<std::string>& lines, const std::string& line) {
  for (const auto& l : lines)
    if (l == line) return true;
  return false;
}

inline std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> v;
  for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
  return v;
}

}  // namespace tavrin
