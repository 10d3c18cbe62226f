/*
 * Tests sclevel2, which sets a level series (initial, final, increment, count and calculation
 * type) in the caller's variables and in the shared record plevblock, together with a name, a
 * label and an info line. The levels struct carries those five values by copy through run, which
 * returns them as sclevel2 left them. In these tests, inter 5 resets to defaults, 1 computes and
 * writes only warning frames, 3 reads the record back, and 2 and 0 open the dialogue. Frames pause
 * for a RETURN, so each test gives console_capture one answer per expected pause.
 */
#include "curve/sclevel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gral/ftext.h"
#include "support/console.h"
#include "unit/math/frame_lines.h"

namespace tavrin {
namespace {

class sclevel : public ::testing::Test {
 protected:
  void SetUp() override { plevblock.clear(); }
};

// Mirrors the in/out arguments of sclevel2 so a case fits in one brace list, in the order levi,
// levf, levd, nlev, itype.
struct levels {
  float levi, levf, levd;
  int32_t nlev, itype;
};

// v is a copy that sclevel2 changes through its references, so the case it came from is left as
// written.
levels run(levels v, int32_t inter, ftext<35>& name) {
  sclevel2(v.levi, v.levf, v.levd, v.nlev, v.itype, name, inter);
  return v;
}

TEST_F(sclevel, DefaultsAndTheirLabel) {
  console_capture con;
  ftext<35> name;
  // Inter 5 ignores the 7s passed in and writes nothing.
  const levels v = run({7, 7, 7, 7, 7}, 5, name);
  EXPECT_EQ(con.output(), "");
  EXPECT_EQ(plevblock.levi, 0.0f);
  EXPECT_EQ(plevblock.levf, 1.0f);
  EXPECT_FLOAT_EQ(plevblock.levd, 0.1f);
  EXPECT_EQ(plevblock.nlev, 11);
  EXPECT_EQ(v.itype, 1);
  EXPECT_EQ(plevblock.levname.view(), "level");
  std::string label = " init = 0.000 final = 1.000 inc = 0.100";
  // The label is padded to 51 characters and the info to 56. Level values have three decimals,
  // where the running point's have six.
  label.resize(51, ' ');
  EXPECT_EQ(plevblock.levlabel.view(), label);
  std::string info = "level" + label;
  info.resize(56, ' ');
  EXPECT_EQ(plevblock.levinfo.view(), info);
  EXPECT_EQ(name.view().substr(0, 6), "level ");
}

// Silent computations (inter 1): the documented cases of the three calculation types.
TEST_F(sclevel, SeriesAgreeWithTheirType) {
  struct case_ {
    levels in;
    int32_t nlev;
    float levd;
  };
  // 0.9/0.3 falls just below 3 in float but still gives 4 levels. 0.3333 is recomputed to 1/3,
  // while 0.33333 is kept. 0.05/0.1 gives a single level. A negative increment runs down 1, 0.75
  // and so on to 0.
  const case_ cases[] = {
      {{0, 1, 0, 11, 1}, 11, 0.1f},
      {{0, 1, 0, 1, 1}, 1, 1.0f},
      {{0, 1, 0.1f, 0, 2}, 11, 0.1f},
      {{0, 0.9f, 0.3f, 0, 2}, 4, 0.3f},  // quotient just below 3, lifted by 0.002
      {{0, 1, 0.3333f, 0, 2}, 4, 1.0f / 3.0f},
      {{0, 1, 0.33333f, 0, 2}, 4, 0.33333f},
      {{0, 0.05f, 0.1f, 0, 2}, 1, 0.1f},
      {{1, 0, -0.25f, 0, 2}, 5, -0.25f},
      {{2, 2, 0.5f, 0, 2}, 1, 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.in.levi << " " << c.in.levf << " " << c.in.levd << " type " << c.in.itype);
    console_capture con;
    ftext<35> name("depth");
    const levels v = run(c.in, 1, name);
    EXPECT_EQ(v.nlev, c.nlev);
    EXPECT_NEAR(v.levd, c.levd, 1e-7f);
    EXPECT_EQ(plevblock.nlev, c.nlev);
    EXPECT_EQ(con.output(), "");
  }
}

TEST_F(sclevel, LargeRemainderReportsAndRecomputes) {
  console_capture con("\n");
  ftext<35> name("level");
  const levels v = run({0, 1, 0.3f, 0, 2}, 1, name);
  EXPECT_EQ(v.nlev, 4);
  EXPECT_FLOAT_EQ(v.levd, 1.0f / 3.0f);
  const auto expected =
      joined({warning_head("sclevel2   "),
              {" Levels computed from increment:", "  Calculation type    =    2",
               "  nb of levels        =    4", "  initial             =    0.000",
               "  final               =    1.000", "  increment           =    0.300",
               "  remainder/increment =    0.333", " ==> large remainder",
               " ==> RECOMPUTED:", "  increment =    0.333"},
              warning_tail()});
  EXPECT_EQ(con.lines(), expected);

  // Clearing the output and adding one more RETURN lets the type 3 call's frame be checked on its
  // own.
  con.clear_output();
  con.add_input("\n");
  const levels w = run({0, 1, 0.3f, 0, 3}, 1, name);
  EXPECT_EQ(w.levd, 0.3f);
  EXPECT_TRUE(has_line(con.lines(), " ==> final level not reached"));
}

TEST_F(sclevel, InconsistentInputIsReportedAndCorrected) {
  struct case_ {
    levels in;
    const char* line;
    int32_t nlev, itype;
    float levd;
    float levf;
  };
  // Count 0 resets to 1. An increment of the wrong sign gives a single level of type 1 with
  // increment 1. Type 7 becomes 2. Type 4, which choice 20 below sets, forces the count to 1.
  const case_ cases[] = {
      {{0, 1, 0, 0, 1}, " ==> RESET nb =    1", 1, 1, 1.0f, 1.0f},                      // B
      {{0, 1, -0.1f, 0, 2}, " ==> SETTING SINGLE LEVEL", 1, 1, 1.0f, 1.0f},             // C
      {{3, 3, -0.1f, 0, 2}, "  Calculation type    =    1", 1, 1, 1.0f, 3.0f},          // C
      {{0, 1, 0.1f, 0, 7}, " ==> RESETTING TYPE TO USE INCREMENT", 11, 2, 0.1f, 1.0f},  // A
      {{0, 1, 0.1f, 11, 4}, "  Nb of levels        =    1", 1, 4, 0.1f, 1.0f},          // E
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    console_capture con("\n");
    ftext<35> name("lv");
    const levels v = run(c.in, 1, name);
    EXPECT_EQ(v.nlev, c.nlev);
    EXPECT_EQ(v.itype, c.itype);
    EXPECT_FLOAT_EQ(v.levd, c.levd);
    EXPECT_EQ(v.levf, c.levf);
    EXPECT_TRUE(has_line(con.lines(), c.line)) << con.output();
    EXPECT_EQ(con.unread_input(), "");
  }
}

TEST_F(sclevel, NamesAreCutToFiveAndTrimmedInTheInfo) {
  console_capture con;
  ftext<35> name("ab");
  run({0, 1, 0, 11, 1}, 1, name);
  // The record keeps exactly five characters, padded or cut, and the info drops the padding before
  // the label.
  EXPECT_EQ(plevblock.levname.view(), "ab   ");
  EXPECT_EQ(plevblock.levinfo.view().substr(0, 9), "ab init =");
  ftext<35> longer("temperature");
  run({0, 1, 0, 11, 1}, 1, longer);
  EXPECT_EQ(plevblock.levname.view(), "tempe");
  ftext<8> back;
  levels v{0, 0, 0, 0, 1};
  sclevel2(v.levi, v.levf, v.levd, v.nlev, v.itype, back, 3);  // the record's values
  // Inter 3 hands back the record's five characters padded to the caller's 8, and the count 11
  // from the record.
  EXPECT_EQ(back.view(), "tempe   ");
  EXPECT_EQ(v.nlev, 11);
}

// The record before any reset is zero: inter 2 meets the count 0 (type 1) or the increment 0
// (type 2) and reports it before the dialogue.
TEST_F(sclevel, DialogueOnTheZeroRecord) {
  console_capture con("\n\n");
  ftext<35> name;
  levels v{0, 0, 0, 0, 1};
  sclevel2(v.levi, v.levf, v.levd, v.nlev, v.itype, name, 2);
  EXPECT_TRUE(has_line(con.lines(), " ==> NEED nb > 0"));
  // Once the dialogue is left, the record holds the count 1 in place of the zero it started with.
  EXPECT_EQ(plevblock.nlev, 1);
  EXPECT_EQ(con.unread_input(), "");
}

// Choice 13: initial 1, final 0, increment 0 refused (F) and asked again, -0.25 taken (5 levels);
// choice 14 answered 0 and -3 refused (G), then 6; 20 sets a single level; an unknown number
// recomputes; RETURN (99) stores.
TEST_F(sclevel, DialogueAnswers) {
  // Input after 13: 1, 0 and the refused 0, a RETURN for the pause, then -0.25. After 14: the
  // refused 0 and -3, each followed by a pause, then 6. Then 20 with 2.5, the unknown 77, and the
  // final RETURN.
  console_capture con("13\n1\n0\n0\n\n-0.25\n14\n0\n\n-3\n\n6\n20\n2.5\n77\n\n");
  ftext<35> name("level");
  levels v{0, 1, 0.1f, 0, 2};
  sclevel2(v.levi, v.levf, v.levd, v.nlev, v.itype, name, 0);
  EXPECT_EQ(con.unread_input(), "");
  // Choice 20 leaves initial and final at 2.5, with increment 1, count 1 and type 4.
  EXPECT_EQ(plevblock.levi, 2.5f);
  EXPECT_EQ(plevblock.levf, 2.5f);
  EXPECT_EQ(plevblock.levd, 1.0f);
  EXPECT_EQ(plevblock.nlev, 1);
  EXPECT_EQ(v.itype, 4);
  const auto lines = con.lines();
  EXPECT_TRUE(has_line(lines, " Increment MUST be non zero"));
  EXPECT_TRUE(has_line(lines, " Nb of level curves =    0"));
  EXPECT_TRUE(has_line(lines, " Nb of level curves =   -3"));
  EXPECT_TRUE(has_line(lines, "          CURVES LEVEL PARAMETER"));
  EXPECT_TRUE(has_line(lines, " level name       : level                              "));
  EXPECT_TRUE(has_line(lines, " level increment ...............12   -0.250"));
  EXPECT_TRUE(has_line(lines, " nb of level curves ............14    5"));
  // Six levels from 1 to 0 make the increment -1/5 = -0.2.
  EXPECT_TRUE(has_line(lines, " level increment ...............12   -0.200"));
  EXPECT_TRUE(has_line(lines, " nb of level curves ............14    6"));
  EXPECT_TRUE(has_line(lines, " single level value ............20    2.500"));
}

}  // namespace
}  // namespace tavrin
