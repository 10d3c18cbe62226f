#include "support/child.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <thread>

extern char** environ;

namespace tavrin {

namespace {

// The file to run: a name with a slash names it from the current directory, any other is
// searched on PATH as execvp would. Found before the fork, as the search allocates; absolute, as
// the child may change directory.
std::string program_file(const std::string& name) {
  std::error_code ec;
  if (name.find('/') != std::string::npos) return std::filesystem::absolute(name, ec).string();
  const char* path = std::getenv("PATH");
  std::string_view dirs = path != nullptr ? path : "/bin:/usr/bin";
  for (;;) {
    const std::size_t colon = dirs.find(':');
    const std::string dir(dirs.substr(0, colon));
    const std::filesystem::path candidate = std::filesystem::path(dir.empty() ? "." : dir) / name;
    if (access(candidate.c_str(), X_OK) == 0 && std::filesystem::is_regular_file(candidate, ec)) {
      return std::filesystem::absolute(candidate, ec).string();
    }
    if (colon == std::string_view::npos) return name;  // not found: the exec fails, status 127
    dirs.remove_prefix(colon + 1);
  }
}

// The environment the program gets: the given one, or this process's, with LC_ALL=C.
std::vector<std::string> child_environment(const std::vector<std::string>& given) {
  std::vector<std::string> env = given;
  if (given.empty()) {
    for (char** p = environ; *p != nullptr; ++p) env.emplace_back(*p);
  }
  std::erase_if(env, [](const std::string& e) { return e.rfind("LC_ALL=", 0) == 0; });
  env.emplace_back("LC_ALL=C");
  return env;
}

// The pointer arrays exec takes, null-terminated, pointing into `strings`.
std::vector<char*> exec_array(const std::vector<std::string>& strings) {
  std::vector<char*> a;
  for (const auto& s : strings) a.push_back(const_cast<char*>(s.c_str()));
  a.push_back(nullptr);
  return a;
}

// In the child only: from here on nothing but async-signal-safe calls until exec (setrlimit,
// not on that list, is a bare system call): whatever allocates was prepared before the fork,
// where another thread of the test cannot have left the allocator locked.
[[noreturn]] void exec_child(const char* file, char* const argv[], char* const envp[],
                             const child_files& files, int pipe_out) {
  const int in = open(files.input.c_str(), O_RDONLY);
  const int out = files.output.empty()
                      ? pipe_out
                      : open(files.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int err =
      files.errors.empty() ? out : open(files.errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (in < 0 || out < 0 || err < 0) _exit(127);
  if (!files.directory.empty() && chdir(files.directory.c_str()) != 0) _exit(127);
  dup2(in, 0);
  dup2(out, 1);
  dup2(err, 2);
  if (files.file_size_limit != 0) {
    signal(SIGXFSZ, SIG_DFL);
    const rlimit rl{files.file_size_limit, files.file_size_limit};
    if (setrlimit(RLIMIT_FSIZE, &rl) != 0) _exit(126);
  }
  execve(file, argv, envp);
  _exit(127);
}

}  // namespace

bool read_within(int fd, std::string& text, std::chrono::steady_clock::time_point deadline,
                 const std::function<bool(const std::string&)>& done) {
  for (;;) {
    if (done && done(text)) return true;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          deadline - std::chrono::steady_clock::now())
                          .count();
    if (left <= 0) return false;
    pollfd p{fd, POLLIN, 0};
    const int ready = poll(&p, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    char buf[4096];
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return !done;
    text.append(buf, static_cast<std::size_t>(n));
  }
}

bool wait_within(int pid, int& wait_status, std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    const pid_t w = waitpid(pid, &wait_status, WNOHANG);
    if (w == pid) return true;
    if (w < 0 || std::chrono::steady_clock::now() >= deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &wait_status, 0);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

child_result run_child(const std::vector<std::string>& argv, const child_files& files,
                       std::chrono::milliseconds limit) {
  child_result r;
  const std::string file = program_file(argv.at(0));
  const std::vector<char*> args = exec_array(argv);
  const std::vector<std::string> env = child_environment(files.environment);
  const std::vector<char*> envp = exec_array(env);
  int fds[2] = {-1, -1};
  if (pipe(fds) != 0) return r;
  const pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    return r;
  }
  if (pid == 0) {
    close(fds[0]);
    exec_child(file.c_str(), args.data(), envp.data(), files, fds[1]);
  }
  close(fds[1]);
  const auto deadline = deadline_in(limit);
  read_within(fds[0], r.text, deadline);
  close(fds[0]);
  int st = 0;
  if (!wait_within(pid, st, deadline)) return r;
  r.ended = true;
  if (WIFEXITED(st)) {
    r.status = WEXITSTATUS(st);
  } else if (WIFSIGNALED(st)) {
    r.signalled = true;
    r.status = WTERMSIG(st);
  }
  return r;
}

talking_child start_talking_child(const std::string& program, bool errors_to_null) {
  talking_child c;
  int in[2], out[2];
  if (pipe(in) != 0) return c;
  if (pipe(out) != 0) {
    close(in[0]);
    close(in[1]);
    return c;
  }
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    if (errors_to_null) {
      dup2(open("/dev/null", O_WRONLY), 2);
    } else {
      dup2(out[1], 2);
    }
    close(in[1]);
    close(out[0]);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  if (pid < 0) {
    close(in[1]);
    close(out[0]);
    return c;
  }
  c.pid = pid;
  c.to = in[1];
  c.from = out[0];
  return c;
}

}  // namespace tavrin
