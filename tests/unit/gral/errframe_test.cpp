#include "gral/errframe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "gral/fmtio.h"
#include "gral/inlogic.h"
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

// ---- frames within a drawing or a reading ----

// A frame as a routine writes one: the head, its lines on isou, the plain tail.
void warn(std::string_view name, std::initializer_list<std::string_view> lines) {
  warninghead(routine_id{name, "", ""});
  for (std::string_view l : lines) wrfmt(iocom.isou, "(1x,a)", {l});
  warningtail00();
}

// The report that ends a drawing or reading, its count lines given.
std::string report(const std::string& what, const std::string& counts) {
  return whead("framecount ") + " MORE FRAMES OF KINDS SHOWN IN THIS " + what + "\n" + counts +
         " ==> COUNTED, NOT SHOWN ONE BY ONE\n" + slash + "\n";
}

// One kind is the routine and the frame's text without its values (a word with a digit, what
// follows an "=" that is not an arrow): the first frame of a kind shows with its pause, the
// others are counted; another routine or another message is another kind. The report names each
// kind by the routine and its line that the fewest other kinds share, a digit's word as "#".
TEST(frames_counted, FirstOfEachKindShownTheOthersCounted) {
  console_capture con("\n\n\n");
  frames_counted(frame_scope::drawing, [] {
    warn("alpha", {"x =  1.5", "==> reset to xmax = 9"});
    warn("alpha", {"x = 12.5", "==> reset to xmax = 9"});  // the values differ: the same kind
    warn("alpha", {"x = -3", "==> reset to xmin = 9"});    // another message
    warn("beta", {"x =  1.5", "==> reset to xmax = 9"});   // another routine
    warn("alpha", {"x =  7", "==> reset to xmin = 9"});
    warn("alpha", {"x =  7", "==> reset to xmin = 9"});
    warn("beta", {"side 14 skipped"});  // a word with a digit is a value
    warn("beta", {"side 15 skipped"});
  });
  EXPECT_EQ(con.unread_input(), "");
  const std::string shown_tail = pause_tail + slash + "\n";
  EXPECT_EQ(take(con), whead("alpha      ") + " x =  1.5\n ==> reset to xmax = 9\n" + shown_tail +
                           whead("alpha      ") + " x = -3\n ==> reset to xmin = 9\n" + shown_tail +
                           whead("beta       ") + " x =  1.5\n ==> reset to xmax = 9\n" +
                           shown_tail + whead("beta       ") + " side 14 skipped\n" + shown_tail +
                           report("DRAWING",
                                  " alpha                1 ==> reset to xmax =\n"
                                  " alpha                2 ==> reset to xmin =\n"
                                  " beta                 1 side # skipped\n"));
}

// A frame held within a drawing reaches the console as a frame shown at once would: a control
// byte, and a line end inside one record, are shown as "?".
TEST(frames_counted, HeldFrameShowsControlBytesAsQuestionMarks) {
  console_capture con("\n");
  frames_counted(frame_scope::drawing, [] {
    warninghead(routine_id{"alpha", "", ""});
    wline(iocom.isou, " name = a\x1b]0;b\x07" "c");
    wline(iocom.isou, " two\nlines");
    warningtail00();
  });
  EXPECT_EQ(con.unread_input(), "");
  EXPECT_EQ(take(con), whead("alpha      ") + " name = a?]0;b?c\n two?lines\n" + pause_tail +
                           slash + "\n");
}

// A drawing or reading inside another counts into the outer one, which reports under its own
// name when it ends; a reading outside any drawing reports as a reading; every frame is shown
// outside both; error frames are bounded as warning frames are, and a counted frame takes no
// input (a caller retrying a read after it must not spin).
TEST(frames_counted, NestedDrawingsAndReadings) {
  console_capture con("\n\n\n\n");
  frames_counted_begin(frame_scope::drawing);
  warn("gamma", {"line skipped"});
  frames_counted(frame_scope::reading, [] { warn("gamma", {"line skipped"}); });
  frames_counted(frame_scope::drawing, [] { warn("gamma", {"line skipped"}); });
  EXPECT_EQ(take(con), whead("gamma      ") + " line skipped\n" + pause_tail + slash + "\n");
  frames_counted_end();
  EXPECT_EQ(take(con), report("DRAWING", " gamma                2 line skipped\n"));

  frames_counted(frame_scope::reading, [] {
    for (int k = 0; k < 3; ++k) {
      errorhead(routine_id{"delta", "", ""});
      wrfmt(iocom.isou, "(1x,a,i4)", {"WHILE READING LINE", k});
      errortail00();
    }
    EXPECT_TRUE(pause_met_end());
  });
  EXPECT_EQ(take(con), head("delta      ") + " WHILE READING LINE   0\n" + pause_tail + star +
                           "\n" +
                           report("READING", " delta                2 WHILE READING LINE #\n"));

  warn("gamma", {"line skipped"});
  warn("gamma", {"line skipped"});
  EXPECT_EQ(take(con), whead("gamma      ") + " line skipped\n" + pause_tail + slash + "\n" +
                           whead("gamma      ") + " line skipped\n" + pause_tail + slash + "\n");
  EXPECT_EQ(con.unread_input(), "");
}

