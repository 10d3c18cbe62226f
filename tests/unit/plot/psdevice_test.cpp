#include "plot/psdevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "gral/conversion.h"
#include "gral/sio.h"
#include "plot/colour.h"
#include "plot/path.h"
#include "plot/plt.h"
#include "support/console.h"
#include "support/ghostscript.h"
#include "unit/plot/plot_fixture.h"

namespace tavrin {
namespace {

using lines_t = std::vector<std::string>;

class psdevice : public ::testing::Test {
 protected:
  void SetUp() override {
    clear_plot_state();
    plt2blk.lcolorplot = 0;  // no colour lines unless a test asks for them
  }
  void TearDown() override { clear_plot_state(); }
  console_capture con;
};

TEST_F(psdevice, font_tables_of_the_dialects) {
  struct case_ {
    int32_t type;
    std::string f1, f2, f16;
  };
  const case_ cases[] = {{1, "HPP", "HBP", "SBI"},
                         {2, "/Helvetica", "/Helvetica-Bold", "/Symbol-BoldOblique"},
                         {3, "Helvetica", "Helvetica-Bold", "Symbol-BoldOblique"}};
  for (const case_& c : cases) {
    SCOPED_TRACE(c.type);
    psparams.ipstype = c.type;
    ps_fill_fonts();
    EXPECT_EQ(psparams.fonts(1).str(), c.f1 + std::string(22 - c.f1.size(), ' '));
    EXPECT_EQ(psparams.fonts(2).str(), c.f2 + std::string(22 - c.f2.size(), ' '));
    EXPECT_EQ(psparams.fonts(16).str(), c.f16 + std::string(22 - c.f16.size(), ' '));
  }
}

TEST_F(psdevice, a_path_in_the_words_of_each_dialect) {
  struct case_ {
    int32_t type;
    lines_t want;
  };
  const case_ cases[] = {
      {1, {"np", "10.00 20.50 M", "30.25 -4.00 L", "0.57 0.00 L", "sk"}},
      {2, {"newpath", "10.00 20.50 moveto", "30.25 -4.00 lineto", "0.57 0.00 lineto", "stroke"}},
      {3, {"10.00 20.50 m", "30.25 -4.00 l", "0.57 0.00 l", "S"}}};
  for (const case_& c : cases) {
    SCOPED_TRACE(c.type);
    plot_stream ps(c.type);
    float x = 10.0f, y = 20.5f;
    psmoveto(x, y, 1);
    EXPECT_TRUE(psparams.lpspath);
    float xs[] = {30.25f, 0.567f};
    float ys[] = {-4.0f, 0.0f};
    pslineto(xs, ys, 2);
    psstrokepath();
    EXPECT_FALSE(psparams.lpspath);
    psstrokepath();  // nothing open: nothing written
    EXPECT_EQ(ps.lines(), c.want);
  }
  EXPECT_TRUE(con.lines().empty());
}

TEST_F(psdevice, strokes_are_lazy_and_a_plain_move_opens_no_path) {
  plot_stream ps(1);
  float x = 1.0f, y = 2.0f;
  psmoveto(x, y, 1);
  float xs[] = {3.0f};
  float ys[] = {4.0f};
  pslineto(xs, ys, 1);
  psmoveto(x, y, 0);  // strokes the open path first
  EXPECT_FALSE(psparams.lpspath);
  psmoveto(x, y, 7);  // another mode: only the stroke of step 3, nothing open here
  pslineto(xs, ys, 0);
  EXPECT_EQ(ps.lines(), (lines_t{"np", "1.00 2.00 M", "3.00 4.00 L", "sk", "1.00 2.00 M"}));
}

TEST_F(psdevice, a_draw_without_a_move_is_written_and_never_stroked) {
  plot_stream ps(2);
  con.add_input("\n");
  float xs[] = {5.0f, 6.0f};
  float ys[] = {7.0f, 8.0f};
  pslineto(xs, ys, 2);
  psstrokepath();
  EXPECT_TRUE(contains_text(con.lines(), "Path begins with Draw instead of Move"));
  EXPECT_EQ(ps.lines(), (lines_t{"5.00 7.00 lineto", "6.00 8.00 lineto"}));
}

// The draw without a move is one kind of frame whether the line-to primitive or the path
// layer's draw meets it: within a drawing the first pauses, the other two are counted.
TEST_F(psdevice, a_draw_without_a_move_is_one_kind_whoever_meets_it) {
  plot_stream ps(2);
  con.add_input("\n");
  ps_one_drawing([] {
    float x = 5.0f, y = 7.0f;
    pslineto(&x, &y, 1);
    psstrokepath();
    deplot(6.0f, 8.0f, 1);
    psstrokepath();
    pslineto(&x, &y, 1);
    psstrokepath();
  });
  EXPECT_EQ(con.unread_input(), "");
  EXPECT_EQ(count_of(con.lines(), " ===> HIT RETURN TO CONTINUE"), 1);
  EXPECT_EQ(count_of(con.lines(), " pslineto             2 Path begins with Draw instead of Move"),
            1);
}

TEST_F(psdevice, clamp_of_a_large_x) {
  plot_stream ps(1);
  con.add_input("\n");
  float x = 1e8f, y = 283.5f;
  psmoveto(x, y, 1);
  EXPECT_EQ(x, 9.9e7f);
  const auto out = con.lines();
  // 1e8 points = 3.5278e4 m; 9.9e7 points = 3.4925e4 m (G10.3)
  EXPECT_GE(find_run(out, {" x in meters = 0.353E+05", " ==> reset to xmax = 0.349E+05"}), 0);
  EXPECT_TRUE(contains_text(out, "psmoveto"));
  EXPECT_EQ(ps.lines(), (lines_t{"np", " 99000000. 283.50 M"}));
}

TEST_F(psdevice, clamp_of_each_side_in_a_line_to) {
  struct case_ {
    float x, y;
    std::string l1, l2;
  };
  const case_ cases[] = {{-2e8f, 0.0f, " x in meters =", " ==> reset to xmin ="},
                         {0.0f, 5e8f, " y in meters =", " ==> reset to ymax ="},
                         {0.0f, -1e9f, " y in meters =", " ==> reset to ymin ="}};
  for (const case_& c : cases) {
    SCOPED_TRACE(c.l2);
    plot_stream ps(2);
    con.clear_output();
    con.add_input("\n");
    float x = 0.0f, y = 0.0f;
    psmoveto(x, y, 1);
    float xs[] = {c.x};
    float ys[] = {c.y};
    pslineto(xs, ys, 1);
    EXPECT_LE(std::fabs(xs[0]), 9.9e7f);
    EXPECT_LE(std::fabs(ys[0]), 9.9e7f);
    const auto out = con.lines();
    EXPECT_TRUE(contains_text(out, c.l1));
    EXPECT_TRUE(contains_text(out, c.l2));
    EXPECT_TRUE(contains_text(out, "pslineto"));
  }
}

TEST_F(psdevice, a_nan_point_is_dropped_and_breaks_the_path) {
  plot_stream ps(1);
  con.add_input("\n");
  float x = 0.0f, y = 0.0f;
  psmoveto(x, y, 1);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  float xs[] = {1.0f, nan, 3.0f, 4.0f};
  float ys[] = {1.0f, 2.0f, 3.0f, 4.0f};
  pslineto(xs, ys, 4);
  psstrokepath();
  EXPECT_EQ(ps.lines(), (lines_t{"np", "0.00 0.00 M", "1.00 1.00 L", "sk", "np", "3.00 3.00 M",
                                 "4.00 4.00 L", "sk"}));
  EXPECT_EQ(count_of(con.lines(), " x in meters =       NaN"), 1);
  EXPECT_TRUE(contains_text(con.lines(), "not a finite number"));
}

// An infinity compares above (or below) every bound: it takes the clamp and its own warning
// lines, and the path goes on through the clamped point.
TEST_F(psdevice, an_infinite_coordinate_is_clamped) {
  const float inf = std::numeric_limits<float>::infinity();
  struct case_ {
    float x, y;
    std::string line;  // the point as written
    std::string l1, l2;
  };
  // 9.9e7 points = 3.4925e4 m (G10.3); the value of the first line is the infinity itself.
  const case_ cases[] = {{4.0f, inf, "4.00  99000000. lineto", " y in meters =       INF",
                          " ==> reset to ymax = 0.349E+05"},
                         {-inf, 4.0f, "-99000000. 4.00 lineto", " x in meters =       INF",
                          " ==> reset to xmin =-0.349E+05"}};
  for (const case_& c : cases) {
    SCOPED_TRACE(c.l1);
    plot_stream ps(2);
    con.clear_output();
    con.add_input("\n");
    ps_line("%!PS-Adobe-2.0");
    float x = 0.0f, y = 0.0f;
    psmoveto(x, y, 1);
    float xs[] = {c.x, 5.0f};
    float ys[] = {c.y, 5.0f};
    pslineto(xs, ys, 2);
    psstrokepath();
    ps_line("showpage");
    EXPECT_EQ(std::fabs(xs[0]) + std::fabs(ys[0]), 9.9e7f + 4.0f);  // in the caller's storage
    const auto l = ps.lines();
    EXPECT_EQ(std::vector<std::string>(l.begin() + 1, l.end() - 1),
              (lines_t{"newpath", "0.00 0.00 moveto", c.line, "5.00 5.00 lineto", "stroke"}));
    EXPECT_EQ(gs_errors("t.ps"), "");
    EXPECT_GE(find_run(con.lines(), {c.l1, c.l2}), 0);
    EXPECT_FALSE(contains_text(con.lines(), "not a finite number"));
  }
}

// A long run of line-tos is written as one block of records per call: a point to clamp or
// drop in it must still come out in its place, and a run longer than the block in order.
TEST_F(psdevice, a_long_line_to_run_keeps_its_order_around_clamped_and_dropped_points) {
  plot_stream ps(2);
  con.add_input("\n\n");
  float x0 = 0.0f, y0 = 0.0f;
  psmoveto(x0, y0, 1);
  constexpr int n = 3000;  // about 45 kB of records
  std::vector<float> xs(n), ys(n);
  for (int k = 0; k < n; ++k) {
    xs[k] = static_cast<float>(k + 1);
    ys[k] = static_cast<float>(n - k);
  }
  xs[1200] = 2e9f;                                     // clamped to 9.9e7, drawn
  ys[2500] = std::numeric_limits<float>::quiet_NaN();  // dropped: the path breaks
  pslineto(xs.data(), ys.data(), n);
  psstrokepath();
  // Whole numbers are written with ".00"; 9.9e7 needs 9 characters and takes 0 decimals in a
  // field of 10 (real2charf1: 1 + 7 integer digits + 2 decimals + 1 would make 11).
  auto text = [](int v) { return std::to_string(v) + ".00"; };
  lines_t want = {"newpath", "0.00 0.00 moveto"};
  for (int k = 0; k < n; ++k) {
    if (k == 2500) {
      want.insert(want.end(), {"stroke", "newpath"});
      continue;
    }
    const std::string x = k == 1200 ? " 99000000." : text(k + 1);
    want.push_back(x + " " + text(n - k) + (k == 2501 ? " moveto" : " lineto"));
  }
  want.push_back("stroke");
  EXPECT_EQ(ps.lines(), want);
}

TEST_F(psdevice, a_dropped_move_starts_the_path_at_the_next_point) {
  plot_stream ps(2);
  con.add_input("\n");
  float x = std::numeric_limits<float>::quiet_NaN(), y = 1.0f;
  psmoveto(x, y, 1);
  EXPECT_TRUE(ps_point_dropped());
  float xs[] = {2.0f, 3.0f};
  float ys[] = {2.0f, 3.0f};
  pslineto(xs, ys, 2);
  psstrokepath();
  EXPECT_FALSE(contains_text(con.lines(), "Path begins with Draw"));
  EXPECT_EQ(ps.lines(), (lines_t{"newpath", "2.00 2.00 moveto", "3.00 3.00 lineto", "stroke"}));
}

// The sign of a NaN means nothing: the drop frame shows NaN for both, as every NaN on the console
// (a NaN from 0 * inf or inf - inf carries the sign bit on x86).
TEST_F(psdevice, a_dropped_nan_shows_no_sign) {
  for (float nan :
       {std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(std::signbit(nan));
    plot_stream ps(2);
    con.clear_output();
    con.add_input("\n");
    float x = nan, y = 0.0f;
    psmoveto(x, y, 1);
    EXPECT_EQ(count_of(con.lines(), " x in meters =       NaN"), 1);
    EXPECT_FALSE(contains_text(con.lines(), "-NaN"));
  }
}

// Within one drawing the first clamp or drop frame of each kind (x or y; reset to the largest
// value, to the smallest, or dropped) waits for RETURN; the others of that kind are counted and
// reported in one frame, without a pause, when the drawing ends, each kind by the routine and the
// line of its text that sets it apart. Outside a drawing every frame is shown. Each case draws its
// points as line-tos after a move to (0, 0); 2e8 points lie beyond the clamp at 9.9e7.
TEST_F(psdevice, clamp_and_drop_frames_of_a_drawing_are_shown_once_per_kind) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float big = 2e8f;
  struct case_ {
    const char* name;
    bool drawing;
    std::vector<std::pair<float, float>> pts;
    int frames;      // frames shown, each with its pause
    lines_t counts;  // the report's count lines; none: no report
  };
  const case_ cases[] = {
      {"three beyond xmax",
       true,
       {{big, 0}, {big, 1}, {big, 2}},
       1,
       {" pslineto             2 x in meters ==> reset to xmax"}},
      {"one of a kind: nothing counted", true, {{big, 0}}, 1, {}},
      // x above twice, y below twice, x dropped once, y dropped twice, then x below and y above
      // in one point: six kinds, each shown once; the report in the kinds' order.
      {"every kind",
       true,
       {{big, 0}, {0, -big}, {nan, 0}, {big, 0}, {0, -big}, {0, nan}, {0, nan}, {-big, big}},
       6,
       {" pslineto             1 x in meters ==> reset to xmax",
        " pslineto             1 y in meters ==> reset to ymin",
        " pslineto             1 y in meters ==> point dropped: not a finite number"}},
      {"no drawing: every frame", false, {{big, 0}, {big, 1}, {big, 2}}, 3, {}},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.name);
    plot_stream ps(2);
    con.clear_output();
    con.add_input(std::string(static_cast<std::size_t>(c.frames), '\n'));
    auto draw = [&] {
      float x0 = 0.0f, y0 = 0.0f;
      psmoveto(x0, y0, 1);
      for (auto [x, y] : c.pts) pslineto(&x, &y, 1);
      psstrokepath();
    };
    if (c.drawing) {
      ps_one_drawing(draw);
    } else {
      draw();
    }
    // Every pause took its RETURN and the report took none (an ended keyboard ends a pause
    // without a read, but its pause line would still show).
    EXPECT_EQ(con.unread_input(), "");
    const auto out = con.lines();
    EXPECT_EQ(count_of(out, " ===> HIT RETURN TO CONTINUE"), c.frames);
    const long at = find_run(out, {" MORE FRAMES OF KINDS SHOWN IN THIS DRAWING"});
    ASSERT_EQ(at >= 0, !c.counts.empty());
    if (c.counts.empty()) continue;
    lines_t report = {" ///        subroutine framecount        ///",
                      " ///               WARNING               ///",
                      " ///////////////////////////////////////////",
                      " MORE FRAMES OF KINDS SHOWN IN THIS DRAWING"};
    report.insert(report.end(), c.counts.begin(), c.counts.end());
    report.insert(report.end(), {" ==> COUNTED, NOT SHOWN ONE BY ONE",
                                 " ///////////////////////////////////////////"});
    EXPECT_EQ(find_run(out, report), at - 3);
    EXPECT_EQ(static_cast<std::size_t>(at) + c.counts.size() + 3, out.size());  // the last lines
  }
}

// A point clamped by the move and one clamped by the draw are one kind of frame for each axis and
// side (x above, x below, x dropped, and the same for y): six kinds, each shown once, by the move
// that met it first, and counted once more for the draw.
TEST_F(psdevice, the_move_and_the_draw_clamp_as_one_kind_per_axis_and_side) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float big = 2e8f;
  plot_stream ps(2);
  con.add_input(std::string(6, '\n'));
  ps_one_drawing([&] {
    for (auto [x0, y0] : std::vector<std::pair<float, float>>{
             {big, 0}, {-big, 0}, {nan, 0}, {0, big}, {0, -big}, {0, nan}}) {
      float x = x0, y = y0;
      psmoveto(x, y, 1);
      x = x0;
      y = y0;
      pslineto(&x, &y, 1);
    }
    psstrokepath();
  });
  EXPECT_EQ(con.unread_input(), "");
  const auto out = con.lines();
  EXPECT_EQ(count_of(out, " ===> HIT RETURN TO CONTINUE"), 6);
  EXPECT_EQ(count_of(out, " ///        subroutine pslineto          ///"), 0);
  EXPECT_GE(find_run(out, {" MORE FRAMES OF KINDS SHOWN IN THIS DRAWING",
                           " psmoveto             1 x in meters ==> reset to xmax",
                           " psmoveto             1 x in meters ==> reset to xmin",
                           " psmoveto             1 x in meters ==> point dropped: not a finite "
                           "number",
                           " psmoveto             1 y in meters ==> reset to ymax",
                           " psmoveto             1 y in meters ==> reset to ymin",
                           " psmoveto             1 y in meters ==> point dropped: not a finite "
                           "number",
                           " ==> COUNTED, NOT SHOWN ONE BY ONE"}),
            0);
}

