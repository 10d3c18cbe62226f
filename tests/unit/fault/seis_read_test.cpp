#include "fault/seis_read.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "fault/seis.h"
#include "fault/seistest.h"
#include "gral/inoutlib.h"
#include "int_sys/filechooser.h"
#include "math/anglelib.h"
#include "support/console.h"
#include "unit/fault/seis_test_lines.h"

namespace tavrin {
namespace {

// An FPFIT record with the given geographic columns (20-38) and plane (84-93).
std::string fpfit_line(const char* latdeg, const char* hemis, const char* latmin,
                       const char* longdeg, const char* direc, const char* longmin,
                       const char* dipdir = "120", const char* dip = "45",
                       const char* rake = "  90", const char* depth = "  10.00") {
  return record(141, {{1, "2010"},
                      {5, "12"},
                      {7, "31"},
                      {10, "23"},
                      {12, "59"},
                      {20, latdeg},
                      {23, hemis},
                      {24, latmin},
                      {29, longdeg},
                      {33, direc},
                      {34, longmin},
                      {39, depth},
                      {84, dipdir},
                      {88, dip},
                      {90, rake},
                      {132, "         7"}});
}

std::string padded40(const std::string& name) { return name + std::string(40 - name.size(), ' '); }

class reader_fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    console_capture quiet;
    trigoset();
    initfio(1, 2, 0);
    fpsreadex1(1, 5);
    set_filechooser([](chooser_dialog) { return std::string("cat.txt"); });
  }
  void TearDown() override {
    set_filechooser({});
    console_capture quiet;
    if (fiocom.iopin(1)) clofin(1, 0);
  }
  std::vector<std::string> run(const std::string& input) {
    console_capture con(input);
    fpsreadex1(1, 0);
    unread = con.unread_input();
    return con.lines();
  }
  test_dir dir;
  std::string unread;
};

TEST_F(reader_fixture, start_up_empties_the_store) {
  fpsblk.ndata = 5;
  fpsblk.idtype = 2;
  console_capture con;
  fpsreadex1(1, 5);
  EXPECT_EQ(fpsblk.ndata, 0);
  EXPECT_EQ(fpsblk.idtype, 0);
  const auto lines = con.lines();
  EXPECT_TRUE(has(lines, " INITIALIZING INPUT PARAMETERS"));
  EXPECT_TRUE(has(lines, " INITIALIZING EXTRACTION TESTS"));
}

// One record: the summary as the reader prints it, the file closed, the store filled.
TEST_F(reader_fixture, one_fpfit_record) {
  write_file("cat.txt", fpfit_line(" 34", " ", "30.00", " 118", " ", "15.00") + "\n");
  const auto lines = run("1000\n");
  const std::vector<std::string> want = {
      " " + std::string(43, '-'),
      " Input file: " + padded40("cat.txt"),
      " Could store up to :  60000 data",
      " Data type ID      =      1",
      " No test => retain all data",
      " " + std::string(43, '-'),
      " |  Parameter |       Read |   Retained |",
      " " + std::string(43, '-'),
      " | Nb of data |          1 |          1 |",
      " | Long  maxi |   -118.250 |   -118.250 |",
      " | Long  mini |   -118.250 |   -118.250 |",
      " | Lat   maxi |     34.500 |     34.500 |",
      " | Lat   mini |     34.500 |     34.500 |",
      " | Depth maxi |     10.000 |     10.000 |",
      " | Depth mini |     10.000 |     10.000 |",
  };
  const auto at = std::find(lines.begin(), lines.end(), want[1]);
  ASSERT_NE(at, lines.end());
  ASSERT_GE(lines.end() - at, static_cast<long>(want.size()) - 1);
  for (std::size_t i = 0; i < want.size(); ++i)
    EXPECT_EQ(*(at - 1 + static_cast<long>(i)), want[i]);
  EXPECT_FALSE(fiocom.iopin(1));
  EXPECT_EQ(fpsblk.ndata, 1);
  EXPECT_EQ(fpsblk.idtype, 1);
  EXPECT_EQ(fpsblk.rlat1(1), 34.5f);
  EXPECT_EQ(fpsblk.rlong1(1), -118.25f);
  EXPECT_EQ(fpsblk.strike1(1, 1), 30.0f);  // dip direction 120 - 90
  // thrust 30/45/90: the auxiliary plane strikes 210 (given as -150), dips 45, rake 90
  EXPECT_NEAR(fpsblk.strike1(1, 2), -150.0f, 1e-3f);
  EXPECT_NEAR(fpsblk.dip1(1, 2), 45.0f, 1e-3f);
  EXPECT_NEAR(fpsblk.rake1(1, 2), 90.0f, 1e-3f);
  EXPECT_EQ(fpsblk.fpslabel(1), "2010-12-31 23:59");
  EXPECT_EQ(unread, "");
}

