/*
 * Drives the yes/no prompts inlogicdef and inlogicdef2 through a captured console: each test
 * queues typed answers, runs one question and compares the exact text written. The expected lines
 * come from the frame_expect helpers (dots, star, head, take) and from the help block built here.
 * Setting iocom.lwito(2) to false cuts the prompt down to its question line and echo. Error frames
 * and the help block still appear at that level. Tests also cover failed reads, the lpause switch
 * and an empty keyboard.
 */
#include "gral/inlogic.h"

#include <gtest/gtest.h>

#include <string>

#include "gral/sio.h"
#include "gral/units.h"
#include "support/console.h"
#include "unit/gral/frame_expect.h"

namespace tavrin {
namespace {

using namespace frame_expect;

// Border of the help block: a blank, then 43 '@'.
const std::string full = " " + std::string(43, '@');

const std::string help_lines =
    "    To         type           \n"
    " -----------------------------\n"
    " get help      h or H         \n"
    " answer Yes    y or Y or 1    \n"
    " answer No     n or N or 0    \n"
    " use default   Carriage Return\n";

// name11 is the routine name padded to 11 characters, as in "inlogicdef ". The block is a border,
// the subroutine line, a rule of 42 '=', the answer table and a closing border.
std::string help(const std::string& name11) {
  return full + "\n @ subroutine " + name11 + "\n @" + std::string(42, '=') + "\n" + help_lines +
         full + "\n";
}

TEST(yesno, WorkedExchange) {
  // The documented exchange: "activate latitude test", default false, answer y.
  console_capture con("y\n");
  bool lval = false;
  int32_t ierr = 7;
  // The variable is also passed as the default, so the default shown is "No".
  inlogicdef(lval, "activate latitude test", lval, ierr);
  EXPECT_TRUE(lval);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(take(con), dots + "\n activate latitude test ?\n Enter (0/1)(n/y)(N/Y)\n" +
                           " or return for default value or h for help\n Default = No \n" +
                           " New value =  Yes\n" + dots + "\n");
}

// "h" shows help, "t" brings the incorrect-answer frame followed by help, and the empty line is
// taken by the frame's pause. Only "y" answers. The blanks around the question are trimmed in
// every question line.
TEST(yesno, HelpWrongAnswerReturnThenYes) {
  console_capture con("h\nt\n\ny\n");
  bool lval = false;
  int32_t ierr = 0;
  inlogicdef(lval, "  activate latitude test    ", lval, ierr);
  const std::string ask = dots + "\n activate latitude test ?\n Enter (0/1)(n/y)(N/Y)\n" +
                          " or return for default value or h for help\n Default = No \n";
  EXPECT_TRUE(lval);
  EXPECT_EQ(take(con), ask + help("inlogicdef ") + ask + head("inlogicdef ") +
                           " incorrect answer: t\n ==> WILL ASK QUESTION AGAIN\n" +
                           " ===> HIT RETURN TO CONTINUE\n" + star + "\n" + help("inlogicdef ") +
                           ask + " New value =  Yes\n" + dots + "\n");
}

TEST(yesno, OnlyTheFirstCharacterCounts) {
  struct case_ {
    std::string answer;
    bool ldef;
    bool expected;
  };
  // Only the first character decides: "10" is yes and "nothing" is no. An empty answer, a carriage
  // return or a leading blank is neither, so the default ldef is kept.
  const case_ cases[] = {
      {"yes", false, true}, {"Yes", false, true},     {"y", false, true},  {"Y", false, true},
      {"1", false, true},   {"10", false, true},      {"no", true, false}, {"N", true, false},
      {"0", true, false},   {"nothing", true, false}, {"", true, true},    {"", false, false},
      {" y", false, false}, {" n", true, true},       {"\r", true, true},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE("[" + c.answer + "]");
    console_capture con(c.answer + "\n");
    iocom.lwito(2) = false;  // only the question line and the echo
    // lval starts opposite to the expected value, so each case proves the prompt assigned it.
    bool lval = !c.expected;
    // ierr starts nonzero to show that a good answer resets it to 0.
    int32_t ierr = 3;
    inlogicdef(lval, "q", c.ldef, ierr);
    EXPECT_EQ(lval, c.expected);
    EXPECT_EQ(ierr, 0);
    // The echoed "No" is padded to three characters, the width of "Yes".
    EXPECT_EQ(take(con), std::string(" q ?\n New value =  ") + (c.expected ? "Yes" : "No ") + "\n");
  }
}

// At the reduced level "x" still brings the frame and help. The empty line is the pause, and "0"
// answers no.
TEST(yesno, CommandFileLevelStillShowsFrameAndHelp) {
  console_capture con("x\n\n0\n");
  iocom.lwito(2) = false;
  bool lval = true;
  int32_t ierr = 0;
  inlogicdef(lval, "q", lval, ierr);
  EXPECT_FALSE(lval);
  EXPECT_EQ(take(con), " q ?\n" + head("inlogicdef ") +
                           " incorrect answer: x\n ==> WILL ASK QUESTION AGAIN\n" +
                           " ===> HIT RETURN TO CONTINUE\n" + star + "\n" + help("inlogicdef ") +
                           " q ?\n New value =  No \n");
}

// inlogicdef2 on a file unit as its output: its own lines go there, the heading and tail of the
// help table stay on the console, the frame on the error units.
TEST(yesno, WritesItsLinesOnTheGivenUnitWhateverTheLevels) {
  test_dir dir;
  console_capture con("h\nn\n");
  iocom.lwito(2) = false;
  ASSERT_EQ(unit_open(77, "out.txt", open_status::new_file), 0);
  bool lval = true;
  int32_t ierr = 1;
  // The fourth argument is the unit read from and the fifth the unit written to, here 5 and the
  // file on unit 77.
  inlogicdef2(lval, "STOP", lval, 5, 77, ierr);
  EXPECT_FALSE(lval);
  EXPECT_EQ(ierr, 0);
  const std::string ask = " STOP ?\n Enter (0/1)(n/y)(N/Y)\n" +
                          std::string(" or return for default value or h for help\n") +
                          " Default = Yes\n";
  EXPECT_EQ(take(con),
            full + "\n @ subroutine inlogicdef2\n @" + std::string(42, '=') + "\n" + full + "\n");
  ASSERT_EQ(unit_close(77), 0);
  // Inside the file the help table appears bare, between two copies of the question, because its
  // frame went to the console.
  EXPECT_EQ(read_file("out.txt"),
            dots + "\n" + ask + help_lines + ask + " New value =  No \n" + dots + "\n");
}

TEST(yesno, FailedReadIsReportedAndEndsWhenNothingIsLeft) {
  // Unit 78 is not open: every read fails. The first failure's pause takes the one RETURN the
  // keyboard has, the second finds the keyboard ended: the default is then taken, not a loop.
  console_capture con("\n");
  bool lval = false;
  int32_t ierr = 0;
  inlogicdef2(lval, "RESUME  ", true, 78, 6, ierr);
  EXPECT_TRUE(lval);
  const std::string ask = " RESUME ?\n Enter (0/1)(n/y)(N/Y)\n" +
                          std::string(" or return for default value or h for help\n") +
                          " Default = Yes\n";
  // The frame quotes the question untrimmed ("RESUME  "), while the question lines trim it.
  const std::string failed = head("inlogicdef2") +
                             " could not read answer to RESUME  \n ==> WILL ASK QUESTION AGAIN\n" +
                             " ===> HIT RETURN TO CONTINUE\n" + star + "\n";
  EXPECT_EQ(take(con),
            dots + "\n" + ask + failed + ask + failed + " New value =  Yes\n" + dots + "\n");
}

// With lpause off, a failed read takes nothing from the keyboard: "keep" stays unread and the
// default No is still echoed.
TEST(yesno, FailedReadWithoutPauseDoesNotSpin) {
  console_capture con("keep\n");
  iocom.lpause = false;
  bool lval = true;
  int32_t ierr = 0;
  inlogicdef2(lval, "STOP", false, 78, 6, ierr);
  EXPECT_FALSE(lval);
  EXPECT_EQ(con.unread_input(), "keep\n");
  EXPECT_NE(con.output().find(" New value =  No \n"), std::string::npos);
}

TEST(yesno, EndOfKeyboardEndsTheRun) {
  console_capture con;
  bool lval = false;
  int32_t ierr = 0;
  // With no keyboard input at all, the prompt stops the run with status 1.
  EXPECT_EQ(stop_status([&] { inlogicdef(lval, "q", lval, ierr); }), 1);
  EXPECT_NE(take(con).find(" END OF STANDARD INPUT ==> STOPPING EXECUTION\n"), std::string::npos);
}

}  // namespace
}  // namespace tavrin
