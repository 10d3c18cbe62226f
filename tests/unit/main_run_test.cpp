// The real binary seen from outside: how a run ends when its console goes or its input ends.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "support/child.h"
#include "support/console.h"
#include "support/ghostscript.h"

namespace {

// Reads from fd until `marker` has been seen after `after`; false at the end of the output or
// when it has not come within the tests' wait limit.
bool read_until(int fd, const std::string& after, const std::string& marker,
                std::chrono::steady_clock::time_point deadline) {
  std::string seen;
  return tavrin::read_within(fd, seen, deadline, [&](const std::string& text) {
    const std::size_t start = text.find(after);
    return start != std::string::npos && text.find(marker, start) != std::string::npos;
  });
}

// The program reading tavrin's console exits while a plot file is open: tavrin is not killed
// by the broken pipe; the failed write ends the run with status 1, and the plot file holds
// what was written to it, its page finished and its trailer written on the way out.
TEST(main_run, ConsoleThatGoesAwayIsAForcedStopWithFilesFlushed) {
  tavrin::test_dir dir;  // the child starts in it too
  // Its complaint about the lost console goes nowhere: not checked.
  const tavrin::talking_child child = tavrin::start_talking_child(TAVRIN_BINARY, true);
  ASSERT_GT(child.pid, 0);
  void (*const old_handler)(int) = std::signal(SIGPIPE, SIG_IGN);
  const std::string answers = "\n10\n\np.ps\n";
  const bool written =
      write(child.to, answers.data(), answers.size()) == static_cast<ssize_t>(answers.size());
  // The plot file is open once the fill style is reset and the main menu asks again.
  const auto deadline = tavrin::deadline_in();
  const bool seen = written && read_until(child.from, "INITIALISING FILL STYLE TO: filled",
                                          "Enter your choice", deadline);
  close(child.from);  // the console goes away
  if (seen) {
    const std::string more = "1100\n9999\n";
    (void)!write(child.to, more.data(), more.size());
  }
  close(child.to);
  int status = 0;
  const bool ended = tavrin::wait_within(child.pid, status, deadline);
  std::signal(SIGPIPE, old_handler);
  ASSERT_TRUE(written);
  ASSERT_TRUE(seen) << "the main menu did not come back within the limit after the plot file";
  ASSERT_TRUE(ended) << "no end within the limit (killed)";
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  const std::string text = tavrin::read_file("p.ps");  // the whole file, about 230 bytes
  EXPECT_EQ(text.substr(0, 2), "%!");
  EXPECT_NE(text.find("%%BoundingBox: 0 0 595 842"), std::string::npos)
      << "the plot file's opening was not flushed";
  const std::string trailer = "showpage\n%%End Page\n%%Trailer\n%%Pages:   1\n%%EOF\n";
  ASSERT_GE(text.size(), trailer.size());
  EXPECT_EQ(text.substr(text.size() - trailer.size()), trailer);
}

// The keyboard input ends at the new-page question before the second page of the paged sheet
// (21 events, 20 nets to a page): the run stops with status 1, and the page of 20 nets already
// drawn is one that Ghostscript shows (a file left without its showpage shows none).
// Where the nets lie, by hand: the sheet's scaling puts net (column c = 0..3, row r = 0..4) at
// (4.0 + 3.0 * 1.5 c, 4.0 + 3.0 * 1.5 r) cm with a radius of 1.5 cm, and the frame's ticks reach
// 1.08 radii, 1.62 cm (ticks every 9 degrees, so straight down, up, left and right too). The
// drawing thus spans at least x from 4.0 - 1.62 = 2.38 cm to 17.5 + 1.62 = 19.12 cm and y from
// 2.38 cm to 22.0 + 1.62 = 23.62 cm; at 72/2.54 points a cm: 67.46, 541.98 and 669.54 points.
// Half a point of slack for the rounding of the written coordinates.
TEST(main_run, StopAtTheNewPageQuestionKeepsThePageDrawn) {
  tavrin::test_dir dir;
  std::filesystem::copy_file(std::string(TAVRIN_FIXTURES) + "/hash_21.txt", "in.hash");
  tavrin::write_file("answers.txt", "\n1000\n1001\nin.hash\n99\n3001\n1000\n\nbb.ps\n");
  const auto run = tavrin::run_child({TAVRIN_BINARY}, {"answers.txt", "console.txt"});
  ASSERT_TRUE(run.ended) << "no end within the limit (killed)";
  ASSERT_FALSE(run.signalled) << "killed by signal " << run.status;
  EXPECT_EQ(run.status, 1);
  if (!tavrin::gs_available()) GTEST_SKIP() << "gs not installed";
  EXPECT_EQ(tavrin::gs_errors("bb.ps"), "");
  int status = 0;
  const std::string out = tavrin::gs_run("-sDEVICE=bbox", "bb.ps", {}, status);
  ASSERT_EQ(status, 0) << out;
  std::istringstream in(out);
  std::string word;
  int pages = 0;
  float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;
  while (in >> word) {
    if (word != "%%HiResBoundingBox:") continue;
    ++pages;
    in >> x1 >> y1 >> x2 >> y2;
  }
  ASSERT_EQ(pages, 1) << out;
  EXPECT_LE(x1, 67.46f + 0.5f);
  EXPECT_LE(y1, 67.46f + 0.5f);
  EXPECT_GE(x2, 541.98f - 0.5f);
  EXPECT_GE(y2, 669.54f - 0.5f);
}

}  // namespace
