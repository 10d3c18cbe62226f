/*
 * Tests getfreal, which reads the data lines of the file open on unit 12 into a column-major float
 * array. The per-variable array and file columns come from the global readrealsetup, and getfreal
 * reports to the console and returns ierr, nlines and ncolused. SetUp leaves a set-up of two
 * variables from file columns 1 and 2 into array columns 1 and 2, with two header lines skipped.
 * The array is prefilled with -999, so rows getfreal never wrote stay visible. As the tests show,
 * a clean read closes the file; a failed line gives ierr 1 and nlines -1 and leaves the unit open
 * and rewound; and array columns out of range give ierr 2.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gral/readfile.h"
#include "gral/sio.h"
#include "gral/textlib.h"
#include "gral/units.h"
#include "support/console.h"
#include "unit/gral/readfile_expect.h"

// Expected values are the numbers typed in the fixture files (read as single-precision reals);
// the report texts are typed from the layouts of the data-line reader.

namespace tavrin {
namespace {

using namespace readfile_expect;
using lines_t = std::vector<std::string>;

// Used both for opening the file and in the getfreal call, so the two must agree.
constexpr int32_t unit12 = 12;

// The array of the location points: 1000 rows, 2 columns, column-major.
struct data_array {
  // 1000 rows by 2 columns, column-major; all() hands the 2000 = 1000 × 2 floats to getfreal as
  // one span.
  farray2<float, 1000, 2> a;
  data_array() { a.fill(-999.0f); }
  std::span<float> all() { return {a.data(), 2000}; }
};

class data_test : public ::testing::Test {
 protected:
  // The set-up the correspondence leaves for two variables from file columns 1 and 2.
  void SetUp() override {
    readrealsetup.clear();
    // Two header lines, the title and the column names, are skipped before the first data line.
    readrealsetup.iskip = 2;
    readrealsetup.ititle = 1;
    readrealsetup.iheader = 2;
    readrealsetup.nvar = 2;
    readrealsetup.jcol(1) = 1;
    readrealsetup.jcol(2) = 2;
    readrealsetup.jfcol(1) = 1;
    readrealsetup.jfcol(2) = 2;
    // nfcol is the highest file column read from each line; values beyond it on a line are not
    // read.
    readrealsetup.nfcol = 2;
  }
  void open_text(const std::string& text) {
    write_file("pts.txt", text);
    ASSERT_EQ(unit_open(unit12, "pts.txt", open_status::old_file), 0);
  }
  void open(const std::string& fixture) {
    use_fixture(fixture, "pts.txt");
    ASSERT_EQ(unit_open(unit12, "pts.txt", open_status::old_file), 0);
  }
  void run(int32_t maxlines = 1000, int32_t inter = 0, int32_t ncolmax = 2) {
    // maxlines must match the rows of data_array for at() to find the rows where getfreal put
    // them.
    getfreal(ierr, nlines, ncolused, d.all(), maxlines, ncolmax, "pts.txt", unit12, inter);
  }
  // Row i of a maxlines-row array.
  float at(int32_t i, int32_t c, int32_t maxlines = 1000) {
    // Example: at(3, 2) reads index 2 + 1000 × 1 = 1002.
    return d.a.data()[(i - 1) + maxlines * (c - 1)];
  }
  test_dir dir;
  data_array d;
  // Start values of -1 show whether the call set them.
  int32_t ierr = -1, nlines = -1, ncolused = -1;
};

// The fixture's three data lines are 65.3 5, 1 2 and -3.5 7.25; after a clean read, unit 12 is
// closed.
TEST_F(data_test, two_variables_from_a_titled_file_with_names) {
  open("title_names.txt");
  console_capture con;
  run();
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(nlines, 3);
  EXPECT_EQ(ncolused, 2);
  EXPECT_EQ(at(1, 1), 65.3f);
  EXPECT_EQ(at(1, 2), 5.0f);
  EXPECT_EQ(at(2, 1), 1.0f);
  EXPECT_EQ(at(2, 2), 2.0f);
  EXPECT_EQ(at(3, 1), -3.5f);
  EXPECT_EQ(at(3, 2), 7.25f);
  EXPECT_EQ(at(4, 1), -999.0f);  // rows beyond the data are not written
  EXPECT_FALSE(unit_is_open(unit12));
  EXPECT_EQ(
      con.lines(),
      (head("getftitle1 ") +
       lines_t{" Input file name: pts.txt", " Read title from header: Title of the data set",
               " INPUT FILE pts.txt IS REWOUND", at_line} +
       head("getfreal   ") +
       lines_t{" Input file name: pts.txt", " Title: Title of the data set",
               "     Number of variable status", " Could read up to:  99", " Actually read   :   2",
               "         Array status             ", " Could read up to:  1000 lines",
               " Actually read   :     3 lines", " Can use up to   :   2 columns",
               " Actually used   :   2 columns", " input file pts.txt closed", at_line}));
}

TEST_F(data_test, a_word_in_the_seventh_line_fails_and_keeps_the_six_rows) {
  open("word_line7.txt");
  console_capture con("\n");
  run();
  EXPECT_EQ(ierr, 1);
  EXPECT_EQ(nlines, -1);
  for (int32_t i = 1; i <= 6; ++i) {
    EXPECT_EQ(at(i, 1), static_cast<float>(i));
    EXPECT_EQ(at(i, 2), static_cast<float>(10 * i));
  }
  EXPECT_EQ(at(7, 1), -999.0f);
  EXPECT_TRUE(has_block(
      con.lines(), error_head("getfreal   ") +
                       lines_t{" WHILE READING   7 th DATA LINE", " IN FILE: pts.txt",
                               // data line 7 is line 9 of the file, after the two header lines
                               " LINE: seven 70", " REASON: not a number in line 9: seven",
                               " input file pts.txt rewound", pause_line, frame_expect::star}));
  ASSERT_TRUE(unit_is_open(unit12));
  std::string first;
  EXPECT_EQ(rline(unit12, first), read_ok);
  EXPECT_EQ(first, "'Seven lines'");
}

// A line with too few values is completed from the next line; a short last line with nothing after
// it is not stored.
TEST_F(data_test, short_lines_are_completed_from_the_next_and_a_short_last_one_is_dropped) {
  open("short_lines.txt");
  console_capture con;
  run();
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(nlines, 2);
  EXPECT_EQ(at(1, 1), 1.0f);
  EXPECT_EQ(at(1, 2), 2.0f);  // "2 3": its 3 is beyond the read
  EXPECT_EQ(at(2, 1), 4.0f);
  EXPECT_EQ(at(2, 2), 5.0f);
  EXPECT_EQ(at(3, 1), -999.0f);
}

// A file that ends right after its header gives nlines 0 and ierr 0 with no warning, and it is
// closed like any clean read.
TEST_F(data_test, a_file_that_ends_after_its_header_gives_no_line_and_no_warning) {
  open("header_only.txt");
  console_capture con;
  run();
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(nlines, 0);
  EXPECT_FALSE(unit_is_open(unit12));
  EXPECT_EQ(count_line(con.lines(), frame_expect::slash), 0);
}

TEST_F(data_test, a_file_shorter_than_its_header_names_the_missing_line) {
  open_text("'t'\n");
  console_capture con("\n");
  run();
  EXPECT_EQ(ierr, 1);
  EXPECT_EQ(nlines, -1);
  EXPECT_TRUE(has_block(con.lines(), {" WHILE READING   2 th HEADER LINE", " IN FILE: pts.txt"}));
}

// Counts from the caller or a saved set-up near 2^31: the header skip ends at the end of the
// file (no counter wraps), and an array too small for maxlines x ncolmax is a programming fault
// however large the product.
TEST_F(data_test, counts_near_2_to_the_31_are_used_without_wrapping) {
  constexpr int32_t big = 2147483647;
  open("title_names.txt");
  readrealsetup.iskip = big;
  console_capture con("\n");
  run();
  EXPECT_EQ(ierr, 1);
  EXPECT_EQ(nlines, -1);
  EXPECT_TRUE(has_block(con.lines(), {" WHILE READING   6 th HEADER LINE", " IN FILE: pts.txt"}));
  EXPECT_TRUE(unit_is_open(unit12));
}

TEST(data_death, an_array_smaller_than_its_counts_say_is_a_programming_fault) {
  struct case_ {
    int32_t maxlines, ncolmax;
  } cases[] = {{2147483647, 2147483647}, {2147483647, 2}, {1001, 2}, {1, 2147483647}, {-1, 2}};
  float rdat[2000] = {};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.maxlines) + " x " + std::to_string(c.ncolmax));
    int32_t ierr = 0, nlines = 0, ncolused = 0;
    EXPECT_DEATH(getfreal(ierr, nlines, ncolused, rdat, c.maxlines, c.ncolmax, "pts.txt", 12, 1),
                 "getfreal rdat");
  }
}

TEST_F(data_test, values_that_are_not_finite_single_precision_numbers_fail_their_line) {
  const char* bad[] = {"NaN 1", "1 Inf", "-inf 2", "1e40 2", "1 -3.5e39", "1.5x 2",  "3*2 1",
                       "'1' 2", "1,,2",  "1 / 2",  "1 2d",   "1 0x10",    "1.5+3 2", "1q2 2"};
  for (const char* line : bad) {
    SCOPED_TRACE(line);
    open_text(std::string("'t'\n'a' 'b'\n1 2\n") + line + "\n3 4\n");
    console_capture con("\n");
    run();
    EXPECT_EQ(ierr, 1);
    // Row 1 is kept from the good first line.
    EXPECT_EQ(at(1, 2), 2.0f);
    EXPECT_EQ(count_line(con.lines(), " WHILE READING   2 th DATA LINE"), 1);
  }
}

TEST_F(data_test, free_format_values_that_are_read) {
  struct case_ {
    const char* line;
    float x, y;
  } cases[] = {
      {"1.5d2 -2e-1", 150.0f, -0.2f}, {"5,6", 5.0f, 6.0f},        {"\t7\t 8 ", 7.0f, 8.0f},
      {"+.5 1E+1", 0.5f, 10.0f},      {"1e-50 2", 0.0f, 2.0f},    {"3 4 not read", 3.0f, 4.0f},
      {"9, 10, 11", 9.0f, 10.0f},     {"1 2 / note", 1.0f, 2.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    open_text(std::string("'t'\n'a' 'b'\n") + c.line + "\n");
    console_capture con;
    run();
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(nlines, 1);
    EXPECT_EQ(at(1, 1), c.x);
    EXPECT_EQ(at(1, 2), c.y);
  }
}

std::string numbered_lines(int n) {
  std::string s = "'t'\n'a' 'b'\n";
  for (int i = 1; i <= n; ++i) s += std::to_string(i) + " " + std::to_string(2 * i) + "\n";
  return s;
}

TEST_F(data_test, a_full_array_is_reported_whether_or_not_more_lines_follow) {
  // The warning shows up both when the array is filled exactly by the last line and when lines
  // remain; the report then follows the warning.
  for (int n : {1000, 1005}) {
    SCOPED_TRACE(n);
    open_text(numbered_lines(n));
    console_capture con("\n");
    run();
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(nlines, 1000);
    EXPECT_EQ(at(1000, 1), 1000.0f);
    EXPECT_EQ(at(1000, 2), 2000.0f);
    EXPECT_FALSE(unit_is_open(unit12));
    EXPECT_TRUE(has_block(con.lines(), warning_head("getfreal   ") +
                                           lines_t{" The array size has been reached",
                                                   " ==> the data may not have been fully read",
                                                   pause_line, frame_expect::slash} +
                                           head("getfreal   ")));
    EXPECT_TRUE(has_block(con.lines(), {" Actually read   :  1000 lines"}));
  }
}

TEST_F(data_test, no_row_at_all_is_a_full_array_at_once) {
  open("title_names.txt");
  console_capture con("\n");
  // An empty span with maxlines 0 is full before any line is read, so the warning comes at once
  // and nlines is 0.
  getfreal(ierr, nlines, ncolused, {}, 0, 2, "pts.txt", unit12, 0);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(nlines, 0);
  EXPECT_TRUE(has_block(con.lines(), {" The array size has been reached"}));
}

TEST_F(data_test, one_file_column_into_two_array_columns) {
  // Both variables take file column 1, so each read takes one value and copies it to both array
  // columns; the second value on each line is never read.
  readrealsetup.jfcol(2) = 1;
  readrealsetup.nfcol = 1;
  open("title_names.txt");
  console_capture con;
  run();
  EXPECT_EQ(nlines, 3);
  EXPECT_EQ(at(2, 1), 1.0f);
  EXPECT_EQ(at(2, 2), 1.0f);  // the second line "1 2" is read for one value only
  EXPECT_EQ(at(3, 2), -3.5f);
}

TEST_F(data_test, a_column_between_the_used_ones_is_still_read_from_every_line) {
  readrealsetup.jfcol(2) = 3;
  readrealsetup.nfcol = 3;
  // The second read takes "7 8" and the 9 of the next line, which it consumes.
  open_text("'t'\n'a' 'b' 'c'\n1 2 3\n7 8\n9 10\n4 5 6\n");
  console_capture con;
  run();
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(nlines, 3);
  EXPECT_EQ(at(1, 1), 1.0f);
  EXPECT_EQ(at(1, 2), 3.0f);
  EXPECT_EQ(at(2, 1), 7.0f);
  EXPECT_EQ(at(2, 2), 9.0f);
  EXPECT_EQ(at(3, 1), 4.0f);
  EXPECT_EQ(at(3, 2), 6.0f);
}

TEST_F(data_test, odd_mode_reports_in_one_line) {
  open("title_names.txt");
  console_capture con;
  // An odd mode replaces the status block with one summary line.
  run(1000, 1);
  EXPECT_TRUE(
      has_block(con.lines(), head("getfreal   ") + lines_t{" Stored   2 variables and   3 lines",
                                                           " input file pts.txt closed", at_line}));
  open_text(numbered_lines(1000));
  console_capture con2("\n");
  run(1000, 3);
  // 1000 does not fit the 3-column count and shows as "***"; the RETURN answers the full-array
  // warning.
  EXPECT_TRUE(has_block(con2.lines(), {" Stored   2 variables and *** lines"}));
}

TEST_F(data_test, with_no_variable_each_read_takes_one_line) {
  // With no variable, each read takes no values but still moves past one line, so "1 2", the blank
  // line and "word" count as 3 rows and nothing is written.
  readrealsetup.nvar = 0;
  readrealsetup.nfcol = 0;
  open_text("'t'\n'a'\n1 2\n\nword\n");
  console_capture con;
  run();
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(nlines, 3);
  EXPECT_EQ(ncolused, 0);
  EXPECT_EQ(at(1, 1), -999.0f);
}

TEST_F(data_test, array_columns_outside_the_array_are_reset_before_reading) {
  struct case_ {
    int32_t jc, to;
    const char* shown;
  } cases[] = {{3, 2, " array col nb to fill   =   3"}, {0, 1, " array col nb to fill   =   0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.jc);
    // SetUp runs again by hand, because the fixture runs it only once per test, not once per case.
    SetUp();
    readrealsetup.jcol(2) = c.jc;
    open("title_names.txt");
    console_capture con("\n");
    run();
    // An array column outside [1,2] is reset in an error frame (3 to 2, 0 to 1), and the read
    // still completes; the third row's 7.25 lands in the reset column.
    EXPECT_EQ(ierr, 2);
    EXPECT_EQ(nlines, 3);
    EXPECT_EQ(readrealsetup.jcol(2), c.to);
    EXPECT_EQ(at(3, c.to), 7.25f);
    EXPECT_TRUE(has_block(
        con.lines(),
        error_head("getfreal   ") +
            lines_t{"          variable nb   =   2", c.shown, " max array col nb       =   2",
                    " ==> RESET array col nb =   " + std::to_string(c.to),
                    " ==> NEED TO GO BACK TO SETTINGS", " ==> AND READ THE FILE AGAIN", pause_line,
                    frame_expect::star}));
  }
}

}  // namespace
}  // namespace tavrin
