/*
 * Checks that cmplotruninfo0 writes three lines of run information (main program, subroutine, host
 * with run date and time) into a PostScript plot at a given page position, and that a later
 * cmplotcharinfo0 label uses the same layout. The test fills runinfocom, opens a test plot, sets
 * the text size and alignment, and draws. It then compares the drawing lines of the closed file
 * and asks Ghostscript for errors.
 */
#include "plot/runstamp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gral/runinfolib.h"
#include "plot/plt.h"
#include "plot/setters.h"
#include "support/console.h"
#include "unit/plot/plot_file_fixture.h"

namespace tavrin {
namespace {

// Text size 0.4 cm: lines at half that size (0.2 cm = 5.67 points, font 5), 0.3 cm apart.
TEST(cmplotruninfo0, ThreeCentredLinesAtHalfSize) {
  test_dir dir;
  console_capture con("\n");
  plot_startup();
  runinfocom.cmainnam = "tavrin";
  runinfocom.cmainver = " 2.0";
  runinfocom.cmaindat = "01-06-2010";
  runinfocom.csubnam = "mapseis4";
  runinfocom.csubver = " 4.1";
  runinfocom.csubdat = "02-03-2009";
  runinfocom.chostnam = "Test system";
  runinfocom.crundat = "2026-12-12";
  runinfocom.cruntim = "14:30:00";
  open_test_plot("stamp.ps", "  F   1 P    1");
  float s = 0.4f;
  stextsize(s, 1);
  int32_t code = -2;
  // Code -2 centres each line on x. This shows up as the "sl -2 div 0 G" shift before every show.
  stextalign(code, 1);
  float x = 10.5f;
  float y = 28.0f;
  cmplotruninfo0(x, y, 0);
  // The stamp draws at half the set size, but the stored text size is 0.4 again afterwards, and x
  // and y keep their values.
  EXPECT_EQ(plt2blk.textsize, 0.4f);
  EXPECT_EQ(x, 10.5f);
  EXPECT_EQ(y, 28.0f);
  // With 2 as its second argument and a top of 28 cm, the label lands 0.3 cm lower, at 27.7 cm
  // (785.30 points). Its x of 2 cm is 56.70 points.
  cmplotcharinfo0("header line", 2, 2.0f, 28.0f, 0);
  // Queues an empty answer for the console reads made while the plot is closed.
  con.add_input("\n");
  close_test_plot();
  const std::vector<std::string> expected = {
      // 10.5 cm = 297.675 points; 28.0 cm = 793.80; 27.7 cm = 785.2950439 in single precision; 27.4
      // cm = 776.7899780
      "297.68 793.80 M",
      "5 HPP sym",
      "(Main program tavrin v 2.0 on 01-06-2010)",
      "sl -2 div 0 G",
      "show",
      "297.68 785.30 M",
      "5 HPP sym",
      "(Subroutine mapseis4 v 4.1 on 02-03-2009)",
      "sl -2 div 0 G",
      "show",
      "297.68 776.79 M",
      "5 HPP sym",
      "(Run on Test system on 2026-12-12 at 14:30:00)",
      "sl -2 div 0 G",
      "show",
      "56.70 785.30 M",
      "5 HPP sym",
      "(header line)",
      "sl -2 div 0 G",
      "show"};
  EXPECT_EQ(drawing_lines("stamp.ps"), expected);
  EXPECT_EQ(gs_errors("stamp.ps"), "");
}

}  // namespace
}  // namespace tavrin
