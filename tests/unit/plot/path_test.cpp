#include "plot/path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "plot/psdevice.h"
#include "support/console.h"
#include "unit/plot/plot_file_fixture.h"

namespace tavrin {
namespace {

using lines_t = std::vector<std::string>;

// User units with origin (10, 10) cm and 1 cm per unit: user (u, v) is at
// (283.5 + 28.35 u, 283.5 + 28.35 v) points.
TEST(usline, ChunksOf501PointsShareTheirEnds) {
  test_dir dir;
  console_capture con("\n");
  plot_startup();
  open_test_plot("l.ps", "  F   1 P    1");
  std::vector<float> x(502);
  std::vector<float> y(502, 0.0f);
  for (std::size_t i = 0; i < x.size(); ++i) x[i] = static_cast<float>(i) * 0.01f;
  usline(x.data(), y.data(), 501);
  usline(x.data(), y.data(), 502);
  con.add_input("\n");
  close_test_plot();
  const auto d = drawing_lines("l.ps");
  // 501 points: np, M, 500 L, sk; 502 points: the same, then np, M (point 501), L (502), sk.
  ASSERT_EQ(d.size(), 503u + 503u + 4u);
  EXPECT_EQ(d[0], "np");
  EXPECT_EQ(d[1], "283.50 283.50 M");
  EXPECT_EQ(count_containing(lines_t(d.begin(), d.begin() + 503), " L"), 500);
  EXPECT_EQ(d[502], "sk");
  EXPECT_EQ(d[1006], "np");
  // point 501 again, the last line-to of the first chunk
  EXPECT_EQ(d[1007].substr(0, d[1007].size() - 2) + " L", d[1004]);
  EXPECT_EQ(d[1007].substr(d[1007].size() - 2), " M");
  EXPECT_EQ(d[1009], "sk");
  EXPECT_EQ(gs_errors("l.ps"), "");
}

TEST(usline, OnePointIsAStrokedDotWithRoundCaps) {
  test_dir dir;
  console_capture con("\n");
  plot_startup();
  open_test_plot("dot.ps", "  F   1 P    1");
  const float x = 1.0f;
  const float y = 2.0f;
  usline(&x, &y, 1);
  con.add_input("\n");
  close_test_plot();
  const lines_t expected = {"np", "311.85 340.20 M", "311.85 340.20 L", "1 setlinecap",
                            "sk", "0 setlinecap"};
  EXPECT_EQ(drawing_lines("dot.ps"), expected);
  EXPECT_EQ(gs_errors("dot.ps"), "");
  // A line 0.02 cm wide with round ends: about 0.57 points across, some pixels at 72 dpi.
  EXPECT_GT(gs_dark_pixels("dot.ps"), 0);
}

TEST(usline, NoPointReportsOnceAndDrawsNothing) {
  test_dir dir;
  console_capture con("\n");
  plot_startup();
  open_test_plot("none.ps", "  F   1 P    1");
  con.clear_output();
  con.add_input("\n");
  const float x = 0.0f;
  usline(&x, &x, 0);
  EXPECT_EQ(count_containing(con.lines(), "attempt to read past array"), 1);
  // istart 1 and n 0, each in the 12 columns of a free-format integer.
  EXPECT_TRUE(has_line(con.lines(), " is =            1 > nx =           0"));
  EXPECT_EQ(con.unread_input(), "");
  con.add_input("\n");
  close_test_plot();
  EXPECT_TRUE(drawing_lines("none.ps").empty());
}

TEST(usplot, PenMovesMakeOnePathUntilTheNextStrokeEvent) {
  test_dir dir;
  console_capture con("\n");
  plot_startup();
  open_test_plot("pen.ps", "  F   1 P    2");
  con.add_input("\n");
  usplot(1.0f, 0.0f, 1);  // draw without a current point: warned, starts the path
  usplot(0.0f, 0.0f, 0);
  usplot(1.0f, 0.0f, 1);
  usplot(1.0f, 1.0f, 1);
  usplot(5.0f, 5.0f, 7);  // nothing
  EXPECT_EQ(count_containing(con.lines(), "Path begins with Draw instead of Move"), 1);
  con.add_input("\n");
  close_test_plot();
  const lines_t expected = {"newpath",
                            "311.85 283.50 moveto",
                            "stroke",
                            "newpath",
                            "283.50 283.50 moveto",
                            "311.85 283.50 lineto",
                            "311.85 311.85 lineto",
                            "stroke"};
  EXPECT_EQ(drawing_lines("pen.ps"), expected);
  EXPECT_EQ(gs_errors("pen.ps"), "");
}

// Every draw after a dropped point finds no path and warns: within a drawing the frame layer
// shows the first of each kind with its pause (x dropped and y dropped, by the move or by the
// draw: a NaN user point is NaN on both page axes; the draw without a move) and counts the
// others, reported once when the drawing ends: 10 draws dropped after the move, 9 draws without
// a move after the first.
TEST(usplot, DrawsAfterDroppedPointsWarnOncePerKindInADrawing) {
  test_dir dir;
  console_capture con("\n");
  plot_startup();
  open_test_plot("nan.ps", "  F   1 P    2");
  con.clear_output();
  con.add_input("\n\n\n");
  const float nan = std::numeric_limits<float>::quiet_NaN();
  ps_one_drawing([&] {
    usplot(nan, 0.0f, 0);
    for (int i = 1; i <= 10; ++i) {
      usplot(static_cast<float>(i), 0.0f, 1);
      usplot(nan, 0.0f, 1);
    }
  });
  EXPECT_EQ(con.unread_input(), "");
  const auto out = con.lines();
  EXPECT_EQ(count_containing(out, "HIT RETURN"), 3);
  EXPECT_EQ(count_containing(out, "Path begins with Draw instead of Move"), 2);  // and the report
  const lines_t report = {
      " MORE FRAMES OF KINDS SHOWN IN THIS DRAWING",
      " psmoveto            10 x in meters ==> point dropped: not a finite number",
      " psmoveto            10 y in meters ==> point dropped: not a finite number",
      " pslineto             9 Path begins with Draw instead of Move",
      " ==> COUNTED, NOT SHOWN ONE BY ONE"};
  EXPECT_NE(std::search(out.begin(), out.end(), report.begin(), report.end()), out.end());
  con.add_input("\n");
  close_test_plot();
  EXPECT_EQ(gs_errors("nan.ps"), "");
}

TEST(buffer2, CopiesTheNextChunk) {
  console_capture con;
  const float x[5] = {1, 2, 3, 4, 5};
  const float y[5] = {6, 7, 8, 9, 10};
  float xb[3] = {};
  float yb[3] = {};
  int32_t istart = 1;
  int32_t nout = 0;
  ASSERT_TRUE(buffer2(xb, yb, 3, nout, x, y, 5, istart));
  EXPECT_EQ(nout, 3);
  EXPECT_EQ(istart, 3);
  ASSERT_TRUE(buffer2(xb, yb, 3, nout, x, y, 5, istart));
  EXPECT_EQ(nout, 3);
  EXPECT_EQ(istart, 5);
  EXPECT_EQ(xb[0], 3.0f);
  EXPECT_EQ(yb[2], 10.0f);
}

}  // namespace
}  // namespace tavrin
