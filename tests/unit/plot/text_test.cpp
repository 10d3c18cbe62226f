#include "plot/text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "gral/runinfolib.h"
#include "plot/plt.h"
#include "plot/runstamp.h"
#include "plot/setters.h"
#include "support/console.h"
#include "support/record_guard.h"
#include "unit/plot/plot_file_fixture.h"
#include "unit/plot/plot_fixture.h"

namespace tavrin {
namespace {

using lines_t = std::vector<std::string>;

// Draws one text at user (0, 0) = (283.5, 283.5) points in a file of the dialect, after
// setting size, angle and code with inter 1; returns the drawing lines.
lines_t one_text(const char* settings, float size, float angle, int32_t code, std::string_view text,
                 const char* file = "t.ps") {
  console_capture con("\n");
  plot_startup();
  open_test_plot(file, settings);
  stextsize(size, 1);
  stextangle(angle, 1);
  stextalign(code, 1);
  ustext2(0.0f, 0.0f, text);
  con.add_input("\n");
  close_test_plot();
  return drawing_lines(file);
}

// Compressed examples: size 0.5 cm is 14.175 points, cut to 14; 0.4 cm is 11.34, cut to 11.
TEST(detext2, CompressedExamples) {
  test_dir dir;
  struct case_ {
    float size, angle;
    int32_t code;
    const char* text;
    lines_t lines;
  } cases[] = {
      {0.5f, 0.0f, -1, "  N  ", {"283.50 283.50 M", "14 HPP sym", "(N) show"}},
      {0.5f, 0.0f, 1, "  N  ", {"283.50 283.50 M", "14 HPP sym", "(  N  ) show"}},
      {0.4f, 0.0f, -1, "N", {"283.50 283.50 M", "11 HPP sym", "(N) show"}},
      // half a text size below, perpendicular to the baseline turned by 30 degrees:
      // 283.5 + 7.0875 sin 30 = 287.04, 283.5 - 7.0875 cos 30 = 277.36
      {0.5f,
       30.0f,
       -6,
       "N",
       {"287.04 277.36 M", "  30.00 rotate", "14 HPP sym", "(N)", "sl -2 div 0 G", "show",
        " -30.00 rotate"}},
      {0.5f, 0.0f, -3, "N", {"283.50 283.50 M", "14 HPP sym", "(N)", "sl -1 div 0 G", "show"}},
      // a whole text size below: 283.5 - 14.175 = 269.325, the nearest float 269.3250122
      {0.5f, 0.0f, 9, "N", {"283.50 269.33 M", "14 HPP sym", "(N) show"}},
      {0.5f, 0.0f, -1, "     ", {"283.50 283.50 M", "14 HPP sym", "( ) show"}},
      {0.5f, 0.0f, -1, "", {"283.50 283.50 M", "14 HPP sym", "() show"}},
      // a size that would write a font of 0 points writes 1
      {0.03f, 0.0f, -1, "N", {"283.50 283.50 M", "1 HPP sym", "(N) show"}},
      {0.5f, 0.0f, -1, "a(b)\\c", {"283.50 283.50 M", "14 HPP sym", "(a\\(b\\)\\\\c) show"}},
      {0.5f,
       1234.5f,
       -1,
       "N",
       {"283.50 283.50 M", "1234.50 rotate", "14 HPP sym", "(N) show", "-1234.50 rotate"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " code " + std::to_string(c.code));
    const auto d = one_text("  F   1 P    1", c.size, c.angle, c.code, c.text);
    EXPECT_EQ(d, c.lines);
    EXPECT_EQ(gs_errors("t.ps"), "");
  }
}

TEST(detext2, NewsShiftLine) {
  test_dir dir;
  const lines_t expected = {"283.50 283.50 moveto", "14 /Helvetica findfont exch scalefont setfont",
                            "(N)", "dup stringwidth pop -2 div 0 rmoveto", "show"};
  EXPECT_EQ(one_text("  F   1 P    2", 0.5f, 0.0f, 2, "N"), expected);
  EXPECT_EQ(gs_errors("t.ps"), "");
}

TEST(detext2, IllustratorTextObject) {
  test_dir dir;
  // leading 1.64 x 14.175 = 23.247 -> 23.25; alignment 1, 5 and 9 all give 0
  for (int32_t code : {-1, 5, 9}) {
    SCOPED_TRACE(code);
    const auto d = one_text("  F   1 P    3", 0.5f, 0.0f, code, "N");
    ASSERT_EQ(d.size(), 2u);
    EXPECT_TRUE(
        d[0] == "/_Helvetica 14 23.25 0 0 z [  1.000  0.000 -0.000  1.000   283.5   283.5]e" ||
        d[0] == "/_Helvetica 14 23.25 0 0 z [  1.000  0.000  0.000  1.000   283.5   283.5]e")
        << d[0];
    EXPECT_EQ(d[1], "(N)t T");
    EXPECT_EQ(gs_errors("t.ps", {illustrator_prologue()}), "");
  }
  const auto r = one_text("  F   1 P    3", 0.5f, 0.0f, 7, "N");
  ASSERT_EQ(r.size(), 2u);
  EXPECT_NE(r[0].find(" 0 2 z ["), std::string::npos);
}

// x and y of the text object in 8 columns with 1 decimal: a value that fills or overflows the
// field is set apart from the number before it by one blank, so the matrix stays six numbers.
TEST(detext2, IllustratorCoordinatesFillingTheirFieldAreSeparated) {
  test_dir dir;
  struct case_ {
    float x, y;
    const char* tail;  // the end of the object line
  };
  const case_ cases[] = {{-10000.0f, 283.5f, "  1.000 -10000.0   283.5]e"},
                         {100.0f, 123456.0f, "  1.000   100.0 123456.0]e"},
                         {-1.0e6f, -1.0e6f, "  1.000 -1000000.0 -1000000.0]e"},
                         {1234.5f, -999.5f, "  1.000  1234.5  -999.5]e"}};  // in range: as before
  for (const case_& c : cases) {
    SCOPED_TRACE(c.tail);
    console_capture con("\n");
    plot_startup();
    open_test_plot("far.ps", "  F   1 P    3");
    detext2(c.x, c.y, "far");
    con.add_input("\n");
    close_test_plot();
    const auto d = drawing_lines("far.ps");
    ASSERT_EQ(d.size(), 2u);
    const std::string tail(c.tail);
    ASSERT_GE(d[0].size(), tail.size());
    EXPECT_EQ(d[0].substr(d[0].size() - tail.size()), tail);
    EXPECT_EQ(gs_errors("far.ps", {illustrator_prologue()}), "");
  }
}

// An infinite position takes the clamp (with its warning) and the text is written there.
TEST(detext2, IllustratorInfinitePositionIsClamped) {
  test_dir dir;
  console_capture con("\n");
  plot_startup();
  open_test_plot("inf.ps", "  F   1 P    3");
  con.add_input("\n");
  detext2(std::numeric_limits<float>::infinity(), 283.5f, "far");
  con.add_input("\n");
  close_test_plot();
  EXPECT_TRUE(contains_text(con.lines(), " ==> reset to xmax = 0.349E+05"));
  const auto d = drawing_lines("inf.ps");
  ASSERT_EQ(d.size(), 2u);
  EXPECT_NE(d[0].find(" 99000000.0   283.5]e"), std::string::npos) << d[0];
  EXPECT_EQ(d[1], "(far)t T");
}

TEST(detext2, TextColourAfterTheFontLine) {
  test_dir dir;
  console_capture con("\n");
  plot_startup();
  open_test_plot("col.ps", "  F   1 P    1");
  plt2blk.textcolor = 2;
  ustext2(0.0f, 0.0f, "A");
  ustext2(0.0f, 0.0f, "B");
  con.add_input("\n");
  close_test_plot();
  const lines_t expected = {
      "283.50 283.50 M", "14 HPP sym",      " 0.500  0.000  0.000 setrgbcolor",
      "(A) show",        "283.50 283.50 M", "14 HPP sym",
      "(B) show"};
  EXPECT_EQ(drawing_lines("col.ps"), expected);
}

// A text whose position is not a finite number is dropped with the clamp's warning: neither a
// show without a current point nor a NaN in the text object may reach the file.
TEST(detext2, PositionNotFiniteDrawsNothing) {
  test_dir dir;
  for (const char* settings : {"  F   1 P    1", "  F   1 P    2", "  F   1 P    3"}) {
    SCOPED_TRACE(settings);
    console_capture con("\n");
    plot_startup();
    open_test_plot("nan.ps", settings);
    con.clear_output();
    con.add_input("\n\n\n");
    detext2(std::numeric_limits<float>::quiet_NaN(), 283.5f, "bad");
    cmtext2(1.0f, 2.0f, "ok");
    con.add_input("\n");
    close_test_plot();
    EXPECT_TRUE(contains_text(con.lines(), "not a finite number"));
    const auto d = drawing_lines("nan.ps");
    EXPECT_FALSE(contains_text(d, "bad"));
    EXPECT_FALSE(contains_text(d, "NaN"));
    EXPECT_FALSE(contains_text(d, "nan"));
    EXPECT_TRUE(contains_text(d, "(ok)"));
  }
}

// Texts the system did not write itself reach the plot file in every dialect and through every
// door (the file's name in the Illustrator title comment, a label, a page header, the host's
// name in the run stamp) so that they stay inside their comment or string: a control byte
// (below 32, and 127) is written as "?", one for one, and inside a string (...) a backslash
// and the parentheses are escaped (PostScript Language Reference, 3rd ed., 3.2.2: "\\", "\(",
// "\)"). A comment ends at the line end only, so there they stay as they are. A raw CR or LF
// would end the comment or split the string and start a line of code ("errordict.ai" is then
// executed: /undefined); an unbalanced ")" would end the string early. Bytes above 127 (the
// degree sign 0xA1) are kept.
TEST(ps_outside_text, EveryDoorInEveryDialect) {
  struct case_ {
    const char* what;
    std::string raw;
    std::string in_comment;
    std::string in_string;
    bool in_name = true;  // also in the file's name
  } const cases[] = {
      {"CR", "a\rerrordict", "a?errordict", "a?errordict"},
      {"LF", "a\nshowpage", "a?showpage", "a?showpage"},
      {"ESC sequence", "m\x1b[7mx", "m?[7mx", "m?[7mx"},
      {"BEL TAB DEL", "b\x07\t\x7f", "b???", "b???"},
      {"parentheses and backslash", "a(b)\\c", "a(b)\\c", "a\\(b\\)\\\\c"},
      {"unbalanced parenthesis", "a)b", "a)b", "a\\)b"},
      // Ghostscript does not find a file whose name holds a byte that is not UTF-8.
      {"degree sign", "10\xa1N", "10\xa1N", "10\xa1N", false},
  };
  auto has_control_byte = [](const std::string& l) {
    for (char c : l) {
      const auto b = static_cast<unsigned char>(c);
      if (b < 32 || b == 127) return true;
    }
    return false;
  };
  record_guard keep(runinfocom);
  for (const char* settings : {"  F   1 P    1", "  F   1 P    2", "  F   1 P    3"}) {
    for (const case_& c : cases) {
      SCOPED_TRACE(std::string(settings) + ", " + c.what);
      test_dir dir;
      console_capture con("\n");
      plot_startup();
      runinfocom.chostnam = c.raw;
      const std::string name = (c.in_name ? c.raw : "deg") + ".ps";
      open_test_plot(name, settings);
      ustext2(0.0f, 0.0f, c.raw);
      cmplotcharinfo0(c.raw, 1, 2.0f, 28.0f, 0);
      cmplotruninfo0(10.5f, 28.0f, 0);
      con.add_input("\n");
      close_test_plot();  // Ghostscript renders it (Illustrator after the test prologue)
      const auto lines = file_lines(name);
      for (const auto& l : lines) EXPECT_FALSE(has_control_byte(l)) << l;
      const bool illustrator = settings[13] == '3';
      // The title holds the whole name field of 35 characters.
      if (illustrator) {
        const std::string shown = c.in_name ? c.in_comment : "deg";
        EXPECT_EQ(lines.at(1), "%%Title: " + shown + ".ps" + std::string(35 - name.size(), ' '));
      }
      const std::string body = "(" + c.in_string + ")";
      // Label and header: the string alone on its line or before " show" / "t T".
      const int strings = count_exact(lines, body) + count_exact(lines, body + " show") +
                          count_exact(lines, body + "t T");
      EXPECT_EQ(strings, 2);
      EXPECT_EQ(count_containing(lines, "(Run on " + c.in_string + " on "), 1);
    }
  }
}

TEST(cmtext2, PageCentimetres) {
  test_dir dir;
  console_capture con("\n");
  plot_startup();
  open_test_plot("cm.ps", "  F   1 P    1");
  cmtext2(1.0f, 2.0f, "X");
  con.add_input("\n");
  close_test_plot();
  const auto d = drawing_lines("cm.ps");
  ASSERT_FALSE(d.empty());
  EXPECT_EQ(d[0], "28.35 56.70 M");
}

}  // namespace
}  // namespace tavrin
