#include "fault/seistest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "gral/sio.h"
#include "int_sys/filechooser.h"
#include "math/anglelib.h"
#include "support/console.h"
#include "unit/fault/seis_test_lines.h"

namespace tavrin {
namespace {

class seistest_fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    console_capture quiet;
    trigoset();
    setseistest6(5);
  }
  void TearDown() override { set_filechooser({}); }

  static void polygon(std::initializer_list<std::pair<float, float>> lonlat, bool great_circle) {
    seistest2.lpolygc = great_circle;
    seistest2.nvrtx = static_cast<int32_t>(lonlat.size());
    int32_t j = 1;
    for (const auto& [lon, lat] : lonlat) {
      seistest2.vrtxlong(j) = lon;
      seistest2.vrtxlat(j) = lat;
      ++j;
    }
    console_capture quiet("\n\n\n\n\n\n\n\n\n\n");
    int32_t ierr = -1;
    spolygontst(ierr, 0);
    ASSERT_EQ(ierr, 0);
  }
};

TEST_F(seistest_fixture, defaults_after_start_up) {
  console_capture con;
  setseistest6(5);
  const auto lines = con.lines();
  EXPECT_TRUE(has(lines, " INITIALIZING EXTRACTION TESTS"));
  EXPECT_EQ(lines.back(), " INITIALIZING EXTRACTION TESTS");  // mode 5: no menu, no report
  const seistest2_rec& t = seistest2;
  EXPECT_EQ(t.nfreemin, 6);
  EXPECT_EQ(t.nvrtx, 3);
  EXPECT_FALSE(t.ltest || t.ltestlat || t.ltestlong || t.ltestdep || t.ltestpoly || t.lrakboth ||
               t.ltestrak1 || t.ltestrak2 || t.ltestrak3 || t.ltestfro);
  EXPECT_TRUE(t.lpolygc);
  EXPECT_EQ(t.fclvdmax, 0.2f);
  EXPECT_EQ(t.errmijmax, 0.15f);
  EXPECT_EQ(t.rakmin2, -180.0f);
  EXPECT_EQ(t.rakmax3, 180.0f);
  EXPECT_EQ(t.vrtxlat(2), 60.0f);
  EXPECT_EQ(t.vrtxlong(3), 60.0f);
  EXPECT_EQ(t.vrtxlong(4), 0.0f);
  // edge 1 from (0,0) to (0,60): (1,0,0) x (cos 60, 0, sin 60) = (0, -sin 60, 0)
  EXPECT_EQ(t.vnrm1(1, 1), 0.0f);
  EXPECT_NEAR(t.vnrm1(2, 1), -0.8660254f, 1e-6f);  // rounding of sin and cos only
  EXPECT_EQ(t.vnrm1(3, 1), 0.0f);
  float b[6];
  gscseistest(b[0], b[1], b[2], b[3], b[4], b[5]);
  const float want[6] = {-90, 90, -180, 180, 0, 50};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(b[i], want[i]) << i;
}

// Orientation cases worked by hand: left of or on every directed edge is inside.
TEST_F(seistest_fixture, inside_rule_orientation) {
  struct case_ {
    bool ccw;  // the counter-clockwise triangle (0,0),(60,0),(0,60), else the default
    bool great_circle;
    float lon, lat;
    bool inside;
    const char* why;
  };
  const case_ cases[] = {
      {false, true, -118.25f, 34.5f, false, "default triangle keeps the far side only"},
      {false, true, -160.0f, -20.0f, true, "inside the antipodal triangle"},
      {false, true, 10.0f, 10.0f, false, "inside the clockwise triangle itself"},
      {false, false, 10.0f, 10.0f, false, "clockwise straight sides keep nothing"},
      {false, false, -160.0f, -20.0f, false, "clockwise straight sides keep nothing"},
      {false, false, 100.0f, 100.0f, false, "clockwise straight sides keep nothing"},
      {true, true, 10.0f, 10.0f, true, "counter-clockwise keeps its inside"},
      {true, false, 10.0f, 10.0f, true, "counter-clockwise keeps its inside"},
      {true, true, -10.0f, 10.0f, false, "west of the meridian side"},
      {true, false, -10.0f, 10.0f, false, "west of the meridian side"},
      {true, true, 0.0f, 0.0f, true, "a vertex: s is exactly 0"},
      {true, false, 0.0f, 0.0f, true, "a vertex: s is exactly 0"},
      {true, true, 30.0f, 0.0f, true, "on the equator side: s is exactly 0"},
      {true, false, 30.0f, 0.0f, true, "on the equator side: s is exactly 0"},
      {true, false, 40.0f, 40.0f, false, "beyond the hypotenuse"},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.why);
    if (c.ccw) {
      polygon({{0, 0}, {60, 0}, {0, 60}}, c.great_circle);
    } else {
      polygon({{0, 0}, {0, 60}, {60, 0}}, c.great_circle);
    }
    EXPECT_EQ(seis_polygon_inside(c.lon, c.lat), c.inside) << c.lon << " " << c.lat;
  }
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(seis_polygon_inside(nan, nan));  // a NaN never rejects
  seistest2.nvrtx = 0;  // no side rejects: the reading's guard does not apply such a polygon
  EXPECT_TRUE(seis_polygon_inside(-10.0f, 10.0f));
}

