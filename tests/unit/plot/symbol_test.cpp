/*
 * Tests ussymbol, which draws the current symbol type and size at user points in a PostScript
 * plot. one_symbol sets up a plot, sets type and size with inter 1, draws at user (0, 0) and
 * returns the drawing lines of the closed file. points_of pulls the coordinates of the moveto and
 * lineto lines. The tests check triangle geometry, the circle used for unlisted types, bars that
 * ignore the sign, round-capped dots, every type in three dialects, and a call with no points.
 */
#include "plot/symbol.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plot/plt.h"
#include "plot/setters.h"
#include "support/console.h"
#include "unit/plot/plot_file_fixture.h"

namespace tavrin {
namespace {

using lines_t = std::vector<std::string>;

// The default settings select dialect 1. Type and size are copies because the setters take them by
// reference and may rewrite them.
lines_t one_symbol(int32_t type, float size, const char* settings = "  F   1 P    1") {
  console_capture con("\n");
  plot_startup();
  open_test_plot("sym.ps", settings);
  ssymboltype(type, 1);
  ssymbolsize(size, 1);
  const float x = 0.0f;
  const float y = 0.0f;
  ussymbol(&x, &y, 1);
  // Supplies the empty answer read while the plot is closed.
  con.add_input("\n");
  close_test_plot();
  return drawing_lines("sym.ps");
}

// Returns points in file order, so callers can index the path from its moveto onwards.
std::vector<std::pair<double, double>> points_of(const lines_t& d) {
  std::vector<std::pair<double, double>> p;
  for (const auto& l : d) {
    // Only lines ending in a blank followed by M or L count. Lines such as np, sk and cp gs are
    // skipped.
    if (l.size() > 2 && (l.back() == 'M' || l.back() == 'L') && l[l.size() - 2] == ' ') {
      double x = 0;
      double y = 0;
      if (std::sscanf(l.c_str(), "%lf %lf", &x, &y) == 2) p.emplace_back(x, y);
    }
  }
  return p;
}

// Centre (283.5, 283.5) points; size 2 cm gives r = 28.35 points.
TEST(ussymbol, TriangleOpenAndFilled) {
  test_dir dir;
  const auto d = one_symbol(3, 2.0f);
  // The apex is at 283.5 + 28.35 = 311.85. Three lineto lines go to the two base corners and back
  // to the apex.
  ASSERT_EQ(d.size(), 6u);  // np, M, 3 L, sk
  EXPECT_EQ(d[0], "np");
  EXPECT_EQ(d[1], "283.50 311.85 M");
  EXPECT_EQ(d[5], "sk");
  const auto p = points_of(d);
  ASSERT_EQ(p.size(), 4u);
  // base corners at 210 and 330 degrees: (283.5 -+ 28.35 cos 30, 283.5 - 14.175)
  EXPECT_NEAR(p[1].first, 283.5 - 28.35 * std::cos(M_PI / 6), 0.011);
  EXPECT_NEAR(p[1].second, 283.5 - 14.175, 0.011);
  EXPECT_NEAR(p[2].first, 283.5 + 28.35 * std::cos(M_PI / 6), 0.011);
  // The closing lineto returns exactly to the apex, so the outline is closed.
  EXPECT_EQ(p[3], p[0]);
  const auto f = one_symbol(-3, 2.0f);
  // The filled form adds "cp gs" and a fill line before the final stroke.
  ASSERT_EQ(f.size(), 8u);  // np, M, 3 L, cp gs, fill, sk
  EXPECT_EQ(f[1], "283.50 311.85 M");
  EXPECT_EQ(f[5], "cp gs");
  EXPECT_EQ(gs_errors("sym.ps"), "");
}

TEST(ussymbol, UnlistedTypesDrawTheSameCircle) {
  test_dir dir;
  const auto ref = one_symbol(1, 1.0f);
  // Size 1 cm gives radius 14.175 points. The circle is one moveto and 19 lineto lines.
  ASSERT_EQ(ref.size(), 22u);  // np, M, 19 L, sk
  EXPECT_EQ(ref[1],
            "297.67 283.50 M");  // starts on the right: 283.5 + 14.175 = 297.6749878 in floats
  // The last lineto repeats the starting point, closing the circle.
  EXPECT_EQ(ref[20], ref[1].substr(0, ref[1].size() - 1) + "L");
  for (int32_t t : {0, 2, 18, 19, 24, 41}) {
    SCOPED_TRACE(t);
    EXPECT_EQ(one_symbol(t, 1.0f), ref);
  }
}

TEST(ussymbol, BarsAreStrokedWhateverTheSign) {
  test_dir dir;
  const auto a = one_symbol(13, 1.0f);
  // Signs 13 and -13 give the same output: two separate stroked paths and no fill.
  EXPECT_EQ(a, one_symbol(-13, 1.0f));
  EXPECT_EQ(count_exact(a, "np"), 2);
  EXPECT_EQ(count_exact(a, "cp gs"), 0);
  // -22: the filled circle, then the vertical mark stroked over it
  const auto m = one_symbol(-22, 1.0f);
  EXPECT_EQ(count_exact(m, "cp gs"), 1);
  ASSERT_GE(m.size(), 4u);
  // The vertical mark runs from 283.5 - 14.175 (269.33) to 283.5 + 14.175 (297.67) and is stroked
  // last.
  EXPECT_EQ(m[m.size() - 4], "np");
  EXPECT_EQ(m[m.size() - 3], "283.50 269.33 M");
  EXPECT_EQ(m[m.size() - 2], "283.50 297.67 L");
  EXPECT_EQ(gs_errors("sym.ps"), "");
}

TEST(ussymbol, DotsShow) {
  test_dir dir;
  for (int32_t t : {10, 20}) {
    SCOPED_TRACE(t);
    const auto d = one_symbol(t, 1.0f);
    // Each dot turns round caps on once and back off once. The dark pixels prove Ghostscript
    // renders something visible.
    EXPECT_EQ(count_exact(d, "1 setlinecap"), 1);
    EXPECT_EQ(count_exact(d, "0 setlinecap"), 1);
    EXPECT_EQ(gs_errors("sym.ps"), "");
    EXPECT_GT(gs_dark_pixels("sym.ps"), 0);
  }
}

TEST(ussymbol, EveryTypeRendersInEveryDialect) {
  test_dir dir;
  // The character at index 13 of the settings picks the dialect. Dialect 3 needs
  // illustrator_prologue before Ghostscript can render the file.
  for (const char* settings : {"  F   1 P    1", "  F   1 P    2", "  F   1 P    3"}) {
    console_capture con("\n");
    plot_startup();
    open_test_plot("all.ps", settings);
    float size = 0.6f;
    ssymbolsize(size, 1);
    for (int32_t t = -24; t <= 42; ++t) {
      int32_t type = t;
      ssymboltype(type, 1);
      // Places the 67 types on a grid of 10 per row: t = -24 goes to (-4.5, -3.0), and t = 42
      // (index 66) goes to (1.5, 3.0).
      const float x = static_cast<float>((t + 24) % 10) - 4.5f;
      const float y = static_cast<float>((t + 24) / 10) - 3.0f;
      ussymbol(&x, &y, 1);
    }
    con.add_input("\n");
    close_test_plot();
    const std::vector<std::string> pro = settings[13] == '3'
                                             ? std::vector<std::string>{illustrator_prologue()}
                                             : std::vector<std::string>{};
    EXPECT_EQ(gs_errors("all.ps", pro), "") << settings;
  }
}

TEST(ussymbol, NothingForNoPoint) {
  test_dir dir;
  console_capture con("\n");
  plot_startup();
  open_test_plot("n.ps", "  F   1 P    1");
  const float x = 0.0f;
  // With a count of 0 no coordinate is read, so the same variable serves as both x and y, and no
  // drawing line appears.
  ussymbol(&x, &x, 0);
  con.add_input("\n");
  close_test_plot();
  EXPECT_TRUE(drawing_lines("n.ps").empty());
}

}  // namespace
}  // namespace tavrin
