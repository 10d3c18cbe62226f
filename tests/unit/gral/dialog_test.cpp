#include "gral/dialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "gral/ftext.h"
#include "gral/sio.h"
#include "gral/textlib.h"
#include "gral/units.h"
#include "support/console.h"

namespace tavrin {
namespace {

// Expected lines, typed from the documented layouts of the prompts and of the frames.
const std::string dots = " ..........................................\n";
const std::string stars = " " + std::string(43, '*') + "\n";

std::string framed_error(std::string_view field35) {
  return " *** " + std::string(field35) + " ***\n";
}

// Error head for an 11-character routine name: the field is "       subroutine " and the name,
// 29 characters, then six blanks.
std::string error_head(std::string_view name11) {
  return stars + stars + framed_error(std::string(35, ' ')) +
         framed_error("       subroutine " + std::string(name11) + "      ") +
         framed_error(std::string(35, ' ')) +
         framed_error(std::string(15, ' ') + "ERROR" + std::string(15, ' ')) +
         framed_error(std::string(35, ' ')) + stars + stars;
}

// The plain error tail with the keyboard pause.
const std::string error_tail = " ===> HIT RETURN TO CONTINUE\n" + stars;

std::string unreadable_frame(std::string_view name11, std::string_view question) {
  return error_head(name11) + " could not read " + std::string(question) + "\n" +
         " ==> RETRYING\n" + error_tail;
}

class prompt : public ::testing::Test {
 protected:
  console_capture con;
  int32_t ierr = -1;

