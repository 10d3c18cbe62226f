#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "gral/units.h"
#include "support/child.h"
#include "support/console.h"

namespace tavrin {
namespace {

// A file unit under a 1000-byte size limit (SIGXFSZ ignored, as the program ignores it) is
// given 70 lines of 1000 bytes: the block handed over at 64 KiB is refused past the limit. The
// limit is then lifted (as space freed on a full disk): the unit still takes nothing more, so
// the file never holds later output after the gap of what was refused. Runs in a child
// process, whose exit status is the number of the first check that failed.
int lose_output_then_free_space() {
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit rl{1000, RLIM_INFINITY};
  if (setrlimit(RLIMIT_FSIZE, &rl) != 0) return 10;
  if (unit_open(31, "out.txt", open_status::new_file) != 0) return 11;
  const std::string line(999, 'a');
  for (int i = 0; i < 70 && !unit_write_failed(31); ++i) wline(31, line);
  if (!unit_write_failed(31)) return 1;  // refused before the flush
  if (unit_flush(31) == 0) return 2;     // reported by the flush ...
  if (unit_write_failed(31)) return 3;   // ... once
  if (!unit_output_lost()) return 4;     // and remembered for the run
  rl.rlim_cur = RLIM_INFINITY;
  if (setrlimit(RLIMIT_FSIZE, &rl) != 0) return 12;
  wline(31, "after the gap");
  if (!unit_write_failed(31)) return 5;  // a later write fails at once
  if (unit_close(31) == 0) return 6;
  if (!unit_output_lost()) return 7;
  return 0;
}

TEST(unit_lost_output, a_file_that_lost_output_takes_no_more) {
  test_dir dir;
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) _exit(lose_output_then_free_space());
  int st = 0;
  ASSERT_TRUE(wait_within(pid, st, deadline_in())) << "no end within the limit (killed)";
  ASSERT_TRUE(WIFEXITED(st)) << "killed by signal " << WTERMSIG(st);
  EXPECT_EQ(WEXITSTATUS(st), 0) << "check that failed";
  EXPECT_EQ(std::filesystem::file_size("out.txt"), 1000u);
  EXPECT_EQ(read_file("out.txt"), std::string(999, 'a') + "\n");
}

}  // namespace
}  // namespace tavrin
