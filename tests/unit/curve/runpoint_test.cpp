/*
 * Tests the running-point setters scptnp, scptif, scptd and scptnam and the completion scptend,
 * which all keep their values in the shared record ptblock. Each test gives the console its
 * answers through console_capture, calls the routines, then compares the record with what was
 * written: either whole frames built from warning_head and warning_tail, or single lines found
 * with has_line. The inter argument picks the mode seen here. 5 resets to defaults, 0 opens the
 * setter's menu, 3 reads the stored value back, and 1 computes with warning frames only where a
 * case calls for one. The first argument of scptend picks the calculation type.
 */
#include "curve/runpoint.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "curve/sclevel.h"
#include "curve/scparfix.h"
#include "gral/ftext.h"
#include "gral/sio.h"
#include "support/console.h"
#include "unit/math/frame_lines.h"

namespace tavrin {
namespace {

// Clears all three records before each test, since the routines keep their values in them between
// calls and one test's run would otherwise reach the next.
class runpoint : public ::testing::Test {
 protected:
  void SetUp() override {
    ptblock.clear();
    plevblock.clear();
    pfixblock.clear();
  }
};

// Writes a run straight into ptblock with no setter and no message, so scptend can be tried on
// values the setters would change, such as np 0, which scptnp turns into 1.
void set_run(int32_t np, float pti, float ptf, float ptd) {
  ptblock.np = np;
  ptblock.pti = pti;
  ptblock.ptf = ptf;
  ptblock.ptd = ptd;
}

TEST_F(runpoint, NumberOfPointsChecks) {
  struct case_ {
    int32_t np, inter, stored;
    const char* message;  // a line of the frame, or "" for none
  };
  // Requested np, then stored np. 1001 is over the plot buffer of 1000 and is cut to it. 0 and -5
  // both become 1, each with its own warning. A single point warns with inter 1 but not with inter
  // 7.
  const case_ cases[] = {
      {1000, 1, 1000, ""},
      {1001, 1, 1000, " ===> WILL NOT PLOT ALL THE DATA"},
      {0, 1, 1, " ===> UPSTREAM PROBLEM ?"},
      {-5, 1, 1, " ===> RESETTING np =       1"},
      {1, 1, 1, " ===> WILL PLOT ONLY ONE POINT"},
      {1, 7, 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.np << " inter " << c.inter);
    // One RETURN answers the pause after a warning frame. Silent cases leave it unread, which is
    // why unread_input is checked only where a message is expected.
    console_capture con("\n");
    int32_t np = c.np;
    scptnp(np, c.inter);
    EXPECT_EQ(np, c.stored);
    EXPECT_EQ(ptblock.np, c.stored);
    if (std::string(c.message).empty()) {
      EXPECT_EQ(con.output(), "");
    } else {
      EXPECT_TRUE(has_line(con.lines(), c.message)) << con.output();
      EXPECT_EQ(con.unread_input(), "");
    }
  }
}

TEST_F(runpoint, TooManyPointsFrame) {
  console_capture con("\n");
  int32_t np = 1001;
  scptnp(np, 1);
  // The routine's name in the head is padded to 11 characters, and the three body lines come
  // before the tail.
  const auto expected =
      joined({warning_head("scptnp     "),
              {" nb of points =    1001 > plot buffer size =    1000",
               " ===> reset nb of points =    1000", " ===> WILL NOT PLOT ALL THE DATA"},
              warning_tail()});
  EXPECT_EQ(con.lines(), expected);
}

TEST_F(runpoint, DefaultsOfTheSetters) {
  console_capture con;
  int32_t np = 3;
  // Inter 5 ignores the caller's 3 and stores 11, with a heading but no warning frame.
  scptnp(np, 5);
  EXPECT_EQ(np, 11);
  const std::vector<std::string> heading = {" " + std::string(43, '@'), " @ subroutine scptnp     ",
                                            " @" + std::string(42, '='),
                                            " INITIALIZING NUMBER OF POINTS TO:      11"};
  EXPECT_EQ(con.lines(), heading);
  float pti = 5, ptf = 5, ptd = 5;
  // The caller's 5s are replaced as well: pti and ptf by 0 and 1, ptd by 0.1.
  scptif(pti, ptf, 5);
  scptd(ptd, 5);
  EXPECT_EQ(ptblock.pti, 0.0f);
  EXPECT_EQ(ptblock.ptf, 1.0f);
  EXPECT_EQ(ptblock.ptd, 0.1f);
  ftext<35> name("x");
  scptnam(name, 5);
  // The caller gets "Point.parameter" padded to its 35 characters, while the record keeps the
  // five-character "Point".
  EXPECT_EQ(name.view(), "Point.parameter                    ");
  EXPECT_EQ(ptblock.ptname.view(), "Point");
  ftext<3> back;
  scptnam(back, 3);  // the stored name, cut to the caller's length
  EXPECT_EQ(back.view(), "Poi");
  // The record also took the three characters, padded with blanks to its five.
  EXPECT_EQ(ptblock.ptname.view(), "Poi  ");
}

// Source: the curve users' road: scptnp, scptif, scptend(1) with 11 points from 0 to 1.
TEST_F(runpoint, IncrementFromTheNumberOfPoints) {
  console_capture con;
  int32_t np = 11;
  float pti = 0.0f, ptf = 1.0f;
  // Type 1 takes the increment from np: 11 points from 0 to 1 give 10 segments of 0.1. rnp and
  // rnseg hold np and np - 1 as floats.
  scptnp(np, 1);
  scptif(pti, ptf, 1);
  scptend(1, 1);
  EXPECT_FLOAT_EQ(ptblock.ptd, 0.1f);
  EXPECT_EQ(ptblock.np, 11);
  EXPECT_EQ(ptblock.rnp, 11.0f);
  EXPECT_EQ(ptblock.rnseg, 10.0f);
  // A single point has no segment, so type 101 leaves ptd at 0 and writes nothing.
  set_run(1, 0.0f, 1.0f, 0.5f);
  scptend(101, 1);
  EXPECT_EQ(ptblock.ptd, 0.0f);
  EXPECT_EQ(con.output(), "");
}

TEST_F(runpoint, NumberOfPointsFromTheIncrement) {
  struct case_ {
    int32_t type;
    float pti, ptf, ptd;
    int32_t np;
    float ptd_after;
    const char* message;  // "" when nothing is written
  };
  // Type 2 takes np from the increment. 1/0.3 leaves a remainder of 0.1, a third of ptd, so type 2
  // recomputes ptd as 1/3 over 4 points, while type 3 keeps 0.3 and warns. 10/0.001 would need
  // 10001 points, so np is capped at 1000 and ptd becomes 10/999.
  const case_ cases[] = {
      {2, 0.0f, 1.0f, 0.1f, 11, 0.1f, ""},
      {2, 0.0f, 1.0f, 0.3f, 4, 1.0f / 3.0f, " RECOMPUTED VALUE:"},
      {3, 0.0f, 1.0f, 0.3f, 4, 0.3f, " ==> final point is not reached"},
      {2, 0.0f, 1.0f, 0.09999f, 11, 0.1f, ""},  // remainder just below 0.001: silent
      {3, 0.0f, 1.0f, 0.09999f, 11, 0.09999f, ""},
      {2, 0.0f, 1.0f, 0.10001f, 11, 0.10001f, ""},  // negative remainder: nothing changes
      {2, 1.0f, 0.0f, -0.1f, 11, -0.1f, ""},        // a decreasing run
      {2, 0.0f, 10.0f, 0.001f, 1000, 10.0f / 999.0f, " ===> WILL NOT PLOT ALL THE DATA"},
      {2, 2.0f, 2.0f, 0.5f, 1, 0.5f, " ===> WILL PLOT ONLY ONE POINT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.type << " ptd " << c.ptd);
    // Two RETURNs answer the pauses of the frames a case may raise; input left unread is not
    // checked here.
    console_capture con("\n\n");
    set_run(0, c.pti, c.ptf, c.ptd);
    scptend(c.type, 1);
    EXPECT_EQ(ptblock.np, c.np);
    EXPECT_NEAR(ptblock.ptd, c.ptd_after, 1e-7f);
    // However np was found, rnseg follows it as np - 1.
    EXPECT_EQ(ptblock.rnseg, static_cast<float>(c.np - 1));
    if (std::string(c.message).empty()) {
      EXPECT_EQ(con.output(), "");
    } else {
      EXPECT_TRUE(has_line(con.lines(), c.message)) << con.output();
    }
  }
}

TEST_F(runpoint, LargeRemainderFrame) {
  console_capture con("\n");
  set_run(0, 0.0f, 1.0f, 0.3f);
  scptend(2, 1);
  // The frame lists mp, the run and the ratio remainder/ptd, each with three decimals, before the
  // recomputed increment.
  const auto expected =
      joined({warning_head("scptend    "),
              {" Calculation type =      2", " np computed from td with:", "  mp  =   1000",
               "  np  =      4", "  pti =    0.000", "  ptf =    1.000", "  ptd =    0.300",
               "  remainder/ptd =    0.333", " ==> large remainder",
               " RECOMPUTED VALUE:", "  ptd =    0.333"},
              warning_tail()});
  EXPECT_EQ(con.lines(), expected);
}

TEST_F(runpoint, UnknownTypeComputesAsTypeOne) {
  console_capture con("\n");
  // Type 7 is reported and reset to 1, so ptd is computed from np: 5 points from 0 to 1 give 0.25,
  // replacing the 7.0 set here.
  set_run(5, 0.0f, 1.0f, 7.0f);
  scptend(7, 1);
  EXPECT_EQ(ptblock.ptd, 0.25f);
  const auto expected = joined({warning_head("scptend    "),
                                {" Calculation type =      7", " ==> Unknown",
                                 " ==> RESETTING TYPE TO USE NP", " Calculation type =      1"},
                                warning_tail()});
  EXPECT_EQ(con.lines(), expected);
}

// The label: three 9-character values; 101 leaves label and info as they were.
TEST_F(runpoint, LabelAndInfo) {
  console_capture con;
  ftext<35> name("Angle (radians)");
  scptnam(name, 1);
  set_run(11, 0.0f, 1.0f, 0.0f);
  scptend(1, 1);
  // Each value has nine characters and six decimals after its tag. ptinfo is the name cut to
  // "Angle", followed by the label.
  const std::string label = " init =  0.000000 final =  1.000000 inc =  0.100000";
  EXPECT_EQ(ptblock.ptlabel.view(), label);
  EXPECT_EQ(ptblock.ptinfo.view(), "Angle" + label);
  // Type 101 still recomputes ptd, here 1/2 for 3 points from 5 to 6, but keeps the earlier run's
  // label.
  set_run(3, 5.0f, 6.0f, 0.0f);
  scptend(101, 1);
  EXPECT_EQ(ptblock.ptlabel.view(), label);
  EXPECT_EQ(ptblock.ptd, 0.5f);
}

// No points with type 1 (or an inconsistent run with type 2): error frame, then the curve
// parameters menu, whose item 300 lets the user set the number; the calculation is tried again.
TEST_F(runpoint, ErrorOpensTheMenuAndRetries) {
  // Input in order: RETURN for the error frame's pause, 300 to open the points item, 10 and 4 to
  // set np, then RETURN twice to leave both menus. The retried type 1 gives ptd 3/3 = 1.
  console_capture con("\n300\n10\n4\n\n\n");
  set_run(0, 0.0f, 3.0f, 0.0f);
  scptend(1, 1);
  EXPECT_EQ(ptblock.np, 4);
  EXPECT_EQ(ptblock.ptd, 1.0f);
  const auto lines = con.lines();
  EXPECT_TRUE(has_line(lines, " Computing increment from np =      0"));
  EXPECT_TRUE(has_line(lines, " ==> NEED TO SET np > 0"));
  EXPECT_TRUE(has_line(lines, "            CURVES PARAMETERS"));
  EXPECT_EQ(con.unread_input(), "");
}

TEST_F(runpoint, InconsistentRunReportsItsValues) {
  // the pause; item 320 of the menu sets the increment to -0.5; RETURN leaves both menus
  console_capture con("\n320\n10\n-0.5\n\n\n");
  // A run from 1 down to 0 cannot be made with +0.1. With -0.5 entered, type 2 gives 3 points: 1,
  // 0.5 and 0.
  set_run(0, 1.0f, 0.0f, 0.1f);
  scptend(2, 1);
  EXPECT_EQ(ptblock.np, 3);
  EXPECT_EQ(ptblock.ptd, -0.5f);
  const auto lines = con.lines();
  EXPECT_TRUE(has_line(lines, "   pti =    1.000"));
  EXPECT_TRUE(has_line(lines, "   ptf =    0.000"));
  EXPECT_TRUE(has_line(lines, "   ptd =    0.100"));
  EXPECT_TRUE(has_line(lines, " ==> INCONSISTENT LOOP"));
}

// Menu of a setter: item 10 asks the value, 99 (or RETURN) leaves and stores it.
TEST_F(runpoint, SetterMenus) {
  // 10 picks the count item, 21 answers it, and RETURN leaves and stores. The menu line shows 20
  // segments for 21 points.
  console_capture con("10\n21\n\n");
  int32_t np = 11;
  scptnp(np, 0);
  EXPECT_EQ(ptblock.np, 21);
  const auto lines = con.lines();
  EXPECT_TRUE(has_line(lines, " RUNNING POINT PARAMETERS:                  "));
  EXPECT_TRUE(has_line(lines, " max nb of points ................    1000"));
  EXPECT_TRUE(has_line(lines, " nb of points ..................10      21"));
  EXPECT_TRUE(has_line(lines, " nb of segments ..................      20"));
  EXPECT_TRUE(has_line(lines, " EXIT ..........................99"));

  // add_input appends to the same capture, so the next menu reads only these answers; 11 is the
  // final-value item.
  con.add_input("11\n2.5\n\n");
  float pti = 0.0f, ptf = 1.0f;
  scptif(pti, ptf, 0);
  EXPECT_EQ(ptblock.ptf, 2.5f);
  EXPECT_TRUE(has_line(con.lines(), " final   value .................11    2.500"));

  con.add_input("10\nTheta\n\n");
  ftext<35> name("Point.parameter");
  scptnam(name, 0);
  EXPECT_EQ(ptblock.ptname.view(), "Theta");
  EXPECT_EQ(con.unread_input(), "");
}

// cc2dbuff keeps x then y in one column-major array of 1000 rows. xp(1000) is xy(1000,1), and
// yp(1) sits right after it at offset 1000. The call form of ze counts from 1, its [] from 0.
TEST_F(runpoint, BuffersHoldTheirColumnsBackToBack) {
  cc2dbuff.xp(1000) = 1.0f;
  cc2dbuff.yp(1) = 2.0f;
  EXPECT_EQ(cc2dbuff.xy(1000, 1), 1.0f);
  EXPECT_EQ(cc2dbuff.xp_data() + 1000, cc2dbuff.yp_data());
  EXPECT_EQ(cc2dbuff.xy.data()[1000], 2.0f);
  cc3dbuff.ze(1000) = 3.0f;
  EXPECT_EQ(cc3dbuff.ze[999], 3.0f);
}

}  // namespace
}  // namespace tavrin