TEST_F(seistest_fixture, degenerate_edges_are_reported_one_by_one) {
  struct case_ {
    bool great_circle;
    int32_t n;
    int32_t code;
    const char* norm_line;
  };
  const case_ cases[] = {
      {true, 4, 10, " ||OV1 x OV2|| = 0"},
      {false, 4, 20, " ||V1V2|| = 0"},
      {true, 1, 10, " ||OV1 x OV2|| = 0"},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.n);
    seistest2.lpolygc = c.great_circle;
    seistest2.nvrtx = c.n;
    const float lon[4] = {0, 60, 60, 0};
    const float lat[4] = {0, 0, 0, 60};  // vertices 2 and 3 are equal
    for (int32_t j = 1; j <= 4; ++j) {
      seistest2.vrtxlong(j) = lon[j - 1];
      seistest2.vrtxlat(j) = lat[j - 1];
    }
    console_capture con("\n\n\n");
    int32_t ierr = 0;
    spolygontst(ierr, 0);
    EXPECT_EQ(ierr, c.code);
    const auto lines = con.lines();
    EXPECT_EQ(count_of(lines, " INCONSISTENT CONTOUR:"), 1);
    EXPECT_EQ(count_of(lines, c.norm_line), 1);
    EXPECT_TRUE(has(lines, std::string(" Test great circle: ") + (c.great_circle ? "T" : "F")));
    EXPECT_TRUE(has(lines, " Vertex # longitud latitude"));
    if (c.n == 4) {
      EXPECT_TRUE(has(lines, "        2   60.000    0.000"));
      EXPECT_TRUE(has(lines, "        3   60.000    0.000"));
    } else {
      EXPECT_EQ(count_of(lines, "        1    0.000    0.000"), 2);  // its one edge, 1 to 1
    }
    EXPECT_TRUE(has(lines, "     AFTER CONTOUR CORRECTION"));
  }
}

TEST_F(seistest_fixture, leaving_at_once_prints_nothing_after_the_menu) {
  console_capture con("\n");
  setseistest6(2);
  const auto lines = con.lines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[1], " @ subroutine setseistest");
  EXPECT_TRUE(has(lines, " general test switch ..........10 F"));
  EXPECT_TRUE(has(lines, " test polygon ................250 F"));
  EXPECT_FALSE(has(lines, " latitude mini ...............110  -90.000"));  // hidden while off
  EXPECT_FALSE(has(lines, " " + std::string(32, '-') + " "));
  EXPECT_EQ(seistest2.nvrtx, 3);
}

TEST_F(seistest_fixture, menu_items_edit_the_tests) {
  // latitude test on, its maximum 40; vertex 2 edited; 264 is no item with 3 vertices
  console_capture con("10\ny\n100\ny\n110\n\n40\n262\n5\n50\n264\n99\n");
  setseistest6(2);
  const seistest2_rec& t = seistest2;
  EXPECT_TRUE(t.ltest);
  EXPECT_TRUE(t.ltestlat);
  EXPECT_EQ(t.latmin, -90.0f);
  EXPECT_EQ(t.latmax, 40.0f);
  EXPECT_EQ(t.vrtxlong(2), 5.0f);
  EXPECT_EQ(t.vrtxlat(2), 50.0f);
  const auto lines = con.lines();
  EXPECT_TRUE(has(lines, " latitude maxi ...............110   40.000"));
  EXPECT_TRUE(has(lines, " vertex number =      2"));
  EXPECT_EQ(con.unread_input(), "");
}