  // Keyboard lines; what the screen showed so far is forgotten.
  void type(const std::string& lines) {
    con.clear_output();
    con.add_input(lines);
  }
  std::string screen() { return con.output(); }
};

// ---- inintegdef -------------------------------------------------------------------------------

TEST_F(prompt, IntegerDefaultWorkedExchange) {
  type("\n");
  int32_t ival = 99;
  inintegdef(ival, "your choice", ival, ierr);
  EXPECT_EQ(ival, 99);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(screen(), dots +
                          " Enter your choice\n"
                          " or return for default value\n"
                          " Default =           99\n"
                          " New value =            99\n" +
                          dots);
}

TEST_F(prompt, IntegerDefaultWordIsReportedAndAskedAgain) {
  type("word\n\n7\n");  // the answer, the RETURN of the pause, the next answer
  int32_t ival = 99;
  inintegdef(ival, "your choice", ival, ierr);
  EXPECT_EQ(ival, 7);
  EXPECT_EQ(ierr, 0);
  const std::string ask = dots +
                          " Enter your choice\n"
                          " or return for default value\n"
                          " Default =           99\n";
  EXPECT_EQ(screen(), ask + unreadable_frame("inintegdef ", "your choice") + ask +
                          " New value =             7\n" + dots);
}

TEST_F(prompt, IntegerDefaultAtLevelOneWritesQuestionAndEcho) {
  iocom.lwito(2) = false;
  type("12\n");
  int32_t ival = 99;
  inintegdef(ival, "  your choice  ", ival, ierr);
  EXPECT_EQ(screen(),
            " Enter your choice\n"
            " New value =            12\n");
}

TEST_F(prompt, IntegerDefaultAnswerRules) {
  // Source: the answer rules of the integer prompt (20-character field, free format).
  struct case_ {
    const char* answer;
    int32_t expected;
  } cases[] = {
      {"", 42},                        // RETURN: the default
      {" 5", 42},                      // a leading blank means the default
      {"5 7", 5},                      // the first value only
      {"5,7", 5},                      //
      {"12 word", 12},                 // the rest of the field is ignored
      {",7", -1},                      // a leading comma supplies no value: unchanged
      {"/", -1},                       // so does a slash
      {"-30", -30},                    //
      {"0000000000000000001234", 12},  // only the first 20 characters count
      {"\t8", 8},                      // a TAB separates values; it is no blank
  };
  iocom.lwito(2) = false;
  for (const case_& c : cases) {
    SCOPED_TRACE(c.answer);
    type(std::string(c.answer) + "\n");
    int32_t ival = -1;
    inintegdef(ival, "n", 42, ierr);
    EXPECT_EQ(ival, c.expected);
    EXPECT_EQ(ierr, 0);
  }
}

TEST_F(prompt, IntegerDefaultSharesItsVariable) {
  // A leading comma leaves the result as it was, which is the default when they are one.
  iocom.lwito(2) = false;
  type(",\n");
  int32_t ival = 17;
  inintegdef(ival, "n", ival, ierr);
  EXPECT_EQ(ival, 17);
}

// ---- inrealdef --------------------------------------------------------------------------------

TEST_F(prompt, RealDefaultGeneralForm) {
  type("2.5e6\n");
  float x = 12.5f;
  inrealdef(x, "depth", x, ierr);
  EXPECT_EQ(x, 2.5e6f);
  EXPECT_EQ(screen(), dots +
                          " Enter depth\n"
                          " or return for default value\n"
                          " Default =  12.5000    \n"
                          " New value =  0.250000E+07\n" +
                          dots);
}

TEST_F(prompt, RealDefaultAnswers) {
  // Source: G12.6 fixed form for 0.1 <= |x| < 10^6 (and 0), exponent form otherwise.
  struct case_ {
    const char* answer;
    float expected;
    const char* echo;
  } cases[] = {
      {"", 0.5f, "0.500000    "},
      {"5", 5.0f, " 5.00000    "},
      {"-1.5e3", -1500.0f, "-1500.00    "},
      {"2,5", 2.0f, " 2.00000    "},
  };
  iocom.lwito(2) = false;
  for (const case_& c : cases) {
    SCOPED_TRACE(c.answer);
    type(std::string(c.answer) + "\n");
    float x = 0.5f;
    inrealdef(x, "r", x, ierr);
    EXPECT_EQ(x, c.expected);
    EXPECT_EQ(screen(), " Enter r\n New value =  " + std::string(c.echo) + "\n");
  }
}

TEST_F(prompt, RealDefaultWordIsReported) {
  iocom.lwito(2) = false;
  type("abc\n\n3\n");
  float x = 1.0f;
  inrealdef(x, "r", x, ierr);
  EXPECT_EQ(x, 3.0f);
  EXPECT_EQ(screen(), " Enter r\n" + unreadable_frame("inrealdef  ", "r") +
                          " Enter r\n New value =   3.00000    \n");
}

// ---- ininteg1 ---------------------------------------------------------------------------------

TEST_F(prompt, IntegerWithoutDefaultSkipsEmptyLines) {
  type("\n   \n7 8\n");
  int32_t ival = 0;
  ininteg1(ival, "your choice", ierr);
  EXPECT_EQ(ival, 7);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(screen(), dots + " Enter your choice\n New value =             7\n" + dots);
}

TEST_F(prompt, IntegerWithoutDefaultReportsAWord) {
  iocom.lwito(2) = false;
  type("yes\n\n1000\n");
  int32_t ival = 0;
  ininteg1(ival, "your choice", ierr);
  EXPECT_EQ(ival, 1000);
  EXPECT_EQ(screen(), " Enter your choice\n" + unreadable_frame("ininteg1   ", "your choice") +
                          " Enter your choice\n New value =          1000\n");
}

// ---- inchar1, inchardef ----------------------------------------------------------------------

TEST_F(prompt, TextWithoutDefault) {
  struct case_ {
    const char* answer;
    const char* kept;   // 6-character answer variable
    const char* shown;  // its echo: a control byte (ESC, BEL, DEL) as "?", a TAB as it is
  } cases[] = {{"", "      ", "      "},
               {"ab", "ab    ", "ab    "},
               {"abcdefgh", "abcdef", "abcdef"},
               {" x", " x    ", " x    "},
               {"\x1b[2Jab", "\x1b[2Jab", "?[2Jab"},
               {"a\x07\tb\x7f", "a\x07\tb\x7f ", "a?\tb? "}};
  iocom.lwito(2) = false;
  for (const case_& c : cases) {
    SCOPED_TRACE(c.answer);
    type(std::string(c.answer) + "\n");
    ftext<6> t("zzzzzz");
    inchar1(t, "label", ierr);
    EXPECT_EQ(t.view(), c.kept);
    EXPECT_EQ(screen(), " Enter label\n New value = " + std::string(c.shown) + "\n");
  }
}

// A text answer or default with control bytes (a file name or a title from a command file) is
// echoed with each of them as "?", in the default line and in the echo alike; the variable and
// the whole answer keep their bytes.
TEST_F(prompt, TextDefaultEchoShowsControlBytesAsQuestionMarks) {
  struct case_ {
    const char* answer;
    const char* def;
    const char* kept;  // 12-character answer variable
    const char* default_shown;
    const char* value_shown;
  } cases[] = {
      {"a\x1b]0;t\x07.ps", "seis.ps", "a\x1b]0;t\x07.ps  ", "seis.ps", "a?]0;t?.ps  "},
      {"", "m\x1b[7m.ps", "m\x1b[7m.ps    ", "m?[7m.ps", "m?[7m.ps    "},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.value_shown);
    type(std::string(c.answer) + "\n");
    ftext<12> t;
    std::string whole;
    ask_text_default_whole(t, "file", c.def, whole);
    EXPECT_EQ(t.view(), c.kept);
    EXPECT_EQ(whole, trimmed(c.kept));
    const std::string ichar = *c.answer == '\0' ? " ichar =  32 => use default value\n" : "";
    EXPECT_EQ(screen(),
              dots + " Enter file\n or return for default value\n Default = " + c.default_shown +
                  "\n" + ichar + " New value = " + c.value_shown + "\n" + dots);
  }
}

TEST_F(prompt, TextDefaultTakenOnReturn) {
  type("\n");
  ftext<10> t("seis.ps");
  inchardef(t, "file", t, ierr);
  EXPECT_EQ(t.view(), "seis.ps   ");
  EXPECT_EQ(screen(), dots +
                          " Enter file\n"
                          " or return for default value\n"
                          " Default = seis.ps\n"
                          " ichar =  32 => use default value\n"
                          " New value = seis.ps   \n" +
                          dots);
}

TEST_F(prompt, TextDefaultAtLevelOneStillShowsTheCode) {
  iocom.lwito(2) = false;
  type(" other\n");
  ftext<4> t;
  inchardef(t, "name", "longdefault", ierr);
  EXPECT_EQ(t.view(), "long");  // the default cut to the answer's length
  EXPECT_EQ(screen(),
            " Enter name\n"
            " ichar =  32 => use default value\n"
            " New value = long\n");
}

// The answer field holds 80 characters; the whole record is still handed back, so that a caller
// never takes the cut answer for the one given.
TEST_F(prompt, TextDefaultAnswerCutAtEighty) {
  iocom.lwito(2) = false;
  const std::string answer = std::string(79, 'a') + "bc";  // 81 characters
  type(answer + "   \n");
  ftext<90> t;
  std::string whole;
  EXPECT_TRUE(ask_text_default_whole(t, "q", "d", whole));
  EXPECT_EQ(t.view(), std::string(79, 'a') + "b" + std::string(10, ' '));
  EXPECT_EQ(whole, answer);
}

// A longest length refuses a longer answer (a file name its field cannot keep): the variable is
// left as it was, nothing is echoed, and the caller gets the answer whole to report it. An
// answer of exactly that length, or the default, is taken.
TEST_F(prompt, TextDefaultLongerThanItsLongestIsNotTaken) {
  iocom.lwito(2) = false;
  const struct case_ {
    std::string typed;
    bool taken;
    std::string whole;
    std::string kept;  // the variable afterwards, 6 characters
  } cases[] = {
      {"abcdefg", false, "abcdefg", "old   "},
      {std::string(99, 'p'), false, std::string(99, 'p'), "old   "},
      {"abcdef   ", true, "abcdef", "abcdef"},
      {"", true, "old", "old   "},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.typed);
    type(c.typed + "\n");
    ftext<6> t("old");
    std::string whole;
    EXPECT_EQ(ask_text_default_whole(t, "q", t, whole, t.size()), c.taken);
    EXPECT_EQ(whole, c.whole);
    EXPECT_EQ(t.view(), c.kept);
    EXPECT_EQ(screen().find("New value") != std::string::npos, c.taken);
  }
}