// The data README's values for the FPFIT examples: lines 1-4 carry "n" and "w", north and west
// in either case, without a frame; lines 5-7 carry "N" and the digit 5 as direction, which
// warns and keeps east: one kind of frame, shown once (one RETURN), two counted.
TEST_F(reader_fixture, real_fpfit_examples_with_letter_warnings) {
  std::ifstream in(std::string(TAVRIN_FIXTURES) + "/fpfit_dist_examples.fps", std::ios::binary);
  write_file("cat.txt", std::string(std::istreambuf_iterator<char>(in), {}));
  const auto lines = run("1000\n\n");
  EXPECT_EQ(count_of(lines, " => LATITUDE NEEDS TO BE CORRECTED"), 0);
  EXPECT_EQ(count_of(lines, " => LONGITUDE NEEDS TO BE CORRECTED"), 1);
  EXPECT_EQ(count_of(lines, " longitude direction = 5"), 1);
  EXPECT_EQ(
      count_of(lines, " fpsreadex1           2 longitude direction should be E, e, W, w or blank"),
      1);
  EXPECT_TRUE(has(lines, " latitude  degrees   =       58.000"));
  ASSERT_EQ(fpsblk.ndata, 7);
  struct want {
    float lat, lon, strike, dip, rake, depth;
  };
  const want w[] = {
      {36.7743f, -121.2713f, 20, 30, -110, 8.81f},  {36.7743f, -121.2713f, 235, 85, 10, 8.81f},
      {36.8842f, -121.6285f, 225, 85, 40, 6.69f},   {36.7473f, -121.5982f, 10, 25, 110, -0.2f},
      {58.6918f, 155.1880f, -35, 85, 130, 135.31f}, {61.4480f, 150.7118f, 60, 25, -40, 66.41f},
      {60.2292f, 153.3303f, -5, 45, -10, 144.44f},
  };
  for (int32_t k = 1; k <= 7; ++k) {
    SCOPED_TRACE(k);
    const want& e = w[k - 1];
    EXPECT_NEAR(fpsblk.rlat1(k), e.lat, 1e-4f);  // the README rounds to 4 decimals
    EXPECT_NEAR(fpsblk.rlong1(k), e.lon, 1e-4f);
    EXPECT_EQ(fpsblk.strike1(k, 1), e.strike);
    EXPECT_EQ(fpsblk.dip1(k, 1), e.dip);
    EXPECT_EQ(fpsblk.rake1(k, 1), e.rake);
    EXPECT_FLOAT_EQ(fpsblk.depth1(k), e.depth);
  }
  EXPECT_EQ(unread, "");
}

