/*
 * Tests scall, which works on the running-point, level and fixed-parameter records together. Inter
 * 5 resets every group to its defaults, 6 prints a summary without reading input, 0 opens the
 * curve parameters menu, and 1 and 3 write nothing. Each test starts from cleared records and
 * drives the menu with the answers given to console_capture.
 */
#include "curve/scall.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "curve/runpoint.h"
#include "curve/sclevel.h"
#include "curve/scparfix.h"
#include "support/console.h"

namespace tavrin {
namespace {

class scall_menu : public ::testing::Test {
 protected:
  void SetUp() override {
    ptblock.clear();
    plevblock.clear();
    pfixblock.clear();
  }
};

// Counting rather than has_line lets a test tell a line written once from one written on each
// showing of the menu.
int count_line(const std::vector<std::string>& lines, const std::string& line) {
  int n = 0;
  for (const auto& l : lines)
    if (l == line) ++n;
  return n;
}

TEST_F(scall_menu, ResetSetsEveryGroupToItsDefaults) {
  console_capture con;
  scall(5);
  EXPECT_EQ(con.unread_input(), "");
  EXPECT_EQ(ptblock.np, 11);
  EXPECT_EQ(ptblock.pti, 0.0f);
  EXPECT_EQ(ptblock.ptf, 1.0f);
  EXPECT_EQ(ptblock.ptd, 0.1f);
  EXPECT_EQ(ptblock.ptname.view(), "Point");
  EXPECT_EQ(pfixblock.nparfix, 0);
  for (int j = 1; j <= 4; ++j) {
    EXPECT_EQ(pfixblock.pfixname(j).view(), "param");
    EXPECT_EQ(pfixblock.ipfixtype(j), 1);
  }
  EXPECT_EQ(plevblock.nlev, 11);
  EXPECT_EQ(plevblock.levname.view(), "level");
  const auto lines = con.lines();
  EXPECT_EQ(count_line(lines, " INITIALIZING CURVES PARAMETERS"), 1);
  // The reset writes its own heading and also the running point's, each exactly once.
  EXPECT_EQ(count_line(lines, " INITIALIZING NUMBER OF POINTS TO:      11"), 1);
  scall(1);  // odd: nothing
  scall(3);
  // Output still equal to the lines of the reset shows that 1 and 3 added nothing.
  EXPECT_EQ(con.lines(), lines);
}

TEST_F(scall_menu, SummaryAsksNothing) {
  console_capture con;
  scall(5);
  // Two fixed parameters in use give two summary rows, indexed 1 and 2, each still at value 0 and
  // type 1.
  pfixblock.nparfix = 2;
  con.clear_output();
  scall(6);
  const auto lines = con.lines();
  EXPECT_EQ(count_line(lines, " name       value     type   index"), 1);
  EXPECT_EQ(count_line(lines, "      param  0.000000  1 ....... 1"), 1);
  EXPECT_EQ(count_line(lines, "      param  0.000000  1 ....... 2"), 1);
  EXPECT_EQ(count_line(lines, " current nb of fixed params:      2"), 1);
  EXPECT_EQ(count_line(lines, " level name ...............: level"), 1);
  EXPECT_EQ(count_line(lines, " nb of points to draw .....:     11"), 1);
  EXPECT_EQ(count_line(lines, " name .....................: Point"), 1);
  EXPECT_EQ(lines.back(), " " + std::string(43, '@'));
}

// With no fixed parameter in use, 1 matches no item and shows the menu again; RETURN leaves.
TEST_F(scall_menu, MenuWithoutFixedParameters) {
  console_capture con("1\n\n");
  scall(5);
  scall(0);
  EXPECT_EQ(con.unread_input(), "");
  EXPECT_EQ(count_line(con.lines(), "            CURVES PARAMETERS"), 2);
  EXPECT_EQ(count_line(con.lines(), " name       value     type   index"), 2);
}

// Entry 2 opens its dialogue (RETURN leaves it); 3 is beyond the number in use.
TEST_F(scall_menu, MenuOpensAFixedParameter) {
  // The menu is shown three times: first, after parameter 2's dialogue, and after the refused 3.
  console_capture con("2\n\n3\n\n");
  scall(5);
  pfixblock.nparfix = 2;
  scall(0);
  EXPECT_EQ(con.unread_input(), "");
  EXPECT_EQ(count_line(con.lines(), " index  ..........................      2"), 1);
  EXPECT_EQ(count_line(con.lines(), "            CURVES PARAMETERS"), 3);
}

// Item 300 changes the number of points; the segments stay those of the last completion.
TEST_F(scall_menu, NumberOfPointsChangedFromTheMenu) {
  console_capture con("300\n10\n21\n\n\n");
  scall(5);
  // Completing with type 1 records 10 segments for the default 11 points. The menu keeps showing
  // 10.000 on both of its showings after np changes to 21.
  scptend(1, 1);
  scall(0);
  EXPECT_EQ(ptblock.np, 21);
  EXPECT_EQ(con.unread_input(), "");
  const auto lines = con.lines();
  EXPECT_EQ(count_line(lines, " nb of points to draw .........300     21"), 1);
  EXPECT_EQ(count_line(lines, " nb of segments to draw .......300   10.000"), 2);
}

}  // namespace
}  // namespace tavrin
