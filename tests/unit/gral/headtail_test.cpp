/*
 * Checks the exact console text of the menu and subroutine heads and tails, line by line. It also
 * checks line lengths against a frame of one blank and 43 characters. Whether a head or tail
 * prints depends on the iocom.lwito flags, which these tests set before writing.
 */
#include "gral/headtail.h"

#include <gtest/gtest.h>

#include "gral/sio.h"
#include "support/console.h"

namespace tavrin {
namespace {

// A full @ line and the rule under a head: each is one blank plus 43 characters, 44 in all.
const std::string full = " " + std::string(43, '@');
const std::string rule = " @" + std::string(42, '=');

TEST(headtail, SubMenuHeadKeepsTheNameWhole) {
  console_capture con;
  // The name is passed as 11 characters padded with blanks, and the head prints it with its
  // padding.
  submenuhead(routine_id{"initsio    ", " 3.0", "08-03-2000"});
  menutail();
  EXPECT_EQ(con.output(), full + "\n @ subroutine initsio    \n" + rule + "\n" + full + "\n");
  const auto l = con.lines();
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0].size(), 44u);  // every frame line: the blank and 43 characters
  EXPECT_EQ(l[1].size(), 25u);  // blank + 12 + 1 + 11
  EXPECT_EQ(l[2].size(), 44u);
}

TEST(headtail, MainMenuHead) {
  console_capture con;
  iocom.lwito(2) = false;  // printed at every level
  mainmenuhead(routine_id{"tavrin     ", " 2.0", "01-06-2010"});
  const auto l = con.lines();
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0], full);
  EXPECT_EQ(l[1], " @ main program tavrin     ");
  EXPECT_EQ(l[1].size(), 27u);
  EXPECT_EQ(l[2], rule);
}

// With lwito(3) unset the inner head and tail print nothing. Once it is set, they print a head of
// three lines inside full lines and a tail of one line between full lines.
TEST(headtail, InnerHeadAndTailOnlyAtLevelThree) {
  console_capture con;
  subhead(routine_id{"initfio    ", " 3.0", "08-03-2000"});
  subtail(routine_id{"initfio    ", " 3.0", "08-03-2000"});
  EXPECT_EQ(con.output(), "");
  iocom.lwito(3) = true;
  subhead(routine_id{"initfio    ", " 3.0", "08-03-2000"});
  subtail(routine_id{"initfio    ", " 3.0", "08-03-2000"});
  EXPECT_EQ(con.output(), full + "\n @ subroutine  initfio    \n @ version  3.0 on 08-03-2000\n" +
                              full + "\n" + full + "\n @ exiting initfio    \n" + full + "\n");
  const auto l = con.lines();
  EXPECT_EQ(l[1].size(), 26u);  // blank + 13 + 1 + 11
  EXPECT_EQ(l[2].size(), 29u);  // blank + 28
  EXPECT_EQ(l[5].size(), 22u);  // blank + 21
}

}  // namespace
}  // namespace tavrin
