/*
 * Tests the range checks: integer values against an interval or a maximum, a real value against an
 * interval with a chosen gravity, and the location of points about a rectangle. Each test captures
 * the console, feeds the answers to the questions and pauses, and compares the whole output with
 * frames built from the frame_expect pieces. In-range values and NaN pass without a line; values
 * outside set ierr to 1 and print a frame whose question decides whether the run goes on. Runs
 * that stop are checked through stop_status and the status it returns.
 */
#include "gral/check.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "gral/sio.h"
#include "support/console.h"
#include "unit/gral/frame_expect.h"

namespace tavrin {
namespace {

using namespace frame_expect;

// NaN compares false with every bound, so it is used to check which checks let an undecided value
// pass.
const float nan = std::numeric_limits<float>::quiet_NaN();

TEST(cinvin, BoundsAreInside) {
  console_capture con;
  for (int32_t v : {3, 5, 9}) {
    // Starting from 7 shows that a value in range clears ierr to 0 rather than leaving it as it
    // was.
    int32_t ierr = 7;
    cinvin(v, 3, 9, "caller     ", "number of vertices", ierr);
    EXPECT_EQ(ierr, 0);
  }
  EXPECT_EQ(con.output(), "");
}

TEST(cinvin, OutsideAsksToStop) {
  console_capture con("n\n\n");
  const std::string face = sorry(con);
  int32_t ierr = 0;
  cinvin(10, 3, 9, "  sub1       ", "  number of vertices  ", ierr);
  EXPECT_EQ(ierr, 1);
  // The caller and quantity names are given with leading and trailing blanks, yet the frame shows
  // them trimmed: "  sub1       " becomes "sub1".
  EXPECT_EQ(take(con), head("cinvin     ") + " number of vertices = " + pad("10", 12) + "\n" +
                           " outside [ " + pad("3", 12) + " , " + pad("9", 12) + " ]\n" +
                           " Problem originated in :\n subroutine: sub1\n" + face +
                           " UNRECOVERABLE ERROR =====> QUITTING ADVISED\n" +
                           question("STOP", "Yes", "No ") + twilight + pause_tail + star + "\n");
}

TEST(cinvin, BelowAndStopped) {
  console_capture con("\n");
  int32_t ierr = 0;
  // An empty answer takes the question's default, which stops the run; stop_status gives 0 for it.
  EXPECT_EQ(stop_status([&] { cinvin(2, 3, 9, "sub1", "n", ierr); }), 0);
  const std::string out = con.output();
  EXPECT_NE(out.find(" n = " + pad("2", 12) + "\n"), std::string::npos);
  EXPECT_NE(out.find(" EXECUTION STOPPED AFTER ERROR\n" + star + "\n"), std::string::npos);
}

TEST(cinmax, AtMaxPassesAboveAsks) {
  // Both answers are kept for the second call; the first call, at the maximum, reads nothing.
  console_capture con("0\n\n");
  int32_t ierr = 5;
  cinmax(60000, 60000, "seisread", "number of events", ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(con.output(), "");
  const std::string face = sorry(con);
  cinmax(60001, 60000, "seisread   ", "number of events", ierr);
  EXPECT_EQ(ierr, 1);
  EXPECT_EQ(take(con), head("cinmax     ") + " number of events = " + pad("60001", 12) +
                           " > max = " + pad("60000", 12) + "\n" +
                           " Problem originated in :\n subroutine: seisread\n" + face +
                           " UNRECOVERABLE ERROR =====> QUITTING ADVISED\n" +
                           question("STOP", "Yes", "No ") + twilight + pause_tail + star + "\n");
}

TEST(crevin2, InsideAndNaNPassSilently) {
  console_capture con;
  struct case_ {
    float x, xmin, xmax;
  };
  const case_ cases[] = {
      {0.0f, 0.0f, 10.0f}, {10.0f, 0.0f, 10.0f}, {nan, 0.0f, 10.0f}, {5.0f, nan, nan}};
  for (const case_& c : cases) {
    float x = c.x;
    int32_t ierr = 9;
    crevin2("width", x, c.xmin, c.xmax, "sub", 3, ierr);
    EXPECT_EQ(ierr, 0);
  }
  EXPECT_EQ(con.output(), "");
}

// The two message lines of crevin2 for the quantity "width" in [0, 10] of "plsub".
std::string value_lines(const std::string& x) {
  return " Problem in subroutine: plsub\n width = " + pad(x, 15) + " outside [ " +
         pad("0.000000", 15) + " , " + pad("10.000000", 15) + " ]\n";
}

TEST(crevin2, GravitiesThatGoOn) {
  struct case_ {
    int32_t igrav;
    float x;
    std::string answers;
    bool face;
    std::string shown, reset;
    std::string middle;  // what follows the reset line up to the pause
    bool warning;
  };
  const case_ cases[] = {
      {0, -1.25f, "\n", false, "-1.250000", "0.000000", "", true},
      {1, 12.5f, "\n", false, "12.500000", "10.000000", "", false},
      {2, 12.5f, "\n\n", false, "12.500000", "10.000000",
       " RECOVERABLE ERROR ==> RESUMING EXECUTION ADVISED\n" + question("RESUME", "Yes", "Yes") +
           " RESUMING EXECUTION\n",
       false},
      {3, -1.25f, "n\n\n", true, "-1.250000", "0.000000",
       " UNRECOVERABLE ERROR ==> QUITTING ADVISED\n" + question("STOP", "Yes", "No ") + twilight +
           " RESUMING EXECUTION\n",
       false},
      {7, 12.5f, "n\n\n", true, "12.500000", "10.000000",
       " unknown  gravity = " + pad("7", 12) + "\n ==> RESET gravity = " + pad("3", 12) + "\n" +
           "@FACE@ UNRECOVERABLE ERROR ==> QUITTING ADVISED\n" + question("STOP", "Yes", "No ") +
           twilight + " RESUMING EXECUTION\n",
       false},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.igrav);
    console_capture con(c.answers);
    const std::string face = c.face ? sorry(con) : std::string();
    float x = c.x;
    int32_t ierr = 0;
    crevin2("  width ", x, 0.0f, 10.0f, "plsub      ", c.igrav, ierr);
    EXPECT_EQ(ierr, 1);
    // The value is reset to the bound it crossed: -1.25 becomes 0, 12.5 becomes 10.
    EXPECT_EQ(x, c.x < 0.0f ? 0.0f : 10.0f);
    std::string middle = c.middle;
    // The @FACE@ mark places the face after the lines about the unknown gravity; without the mark
    // the face opens the middle part.
    if (const auto at = middle.find("@FACE@"); at != std::string::npos) {
      middle.replace(at, 6, face);
    } else {
      middle = face + middle;
    }
    EXPECT_EQ(take(con), (c.warning ? whead("crevin     ") : head("crevin     ")) +
                             value_lines(c.shown) + " ==> RESET width = " + pad(c.reset, 15) +
                             "\n" + middle + pause_tail + (c.warning ? slash : star) + "\n");
    EXPECT_EQ(con.unread_input(), "");
  }
}

// Gravity 4 stops at once: the value keeps 12.5, no question is asked and the answer stays unread.
TEST(crevin2, GravityFourStopsWithoutReset) {
  console_capture con("y\n");
  const std::string face = sorry(con);
  float x = 12.5f;
  int32_t ierr = 0;
  EXPECT_EQ(stop_status([&] { crevin2("width", x, 0.0f, 10.0f, "plsub", 4, ierr); }), 1);
  EXPECT_EQ(x, 12.5f);
  EXPECT_EQ(take(con), head("crevin     ") + value_lines("12.500000") + face +
                           " UNRECOVERABLE ERROR\n EXECUTION STOPPED BY PROGRAM\n"
                           " Copying the above information\n"
                           " and sending it to the program author\n might be helpful\n" +
                           star + "\n");
  EXPECT_EQ(con.unread_input(), "y\n");
}

TEST(crevin2, ResumeRefusedEndsTheRun) {
  console_capture con("n\n");
  float x = 12.5f;
  int32_t ierr = 0;
  // Refusing to resume after a gravity 2 error ends the run, with status 0.
  EXPECT_EQ(stop_status([&] { crevin2("width", x, 0.0f, 10.0f, "plsub", 2, ierr); }), 0);
}

TEST(locate2dbox, NineCells) {
  // Rectangle [1, 10] x [-2, 2]; the corners and edges belong to the inside.
  console_capture con;
  // The points go round the rectangle clockwise from the top left (cells 1 to 8), then two corners
  // that count as inside (cell 0).
  const float x[] = {0.5f, 1.0f, 10.0f, 11.0f, 11.0f, 11.0f, 5.0f, 0.5f, 0.5f, 1.0f, 10.0f};
  const float y[] = {3.0f, 3.0f, 3.0f, 3.0f, 0.0f, -3.0f, -3.0f, -3.0f, 0.0f, 2.0f, -2.0f};
  const int32_t expected[] = {1, 2, 2, 3, 4, 5, 6, 7, 8, 0, 0};
  int32_t iloc[11];
  locate2dbox(iloc, 1.0f, 10.0f, -2.0f, 2.0f, x, y, 11);
  for (int i = 0; i < 11; ++i) EXPECT_EQ(iloc[i], expected[i]) << "point " << i + 1;
  EXPECT_EQ(con.output(), "");
  iloc[0] = 99;
  // A count of 0 writes nothing into iloc, so the 99 stays.
  locate2dbox(iloc, 1.0f, 10.0f, -2.0f, 2.0f, x, y, 0);
  EXPECT_EQ(iloc[0], 99);
}

TEST(locate2dbox, UndecidedCoordinatesWarn) {
  console_capture con("\n\n\n");
  const float x[] = {nan, 5.0f, nan};
  const float y[] = {0.0f, nan, nan};
  int32_t iloc[3] = {7, 7, 7};
  locate2dbox(iloc, 1.0f, 10.0f, -2.0f, 2.0f, x, y, 3);
  EXPECT_EQ(iloc[0], -1);
  EXPECT_EQ(iloc[1], -2);
  // With both coordinates NaN the result is -2, the row code, because y is tested before x.
  EXPECT_EQ(iloc[2], -2);  // the row is tested first
  // G12.5: 1 as "1.0000", 10 as "10.000", -2 as "-2.0000", each followed by four blanks.
  const std::string xwarn = whead("locate2dbox") +
                            " X RANGE TEST FAILED FOR:\n X    = " + pad("NaN", 12) +
                            "\n Xmin =   1.0000    \n Xmax =   10.000    \n" +
                            " => SET LOCATION =  -1\n" + pause_tail + slash + "\n";
  auto ywarn = [&](const std::string& yv) {
    return whead("locate2dbox") + " Y RANGE TEST FAILED FOR:\n Y    = " + yv +
           "\n Ymin =  -2.0000    \n Ymax =   2.0000    \n => SET LOCATION =  -2\n" + pause_tail +
           slash + "\n";
  };
  EXPECT_EQ(take(con), xwarn + ywarn(pad("NaN", 12)) + ywarn(pad("NaN", 12)));
}

}  // namespace
}  // namespace tavrin
