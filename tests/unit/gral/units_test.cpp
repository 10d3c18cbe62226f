#include "gral/units.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "gral/sio.h"
#include "support/console.h"
#include "support/unprivileged.h"

namespace tavrin {
namespace {

TEST(console, WritesLinesAndReadsRecordsWithoutLineEnds) {
  console_capture con("first\r\nsecond\nlast without end");
  wline(6, " hello");
  wline(iocom.isou, "");
  EXPECT_EQ(con.output(), " hello\n\n");
  std::string line;
  EXPECT_EQ(rline(5, line), read_ok);
  EXPECT_EQ(line, "first");  // the CR belongs to the line end
  EXPECT_EQ(rline(5, line), read_ok);
  EXPECT_EQ(line, "second");
  EXPECT_EQ(rline(5, line), read_ok);
  EXPECT_EQ(line, "last without end");
  EXPECT_EQ(rline(5, line, read_kind::file), read_eof);
  EXPECT_EQ(rline(5, line, read_kind::file), read_eof);  // and stays at its end
}

// A text typed or read from a file may hold ESC (27), BEL (7), NUL or DEL (127): whatever
// writes it on the console, each such byte shows as "?" so that it cannot drive the terminal;
// TAB and the 8-bit degree sign pass through. A file unit keeps every byte.
TEST(console, ControlBytesShownAsQuestionMarks) {
  test_dir dir;
  console_capture con;
  struct {
    std::string text, shown;
  } const cases[] = {
      {"plain title", "plain title"},
      {std::string("a\x1b[2Jb"), "a?[2Jb"},
      {std::string("bell\x07"), "bell?"},
      {std::string("del\x7f"), "del?"},
      {std::string("nul\0x", 5), "nul?x"},
      {std::string("cr\rff\f"), "cr?ff?"},
      {"tab\tkept", "tab\tkept"},
      {std::string("12\xA1N"), std::string("12\xA1N")},
      {"", ""},
  };
  std::string file_text;
  ASSERT_EQ(unit_open(21, "bytes.txt", open_status::new_file), 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    con.clear_output();
    wline(iocom.isou, c.text);
    EXPECT_EQ(con.output(), c.shown + "\n");
    con.clear_output();
    wline(5, c.text);  // the console's other unit is the same screen
    EXPECT_EQ(con.output(), c.shown + "\n");
    // Records handed over whole keep their line ends, and only those.
    con.clear_output();
    wlines(iocom.isou, c.text + "\n" + c.text + "\n");
    EXPECT_EQ(con.output(), c.shown + "\n" + c.shown + "\n");
    wline(21, c.text);
    file_text += c.text + "\n";
  }
  // One record is one console line: a line end inside it is a control byte like the others.
  con.clear_output();
  wline(iocom.isou, "one\ntwo");
  EXPECT_EQ(con.output(), "one?two\n");
  wline(21, "one\ntwo");
  file_text += "one\ntwo\n";
  ASSERT_EQ(unit_close(21), 0);
  EXPECT_EQ(read_file("bytes.txt"), file_text);
}

TEST(console, EndOfKeyboardByKindOfRead) {
  {
    console_capture con("");
    std::string line = "x";
    EXPECT_EQ(rline(5, line, read_kind::pause), read_eof);
    EXPECT_EQ(rline(5, line, read_kind::decision), read_eof);
    EXPECT_EQ(con.output(), "");
  }
  {
    console_capture con("");
    std::string line;
    try {
      rline(iocom.isiu, line, read_kind::answer);
      ADD_FAILURE() << "the run should stop";
    } catch (const run_stop& s) {
      EXPECT_EQ(s.status, 1);
    }
    EXPECT_EQ(con.output(), " END OF STANDARD INPUT ==> STOPPING EXECUTION\n");
  }
}

TEST(console, FailedKeyboardEndsLikeEndOfInput) {
  console_capture con;
  std::istringstream in("never read\n");
  std::ostringstream out;
  in.setstate(std::ios::badbit);
  bind_console(&in, &out);
  std::string line;
  EXPECT_EQ(rline(5, line, read_kind::pause), read_eof);
  EXPECT_EQ(rline(5, line, read_kind::file), read_error);
  EXPECT_THROW(rline(5, line, read_kind::answer), run_stop);
  EXPECT_EQ(out.str(), " END OF STANDARD INPUT ==> STOPPING EXECUTION\n");
  bind_console(nullptr, nullptr);
}

// Counts the flushes of the screen, to see that a prompt is on screen before the read.
struct sync_counter : std::stringbuf {
  int syncs = 0;
  int sync() override {
    ++syncs;
    return 0;
  }
};

TEST(console, ScreenIsFlushedBeforeEveryKeyboardRead) {
  console_capture con;
  std::istringstream in("a\n");
  sync_counter buf;
  std::ostream out(&buf);
  bind_console(&in, &out);
  wline(6, " question");
  EXPECT_EQ(buf.syncs, 0);  // no flush per line
  std::string line;
  rline(5, line, read_kind::answer);
  EXPECT_GE(buf.syncs, 1);
  bind_console(nullptr, nullptr);
}

TEST(file_units, OpenStatusRules) {
  test_dir dir;
  write_file("there.txt", "x\n");
  EXPECT_NE(unit_open(11, "missing.txt", open_status::old_file), 0);
  EXPECT_FALSE(unit_is_open(11));
  EXPECT_NE(unit_open(11, "there.txt", open_status::new_file), 0);
  EXPECT_NE(unit_open(11, ".", open_status::unknown), 0);          // a directory is not a file
  EXPECT_NE(unit_open(5, "there.txt", open_status::old_file), 0);  // the console is never opened
  EXPECT_NE(unit_open(11, "     ", open_status::unknown), 0);
  EXPECT_EQ(unit_open(11, "there.txt      ", open_status::old_file), 0);  // a padded field
  EXPECT_TRUE(unit_is_open(11));
  EXPECT_EQ(unit_name(11), "there.txt");
  EXPECT_EQ(unit_open(21, "fresh.txt", open_status::new_file), 0);
  EXPECT_TRUE(std::filesystem::exists("fresh.txt"));  // created at its opening
  EXPECT_EQ(unit_close(11), 0);
  EXPECT_EQ(unit_close(21), 0);
  EXPECT_FALSE(unit_is_open(11));
  EXPECT_EQ(unit_name(11), "");
  EXPECT_EQ(read_file("there.txt"), "x\n");  // closed without writing: untouched
}

TEST(file_units, DirectionFollowsFirstUse) {
  test_dir dir;
  write_file("f.txt", "one\r\ntwo\n");
  ASSERT_EQ(unit_open(21, "f.txt", open_status::unknown), 0);
  std::string line;
  EXPECT_EQ(rline(21, line), read_ok);
  EXPECT_EQ(line, "one");
  unit_rewind(21);
  EXPECT_EQ(rline(21, line), read_ok);
  EXPECT_EQ(line, "one");
  EXPECT_EQ(rline(21, line), read_ok);
  EXPECT_EQ(line, "two");
  EXPECT_EQ(rline(21, line), read_eof);
  unit_rewind(21);
  wline(21, "new");  // the first write after a rewind replaces the file
  EXPECT_EQ(unit_close(21), 0);
  EXPECT_EQ(read_file("f.txt"), "new\n");

  ASSERT_EQ(unit_open(21, "f.txt", open_status::old_file), 0);
  wline(21, "a");
  wline(21, "b");
  unit_rewind(21);
  EXPECT_EQ(rline(21, line), read_ok);
  EXPECT_EQ(line, "a");
  wline(21, "c");  // writing after a read replaces what followed
  EXPECT_EQ(unit_close(21), 0);
  EXPECT_EQ(read_file("f.txt"), "a\nc\n");
}

TEST(file_units, LongRecordIsReadWhole) {
  test_dir dir;
  const std::string big(200000, 'z');
  write_file("long.txt", big + "\nend");
  ASSERT_EQ(unit_open(11, "long.txt", open_status::old_file), 0);
  std::string line;
  EXPECT_EQ(rline(11, line), read_ok);
  EXPECT_EQ(line.size(), big.size());
  EXPECT_EQ(rline(11, line), read_ok);
  EXPECT_EQ(line, "end");
  EXPECT_EQ(rline(11, line), read_eof);
  unit_close(11);
}

// A record beyond 1 MiB is a read error of its file: it is skipped whole and the next record
// reads as usual; a record of exactly 1 MiB is still a record.
TEST(file_units, RecordBeyondOneMebibyteIsReadError) {
  test_dir dir;
  const std::size_t mib = std::size_t{1} << 20;
  write_file("huge.txt", "first\n" + std::string(mib + 1, 'z') + "\nafter\n" +
                             std::string(mib, 'y') + "\n" + std::string(3 * mib, '\0'));
  ASSERT_EQ(unit_open(11, "huge.txt", open_status::old_file), 0);
  std::string line;
  EXPECT_EQ(rline(11, line), read_ok);
  EXPECT_EQ(line, "first");
  EXPECT_EQ(rline(11, line), read_error);
  EXPECT_EQ(rline(11, line), read_ok);
  EXPECT_EQ(line, "after");
  EXPECT_EQ(rline(11, line), read_ok);
  EXPECT_EQ(line.size(), mib);
  EXPECT_EQ(rline(11, line), read_error);  // the unterminated last record, all NUL bytes
  EXPECT_EQ(rline(11, line), read_eof);
  unit_close(11);
  // Read as answers (a command file): the same read error, then the next answer.
  ASSERT_EQ(unit_open(15, "huge.txt", open_status::old_file), 0);
  EXPECT_EQ(rline(15, line, read_kind::answer), read_ok);
  EXPECT_EQ(rline(15, line, read_kind::answer), read_error);
  EXPECT_EQ(rline(15, line, read_kind::answer), read_ok);
  EXPECT_EQ(line, "after");
  unit_close(15);
}

// Only a regular file is opened for reading: a directory, a FIFO or a device (which would block
// or never end) is a file that could not be opened; output may still go to /dev/null.
TEST(file_units, ReadingNeedsARegularFile) {
  test_dir dir;
  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  EXPECT_NE(unit_open(11, "pipe", open_status::old_file), 0);
  EXPECT_NE(unit_open(11, "/dev/zero", open_status::old_file), 0);
  EXPECT_NE(unit_open(11, ".", open_status::old_file), 0);
  EXPECT_FALSE(unit_is_open(11));
  // Opened for either direction, a FIFO is still not read.
  ASSERT_EQ(unit_open(21, "pipe", open_status::unknown), 0);
  std::string line;
  EXPECT_EQ(rline(21, line), read_error);
  unit_close(21);
  ASSERT_EQ(unit_open(21, "/dev/null", open_status::unknown), 0);
  wline(21, "gone");
  EXPECT_EQ(unit_close(21), 0);
}

// A file is open on one unit at a time: a second unit may not open for writing a file that
// another one holds, by whatever name (the same text, a padded field, "./", a hard or a symbolic
// link), and what the first unit has written stays whole. Reading it is not refused, nor is a
// device, which any number of units may write.
TEST(file_units, FileHeldByAnotherUnitIsNotOpenedForWriting) {
  test_dir dir;
  write_file("other.txt", "");
  ASSERT_EQ(unit_open(21, "table.txt", open_status::new_file), 0);
  wline(21, "first line");
  std::filesystem::create_hard_link("table.txt", "hard.txt");
  std::filesystem::create_symlink("table.txt", "soft.txt");
  const struct case_ {
    const char* name;
    open_status status;
    int rc;
    int32_t holder;
  } cases[] = {
      {"table.txt", open_status::unknown, open_held, 21},
      {"table.txt", open_status::new_file, open_held, 21},
      {"table.txt    ", open_status::unknown, open_held, 21},
      {"./table.txt", open_status::unknown, open_held, 21},
      {"hard.txt", open_status::unknown, open_held, 21},
      {"soft.txt", open_status::unknown, open_held, 21},
      {"table.txt", open_status::old_file, 0, 21},  // read: not refused
      {"other.txt", open_status::unknown, 0, 0},
      {"/dev/null", open_status::unknown, 0, 0},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(unit_holding(c.name, 22), c.holder);
    EXPECT_EQ(unit_open(22, c.name, c.status), c.rc);
    EXPECT_EQ(unit_is_open(22), c.rc == 0);
    unit_close(22);
  }
  EXPECT_EQ(unit_holding("table.txt", 21), 0);  // its own unit does not count
  ASSERT_EQ(unit_open(23, "/dev/null", open_status::unknown), 0);
  EXPECT_EQ(unit_open(24, "/dev/null", open_status::unknown), 0);
  wline(21, "second line");
  EXPECT_EQ(unit_close(21), 0);
  EXPECT_EQ(read_file("table.txt"), "first line\nsecond line\n");
  unit_close(23);
  unit_close(24);
}

// Where the file no longer exists (another program removed it), the place the unit's name gave
// it when the unit was named decides: its folder, known by device and index node, and its last
// name. So a unit that has written to a file removed under it, and one named but not written
// yet, both still hold it under whatever name reaches that place: "./", a detour through a
// subfolder and "..", the whole path, a folder reached through a symbolic link, a symbolic link
// left pointing at it. A name of another place is not held.
TEST(file_units, FileGoneIsHeldByItsPlace) {
  test_dir dir;
  std::filesystem::create_directory("sub");
  std::filesystem::create_directory_symlink(".", "here");
  ASSERT_EQ(unit_open(21, "written.txt", open_status::unknown), 0);
  wline(21, "x");
  ASSERT_EQ(unit_flush(21), 0);
  ASSERT_EQ(unit_open(22, "waiting.txt", open_status::unknown), 0);
  ASSERT_EQ(unit_open(23, "sub/deep.txt", open_status::new_file), 0);
  std::filesystem::remove("written.txt");
  std::filesystem::remove("waiting.txt");
  std::filesystem::remove("sub/deep.txt");
  std::filesystem::create_symlink("waiting.txt", "soft.txt");
  const std::string whole = (dir.path() / "waiting.txt").string();
  const struct case_ {
    std::string name;
    int32_t holder;
  } cases[] = {
      {"written.txt", 21},  {"./written.txt", 21},    {"sub/../written.txt", 21},
      {"waiting.txt", 22},  {"./waiting.txt", 22},    {"sub/../waiting.txt", 22},
      {whole, 22},          {"here/waiting.txt", 22}, {"soft.txt", 22},
      {"sub/deep.txt", 23}, {"./sub//deep.txt", 23},  {"here/sub/../sub/deep.txt", 23},
      {"deep.txt", 0},      {"sub/waiting.txt", 0},   {"other.txt", 0},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(unit_holding(c.name, 30), c.holder);
    EXPECT_EQ(unit_open(30, c.name, open_status::unknown), c.holder != 0 ? open_held : 0);
    if (unit_is_open(30)) {
      unit_close(30);
      std::filesystem::remove(c.name);
    }
  }
  EXPECT_EQ(unit_open(30, "written.txt", open_status::unknown), open_held);
  // A new file under the name is another file than the one the stream still writes.
  write_file("written.txt", "new\n");
  EXPECT_EQ(unit_holding("written.txt", 30), 0);
  unit_close(21);
  unit_close(22);
  EXPECT_EQ(read_file("written.txt"), "new\n");
}

// An editor that saves "UTF-8 with BOM" writes EF BB BF before the first record. The reader
// skips it there, once, for every file and for the first record of the console input; the same
// bytes anywhere else, or only part of them, are data. Records by hand from the byte layout.
TEST(file_units, ByteOrderMarkSkippedAtTheStartOnly) {
  test_dir dir;
  const std::string bom = "\xEF\xBB\xBF";
  const std::string x(65533, 'x');  // with the mark: one whole read block of 65536 bytes
  const struct case_ {
    const char* what;
    std::string bytes;
    std::vector<std::string> records;
  } cases[] = {
      {"mark then records", bom + "first\r\nsecond\n", {"first", "second"}},
      {"mark alone", bom, {}},
      {"mark then an empty record", bom + "\n", {""}},
      {"mark then a record without its line end", bom + "1000", {"1000"}},
      {"mark in the middle kept", "a\n" + bom + "b\n", {"a", bom + "b"}},
      {"half a mark kept", bom.substr(0, 2) + "x\n", {bom.substr(0, 2) + "x"}},
      {"a mark without its first byte kept", bom.substr(1) + "x\n", {bom.substr(1) + "x"}},
      {"only the first of two marks skipped", bom + bom + "x\n", {bom + "x"}},
      {"a mark at the start of the second read block kept", bom + x + bom + "y\n", {x + bom + "y"}},
      {"no mark", "plain\n", {"plain"}},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.what);
    write_file("f.txt", c.bytes);
    for (const int32_t unit : {11, 15}) {
      ASSERT_EQ(unit_open(unit, "f.txt", open_status::old_file), 0);
      // Twice: a rewind starts the file again, and the mark is skipped again.
      for (int pass = 0; pass < 2; ++pass) {
        std::string line;
        for (const std::string& r : c.records) {
          ASSERT_EQ(rline(unit, line), read_ok);
          EXPECT_EQ(line, r);
        }
        EXPECT_EQ(rline(unit, line), read_eof);
        unit_rewind(unit);
      }
      EXPECT_EQ(unit_close(unit), 0);
    }
  }
  // Writing after a reading keeps the mark that was read past: the file's bytes are its own.
  write_file("f.txt", bom + "a\nb\n");
  ASSERT_EQ(unit_open(21, "f.txt", open_status::old_file), 0);
  std::string line;
  ASSERT_EQ(rline(21, line), read_ok);
  EXPECT_EQ(line, "a");
  wline(21, "c");
  EXPECT_EQ(unit_close(21), 0);
  EXPECT_EQ(read_file("f.txt"), bom + "a\nc\n");
}

// Standard input piped from a file saved with the mark: skipped from its first record only.
TEST(console, ByteOrderMarkSkippedFromTheFirstRecordOnly) {
  const std::string bom = "\xEF\xBB\xBF";
  console_capture con(bom + "1000\n" + bom + "1001\n");
  std::string line;
  EXPECT_EQ(rline(5, line, read_kind::answer), read_ok);
  EXPECT_EQ(line, "1000");
  EXPECT_EQ(rline(5, line, read_kind::answer), read_ok);
  EXPECT_EQ(line, bom + "1001");
}

// Why a file could not be opened, for the opener's frame: the system's own text for the error
// it reported (POSIX error numbers; the texts are the C library's), or the rule that refused
// the name. The reason of a success is left as it was.
TEST(file_units, OpenFailureGivesItsReason) {
  test_dir dir;
  write_file("there.txt", "x\n");
  std::filesystem::create_directory("folder");
  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  const struct case_ {
    const char* name;
    open_status status;
    std::string reason;
  } cases[] = {
      {"missing.txt", open_status::old_file, std::strerror(ENOENT)},
      {"no_folder/new.txt", open_status::new_file, std::strerror(ENOENT)},
      {"no_folder/any.txt", open_status::unknown, std::strerror(ENOENT)},
      {"there.txt/x", open_status::old_file, std::strerror(ENOTDIR)},
      {"folder", open_status::old_file, std::strerror(EISDIR)},
      {"folder", open_status::unknown, std::strerror(EISDIR)},
      {"folder/", open_status::new_file, std::strerror(EISDIR)},
      {"there.txt", open_status::new_file, std::strerror(EEXIST)},
      {"pipe", open_status::old_file, "not a regular file"},
      {"/dev/null", open_status::old_file, "not a regular file"},
      {"   ", open_status::unknown, "no file name given"},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.name);
    std::string why = "stale";
    EXPECT_NE(unit_open(11, c.name, c.status, &why), 0);
    EXPECT_FALSE(unit_is_open(11));
    EXPECT_EQ(why, c.reason);
  }
  std::string why = "kept";
  EXPECT_EQ(unit_open(11, "there.txt", open_status::old_file, &why), 0);
  EXPECT_EQ(why, "kept");
  unit_close(11);
}

