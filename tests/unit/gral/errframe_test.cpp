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

// A frame as a routine writes one: the head, its lines on isou, the plain tail. Its kind is the
// caller's call site, as a helper that writes frames for its callers takes it, or the kind given.
void warn(std::string_view name, std::initializer_list<std::string_view> lines,
          frame_site site = {}) {
  warninghead(routine_id{name, "", ""}, site);
  for (std::string_view l : lines) wrfmt(iocom.isou, "(1x,a)", {l});
  warningtail00();
}

// The report that ends a drawing or reading, its count lines given.
std::string report(const std::string& what, const std::string& counts) {
  return whead("framecount ") + " MORE FRAMES OF KINDS SHOWN IN THIS " + what + "\n" + counts +
         " ==> COUNTED, NOT SHOWN ONE BY ONE\n" + slash + "\n";
}

// A warning frame shown with its pause, as the expected console has it.
std::string shown(const std::string& name11, const std::string& lines) {
  return whead(name11) + lines + pause_tail + slash + "\n";
}

// The kind of a frame is given by the code that raises it: a head's routine and call site, or an
// explicit kind. The values printed (a number, a name) neither merge two kinds nor split one: one
// site in a loop is one kind whatever it prints, two sites are two kinds even when their texts
// differ only in digits or not at all, and one explicit kind raised by two routines is one kind
// (a clamp by the move and by the draw), named in the report by its own label. The first frame
// of a kind shows with its pause; the others are counted.
TEST(frames_counted, KindsAreGivenByTheCodeNotByThePrintedValues) {
  console_capture con("\n\n\n\n\n\n\n");
  static const frame_kind clamp_kind{"x in meters ==> reset to xmax"};
  frames_counted(frame_scope::drawing, [] {
    for (std::string_view v : {"x =  1.5", "x = 12.5", "x = 7"}) {
      warn("alpha", {v, "==> reset to xmax = 9"}, frame_site{"x reset to xmax"});  // one kind
    }
    warn("alpha", {"side 14 skipped"});  // two sites whose texts differ in a number: two kinds
    warn("alpha", {"side 15 skipped"});
    for (int k = 0; k < 2; ++k) {
      warn("beta", {"point skipped"});  // the same text at two sites: two kinds
      warn("beta", {"point skipped"});
    }
    for (std::string_view name : {"bad1.gshhs5", "bad2.gshhs5", "bad.gshhs"}) {
      warn("gamma", {"WHILE READING FILE", name});  // a name neither splits nor merges
    }
    for (int k = 0; k < 2; ++k) {
      warn("psmoveto", {"x in meters = 2", "==> reset to xmax ="}, clamp_kind);  // one kind
      warn("pslineto", {"x in meters = 3", "==> reset to xmax ="}, clamp_kind);
    }
  });
  EXPECT_EQ(con.unread_input(), "");
  EXPECT_EQ(take(con), shown("alpha      ", " x =  1.5\n ==> reset to xmax = 9\n") +
                           shown("alpha      ", " side 14 skipped\n") +
                           shown("alpha      ", " side 15 skipped\n") +
                           shown("beta       ", " point skipped\n") +
                           shown("beta       ", " point skipped\n") +
                           shown("gamma      ", " WHILE READING FILE\n bad1.gshhs5\n") +
                           shown("psmoveto   ", " x in meters = 2\n ==> reset to xmax =\n") +
                           report("DRAWING",
                                  " alpha                2 x reset to xmax\n"
                                  " beta                 1 point skipped\n"
                                  " beta                 1 point skipped\n"
                                  " gamma                2 WHILE READING FILE\n"
                                  " psmoveto             3 x in meters ==> reset to xmax\n"));
}