// A drawing inside a drawing counts into the outer one, which reports when it ends; a drawing
// left by a stop of the run (an exception) reports nothing and leaves no drawing open.
TEST_F(psdevice, nested_and_stopped_drawings) {
  plot_stream ps(2);
  con.add_input("\n");
  auto beyond = [] {
    float x = 2e8f, y = 0.0f;
    psmoveto(x, y, 0);
  };
  frames_counted_begin(frame_scope::drawing);
  beyond();
  ps_one_drawing([&] {
    beyond();
    beyond();
  });
  EXPECT_FALSE(contains_text(con.lines(), "MORE FRAMES"));
  frames_counted_end();
  EXPECT_EQ(count_of(con.lines(), " psmoveto             2 x in meters ==> reset to xmax"), 1);

  con.clear_output();
  con.add_input("\n\n");
  struct stop {};
  EXPECT_THROW(ps_one_drawing([&] {
                 beyond();
                 beyond();
                 throw stop{};
               }),
               stop);
  EXPECT_FALSE(contains_text(con.lines(), "MORE FRAMES"));
  beyond();  // no drawing open: shown with its pause
  EXPECT_EQ(count_of(con.lines(), " ===> HIT RETURN TO CONTINUE"), 2);
  EXPECT_EQ(con.unread_input(), "");
}

