#pragma once
// Another program run from a test, with a limit on how long the test waits for it:
//
//   const auto r = run_child({TAVRIN_BINARY}, {"answers.txt", "out.txt"});  // stdin, stdout
//   ASSERT_TRUE(r.ended) << "no end within the limit (killed)";
//   EXPECT_EQ(r.status, 0);
//
// The program (found on the path when its name has no slash) runs with LC_ALL=C, in the current
// directory unless another is given. A program still running at the limit is killed: a changed
// text or a program that waits forever fails the test instead of hanging it.

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tavrin {

// Far beyond what any run of a test takes, even under the sanitizers on a loaded machine.
inline constexpr std::chrono::seconds child_wait_limit{30};

struct child_files {
  std::string input;   // standard input
  std::string output;  // standard output; empty: captured into child_result::text
  std::string errors;  // standard error; empty: where standard output goes
  // Bytes any file the program writes may hold (RLIMIT_FSIZE), 0 for no limit. SIGXFSZ is set
  // back to its default first, as a login shell leaves it, so only the program's own handling
  // keeps it alive past the limit. A captured console goes through a pipe, which the limit does
  // not reach.
  unsigned long long file_size_limit = 0;
  // The program's working directory, empty for the current one (the program and the files
  // above are named from the current one all the same).
  std::string directory;
  // The program's environment as NAME=value entries, empty for this process's own; LC_ALL=C
  // either way.
  std::vector<std::string> environment;
  child_files(std::string in = "/dev/null", std::string out = {}, std::string err = {},
              unsigned long long size_limit = 0)
      : input(std::move(in)),
        output(std::move(out)),
        errors(std::move(err)),
        file_size_limit(size_limit) {}
};

struct child_result {
  bool ended = false;      // false: killed at the limit
  bool signalled = false;  // ended by a signal (status is then the signal's number)
  int status = -1;         // exit status
  std::string text;        // what was captured (standard output, and error unless redirected)
};

child_result run_child(const std::vector<std::string>& argv, const child_files& files = {},
                       std::chrono::milliseconds limit = child_wait_limit);

// The pieces for a test that forks by itself; both give up at the deadline.
// read_within appends to `text` what fd gives until `done(text)` holds or, without `done`,
// until the end of the data (true), or until the deadline or an end before `done` (false).
bool read_within(int fd, std::string& text, std::chrono::steady_clock::time_point deadline,
                 const std::function<bool(const std::string&)>& done = {});
// wait_within waits for the process to end (true, with its wait status) and kills it at the
// deadline (false).
bool wait_within(int pid, int& wait_status, std::chrono::steady_clock::time_point deadline);

// A program a test talks to answer by answer: its standard input comes from `to`, its standard
// output (and its standard error, unless `errors_to_null`) goes to `from`. pid is -1 when it
// could not be started. The test closes both ends and waits for it with wait_within.
struct talking_child {
  int pid = -1;
  int to = -1;
  int from = -1;
};
talking_child start_talking_child(const std::string& program, bool errors_to_null = false);

// The deadline that far from now.
inline std::chrono::steady_clock::time_point deadline_in(
    std::chrono::milliseconds limit = child_wait_limit) {
  return std::chrono::steady_clock::now() + limit;
}

}  // namespace tavrin
