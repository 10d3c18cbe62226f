#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fault/seis.h"
#include "fault/seis_main.h"
#include "gral/inoutlib.h"
#include "gral/sio.h"
#include "gral/units.h"
#include "support/console.h"

namespace tavrin {
namespace {

bool has_line(const std::vector<std::string>& lines, const std::string& l) {
  return std::find(lines.begin(), lines.end(), l) != lines.end();
}

// Output slot 1 open on a full disk, as the file table leaves it after opening, with a store
// of n events of the given type.
void full_disk_slot(int32_t n, int32_t idtype) {
  initfio(1, 2, 0);
  fpsblk.ndata = n;
  fpsblk.idtype = idtype;
  ASSERT_EQ(unit_open(fiocom.iouf(1), "/dev/full", open_status::unknown), 0);
  fiocom.iopou(1) = true;
  fiocom.oufnam(1) = "/dev/full";
}

// A full disk: every write to /dev/full fails when the lines are flushed. The writing must end
// in the write-error frame (event number the last record written), the file closed, and no
// report of success.
TEST(fpswrite1, full_disk_gives_the_write_error_frame_and_no_success) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  // Answers: writing choice, RETURN for the error pause, then exit.
  console_capture con("1000\n\n99\n");
  full_disk_slot(2, 1);
  fpswrite1(1);
  const auto lines = con.lines();
  const std::string name = "/dev/full" + std::string(31, ' ');
  EXPECT_TRUE(has_line(lines, " FPFIT format"));
  EXPECT_TRUE(has_line(lines, "   WHILE WRITING      2 th DATA"));
  EXPECT_TRUE(has_line(lines, "   IN FILE: " + name));
  EXPECT_TRUE(has_line(lines, "   closing the file"));
  EXPECT_TRUE(has_line(lines, " FILE " + name + " IS CLOSED"));
  EXPECT_FALSE(has_line(lines, " WRITING COMPLETED"));
  EXPECT_FALSE(fiocom.iopou(1));
  EXPECT_FALSE(unit_is_open(fiocom.iouf(1)));
  fpsblk.clear();
  fiocom.clear();
}

// A store too large for one output block: the block refused first belongs to a record well
// before the last, and the frame names that record, not the end of the store.
TEST(fpswrite1, full_disk_names_the_record_whose_block_failed) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  console_capture con("1000\n\n99\n");
  full_disk_slot(fps_ndim, 1);
  fpswrite1(1);
  const auto lines = con.lines();
  const auto frame = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.rfind("   WHILE WRITING", 0) == 0;
  });
  ASSERT_NE(frame, lines.end());
  const int event = std::stoi(frame->substr(16, 7));
  EXPECT_GT(event, 0);
  EXPECT_LT(event, fps_ndim);
  EXPECT_FALSE(has_line(lines, " WRITING COMPLETED"));
  EXPECT_FALSE(has_line(lines, " ===> ITS CONTENTS MAY BE INCOMPLETE"));  // reported once
  EXPECT_FALSE(fiocom.iopou(1));
  fpsblk.clear();
  fiocom.clear();
}

// A table whose heading lines cannot be written, with no event stored: the frame names event 0.
TEST(fpswrite1, failed_heading_lines_name_event_zero) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  console_capture con("2001\n\n99\n");
  full_disk_slot(0, 2);
  fpswrite1(1);
  const auto lines = con.lines();
  EXPECT_TRUE(has_line(lines, " TABULATED HASH ORIGINAL ORDER"));
  EXPECT_TRUE(has_line(lines, "   WHILE WRITING      0 th DATA"));
  EXPECT_FALSE(has_line(lines, " WRITING COMPLETED"));
  fpsblk.clear();
  fiocom.clear();
}

}  // namespace
}  // namespace tavrin
