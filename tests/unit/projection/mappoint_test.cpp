#include "projection/mappoint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gral/headtail.h"
#include "gral/sio.h"
#include "plot/colour.h"
#include "plot/plt.h"
#include "plot/setters.h"
#include "projection/llgrid.h"
#include "projection/projmenu.h"
#include "support/console.h"
#include "unit/plot/plot_file_fixture.h"

namespace tavrin {
namespace {

using lines_t = std::vector<std::string>;

bool has(const lines_t& lines, std::string_view l) {
  for (const std::string& s : lines)
    if (s == l) return true;
  return false;
}
int count(const lines_t& lines, std::string_view l) {
  int k = 0;
  for (const std::string& s : lines) k += s == l;
  return k;
}

class mappoint_test : public ::testing::Test {
 protected:
  void SetUp() override {
    console_capture quiet;
    plot_startup();
    int32_t iproj = 1;
    sprojll2(iproj, 5);
    bool lproj = true;
    mappoint(lproj, 5);
  }
  // A plot open with subplot 1 at (10, 10) cm, 1 cm per unit; the console keeps its input.
  static void open(console_capture& con) {
    con.add_input("\n");  // the defaults of the plot device
    open_test_plot("points.ps", "  F   1 P    1");
    con.clear_output();
  }
  static void close(console_capture& con) {
    con.add_input("\n");
    close_test_plot();
  }
};

// Answers that read a file of points: the header and correspondence set-ups accepted as built,
// then READ.
constexpr const char* read_answers = "99\n99\n1000\n";

TEST_F(mappoint_test, SetUpCall) {
  plt2blk.linecolor = 7;
  plt2blk.symboltype = 12;
  console_capture con;
  bool lproj = false;
  mappoint(lproj, 5);
  std::string expected;
  {
    console_capture head;
    submenuhead(routine_id{"mappoint   ", " 2.3", "16-04-2010"});
    expected = head.output();
  }
  EXPECT_EQ(con.output(), expected + " INITIALIZING PARAMETERS\n");
  EXPECT_FALSE(lproj);
  EXPECT_EQ(plt2blk.linecolor, 7);
  EXPECT_EQ(plt2blk.symboltype, 12);
}

// The menu with the defaults, then 99 at once: the plot's attributes as they were.
TEST_F(mappoint_test, MenuAndLeaveAtOnce) {
  test_dir dir;
  console_capture con;
  open(con);
  int32_t lc = 3, fc = 2, st = 7;
  float ss = 0.5f;
  slinecolor(lc, 1);
  sfillcolor(fc, 1);
  ssymboltype(st, 1);
  ssymbolsize(ss, 1);
  con.add_input("99\n");
  bool lproj = true;
  mappoint(lproj, 0);
  const lines_t l = con.lines();
  const lines_t menu = {
      " -------------------------------------------",
      " MAPPING POINTS",
      " -------------------------------------------",
      " use projection .............13 T",
      " screen listing .............14 T",
      " line color .................51      1",
      " fill color .................52      1",
      " symbol type ................53     -5",
      " symbol size ................54    0.300",
      " X or longitude .............10    0.000",
      " Y or latitude ..............20    0.000",
      " -------------------------------------------",
      " Plot single point (x,y ) ..100",
      " Plot set of point (file) ..200",
      " -------------------------------------------",
      " RETURN TO MAIN .............99",
  };
  std::size_t at = 0;
  while (at < l.size() && l[at] != menu[0]) ++at;
  ASSERT_LE(at + menu.size(), l.size());
  for (std::size_t k = 0; k < menu.size(); ++k) EXPECT_EQ(l[at + k], menu[k]);
  EXPECT_EQ(plt2blk.linecolor, 3);
  EXPECT_EQ(plt2blk.fillcolor, 2);
  EXPECT_EQ(plt2blk.symboltype, 7);
  EXPECT_FLOAT_EQ(plt2blk.symbolsize, 0.5f);
  close(con);
}

// 51 changes the layer's line colour to 3: the plot's colour again on leaving, the layer's 3 on
// the next call.
TEST_F(mappoint_test, LayerKeepsItsColour) {
  test_dir dir;
  console_capture con;
  open(con);
  const int32_t before = plt2blk.linecolor;
  con.add_input("51\n3\n99\n");
  bool lproj = true;
  mappoint(lproj, 0);
  EXPECT_EQ(plt2blk.linecolor, before);
  con.clear_output();
  con.add_input("99\n");
  mappoint(lproj, 0);
  EXPECT_TRUE(has(con.lines(), " line color .................51      3"));
  close(con);
}

// A typed point without projection: drawn at user (12.5, -3) and listed; the second heading row
// is blank while no file was read.
TEST_F(mappoint_test, TypedPointWithoutProjection) {
  test_dir dir;
  console_capture con;
  open(con);
  con.add_input("13\nn\n10\n12.5\n20\n-3\n100\n99\n");
  bool lproj = true;
  mappoint(lproj, 0);
  EXPECT_FALSE(lproj);  // the caller's switch, changed by 13
  const lines_t l = con.lines();
  const lines_t block = {
      " ======================",  " NO PROJECTION",           " X, Y = input ",
      " ======================",  " ======================",  " PLOTTING LOCATION",
      " ======================",  " ======================",  " Plotted coordinates:",
      " ======================",  " | nb|X-long  |Y-lat   |", " | nb|        |        |",
      " |  1|  12.500|  -3.000|", " ======================",
  };
  std::size_t at = 0;
  while (at < l.size() && l[at] != " NO PROJECTION") ++at;
  ASSERT_GE(at, 1u);
  --at;
  ASSERT_LE(at + block.size(), l.size());
  for (std::size_t k = 0; k < block.size(); ++k) EXPECT_EQ(l[at + k], block[k]);
  close(con);
}

// A typed point projected: (0, 0) under the start-up projection (Mercator on the sphere, origin
// 0, 45 N) lands at x = 0, y = -ln tan(67.5 degrees) = -0.881374.
TEST_F(mappoint_test, TypedPointProjected) {
  test_dir dir;
  console_capture con;
  open(con);
  con.add_input("100\n99\n");
  bool lproj = true;
  mappoint(lproj, 0);
  const lines_t l = con.lines();
  EXPECT_TRUE(has(l, " PROJECTING LOCATIONS"));
  EXPECT_TRUE(has(l, " LONG, LAT (input) --> X, Y"));
  EXPECT_TRUE(has(l, " |  1|   0.000|  -0.881|"));
  EXPECT_TRUE(lproj);
  close(con);
}

// A map whose grid crosses the date line (170 E to 200 E) takes a place given as -170 where it
// lies on the map, at 190 E, like its epicentres: the typed point and a file's points alike.
// Spherical Mercator, central meridian 0 (the start-up projection): x is the longitude in
// radians, 190 degrees = 3.3161256, 180 = 3.1415927; a point outside the grid's window is
// brought into it too (-30 = 330 E, 5.7595865). Without projection the input values are user
// units and stay as typed.
TEST_F(mappoint_test, LongitudesInTheGridsWindow) {
  float latmin = -10.0f, latmax = 10.0f, lonmin = 170.0f, lonmax = 200.0f, latinc = 10.0f,
        loninc = 10.0f, ticsize = 1.0f;
  int32_t npgrid = 3, nptick = 2, gridtype = 1, ndec = 1;
  sllgrid3(latmin, latmax, lonmin, lonmax, latinc, loninc, npgrid, ticsize, nptick, gridtype, ndec,
           1);
  test_dir dir;
  write_file("pts.txt", "Pacific\nlong lat\n-170 0\n190 0\n-180 0\n-30 0\n");
  console_capture con;
  open(con);
  con.add_input(std::string("10\n-170\n20\n45\n100\n200\npts.txt\n") + read_answers +
                "13\nn\n100\n99\n");
  bool lproj = true;
  mappoint(lproj, 0);
  const lines_t l = con.lines();
  EXPECT_TRUE(has(l, " |  1|   3.316|   0.000|"));  // the typed point, at 45 N: y = 0
  EXPECT_TRUE(has(l, " |  1|   3.316|  -0.881|"));
  EXPECT_TRUE(has(l, " |  2|   3.316|  -0.881|"));
  EXPECT_TRUE(has(l, " |  3|   3.142|  -0.881|"));
  EXPECT_TRUE(has(l, " |  4|   5.760|  -0.881|"));
  EXPECT_TRUE(has(l, " |  1|-170.000|  45.000|"));  // no projection: user units as typed
  close(con);
}

// Points of a column data file taken as user units: names from the file's second line.
TEST_F(mappoint_test, FileOfPointsWithoutProjection) {
  test_dir dir;
  write_file("pts.txt", "Three towns\nlong lat\n-118.24 34.05\n-117.16 32.72\n-116.54 33.83\n");
  console_capture con;
  open(con);
  con.add_input(std::string("13\nn\n200\npts.txt\n") + read_answers + "99\n");
  bool lproj = true;
  mappoint(lproj, 0);
  const lines_t l = con.lines();
  EXPECT_TRUE(has(l, " INPUT FILE HAS BEEN READ"));
  EXPECT_TRUE(has(l, " NB OF DATA =      3"));
  EXPECT_TRUE(has(l, " ====> GOING TO PLOT"));
  EXPECT_TRUE(has(l, " | nb|X-long  |Y-lat   |"));
  EXPECT_TRUE(has(l, " | nb|long    |lat     |"));
  EXPECT_TRUE(has(l, " |  1|-118.240|  34.050|"));
  EXPECT_TRUE(has(l, " |  2|-117.160|  32.720|"));
  EXPECT_TRUE(has(l, " |  3|-116.540|  33.830|"));
  close(con);
}

// A control byte in the file's column names is shown as "?" in the listing's heading.
TEST_F(mappoint_test, ControlByteOfAColumnNameIsShownAsQuestionMark) {
  test_dir dir;
  write_file("pts.txt", "Town\nlo\x07ng lat\x1b\n-118.24 34.05\n");
  console_capture con;
  open(con);
  con.add_input(std::string("13\nn\n200\npts.txt\n") + read_answers + "99\n");
  bool lproj = true;
  mappoint(lproj, 0);
  const lines_t l = con.lines();
  EXPECT_TRUE(has(l, " | nb|lo?ng   |lat?    |"));
  EXPECT_EQ(con.output().find_first_of("\x07\x1b"), std::string::npos);
  close(con);
}

// More than 1000 data lines: the reader's 1000 points, all drawn; the last index does not fit
// its 3 columns. With the listing off, no listing.
TEST_F(mappoint_test, ThousandPointsAndListingSwitch) {
  test_dir dir;
  std::string text = "Grid\nx y\n";
  for (int i = 0; i < 1001; ++i)
    text += std::to_string(i % 10) + " " + std::to_string(i / 100) + "\n";
  write_file("many.txt", text);
  console_capture con;
  open(con);
  // The reader warns that it keeps 1000 lines (a pause).
  con.add_input(std::string("13\nn\n200\nmany.txt\n") + read_answers + "\n99\n");
  bool lproj = true;
  mappoint(lproj, 0);
  lines_t l = con.lines();
  EXPECT_TRUE(has(l, " NB OF DATA =   1000"));
  EXPECT_TRUE(has(l, " |999|   8.000|   9.000|"));
  EXPECT_TRUE(has(l, " |***|   9.000|   9.000|"));
  con.clear_output();
  con.add_input("14\nn\n100\n99\n");
  mappoint(lproj, 0);
  l = con.lines();
  EXPECT_TRUE(has(l, " PLOTTING LOCATION"));
  EXPECT_FALSE(has(l, " Plotted coordinates:"));
  close(con);
}

// A file left unread: the warning report, nothing drawn or listed, the menu again.
TEST_F(mappoint_test, FileNotRead) {
  test_dir dir;
  // A title and nothing more: the file ends within its two header lines.
  write_file("pts.txt", "Three towns\n");
  console_capture con;
  open(con);
  // The preview meets the end of the file at header line 2 (a pause), the header set-up, the
  // reading fails (a pause), leave the recovery menu, the pause of the warning.
  con.add_input("200\npts.txt\n\n99\n\n99\n\n99\n");
  bool lproj = true;
  mappoint(lproj, 0);
  const lines_t l = con.lines();
  EXPECT_TRUE(has(l, " INPUT FILE HAS NOT BEEN READ"));
  EXPECT_TRUE(has(l, " ====> NO DATA"));
  EXPECT_TRUE(has(l, " ====> SKIPPING PLOT"));
  EXPECT_FALSE(has(l, " PLOTTING LOCATION"));
  EXPECT_EQ(count(l, " MAPPING POINTS"), 2);
  close(con);
}

}  // namespace
}  // namespace tavrin