TEST_F(prompt, TextDefaultWholeAnswerOutlivesAShortVariable) {
  iocom.lwito(2) = false;
  type("a_rather_long_file_name.txt\n");
  ftext<8> t("old");
  std::string whole;
  ask_text_default_whole(t, "q", t, whole);
  EXPECT_EQ(t.view(), "a_rather");
  EXPECT_EQ(whole, "a_rather_long_file_name.txt");
}

// ---- inintegdefnp -----------------------------------------------------------------------------

TEST_F(prompt, OlderIntegerPromptWritesEverythingAtEveryLevel) {
  iocom.lwito(2) = false;
  type("x\n\n\n");
  int32_t ival = 3;
  inintegdefnp(ival, "  count ", ival, ierr);
  EXPECT_EQ(ival, 3);
  EXPECT_EQ(ierr, 0);
  const std::string ask =
      " Enter   count \n"
      " or return for default value\n"
      " Default =            3\n";
  // The outdated error tail: its notice figure, then the plain tail.
  std::string notice;
  for (int k : {0, 2, 4, 6, 8, 10, 0})
    notice += " " + std::string(k, ' ') + std::string(24 - 2 * k, '@') + std::string(k, ' ') + "\n";
  std::string figure = notice + " OUTDATED    errortail0\n";
  for (int k : {0, 10, 8, 6, 4, 2, 0})
    figure += " " + std::string(k, ' ') + std::string(24 - 2 * k, '@') + std::string(k, ' ') + "\n";
  EXPECT_EQ(screen(), dots + ask + error_head("inintegdefn") + " could not read   count \n" + " " +
                          std::string(13, ' ') + "RETRYING" + std::string(14, ' ') + "\n" + figure +
                          error_tail + ask + dots);
}