TEST_F(seistest_fixture, vertex_count_outside_its_interval_is_asked_again) {
  // 12 refused (pause); the retry offers no default (12 would be refused again), so RETURN is
  // no answer; then 4; the polygon test on and vertex 4 moved off vertex 1 so that the polygon
  // is sound on leaving
  console_capture con("253\n12\n\n\n4\n250\ny\n264\n30\n-10\n99\n");
  setseistest6(2);
  EXPECT_EQ(seistest2.nvrtx, 4);
  const auto lines = con.lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find(" outside [3,9]") != l.npos; }),
            1);
  EXPECT_FALSE(has(lines, " Default =           12"));
  // the polygon block and its vertex lines, items 261 to 264
  EXPECT_TRUE(has(lines, " number of vertices ..........253      4"));
  EXPECT_TRUE(has(lines, " longitud latitude .......command"));
  EXPECT_TRUE(has(lines, "    0.000   60.000 ...........262"));
  EXPECT_TRUE(has(lines, "    0.000    0.000 ...........264"));
  EXPECT_TRUE(has(lines, "   30.000  -10.000 ...........264"));
  EXPECT_EQ(con.unread_input(), "");
}

TEST_F(seistest_fixture, vertex_latitude_beyond_a_pole_is_asked_again) {
  // vertex 2: longitude 262 taken (longitudes keep their free range); latitude 262 refused
  // (pause), -90.5 refused (pause), then RETURN keeps 60, the latitude in force (the refused
  // value is never offered as the default)
  console_capture con("262\n262\n262\n\n-90.5\n\n\n99\n");
  setseistest6(2);
  EXPECT_EQ(seistest2.vrtxlong(2), 262.0f);
  EXPECT_EQ(seistest2.vrtxlat(2), 60.0f);
  const auto lines = con.lines();
  const auto n = [&lines](std::string_view text) {
    return std::count(lines.begin(), lines.end(), std::string(text));
  };
  EXPECT_EQ(n(" inside  [-90.000, 90.000]"), 3);
  EXPECT_EQ(n(" outside [-90.000, 90.000]"), 2);
  EXPECT_EQ(n(" latitude =  262.000    "), 1);
  EXPECT_EQ(n(" latitude = -90.5000    "), 1);
  EXPECT_EQ(con.unread_input(), "");
}

TEST_F(seistest_fixture, bad_polygon_keeps_the_keyboard_user_in_the_menu) {
  seistest2.vrtxlong(2) = 0.0f;
  seistest2.vrtxlat(2) = 0.0f;  // vertex 2 equals vertex 1
  // 250 y, 99: report and back to the menu; 250 n, 99: leave
  console_capture con("250\ny\n99\n\n\n250\nn\n99\n");
  setseistest6(2);
  const auto lines = con.lines();
  EXPECT_TRUE(has(lines, " NEED TO FIX POLYGON CONTOUR"));
  EXPECT_TRUE(has(lines, " DISABLE POLYGON SELECTION"));
  EXPECT_TRUE(has(lines, " => BACK TO INTERACTIVE MENU"));
  EXPECT_FALSE(seistest2.ltestpoly);
  EXPECT_EQ(con.unread_input(), "");
}

TEST_F(seistest_fixture, bad_polygon_under_a_command_file_goes_on) {
  seistest2.ltestpoly = true;
  seistest2.vrtxlong(3) = 0.0f;
  seistest2.vrtxlat(3) = 60.0f;  // vertex 3 equals vertex 2
  console_capture con("\n\n");
  iocom.lcomf = true;
  setseistest6(3);  // odd: straight to the exit check
  const auto lines = con.lines();
  EXPECT_TRUE(has(lines, " PROBLEM IN POLYGON CONTOUR"));
  EXPECT_TRUE(has(lines, " => PROCEEDING WITH COMMAND FILE"));
  EXPECT_TRUE(seistest2.ltestpoly);
}