// The Campi Flegrei FPFIT run of the data folder: blank letters (north, and west by the
// format's convention), a "B" in a skipped column; values as the data README lists them.
TEST_F(reader_fixture, real_fpfit_blank_letters) {
  std::ifstream in(std::string(TAVRIN_FIXTURES) + "/fpfit_campi_flegrei_2025.fps",
                   std::ios::binary);
  write_file("cat.txt", std::string(std::istreambuf_iterator<char>(in), {}));
  const auto lines = run("1000\n");
  EXPECT_FALSE(has(lines, " => Assuming = North"));
  ASSERT_EQ(fpsblk.ndata, 2);
  const float strike[2] = {-5, 230}, dip[2] = {45, 50}, rake[2] = {-10, -170};
  for (int32_t k = 1; k <= 2; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(fpsblk.rlat1(k), 40.8253f, 1e-4f);  // the README rounds to 4 decimals
    EXPECT_NEAR(fpsblk.rlong1(k), -14.1143f, 1e-4f);
    EXPECT_FLOAT_EQ(fpsblk.depth1(k), 2.63f);
    EXPECT_EQ(fpsblk.strike1(k, 1), strike[k - 1]);
    EXPECT_EQ(fpsblk.dip1(k, 1), dip[k - 1]);
    EXPECT_EQ(fpsblk.rake1(k, 1), rake[k - 1]);
  }
  EXPECT_EQ(fpsblk.cflag2(2), '*');
}

TEST_F(reader_fixture, real_hash_sample) {
  std::ifstream in(std::string(TAVRIN_FIXTURES) + "/scedc_hash_2018_sample.txt", std::ios::binary);
  write_file("cat.txt", std::string(std::istreambuf_iterator<char>(in), {}));
  const auto lines = run("1001\n");
  EXPECT_TRUE(has(lines, " Data type ID      =      2"));
  EXPECT_TRUE(has(lines, " | Nb of data |        224 |        224 |"));
  EXPECT_EQ(fpsblk.ndata, 224);
  EXPECT_EQ(fpsblk.idtype, 2);
  EXPECT_EQ(fpsblk.id1(1), 37844239);
  EXPECT_EQ(fpsblk.strike1(1, 1), 136.0f);
  EXPECT_EQ(fpsblk.cdate1(1), "2018-01-01");
  EXPECT_EQ(fpsblk.ctime1(1), "00:01");
}

// The read-error frame shows the record (its columns, control bytes by name) and the field that
// failed, with its number, columns and name from the record layout, then the reason with the
// field's text as it stands in columns 39-45.
TEST_F(reader_fixture, read_error_closes_by_default) {
  const std::string bad_depth =
      fpfit_line(" 34", " ", "30.00", " 118", " ", "15.00", "120", "45", "  90", "  12.x4");
  write_file("cat.txt", fpfit_line(" 34", " ", "30.00", " 118", " ", "15.00") + "\n" +
                            bad_depth + "\n");
  const auto lines = run("1000\n\n\n99\n");
  EXPECT_TRUE(has_block(
      lines, {"   WHILE READING      2 th DATA", "   IN FILE: " + padded40("cat.txt"),
              "   RECORD: " + bad_depth, "   FIELD 13 (COLUMNS  39- 45): depth",
              "   REASON: not a number in line 2, columns 39-45: " + bad_depth.substr(38, 7),
              " --------------------------------", "   Try again on same file ......1",
              "   close that file .............2"}));
  EXPECT_FALSE(fiocom.iopin(1));
  EXPECT_EQ(fpsblk.ndata, 0);
  EXPECT_EQ(fpsblk.idtype, 0);
  EXPECT_EQ(unread, "");
}

