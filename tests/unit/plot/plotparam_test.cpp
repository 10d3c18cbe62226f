/*
 * Tests splotparam2 for several argument values. With values that start no reset it prints
 * nothing. With 9 and the plot closed it reloads the colour table but keeps the other attributes.
 * With 7 and a plot open it skips the menu and resets the text angle. With 0 it runs the menu from
 * the initial values.
 */
#include "plot/plotparam.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gral/sio.h"
#include "plot/plt.h"
#include "support/console.h"
#include "unit/plot/plot_file_fixture.h"

namespace tavrin {
namespace {

TEST(splotparam2, OddValuesWithoutResetSayNothing) {
  // Odd and negative values alike must print nothing.
  for (int32_t inter : {1, 3, 11, -1}) {
    SCOPED_TRACE(inter);
    console_capture con;
    splotparam2(inter);
    EXPECT_EQ(con.output(), "");
  }
}

TEST(splotparam2, ClosedPlotResetLeavesTheDeviceAndAttributes) {
  console_capture con;
  plot_startup();
  // With the plot marked closed, the reset reports that both device mappings are left untouched.
  iocom.lplotf = false;
  plt2blk.textsize = 2.0f;
  plt2blk.red[2] = 12.0f;
  // plot_startup prints on the same console; clearing here leaves only splotparam2's own output to
  // count.
  con.clear_output();
  splotparam2(9);
  const auto out = con.lines();
  EXPECT_EQ(count_containing(out, " 1: CM <-> DE: untouched (plot file closed)"), 1);
  EXPECT_EQ(count_containing(out, "    US <-> DE: untouched (plot file closed)"), 1);
  EXPECT_EQ(count_containing(out, "INITIALIZING COLOR TABLE:"), 1);
  EXPECT_EQ(plt2blk.red[2], 50.0f);   // the default table again
  EXPECT_EQ(plt2blk.textsize, 2.0f);  // attributes kept
  EXPECT_EQ(count_containing(out, "INITIALISING TEXT SIZE"), 0);
}

TEST(splotparam2, SevenWithThePlotOpenWritesOnlyTheWidth) {
  test_dir dir;
  console_capture con("\n");
  plot_startup();
  open_test_plot("w.ps", "  F   1 P    1");
  plt2blk.red[2] = 12.0f;
  plt2blk.textangle = 45.0f;
  con.clear_output();
  splotparam2(7);
  const auto out = con.lines();
  EXPECT_EQ(count_containing(out, "SETTING PLOT ATTRIBUTES"), 0);  // no menu
  EXPECT_EQ(count_containing(out, "INITIALISING TEXT ANGLE TO: 0.0"), 1);
  EXPECT_EQ(plt2blk.textangle, 0.0f);
  EXPECT_EQ(plt2blk.red[2], 12.0f);  // the colour table survives
  // Sets the shared table entry back to the value the reset test expects from the default table.
  plt2blk.red[2] = 50.0f;
  // close_test_plot's pause reads this RETURN.
  con.add_input("\n");
  close_test_plot();
  const std::vector<std::string> expected = {"0.57 slw"};  // after the opening's own width line
  EXPECT_EQ(drawing_lines("w.ps"), expected);
}

TEST(splotparam2, MenuFromInitialValues) {
  test_dir dir;
  console_capture con("\n");
  plot_startup();
  open_test_plot("m.ps", "  F   1 P    1");
  float h = 3.0f;
  con.add_input("1\nn\n31\n\n99\n");  // initial source, then the text size from its default
  plt2blk.textsize = h;
  con.clear_output();
  splotparam2(0);
  const auto out = con.lines();
  EXPECT_EQ(count_containing(out, "present value in cm ..........   0.50"), 1);
  // The 3.0 set before the call is not used: the value reached is 0.5, as the printed line shows.
  EXPECT_EQ(plt2blk.textsize, 0.5f);
  con.add_input("\n");
  close_test_plot();
}

}  // namespace
}  // namespace tavrin
