#pragma once
// Helpers of the column data file tests: the heading lines typed from their layout, fixture
// files copied into the test directory, and searches for consecutive lines in the console.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gral/readfile.h"
#include "gral/sio.h"
#include "support/console.h"
#include "unit/gral/frame_expect.h"

namespace tavrin::readfile_expect {

inline const std::string at_line = " " + std::string(43, '@');

// submenuhead for an 11-character name: the full line, the name line, the rule.
inline std::vector<std::string> head(const std::string& name11) {
  return {at_line, " @ subroutine " + name11, " @" + std::string(42, '=')};
}

// The frame heads of frame_expect, as lines.
inline std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> v;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t nl = text.find('\n', start);
    v.push_back(text.substr(start, nl - start));
    start = nl + 1;
  }
  return v;
}
inline std::vector<std::string> error_head(const std::string& name11) {
  return lines_of(frame_expect::head(name11));
}
inline std::vector<std::string> warning_head(const std::string& name11) {
  return lines_of(frame_expect::whead(name11));
}
inline const std::string pause_line = " ===> HIT RETURN TO CONTINUE";

inline std::vector<std::string> operator+(std::vector<std::string> a,
                                          const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Where block starts as consecutive lines of lines (from position from on), or -1.
inline long find_block(const std::vector<std::string>& lines, const std::vector<std::string>& block,
                       std::size_t from = 0) {
  if (block.size() > lines.size()) return -1;
  for (std::size_t i = from; i + block.size() <= lines.size(); ++i) {
    bool same = true;
    for (std::size_t k = 0; k < block.size() && same; ++k) same = lines[i + k] == block[k];
    if (same) return static_cast<long>(i);
  }
  return -1;
}

inline ::testing::AssertionResult has_block(const std::vector<std::string>& lines,
                                            const std::vector<std::string>& block) {
  if (find_block(lines, block) >= 0) return ::testing::AssertionSuccess();
  std::string msg = "block not found:\n";
  for (const auto& l : block) msg += "[" + l + "]\n";
  msg += "in:\n";
  for (const auto& l : lines) msg += "[" + l + "]\n";
  return ::testing::AssertionFailure() << msg;
}

inline int count_line(const std::vector<std::string>& lines, const std::string& l) {
  int n = 0;
  for (const auto& x : lines) n += x == l ? 1 : 0;
  return n;
}

// A fixture of tests/fixtures/colfile copied into the current directory under a new name.
inline void use_fixture(const std::string& fixture, const std::string& as) {
  std::filesystem::copy_file(std::string(TAVRIN_FIXTURES) + "/colfile/" + fixture, as,
                             std::filesystem::copy_options::overwrite_existing);
}

// The prompt of the dialogue at output level 1: the question and the echo of the value.
inline std::vector<std::string> prompt(const std::string& q, int32_t v) {
  return {" Enter " + q, " New value =  " + frame_expect::pad(std::to_string(v), 12)};
}

}  // namespace tavrin::readfile_expect