// ---- interval prompts ------------------------------------------------------------------------

// The documented exchange (number of vertices, 3 to 9, one variable holding 4), but the refused
// 12 is never offered as the retry's default: that try asks without one, RETURN gives nothing
// and the prompt waits for a value.
TEST_F(prompt, IntervalWorkedExchange) {
  type("12\n\n\n5\n");  // 12, RETURN of the pause, RETURN (no default: waits), 5
  int32_t n = 4;
  inintegvindef(n, "number of vertices", n, 3, 9, ierr);
  EXPECT_EQ(n, 5);
  EXPECT_EQ(ierr, 0);
  const std::string ask = dots + " Enter number of vertices\n inside  [3,9]\n";
  const std::string reject = error_head("inintegvind") +
                             " number of vertices =           12\n"
                             " outside [3,9]\n" +
                             error_tail;
  EXPECT_EQ(screen(), ask + " or return for default value\n Default =            4\n" + reject +
                          ask + " New value =             5\n" + dots);
}

// The latitude door (ask_latitude, whose caller passes one variable): 100 and then -90.5
// refused, RETURN keeps 45; the retries show 45.000 as the default, never the refused value
// (100 does not fit the default's f7.3 and was shown as "*******").
TEST_F(prompt, RefusedLatitudeKeepsTheDefaultInForce) {
  type("100\n\n-90.5\n\n\n");
  float lat = 45.0f;
  ask_latitude(lat, "origin latitude in degrees");
  EXPECT_EQ(lat, 45.0f);
  const std::string ask = dots +
                          " Enter origin latitude in degrees\n inside  [-90.000, 90.000]\n"
                          " or return for default value\n Default =  45.000\n";
  auto reject = [](const char* shown) {
    return error_head("inrealvinde") + " origin latitude in degrees = " + shown + "\n" +
           " outside [-90.000, 90.000]\n" + error_tail;
  };
  EXPECT_EQ(screen(), ask + reject(" 100.000    ") + ask + reject("-90.5000    ") + ask +
                          " New value =   45.0000    \n" + dots);
}

TEST_F(prompt, IntervalBoundsAreInside) {
  iocom.lwito(2) = false;
  for (int32_t v : {3, 9}) {
    type(std::to_string(v) + "\n");
    int32_t n = 0;
    inintegvindef(n, "n", 4, 3, 9, ierr);
    EXPECT_EQ(n, v);
    EXPECT_EQ(screen(), " Enter n\n inside  [3,9]\n New value = " + std::string(12, ' ') +
                            std::to_string(v) + "\n");
  }
}

TEST_F(prompt, IntervalWithoutDefaultShowsNegativeBounds) {
  iocom.lwito(2) = false;
  type("\n-91\n\n-90\n");
  int32_t n = 0;
  inintegvin1(n, "latitude", -90, 90, ierr);
  EXPECT_EQ(n, -90);
  EXPECT_EQ(screen(), " Enter latitude\n inside  [-90,90]\n" + error_head("inintegvin1") +
                          " latitude =          -91\n outside [-90,90]\n" + error_tail +
                          " Enter latitude\n inside  [-90,90]\n New value =           -90\n");
}

