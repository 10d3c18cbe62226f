#include "gral/errframe.h"

#include <gtest/gtest.h>

#include <string>

#include "gral/sio.h"
#include "gral/units.h"
#include "support/console.h"
#include "unit/gral/frame_expect.h"

namespace tavrin {
namespace {

using namespace frame_expect;

const std::string pause_line = " ===> HIT RETURN TO CONTINUE";

TEST(frames, ErrorHeadNamesTheRoutineInItsField) {
  console_capture con;
  errorhead(routine_id{"inlogicdef ", " 1.2", "02-05-99  "});
  EXPECT_EQ(take(con), star + "\n" + star + "\n" + err_blank + "\n" +
                           " ***        subroutine inlogicdef        ***\n" + err_blank + "\n" +
                           " ***" + std::string(16, ' ') + "ERROR" + std::string(16, ' ') +
                           "***\n" + err_blank + "\n" + star + "\n" + star + "\n");
}

TEST(frames, WarningHeadHasFourLines) {
  console_capture con;
  warninghead(routine_id{"locate2dbox", " 1.0", "12-04-2007"});
  EXPECT_EQ(take(con), slash + "\n" + " ///        subroutine locate2dbox       ///\n" + " ///" +
                           std::string(15, ' ') + "WARNING" + std::string(15, ' ') + "///\n" +
                           slash + "\n");
}

TEST(frames, EveryHeadLineIs44Characters) {
  console_capture con;
  errorhead(routine_id{"cinvin     ", " 3.1", "11-03-2000"});
  warninghead(routine_id{"x", "", ""});
  for (const std::string& l : con.lines()) EXPECT_EQ(l.size(), 44u) << l;
}

TEST(frames, LongNameIsCutAtTheField) {
  console_capture con;
  // 18 characters of "       subroutine " leave 17 for the name in the 35 columns.
  errorhead(routine_id{"abcdefghijklmnopqrstuvwxyz", "", ""});
  const std::string s = take(con);
  EXPECT_NE(s.find(" ***        subroutine abcdefghijklmnopq ***\n"), std::string::npos) << s;
}

TEST(frames, PlainTailsPauseThenClose) {
  console_capture con("anything at all\n");
  errortail00();
  EXPECT_EQ(take(con), pause_line + "\n" + star + "\n");
  con.add_input("\n");
  warningtail00();
  EXPECT_EQ(take(con), pause_line + "\n" + slash + "\n");
}

TEST(frames, PauseUnderCommandFileReadsTheKeyboard) {
  // The answers come from unit 15, which is not even open: the pause must not touch it.
  console_capture con("\nnext\n");
  iocom.lcomf = true;
  iocom.isiu = 15;
  errortail00();
  EXPECT_EQ(take(con), " ===> HIT RETURN TO RESUME COMMANDS\n" + star + "\n");
  EXPECT_EQ(con.unread_input(), "next\n");  // exactly one record taken
}

TEST(frames, WithoutPauseSwitchOnlyTheClosingLine) {
  console_capture con;
  iocom.lpause = false;
  errortail00();
  warningtail00();
  EXPECT_EQ(take(con), star + "\n" + slash + "\n");
}

TEST(frames, PauseEndsAtEndOfInput) {
  console_capture con;
  errortail00();
  EXPECT_EQ(take(con), pause_line + "\n" + star + "\n");
}

TEST(frames, OutdatedTailsShowTheirNotice) {
  const std::string at24 = " " + std::string(24, '@');
  auto row = [](int n) {
    const std::string side(static_cast<std::size_t>((24 - n) / 2), ' ');
    return " " + side + std::string(static_cast<std::size_t>(n), '@') + side + "\n";
  };
  auto figure = [&](const std::string& name) {
    return row(24) + row(20) + row(16) + row(12) + row(8) + row(4) + row(24) + " OUTDATED    " +
           name + "\n" + row(24) + row(4) + row(8) + row(12) + row(16) + row(20) + row(24);
  };
  EXPECT_EQ(row(4), "           @@@@          \n");
  console_capture con("\n\n");
  errortail0();
  EXPECT_EQ(take(con), figure("errortail0") + pause_line + "\n" + star + "\n");
  warningtail0();
  EXPECT_EQ(take(con), figure("warningtail0") + pause_line + "\n" + slash + "\n");
}

TEST(frames, Tail01RecoverableKeepsGoingOnReturn) {
  console_capture con("\n\n");
  errortail01(0);
  EXPECT_EQ(take(con), " RECOVERABLE ERROR ====> CAN RESUME EXECUTION\n" +
                           question("STOP", "No ", "No ") + " RESUMING EXECUTION\n" + pause_line +
                           "\n" + star + "\n");
}

TEST(frames, Tail01UnrecoverableStopsOnReturnWithoutPause) {
  console_capture con("\nnot a pause\n");
  const std::string face = sorry(con);
  EXPECT_EQ(stop_status([&] { errortail01(1); }), 0);
  EXPECT_EQ(take(con), face + " UNRECOVERABLE ERROR =====> QUITTING ADVISED\n" +
                           question("STOP", "Yes", "Yes") + " EXECUTION STOPPED AFTER ERROR\n" +
                           star + "\n");
  EXPECT_EQ(con.unread_input(), "not a pause\n");
}

TEST(frames, Tail01AnsweredNoByLevel) {
  struct case_ {
    int level;
    std::string lines;
  };
  const case_ cases[] = {
      {1,
       " ENTERING THE TWILIGHT ZONE OF COMPUTING !\n"
       " THE VALIDITY OF WHAT FOLLOWS IS QUESTIONABLE\n"},
      {2, " RESUMING EXECUTION\n"},
      {-5, " RESUMING EXECUTION\n"},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.level);
    console_capture con("no\n\n");
    const std::string face = sorry(con);
    errortail01(c.level);
    EXPECT_EQ(take(con), face + " UNRECOVERABLE ERROR =====> QUITTING ADVISED\n" +
                             question("STOP", "Yes", "No ") + c.lines + pause_line + "\n" + star +
                             "\n");
  }
}

TEST(frames, Tail01YesAtLevelZeroStops) {
  console_capture con("y\n");
  EXPECT_THROW(errortail01(0), run_stop);
  EXPECT_NE(take(con).find(" EXECUTION STOPPED AFTER ERROR\n" + star + "\n"), std::string::npos);
}

TEST(frames, Tail01EndOfInputTakesTheDefault) {
  // Level 0: the default is to go on, and the pause then ends at the end of input.
  console_capture con;
  errortail01(0);
  EXPECT_EQ(take(con), " RECOVERABLE ERROR ====> CAN RESUME EXECUTION\n" +
                           question("STOP", "No ", "No ") + " RESUMING EXECUTION\n" + pause_line +
                           "\n" + star + "\n");
  // Level 1: the default is to stop; nobody chose it, so the run ends with status 1.
  EXPECT_EQ(stop_status([&] { errortail01(1); }), 1);
}

TEST(frames, Tail01AsksAgainAfterAWrongAnswer) {
  // "x" is refused (error frame, whose pause takes the empty line, then the help table);
  // "n" then answers.
  console_capture con("x\n\nn\n\n");
  errortail01(0);
  const std::string s = take(con);
  EXPECT_NE(s.find(" incorrect answer: x\n ==> WILL ASK QUESTION AGAIN\n"), std::string::npos);
  EXPECT_NE(s.find(" New value =  No \n"), std::string::npos);
  const std::string end = " RESUMING EXECUTION\n" + pause_line + "\n" + star + "\n";
  ASSERT_GE(s.size(), end.size());
  EXPECT_EQ(s.substr(s.size() - end.size()), end);
  EXPECT_EQ(con.unread_input(), "");  // the last RETURN went to the pause
}

struct stop_case {
  int level;
  std::string answers;
  bool face;
  std::string question;  // empty: nothing asked
  std::string def, echo;
  std::string lines;
  int status;  // -1: returns
};

TEST(frames, StopDecisionAtEveryLevel) {
  const std::string user_stop1 =
      " EXECUTION STOPPED BY USER\n AFTER UNRECOVERABLE ERROR\n"
      " Copying the above information\n and sending it to the program author\n"
      " might be helpful\n" +
      star + "\n";
  const stop_case cases[] = {
      {0, "\n", false, "RESUME", "Yes", "Yes", " RESUMING EXECUTION\n", -1},
      {0, "y\n", false, "RESUME", "Yes", "Yes", " RESUMING EXECUTION\n", -1},
      {0, "n\n", false, "RESUME", "Yes", "No ",
       " EXECUTION STOPPED BY USER\n AFTER RECOVERABLE ERROR\n" + star + "\n", 0},
      {0, "", false, "RESUME", "Yes", "Yes", " RESUMING EXECUTION\n", -1},  // input ended
      {1, "\n", true, "STOP", "Yes", "Yes", user_stop1, 0},
      {1, "", true, "STOP", "Yes", "Yes", user_stop1, 1},  // input ended: not the user's choice
      {1, "0\n", true, "STOP", "Yes", "No ",
       " ENTERING THE TWILIGHT ZONE OF COMPUTING !\n"
       " THE VALIDITY OF WHAT FOLLOWS IS QUESTIONABLE\n RESUMING EXECUTION\n",
       -1},
      {2, "y\n", true, "", "", "",
       " UNRECOVERABLE ERROR\n EXECUTION STOPPED BY PROGRAM\n"
       " Copying the above information\n and sending it to the program author\n"
       " might be helpful\n" +
           star + "\n",
       1},
      {3, "y\n", false, "", "", "", "", -1},
      {-1, "y\n", false, "", "", "", "", -1},
  };
  for (const stop_case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " answer [" + c.answers + "]");
    console_capture con(c.answers);
    const std::string face = c.face ? sorry(con) : std::string();
    EXPECT_EQ(stop_status([&] { errorstop(c.level); }), c.status);
    std::string expected = face;
    if (c.level == 0) expected += " RECOVERABLE ERROR ==> RESUMING EXECUTION ADVISED\n";
    if (c.level == 1) expected += " UNRECOVERABLE ERROR ==> QUITTING ADVISED\n";
    if (!c.question.empty()) expected += question(c.question, c.def, c.echo);
    expected += c.lines;
    EXPECT_EQ(take(con), expected);
    if (c.level >= 2 || c.level < 0) {
      EXPECT_EQ(con.unread_input(), "y\n") << "nothing is asked";
    }
  }
}

}  // namespace
}  // namespace tavrin
