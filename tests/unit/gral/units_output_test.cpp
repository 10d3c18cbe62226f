#include "gral/units.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "support/console.h"

namespace tavrin {
namespace {

// Bytes handed to a unit and bytes that reached its file: lines count with their line ends;
// output waits in the unit's block until a flush (or a full block) hands it to the system.
TEST(unit_output, counts_what_was_given_and_what_reached_the_file) {
  test_dir dir;
  ASSERT_EQ(unit_open(31, "out.txt", open_status::new_file), 0);
  EXPECT_EQ(unit_output(31).given, 0);
  wline(31, "abc");
  wline(31, "");
  wline(31, "de");
  EXPECT_EQ(unit_output(31).given, 4 + 1 + 3);
  EXPECT_EQ(unit_output(31).reached, 0);
  EXPECT_EQ(unit_flush(31), 0);
  EXPECT_EQ(unit_output(31).reached, 8);
  EXPECT_EQ(std::filesystem::file_size("out.txt"), 8u);
  EXPECT_EQ(unit_close(31), 0);
  EXPECT_EQ(unit_output(31).given, 0);  // closed
  EXPECT_EQ(unit_output(31).reached, 0);
  EXPECT_EQ(unit_output(6).given, 0);  // the console has no count
}

// Records gathered by the caller go out as given, in their place among single records, and
// count like them; a block of them past the unit's 64 KiB buffer is handed to the system at once.
TEST(unit_output, gathered_records_are_written_as_given) {
  test_dir dir;
  ASSERT_EQ(unit_open(31, "out.txt", open_status::new_file), 0);
  wline(31, "first");
  wlines(31, "a b\nc\n");
  wline(31, "last");
  EXPECT_EQ(unit_output(31).given, 6 + 6 + 5);
  EXPECT_EQ(unit_close(31), 0);
  EXPECT_EQ(read_file("out.txt"), "first\na b\nc\nlast\n");

  ASSERT_EQ(unit_open(31, "big.txt", open_status::new_file), 0);
  const std::string block(std::size_t{1} << 20, '\n');
  wlines(31, block);
  EXPECT_EQ(unit_output(31).reached, static_cast<int64_t>(block.size()));  // before any flush
  EXPECT_EQ(unit_close(31), 0);
  EXPECT_EQ(std::filesystem::file_size("big.txt"), block.size());
}

TEST(unit_output, a_refused_block_does_not_count_as_reached) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  ASSERT_EQ(unit_open(31, "/dev/full", open_status::unknown), 0);
  wline(31, "abc");
  EXPECT_NE(unit_flush(31), 0);
  EXPECT_EQ(unit_output(31).given, 4);
  EXPECT_EQ(unit_output(31).reached, 0);
  unit_close(31);
}

// The first record not in the file whole, by where each record ends (the bytes of a writing
// after what the unit held before it): records numbered from 7, noted one by one or at offsets
// of records gathered by the writer. Nothing refused: the last record noted (a failed flush or
// close is still a fault of the writing); nothing noted: the first number.
TEST(record_ends, names_the_first_record_whose_bytes_did_not_all_reach_the_file) {
  test_dir dir;
  ASSERT_EQ(unit_open(31, "out.txt", open_status::new_file), 0);
  wline(31, "before the writing");  // 19 bytes, not part of it
  ASSERT_EQ(unit_flush(31), 0);
  record_ends at(31, 7);
  EXPECT_EQ(at.first_not_whole(), 7);
  wline(31, "abc");  // record 7: bytes 0-3 of the writing
  at.note();
  wlines(31, "de\nfghij\n");  // records 8 and 9, gathered: they end at 7 and 13
  at.note_at(7);
  at.note_at(13);
  EXPECT_EQ(at.handed(), 13);
  EXPECT_EQ(at.first_not_whole(), 7);  // nothing reached the file yet
  ASSERT_EQ(unit_flush(31), 0);
  EXPECT_EQ(at.first_not_whole(), 9);  // all of them reached it
  EXPECT_EQ(unit_close(31), 0);

  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  ASSERT_EQ(unit_open(31, "/dev/full", open_status::unknown), 0);
  record_ends full(31, 1);
  wline(31, "x");
  full.note();
  EXPECT_NE(unit_flush(31), 0);
  EXPECT_EQ(full.first_not_whole(), 1);
  unit_close(31);
}

}  // namespace
}  // namespace tavrin
