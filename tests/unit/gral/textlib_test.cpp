/*
 * Tables of inputs and expected results for textlen, which gives the positions of the first and
 * last non-blank characters, for trimmed, and for integlen, which counts the characters of a
 * decimal integer with its sign.
 */
#include "gral/textlib.h"

#include <gtest/gtest.h>

#include <string>

namespace tavrin {
namespace {

// Cases from the documented edge cases of textlen and integlen.
TEST(textlen, Table) {
  // An all-blank text gives its length for both positions and an empty one gives 1 and 0; only the
  // space is blank, not tab or NUL.
  struct {
    std::string_view text;
    int32_t first, last;
  } const cases[] = {
      {"  ab c  ", 3, 6},
      {"        ", 8, 8},
      {"", 1, 0},
      {"x", 1, 1},
      {" ", 1, 1},
      {"abc", 1, 3},
      {std::string_view("\tab\0", 4), 1, 4},  // only the blank is blank
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("[") + std::string(c.text) + "]");
    // -9 starts each output, so a case that leaves one unset fails.
    int32_t first = -9, last = -9;
    textlen(first, last, c.text);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(last, c.last);
  }
}

TEST(textlen, TrimmedPart) {
  EXPECT_EQ(trimmed("  ab c  "), "ab c");
  // An all-blank text keeps one blank.
  EXPECT_EQ(trimmed("    "), " ");
  EXPECT_EQ(trimmed(""), "");
}

TEST(integlen, Table) {
  struct {
    int32_t v, n;
  } const cases[] = {
      {0, 1},       {-1, 2},          {9, 1},
      {10, 2},      {999999, 6},      {1000000, 7},
      {-999999, 7}, {2147483647, 10}, {-2147483647 - 1, 11},
  };
  // The minus sign counts: -2147483648 needs 11.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.v);
    int32_t n = 0;
    integlen(n, c.v);
    EXPECT_EQ(n, c.n);
  }
}

}  // namespace
}  // namespace tavrin