// A kind's report line carries the label its code gives, whatever its frames print: a site's
// label, or a kind's. Where the code gives none, the kind is named by its first frame's first
// message line as printed, without the blanks around it: a value there stands as the first frame
// printed it, never masked nor taken from another line.
TEST(frames_counted, AKindIsNamedByItsOwnLabelWhateverItsFramesPrint) {
  console_capture con("\n\n\n");
  static const frame_kind dropped{"point dropped: not a finite number"};
  frames_counted(frame_scope::reading, [] {
    for (float v : {1.5f, -20.25f, 300.0f}) {
      errorhead(routine_id{"alpha", "", ""}, frame_site{"LATITUDE OUT OF RANGE"});
      wrfmt(iocom.isou, "(1x,a,1x,f8.2)", {"latitude =", v});
      errortail00();
    }
    for (std::string_view v : {"y = NaN", "y = INF"}) warn("beta", {v}, dropped);
    for (std::string_view v : {"   side   14 of 20  ", "side 15 of 20"}) {
      warn("gamma", {v, "==> SKIPPING THIS SIDE"});
    }
  });
  EXPECT_EQ(con.unread_input(), "");
  EXPECT_EQ(take(con),
            head("alpha      ") + " latitude =     1.50\n" + pause_tail + star + "\n" +
                shown("beta       ", " y = NaN\n") +
                shown("gamma      ", "    side   14 of 20  \n ==> SKIPPING THIS SIDE\n") +
                report("READING",
                       " alpha                2 LATITUDE OUT OF RANGE\n"
                       " beta                 1 point dropped: not a finite number\n"
                       " gamma                1 side   14 of 20\n"));
}

// A helper that writes the head for its callers takes their sites: each caller's frames are a
// kind of their own, named by the caller's label, else by the helper's own.
void reset_line(std::string_view what, frame_site site = {}) {
  warninghead(routine_id{"epsilon", "", ""}, site.labelled("==> RESET TO 0"));
  wrfmt(iocom.isou, "(1x,a,1x,a)", {what, "=   0"});
  warningtail00();
}

TEST(frames_counted, AHelperTakesItsCallersSite) {
  console_capture con("\n\n");
  frames_counted(frame_scope::reading, [] {
    for (int k = 0; k < 3; ++k) {
      reset_line("ititle");
      reset_line("iheader", frame_site{"iheader above iskip"});
    }
  });
  EXPECT_EQ(con.unread_input(), "");
  EXPECT_EQ(take(con), shown("epsilon    ", " ititle =   0\n") +
                           shown("epsilon    ", " iheader =   0\n") +
                           report("READING",
                                  " epsilon              2 ==> RESET TO 0\n"
                                  " epsilon              2 iheader above iskip\n"));
}

// The read error of a file the user has just named, and any frame that ends its loop, is of the
// kind shown every time: whole, with its pause, in a drawing or reading as outside, and never
// counted. The line-file menu reading bad1.gshhs5 then bad2.gshhs5 shows both frames.
TEST(frames_counted, FramesOfTheKindShownEveryTimeAreNeverCounted) {
  console_capture con("\n\n\n");
  frames_counted(frame_scope::drawing, [] {
    for (std::string_view name : {"bad1.gshhs5", "bad2.gshhs5", "bad1.gshhs5"}) {
      errorhead(routine_id{"contours1", "", ""}, frame_each_time);
      wrfmt(iocom.isou, "(2(1x,a))", {"WHILE READING FILE", name});
      errortail00();
      EXPECT_FALSE(pause_met_end());
    }
  });
  EXPECT_EQ(con.unread_input(), "");
  std::string expected;
  for (std::string_view name : {"bad1.gshhs5", "bad2.gshhs5", "bad1.gshhs5"}) {
    expected += head("contours1  ") + " WHILE READING FILE " + std::string(name) + "\n" +
                pause_tail + star + "\n";
  }
  EXPECT_EQ(take(con), expected) << "no report: nothing was counted";
}

