#include "gral/readfault.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gral/units.h"
#include "support/console.h"

namespace tavrin {
namespace {

// Control bytes by their ASCII names (the table of ASCII control characters, TAB for HT); DEL
// is 127; bytes from 128 on (the degree sign 0xA1 of these texts) are text, not control. The
// UTF-8 byte-order mark (U+FEFF, the bytes EF BB BF: Unicode 15, table 3-6 and section 23.8)
// shows as nothing on a UTF-8 terminal: it is named <BOM> wherever it stands, while a part of
// it, or its bytes in another order, stay text.
TEST(visible_bytes, ControlBytesByName) {
  const std::string bom = "\xEF\xBB\xBF";
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"1 2", "1 2"},
      {"a\tb", "a<TAB>b"},
      {std::string("\0x", 2), "<NUL>x"},
      {"\x1b]0;t\x07", "<ESC>]0;t<BEL>"},
      {"x\r", "x<CR>"},
      {"\x1f\x7f", "<US><DEL>"},
      {"10\xA1", "10\xA1"},
      {bom + "1 2", "<BOM>1 2"},
      {"1" + bom + "2" + bom, "1<BOM>2<BOM>"},
      {bom + bom + "\t", "<BOM><BOM><TAB>"},
      {std::string("\xEF\xBB") + "1 \xBB\xBF\xEF", std::string("\xEF\xBB") + "1 \xBB\xBF\xEF"},
      {"\xEF" + bom, "\xEF<BOM>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(visible_bytes(c.text), c.shown);
  }
}

// Why a free-format read failed: the line it stopped in (the last one read, for a read that goes
// on over several lines) and the reason, with the line's number in the file.
TEST(read_free, FaultGivesTheLineAndTheReason) {
  // A line the unit does not take (longer than 1 MiB, 2^20 bytes) inside a record: the line
  // before it is no part of the failure.
  const std::string beyond_1_mib((std::size_t{1} << 20) + 1, '5');
  const std::string bom = "\xEF\xBB\xBF";
  const struct {
    std::string file;
    int reads;  // successful reads of (integer, real) before the failing one
    int status;
    bool has_line;
    std::string line;
    std::string reason;
  } cases[] = {
      {"3 x\n", 0, read_error, true, "3 x", "not a number in line 1: x"},
      {"3.5 1\n", 0, read_error, true, "3.5 1", "not an integer in line 1: 3.5"},
      {"lon lat\n", 0, read_error, true, "lon lat", "not an integer in line 1: lon"},
      {"1 2\n3\n", 1, read_eof, true, "3", "end of file after line 2"},
      {"1 2\n", 1, read_eof, false, "", "end of file after line 1"},
      {"", 0, read_eof, false, "", "end of file before any line"},
      {"1 2\n\n\n4\tz\n", 1, read_error, true, "4\tz", "not a number in line 4: z"},
      // The mark before the first line is no part of it; the same bytes further on are data.
      {bom + "1 2\n" + bom + "3 4\n", 1, read_error, true, bom + "3 4",
       "not an integer in line 2: " + bom + "3"},
      {"1 2\n3\n" + beyond_1_mib + "\n4\n", 1, read_error, false, "",
       "line 3 is longer than 1048576 bytes"},
      {beyond_1_mib + "\n", 0, read_error, false, "", "line 1 is longer than 1048576 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.substr(0, 20));
    test_dir dir;
    write_file("v.txt", c.file);
    ASSERT_EQ(unit_open(30, "v.txt", open_status::old_file), 0);
    int32_t i = 0;
    float r = 0.0f;
    const free_item items[] = {fitem(i), fitem(r)};
    read_fault fault;
    for (int k = 0; k < c.reads; ++k) ASSERT_EQ(read_free(30, items, fault), read_ok);
    EXPECT_EQ(read_free(30, items, fault), c.status);
    EXPECT_EQ(fault.has_line, c.has_line);
    if (c.has_line) {
      EXPECT_EQ(fault.line, c.line);
    }
    EXPECT_EQ(fault.reason, c.reason);
    unit_close(30);
  }
}

// The line count starts again at a rewind: the file is read from its first line.
TEST(read_free, LineCountStartsAgainAtARewind) {
  test_dir dir;
  write_file("v.txt", "1\n2\n");
  ASSERT_EQ(unit_open(30, "v.txt", open_status::old_file), 0);
  std::string line;
  ASSERT_EQ(rline(30, line), read_ok);
  ASSERT_EQ(rline(30, line), read_ok);
  EXPECT_EQ(unit_lines_read(30), 2);
  unit_rewind(30);
  EXPECT_EQ(unit_lines_read(30), 0);
  int32_t a = 0, b = 0, c = 0;
  const free_item items[] = {fitem(a), fitem(b), fitem(c)};
  read_fault fault;
  EXPECT_EQ(read_free(30, items, fault), read_eof);
  EXPECT_EQ(fault.reason, "end of file after line 2");
  unit_close(30);
}

// The two frame lines, through the console: the line with its control bytes named, the reason;
// an indent and a label of the frame's own; no line when none was read.
TEST(read_fault_lines, LineThenReason) {
  console_capture con;
  read_fault_lines(read_fault{true, "4\tx\x1b", "not a number in line 2: x"});
  read_fault_lines(read_fault{false, "", "end of file after line 3"}, "  ", "RECORD:");
  read_fault_lines(read_fault{true, "a b", "r"}, "  ", "RECORD:");
  const std::string bom = "\xEF\xBB\xBF";
  read_fault_lines(read_fault{true, bom + "3 4", "not an integer in line 2: " + bom + "3"});
  const std::vector<std::string> expected = {" LINE: 4<TAB>x<ESC>",
                                             " REASON: not a number in line 2: x",
                                             "   REASON: end of file after line 3",
                                             "   RECORD: a b",
                                             "   REASON: r",
                                             " LINE: <BOM>3 4",
                                             " REASON: not an integer in line 2: <BOM>3"};
  EXPECT_EQ(con.lines(), expected);
}

}  // namespace
}  // namespace tavrin
