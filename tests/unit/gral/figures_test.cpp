/*
 * Runs each of the ten figure routines under a console capture and checks what they print. The
 * figures table gives each routine's count of figure lines, width and left margin, and draw
 * returns the lines one routine printed. The first test checks the frame of every figure from the
 * table alone. The second compares chosen lines of four figures exactly. The third checks that the
 * designed figures hold their characters and that the figures of each pair differ.
 */
#include "gral/figures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/console.h"

namespace tavrin {
namespace {

// One row of the table: the routine to run, plus the counts the frame test checks its output
// against.
struct figure_case {
  const char* name;
  void (*draw)();
  std::size_t lines, width, margin;
};

// Sizes from the table of the ten figures.
const figure_case figures[] = {
    {"happyface", happyface, 18, 40, 4},       {"sorryface", sorryface, 18, 40, 4},
    {"tetrakis", tetrakis, 6, 30, 1},          {"tetratemple1", tetratemple1, 13, 35, 1},
    {"tetratemple2", tetratemple2, 18, 35, 1}, {"endfun1", endfun1, 8, 44, 1},
    {"carmag33", carmag33, 7, 30, 1},          {"offsetnf", offsetnf, 10, 43, 1},
    {"offsetrf", offsetrf, 10, 43, 1},         {"sator", sator, 5, 30, 1},
};

// The capture lives only for this call, so the lines returned are those of f alone.
std::vector<std::string> draw(void (*f)()) {
  console_capture con;
  f();
  return con.lines();
}

TEST(figures, FramedAtFullWidthAfterTheMargin) {
  for (const auto& c : figures) {
    SCOPED_TRACE(c.name);
    const auto l = draw(c.draw);
    // Each figure is printed between two extra lines, so happyface gives 18 + 2 = 20 lines.
    ASSERT_EQ(l.size(), c.lines + 2);
    const std::string margin(c.margin, ' ');
    // The lines around the figure hold the margin and two blanks; for happyface that is 4 + 2 = 6
    // blanks.
    EXPECT_EQ(l.front(), margin + "  ");
    EXPECT_EQ(l.back(), margin + "  ");
    // Only the figure lines, indexes 1 to lines, are checked for width, since 0 and lines + 1 are
    // the bracketing lines.
    for (std::size_t i = 1; i <= c.lines; ++i) {
      // For happyface every figure line is 4 + 40 = 44 characters.
      EXPECT_EQ(l[i].size(), c.margin + c.width) << i;
      EXPECT_EQ(l[i].substr(0, c.margin), margin) << i;
    }
  }
}

// The four figures whose texts are given line by line.
TEST(figures, GivenTexts) {
  const auto s = draw(sator);
  EXPECT_EQ(s[1], "                  S A T O R    ");
  EXPECT_EQ(s[5], "                  R O T A S    ");
  const auto m = draw(carmag33);
  EXPECT_EQ(m[1], "               -------------   ");
  EXPECT_EQ(m[2], "               | 8 | 1 | 6 |   ");
  EXPECT_EQ(m[4], "               | 3 | 5 | 7 |   ");
  EXPECT_EQ(m[6], "               | 4 | 9 | 2 |   ");
  const auto t = draw(tetrakis);
  // The margin and width of tetrakis, 1 + 30, give a fully blank line of 31 characters.
  EXPECT_EQ(t[1], std::string(31, ' '));
  EXPECT_EQ(t[2], "                      O        ");
  EXPECT_EQ(t[5], "                O   O   O   O  ");
  EXPECT_EQ(t[6], std::string(31, ' '));
  const auto e = draw(endfun1);
  // An endfun1 line is 1 + 44 = 45 characters.
  EXPECT_EQ(e[5], " |                                          |");
  EXPECT_EQ(e[6], " |            THAT'S ALL FOLKS !            |");
  EXPECT_EQ(e[8], " |------------------------------------------|");
}

TEST(figures, DesignedFiguresKeepTheirElements) {
  auto joined = [](void (*f)()) {
    std::string all;
    for (const auto& l : draw(f)) all += l + "\n";
    return all;
  };
  const std::string nf = joined(offsetnf), rf = joined(offsetrf);
  // The string built from the literal ends at its terminating null, so the loop checks exactly
  // seven characters.
  for (char ch : std::string("-&0=#+\xA4")) {
    EXPECT_NE(nf.find(ch), std::string::npos) << ch;
    EXPECT_NE(rf.find(ch), std::string::npos) << ch;
  }
  // The two offset figures lean opposite ways: offsetnf uses backslashes and no slash, offsetrf
  // the reverse.
  EXPECT_NE(nf.find('\\'), std::string::npos);
  EXPECT_EQ(nf.find('/'), std::string::npos);
  EXPECT_NE(rf.find('/'), std::string::npos);
  EXPECT_EQ(rf.find('\\'), std::string::npos);
  EXPECT_NE(joined(happyface), joined(sorryface));
  EXPECT_NE(joined(tetratemple2).find('/'), std::string::npos);
  EXPECT_EQ(joined(tetratemple1).find('/'), std::string::npos);
}

}  // namespace
}  // namespace tavrin
