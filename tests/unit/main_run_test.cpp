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
#include <string>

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
// what was written to it (flushed and closed on the way out).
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
  const std::string text(head, n);  // the opening of the file, about 170 bytes
  EXPECT_EQ(text.substr(0, 2), "%!");
  EXPECT_NE(text.find("%%BoundingBox: 0 0 595 842"), std::string::npos)
      << "the plot file's opening was not flushed";
  std::remove(ps.c_str());
  rmdir(dir);
}

}  // namespace
