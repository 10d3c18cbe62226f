#include "gral/readfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "gral/sio.h"
#include "gral/textlib.h"
#include "gral/units.h"
#include "support/console.h"
#include "unit/gral/readfile_expect.h"

// The reader's road as the location points of the map call it: unit 12, 4 lines shown, 2 lines
// skipped, title on line 1, names on line 2, two variables into a 1000 x 2 array, level 1.
// Answers: the file chooser reads the path from the keyboard; RETURN takes each default.

namespace tavrin {
namespace {

using namespace readfile_expect;
using lines_t = std::vector<std::string>;

struct layer_call {
  int32_t ierr = -1;
  ftext<20> title;
  ftext<40> fname;
  int32_t ndisplay = 4, iskip = 2, ititle = 1, iheader = 2;
  std::array<int32_t, 2> jacol{1, 2};
  std::array<int32_t, 2> jfcol{1, 2};
  farray<ftext<10>, 2> varnam{{ftext<10>("X-long"), ftext<10>("Y-lat")}};
  int32_t nvar = 2;
  farray2<float, 1000, 2> buf;
  farray<ftext<10>, 2> rvarcolnam;
  int32_t nlines = -1, ncolused = -1;

  void run(int32_t inter = 0) {
    readreal6(ierr, title, fname, "long-lat data input", 12, ndisplay, iskip, ititle, iheader,
              jacol, jfcol, varnam, nvar, 2, {buf.data(), 2000}, rvarcolnam, nlines, ncolused, 1000,
              2, 1, inter);
  }
  float at(int32_t i, int32_t c) { return buf(i, c); }
};

class reader_test : public ::testing::Test {
 protected:
  void SetUp() override { readrealsetup.clear(); }
  test_dir dir;
};

const lines_t question = {" READ AND EXIT ..................1000",
                          " EXIT WITHOUT READING .............99", at_line};
const lines_t recovery = {" ------------------------------",
                          " Try again on same file ......1",
                          " New file ....................0",
                          " Exit .......................99",
                          pause_line,
                          frame_expect::star};

TEST_F(reader_test, the_layer_reads_a_titled_file_with_return_at_every_question) {
  use_fixture("title_names.txt", "pts.txt");
  console_capture con("pts.txt\n\n\n\n");
  iocom.lwito(2) = false;
  layer_call c;
  c.run();
  EXPECT_EQ(c.ierr, 0);
  EXPECT_EQ(c.nlines, 3);
  EXPECT_EQ(c.ncolused, 2);
  EXPECT_EQ(c.title.view(), "Title of the data se");
  EXPECT_EQ(trimmed(c.fname.view()), "pts.txt");
  EXPECT_EQ(c.rvarcolnam(1).view(), "lon       ");
  EXPECT_EQ(c.rvarcolnam(2).view(), "lat       ");
  EXPECT_EQ(c.at(1, 1), 65.3f);
  EXPECT_EQ(c.at(1, 2), 5.0f);
  EXPECT_EQ(c.at(2, 1), 1.0f);
  EXPECT_EQ(c.at(2, 2), 2.0f);
  EXPECT_EQ(c.at(3, 1), -3.5f);
  EXPECT_EQ(c.at(3, 2), 7.25f);
  EXPECT_FALSE(unit_is_open(12));
  EXPECT_EQ(con.unread_input(), "");
  const auto lines = con.lines();
  EXPECT_EQ(count_line(lines, " ==>Line nb:   4 = Data ===================="), 1);
  // The title read of the road (the caller's 20 characters) and its report.
  EXPECT_TRUE(has_block(
      lines, {" Input file name: pts.txt", " Read title from header: Title of the data se"}));
  EXPECT_TRUE(has_block(lines, head("readreal6  ") + question + prompt("your choice", 1000)));
  EXPECT_TRUE(has_block(lines, {" Actually read   :     3 lines"}));
}

// A title, names and a single point: the layer's preview of 4 lines meets the end of the file
// after line 3, which is a note of the preview; the point is read.
TEST_F(reader_test, a_file_shorter_than_the_preview_is_read) {
  write_file("pts.txt", "'One town'\n'lon' 'lat'\n-118.24 34.05\n");
  console_capture con("pts.txt\n\n\n\n");
  iocom.lwito(2) = false;
  layer_call c;
  c.run();
  EXPECT_EQ(c.ierr, 0);
  EXPECT_EQ(c.nlines, 1);
  EXPECT_EQ(c.at(1, 1), -118.24f);
  EXPECT_EQ(c.at(1, 2), 34.05f);
  EXPECT_EQ(c.title.view(), "One town            ");
  EXPECT_FALSE(unit_is_open(12));
  EXPECT_EQ(con.unread_input(), "");
  const auto lines = con.lines();
  EXPECT_EQ(count_line(lines, " ==> END OF FILE AFTER   3 LINES"), 1);
  EXPECT_EQ(count_line(lines, " WHILE READING HEADER LINES"), 0);
  EXPECT_TRUE(has_block(lines, {" Actually read   :     1 lines"}));
}

// Control bytes of the file (ESC, BEL, DEL, a CR inside a line) never reach the console: every
// echo of the road (preview, title report, names listing, status screen with both tables, the
// edit lines, the reading report) shows them as "?". TAB is shown as it is; the texts handed
// back keep their bytes.
TEST_F(reader_test, control_bytes_of_the_file_are_shown_as_question_marks) {
  write_file("pts.txt",
             "'\x1b[2JTi\x0d"
             "tle\x07'\n'lo\x7fn' 'l\tat\x1b'\n1 2\n-1 -2\n");
  // Header set-up: 99; correspondence: 300, 1 (array status), 1 and RETURN (edit variable 1,
  // keep its column), 99; RETURN at the question reads.
  console_capture con("pts.txt\n99\n300\n1\n1\n\n99\n\n");
  iocom.lwito(2) = false;
  layer_call c;
  c.run();
  EXPECT_EQ(c.ierr, 0);
  EXPECT_EQ(c.nlines, 2);
  EXPECT_EQ(con.unread_input(), "");
  EXPECT_EQ(c.title.view(),
            "\x1b[2JTi\x0d"
            "tle\x07         ");
  EXPECT_EQ(c.rvarcolnam(1).view(), "lo\x7fn      ");
  EXPECT_EQ(c.rvarcolnam(2).view(), "l\tat\x1b     ");
  const std::string out = con.output();
  const auto control = [](char ch) {
    const auto b = static_cast<unsigned char>(ch);
    return b >= 32 ? b == 127 : (b != '\n' && b != '\t');
  };
  EXPECT_EQ(std::count_if(out.begin(), out.end(), control), 0);
  const auto lines = con.lines();
  EXPECT_EQ(count_line(lines, " '?[2JTi?tle?'"), 1);  // the preview
  EXPECT_EQ(count_line(lines, " 'lo?n' 'l\tat?'"), 1);
  EXPECT_EQ(count_line(lines, " Read title from header: ?[2JTi?tle?"), 2);  // road and reading
  EXPECT_EQ(count_line(lines, " Name of column   1 lo?n"), 3);              // one listing per pass
  EXPECT_EQ(count_line(lines, " Name of column   2 l\tat?"), 3);
  EXPECT_EQ(count_line(lines, " Title: ?[2JTi?tle?"), 4);  // 3 screens and the report
  EXPECT_EQ(count_line(lines, " | 1|X-long    | 1|lo?n      | 1|lo?n      | 1"), 3);
  EXPECT_EQ(count_line(lines, " | 2|l\tat?     |"), 2);  // the array status
  EXPECT_EQ(count_line(lines, "  Array col name = lo?n      "), 1);
  EXPECT_EQ(count_line(lines, "  File col name  = lo?n       "), 1);
}

TEST_F(reader_test, ninety_nine_at_the_question_leaves_without_data) {
  use_fixture("title_names.txt", "pts.txt");
  console_capture con("pts.txt\n\n\n99\n");
  iocom.lwito(2) = false;
  layer_call c;
  c.run();
  EXPECT_EQ(c.ierr, 1);
  EXPECT_EQ(c.nlines, -1);
  EXPECT_FALSE(unit_is_open(12));
  EXPECT_TRUE(has_block(con.lines(), prompt("your choice", 99) + head("readreal6  ") +
                                         lines_t{" EXITING WITHOUT READING DATA FILE",
                                                 " input file pts.txt closed", at_line}));
}

TEST_F(reader_test, an_unlisted_answer_at_the_question_brings_the_recovery_menu_alone) {
  use_fixture("title_names.txt", "pts.txt");
  console_capture con("pts.txt\n\n\n5\n\n99\n");
  iocom.lwito(2) = false;
  layer_call c;
  c.run();
  EXPECT_EQ(c.ierr, 1);
  EXPECT_FALSE(unit_is_open(12));
  EXPECT_TRUE(has_block(con.lines(), prompt("your choice", 5) + lines_t{" IN FILE: pts.txt"} +
                                         recovery + prompt("your choice", 99) +
                                         lines_t{" input file pts.txt closed"}));
  EXPECT_EQ(count_line(con.lines(), frame_expect::star), 1);  // the recovery's closing line only
}

TEST_F(reader_test, a_word_in_the_seventh_line_fails_and_99_leaves_without_data) {
  use_fixture("word_line7.txt", "pts.txt");
  console_capture con("pts.txt\n\n\n\n\n\n99\n");
  iocom.lwito(2) = false;
  layer_call c;
  c.run();
  EXPECT_EQ(c.ierr, 1);
  EXPECT_EQ(c.nlines, -1);
  EXPECT_EQ(c.at(6, 2), 60.0f);
  EXPECT_FALSE(unit_is_open(12));
  const auto lines = con.lines();
  EXPECT_TRUE(
      has_block(lines, {" WHILE READING   7 th DATA LINE", " IN FILE: pts.txt", " LINE: seven 70",
                        " REASON: not a number in line 9: seven", " input file pts.txt rewound"}));
  EXPECT_TRUE(has_block(
      lines, error_head("readreal6  ") + lines_t{" WHILE READING DATA", " IN FILE: pts.txt"} +
                 recovery + prompt("your choice", 99) + lines_t{" input file pts.txt closed"}));
  EXPECT_EQ(con.unread_input(), "");
}

TEST_F(reader_test, try_again_runs_the_whole_road_again_from_the_first_line) {
  use_fixture("word_line7.txt", "pts.txt");
  console_capture con("pts.txt\n\n\n\n\n\n1\n\n\n\n\n\n99\n");
  iocom.lwito(2) = false;
  layer_call c;
  c.run();
  EXPECT_EQ(c.ierr, 1);
  const auto lines = con.lines();
  EXPECT_TRUE(has_block(lines, prompt("your choice", 1) + lines_t{" input file pts.txt rewound"} +
                                   head("showfhead1 ")));
  EXPECT_EQ(count_line(lines, "             FILE HEADER SET UP             "), 2);
  EXPECT_EQ(count_line(lines, " Read title from header: Seven lines"), 4);
  EXPECT_EQ(count_line(lines, " READ AND EXIT ..................1000"), 2);
  EXPECT_EQ(count_line(lines, " WHILE READING   7 th DATA LINE"), 2);
  EXPECT_EQ(con.unread_input(), "");
}

TEST_F(reader_test, new_file_asks_for_a_name_again_in_an_even_mode) {
  use_fixture("word_line7.txt", "pts.txt");
  use_fixture("title_names.txt", "other.txt");
  // RETURN at the recovery menu is "New file".
  console_capture con("pts.txt\n\n\n\n\n\n\nother.txt\n\n\n\n");
  iocom.lwito(2) = false;
  layer_call c;
  c.run();
  EXPECT_EQ(c.ierr, 0);
  EXPECT_EQ(c.nlines, 3);
  EXPECT_EQ(trimmed(c.fname.view()), "other.txt");
  EXPECT_EQ(c.at(3, 2), 7.25f);
  EXPECT_TRUE(
      has_block(con.lines(), prompt("your choice", 0) + lines_t{" input file pts.txt closed"}));
  EXPECT_EQ(con.unread_input(), "");
}

TEST_F(reader_test, new_file_opens_the_same_name_again_in_an_odd_mode) {
  use_fixture("word_line7.txt", "pts.txt");
  console_capture con("\n\n0\n\n\n7\n");
  iocom.lwito(2) = false;
  layer_call c;
  c.fname = "pts.txt";
  c.run(1);
  EXPECT_EQ(c.ierr, 1);
  EXPECT_FALSE(unit_is_open(12));
  const auto lines = con.lines();
  EXPECT_EQ(count_line(lines, " OPENING long-lat data input FILE"), 2);
  EXPECT_EQ(count_line(lines, " WHILE READING DATA"), 2);
  EXPECT_EQ(count_line(lines, " READ AND EXIT ..................1000"), 0);
  EXPECT_TRUE(has_block(lines, prompt("your choice", 7) + lines_t{" input file pts.txt closed"}));
  EXPECT_EQ(con.unread_input(), "");
}

TEST_F(reader_test, an_odd_mode_reads_at_once_without_a_question) {
  use_fixture("title_names.txt", "pts.txt");
  console_capture con;  // no answer at all: any question would end the run
  layer_call c;
  c.fname = "pts.txt";
  c.run(1);
  EXPECT_EQ(c.ierr, 0);
  EXPECT_EQ(c.nlines, 3);
  const auto lines = con.lines();
  EXPECT_TRUE(has_block(lines, {" Read title from header: Title of the data se"}));
  EXPECT_TRUE(has_block(lines, {" Stored   2 variables and   3 lines"}));
}

TEST_F(reader_test, mode_5_sets_the_defaults_and_opens_nothing) {
  console_capture con;
  layer_call c;
  c.ndisplay = c.iskip = c.ititle = c.iheader = 0;
  c.jacol = {7, 7};
  c.run(5);
  EXPECT_EQ(c.ierr, 0);
  EXPECT_EQ((std::array<int32_t, 4>{c.ndisplay, c.iskip, c.ititle, c.iheader}),
            (std::array<int32_t, 4>{3, 2, 1, 2}));
  EXPECT_EQ(c.nvar, 0);
  EXPECT_EQ(c.jacol, (std::array<int32_t, 2>{1, 2}));
  EXPECT_EQ(c.varnam(1).view(), "Variable.1");
  EXPECT_FALSE(unit_is_open(12));
  EXPECT_EQ(con.lines(),
            (head("readreal6  ") + lines_t{" INITIALIZING INPUT FILE TYPE"} + head("sfheader1  ") +
             lines_t{" INITIALIZING INPUT FILE HEADER"} + head("scol2var   ") +
             lines_t{" INITIALIZING VARIABLES<->COLUMNS"} + head("scol2var   ") +
             lines_t{" Input file not yet open", " ===> initializing header"}));
}

TEST_F(reader_test, mode_4_runs_both_dialogues_on_their_defaults_without_a_file) {
  console_capture con("\n\n\n");
  iocom.lwito(2) = false;
  layer_call c;
  c.run(4);
  EXPECT_EQ(c.ierr, 0);
  const auto lines = con.lines();
  EXPECT_EQ(count_line(lines, " ======> cannot display header"), 1);
  EXPECT_EQ(count_line(lines, " Input file not yet open"), 2);
  EXPECT_EQ(count_line(lines, " ===> initializing title = Untitled" + std::string(42, ' ')), 1);
  EXPECT_EQ(count_line(lines, "     Listing type"), 1);
  EXPECT_EQ(con.unread_input(), "");
}

// The name is kept in the caller's 40-character field: a longer one is refused and asked again
// (the cut name would be another file), and the next name is read.
TEST_F(reader_test, a_name_longer_than_the_field_is_refused_and_asked_again) {
  const std::string name = "a_column_file_whose_name_is_longer_than_forty_chars.txt";
  use_fixture("title_names.txt", name);
  use_fixture("title_names.txt", "short.txt");
  // the long name, the RETURN of the warning's pause, the next name, then the reading's answers
  console_capture con(name + "\n\nshort.txt\n\n\n\n");
  iocom.lwito(2) = false;
  layer_call c;
  c.run();
  EXPECT_EQ(c.ierr, 0);
  EXPECT_EQ(c.nlines, 3);
  EXPECT_EQ(c.fname.view(), "short.txt" + std::string(31, ' '));
  EXPECT_TRUE(has_block(con.lines(), {" COULD NOT OPEN FILE " + name,
                                      " REASON: the name is longer than its field of 40 characters",
                                      " ===> RETRYING"}));
  EXPECT_TRUE(has_block(con.lines(), {" input file short.txt closed"}));
}

}  // namespace
}  // namespace tavrin