// The opens of the permission case, in the current folder, as its lines of report: each
// open's status and reason, then whether the refused new file was made all the same.
std::string permission_report() {
  write_file("secret.txt", "x\n");
  std::filesystem::create_directory("readonly");
  std::filesystem::permissions("secret.txt", std::filesystem::perms::none);
  std::filesystem::permissions(
      "readonly", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  std::string unreadable;
  std::string unwritable;
  const int rc1 = unit_open(11, "secret.txt", open_status::old_file, &unreadable);
  const int rc2 = unit_open(21, "readonly/new.txt", open_status::new_file, &unwritable);
  // Given back before the report, so that the folder can be removed whatever it says.
  std::filesystem::permissions("readonly", std::filesystem::perms::owner_all);
  std::filesystem::permissions("secret.txt", std::filesystem::perms::owner_all);
  return std::to_string(rc1) + "\n" + unreadable + "\n" + std::to_string(rc2) + "\n" + unwritable +
         "\n" + (std::filesystem::exists("readonly/new.txt") ? "made" : "none") + "\n";
}

// Permission refused: a file the user may not read, a folder the user may not write in, as an
// unprivileged user also where the tests run as root (as CI does).
TEST(file_units, OpenRefusedByPermissionGivesItsReason) {
  test_dir dir;
  const unprivileged_result r = run_unprivileged("user", permission_report);
  ASSERT_TRUE(r.ended) << "the child did not end within the limit, or failed: " << r.text;
  if (!r.ran) GTEST_SKIP() << r.text;
  const std::string want =
      "1\n" + std::string(std::strerror(EACCES)) + "\n1\n" + std::strerror(EACCES) + "\nnone\n";
  EXPECT_EQ(r.text, want);
}

TEST(file_units, ReadOnClosedUnitIsReadError) {
  std::string line;
  EXPECT_EQ(rline(77, line), read_error);
}

// 60000 lines, a full catalogue's worth, all reach the file. How fast they go is measured by
// bench/records.sh, not here: a loaded machine would make a time limit fail at random.
TEST(file_units, ManyLinesAllReachTheFile) {
  test_dir dir;
  ASSERT_EQ(unit_open(21, "big.txt", open_status::new_file), 0);
  const std::string rec(100, 'r');
  for (int i = 0; i < 60000; ++i) wline(21, rec);
  EXPECT_EQ(unit_close(21), 0);
  EXPECT_EQ(std::filesystem::file_size("big.txt"), 60000u * 101u);
}

TEST(file_units, WriteErrorIsReported) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  ASSERT_EQ(unit_open(21, "/dev/full", open_status::unknown), 0);
  wline(21, "lost");
  EXPECT_NE(unit_flush(21), 0);
  EXPECT_EQ(unit_close(21), 0);  // the error was reported once, by the flush
}