// A default the interval refuses is not offered: no default lines, RETURN gives nothing and the
// prompt waits for a value. Integer and real prompts alike, and the latitude door, whose default
// is the latitude in force (a y of 5000 typed as a user unit, then asked as a latitude); a
// default on a bound is offered.
TEST_F(prompt, IntervalDefaultOutsideIsNotOffered) {
  const std::string ask_int = dots + " Enter switch\n inside  [0,1]\n";
  const std::string ask_lat = dots + " Enter Y or lat-deg\n inside  [-90.000, 90.000]\n";
  const std::string offer = " or return for default value\n Default = ";
  const struct case_ {
    const char* what;
    int kind;  // 0 inintegvindef on [0, 1], 1 inrealvindef on [0, 1], 2 ask_latitude
    float in_force;
    std::string typed, screen;
    float result;
  } cases[] = {
      {"integer 7", 0, 7.0f, "\n\n1\n", ask_int + " New value =             1\n" + dots, 1.0f},
      {"integer -1", 0, -1.0f, "\n0\n", ask_int + " New value =             0\n" + dots, 0.0f},
      {"real 1.5", 1, 1.5f, "\n0.25\n",
       dots + " Enter w\n inside  [ 0.000, 1.000]\n New value =  0.250000    \n" + dots, 0.25f},
      {"latitude 5000", 2, 5000.0f, "\n30\n", ask_lat + " New value =   30.0000    \n" + dots,
       30.0f},
      {"latitude -90.5", 2, -90.5f, "\n-90\n", ask_lat + " New value =  -90.0000    \n" + dots,
       -90.0f},
      {"latitude 90", 2, 90.0f, "\n",
       ask_lat + offer + " 90.000\n New value =   90.0000    \n" + dots, 90.0f},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.what);
    type(c.typed);
    float result = 0.0f;
    if (c.kind == 0) {
      int32_t n = 0;
      const auto def = static_cast<int32_t>(c.in_force);
      inintegvindef(n, "switch", def, 0, 1, ierr);
      result = static_cast<float>(n);
    } else if (c.kind == 1) {
      float x = c.in_force;
      inrealvindef(x, "w", x, 0.0f, 1.0f, ierr);
      result = x;
    } else {
      float lat = c.in_force;
      ask_latitude(lat, "Y or lat-deg");
      result = lat;
    }
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(screen(), c.screen);
    EXPECT_EQ(con.unread_input(), "");
  }
}

TEST_F(prompt, RealIntervalLayouts) {
  // Source: the interval and default layouts chosen by magnitude, and the G12.6 echo.
  struct case_ {
    float xmin, xmax, x;
    std::string interval, def, echo;
  } cases[] = {
      {0.0f, 1.0f, 0.5f, " inside  [ 0.000, 1.000]", " Default =  0.500", "0.500000    "},
      {-90.0f, 90.0f, 45.0f, " inside  [-90.000, 90.000]", " Default =  45.000", " 45.0000    "},
      {0.0f, 100.0f, 50.0f, " inside  [   0.00, 100.00]", " Default =   50.00", " 50.0000    "},
      {0.01f, 1000.0f, 0.05f, " inside  [      0.0,1000.00]",
       " Default = " + std::string(13, ' ') + "0.5E-01", "0.500000E-01"},
      {0.01f, 1000.0f, 5.0f, " inside  [      0.0,1000.00]",
       " Default = " + std::string(14, ' ') + "5.    ", " 5.00000    "},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.interval);
    type("\n");
    float x = c.x;
    inrealvindef(x, "width", x, c.xmin, c.xmax, ierr);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(screen(), dots + " Enter width\n" + c.interval + "\n or return for default value\n" +
                            c.def + "\n New value =  " + c.echo + "\n" + dots);
  }
}

TEST_F(prompt, RealIntervalRejectsAndKeepsItsLayout) {
  iocom.lwito(2) = false;
  type("2000\n\n0.5\n");
  float x = 0.05f;
  inrealvindef(x, "line width", x, 0.01f, 1000.0f, ierr);
  EXPECT_EQ(x, 0.5f);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(screen(), " Enter line width\n inside  [      0.0,1000.00]\n" +
                          error_head("inrealvinde") + " line width =  2000.00    \n" +
                          " outside [      0.0,1000.00]\n" + error_tail +
                          " Enter line width\n inside  [      0.0,1000.00]\n" +
                          " New value =  0.500000    \n");
}

TEST_F(prompt, RealIntervalAcceptsADefaultThatIsNoNumber) {
  // NaN fails neither bound comparison: the prompt takes it rather than asking for ever.
  iocom.lwito(2) = false;
  type("\n");
  float x = std::numeric_limits<float>::quiet_NaN();
  inrealvindef(x, "w", x, 0.0f, 1.0f, ierr);
  EXPECT_TRUE(std::isnan(x));
  EXPECT_EQ(screen().find("ERROR"), std::string::npos);
}

// ---- end of input ----------------------------------------------------------------------------

TEST_F(prompt, EndOfKeyboardEndsTheRun) {
  type("");
  int32_t ival = 1;
  try {
    inintegdef(ival, "your choice", ival, ierr);
    FAIL() << "the prompt returned without an answer";
  } catch (const run_stop& s) {
    EXPECT_EQ(s.status, 1);
  }
}

TEST_F(prompt, EndOfKeyboardAfterAnUnreadableAnswerEndsTheRun) {
  type("word\n");  // the pause meets the end, then the retry does
  int32_t ival = 1;
  EXPECT_THROW(ininteg1(ival, "your choice", ierr), run_stop);
}

}  // namespace
}  // namespace tavrin
