// The real binary seen from outside: what a run costs and how it ends when its console goes.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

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

}  // namespace