TEST(file_units, WriteFailureIsVisibleBeforeTheFlush) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  ASSERT_EQ(unit_open(21, "/dev/full", open_status::unknown), 0);
  EXPECT_FALSE(unit_write_failed(21));
  const std::string line(1000, 'x');
  for (int i = 0; i < 2000 && !unit_write_failed(21); ++i) wline(21, line);
  EXPECT_TRUE(unit_write_failed(21));  // a 2 MB output cannot wait for the flush
  EXPECT_NE(unit_flush(21), 0);
  EXPECT_FALSE(unit_write_failed(21));  // reported once
  EXPECT_EQ(unit_close(21), 0);
}

TEST(file_units, WriteErrorIsReportedByClose) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  ASSERT_EQ(unit_open(21, "/dev/full", open_status::unknown), 0);
  wline(21, "lost");
  EXPECT_NE(unit_close(21), 0);
}

TEST(file_units, CloseAllClosesEveryFile) {
  test_dir dir;
  ASSERT_EQ(unit_open(21, "a.txt", open_status::unknown), 0);
  ASSERT_EQ(unit_open(22, "b.txt", open_status::unknown), 0);
  wline(21, "kept");
  unit_close_all();
  EXPECT_FALSE(unit_is_open(21));
  EXPECT_FALSE(unit_is_open(22));
  EXPECT_EQ(read_file("a.txt"), "kept\n");
}

