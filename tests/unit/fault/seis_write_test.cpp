#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fault/seis.h"
#include "fault/seis_main.h"
#include "gral/inoutlib.h"
#include "gral/sio.h"
#include "gral/units.h"
#include "support/child.h"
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
// in the write-error frame, naming the first record of which no byte reached the file (the
// first: nothing ever does), the file closed, and no report of success.
TEST(fpswrite1, full_disk_gives_the_write_error_frame_and_no_success) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  // Answers: writing choice, RETURN for the error pause, then exit.
  console_capture con("1000\n\n99\n");
  full_disk_slot(2, 1);
  fpswrite1(1);
  const auto lines = con.lines();
  const std::string name = "/dev/full" + std::string(31, ' ');
  EXPECT_TRUE(has_line(lines, " FPFIT format"));
  EXPECT_TRUE(has_line(lines, "   WHILE WRITING      1 th DATA"));
  EXPECT_TRUE(has_line(lines, "   IN FILE: " + name));
  EXPECT_TRUE(has_line(lines, "   closing the file"));
  EXPECT_TRUE(has_line(lines, " FILE " + name + " IS CLOSED"));
  EXPECT_FALSE(has_line(lines, " WRITING COMPLETED"));
  EXPECT_FALSE(fiocom.iopou(1));
  EXPECT_FALSE(unit_is_open(fiocom.iouf(1)));
  fpsblk.clear();
  fiocom.clear();
}

// A store too large for one output block: the block refused first holds the first record, and
// the frame names that record, not the end of the store.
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

// Writes the store through the writer in a child process whose files may not grow beyond limit
// bytes (SIGXFSZ ignored, so the write that crosses the limit fails with EFBIG after writing up
// to it). Returns the console text of the child, passed through a pipe (which the limit does
// not touch); out.txt keeps what reached the file.
std::string write_with_size_limit(int32_t choice, int32_t n, int32_t idtype, rlim_t limit) {
  int fds[2];
  if (pipe(fds) != 0) return "no pipe";
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    int status = 1;
    {
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit rl{limit, limit};
      setrlimit(RLIMIT_FSIZE, &rl);
      console_capture con(std::to_string(choice) + "\n\n99\n");
      initfio(1, 2, 0);
      fpsblk.ndata = n;
      fpsblk.idtype = idtype;
      for (int32_t k = 1; k <= n; ++k) fpsblk.id1(k) = k;
      if (unit_open(fiocom.iouf(1), "out.txt", open_status::unknown) == 0) {
        fiocom.iopou(1) = true;
        fiocom.oufnam(1) = "out.txt";
        fpswrite1(1);
        const std::string text = con.output();
        status = write(fds[1], text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? 0 : 1;
      }
    }
    close(fds[1]);
    _exit(status);
  }
  close(fds[1]);
  std::string text;
  const auto deadline = deadline_in();
  EXPECT_TRUE(read_within(fds[0], text, deadline)) << "the child's console did not end in time";
  close(fds[0]);
  int st = 0;
  EXPECT_TRUE(wait_within(pid, st, deadline)) << "no end within the limit (killed)";
  EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0);
  return text;
}

// Record and line lengths with their line ends, from the layouts: FPFIT record 141 columns,
// HASH record 114, FPFIT table line 158; the table's name line is " '" + 40 + "'" and its
// headings line 297 (FPFIT) or 171 (HASH) characters.
constexpr rlim_t fpfit_rec = 142;
constexpr rlim_t hash_rec = 115;
constexpr rlim_t fpfit_tab = 159;
constexpr rlim_t name_line = 44;
constexpr rlim_t fpfit_heads = 298;
constexpr rlim_t hash_heads = 172;

// The file may hold only part of the output: the frame names the first record whose bytes did
// not all reach the file, also when the failure shows a block later (the writer hands its
// records over in blocks of 256 KiB, which the file unit passes on at once), and the records
// before it stay in the file.
TEST(fpswrite1, size_limit_names_the_first_record_not_written_whole) {
  const struct case_ {
    int32_t choice, n, idtype;
    rlim_t limit;
    int32_t named;
  } cases[] = {
      {1000, 5, 1, 0, 1},                                       // nothing reaches the file
      {1000, 5, 1, fpfit_rec * 3, 4},                           // three whole records
      {1000, 5, 1, fpfit_rec * 3 + 141, 4},                     // the 4th but its line end
      {1000, 5, 1, fpfit_rec * 3 + 1, 4},                       // one byte of the 4th
      {1001, 20000, 2, hash_rec * 9000 + 7, 9001},              // in the 4th writer block
      {1000, 20000, 1, fpfit_rec * 12000 + 50, 12001},          // in the 7th writer block
      {2000, 5, 1, name_line - 1, 0},                           // the name line
      {2000, 5, 1, name_line + fpfit_heads - 1, 0},             // the headings line
      {2000, 5, 1, name_line + fpfit_heads, 1},                 // headings whole, no record
      {2000, 5, 1, name_line + fpfit_heads + fpfit_tab * 2 + 9, 3},
      {2001, 5, 2, name_line + hash_heads + hash_rec * 4, 5},   // all but the last line
  };
  for (const case_& c : cases) {
    SCOPED_TRACE("choice " + std::to_string(c.choice) + " limit " + std::to_string(c.limit));
    test_dir dir;
    const std::string console = write_with_size_limit(c.choice, c.n, c.idtype, c.limit);
    std::string want = "   WHILE WRITING ";
    want += std::string(6 - std::to_string(c.named).size(), ' ') + std::to_string(c.named);
    EXPECT_NE(console.find("\n" + want + " th DATA\n"), std::string::npos) << console;
    EXPECT_NE(console.find("\n FILE out.txt" + std::string(33, ' ') + " IS CLOSED\n"),
              std::string::npos);
    EXPECT_EQ(console.find(" WRITING COMPLETED"), std::string::npos);
    EXPECT_EQ(std::filesystem::file_size("out.txt"), c.limit);
  }
}

// Just enough room: every byte reaches the file and the writing completes.
TEST(fpswrite1, size_limit_with_room_for_everything_completes) {
  test_dir dir;
  const std::string console = write_with_size_limit(1000, 5, 1, fpfit_rec * 5);
  EXPECT_NE(console.find("\n WRITING COMPLETED\n"), std::string::npos) << console;
  EXPECT_EQ(console.find("WHILE WRITING"), std::string::npos);
  EXPECT_EQ(std::filesystem::file_size("out.txt"), fpfit_rec * 5);
}

}  // namespace
}  // namespace tavrin
