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
#include "projection/projparam.h"
#include "projection/projstate.h"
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

// A typed latitude beyond a pole is refused and asked again while the point is projected (item
// 20 with projection on; 100 with a y typed as a user unit and projection turned on since), and
// taken as typed, a user unit, while it is not. A y in force beyond a pole is not offered as the
// latitude's default: RETURN there is not refused, the prompt waits for a latitude. Mercator on the
// sphere, origin (0, 45 N): the point (0, 60 N) lands at y = ln tan(75 degrees) - ln tan(67.5
// degrees) = 1.316958 - 0.881374 = 0.435584.
TEST_F(mappoint_test, TypedLatitudeStaysWithinThePoles) {
  test_dir dir;
  console_capture con;
  open(con);
  con.add_input("20\n100\n\n60\n100\n13\nn\n20\n1000\n13\ny\n100\n\n-45\n100\n99\n");
  bool lproj = true;
  mappoint(lproj, 0);
  const lines_t l = con.lines();
  EXPECT_EQ(count(l, " outside [-90.000, 90.000]"), 1);
  EXPECT_EQ(count(l, " Default = " + std::string(13, ' ') + "0.1E+04"), 0);
  EXPECT_EQ(count(l, " inside  [-90.000, 90.000]"), 3);
  EXPECT_EQ(count(l, " Y or lat-deg =  100.000    "), 1);
  EXPECT_TRUE(has(l, " |  1|   0.000|   0.436|"));
  EXPECT_TRUE(has(l, " |  1|   0.000|  -1.763|"));
  EXPECT_EQ(count(l, " Y or latitude ..............20 1000.000"), 2);
  EXPECT_EQ(con.unread_input(), "");
  close(con);
}

// A place is drawn at its representation nearest the grid, whichever sign of longitude it is
// given with: the typed point and a file's points alike. Without projection the input values are
// user units and stay as typed.
//   Mercator on the sphere (the start-up projection: code 15, central meridian 0, origin 0, 45 N)
//   and a grid across the date line (170 E to 200 E): x is the longitude in radians, 190 degrees
//   = 3.3161256, 180 = 3.1415927, y of the equator -ln tan(67.5 degrees) = -0.881374; -30 is
//   nearer the grid as 330 E (5.7595865) than as -30.
//   Mollweide (24) and Van der Grinten (25), central meridian 0, origin (0, 0): a place west of
//   the grid stays west of it, given as 185 or as -175 (240 or -120). PROJ 9.1.1:
//     echo "-175 0" | proj -f %.7f +proj=moll +R=0.7071067811865476   -1.9444444 0.0000000
//     echo "-120 45" | proj -f %.7f +proj=vandg +R=0.3183098861837907  -0.6252652 0.2966294
//   (this Mollweide's sphere has R = 1/sqrt 2, this Van der Grinten's R = 1/pi).
TEST_F(mappoint_test, LongitudesInTheGridsWindow) {
  struct bounds {
    float latmin, latmax, lonmin, lonmax;
  };
  struct case_ {
    const char* name;
    int32_t iproj;  // central meridian and origin longitude 0
    float lat0;     // origin latitude
    bounds grid;
    float x, y;               // the typed point
    const char* points;       // the file's data lines
    lines_t rows;             // the projected listing: the typed point, then the file's points
    const char* unprojected;  // the typed point listed without projection
  };
  const case_ cases[] = {
      {"Mercator, grid 170 to 200 E",
       15,
       45.0f,
       {-10.0f, 10.0f, 170.0f, 200.0f},
       -170.0f,
       45.0f,
       "-170 0\n190 0\n-180 0\n-30 0\n",
       {" |  1|   3.316|   0.000|", " |  1|   3.316|  -0.881|", " |  2|   3.316|  -0.881|",
        " |  3|   3.142|  -0.881|", " |  4|   5.760|  -0.881|"},
       " |  1|-170.000|  45.000|"},
      {"Mollweide, grid 170 W to 170 E",
       24,
       0.0f,
       {-60.0f, 60.0f, -170.0f, 170.0f},
       -175.0f,
       0.0f,
       "-175 0\n185 0\n",
       {" |  1|  -1.944|   0.000|", " |  1|  -1.944|   0.000|", " |  2|  -1.944|   0.000|"},
       " |  1|-175.000|   0.000|"},
      {"Van der Grinten, the default grid 80 W to 80 E",
       25,
       0.0f,
       {-80.0f, 80.0f, -80.0f, 80.0f},
       -120.0f,
       45.0f,
       "-120 45\n240 45\n",
       {" |  1|  -0.625|   0.297|", " |  1|  -0.625|   0.297|", " |  2|  -0.625|   0.297|"},
       " |  1|-120.000|  45.000|"},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.name);
    {
      console_capture quiet;
      projtype.iproj = c.iproj;
      float lon0 = 0.0f, lat0 = c.lat0;
      slong1(lon0, 1);
      sllorig(lon0, lat0, 1);
    }
    float latmin = c.grid.latmin, latmax = c.grid.latmax, lonmin = c.grid.lonmin,
          lonmax = c.grid.lonmax, latinc = 10.0f, loninc = 10.0f, ticsize = 1.0f;
    int32_t npgrid = 3, nptick = 2, gridtype = 1, ndec = 1;
    sllgrid3(latmin, latmax, lonmin, lonmax, latinc, loninc, npgrid, ticsize, nptick, gridtype,
             ndec, 1);
    test_dir dir;
    write_file("pts.txt", std::string("places\nlong lat\n") + c.points);
    console_capture con;
    open(con);
    con.add_input("10\n" + std::to_string(c.x) + "\n20\n" + std::to_string(c.y) +
                  "\n100\n200\npts.txt\n" + read_answers + "13\nn\n100\n99\n");
    bool lproj = true;
    mappoint(lproj, 0);
    const lines_t l = con.lines();
    std::size_t at = 0;  // the rows in this order
    for (const std::string& row : c.rows) {
      while (at < l.size() && l[at] != row) ++at;
      EXPECT_LT(at, l.size()) << row;
      ++at;
    }
    EXPECT_TRUE(has(l, c.unprojected));
    close(con);
  }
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
