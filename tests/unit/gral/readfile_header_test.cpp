/*
 * Tests the header set-up of column data files: sfheader1 with its modes and menu, the showfhead1
 * preview, and the getftitle1 and getfnamcol reads of the title and the column names. Each test
 * puts a fixture or a written file on unit 12, feeds its answers through console_capture, runs one
 * call and compares the captured lines with texts built by the readfile_expect helpers. It also
 * checks the returned status and the values left in the arguments and in readrealsetup. Several
 * tests read the first line afterwards to prove that the call left the file rewound.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gral/errframe.h"
#include "gral/readfile.h"
#include "gral/sio.h"
#include "gral/textlib.h"
#include "gral/units.h"
#include "support/console.h"
#include "unit/gral/readfile_expect.h"

// Expected texts are typed from the layouts of the header set-up, the preview and the title and
// names reads: one blank before each text, numbers right-aligned in 3 columns.

namespace tavrin {
namespace {

using namespace readfile_expect;

// The unit of every test file except the second file in the end-of-file note test, which goes on
// unit 13 while unit 12 is still open.
constexpr int32_t unit12 = 12;

class header_test : public ::testing::Test {
 protected:
  // readrealsetup is shared state that mode 5 writes and mode 3 reads, so it is cleared before
  // each test to keep values from leaking between tests.
  void SetUp() override { readrealsetup.clear(); }
  // Opens a fixture on unit 12 as "pts.txt".
  void open(const std::string& fixture) {
    use_fixture(fixture, "pts.txt");
    ASSERT_EQ(unit_open(unit12, "pts.txt", open_status::old_file), 0);
  }
  test_dir dir;
};

// ---- sfheader1 -------------------------------------------------------------------------------

TEST_F(header_test, mode5_sets_the_defaults_silently_and_saves_them) {
  console_capture con;
  int32_t ierr = 7, nd = -1, isk = -1, it = -1, ih = -1;
  // Mode 5 neither previews nor asks. It writes the defaults 3, 2, 1, 2 into both the arguments
  // and readrealsetup, and ierr keeps the 7 it came with.
  sfheader1(ierr, nd, isk, it, ih, "", unit12, 5);
  EXPECT_EQ(ierr, 7);  // no preview ran
  EXPECT_EQ(nd, 3);
  EXPECT_EQ(isk, 2);
  EXPECT_EQ(it, 1);
  EXPECT_EQ(ih, 2);
  EXPECT_EQ(readrealsetup.ndisplay, 3);
  EXPECT_EQ(readrealsetup.iskip, 2);
  EXPECT_EQ(readrealsetup.ititle, 1);
  EXPECT_EQ(readrealsetup.iheader, 2);
  EXPECT_EQ(con.lines(),
            (head("sfheader1  ") + std::vector<std::string>{" INITIALIZING INPUT FILE HEADER"}));
}

// Each reset is a kind of frame of its own, also within a reading, where a second frame of one
// kind would only be counted.
TEST_F(header_test, title_and_names_lines_beyond_iskip_are_reset_each_in_its_own_frame) {
  for (const bool reading : {false, true}) {
    SCOPED_TRACE(reading ? "within a reading" : "alone");
    readrealsetup.clear();
    // Two returns, one for each of the two pauses. The empty unread input below proves that both
    // pauses were reached.
    console_capture con("\n\n");
    // Both it = 3 and ih = 4 exceed isk = 2, so each is reset to 0 in mode 1. The title warning
    // comes first, then the names warning.
    int32_t ierr = 0, nd = 3, isk = 2, it = 3, ih = 4;
    auto run = [&] { sfheader1(ierr, nd, isk, it, ih, "pts.txt", unit12, 1); };
    if (reading) {
      frames_counted(frame_scope::reading, run);
    } else {
      run();
    }
    EXPECT_EQ(it, 0);
    EXPECT_EQ(ih, 0);
    EXPECT_EQ(readrealsetup.ititle, 0);
    EXPECT_EQ(readrealsetup.iheader, 0);
    EXPECT_EQ(con.unread_input(), "");
    const std::vector<std::string> expected =
        warning_head("sfheader1  ") +
        std::vector<std::string>{" ititle =   3 > iskip =   2", " ===> RESET ititle =   0",
                                 pause_line, frame_expect::slash} +
        warning_head("sfheader1  ") +
        std::vector<std::string>{" iheader =   4 > iskip =   2", " ===> RESET iheader =   0",
                                 pause_line, frame_expect::slash};
    // The same lines in both runs show that the surrounding reading scope neither merges nor drops
    // the two frames.
    EXPECT_EQ(con.lines(), expected);
  }
}

TEST_F(header_test, stored_values_start_modes_2_and_3) {
  readrealsetup.ndisplay = 6;
  readrealsetup.iskip = 4;
  readrealsetup.ititle = 3;
  readrealsetup.iheader = 4;
  console_capture con;
  int32_t ierr = 0, nd = 0, isk = 0, it = 0, ih = 0;
  // Mode 3 copies the values stored in readrealsetup into the arguments and prints nothing.
  sfheader1(ierr, nd, isk, it, ih, "", unit12, 3);
  EXPECT_EQ(std::vector<int32_t>({nd, isk, it, ih}), std::vector<int32_t>({6, 4, 3, 4}));
  EXPECT_TRUE(con.lines().empty());
}

TEST_F(header_test, dialogue_shows_the_preview_and_the_menu_and_leaves_the_file_rewound) {
  open("title_names.txt");
  // The single empty answer to the menu keeps the offered choice 99, as the echo "New value = 99"
  // shows, so the dialogue ends after one menu.
  console_capture con("\n");
  iocom.lwito(2) = false;
  int32_t ierr = 5, nd = 4, isk = 2, it = 1, ih = 2;
  sfheader1(ierr, nd, isk, it, ih, "pts.txt", unit12, 0);
  // The successful preview replaces the incoming 5 with 0.
  EXPECT_EQ(ierr, 0);
  const std::vector<std::string> expected =
      head("showfhead1 ") +
      std::vector<std::string>{"          DISPLAYING FILE HEADER            ",
                               " OF FILE: pts.txt",
                               " -------------------------------------------",
                               " ==>Line nb:   1 = Header: Title ===========",
                               " 'Title of the data set'",
                               " ==>Line nb:   2 = Header: Column names ====",
                               " 'lon' 'lat'",
                               " ==>Line nb:   3 = Data ====================",
                               " 65.3 5 6.3",
                               " ==>Line nb:   4 = Data ====================",
                               " 1 2",
                               " ===========================================",
                               " ==> FILE pts.txt IS REWOUND",
                               at_line} +
      head("sfheader1  ") +
      std::vector<std::string>{"             FILE HEADER SET UP             ",
                               " -------------------------------------------",
                               " nb of lines to display in dialog.100   4",
                               " nb of header lines without data .110   2",
                               " line nb to read title ...........120   1",
                               " line nb to read column header....130   2",
                               " HELP ............................900",
                               " SET UP IS OK, EXIT AND PROCEED ...99",
                               at_line} +
      prompt("your choice", 99);
  EXPECT_EQ(con.lines(), expected);
  std::string first;
  EXPECT_EQ(rline(unit12, first), read_ok);
  EXPECT_EQ(first, "'Title of the data set'");
}

TEST_F(header_test, a_line_that_is_both_title_and_names_is_labelled_twice) {
  open("title_names.txt");
  console_capture con("\n");
  iocom.lwito(2) = false;
  int32_t ierr = 0, nd = 2, isk = 2, it = 1, ih = 1;
  sfheader1(ierr, nd, isk, it, ih, "pts.txt", unit12, 0);
  EXPECT_TRUE(has_block(con.lines(),
                        {" ==>Line nb:   1 = Header: Title ===========",
                         " ==>Line nb:   1 = Header: Column names ====", " 'Title of the data set'",
                         " ==>Line nb:   2 = Header to skip ==========", " 'lon' 'lat'"}));
}

TEST_F(header_test, a_long_line_is_shown_in_chunks_of_100_characters) {
  open("long_header.txt");
  console_capture con("\n");
  iocom.lwito(2) = false;
  int32_t ierr = 0, nd = 2, isk = 2, it = 1, ih = 0;
  sfheader1(ierr, nd, isk, it, ih, "pts.txt", unit12, 0);
  EXPECT_TRUE(has_block(
      con.lines(), {" ==>Line nb:   2 = Header to skip ==========", " " + std::string(100, 'A'),
                    " " + std::string(100, 'B'), " " + std::string(50, 'C'),
                    " ==========================================="}));
}

TEST_F(header_test, an_empty_line_shows_as_four_lines_of_blanks) {
  write_file("pts.txt", "'t'\n\n1 2\n");
  ASSERT_EQ(unit_open(unit12, "pts.txt", open_status::old_file), 0);
  console_capture con;
  int32_t ierr = 0;
  showfhead1(ierr, "pts.txt", unit12, 2, 2, 1, 0);
  // The empty line is shown as four chunks of 100 blanks.
  const std::string blanks = " " + std::string(100, ' ');
  EXPECT_TRUE(
      has_block(con.lines(), {" ==>Line nb:   2 = Header to skip ==========", blanks, blanks,
                              blanks, blanks, " ==========================================="}));
}

// A file may hold fewer lines than the preview shows. Among the data lines that is no failure:
// the preview notes where the file ended and its status stays 0 (a title, names and one point
// can be read). Within the header lines the data reading could not skip them either: the
// warning frame, status 1, until fewer lines are shown.
TEST_F(header_test, the_end_of_the_file_among_the_data_lines_is_a_note) {
  write_file("pts.txt", "'t'\n'a' 'b'\n1 2\n");
  ASSERT_EQ(unit_open(unit12, "pts.txt", open_status::old_file), 0);
  console_capture con;  // no pause: no answer is needed
  int32_t ierr = -1;
  showfhead1(ierr, "pts.txt", unit12, 4, 2, 1, 2);
  EXPECT_EQ(ierr, 0);
  EXPECT_TRUE(has_block(
      con.lines(),
      {" ==>Line nb:   3 = Data ====================", " 1 2", " ==> END OF FILE AFTER   3 LINES",
       " ===========================================", " ==> FILE pts.txt IS REWOUND", at_line}));
  // The label of the missing line is never printed and no warning frame opens, which is why no
  // input is supplied.
  EXPECT_EQ(count_line(con.lines(), " ==>Line nb:   4 = Data ===================="), 0);
  EXPECT_EQ(count_line(con.lines(), " REACHED END OF FILE"), 0);
  // The file is at its first line again.
  std::string first;
  ASSERT_EQ(rline(unit12, first, read_kind::file), read_ok);
  EXPECT_EQ(first, "'t'");

  // A file that ends right after its header: nothing to show among the data.
  write_file("hdr.txt", "'t'\n'a' 'b'\n");
  ASSERT_EQ(unit_open(13, "hdr.txt", open_status::old_file), 0);
  console_capture con2;
  showfhead1(ierr, "hdr.txt", 13, 4, 2, 1, 2);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(count_line(con2.lines(), " ==> END OF FILE AFTER   2 LINES"), 1);
  unit_close(13);
}

TEST_F(header_test, a_file_shorter_than_its_header_ends_the_preview_until_fewer_lines_are_shown) {
  write_file("pts.txt", "'t'\n");
  ASSERT_EQ(unit_open(unit12, "pts.txt", open_status::old_file), 0);
  // The preview of 4 lines fails at line 2 (pause), the menu comes; 100 asks for 1 line; the
  // preview then succeeds and 99 leaves with its status.
  console_capture con("\n100\n1\n\n");
  iocom.lwito(2) = false;
  int32_t ierr = 0, nd = 4, isk = 2, it = 1, ih = 2;
  sfheader1(ierr, nd, isk, it, ih, "pts.txt", unit12, 0);
  const auto lines = con.lines();
  EXPECT_TRUE(has_block(
      lines, std::vector<std::string>{" 't'", " ==>Line nb:   2 = Header: Column names ===="} +
                 warning_head("showfhead1 ") +
                 std::vector<std::string>{
                     " REACHED END OF FILE", " IN FILE: pts.txt", " WHILE READING   2 th LINE",
                     " REASON: end of file after line 1", " ==> FILE pts.txt IS REWOUND",
                     pause_line, frame_expect::slash}));
  EXPECT_EQ(nd, 1);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(con.unread_input(), "");

  // Leaving at once after the failed preview returns its status.
  unit_rewind(unit12);
  // One return for the pause of the failed preview and one empty answer that keeps 99. The status
  // of that failed preview, 1, is what comes back.
  console_capture con2("\n\n");
  int32_t nd2 = 4;
  sfheader1(ierr, nd2, isk, it, ih, "pts.txt", unit12, 0);
  EXPECT_EQ(ierr, 1);
}

// Line numbers and counts near 2^31 from the caller: each read meets the end of the file first
// and reports the line it missed; no counter wraps.
TEST_F(header_test, line_counts_near_2_to_the_31_end_at_the_end_of_the_file) {
  // The largest int32_t value, 2^31 - 1.
  constexpr int32_t big = 2147483647;
  open("title_names.txt");        // 5 lines
  // The three pauses belong to showfhead1 with isk = big, getftitle1 and getfnamcol. The first
  // preview fails among the data lines and only prints its note.
  console_capture con("\n\n\n");  // the pauses of the three failures
  int32_t ierr = -1;
  // With isk = 2 the end of the 5-line file falls among the data, so this is the note and status
  // 0.
  showfhead1(ierr, "pts.txt", unit12, big, 2, 1, 2);
  EXPECT_EQ(ierr, 0);
  showfhead1(ierr, "pts.txt", unit12, big, big, 1, 2);
  EXPECT_EQ(ierr, 1);
  ftext<20> title;
  getftitle1(ierr, title, "pts.txt", unit12, big, 0);
  EXPECT_EQ(ierr, 2);
  EXPECT_EQ(title.view(), "Untitled            ");
  // Line big of the names, again status 2; name 99 holds its default "File.col.99".
  getfnamcol(ierr, readrealsetup.namfcol, big, big, "pts.txt", unit12, big, 1);
  EXPECT_EQ(ierr, 2);
  EXPECT_EQ(readrealsetup.namfcol(99).view(), "File.col.99");
  const auto lines = con.lines();
  EXPECT_EQ(count_line(lines, " ==> END OF FILE AFTER   5 LINES"), 1);
  EXPECT_EQ(count_line(lines, " WHILE READING   6 th LINE"), 1);
  EXPECT_EQ(count_line(lines, " READING ERROR WHILE SKIPPING   6 th LINE"), 1);
  EXPECT_EQ(count_line(lines, " WHILE SKIPPING   6 th LINE"), 1);
  EXPECT_EQ(con.unread_input(), "");
  // The file is at its first line after each of them.
  std::string first;
  ASSERT_EQ(rline(unit12, first, read_kind::file), read_ok);
  EXPECT_EQ(first, "'Title of the data set'");
}

TEST_F(header_test, counts_are_asked_inside_0_to_9999_and_line_numbers_inside_0_to_iskip) {
  open("title_names.txt");
  // 110: -1 refused, then 0; 120 then only 0 is accepted: 1 refused, 0 taken.
  console_capture con("110\n-1\n\n0\n120\n1\n\n0\n99\n");
  iocom.lwito(2) = false;
  int32_t ierr = 0, nd = 0, isk = 2, it = 1, ih = 2;
  sfheader1(ierr, nd, isk, it, ih, "pts.txt", unit12, 0);
  EXPECT_EQ(isk, 0);
  EXPECT_EQ(it, 0);
  EXPECT_EQ(readrealsetup.iskip, 0);
  const auto lines = con.lines();
  // The refusal of -1 shows the range [0,9999] of the counts.
  EXPECT_TRUE(has_block(lines, {" Enter Number of dataless lines to skip", " inside  [0,9999]"}));
  // The range of the title line follows the new iskip, so it is [0,0].
  EXPECT_TRUE(has_block(lines, {" Enter line number to read title from", " inside  [0,0]"}));
  EXPECT_EQ(con.unread_input(), "");
}

// Answers near 2^31 to the counts: beyond 9999 (or beyond 32 bits) they are refused and the
// question comes again; the value in force never wraps.
TEST_F(header_test, count_answers_near_2_to_the_31_are_refused) {
  open("title_names.txt");
  // 2^31 - 1, 2^31, -2^31 and a 20-digit number. Each must be refused for both counts.
  const char* answers[] = {"2147483647", "2147483648", "-2147483648", "99999999999999999999"};
  for (const char* ans : answers) {
    SCOPED_TRACE(ans);
    for (const char* choice : {"100", "110"}) {
      unit_rewind(unit12);
      // Choice, refused answer, an empty line, then 3, which is accepted, and 99 to leave.
      console_capture con(std::string(choice) + "\n" + ans + "\n\n3\n99\n");
      iocom.lwito(2) = false;
      ASSERT_EQ(unit_open(unit12, "pts.txt", open_status::old_file), 0);
      int32_t ierr = 0, nd = 2, isk = 2, it = 1, ih = 2;
      sfheader1(ierr, nd, isk, it, ih, "pts.txt", unit12, 0);
      // Choice 100 sets nd and choice 110 sets isk. Either way 3 is the only value taken.
      EXPECT_EQ(std::string(choice) == "100" ? nd : isk, 3);
      EXPECT_EQ(ierr, 0);
      EXPECT_EQ(con.unread_input(), "");
    }
  }
}

TEST_F(header_test, lowering_iskip_leaves_the_title_line_above_it_until_the_next_call) {
  open("title_names.txt");
  console_capture con("110\n0\n99\n");
  iocom.lwito(2) = false;
  int32_t ierr = 0, nd = 0, isk = 2, it = 1, ih = 2;
  // Choice 110 lowers isk to 0 while it stays 1 above it; the reset to 0 happens only in a later
  // call, as the reset test above shows.
  sfheader1(ierr, nd, isk, it, ih, "pts.txt", unit12, 0);
  EXPECT_EQ(it, 1);
  EXPECT_TRUE(has_block(con.lines(), {" nb of header lines without data .110   0",
                                      " line nb to read title ...........120   1"}));
}

TEST_F(header_test, help_screen_lists_the_acceptable_format) {
  console_capture con("900\n\n99\n");
  iocom.lwito(2) = false;
  iocom.lpause = false;
  int32_t ierr = 0, nd = 3, isk = 2, it = 1, ih = 2;
  sfheader1(ierr, nd, isk, it, ih, "pts.txt", unit12, 0);
  const std::string dash = " " + std::string(43, '-');
  // The help frame follows directly after the echo of choice 900. After one return the menu comes
  // back and 99 ends it.
  EXPECT_TRUE(has_block(
      con.lines(), prompt("your choice", 900) + head("sfheader1  ") +
                       std::vector<std::string>{"           ACCEPTABLE FILE FORMAT           ",
                                                dash,
                                                " Default file header",
                                                " line nb content",
                                                dash,
                                                " 1   'Title of the data set'",
                                                " 2   'header1'   'header2'   'header3'",
                                                " 3       65.3           5         6.3",
                                                dash,
                                                " line nb for title  = 0 => do not read title",
                                                " line nb for header = 0 => do not read header",
                                                dash,
                                                " numerical data are read in",
                                                "   free format (blank, tab or comma separated)",
                                                "   => they can be separated by tabs or spaces",
                                                " ",
                                                " character strings are read in",
                                                "   free format (blank, tab or comma separated)",
                                                "   => they must be enclosed within quotes",
                                                "      as above. If not, do not read them.",
                                                at_line}));
}

TEST_F(header_test, no_open_file_gives_the_warning_in_place_of_the_preview) {
  console_capture con("\n\n");
  iocom.lwito(2) = false;
  int32_t ierr = 3, nd = 3, isk = 2, it = 1, ih = 2;
  // Mode 4 on a file name with no open unit prints this warning in place of the preview and leaves
  // ierr at 3.
  sfheader1(ierr, nd, isk, it, ih, "none.txt", unit12, 4);
  EXPECT_EQ(ierr, 3);
  EXPECT_TRUE(has_block(
      con.lines(),
      warning_head("sfheader1  ") + std::vector<std::string>{" Input file none.txt is not opened",
                                                             " ======> cannot display header",
                                                             pause_line, frame_expect::slash}));
}

// ---- getftitle1 ------------------------------------------------------------------------------

TEST_F(header_test, title_is_one_free_format_text_value) {
  // A quoted string gives its content; an unquoted line gives its first word. A doubled quote
  // stays doubled inside double quotes but becomes one inside single quotes. Leading tab and blank
  // are skipped and the comma ends the value.
  struct case_ {
    const char* line;
    const char* title;
  } cases[] = {
      {"'Title of the data set'", "Title of the data set"},
      {"Title of the data set", "Title"},
      {"\"It''s\" 'two'", "It''s"},
      {"'It''s here'", "It's here"},
      {"\t 'tabbed', next", "tabbed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    write_file("pts.txt", std::string("first\n") + c.line + "\n1 2\n");
    ASSERT_EQ(unit_open(unit12, "pts.txt", open_status::old_file), 0);
    console_capture con;
    ftext<30> title;
    int32_t ierr = 9;
    getftitle1(ierr, title, "pts.txt", unit12, 2, 0);
    EXPECT_EQ(ierr, 0);
    // The expected value is the title padded to 30 characters by ftext<30>.
    EXPECT_EQ(title.view(), ftext<30>(c.title).view());
    EXPECT_EQ(con.lines(),
              (head("getftitle1 ") +
               std::vector<std::string>{" Input file name: pts.txt",
                                        std::string(" Read title from header: ") + c.title,
                                        " INPUT FILE pts.txt IS REWOUND", at_line}));
  }
}

TEST_F(header_test, odd_flag_gives_no_report_after_success_and_the_file_is_rewound) {
  open("title_names.txt");
  console_capture con;
  ftext<50> title;
  int32_t ierr = 9;
  // With flag 1, success prints nothing, yet the file is still rewound.
  getftitle1(ierr, title, "pts.txt", unit12, 1, 1);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(trimmed(title.view()), "Title of the data set");
  EXPECT_TRUE(con.lines().empty());
  std::string first;
  EXPECT_EQ(rline(unit12, first), read_ok);
  EXPECT_EQ(first, "'Title of the data set'");
}

TEST_F(header_test, title_line_0_gives_untitled_after_a_warning_whatever_the_flag) {
  console_capture con("\n");
  ftext<20> title("something");
  int32_t ierr = 9;
  getftitle1(ierr, title, "pts.txt", unit12, 0, 1);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(title.view(), ftext<20>("Untitled").view());
  EXPECT_EQ(con.lines(),
            (warning_head("getftitle1 ") +
             std::vector<std::string>{
                 " Input file name  : pts.txt", " Title line nb =   0",
                 " ==> NOT ATTEMPTING TO READ TITLE", " Title set to default: Untitled",
                 " INPUT FILE pts.txt UNTOUCHED", pause_line, frame_expect::slash}));
}

TEST_F(header_test, title_failures_give_status_1_or_2_and_untitled) {
  write_file("pts.txt", "one\ntwo\n");
  ASSERT_EQ(unit_open(unit12, "pts.txt", open_status::old_file), 0);
  {
    console_capture con("\n");
    ftext<20> title;
    int32_t ierr = 0;
    getftitle1(ierr, title, "pts.txt", unit12, 3, 0);  // the file ends at the title line
    EXPECT_EQ(ierr, 1);
    EXPECT_EQ(trimmed(title.view()), "Untitled");
    // A failure closes with the star line of the error frame, where warnings close with the slash
    // line.
    EXPECT_EQ(con.lines(), (error_head("getftitle1 ") +
                            std::vector<std::string>{
                                " WHILE TRYING TO READ TITLE IN   3 th LINE",
                                " REASON: end of file after line 2", " ==> COULD NOT READ TITLE",
                                " IN INPUT FILE: pts.txt", " ==> SETTING title = Untitled",
                                " INPUT FILE pts.txt IS REWOUND", pause_line, frame_expect::star}));
  }
  {
    // (the console capture closed the unit with the previous block)
    ASSERT_EQ(unit_open(unit12, "pts.txt", open_status::old_file), 0);
    console_capture con("\n");
    ftext<20> title;
    int32_t ierr = 0;
    getftitle1(ierr, title, "pts.txt", unit12, 5, 0);  // the file ends while skipping line 3
    EXPECT_EQ(ierr, 2);
    EXPECT_EQ(trimmed(title.view()), "Untitled");
    EXPECT_TRUE(
        has_block(con.lines(), {" READING ERROR WHILE SKIPPING   3 th LINE",
                                " REASON: end of file after line 2", " ==> COULD NOT READ TITLE"}));
  }
}

// ---- getfnamcol ------------------------------------------------------------------------------

TEST_F(header_test, names_are_read_from_their_line_and_listed) {
  open("title_names.txt");
  console_capture con;
  int32_t ierr = 9;
  getfnamcol(ierr, readrealsetup.namfcol, 99, 2, "pts.txt", unit12, 2, 0);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(readrealsetup.namfcol(1).view(), "lon        ");
  EXPECT_EQ(readrealsetup.namfcol(2).view(), "lat        ");
  EXPECT_EQ(con.lines(),
            (head("getfnamcol ") +
             std::vector<std::string>{" Input file name  : pts.txt", " Name of column   1 lon",
                                      " Name of column   2 lat", " INPUT FILE pts.txt IS REWOUND",
                                      at_line}));
}

TEST_F(header_test, fewer_names_than_columns_take_the_next_line) {
  open("title_names.txt");
  console_capture con;
  int32_t ierr = 9;
  getfnamcol(ierr, readrealsetup.namfcol, 99, 4, "pts.txt", unit12, 2, 1);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(trimmed(readrealsetup.namfcol(3).view()), "65.3");
  EXPECT_EQ(trimmed(readrealsetup.namfcol(4).view()), "5");
  // The flag keeps the names out of the report, not its closing lines.
  EXPECT_EQ(con.lines(), (head("getfnamcol ") +
                          std::vector<std::string>{" INPUT FILE pts.txt IS REWOUND", at_line}));
}

TEST_F(header_test, names_line_0_gives_the_default_names_in_a_warning) {
  console_capture con("\n");
  int32_t ierr = 9;
  readrealsetup.namfcol(1) = "old";
  getfnamcol(ierr, readrealsetup.namfcol, 99, 2, "pts.txt", unit12, 0, 0);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(con.lines(), (warning_head("getfnamcol ") +
                          std::vector<std::string>{
                              " Input file name  : pts.txt", " Column headers line nb =   0",
                              " ==> NOT ATTEMPTING TO READ HEADERS",
                              " ==> Headers set to defaults:", " Name of column   1 File.col.1",
                              " Name of column   2 File.col.2", pause_line, frame_expect::slash}));
}

TEST_F(header_test, names_cut_short_by_the_end_of_the_file_keep_what_was_read) {
  write_file("pts.txt", "'t'\n'a' 'b'\n");
  ASSERT_EQ(unit_open(unit12, "pts.txt", open_status::old_file), 0);
  console_capture con("\n");
  int32_t ierr = 0;
  getfnamcol(ierr, readrealsetup.namfcol, 99, 3, "pts.txt", unit12, 2, 0);
  EXPECT_EQ(ierr, 1);
  EXPECT_EQ(trimmed(readrealsetup.namfcol(1).view()), "a");
  EXPECT_EQ(trimmed(readrealsetup.namfcol(2).view()), "b");
  // The names read before the end stay; the missing third takes its default.
  EXPECT_EQ(trimmed(readrealsetup.namfcol(3).view()), "File.col.3");
  EXPECT_EQ(con.lines(), (error_head("getfnamcol ") +
                          std::vector<std::string>{
                              // the names go on past line 2, which holds two of three
                              " WHILE TRYING TO READ HEADERS IN   2 th LINE", " LINE: 'a' 'b'",
                              " REASON: end of file after line 2", " IN FILE: pts.txt",
                              " INPUT FILE pts.txt IS REWOUND", pause_line, frame_expect::star}));
}

TEST_F(header_test, no_column_still_reads_the_names_line) {
  write_file("pts.txt", "'t'\n");
  ASSERT_EQ(unit_open(unit12, "pts.txt", open_status::old_file), 0);
  console_capture con("\n\n");
  int32_t ierr = 0;
  getfnamcol(ierr, readrealsetup.namfcol, 99, 0, "pts.txt", unit12, 1, 0);
  EXPECT_EQ(ierr, 0);
  // With no line 2 the empty read meets the end of the file.
  getfnamcol(ierr, readrealsetup.namfcol, 99, 0, "pts.txt", unit12, 2, 0);
  EXPECT_EQ(ierr, 1);
  getfnamcol(ierr, readrealsetup.namfcol, 99, 0, "pts.txt", unit12, 3, 0);
  EXPECT_EQ(ierr, 2);
  EXPECT_TRUE(has_block(con.lines(), {" WHILE SKIPPING   2 th LINE",
                                      " REASON: end of file after line 1", " IN FILE: pts.txt"}));
}

}  // namespace
}  // namespace tavrin