TEST_F(psdevice, the_stroke_brings_the_line_colour_up_to_date) {
  plot_stream ps(2);
  plt2blk.lcolorplot = 1;
  plt2blk.ncolor = 12;
  plt2blk.red[2] = 50.0f;
  plt2blk.icurcolor = 1;
  plt2blk.linecolor = 2;
  float x = 0.0f, y = 0.0f;
  psmoveto(x, y, 1);
  float xs[] = {1.0f};
  float ys[] = {1.0f};
  pslineto(xs, ys, 1);
  psmoveto(x, y, 1);
  pslineto(xs, ys, 1);
  psstrokepath();
  EXPECT_EQ(ps.lines(), (lines_t{"newpath", "0.00 0.00 moveto", "1.00 1.00 lineto",
                                 " 0.500  0.000  0.000 setrgbcolor", "stroke", "newpath",
                                 "0.00 0.00 moveto", "1.00 1.00 lineto", "stroke"}));
}

TEST_F(psdevice, fixed_fields_widen_instead_of_asterisks) {
  struct case_ {
    float v;
    int w, d;
    std::string want;
  };
  const case_ cases[] = {{-30.0f, 7, 2, " -30.00"},     // fits: as the field says
                         {12345.5f, 7, 2, "12345.50"},  // rotation beyond F7.2
                         {-1234567.25f, 8, 1, "-1234567.2"},
                         {0.5f, 6, 3, " 0.500"}};
  for (const case_& c : cases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(ps_field_f(c.v, c.w, c.d), c.want);
  }
  EXPECT_EQ(ps_field_i(999, 3), "999");  // page numbers
  EXPECT_EQ(ps_field_i(1000, 3), "1000");
  EXPECT_EQ(ps_field_i(7, 3), "  7");
}