// A command file that ends while the dialogue waits for an answer: closed as its end command
// closes it, and the caller is told to ask the same question again, now of the keyboard.
TEST(command_file_end, DefaultClosesAndAsksTheKeyboard) {
  test_dir dir;
  console_capture con("from keyboard\n");
  write_file("cmd.txt", "from file\n");
  ASSERT_EQ(unit_open(15, "cmd.txt", open_status::old_file), 0);
  iocom.isiu = 15;
  iocom.lcomf = true;
  iocom.lwito(2) = false;
  std::string line;
  EXPECT_EQ(rline(iocom.isiu, line, read_kind::answer), read_ok);
  EXPECT_EQ(line, "from file");
  EXPECT_EQ(rline(iocom.isiu, line, read_kind::answer), read_reask);
  EXPECT_FALSE(unit_is_open(15));
  EXPECT_EQ(iocom.isiu, 5);
  EXPECT_FALSE(iocom.lcomf);
  EXPECT_TRUE(iocom.lwito(2));
  EXPECT_EQ(rline(iocom.isiu, line, read_kind::answer), read_ok);
  EXPECT_EQ(line, "from keyboard");
}

TEST(command_file_end, InstalledHookRunsInstead) {
  test_dir dir;
  console_capture con("kb\n");
  write_file("cmd.txt", "");
  ASSERT_EQ(unit_open(15, "cmd.txt", open_status::old_file), 0);
  iocom.isiu = 15;
  int calls = 0;
  set_command_file_end_hook([&] {
    ++calls;
    unit_close(15);
    iocom.isiu = 5;
  });
  std::string line;
  EXPECT_EQ(rline(iocom.isiu, line, read_kind::answer), read_reask);
  EXPECT_EQ(rline(iocom.isiu, line, read_kind::answer), read_ok);
  set_command_file_end_hook(nullptr);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(line, "kb");
}

TEST(command_file_end, DataFileEndIsPlainEndOfFile) {
  test_dir dir;
  console_capture con("kb\n");
  write_file("d.txt", "");
  ASSERT_EQ(unit_open(11, "d.txt", open_status::old_file), 0);
  std::string line;
  EXPECT_EQ(rline(11, line, read_kind::file), read_eof);
  EXPECT_TRUE(unit_is_open(11));
}

}  // namespace
}  // namespace tavrin
