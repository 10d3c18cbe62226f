// The real binary seen from outside: what a run costs and how it ends when its console goes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "support/console.h"
#include "support/ghostscript.h"

namespace {

// Runs the binary on the given standard input and returns its rusage (minor page faults).
bool run_for_usage(const std::string& input, rusage& ru, int& status) {
  char path[] = "/tmp/tavrin_run_XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return false;
  if (write(fd, input.data(), input.size()) != static_cast<ssize_t>(input.size())) return false;
  lseek(fd, 0, SEEK_SET);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fd, 0);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    execl(TAVRIN_BINARY, TAVRIN_BINARY, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fd);
  unlink(path);
  return pid > 0 && wait4(pid, &status, 0, &ru) == pid;
}

// The 60000-event store (some 10 MB) gets its start-up state from the program image: a run
// that starts and quits must not fault in its pages (2500 and more of 4 KiB).
TEST(main_run, StartAndQuitLeaveTheStoreUntouched) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers' shadow memory dominates the page count";
#endif
  rusage ru{};
  int status = -1;
  ASSERT_TRUE(run_for_usage("\n9999\n", ru, status));
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_LT(ru.ru_minflt, 1200) << "pages touched at start-up";
}

// Reads from fd until `marker` has been seen `times` times after `after` (or the end).
bool read_until(int fd, const std::string& after, const std::string& marker) {
  std::string seen;
  char buf[4096];
  for (;;) {
    const std::size_t start = seen.find(after);
    if (start != std::string::npos && seen.find(marker, start) != std::string::npos) return true;
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) return false;
    seen.append(buf, static_cast<std::size_t>(n));
  }
}

// The program reading tavrin's console exits while a plot file is open: tavrin is not killed
// by the broken pipe; the failed write ends the run with status 1, and the plot file holds
// what was written to it, its page finished and its trailer written on the way out.
TEST(main_run, ConsoleThatGoesAwayIsAForcedStopWithFilesFlushed) {
  char dir[] = "/tmp/tavrin_pipe_XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string ps = std::string(dir) + "/p.ps";
  int in[2], out[2];
  ASSERT_EQ(pipe(in), 0);
  ASSERT_EQ(pipe(out), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir) != 0) _exit(126);
    dup2(in[0], 0);
    dup2(out[1], 1);
    close(in[1]);
    close(out[0]);
    execl(TAVRIN_BINARY, TAVRIN_BINARY, static_cast<char*>(nullptr));
    _exit(127);
  }
  ASSERT_GT(pid, 0);
  close(in[0]);
  close(out[1]);
  void (*const old_handler)(int) = std::signal(SIGPIPE, SIG_IGN);
  const std::string answers = "\n10\n\np.ps\n";
  ASSERT_EQ(write(in[1], answers.data(), answers.size()), static_cast<ssize_t>(answers.size()));
  // The plot file is open once the fill style is reset and the main menu asks again.
  EXPECT_TRUE(read_until(out[0], "INITIALISING FILL STYLE TO: filled", "Enter your choice"));
  close(out[0]);  // the console goes away
  const std::string more = "1100\n9999\n";
  (void)!write(in[1], more.data(), more.size());
  close(in[1]);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  std::signal(SIGPIPE, old_handler);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  std::FILE* f = std::fopen(ps.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  char head[256] = {};
  const std::size_t n = std::fread(head, 1, sizeof head, f);
  std::fclose(f);
  const std::string text(head, n);  // the whole file, about 230 bytes
  EXPECT_EQ(text.substr(0, 2), "%!");
  EXPECT_NE(text.find("%%BoundingBox: 0 0 595 842"), std::string::npos)
      << "the plot file's opening was not flushed";
  const std::string trailer = "showpage\n%%End Page\n%%Trailer\n%%Pages:   1\n%%EOF\n";
  ASSERT_GE(text.size(), trailer.size());
  EXPECT_EQ(text.substr(text.size() - trailer.size()), trailer);
  std::remove(ps.c_str());
  rmdir(dir);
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
  const int rc = std::system(
      ("LC_ALL=C '" + std::string(TAVRIN_BINARY) + "' < answers.txt > console.txt 2>&1").c_str());
  ASSERT_TRUE(WIFEXITED(rc));
  EXPECT_EQ(WEXITSTATUS(rc), 1);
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