// A counted frame is decided at its head and its lines are never edited: the head, and every
// console write up to its tail, is dropped before its layout is even looked at. A layout that
// cannot be parsed stops the program when it is edited (a programming fault), so it shows here
// whether the frame's lines were edited. The console's other units and a file are not dropped.
TEST(frames_counted, ACountedFrameIsNotEdited) {
  console_capture con("\n");
  auto bad_line = [] { wrfmt(iocom.isou, "(1x,a,q9)", {"x =", 1.5f}); };
  EXPECT_DEATH(
      {
        warninghead(routine_id{"alpha", "", ""});
        bad_line();
      },
      "");
  frames_counted(frame_scope::drawing, [&] {
    for (int k = 0; k < 3; ++k) {
      warninghead(routine_id{"alpha", "", ""});
      EXPECT_EQ(console_dropped(iocom.isou), k > 0);
      EXPECT_EQ(console_dropped(iocom.ieou), k > 0);
      if (k > 0) bad_line();  // counted: never edited, so never a fault
      wrfmt(iocom.isou, "(1x,a)", {"line"});
      warningtail00();
      EXPECT_FALSE(console_dropped(iocom.isou)) << "the tail ends the drop";
    }
  });
  EXPECT_EQ(take(con), shown("alpha      ", " line\n") +
                           report("DRAWING", " alpha                2 line\n"));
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
  auto skipped = [] { warn("gamma", {"line skipped"}); };  // one site: one kind
  frames_counted_begin(frame_scope::drawing);
  skipped();
  frames_counted(frame_scope::reading, skipped);
  frames_counted(frame_scope::drawing, skipped);
  EXPECT_EQ(take(con), whead("gamma      ") + " line skipped\n" + pause_tail + slash + "\n");
  frames_counted_end();
  EXPECT_EQ(take(con), report("DRAWING", " gamma                2 line skipped\n"));

  frames_counted(frame_scope::reading, [] {
    for (int k = 0; k < 3; ++k) {
      errorhead(routine_id{"delta", "", ""}, frame_site{"WHILE READING LINE"});
      wrfmt(iocom.isou, "(1x,a,i4)", {"WHILE READING LINE", k});
      errortail00();
    }
    EXPECT_TRUE(pause_met_end());
  });
  EXPECT_EQ(take(con), head("delta      ") + " WHILE READING LINE   0\n" + pause_tail + star +
                           "\n" +
                           report("READING", " delta                2 WHILE READING LINE\n"));

  skipped();
  skipped();
  EXPECT_EQ(take(con), whead("gamma      ") + " line skipped\n" + pause_tail + slash + "\n" +
                           whead("gamma      ") + " line skipped\n" + pause_tail + slash + "\n");
  EXPECT_EQ(con.unread_input(), "");
}

// A drawing left by a stop of the run reports nothing and leaves none open; the reset of the
// layer ends a drawing that was never closed (a test stopped inside it), so later frames show.
TEST(frames_counted, AbandonedAndResetDrawingsLeaveNothingCounting) {
  console_capture con("\n\n\n\n");
  struct stop {};
  auto dropped = [] { warn("eps", {"point dropped"}); };  // one site: one kind
  EXPECT_THROW(frames_counted(frame_scope::drawing,
                              [&] {
                                dropped();
                                dropped();
                                throw stop{};
                              }),
               stop);
  dropped();
  frames_counted_begin(frame_scope::reading);
  dropped();
  frame_layer_reset();
  dropped();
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

// A frame of a counted kind that asks after all (its site did not say so at its head) has had
// its lines dropped: its head is written before the question, so that the question is never
// asked unframed, and from then on every frame of its kind is shown whole. A frame inside a
// counted frame is shown or counted by its own kind, and the outer one stays counted.
TEST(frames_counted, ACountedFrameThatAsksAndFramesInsideACountedOne) {
  console_capture con("\n\n\n\n\n");
  frames_counted(frame_scope::reading, [] {
    for (int k = 0; k < 3; ++k) {
      warninghead(routine_id{"lambda", "", ""});
      wrfmt(iocom.isou, "(1x,a,i2)", {"record", k});
      if (k == 1) frame_asks_question();
      warningtail00();
    }
    for (int k = 0; k < 2; ++k) {
      warninghead(routine_id{"mu", "", ""});
      wrfmt(iocom.isou, "(1x,a)", {"outer"});
      warn("nu", {"inner"});
      wrfmt(iocom.isou, "(1x,a)", {"outer again"});
      warningtail00();
    }
  });
  EXPECT_EQ(con.unread_input(), "");
  EXPECT_EQ(take(con), shown("lambda     ", " record 0\n") + shown("lambda     ", "") +
                           shown("lambda     ", " record 2\n") + whead("mu         ") +
                           " outer\n" + shown("nu         ", " inner\n") + " outer again\n" +
                           pause_tail + slash + "\n" +
                           report("READING",
                                  " mu                   1 outer\n"
                                  " nu                   1 inner\n"));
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