// HASH rows: the record as read, however long the line (its columns past the record's 114 are
// not part of it and not shown), and every control byte by its name: a TAB that would look like
// a blank is <TAB>, SOH is <SOH>.
TEST_F(reader_fixture, hash_read_error_names_record_and_field) {
  struct case_ {
    std::string line;
    std::string shown;
    const char* field;
    std::string reason;
  };
  std::ifstream in(std::string(TAVRIN_FIXTURES) + "/read_one.hash", std::ios::binary);
  std::string good;
  std::getline(in, good);
  ASSERT_EQ(good.size(), 114u);
  std::string bad_strike = good;
  bad_strike.replace(69, 4, "13.6");  // a point in the integer strike, columns 70-73
  std::string bad_lat = good;
  bad_lat.replace(33, 9, "34.0\x01" "450");  // a control byte inside the latitude, columns 34-42
  std::string shown_lat = bad_lat;
  shown_lat.replace(37, 1, "<SOH>");
  std::string tab_strike = good;
  ASSERT_EQ(tab_strike.substr(69, 4), " 136");
  tab_strike[69] = '\t';  // columns 70-73 read "\t136": a TAB is no blank in a fixed column
  std::string shown_tab = good;
  shown_tab.replace(69, 1, "<TAB>");
  // A TAB in the column skipped after the strike (74) or as the quality letter (114, the
  // record's last): neither is a number, and the record read past them as if they were a
  // blank and a letter. The skipped column is no field: no FIELD line.
  std::string tab_skip = good;
  ASSERT_EQ(tab_skip[73], ' ');
  tab_skip[73] = '\t';
  std::string shown_skip = good;
  shown_skip.replace(73, 1, "<TAB>");
  std::string tab_letter = good;
  tab_letter[113] = '\t';
  std::string shown_letter = good;
  shown_letter.replace(113, 1, "<TAB>");
  const std::string strike_reason = "   REASON: not a number in line 2, columns 70-73: ";
  const case_ cases[] = {
      {bad_strike, bad_strike, "   FIELD 12 (COLUMNS  70- 73): strike", strike_reason + "13.6"},
      {bad_strike + "  trailing comment", bad_strike, "   FIELD 12 (COLUMNS  70- 73): strike",
       strike_reason + "13.6"},
      {bad_lat, shown_lat, "   FIELD  8 (COLUMNS  34- 42): latitude",
       // the 8 bytes put in leave column 42 to the byte after them
       "   REASON: not a number in line 2, columns 34-42: 34.0<SOH>450" + bad_lat.substr(41, 1)},
      {tab_strike, shown_tab, "   FIELD 12 (COLUMNS  70- 73): strike", strike_reason + "<TAB>136"},
      {tab_skip, shown_skip, "", "   REASON: a TAB in line 2, columns 74-74: <TAB>"},
      {tab_letter, shown_letter, "   FIELD 21 (COLUMNS 114-114): quality letter",
       "   REASON: a TAB in line 2, columns 114-114: <TAB>"},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.reason);
    write_file("cat.txt", good + "\n" + c.line + "\n");
    const auto lines = run("1001\n\n\n99\n");
    std::vector<std::string> block = {"   WHILE READING      2 th DATA",
                                      "   IN FILE: " + padded40("cat.txt"),
                                      "   RECORD: " + c.shown};
    if (*c.field != '\0') block.emplace_back(c.field);
    block.insert(block.end(), {c.reason, " --------------------------------"});
    EXPECT_TRUE(has_block(lines, block));
    EXPECT_EQ(unread, "");
  }
}

