#pragma once
// The console lines of the error and warning frames around a report, built from their layout:
// 43-character border lines, framed lines of a 35-character field, the RETURN pause.

#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

inline std::string framed(char border, std::string_view field35) {
  const std::string b(3, border);
  return " " + b + " " + std::string(field35) + " " + b;
}

// The routine field: "       subroutine " and the 11-character name, padded to 35.
inline std::string routine_field(std::string_view name11) {
  std::string f = "       subroutine " + std::string(name11);
  f.resize(35, ' ');
  return f;
}

inline std::vector<std::string> warning_head(std::string_view name11) {
  const std::string line = " " + std::string(43, '/');
  return {line, framed('/', routine_field(name11)),
          framed('/', std::string(14, ' ') + "WARNING" + std::string(14, ' ')), line};
}

inline std::vector<std::string> error_head(std::string_view name11) {
  const std::string line = " " + std::string(43, '*');
  const std::string blank = framed('*', std::string(35, ' '));
  return {line,  line,
          blank, framed('*', routine_field(name11)),
          blank, framed('*', std::string(15, ' ') + "ERROR" + std::string(15, ' ')),
          blank, line,
          line};
}

// The plain tails: the pause (no command file open), then the closing border line.
inline std::vector<std::string> warning_tail() {
  return {" ===> HIT RETURN TO CONTINUE", " " + std::string(43, '/')};
}
inline std::vector<std::string> error_tail() {
  return {" ===> HIT RETURN TO CONTINUE", " " + std::string(43, '*')};
}

inline std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> v;
  for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
  return v;
}

}  // namespace tavrin
