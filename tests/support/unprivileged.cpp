#include "support/unprivileged.h"

#include <grp.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <exception>
#include <filesystem>
#include <string>

#include "support/child.h"

namespace tavrin {

namespace {

constexpr uid_t nobody = 65534;

// The child's report to the parent: its kind, the length of the body's text, the text, then
// the faults, one a line.
//   '+' the body returned its text      '-' the body did not run (the reason as the text)
//   '!' the body threw (no text)
std::string child_report(char kind, const std::string& text, const std::string& faults) {
  return kind + std::to_string(text.size()) + "\n" + text + faults;
}

// What the child's GoogleTest assertions reported, each failure as "file:line: message".
std::string failures_of(const testing::TestPartResultArray& parts) {
  std::string faults;
  for (int i = 0; i < parts.size(); ++i) {
    const testing::TestPartResult& p = parts.GetTestPartResult(i);
    if (!p.failed()) continue;
    faults += std::string(p.file_name() != nullptr ? p.file_name() : "?") + ":" +
              std::to_string(p.line_number()) + ": " +
              (p.fatally_failed() ? "fatal failure: " : "failure: ") + p.message() + "\n";
  }
  return faults;
}

// The body's run in the child, and the report of it.
std::string run_body(const std::function<std::string()>& body) {
  testing::TestPartResultArray parts;
  std::string text;
  std::string thrown;
  {
    // The child's own failures are caught here, not recorded in a test result that _exit drops.
    const testing::ScopedFakeTestPartResultReporter reporter(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &parts);
    try {
      text = body();
    } catch (const std::exception& e) {
      thrown = std::string("the body threw: ") + e.what() + "\n";
    } catch (...) {
      thrown = "the body threw something that is no std::exception\n";
    }
  }
  const std::string faults = thrown + failures_of(parts);
  return thrown.empty() ? child_report('+', text, faults) : child_report('!', "", faults);
}

// In the child only: never returns, whatever happens in it.
[[noreturn]] void unprivileged_child(int fd, const std::string& folder, bool root,
                                     const std::function<std::string()>& body) {
  try {
    std::string report;
    if (::chdir(folder.c_str()) != 0) {
      report = child_report('-', "no folder", "");
    } else if (root && (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 ||
                        ::setuid(nobody) != 0 || ::geteuid() == 0)) {
      report = child_report('-', "root here cannot become the unprivileged user 65534", "");
    } else {
      report = run_body(body);
    }
    const char* p = report.data();
    std::size_t left = report.size();
    while (left > 0) {
      const ssize_t n = ::write(fd, p, left);
      if (n <= 0) ::_exit(1);
      p += n;
      left -= static_cast<std::size_t>(n);
    }
  } catch (...) {
    ::_exit(1);
  }
  ::_exit(0);
}

}  // namespace

unprivileged_result run_unprivileged(const std::string& folder,
                                     const std::function<std::string()>& body) {
  unprivileged_result r;
  const bool root = ::geteuid() == 0;
  std::filesystem::create_directories(folder);
  if (root && ::chown(folder.c_str(), nobody, nobody) != 0) {
    r.ended = true;
    r.text = "root cannot give a folder to the unprivileged user 65534";
    return r;
  }
  int fds[2] = {-1, -1};
  if (::pipe(fds) != 0) return r;
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return r;
  }
  if (pid == 0) {
    ::close(fds[0]);
    unprivileged_child(fds[1], folder, root, body);
  }
  ::close(fds[1]);
  const auto deadline = deadline_in();
  std::string report;
  const bool read_all = read_within(fds[0], report, deadline);
  ::close(fds[0]);
  int status = 0;
  const bool exited = wait_within(pid, status, deadline) && read_all && WIFEXITED(status) &&
                      WEXITSTATUS(status) == 0;
  const std::size_t line_end = report.find('\n');
  std::size_t length = 0;
  bool whole = exited && !report.empty() && line_end != std::string::npos;
  if (whole) {
    try {
      length = std::stoul(report.substr(1, line_end - 1));
    } catch (const std::exception&) {
      whole = false;
    }
    whole = whole && length <= report.size() - line_end - 1;
  }
  if (!whole) {
    r.text = report;
    return r;
  }
  const char kind = report[0];
  r.text = report.substr(line_end + 1, length);
  const std::string faults = report.substr(line_end + 1 + length);
  r.ran = kind != '-';
  r.ended = kind != '!';
  if (!faults.empty()) {
    ADD_FAILURE() << "in the child of run_unprivileged (folder " << folder << "):\n" << faults;
    if (!r.ended) r.text = faults;
  }
  return r;
}

}  // namespace tavrin
