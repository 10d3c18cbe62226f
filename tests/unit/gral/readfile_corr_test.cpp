/*
 * Tests drive scol2var2, which matches program variables to array columns and file columns,
 * through corr_args, a holder for the caller's arrays and counts. Answers are fed in through
 * console_capture, and the captured console lines are compared with layouts built from the head,
 * warning_head and error_head helpers. The global readrealsetup carries the set-up: SetUp clears
 * it before each test, and the call writes the resulting count, columns and names both there and
 * into the caller's arrays. Tests that need a file open it on unit 12 before the call. The inter
 * argument selects the mode (3 loads a saved set-up), and modlev selects which edits the screen
 * offers.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "gral/readfile.h"
#include "gral/sio.h"
#include "gral/textlib.h"
#include "gral/units.h"
#include "support/console.h"
#include "unit/gral/readfile_expect.h"

// Expected texts are typed from the layouts of the correspondence set-up: its status screen,
// tables and frames.

namespace tavrin {
namespace {

using namespace readfile_expect;
using lines_t = std::vector<std::string>;

// The same unit number is passed to unit_open by the tests and to scol2var2 by run, so the call
// reads the file the test opened.
constexpr int32_t unit12 = 12;

// The caller's side of one call, sized for up to 4 variables and 4 array columns.
template <std::size_t NV, std::size_t NC>
struct corr_args {
  // Array column per variable, checked against the NC array columns; jfcola just below is the file
  // column per variable, checked against 99 file columns.
  std::array<int32_t, NV> jcola{};
  std::array<int32_t, NV> jfcola{};
  farray<ftext<10>, NV> namvara;
  farray<ftext<10>, NC> namrcol;
  int32_t nvar = 0;
  // Both start at -1, so a test can see whether the call set them.
  int32_t ncolused = -1;
  int32_t ierr = -1;

  // NV and NC go in as the maximum counts that nvar and the column numbers are checked against;
  // fname defaults to the file that open() makes.
  void run(int32_t modlev, int32_t inter, std::string_view fname = "pts.txt") {
    scol2var2(ierr, jcola, jfcola, namvara, nvar, static_cast<int32_t>(NV), namrcol, ncolused,
              static_cast<int32_t>(NC), fname, unit12, modlev, inter);
  }
};

// The location-point layer's correspondence: X-long, Y-lat from file columns 1, 2.
corr_args<2, 2> layer() {
  // Names are set through 1-based indices, as the tests use them (namvara(1) is variable 1), while
  // jcola and jfcola are std::array and 0-based.
  corr_args<2, 2> a;
  a.jcola = {1, 2};
  a.jfcola = {1, 2};
  a.namvara(1) = "X-long";
  a.namvara(2) = "Y-lat";
  a.nvar = 2;
  return a;
}

class corr_test : public ::testing::Test {
 protected:
  // Each test starts from an empty set-up, because the call both reads and writes this global.
  // ititle and iheader match the written files: a quoted title line, then a line of quoted column
  // names.
  void SetUp() override {
    readrealsetup.clear();
    readrealsetup.ititle = 1;
    readrealsetup.iheader = 2;
  }
  // An ASSERT inside a void helper returns only from the helper, so a failed open does not stop
  // the test body by itself.
  void open(const std::string& fixture) {
    use_fixture(fixture, "pts.txt");
    ASSERT_EQ(unit_open(unit12, "pts.txt", open_status::old_file), 0);
  }
  test_dir dir;
};

// The seven heading lines of the correspondence table. When commands are offered, each row ends in
// the number that edits it (" | 1|... | 1"); at level 5 a row ends in "|".
const lines_t table_head = {
    " |-----------------------------------------|", " |          CORRESPONDANCE STATUS          |",
    " |-----------------------------------------|", " |   VARIABLE  |  ARRAY col  |  FILE col   |",
    " |-------------|-------------|-------------|", " |nb|   name   |nb|   name   |nb|   name   |",
    " |--|----------|--|----------|--|----------|"};
// The table closes this way only when commands are offered; at level 5 it closes with a plain rule
// of 43 dashes.
const lines_t table_tail_cmd = {" ------------------------------------------- |",
                                " Command to modify correspondance <----------+"};

// Mode 5 with no file and a caller count of 5 resets everything. The count becomes 0, file columns
// default to the variable number (jfcol(99) = 99), array columns default to the variable number
// capped at the 2 array columns (jcol(99) = 2), and names default to Variable.N and Nodata.N.
TEST_F(corr_test, defaults_fill_every_entry_and_name_the_columns) {
  console_capture con;
  corr_args<2, 2> a;
  a.nvar = 5;
  a.run(1, 5, "");
  EXPECT_EQ(a.ierr, 0);
  EXPECT_EQ(a.nvar, 0);
  EXPECT_EQ(a.ncolused, 0);
  EXPECT_EQ(a.jfcola, (std::array<int32_t, 2>{1, 2}));
  EXPECT_EQ(a.jcola, (std::array<int32_t, 2>{1, 2}));
  EXPECT_EQ(a.namvara(1).view(), "Variable.1");
  EXPECT_EQ(a.namvara(2).view(), "Variable.2");
  // Array column names are fixed 10-character fields padded with blanks; "Variable.1" fills one
  // exactly.
  EXPECT_EQ(a.namrcol(1).view(), "Nodata.1  ");
  EXPECT_EQ(a.namrcol(2).view(), "Nodata.2  ");
  EXPECT_EQ(readrealsetup.nvar, 0);
  EXPECT_EQ(readrealsetup.jfcol(99), 99);
  EXPECT_EQ(readrealsetup.jcol(1), 1);
  EXPECT_EQ(readrealsetup.jcol(99), 2);
  EXPECT_EQ(readrealsetup.namvar(99).view(), "Variable.99");
  EXPECT_EQ(con.lines(), (head("scol2var   ") + lines_t{" INITIALIZING VARIABLES<->COLUMNS"} +
                          head("scol2var   ") +
                          lines_t{" Input file not yet open", " ===> initializing header"}));
}

// The caller's count 3 exceeds NV = 2 and is cut to 2. Each frame ends in a pause, and each pause
// takes one line of input: two frames, two RETURNs.
TEST_F(corr_test, a_count_above_the_arrays_is_cut_in_a_warning) {
  console_capture con("\n\n");
  auto a = layer();
  a.nvar = 3;
  a.run(1, 1);
  EXPECT_EQ(a.nvar, 2);
  EXPECT_EQ(readrealsetup.nvar, 2);
  EXPECT_EQ(con.lines(),
            (warning_head("scol2var   ") +
             lines_t{" Trying to set nvar =   3 variables", " Max nb of variables =   2",
                     " ===> RESET nvar =   2", pause_line, frame_expect::slash} +
             warning_head("scol2var   ") +
             lines_t{" Input file is not opened", " ===> cannot read header",
                     " ===> setting default header", pause_line, frame_expect::slash}));
  // File column names in the set-up are 11 characters wide, one more than the caller's array
  // column names.
  EXPECT_EQ(readrealsetup.namfcol(2).view(), "File.col.2 ");
  EXPECT_EQ(a.namrcol(1).view(), "File.col.1");
}

// A count of variables is checked before any loop or sum uses it: a negative count from the
// caller or from a saved set-up becomes 0, so that command 200 adds variables from the first
// one (a negative count used to make it fill entries below the caller's arrays).
TEST_F(corr_test, a_negative_count_becomes_0_before_it_is_used) {
  struct case_ {
    int32_t nvar;
    // The count is shown in a 3-column field; INT_MIN does not fit and shows as "***".
    std::string shown;  // the count as its 3 columns show it
  } cases[] = {{-1, " -1"}, {-2147483647 - 1, "***"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nvar);
    // From the caller, level 4: the warning, then 200 raises the count from 0 to 2.
    {
      readrealsetup.clear();
      console_capture con("\n\n\n200\n2\n\n99\n");
      corr_args<2, 2> a;
      // The caller's 5s are not kept: with the count reset to 0, command 200 adds variables 1 and
      // 2 with the default columns 1 and 2.
      a.jcola = {5, 5};
      a.jfcola = {5, 5};
      a.nvar = c.nvar;
      a.run(4, 0, "none.txt");
      EXPECT_EQ(a.nvar, 2);
      EXPECT_EQ(readrealsetup.nvar, 2);
      EXPECT_EQ(a.jfcola, (std::array<int32_t, 2>{1, 2}));
      EXPECT_EQ(a.jcola, (std::array<int32_t, 2>{1, 2}));
      EXPECT_EQ(a.namvara(2).view(), "Variable.2");
      EXPECT_TRUE(
          has_block(con.lines(), warning_head("scol2var   ") +
                                     lines_t{" Trying to set nvar = " + c.shown + " variables",
                                             " Max nb of variables =   2", " ===> RESET nvar =   0",
                                             pause_line, frame_expect::slash}));
    }
    // From a saved set-up (mode 3): the error frame, nothing loaded.
    {
      // Mode 3 loads the saved count; a negative one gives the error frame and leaves nvar, nfcol
      // and ncolused at 0.
      readrealsetup.clear();
      readrealsetup.nvar = c.nvar;
      console_capture con("\n\n");
      auto a = layer();
      a.run(1, 3);
      EXPECT_EQ(a.nvar, 0);
      EXPECT_EQ(readrealsetup.nvar, 0);
      EXPECT_EQ(readrealsetup.nfcol, 0);
      EXPECT_EQ(a.ncolused, 0);
      EXPECT_TRUE(
          has_block(con.lines(), error_head("scol2var   ") +
                                     lines_t{" Currently set nvar = " + c.shown + " variables",
                                             " Max nb of variables =   2", " ===> RESET nvar =   0",
                                             pause_line, frame_expect::star}));
    }
  }
}

TEST_F(corr_test, a_saved_count_above_the_arrays_is_cut_in_an_error_frame) {
  // A saved set-up of 5 variables against NV = 2 keeps the first two. jcol(i) = 1 + (i+1)%2 gives
  // 1 and 2, and jfcol(i) = i+2 gives 3 and 4. nfcol comes out as 4, the largest file column kept.
  readrealsetup.nvar = 5;
  const char* names[] = {"a", "b", "c", "d", "e"};
  for (int32_t i = 1; i <= 5; ++i) {
    readrealsetup.jcol(i) = 1 + (i + 1) % 2;
    readrealsetup.jfcol(i) = i + 2;
    readrealsetup.namvar(i) = names[i - 1];
  }
  console_capture con("\n\n");
  auto a = layer();
  a.run(1, 3);
  EXPECT_EQ(a.nvar, 2);
  EXPECT_EQ(readrealsetup.nvar, 2);
  EXPECT_EQ(a.jcola, (std::array<int32_t, 2>{1, 2}));
  EXPECT_EQ(a.jfcola, (std::array<int32_t, 2>{3, 4}));
  EXPECT_EQ(trimmed(a.namvara(2).view()), "b");
  EXPECT_EQ(readrealsetup.nfcol, 4);
  EXPECT_TRUE(has_block(
      con.lines(), error_head("scol2var   ") +
                       lines_t{" Currently set nvar =   5 variables", " Max nb of variables =   2",
                               " ===> RESET nvar =   2", pause_line, frame_expect::star}));
}

// File columns outside [1,99] always go back to 1 (150 gives 1, not 99). Array columns outside
// [1,NC] go to the nearer limit: 5 gives 2 and -3 gives 1.
TEST_F(corr_test, columns_outside_their_ranges_are_reset_with_a_warning) {
  struct case_ {
    int32_t jc, jf;        // from the caller
    int32_t jc_to, jf_to;  // after the checks
    lines_t frame;
  } cases[] = {
      {1,
       150,
       1,
       1,
       {" ***", "             variable nb =   1", "     file col nb to read = 150",
        " max file col nb to read =  99", " ====> RESET file col nb =   1"}},
      {1,
       0,
       1,
       1,
       {" ***", "             variable nb =   1", "     file col nb to read =   0",
        " max file col nb to read =  99", " ====> RESET file col nb =   1"}},
      {5,
       1,
       2,
       1,
       {" ***", "                variable nb =   1", "     array col nb to store  =   5",
        " max array col nb available =   2", " ====> RESET array col nb   =   2"}},
      {-3,
       1,
       1,
       1,
       {" ***", "                variable nb =   1", "     array col nb to store  =  -3",
        " max array col nb available =   2", " ====> RESET array col nb   =   1"}},
      // Near 2^31: no sum or difference is taken, the limits are compared as they stand.
      {2147483647,
       1,
       2,
       1,
       {" ***", "                variable nb =   1", "     array col nb to store  = ***",
        " max array col nb available =   2", " ====> RESET array col nb   =   2"}},
      {1,
       -2147483647 - 1,
       1,
       1,
       {" ***", "             variable nb =   1", "     file col nb to read = ***",
        " max file col nb to read =  99", " ====> RESET file col nb =   1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame[2]);
    console_capture con("\n\n");
    auto a = layer();
    a.nvar = 1;
    a.jcola[0] = c.jc;
    a.jfcola[0] = c.jf;
    a.run(1, 1);
    EXPECT_EQ(a.jcola[0], c.jc_to);
    EXPECT_EQ(a.jfcola[0], c.jf_to);
    EXPECT_EQ(readrealsetup.jcol(1), c.jc_to);
    EXPECT_EQ(readrealsetup.jfcol(1), c.jf_to);
    EXPECT_EQ(readrealsetup.nfcol, 1);
    // With one variable, ncolused equals its array column after the reset.
    EXPECT_EQ(a.ncolused, c.jc_to);
    // frame[0] is left out of the compared block, which is warning_head followed by the remaining
    // lines.
    const lines_t body(c.frame.begin() + 1, c.frame.end());
    EXPECT_TRUE(has_block(con.lines(), warning_head("scol2var   ") + body +
                                           lines_t{pause_line, frame_expect::slash}));
  }
}

TEST_F(corr_test, several_variables_in_one_array_column_name_it_after_the_last) {
  // Both variables go into array column 1 from file columns 3 and 4. The column takes the name of
  // file column 4 ("d"), the later variable, and ncolused is 1, the highest array column used.
  // Array column 2 keeps its default name.
  write_file("pts.txt", "'t'\n'a' 'b' 'c' 'd'\n1 2 3 4\n");
  ASSERT_EQ(unit_open(unit12, "pts.txt", open_status::old_file), 0);
  console_capture con;
  auto a = layer();
  a.jcola = {1, 1};
  a.jfcola = {3, 4};
  a.run(1, 1);
  EXPECT_EQ(a.ierr, 0);
  EXPECT_EQ(readrealsetup.nfcol, 4);
  EXPECT_EQ(a.ncolused, 1);
  EXPECT_EQ(a.namrcol(1).view(), "d         ");
  EXPECT_EQ(a.namrcol(2).view(), "Nodata.2  ");
  EXPECT_EQ(trimmed(readrealsetup.namfcol(1).view()), "a");
}

// The layer screen in mode 0 lists the file's column names (getfnamcol), rewinds the file, then
// shows the status screen. Each array column takes the name of the file column stored in it
// ("lon").
TEST_F(corr_test, the_layer_screen_shows_both_statuses_and_the_commands) {
  open("title_names.txt");
  console_capture con("\n");
  iocom.lwito(2) = false;
  auto a = layer();
  a.run(1, 0);
  EXPECT_EQ(a.ierr, 0);
  const lines_t expected =
      head("getfnamcol ") +
      lines_t{" Input file name  : pts.txt", " Name of column   1 lon", " Name of column   2 lat",
              " INPUT FILE pts.txt IS REWOUND", at_line} +
      head("scol2var   ") +
      lines_t{"         PROGRAM            <-->  INPUT FILE",
              " -------------------------------------------",
              " VARIABLE <--> ARRAY COLUMN <--> FILE COLUMN",
              " RECORD   <--> ARRAY LINE   <--> FILE LINE",
              "  CAN ALTER THE COLUMN CORRESPONDANCE ONLY ",
              " -------------------------------------------",
              "     Input file status",
              " Input file name: pts.txt",
              " Title: Title of the data set",
              "     Number of variable status",
              " Could read up to     :   2",
              " Planning to read     :   2",
              "     Number of array columns status",
              " Can use up to        :   2",
              " Planning to use up to:   2",
              "     Number of input file columns status",
              " Can read up to       :  99",
              " Planning to read     :   2",
              "     Listing type",
              " ilist                :   0"} +
      table_head +
      lines_t{" | 1|X-long    | 1|lon       | 1|lon       | 1",
              " | 2|Y-lat     | 2|lat       | 2|lat       | 2"} +
      table_tail_cmd +
      lines_t{" Change listing type .............300", " SET UP IS OK, EXIT AND PROCEED ...99",
              at_line} +
      prompt("your choice", 99);
  EXPECT_EQ(con.lines(), expected);
  EXPECT_EQ(a.namrcol(1).view(), "lon       ");
  EXPECT_EQ(trimmed(readrealsetup.namvar(1).view()), "X-long");
}

TEST_F(corr_test, level_1_edits_only_the_file_column_and_has_no_command_200) {
  open("title_names.txt");
  // 200 only shows the screen again; 1 edits variable 1: file column 3.
  console_capture con("200\n1\n3\n99\n");
  iocom.lwito(2) = false;
  auto a = layer();
  a.run(1, 0);
  EXPECT_EQ(a.jfcola[0], 3);
  EXPECT_EQ(readrealsetup.jfcol(1), 3);
  EXPECT_EQ(readrealsetup.nfcol, 3);
  // Three names wanted: the third comes from the first data line.
  EXPECT_EQ(trimmed(readrealsetup.namfcol(3).view()), "65.3");
  EXPECT_EQ(a.namrcol(1).view(), "65.3      ");
  const auto lines = con.lines();
  EXPECT_EQ(count_line(lines, " Change nb of variables to read...200"), 0);
  EXPECT_EQ(count_line(lines, " Enter total nb of variables to store"), 0);
  EXPECT_EQ(count_line(lines, " Enter New variable name"), 0);
  EXPECT_EQ(count_line(lines, " Enter New array column nb"), 0);
  EXPECT_TRUE(
      has_block(lines, prompt("your choice", 1) +
                           lines_t{" Modifying correspondance", "  Variable name  = X-long    ",
                                   "  Array col nb   =   1", "  Array col name = lon       ",
                                   "  File col nb    =   1", "  File col name  = lon        ",
                                   " Enter New file column nb", " inside  [1,99]"}));
  EXPECT_TRUE(has_block(lines, {" | 1|X-long    | 1|65.3      | 3|65.3      | 1"}));
  // The screen is shown three times: at the start, after the unoffered 200, and after the edit.
  EXPECT_EQ(count_line(lines, "     Listing type"), 3);
}

TEST_F(corr_test, levels_outside_1_to_4_show_no_commands_and_edit_nothing) {
  open("title_names.txt");
  // At level 5, answer 1 edits nothing. 300 followed by 1 sets ilist to 1, which adds the ARRAY
  // STATUS table. unread_input being empty shows that all four answers were taken.
  console_capture con("1\n300\n1\n99\n");
  iocom.lwito(2) = false;
  auto a = layer();
  a.run(5, 0);
  const auto lines = con.lines();
  EXPECT_EQ(count_line(lines, " Modifying correspondance"), 0);
  EXPECT_TRUE(has_block(lines, table_head + lines_t{" | 1|X-long    | 1|lon       | 1|lon       |",
                                                    " | 2|Y-lat     | 2|lat       | 2|lat       |",
                                                    " " + std::string(43, '-'),
                                                    " Change listing type .............300"}));
  // 300 and then 1 bring the ARRAY STATUS table in.
  EXPECT_TRUE(has_block(
      lines, {" ilist                :   1", " |-----------------------------------------|",
              " |               ARRAY STATUS              |",
              " |-----------------------------------------|",
              " |  ARRAY col  |                           |",
              " |-------------|---------------------------|",
              " |nb|   name   |                           |",
              " |--|----------|---------------------------|", " | 1|lon       |",
              " | 2|lat       |", " |-----------------------------------------|"}));
  EXPECT_EQ(con.unread_input(), "");

  // The next call starts without the table.
  console_capture con2("99\n");
  iocom.lwito(2) = false;
  ASSERT_EQ(unit_open(unit12, "pts.txt", open_status::old_file), 0);
  a.run(5, 0);
  EXPECT_EQ(count_line(con2.lines(), " |               ARRAY STATUS              |"), 0);
  // ilist starts again at 0 in the next call; it is not kept in the set-up.
  EXPECT_EQ(count_line(con2.lines(), " ilist                :   0"), 1);
}

TEST_F(corr_test, level_4_changes_the_count_and_new_variables_take_the_defaults) {
  open("title_names.txt");
  // Variable 2 renamed "lat2", array column 3, file column 2; then 4 variables; then RETURN at
  // the count keeps 4.
  console_capture con("2\nlat2\n3\n2\n200\n4\n200\n\n99\n");
  iocom.lwito(2) = false;
  corr_args<4, 4> a;
  a.jcola = {1, 2, 0, 0};
  a.jfcola = {1, 2, 0, 0};
  a.namvara(1) = "X-long";
  a.namvara(2) = "Y-lat";
  a.nvar = 2;
  a.run(4, 0);
  EXPECT_EQ(a.nvar, 4);
  // Variable 3's default array column 3 now holds variables 2 and 3. File columns 3 and 4 have no
  // header names, so they take "65.3" and "5" from the first data line.
  EXPECT_EQ(a.jcola, (std::array<int32_t, 4>{1, 3, 3, 4}));
  EXPECT_EQ(a.jfcola, (std::array<int32_t, 4>{1, 2, 3, 4}));
  EXPECT_EQ(a.namvara(2).view(), "lat2      ");
  EXPECT_EQ(a.namvara(3).view(), "Variable.3");
  EXPECT_EQ(readrealsetup.nvar, 4);
  EXPECT_EQ(trimmed(readrealsetup.namvar(4).view()), "Variable.4");
  // Variables 2 and 3 share array column 3: the later one names it.
  EXPECT_EQ(trimmed(a.namrcol(3).view()), "65.3");
  EXPECT_EQ(trimmed(a.namrcol(4).view()), "5");
  // No variable is left in array column 2, so it falls back to its default name.
  EXPECT_EQ(trimmed(a.namrcol(2).view()), "Nodata.2");
  const auto lines = con.lines();
  EXPECT_TRUE(has_block(lines, {" Enter total nb of variables to store", " inside  [0,4]"}));
  // Four screens: the first, after the edit, and after each 200.
  EXPECT_EQ(count_line(lines, " Change nb of variables to read...200"), 4);
}

TEST_F(corr_test, unlisted_answers_show_the_screen_again_without_a_message) {
  open("title_names.txt");
  // Neither 7 nor 1000 is a level-1 command, so each one only brings the screen back: three
  // listings in all, no warning frame.
  console_capture con("7\n1000\n99\n");
  iocom.lwito(2) = false;
  auto a = layer();
  a.run(1, 0);
  const auto lines = con.lines();
  EXPECT_EQ(count_line(lines, "     Listing type"), 3);
  EXPECT_EQ(count_line(lines, " ***"), 0);
  EXPECT_EQ(count_line(lines, frame_expect::slash), 0);
  // The status screen follows the echo of each answer straight away (after the names listing).
  EXPECT_TRUE(has_block(lines, prompt("your choice", 7) + head("getfnamcol ")));
}

TEST_F(corr_test, unreadable_names_give_status_1_and_the_default_names) {
  // A file with only its title line has no names line: ierr is 1, the names take their defaults,
  // and an error frame is shown.
  write_file("pts.txt", "'t'\n");
  ASSERT_EQ(unit_open(unit12, "pts.txt", open_status::old_file), 0);
  console_capture con("\n\n");
  auto a = layer();
  a.run(1, 1);
  EXPECT_EQ(a.ierr, 1);
  EXPECT_EQ(readrealsetup.namfcol(1).view(), "File.col.1 ");
  EXPECT_TRUE(has_block(
      con.lines(), error_head("scol2var   ") +
                       lines_t{" COULD NOT READ COLUMN HEADERS", " IN FILE: pts.txt",
                               " ===> setting default header", pause_line, frame_expect::star}));
}

// An even mode also reads the title. With the file closed, the title is set to "Untitled",
// blank-padded to 50 characters in the warning and trimmed on the screen.
TEST_F(corr_test, closed_file_in_an_even_mode_sets_the_title_untitled) {
  console_capture con("\n\n99\n");
  iocom.lwito(2) = false;
  auto a = layer();
  a.run(1, 2, "none.txt");
  const std::string field50 = "Untitled" + std::string(42, ' ');
  EXPECT_TRUE(has_block(
      con.lines(), warning_head("scol2var   ") +
                       lines_t{" Input file is not opened", " ===> cannot read title",
                               " setting title = " + field50, pause_line, frame_expect::slash}));
  EXPECT_TRUE(has_block(con.lines(), {" Input file name: none.txt", " Title: Untitled"}));
}

}  // namespace
}  // namespace tavrin
