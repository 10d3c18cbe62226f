// The dialogue runner's reading of the segments a plot file draws ([expect-segments-at-most]),
// held against the words the plot device writes in each of its three dialects: a check that
// reads one dialect's words only passes whatever the others draw.
#include "support/ps_segments.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "plot/path.h"
#include "plot/polygon.h"
#include "plot/psdevice.h"
#include "support/console.h"
#include "unit/plot/plot_fixture.h"

namespace tavrin {
namespace {

using lines_t = std::vector<std::string>;

class ps_segments_test : public ::testing::Test {
 protected:
  void SetUp() override {
    clear_plot_state();
    plt2blk.lcolorplot = 0;
  }
  void TearDown() override { clear_plot_state(); }
  console_capture con;
};

// Each dialect as the device writes it: the outline of the triangle (0, 0), (30, 0), (30, 40)
// points, whose closing side (back to the start) is the longest, 50 = hypot(30, 40); then a
// path from (100, 100) to (103, 104), 5 long. Four segments, the longest 50.
TEST_F(ps_segments_test, every_dialect_of_the_device) {
  for (const int32_t type : {1, 2, 3}) {
    SCOPED_TRACE(type);
    plot_stream ps(type);
    float tx[] = {0.0f, 30.0f, 30.0f};
    float ty[] = {0.0f, 0.0f, 40.0f};
    depolygon(tx, ty, 3);
    float lx[] = {100.0f, 103.0f};
    float ly[] = {100.0f, 104.0f};
    deline(lx, ly, 2);
    const lines_t lines = ps.lines();
    const ps_segments s = read_ps_segments(lines);
    EXPECT_EQ(s.count, 4u);
    EXPECT_DOUBLE_EQ(s.longest, 50.0);
    std::string why;
    EXPECT_TRUE(segments_at_most(lines, 50.0, why)) << why;
    EXPECT_FALSE(segments_at_most(lines, 49.0, why));
  }
}

// Hand-typed fragments: the words of each dialect, and what only looks like a segment (a
// procedure body of the compressed prologue, a string, a comment, Illustrator's grey "G",
// a draw after the stroke has ended the path). Lengths are 3-4-5 and 6-8-10 triangles.
TEST_F(ps_segments_test, words_and_look_alikes) {
  const struct case_ {
    const char* what;
    lines_t lines;
    std::size_t count;
    double longest;
  } cases[] = {
      {"compressed, with its prologue, a text and a comment",
       {"/L {lineto} def", "/rect {3 {L} repeat cp gs stg fill gr sk} def", "np", "0.00 0.00 M",
        "3.00 4.00 L", "sk", "(1000 0 L) sh", "% 0 0 M 900 0 L", "sl 2 div 0 G"},
       1,
       5.0},
      {"compressed relative words", {"np", "10 10 M", "6 8 D", "5 5 G", "3 4 D", "sk"}, 2, 10.0},
      {"standard, closed and filled",
       {"newpath", "0 0 moveto", "0 30 lineto", "40 30 lineto", "closepath gsave",
        "0.500 setgray fill grestore", "stroke"},
       3,
       50.0},
      {"Illustrator", {"0.00 G", "0.00 g", "0 0 m", "6 8 l", "S", "500 500 l"}, 1, 10.0},
      {"Illustrator, closed and filled", {"0 0 m", "3 0 l", "3 4 l", "b"}, 3, 5.0},
      {"no path at all",
       {"%!", "% Ready to go", "/Helvetica findfont 12 scalefont setfont", "(a text) show",
        "showpage"},
       0,
       0.0},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.what);
    const ps_segments s = read_ps_segments(c.lines);
    EXPECT_EQ(s.count, c.count);
    EXPECT_DOUBLE_EQ(s.longest, c.longest);
  }
}

// A file that draws no segment fails the check whatever its bound: the check would otherwise
// pass a drawing it cannot read.
TEST_F(ps_segments_test, no_segment_fails_the_check) {
  std::string why;
  EXPECT_FALSE(segments_at_most({"%!", "showpage"}, 1000.0, why));
  EXPECT_EQ(why, "no segment drawn");
}

}  // namespace
}  // namespace tavrin