// A whole NeWS file made of the primitives must be valid PostScript.
TEST_F(psdevice, ghostscript_accepts_the_primitives) {
  if (!gs_available()) GTEST_SKIP() << "no gs";
  plot_stream ps(2);
  plt2blk.lcolorplot = 1;
  plt2blk.ncolor = 12;
  plt2blk.green[3] = 50.0f;
  plt2blk.linecolor = 3;
  ps_line("%!PS-Adobe-2.0");
  float x = 28.35f, y = 28.35f;
  psmoveto(x, y, 1);
  float xs[] = {283.5f, 283.5f, -1e9f};
  float ys[] = {28.35f, 283.5f, 100.0f};
  con.add_input("\n");
  pslineto(xs, ys, 3);
  psmoveto(x, y, 0);
  ps_line("showpage");
  const auto l = ps.lines();
  EXPECT_GE(find_run(l, {" 0.000  0.500  0.000 setrgbcolor", "stroke"}), 0);
  EXPECT_EQ(gs_errors("t.ps"), "");
}

}  // namespace
}  // namespace tavrin

namespace tavrin {
namespace {

// The plot file's number text takes an integer path for page coordinates: it must give the very
// characters of the general conversion (real2charf1, 2 decimals, 10 columns) for every value,
// around the roundings and the widths' changes above all.
TEST(ps_number, SameTextAsTheGeneralConversion) {
  std::vector<float> v = {0.0f,     -0.0f,    0.004999f, 0.005f, 0.995f,     0.9949999f,
                          0.99999f, 1.0f,     9.99f,     9.995f, 9.9949999f, 99.995f,
                          999.995f, 9999.99f, 99999.99f, 1e5f,   123456.7f,  1e-30f,
                          1e-45f,   28.35f,   297.675f,  793.8f, 155.925f,   0.125f};
  const std::size_t base = v.size();
  for (std::size_t i = 0; i < base; ++i) v.push_back(-v[i]);
  std::uint32_t s = 12345u;
  for (int k = 0; k < 200000; ++k) {
    s = s * 1664525u + 1013904223u;
    const float u = static_cast<float>(s >> 8) / 16777216.0f;  // [0, 1)
    const float scale = (k % 4 == 0) ? 2.0f : (k % 4 == 1) ? 50.0f : (k % 4 == 2) ? 1200.0f : 2e5f;
    v.push_back((u - 0.5f) * scale);
    v.push_back(std::nextafter(std::round(v.back() * 200.0f) / 200.0f, 0.0f));  // halves
  }
  // The field's width changes where hi = v + (0.01 + 1e-7) or, below -1, |v - (0.01 + 1e-7)|
  // reaches a power of ten in real2charf1's single-precision logarithm, and the text gains a
  // digit where the rounding carries (v near 10**k - 0.005): every float from 10**k - 0.0201
  // to a relative 2e-4 above 10**k, both signs, and around 1 (the 4 and 5 columns below it).
  for (float p : {1.0f, 10.0f, 100.0f, 1000.0f, 10000.0f, 100000.0f}) {
    const float last = p * (1.0f + 2e-4f);
    for (float x = p * (1.0f - 2e-4f) - 0.0201f; x <= last; x = std::nextafter(x, last + 1.0f)) {
      v.push_back(x);
      v.push_back(-x);
    }
  }
  // Exact binary ties at the third decimal (.125, .375, .625, .875) round half up, away from
  // zero, for negative values too; their neighbours go their own ways.
  for (float k : {0.0f, 1.0f, 9.0f, 10.0f, 99.0f, 100.0f, 999.0f, 1000.0f, 9999.0f, 10000.0f,
                  65535.0f, 99998.0f, 99999.0f}) {
    for (float m : {0x1p-3f, 0x3p-3f, 0x5p-3f, 0x7p-3f}) {
      const float t = k + m;
      for (float x : {t, std::nextafter(t, 0.0f), std::nextafter(t, 2e5f)}) {
        v.push_back(x);
        v.push_back(-x);
      }
    }
  }
  // Zero of both signs and the smallest magnitudes: "0.00", or "-0.00" for a negative one.
  for (float x : {0x1p-149f, 0x1p-126f, 0.0049999f, 0.0050001f}) {
    v.push_back(x);
    v.push_back(-x);
  }
  for (float x : v) {
    char buf[10];
    int32_t n = 0;
    real2charf1(std::span<char>(buf, 10), n, 2, 10, x);
    ASSERT_EQ(ps_number(x), std::string(buf, static_cast<std::size_t>(n))) << x;
  }
}

}  // namespace
}  // namespace tavrin
