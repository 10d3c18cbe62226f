/*
 * Tests the file opener opef2, the slot table (initfio, opefin, opefou, clofin, clofou) and the
 * command-file switch (altsio, beginaltsi, endaltsi) by comparing their console text with lines
 * typed from the documented layouts. The files fixture gives each test a scratch folder and a
 * console capture. Tests that install a platform chooser with set_filechooser get it cleared
 * again. Several tests change the shared iocom state: isiu is the unit read as standard input,
 * lcomf marks a command file in use and lwito(2) switches level-2 output. Tests that change that
 * state put it back when later steps depend on it.
 */
#include "gral/inoutlib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "gral/dialog.h"
#include "gral/ftext.h"
#include "gral/sio.h"
#include "gral/units.h"
#include "int_sys/filechooser.h"
#include "support/console.h"

namespace tavrin {
namespace {

// Expected lines, typed from the documented layouts of headings, frames and the file table.
const std::string at_line = " " + std::string(43, '@') + "\n";
// Borders of error frames (stars), warning frames (slashes) and menus or tables (hyphens), each a
// blank and 43 characters.
const std::string stars = " " + std::string(43, '*') + "\n";
const std::string slashes = " " + std::string(43, '/') + "\n";
const std::string hyphens = " " + std::string(43, '-') + "\n";
// The dotted line that opens and closes a prompt at level 2.
const std::string dots = " ..........................................\n";

// Heading printed by a routine on entry; name11 is its name padded to 11 characters.
std::string sub_head(std::string_view name11) {
  return at_line + " @ subroutine " + std::string(name11) + "\n @" + std::string(42, '=') + "\n";
}

// Gives a 35-character field for an 11-character name: 18 characters of "subroutine " with indent,
// the name, and 6 blanks. The error and warning boxes are built around it.
std::string routine_field(std::string_view name11) {
  return "       subroutine " + std::string(name11) + "      ";
}

// Error box: two star rows, then 35-wide fields framed by "***" (blank, routine, blank, ERROR
// centred 15+5+15, blank) and two more star rows.
std::string error_head(std::string_view name11) {
  auto framed = [](const std::string& f) { return " *** " + f + " ***\n"; };
  const std::string empty(35, ' ');
  return stars + stars + framed(empty) + framed(routine_field(name11)) + framed(empty) +
         framed(std::string(15, ' ') + "ERROR" + std::string(15, ' ')) + framed(empty) + stars +
         stars;
}

// Warning box: one slash row, the routine field, WARNING centred 14+7+14, one slash row.
std::string warning_head(std::string_view name11) {
  auto framed = [](const std::string& f) { return " /// " + f + " ///\n"; };
  return slashes + framed(routine_field(name11)) +
         framed(std::string(14, ' ') + "WARNING" + std::string(14, ' ')) + slashes;
}

const std::string error_tail = " ===> HIT RETURN TO CONTINUE\n" + stars;
const std::string warning_tail = " ===> HIT RETURN TO CONTINUE\n" + slashes;
// Tail used when a warning is raised while a command file is in use (lcomf true). The others use
// the plain continue tail.
const std::string warning_tail_commands = " ===> HIT RETURN TO RESUME COMMANDS\n" + slashes;

// expl appears trimmed: a call with "  FPFIT input " still shows "OPENING FPFIT input FILE".
std::string opening(std::string_view expl) {
  return sub_head("opef2      ") + " OPENING " + std::string(expl) + " FILE\n" + at_line;
}

// resize both pads with blanks and cuts, so the result always has exactly n characters.
std::string pad(std::string_view t, std::size_t n) {
  std::string s(t);
  s.resize(n, ' ');
  return s;
}

// The reason line of the opener's failure frame: the system's own text for an error number.
std::string reason(int err) { return std::string(" REASON: ") + std::strerror(err) + "\n"; }

// Matches a whole captured line, which holds no newline.
bool has_line(console_capture& con, const std::string& line) {
  const std::vector<std::string> v = con.lines();
  return std::find(v.begin(), v.end(), line) != v.end();
}

class files : public ::testing::Test {
 protected:
  test_dir dir;
  console_capture con;
  // Clears any chooser a test installed, since its lambda may capture that test's locals.
  void TearDown() override { set_filechooser(nullptr); }
};

// ---- file opener ------------------------------------------------------------------------------

TEST_F(files, OpenerFromKeyboardOpensTheTypedPath) {
  write_file("cat.txt", "first record\n");
  con.add_input("cat.txt\n");
  ftext<40> name("previous");
  // Mode 0 asks on the keyboard. The arguments after the explanation are the unit, the open status
  // and the mode.
  opef2(name, "  FPFIT input ", 11, "old", 0);
  // A name typed at the keyboard is not echoed back.
  EXPECT_EQ(con.output(), opening("FPFIT input") + " Choose FPFIT input file name\n");
  EXPECT_EQ(name.view(), pad("cat.txt", 40));
  std::string line;
  // Reading the file's record through unit 11 proves the unit is open on it.
  EXPECT_EQ(rline(11, line), read_ok);
  EXPECT_EQ(line, "first record");
}

TEST_F(files, OpenerFromKeyboardRetriesAfterAMissingFile) {
  write_file("cat.txt", "x\n");
  // two empty answers (no name: asked again, no frame), a missing file, pause, an existing one
  con.add_input("\n  \nmissing.txt\n\ncat.txt\n");
  // A 12-character field: the frame shows "missing.txt " padded to it.
  ftext<12> name("previous");
  opef2(name, "FPFIT input", 11, "old", 0);
  // The warning names the file that was tried, in the field of the name variable.
  const std::string retry = warning_head("opef2      ") + " COULD NOT OPEN FILE missing.txt \n" +
                            reason(ENOENT) + " ===> RETRYING\n" + warning_tail;
  const std::string ask = opening("FPFIT input") + " Choose FPFIT input file name\n";
  EXPECT_EQ(con.output(), ask + retry + ask);
  EXPECT_EQ(name.view(), pad("cat.txt", 12));
  EXPECT_TRUE(unit_is_open(11));
  // Nothing is left unread, so the two empty answers were taken as plain retries with no pause.
  EXPECT_EQ(con.unread_input(), "");
}

// A name longer than the variable is shown whole; a file whose replacement was declined is
// the file refused, and the frame names it, not what the variable held. Each frame says why.
// A folder (or a link to one) is no file to replace: it is never offered for replacing, and
// the frame gives the system's reason.
TEST_F(files, OpenerFrameNamesTheNameTried) {
  write_file("out.txt", "keep\n");
  std::filesystem::create_directory("dir");
  std::filesystem::create_directory_symlink("dir", "to_dir");
  // each name, then the RETURN of the pause; RETURN (no) to the one replace question
  con.add_input(
      "no_such_dir/a_rather_long_name.txt\n\nout.txt\n\n\nnone/x.txt\n\ndir\n\nto_dir\n\n"
      "ok.txt\n");
  ftext<12> name("previous");
  opef2(name, "data output", 21, "new", 0);
  const std::vector<std::string> lines = con.lines();
  // Lines without their newline, so each reason line has its last character dropped.
  const std::vector<std::string> frames = {
      " COULD NOT OPEN FILE no_such_dir/a_rather_long_name.txt",
      " REASON: the name is longer than its field of 12 characters",
      " COULD NOT OPEN FILE out.txt     ",
      " REASON: the existing file is not to be replaced",
      " COULD NOT OPEN FILE none/x.txt  ",
      reason(ENOENT).substr(0, reason(ENOENT).size() - 1),  // a folder that is not there
      " COULD NOT OPEN FILE dir         ",
      reason(EISDIR).substr(0, reason(EISDIR).size() - 1),
      " COULD NOT OPEN FILE to_dir      ",
      reason(EISDIR).substr(0, reason(EISDIR).size() - 1)};
  auto at = lines.begin();
  for (const std::string& f : frames) {
    SCOPED_TRACE(f);
    // Searching on from the last match checks that the frames come in this order.
    at = std::find(at, lines.end(), f);
    ASSERT_NE(at, lines.end());
  }
  // The field's old content is never named in a frame.
  EXPECT_FALSE(has_line(con, " COULD NOT OPEN FILE previous    "));
  EXPECT_FALSE(has_line(con, " replace existing file dir ?"));
  EXPECT_FALSE(has_line(con, " replace existing file to_dir ?"));
  EXPECT_EQ(name.view(), pad("ok.txt", 12));
  EXPECT_EQ(con.unread_input(), "");
}

TEST_F(files, OpenerAsksBeforeReplacingAndReturnLeavesTheFile) {
  write_file("out.txt", "keep\n");
  // the path, RETURN to the replace question (no), RETURN of the pause, another path
  con.add_input("out.txt\n\n\nfresh.txt\n");
  ftext<40> name;
  opef2(name, "data output", 21, "new", 0);
  EXPECT_TRUE(has_line(con, " replace existing file out.txt ?"));
  EXPECT_TRUE(has_line(con, " ===> RETRYING"));
  EXPECT_EQ(read_file("out.txt"), "keep\n");
  EXPECT_EQ(name.view(), pad("fresh.txt", 40));
  EXPECT_TRUE(std::filesystem::exists("fresh.txt"));
  EXPECT_EQ(con.unread_input(), "");
}

TEST_F(files, OpenerReplacesWhenTheUserSaysSo) {
  // Both "new" and "unknown" ask before replacing, and "y" lets the unit write over the old
  // contents.
  for (const char* status : {"new", "unknown"}) {
    SCOPED_TRACE(status);
    write_file("out.txt", "old contents\n");
    con.add_input("out.txt\ny\n");
    ftext<40> name;
    opef2(name, "data output", 21, status, 0);
    EXPECT_TRUE(has_line(con, " replace existing file out.txt ?"));
    wline(21, "new contents");
    EXPECT_EQ(unit_close(21), 0);
    EXPECT_EQ(read_file("out.txt"), "new contents\n");
  }
}

// The question is the opener's, whatever chooser the platform has: a save dialog's existing
// file is asked about (declined: a cancelled choice, then the chooser again), an open dialog's
// never.
TEST_F(files, OpenerAsksAboutAnExistingFileAnyChooserPicksForWriting) {
  write_file("out.txt", "keep\n");
  std::vector<chooser_dialog> dialogs;
  // The first pick is the existing out.txt, the second fresh.txt. Each call records which dialog
  // kind was asked for.
  set_filechooser([&dialogs](chooser_dialog d) {
    dialogs.push_back(d);
    return std::string(dialogs.size() == 1 ? "out.txt" : "fresh.txt");
  });
  con.add_input("n\n\n");  // no to the replacement, RETURN of the pause
  ftext<40> name;
  opef2(name, "data output", 21, "new", 0);
  EXPECT_TRUE(has_line(con, " replace existing file out.txt ?"));
  EXPECT_EQ(read_file("out.txt"), "keep\n");
  EXPECT_EQ(name.view(), pad("fresh.txt", 40));
  // Status "new" asks for a save dialog both times.
  EXPECT_EQ(dialogs, (std::vector<chooser_dialog>{chooser_dialog::save, chooser_dialog::save}));
  EXPECT_EQ(con.unread_input(), "");
  // Unit 21 is closed so later tests find it free.
  EXPECT_EQ(unit_close(21), 0);

  dialogs.clear();
  con.clear_output();
  set_filechooser([&dialogs](chooser_dialog d) {
    dialogs.push_back(d);
    return std::string("out.txt");
  });
  // Status "old" uses an open dialog, and an existing file raises no replace question.
  opef2(name, "FPFIT input", 11, "old", 0);
  EXPECT_EQ(con.output().find("replace"), std::string::npos);
  EXPECT_EQ(dialogs, std::vector<chooser_dialog>{chooser_dialog::open});
  EXPECT_EQ(unit_close(11), 0);
}

// A name is kept in the caller's field: one longer than the field is refused before any file is
// touched, whichever way it came (the console chooser, the platform's chooser, a command file).
// Neither the whole name nor the name cut to the field is opened, created or offered for
// replacing, nothing is echoed for it, the frame gives the field's length, and the next answer
// is taken. A name that fills the field exactly is taken.
TEST_F(files, OpenerRefusesANameLongerThanItsField) {
  const std::string fits = "exactly_9";     // 9 characters: fills the field
  const std::string longer = "exactly_10";  // 10: the cut name would be "exactly_1"
  const std::string frame = warning_head("opef2      ") + " COULD NOT OPEN FILE " + longer + "\n" +
                            " REASON: the name is longer than its field of 9 characters\n" +
                            " ===> RETRYING\n";
  // The three ways a name can reach the opener; each pass must end the same way.
  enum class door { console_chooser, platform_chooser, command_file };
  for (const door d : {door::console_chooser, door::platform_chooser, door::command_file}) {
    SCOPED_TRACE(static_cast<int>(d));
    con.clear_output();
    // Rewritten each pass: an existing file under the long name would bring a replace question if
    // the name were not refused first.
    write_file(longer, "keep\n");  // an existing file: "new" must not offer to replace it
    std::vector<std::string> picks = {longer, fits};
    if (d == door::console_chooser) {
      con.add_input(longer + "\n\n" + fits + "\n");  // the name, the pause, the next name
    } else if (d == door::platform_chooser) {
      set_filechooser([&picks](chooser_dialog) {
        std::string p = picks.front();
        picks.erase(picks.begin());
        return p;
      });
      con.add_input("\n");  // the pause
    } else {
      write_file("cmd.txt", longer + "\n" + fits + "\n");
      ASSERT_EQ(unit_open(15, "cmd.txt", open_status::old_file), 0);
      // The command file becomes standard input, and level-2 output is switched off as a command
      // file would have it.
      iocom.isiu = 15;
      iocom.lcomf = true;
      iocom.lwito(2) = false;
      con.add_input("\n");  // the pause of the warning is taken from the keyboard
    }
    ftext<9> name("previous");
    opef2(name, "data output", 21, "new", 0);
    const std::string out = con.output();
    EXPECT_NE(out.find(frame), std::string::npos) << out;
    EXPECT_EQ(out.find("replace"), std::string::npos);
    EXPECT_EQ(out.find("New value = exactly_1"), std::string::npos);
    // Nine characters fill the field, so the name comes back with no padding.
    EXPECT_EQ(name.view(), fits);
    EXPECT_EQ(unit_name(21), fits);
    EXPECT_EQ(read_file(longer), "keep\n");
    EXPECT_FALSE(std::filesystem::exists("exactly_1"));
    EXPECT_EQ(con.unread_input(), "");
    EXPECT_EQ(unit_close(21), 0);
    // Undo this pass: remove the created file, clear the chooser, close unit 15 and give back the
    // keyboard settings, so the next pass starts clean.
    std::filesystem::remove(fits);
    set_filechooser(nullptr);
    unit_close(15);
    iocom.isiu = 5;
    iocom.lcomf = false;
    iocom.lwito(2) = true;
  }
}

// The caller gets the name opened back, whichever way the name came: the keyboard, a command
// file, or the field itself (mode 1, where the caller's field may hold blanks around it).
TEST_F(files, OpenerHandsBackTheNameOpened) {
  // Twenty characters: exactly fills the first field.
  const std::string longname = "a_long_file_name.txt";  // 20 characters
  write_file(longname, "x\n");
  {
    con.add_input(longname + "\n");
    ftext<20> name;
    std::string whole = "stale";
    // The optional last argument receives the name opened, replacing what it held.
    opef2(name, "data", 11, "old", 0, &whole);
    EXPECT_EQ(name.view(), longname);
    EXPECT_EQ(whole, longname);
    unit_close(11);
  }
  {
    write_file("cmd.txt", longname + "\n");
    ASSERT_EQ(unit_open(15, "cmd.txt", open_status::old_file), 0);
    // Only isiu is switched here, not lcomf. The name is still read as an answer and handed back
    // whole.
    const int32_t console_in = iocom.isiu;
    iocom.isiu = 15;
    iocom.lwito(2) = false;
    ftext<24> name;
    std::string whole;
    opef2(name, "data", 11, "old", 0, &whole);
    EXPECT_EQ(whole, longname);
    unit_close(11);
    unit_close(15);
    iocom.isiu = console_in;
  }
  {
    std::string field = "  " + longname + "   ";
    std::string whole;
    // Mode 1 takes the name from the field, and the blanks around it do not reach the returned
    // name.
    opef2(std::span<char>(field), "data", 11, "old", 1, &whole);
    EXPECT_EQ(whole, longname);
    unit_close(11);
  }
}

TEST_F(files, OpenerLongExplanationCutsTheQuestion) {
  write_file("c.txt", "");
  con.add_input("c.txt\n");
  ftext<40> name;
  const std::string expl = "an explanation of thirty-six letters";  // + " file name": 46
  opef2(name, expl, 11, "old", 0);
  // "<expl> file name" (46 characters) is cut to 40, which leaves only "fil" of "file".
  EXPECT_TRUE(has_line(con, " Choose an explanation of thirty-six letters fil"));
}

TEST_F(files, OpenerModeOneOpensWithoutQuestion) {
  write_file("poly.txt", "3 1\n");
  ftext<35> name("poly.txt");
  // Mode 1 opens the name in the field at once: only the opening heading is printed.
  opef2(name, "polygon", 61, "old", 1);
  EXPECT_EQ(con.output(), opening("polygon"));
  EXPECT_TRUE(unit_is_open(61));
}

TEST_F(files, OpenerModeOneStopsTheRunOnFailure) {
  con.add_input("\n");  // the pause of the error frame
  ftext<12> name("nothing.txt");
  try {
    // In mode 1 a failure stops the run: the error frame gives the reason and the unit, waits for
    // RETURN, then throws run_stop with status 1.
    opef2(name, "polygon", 61, "old", 1);
    FAIL() << "the opener returned without a file";
  } catch (const run_stop& s) {
    EXPECT_EQ(s.status, 1);
  }
  EXPECT_EQ(con.output(), opening("polygon") + error_head("opef2      ") +
                              " COULD NOT OPEN FILE nothing.txt \n" + reason(ENOENT) +
                              " for unit =   61\n"
                              " ===> STOPPING EXECUTION\n" +
                              error_tail);
}

// A file to be written that another unit holds: named by the caller (mode 1) the run stops
// after the frame that names the file and the unit holding it; the file is not touched.
TEST_F(files, OpenerModeOneStopsOnAFileHeldByAnotherUnit) {
  ASSERT_EQ(unit_open(22, "sish.txt", open_status::new_file), 0);
  wline(22, "table");
  con.add_input("\n");  // the pause of the error frame
  ftext<12> name("sish.txt");
  try {
    // Unit 22 still holds sish.txt, so opening it again on unit 50 stops the run before the file
    // is touched.
    opef2(name, "postcript plot", 50, "unknown", 1);
    FAIL() << "the opener returned without a file";
  } catch (const run_stop& s) {
    EXPECT_EQ(s.status, 1);
  }
  EXPECT_EQ(con.output(), opening("postcript plot") + error_head("opef2      ") +
                              " FILE sish.txt IS ALREADY OPEN\n"
                              " ON UNIT =   22\n"
                              " ===> STOPPING EXECUTION\n" +
                              error_tail);
  EXPECT_FALSE(unit_is_open(50));
  EXPECT_EQ(unit_close(22), 0);
  EXPECT_EQ(read_file("sish.txt"), "table\n");
}

TEST_F(files, OpenerOtherModeAsksAfterAFailure) {
  write_file("there.txt", "");
  con.add_input("\nthere.txt\n");  // the pause, then the chooser's answer
  ftext<10> name("gone.txt");
  // Mode 7 first tries the name in the field, as mode 1 does. On failure it warns and then asks,
  // as mode 0 does.
  opef2(name, "data", 11, "old", 7);
  EXPECT_EQ(con.output(), opening("data") + warning_head("opef2      ") +
                              " COULD NOT OPEN FILE gone.txt  \n" + reason(ENOENT) +
                              " ===> RETRYING\n" + warning_tail + opening("data") +
                              " Choose data file name\n");
  // The chosen name is padded to the 10-character field.
  EXPECT_EQ(name.view(), "there.txt ");
}

TEST_F(files, OpenerFromCommandFileReadsTheNameAsAnAnswer) {
  write_file("exists.txt", "keep\n");
  write_file("cmd.txt", "exists.txt\nnew.txt\n");
  ASSERT_EQ(unit_open(15, "cmd.txt", open_status::old_file), 0);
  iocom.isiu = 15;
  iocom.lcomf = true;
  iocom.lwito(2) = false;
  con.add_input("\n");  // the pause of the warning is taken from the keyboard
  ftext<40> name("default.txt");
  opef2(name, "data output", 21, "new", 0);
  // Answers from a command file are echoed with the name padded to the field. "new" refuses the
  // existing file with the system's reason, and the tail asks to resume commands.
  const std::string ask = opening("data output") + " Enter data output file name\n";
  // "new" never replaces a file named in a command file.
  EXPECT_EQ(con.output(), ask + " New value = " + pad("exists.txt", 40) + "\n" +
                              warning_head("opef2      ") + " COULD NOT OPEN FILE " +
                              pad("exists.txt", 40) + "\n" + reason(EEXIST) + " ===> RETRYING\n" +
                              warning_tail_commands + ask + " New value = " + pad("new.txt", 40) +
                              "\n");
  EXPECT_EQ(read_file("exists.txt"), "keep\n");
  EXPECT_EQ(name.view(), pad("new.txt", 40));
  EXPECT_EQ(unit_name(21), "new.txt");
}

TEST_F(files, OpenerFromCommandFileEmptyAnswerKeepsTheName) {
  write_file("default.txt", "");
  write_file("cmd.txt", "\n");
  ASSERT_EQ(unit_open(15, "cmd.txt", open_status::old_file), 0);
  iocom.isiu = 15;
  iocom.lwito(2) = false;
  ftext<40> name("default.txt");
  // An empty answer from the command file keeps the name already in the field.
  opef2(name, "data", 11, "old", 0);
  EXPECT_EQ(name.view(), pad("default.txt", 40));
  EXPECT_EQ(unit_name(11), "default.txt");
}

// ---- file table -------------------------------------------------------------------------------

std::string slot_block(int i, std::string_view expl, std::string_view name, char open, int unit) {
  // Layout of one slot: index, explanation and file name each padded to 40, T or F for opened, and
  // the unit.
  return " FILE INDEX   =  " + std::to_string(i) + "\n" + "  explanation : " + pad(expl, 40) +
         "\n" + "     filename = " + pad(name, 40) + "\n" + "       opened : " + open + "\n" +
         "         unit = " + std::to_string(unit) + "\n" + " " + std::string(14, '-') + "\n";
}

// Whole table: title, input count and blocks, then output count and blocks, all between hyphen
// rows.
std::string listing(const std::vector<std::string>& in, const std::vector<std::string>& out) {
  std::string s = hyphens + "              I/O FILES STATUS              \n" + hyphens;
  s += " NUMBER OF  INPUT FILES   =  " + std::to_string(in.size()) + "\n" + hyphens;
  for (const std::string& b : in) s += b;
  s += hyphens + " NUMBER OF OUTPUT FILES   =  " + std::to_string(out.size()) + "\n" + hyphens;
  for (const std::string& b : out) s += b;
  return s;
}

TEST_F(files, TableStartsWithClosedSlots) {
  // A name left over from earlier must be blanked by initfio.
  fiocom.infnam(1) = "left over";
  initfio(1, 2, 0);
  EXPECT_EQ(con.output(),
            sub_head("initfio    ") + hyphens + "        INITIALIZING I/O FILES              \n" +
                hyphens +
                listing({slot_block(1, "", "", 'F', 11)},
                        {slot_block(1, "", "", 'F', 21), slot_block(2, "", "", 'F', 22)}));
  EXPECT_EQ(fiocom.ninf, 1);
  EXPECT_EQ(fiocom.noutf, 2);
  EXPECT_EQ(fiocom.infnam(1).view(), pad("", 40));
}

TEST_F(files, TableRejectsCountsOutsideItsCapacity) {
  const std::string box_stars = " " + std::string(36, '*') + "\n";
  struct case_ {
    int32_t nin, nout;
    std::string value_lines;
  } cases[] = {
      {2, 1, "     number of  input files   =  2\n max number of  input files   =  1\n"},
      {-1, 1, "     number of  input files   = -1\n max number of  input files   =  1\n"},
      {1, 3, "     number of output files   =  3\n max number of output files   =  2\n"},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.value_lines);
    con.clear_output();
    try {
      initfio(c.nin, c.nout, 0);
      FAIL() << "the run went on";
    } catch (const run_stop& s) {
      EXPECT_EQ(s.status, 1);
    }
    EXPECT_EQ(con.output(), sub_head("initfio    ") + hyphens +
                                "        INITIALIZING I/O FILES              \n" + hyphens +
                                box_stars + " ***           ERROR              ***\n" + box_stars +
                                c.value_lines + box_stars);
  }
}

TEST_F(files, InputSlotOpensOnceAndClosesOnce) {
  initfio(1, 2, 0);
  write_file("cat.txt", "");
  con.clear_output();
  con.add_input("cat.txt\n");
  // Opening a slot asks through opef2, stores the explanation and name and marks the slot T, then
  // prints the table.
  opefin(1, "FPFIT input", 0);
  const std::vector<std::string> closed_out = {slot_block(1, "", "", 'F', 21),
                                               slot_block(2, "", "", 'F', 22)};
  EXPECT_EQ(con.output(),
            hyphens + " OPENING  INPUT FILE  1\n" + hyphens + opening("FPFIT input") +
                " Choose FPFIT input file name\n" +
                listing({slot_block(1, "FPFIT input", "cat.txt", 'T', 11)}, closed_out));
  EXPECT_TRUE(fiocom.iopin(1));
  EXPECT_TRUE(unit_is_open(11));

  con.clear_output();
  // A second open of a slot already open asks nothing and keeps the first explanation.
  opefin(1, "HASH input", 0);  // no question, the explanation stays
  EXPECT_EQ(con.output(),
            hyphens + " INPUT FILE  1 ALREADY OPENED !\n" + hyphens +
                listing({slot_block(1, "FPFIT input", "cat.txt", 'T', 11)}, closed_out));

  con.clear_output();
  clofin(1, 0);
  EXPECT_EQ(con.output(),
            hyphens + " INPUT FILE " + pad("cat.txt", 40) + " CLOSED\n" + hyphens +
                listing({slot_block(1, "FPFIT input", "cat.txt", 'F', 11)}, closed_out));
  EXPECT_FALSE(unit_is_open(11));

  con.clear_output();
  // Closing twice only reports that the slot is already closed.
  clofin(1, 0);
  EXPECT_EQ(con.output(),
            hyphens + " INPUT FILE " + pad("cat.txt", 40) + " ALREADY CLOSED !\n" + hyphens +
                listing({slot_block(1, "FPFIT input", "cat.txt", 'F', 11)}, closed_out));
}

TEST_F(files, SlotOutsideTheCountsOnlyLists) {
  // No input slots: index 1 is outside for inputs, and 3 stands for outside on outputs.
  initfio(0, 2, 0);
  const std::string table =
      listing({}, {slot_block(1, "", "", 'F', 21), slot_block(2, "", "", 'F', 22)});
  for (int32_t i : {0, 1, 3}) {
    SCOPED_TRACE(i);
    con.clear_output();
    opefin(i, "FPFIT input", 0);
    opefou(i == 1 ? 3 : i, "data output", 0);
    clofin(i, 0);
    clofou(i == 1 ? 3 : i, 0);
    // Each of the four calls on a slot outside the counts prints only the table.
    EXPECT_EQ(con.output(), table + table + table + table);
  }
}

TEST_F(files, OutputSlotWritesAndReportsAFailedClose) {
  // /dev/full opens for writing but refuses every write, which makes the close fail.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  initfio(1, 2, 0);
  set_filechooser([](chooser_dialog) { return std::string("/dev/full"); });
  // The device exists, so the opener asks whether to replace it.
  con.add_input("y\n");  // the device exists: replace it (it is only opened for writing)
  opefou(2, "extracted si-sh output", 0);
  ASSERT_TRUE(fiocom.iopou(2));
  wline(fiocom.iouf(2), "a record that cannot be written");
  con.clear_output();
  con.add_input("\n");  // the pause of the warning
  clofou(2, 0);
  const std::string out = con.output();
  EXPECT_NE(out.find(warning_head("clofou     ") + " COULD NOT WRITE OR CLOSE FILE " +
                     pad("/dev/full", 40) + "\n"),
            std::string::npos)
      << out;
  // After the failed close the slot is marked closed anyway.
  EXPECT_FALSE(fiocom.iopou(2));
}

TEST_F(files, OutputSlotOpensNewFile) {
  initfio(1, 2, 0);
  con.add_input("written.txt\n");
  opefou(1, "FPFIT output", 0);
  EXPECT_TRUE(has_line(con, " OPENING OUTPUT FILE  1"));
  wline(fiocom.iouf(1), "line");
  con.clear_output();
  clofou(1, 0);
  EXPECT_EQ(read_file("written.txt"), "line\n");
  EXPECT_TRUE(has_line(con, " OUTPUT FILE " + pad("written.txt", 40) + " CLOSED"));
}

// ---- command files ----------------------------------------------------------------------------

const std::string altsio_menu = sub_head("altsio     ") + hyphens + " ALTERNATE STANDARD INPUT\n" +
                                hyphens +
                                " START COMMAND FILE ..............5001\n"
                                " EXIT COMMAND FILE AND CONTINUE...5002\n"
                                " EXIT COMMAND FILE AND QUIT ......5003\n"
                                " EXIT THIS SUBROUTINE ..............99\n" +
                                at_line;

// Prompt of the menu choice at level 2, with 99 as default.
const std::string choice_default =
    dots + " Enter your choice\n or return for default value\n Default =           99\n";

TEST_F(files, CommandMenuReturnLeavesIt) {
  con.add_input("\n");
  ftext<35> cfile;
  int32_t irep = 5000;
  // RETURN takes the default 99, which leaves the menu with no command file started.
  altsio(15, cfile, irep, 0);
  EXPECT_EQ(irep, 99);
  EXPECT_EQ(con.output(), altsio_menu + choice_default + " New value =            99\n" + dots);
  EXPECT_FALSE(iocom.lcomf);
}

TEST_F(files, CommandFileStartsAndEnds) {
  write_file("cmd.txt", "42\n5002\n");
  // 5001 starts a command file and the next answer names it. From then on answers come from the
  // file, while pauses of frames stay on the keyboard.
  con.add_input("5001\ncmd.txt\n");
  ftext<35> cfile;
  int32_t irep = 5000;
  altsio(15, cfile, irep, 0);
  EXPECT_EQ(irep, 5001);
  EXPECT_EQ(con.output(), altsio_menu + choice_default + " New value =          5001\n" + dots +
                              sub_head("beginaltsi ") + opening("alternate standard input") +
                              " Choose alternate standard input file name\n"
                              " Standard input redirected from\n"
                              "    Command file: cmd.txt\n"
                              " Response to error or warning\n"
                              "    remains from keyboard\n"
                              " Level 2 standard output disabled\n" +
                              at_line);
  EXPECT_EQ(iocom.isiu, 15);
  EXPECT_TRUE(iocom.lcomf);
  EXPECT_FALSE(iocom.lwito(2));

  int32_t n = 0;
  int32_t ierr = 0;
  inintegdef(n, "count", n, ierr);  // answered by the command file
  EXPECT_EQ(n, 42);

  con.clear_output();
  // The file supplies 5002, so the menu runs without default lines or dots. endaltsi then closes
  // the file and restores unit 5 and level 2.
  altsio(15, cfile, irep, 0);  // the menu and its choice, read from the file
  EXPECT_EQ(irep, 5002);
  EXPECT_EQ(con.output(), altsio_menu +
                              " Enter your choice\n"
                              " New value =          5002\n" +
                              sub_head("endaltsi   ") +
                              " Command file cmd.txt closed\n"
                              " Standard input redirected from keyboard\n"
                              " Level 2 standard output enabled\n");
  EXPECT_EQ(iocom.isiu, 5);
  EXPECT_FALSE(iocom.lcomf);
  EXPECT_TRUE(iocom.lwito(2));
  EXPECT_FALSE(unit_is_open(15));
}

TEST_F(files, CommandFileEndAndQuit) {
  write_file("cmd.txt", "5003\n");
  ftext<35> cfile("cmd.txt");
  // Mode 1 opens the named file without a question.
  beginaltsi(15, cfile, 1);
  int32_t irep = 5000;
  altsio(15, cfile, irep, 0);
  // 5003 ends the command file and returns 9999.
  EXPECT_EQ(irep, 9999);
  EXPECT_FALSE(iocom.lcomf);
}

TEST_F(files, CommandFileStartWhileOpenAndEndWhileClosedChangeNothing) {
  write_file("cmd.txt", "5001\n");
  ftext<35> cfile("cmd.txt");
  beginaltsi(15, cfile, 1);
  con.clear_output();
  con.add_input("\n");  // the pause, from the keyboard
  int32_t irep = 5000;
  // 5001 while a file is open only warns. The pause is taken from the keyboard and the file stays
  // in use.
  altsio(15, cfile, irep, 0);
  EXPECT_EQ(con.output(), altsio_menu + " Enter your choice\n New value =          5001\n" +
                              warning_head("beginaltsi ") +
                              " COMMAND FILE ALREADY OPEN\n ==> NO ACTION\n" +
                              warning_tail_commands);
  EXPECT_EQ(iocom.isiu, 15);
  EXPECT_TRUE(iocom.lcomf);
  endaltsi(15, cfile, 0);

  for (int32_t choice : {5002, 5003}) {
    SCOPED_TRACE(choice);
    con.clear_output();
    // Each choice is followed by the RETURN of the warning's pause; 5003 still gives 9999 with no
    // file open.
    con.add_input(std::to_string(choice) + "\n\n");
    altsio(15, cfile, irep, 0);
    EXPECT_EQ(irep, choice == 5003 ? 9999 : 5002);
    const std::string out = con.output();
    EXPECT_NE(out.find(warning_head("endaltsi   ") + " NO OPEN COMMAND FILE\n ==> NO ACTION\n" +
                       warning_tail),
              std::string::npos)
        << out;
  }
}

TEST_F(files, CommandMenuUnknownAnswer) {
  con.add_input("17\n99\n");
  ftext<35> cfile;
  int32_t irep = 0;
  // In mode 0 an unknown choice shows the menu again.
  altsio(15, cfile, irep, 0);  // mode 0: the menu again
  EXPECT_EQ(irep, 99);
  EXPECT_EQ(con.output(), altsio_menu + choice_default + " New value =            17\n" + dots +
                              altsio_menu + choice_default + " New value =            99\n" + dots);

  con.clear_output();
  con.add_input("17\n\n");
  // In mode 1 the same answer stops the run after the error frame and its pause.
  EXPECT_THROW(altsio(15, cfile, irep, 1), run_stop);
  const std::string out = con.output();
  EXPECT_NE(out.find(error_head("altsio     ") +
                     " Unknown answer irep =     17\n ===> STOPPING EXECUTION\n" + error_tail),
            std::string::npos)
      << out;
}

TEST_F(files, CommandFileThatEndsHandsTheQuestionToTheKeyboard) {
  write_file("cmd.txt", "7\n");
  ftext<35> cfile("cmd.txt");
  beginaltsi(15, cfile, 1);
  int32_t n = 0;
  int32_t ierr = 0;
  inintegdef(n, "first", n, ierr);
  EXPECT_EQ(n, 7);
  con.clear_output();
  con.add_input("8\n");
  // The file has no second answer, so the question is cut after its first line. endaltsi runs and
  // the whole prompt is asked again on the keyboard, with the earlier 7 as default.
  inintegdef(n, "second", n, ierr);
  EXPECT_EQ(n, 8);
  EXPECT_EQ(con.output(), " Enter second\n" + sub_head("endaltsi   ") +
                              " Command file cmd.txt closed\n"
                              " Standard input redirected from keyboard\n"
                              " Level 2 standard output enabled\n" +
                              dots +
                              " Enter second\n"
                              " or return for default value\n"
                              " Default =            7\n"
                              " New value =             8\n" +
                              dots);
  EXPECT_EQ(iocom.isiu, 5);
  EXPECT_FALSE(iocom.lcomf);
  EXPECT_FALSE(unit_is_open(15));
}

TEST_F(files, CommandFileThatEndsWithNoKeyboardLeftEndsTheRun) {
  write_file("cmd.txt", "");
  ftext<35> cfile("cmd.txt");
  beginaltsi(15, cfile, 1);
  int32_t n = 0;
  int32_t ierr = 0;
  try {
    // Both the command file and the keyboard are empty, so the run stops with status 1 and the
    // command-file flag is cleared.
    ininteg1(n, "your choice", ierr);
    FAIL() << "the prompt returned";
  } catch (const run_stop& s) {
    EXPECT_EQ(s.status, 1);
  }
  EXPECT_FALSE(iocom.lcomf);
}

}  // namespace
}  // namespace tavrin
