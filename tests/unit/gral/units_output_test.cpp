#include "gral/units.h"

#include <gtest/gtest.h>

#include <filesystem>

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

TEST(unit_output, a_refused_block_does_not_count_as_reached) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  ASSERT_EQ(unit_open(31, "/dev/full", open_status::unknown), 0);
  wline(31, "abc");
  EXPECT_NE(unit_flush(31), 0);
  EXPECT_EQ(unit_output(31).given, 4);
  EXPECT_EQ(unit_output(31).reached, 0);
  unit_close(31);
}

}  // namespace
}  // namespace tavrin
