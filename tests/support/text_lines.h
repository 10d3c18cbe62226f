#pragma once
// Splits a captured text into its lines (without line ends), for the test helpers and the
// dialogue runner alike.

#include <string>
#include <vector>

namespace tavrin {

// ends_with_newline, when given, tells whether the last line had its line end.
inline std::vector<std::string> split_lines(const std::string& s,
                                            bool* ends_with_newline = nullptr) {
  std::vector<std::string> v;
  std::size_t start = 0;
  while (start < s.size()) {
    std::size_t nl = s.find('\n', start);
    if (nl == std::string::npos) nl = s.size();
    v.emplace_back(s, start, nl - start);
    start = nl + 1;
  }
  if (ends_with_newline != nullptr) *ends_with_newline = s.empty() || s.back() == '\n';
  return v;
}

}  // namespace tavrin