// A drawing left by a stop of the run reports nothing and leaves none open; the reset of the
// layer ends a drawing that was never closed (a test stopped inside it), so later frames show.
TEST(frames_counted, AbandonedAndResetDrawingsLeaveNothingCounting) {
  console_capture con("\n\n\n\n");
  struct stop {};
  EXPECT_THROW(frames_counted(frame_scope::drawing,
                              [] {
                                warn("eps", {"point dropped"});
                                warn("eps", {"point dropped"});
                                throw stop{};
                              }),
               stop);
  warn("eps", {"point dropped"});
  frames_counted_begin(frame_scope::reading);
  warn("eps", {"point dropped"});
  frame_layer_reset();
  warn("eps", {"point dropped"});
  const std::string frame = whead("eps        ") + " point dropped\n" + pause_tail + slash + "\n";
  EXPECT_EQ(take(con), frame + frame + frame + frame);
  EXPECT_EQ(con.unread_input(), "");
}

// A frame that asks keeps asking, whole, every time: the stop decision, a caller's question
// after the tail, and any read of the console while the frame is held (its lines come first).
// A frame inside a held frame shows the outer one too.
TEST(frames_counted, FramesThatAskAreShownEveryTime) {
  console_capture con("\n\n\n\n\n\n\n\n");
  frames_counted(frame_scope::reading, [] {
    for (int k = 0; k < 2; ++k) {
      errorhead(routine_id{"zeta", "", ""});
      wrfmt(iocom.isou, "(1x,a)", {"bad record"});
      errorstop(0);
      errortail00();
    }
    for (int k = 0; k < 2; ++k) {
      errorhead(routine_id{"eta", "", ""});
      wrfmt(iocom.isou, "(1x,a)", {"Try again ....1"});
      frame_asks_question();
      errortail00();
    }
    warninghead(routine_id{"theta", "", ""});
    std::string line;
    rline(iocom.isiu, line, read_kind::answer);
    warningtail00();
    warninghead(routine_id{"iota", "", ""});
    warn("kappa", {"inner"});
    warningtail00();
  });
  const std::string zeta = head("zeta       ") + " bad record\n" +
                           " RECOVERABLE ERROR ==> RESUMING EXECUTION ADVISED\n" +
                           question("RESUME", "Yes", "Yes") + " RESUMING EXECUTION\n" + pause_tail +
                           star + "\n";
  const std::string eta = head("eta        ") + " Try again ....1\n" + pause_tail + star + "\n";
  EXPECT_EQ(take(con), zeta + zeta + eta + eta + whead("theta      ") + pause_tail + slash + "\n" +
                           whead("iota       ") + whead("kappa      ") + " inner\n" + pause_tail +
                           slash + "\n" + pause_tail + slash + "\n");
  EXPECT_EQ(con.unread_input(), "");
}

// The dialogue's frames before a question asked again (a wrong answer) say why every time, also
// inside a drawing: a menu of a drawing (the line files, the location points) asks its questions
// there.
TEST(frames_counted, AWrongAnswerInADrawingIsExplainedEveryTime) {
  console_capture con("x\n\nx\n\nn\n");
  frames_counted(frame_scope::drawing, [] {
    bool v = true;
    int32_t ierr = 0;
    inlogicdef(v, "clip", v, ierr);
    EXPECT_FALSE(v);
  });
  EXPECT_EQ(con.unread_input(), "");
  const auto out = con.lines();
  EXPECT_EQ(std::count(out.begin(), out.end(), " incorrect answer: x"), 2);
  EXPECT_EQ(std::count(out.begin(), out.end(), " ===> HIT RETURN TO CONTINUE"), 2);
  EXPECT_EQ(std::count(out.begin(), out.end(), " MORE FRAMES OF KINDS SHOWN IN THIS DRAWING"), 0);
}

}  // namespace
}  // namespace tavrin