// Polygon files read through item 252, the chooser giving the file's name, with the polygon
// test on. Before each file the polygon in force is either the start-up triangle or one the user
// gave, the square (10, 10), (50, 10), (50, 50), (10, 50) with great-circle sides. A file that
// fails brings that square back whole (its side kind included), or else switches the test off.
TEST_F(seistest_fixture, polygon_files) {
  struct case_ {
    const char* content;
    bool given;  // the square was given before the file
    int32_t nvrtx;
    bool great_circle;
    bool test_on;
    float first_long;  // vertex 1 after the file
    std::vector<std::string> lines;
    const char* why;
  };
  const case_ cases[] = {
      {"12 1\n1 1\n2 2\n3 3\n4 4\n5 5\n6 6\n7 7\n8 8\n9 9\n10 10\n11 11\n12 12\n",
       true,
       9,
       true,
       true,
       1.0f,
       {" Read number of vertices =     12", " Max  number of vertices =      9",
        " => RESETTING:", " Reset number of vertices =      9",
        " Actually read   :      9 vertices", " Could read up to:      9 vertices"},
       "a count above 9 is cut"},
      {"4 0\n0 0\n10,0\n10 10 extra\n",
       false,
       0,
       false,
       false,
       0.0f,
       {" END OF FILE REACHED UNEXPECTEDLY", " REASON: end of file after line 4",
        " => POLYGON INPUT FAILED", " RESETTING # vertices =      0", " ==> POLYGON TEST OFF"},
       "missing fourth vertex, nothing given before"},
      {"4 0\n0 0\n10,0\n10 10 extra\n",
       true,
       4,
       true,
       true,
       10.0f,
       {" END OF FILE REACHED UNEXPECTEDLY", " => POLYGON INPUT FAILED",
        " RESETTING # vertices =      4", " ==> PREVIOUS POLYGON KEPT"},
       "missing fourth vertex, the square given before"},
      {"3 1\n0 0\n1 x\n",
       false,
       0,
       true,
       false,
       0.0f,
       {" Error while reading data # =      2", " LINE: 1 x", " REASON: not a number in line 3: x",
        " => POLYGON INPUT FAILED", " ==> POLYGON TEST OFF"},
       "unreadable vertex"},
      // A first line that is no count and side code is a line that could not be read, not an
      // end of the file.
      {"x y\n0 0\n60 0\n0 60\n",
       true,
       4,
       true,
       true,
       10.0f,
       {" Error while reading number of vertices", " LINE: x y",
        " REASON: not an integer in line 1: x", " => POLYGON INPUT FAILED",
        " ==> PREVIOUS POLYGON KEPT"},
       "a header line"},
      {"lon lat\n0 0\n60 0\n0 60\n",
       false,
       0,
       true,
       false,
       0.0f,
       {" Error while reading number of vertices", " LINE: lon lat",
        " REASON: not an integer in line 1: lon", " ==> POLYGON TEST OFF"},
       "a header line, nothing given before"},
      {"four\t1\n0 0\n",
       false,
       0,
       true,
       false,
       0.0f,
       {" LINE: four<TAB>1", " REASON: not an integer in line 1: four"},
       "a count in words, a TAB shown by name"},
      {"3.5 1\n",
       false,
       0,
       true,
       false,
       0.0f,
       {" REASON: not an integer in line 1: 3.5"},
       "a count with a point"},
      {"",
       false,
       0,
       true,
       false,
       0.0f,
       {" END OF FILE REACHED UNEXPECTEDLY", " REASON: end of file before any line"},
       "empty file"},
      // 0 to 2 vertices bound no region: the file fails, and the polygon before it stays.
      {"0 1\n",
       true,
       4,
       true,
       true,
       10.0f,
       {" Read number of vertices =      0", " LINE: 0 1", " REASON: a vertex count below 3",
        " => POLYGON INPUT FAILED", " RESETTING # vertices =      4", " ==> PREVIOUS POLYGON KEPT"},
       "no vertex, the square given before"},
      {"2 0\n0 0\n10 0\n",
       true,
       4,
       true,
       true,
       10.0f,
       {" Read number of vertices =      2", " LINE: 2 0", " REASON: a vertex count below 3",
        " ==> PREVIOUS POLYGON KEPT"},
       "two vertices, the square given before: its straight sides are not taken either"},
      {"-1 1\n",
       false,
       0,
       true,
       false,
       0.0f,
       {" Read number of vertices =     -1", " REASON: a vertex count below 3",
        " ==> POLYGON TEST OFF"},
       "a negative count, nothing given before"},
      {"3, 2\n 0 0\n 60\n 0\n 0 60\n",
       false,
       3,
       false,
       true,
       0.0f,
       {" Actually read   :      3 vertices"},
       "a vertex continued on the next line"},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.why);
    test_dir dir;
    write_file("poly.txt", c.content);
    set_filechooser([](chooser_dialog) { return std::string("poly.txt"); });
    {
      console_capture quiet;
      setseistest6(5);  // the start-up triangle, given by no one
    }
    if (c.given) polygon({{10, 10}, {50, 10}, {50, 50}, {10, 50}}, true);
    seistest2.polygon_given = c.given;
    seistest2.ltestpoly = true;
    console_capture con("252\n\n\n99\n");
    setseistest6(2);
    EXPECT_EQ(seistest2.nvrtx, c.nvrtx);
    EXPECT_EQ(seistest2.lpolygc, c.great_circle);
    EXPECT_EQ(seistest2.ltestpoly, c.test_on);
    EXPECT_EQ(seistest2.vrtxlong(1), c.first_long);
    // a polygon that the file gave whole, or the one kept, is the user's
    EXPECT_EQ(seistest2.polygon_given, c.nvrtx >= 3);
    const auto lines = con.lines();
    for (const std::string& l : c.lines) EXPECT_TRUE(has(lines, l)) << l;
    EXPECT_TRUE(has(lines, " Polygon file poly.txt is closed"));
  }
  EXPECT_EQ(seistest2.vrtxlat(3), 60.0f);  // the last case's vertex 3 at (0, 60)
  EXPECT_EQ(seistest2.vrtxlong(2), 60.0f);
}