// FPFIT records: a TAB in the column skipped after the date (9) or as the hemisphere letter
// (23) fails the record as a stray character in a number does (FPFIT layout: i4, 2i2, 1x, then
// the hour; the hemisphere letter is field 8).
TEST_F(reader_fixture, fpfit_tab_outside_a_number_is_a_read_error) {
  const std::string good = fpfit_line(" 34", " ", "30.00", " 118", " ", "15.00");
  std::string tab_skip = good;
  ASSERT_EQ(tab_skip[8], ' ');
  tab_skip[8] = '\t';
  const std::string tab_letter = fpfit_line(" 34", "\t", "30.00", " 118", " ", "15.00");
  const struct {
    std::string line;
    std::string field;
    std::string reason;
  } cases[] = {
      {tab_skip, "", "   REASON: a TAB in line 2, columns 9-9: <TAB>"},
      {tab_letter, "   FIELD  8 (COLUMNS  23- 23): hemisphere letter",
       "   REASON: a TAB in line 2, columns 23-23: <TAB>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    write_file("cat.txt", good + "\n" + c.line + "\n");
    const auto lines = run("1000\n\n\n99\n");
    std::string shown = c.line;
    shown.replace(shown.find('\t'), 1, "<TAB>");
    std::vector<std::string> block = {"   WHILE READING      2 th DATA",
                                      "   IN FILE: " + padded40("cat.txt"), "   RECORD: " + shown};
    if (!c.field.empty()) block.push_back(c.field);
    block.insert(block.end(), {c.reason, " --------------------------------"});
    EXPECT_TRUE(has_block(lines, block));
    EXPECT_EQ(fpsblk.ndata, 0);
    EXPECT_EQ(unread, "");
  }
}

// A catalogue whose second record never ends within 1 MiB (a file of one endless line): the
// reader's read-error frame for that record, not an unbounded read.
TEST_F(reader_fixture, record_beyond_one_mebibyte_is_a_read_error) {
  write_file("cat.txt", fpfit_line(" 34", " ", "30.00", " 118", " ", "15.00") + "\n" +
                            std::string((std::size_t{1} << 20) + 10, ' ') + "\n");
  const auto lines = run("1000\n\n\n99\n");
  EXPECT_TRUE(has_block(
      lines,
      {"   WHILE READING      2 th DATA", "   IN FILE: " + padded40("cat.txt"),
       "   RECORD: could not be read as a line", "   REASON: line 2 is longer than 1048576 bytes",
       " --------------------------------"}));
  EXPECT_FALSE(fiocom.iopin(1));
  EXPECT_EQ(unread, "");
}

TEST_F(reader_fixture, read_error_rewind_reads_again_from_the_start) {
  write_file("cat.txt", fpfit_line(" 34", " ", "30.00", " 118", " ", "15.00") + "\nxx\n");
  const auto lines = run("1000\n\n1\n1000\n\n2\n99\n");
  EXPECT_EQ(count_of(lines, "   WHILE READING      2 th DATA"), 2);
  EXPECT_TRUE(has(lines, " input file  " + padded40("cat.txt") + "  rewound"));
  EXPECT_FALSE(fiocom.iopin(1));
  EXPECT_EQ(fpsblk.idtype, 0);
  EXPECT_EQ(unread, "");
}

TEST_F(reader_fixture, empty_file_keeps_the_start_extrema) {
  write_file("cat.txt", "");
  const auto lines = run("1001\n");
  EXPECT_TRUE(has(lines, " | Nb of data |          0 |          0 |"));
  EXPECT_TRUE(has(lines, " | Long  maxi | -10000.000 | -10000.000 |"));
  EXPECT_TRUE(has(lines, " | Depth mini |  10000.000 |  10000.000 |"));
  EXPECT_EQ(fpsblk.ndata, 0);
  EXPECT_EQ(fpsblk.idtype, 2);
}

// The default triangle with great-circle sides runs clockwise: it keeps the far side.
TEST_F(reader_fixture, tests_in_force_and_their_summary) {
  seistest2_rec& t = seistest2;
  t.ltest = t.ltestlat = t.ltestpoly = t.ltestrak1 = t.ltestrak3 = true;
  t.latmax = 40.0f;
  write_file("cat.txt", fpfit_line(" 34", " ", "30.00", " 118", " ", "15.00") + "\n" +
                            fpfit_line(" 20", "S", " 0.00", " 160", " ", " 0.00") + "\n" +
                            fpfit_line(" 10", " ", " 0.00", "  10", "E", " 0.00") + "\n" +
                            fpfit_line(" 50", " ", " 0.00", " 160", " ", " 0.00") + "\n");
  const auto lines = run("1000\n");
  const std::vector<std::string> want = {
      " |   Test on: |       Mini |       Maxi |", " |    Polygon |          1 |          3 |",
      " |     Bounds |      great |    circles |", " |  Latitude  |    -90.000 |     40.000 |",
      " |  Rake test |     Planes |     1 OR 2 |", " |  Rake int1 |   -180.000 |    180.000 |",
      " |  Rake int3 |   -180.000 |    180.000 |", " | Nb of data |          4 |          1 |",
      " | Lat   maxi |     50.000 |    -20.000 |",
  };
  for (const auto& l : want) EXPECT_TRUE(has(lines, l)) << l;
  EXPECT_FALSE(has(lines, " |  Rake int2 |   -180.000 |    180.000 |"));
  EXPECT_EQ(fpsblk.ndata, 1);
  EXPECT_EQ(fpsblk.rlat1(1), -20.0f);
  EXPECT_EQ(fpsblk.rlong1(1), -160.0f);
}

// A polygon of fewer than 3 vertices (a file may give 0, 1 or 2) bounds no region: the reading
// does not apply it but switches the test off and says so, instead of keeping every event as
// if the polygon had selected them. The other tests in force still apply.
TEST_F(reader_fixture, polygon_of_fewer_than_three_vertices_is_not_applied) {
  for (const int32_t n : {0, 1, 2}) {
    SCOPED_TRACE(n);
    seistest2_rec& t = seistest2;
    t.ltest = t.ltestpoly = t.ltestlat = true;
    t.latmax = 40.0f;
    t.nvrtx = n;
    write_file("cat.txt", fpfit_line(" 34", " ", "30.00", " 118", " ", "15.00") + "\n" +
                              fpfit_line(" 10", " ", " 0.00", "  10", "E", " 0.00") + "\n" +
                              fpfit_line(" 50", " ", " 0.00", " 160", " ", " 0.00") + "\n");
    const auto lines = run("1000\n\n");
    EXPECT_EQ(unread, "");
    EXPECT_TRUE(has_block(lines, {" ///        subroutine fpsreadex1        ///",
                                  " ///               WARNING               ///",
                                  " " + std::string(43, '/'),
                                  " Polygon vertices = " + std::string(5, ' ') + std::to_string(n),
                                  " a polygon needs at least 3", " ==> POLYGON TEST OFF"}));
    EXPECT_FALSE(t.ltestpoly);
    EXPECT_FALSE(has(lines, " |    Polygon |          1 |          " + std::to_string(n) + " |"));
    EXPECT_TRUE(has(lines, " |  Latitude  |    -90.000 |     40.000 |"));
    EXPECT_TRUE(has(lines, " | Nb of data |          3 |          2 |"));
  }
  // with the general switch off no test is applied, and nothing is said of the polygon
  seistest2.ltest = false;
  seistest2.ltestpoly = true;
  write_file("cat.txt", fpfit_line(" 34", " ", "30.00", " 118", " ", "15.00") + "\n");
  const auto lines = run("1000\n");
  EXPECT_FALSE(has(lines, " ==> POLYGON TEST OFF"));
  EXPECT_TRUE(seistest2.ltestpoly);
}

TEST_F(reader_fixture, general_switch_off_applies_no_test) {
  seistest2.ltestlat = true;
  seistest2.latmax = 0.0f;
  write_file("cat.txt", fpfit_line(" 34", " ", "30.00", " 118", " ", "15.00") + "\n");
  const auto lines = run("1000\n");
  EXPECT_TRUE(has(lines, " No test => retain all data"));
  EXPECT_EQ(fpsblk.ndata, 1);
}

TEST_F(reader_fixture, list_switches_and_frohlich_warning) {
  seistest2.ltestfro = true;
  seistest2.ltest = seistest2.ltestlat = true;
  seistest2.latmax = 40.0f;
  const std::string north = fpfit_line(" 34", " ", "30.00", " 118", " ", "15.00") + "\n";
  const std::string far = fpfit_line(" 50", " ", "30.00", " 118", " ", "15.00") + "\n";
  write_file("cat.txt", far + north);
  // only the kept switch: one line per kept event
  auto lines = run("5\ny\n1000\n\n");
  EXPECT_TRUE(has(lines, " NO FROHLICH TESTS WITH THESE DATA"));
  EXPECT_TRUE(has(lines, " Data type ID =      1"));
  EXPECT_TRUE(has(lines, " READING IN FPFIT FILE: " + padded40("cat.txt")));
  EXPECT_TRUE(has(lines, " | reading | storing |"));
  EXPECT_TRUE(has(lines, " |       2 |       1 |"));
  EXPECT_FALSE(has(lines, " |       1 |       1 |"));
  // both switches: every record read, with its entry
  write_file("cat.txt", far + north);
  lines = run("4\ny\n1000\n\n");
  EXPECT_TRUE(has(lines, " |       1 |       1 |"));
  EXPECT_TRUE(has(lines, " |       2 |       1 |"));
  EXPECT_EQ(unread, "");
}

// Latitude and longitude from degrees, minutes and letter; strike from the dip direction.
// Cases from the record layout: S negates, blank keeps north; blank negates, E keeps east;
// a degrees field keeps its own sign before the letter. N, S, E and W in either case are read
// as every reader takes them, without a frame; any other letter warns and keeps north or east,
// the first frame of each kind (latitude, longitude) in the reading with its pause, the others
// counted and reported once with the summary.
TEST_F(reader_fixture, fpfit_letters_and_dip_direction) {
  struct case_ {
    const char *latdeg, *hemis, *latmin, *longdeg, *direc, *longmin, *dipdir;
    float lat, lon, strike;
  };
  const case_ cases[] = {
      {" 34", "S", "30.00", " 118", " ", "15.00", " 45", -34.5f, -118.25f, -45.0f},
      {" 34", " ", "30.00", " 118", "E", "15.00", "  0", 34.5f, 118.25f, -90.0f},
      {"-34", " ", "30.00", "-118", "E", "15.00", "400", -33.5f, -117.75f, 310.0f},
      {"   ", " ", "     ", "    ", " ", "     ", "   ", 0.0f, 0.0f, -90.0f},
      {" 34", "N", "30.00", " 118", "W", "15.00", " 45", 34.5f, -118.25f, -45.0f},
      {" 34", "n", "30.00", " 118", "w", "15.00", " 45", 34.5f, -118.25f, -45.0f},
      {" 34", "s", "30.00", " 118", "e", "15.00", " 45", -34.5f, 118.25f, -45.0f},
      {" 34", "x", "30.00", " 118", "q", "15.00", " 45", 34.5f, 118.25f, -45.0f},
      {" 34", "x", "30.00", " 118", "q", "15.00", " 45", 34.5f, 118.25f, -45.0f},
      {" 34", "1", "30.00", " 118", ".", "15.00", " 45", 34.5f, 118.25f, -45.0f},
  };
  const int32_t n = static_cast<int32_t>(std::size(cases));
  std::string file;
  for (const case_& c : cases) {
    file += fpfit_line(c.latdeg, c.hemis, c.latmin, c.longdeg, c.direc, c.longmin, c.dipdir) + "\n";
  }
  write_file("cat.txt", file);
  const auto lines = run("1000\n\n\n");
  EXPECT_EQ(unread, "");
  EXPECT_EQ(count_of(lines, " ===> HIT RETURN TO CONTINUE"), 2);
  // each frame names the letters read without a word, which are what it asks for
  EXPECT_TRUE(has_block(lines, {" latitude hemisphere", " should be N, n, S, s or blank",
                                " => LATITUDE NEEDS TO BE CORRECTED", " => Assuming = North"}));
  EXPECT_TRUE(has_block(lines, {" longitude direction", " should be E, e, W, w or blank",
                                " => LONGITUDE NEEDS TO BE CORRECTED", " => Assuming = East"}));
  EXPECT_EQ(count_of(lines, " => LATITUDE NEEDS TO BE CORRECTED"), 1);
  EXPECT_EQ(count_of(lines, " => LONGITUDE NEEDS TO BE CORRECTED"), 1);
  EXPECT_EQ(
      count_of(lines, " fpsreadex1           2 latitude hemisphere should be N, n, S, s or blank"),
      1);
  EXPECT_EQ(
      count_of(lines, " fpsreadex1           2 longitude direction should be E, e, W, w or blank"),
      1);
  ASSERT_EQ(fpsblk.ndata, n);
  for (int32_t k = 1; k <= n; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(fpsblk.rlat1(k), cases[k - 1].lat);
    EXPECT_EQ(fpsblk.rlong1(k), cases[k - 1].lon);
    EXPECT_EQ(fpsblk.strike1(k, 1), cases[k - 1].strike);
  }
  EXPECT_TRUE(std::signbit(fpsblk.rlong1(4)));  // a blank longitude is west: -0
}

// A HASH reading after an FPFIT one refills entries 1..ndata; the FPFIT-only fields and the
// entries above ndata keep what the FPFIT reading left.
TEST_F(reader_fixture, hash_after_fpfit_keeps_the_leftovers) {
  const std::string a = fpfit_line(" 34", " ", "30.00", " 118", " ", "15.00") + "\n";
  std::string b = fpfit_line(" 20", "S", " 0.00", " 160", " ", " 0.00");
  b.replace(55, 4, " 123");  // azimuthal gap, columns 56-59
  write_file("cat.txt", b + "\n" + a);
  run("1000\n");
  ASSERT_EQ(fpsblk.ndata, 2);
  std::ifstream in(std::string(TAVRIN_FIXTURES) + "/read_one.hash", std::ios::binary);
  write_file("cat.txt", std::string(std::istreambuf_iterator<char>(in), {}));
  run("1001\n");
  ASSERT_EQ(fpsblk.ndata, 1);
  EXPECT_EQ(fpsblk.idtype, 2);
  EXPECT_EQ(fpsblk.id1(1), 37844239);
  EXPECT_EQ(fpsblk.azgap1(1), 123.0f);  // FPFIT only: left as it was
  EXPECT_EQ(fpsblk.rlat1(2), 34.5f);    // above ndata: the FPFIT event
}

// The store holds 60000: the reading stops there without reading another record. The time a
// full reading takes is measured by bench/startup.sh and bench/records.sh, not here.
TEST_F(reader_fixture, store_full_stops_the_reading) {
  const std::string pass = fpfit_line(" 10", " ", " 0.00", " 100", " ", " 0.00") + "\n";
  {
    std::ofstream f("cat.txt", std::ios::binary);
    for (int i = 0; i < 60001; ++i) f << pass;
  }
  auto lines = run("1000\n\n");
  EXPECT_TRUE(has(lines, " | Nb of data |      60000 |      60000 |"));
  EXPECT_TRUE(has(lines, " data may not have been fully read"));
  EXPECT_EQ(fpsblk.ndata, 60000);
  EXPECT_EQ(fpsblk.fpslabel(60000), "2010-12-31 23:59");
  // every second record of 130000 passes: the 60000th kept is record 120000
  seistest2.ltest = seistest2.ltestlat = true;
  seistest2.latmax = 40.0f;
  const std::string refused = fpfit_line(" 50", " ", " 0.00", " 100", " ", " 0.00") + "\n";
  {
    std::ofstream f("cat.txt", std::ios::binary);
    for (int i = 0; i < 65000; ++i) f << refused << pass;
  }
  lines = run("1000\n\n");
  EXPECT_TRUE(has(lines, " | Nb of data |     120000 |      60000 |"));
  EXPECT_TRUE(has(lines, " data may not have been fully read"));
}

}  // namespace
}  // namespace tavrin
