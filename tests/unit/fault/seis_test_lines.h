#pragma once
// Helpers of the catalogue tests: records typed from their column layout, and searches in the
// captured console lines.

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace tavrin {

// A text placed at its first column (1-based) of a record.
struct placed {
  int col;
  const char* text;
};

// A record of len columns: blanks, then each text at its place.
inline std::string record(int len, std::initializer_list<placed> fields) {
  std::string s(static_cast<std::size_t>(len), ' ');
  for (const placed& f : fields) {
    const std::string t(f.text);
    s.replace(static_cast<std::size_t>(f.col - 1), t.size(), t);
  }
  return s;
}

inline int count_of(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}
inline bool has(const std::vector<std::string>& lines, const std::string& line) {
  return count_of(lines, line) > 0;
}
// The lines of block, one after the other, somewhere in lines.
inline bool has_block(const std::vector<std::string>& lines,
                      const std::vector<std::string>& block) {
  return std::search(lines.begin(), lines.end(), block.begin(), block.end()) != lines.end();
}

}  // namespace tavrin