// A polygon kept after a failed file comes back with its normals: the square keeps (30, 30)
// and refuses (0, 0), as before the file.
TEST_F(seistest_fixture, kept_polygon_selects_as_before) {
  test_dir dir;
  write_file("poly.txt", "3 0\n-10 -10\n");  // straight sides, then the end of the file
  set_filechooser([](chooser_dialog) { return std::string("poly.txt"); });
  polygon({{10, 10}, {50, 10}, {50, 50}, {10, 50}}, true);
  seistest2.polygon_given = true;
  seistest2.ltestpoly = true;
  console_capture con("252\n\n99\n");
  setseistest6(2);
  EXPECT_TRUE(has(con.lines(), " ==> PREVIOUS POLYGON KEPT"));
  EXPECT_TRUE(seis_polygon_inside(30.0f, 30.0f));
  EXPECT_FALSE(seis_polygon_inside(0.0f, 0.0f));
  EXPECT_TRUE(seistest2.lpolygc);
  EXPECT_EQ(seistest2.vrtxlong(1), 10.0f);
}

// Typing the count or a vertex makes the polygon the user's; the start-up set-up does not.
TEST_F(seistest_fixture, typed_vertices_are_the_users_polygon) {
  EXPECT_FALSE(seistest2.polygon_given);
  {
    console_capture con("261\n5\n5\n99\n");
    setseistest6(2);
    EXPECT_EQ(con.unread_input(), "");
  }
  EXPECT_TRUE(seistest2.polygon_given);
  {
    console_capture quiet;
    setseistest6(5);
  }
  EXPECT_FALSE(seistest2.polygon_given);
  {
    console_capture con("253\n4\n99\n");
    setseistest6(2);
    EXPECT_EQ(con.unread_input(), "");
  }
  EXPECT_TRUE(seistest2.polygon_given);
}

// Rake intervals: union of the active ones, on either or both planes.
TEST_F(seistest_fixture, rake_intervals) {
  seistest2_rec& t = seistest2;
  t.rakmin1 = -180.0f;
  t.rakmax1 = -90.0f;
  t.rakmin2 = 0.0f;
  t.rakmax2 = 90.0f;
  t.rakmin3 = 100.0f;
  t.rakmax3 = 110.0f;
  struct case_ {
    bool both, r2, r3;
    float p1, p2;
    bool pass;
  };
  const case_ cases[] = {
      {true, true, false, -120, 45, true},
      {true, true, false, -120, -100, true},
      {true, true, false, 45, 120, false},
      {false, true, false, 45, 120, true},
      {false, false, false, 45, 120, false},  // interval 2 off
      {false, false, true, 105, 105, true},   // only interval 3 holds them
      {true, false, false, -90, -180, true},  // bounds included
      {false, false, false, std::nanf(""), std::nanf(""), false},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p1 << " " << c.p2);
    t.lrakboth = c.both;
    t.ltestrak2 = c.r2;
    t.ltestrak3 = c.r3;
    EXPECT_EQ(seis_rake_passes(c.p1, c.p2), c.pass);
  }
}

}  // namespace
}  // namespace tavrin
