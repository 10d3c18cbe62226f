// The real binary's files seen from outside, with another program acting between two questions.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <sstream>
#include <string>

#include "support/child.h"
#include "support/console.h"

namespace {

bool send(int fd, const std::string& text) {
  return write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

// The stress-axis table named (main menu 13) opens its stream only when it is first written; if
// another program removes the file before that, the unit still holds it by the place its name
// gave: the catalogue writer refuses "./sish.txt" (the frame names the unit that holds it) and
// the user names another file, which gets the 21 records whole.
TEST(main_run, FileRemovedBeforeItsFirstWriteStaysHeldByItsUnit) {
  tavrin::test_dir dir;  // the child starts in it too
  std::filesystem::copy_file(std::string(TAVRIN_FIXTURES) + "/hash_21.txt", "in.hash");
  const tavrin::talking_child child = tavrin::start_talking_child(TAVRIN_BINARY);
  ASSERT_GT(child.pid, 0);
  void (*const old_handler)(int) = std::signal(SIGPIPE, SIG_IGN);
  const auto deadline = tavrin::deadline_in();
  std::string text;
  // The catalogue read, then the table named.
  const bool named =
      send(child.to, "\n1000\n1001\nin.hash\n99\n13\nsish.txt\n") &&
      tavrin::read_within(child.from, text, deadline, [](const std::string& t) {
        const std::size_t at = t.find("OPENING extracted si-sh output FILE");
        return at != std::string::npos && t.find("Enter your choice", at) != std::string::npos;
      });
  const bool existed = std::filesystem::exists("sish.txt");
  std::filesystem::remove("sish.txt");
  // The writer (HASH) on ./sish.txt: refused; RETURN of the pause, another name, RETURN to
  // close it, out of the writer's menu, quit.
  const bool sent = named && send(child.to, "1200\n1001\n./sish.txt\n\nout.hash\n\n99\n9999\n");
  close(child.to);
  tavrin::read_within(child.from, text, deadline);
  close(child.from);
  int status = 0;
  const bool ended = tavrin::wait_within(child.pid, status, deadline);
  std::signal(SIGPIPE, old_handler);
  ASSERT_TRUE(named) << "the main menu did not come back within the limit after naming the table";
  EXPECT_TRUE(existed) << "naming a new file creates it";
  ASSERT_TRUE(sent);
  ASSERT_TRUE(ended) << "no end within the limit (killed)";
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_NE(text.find("\n FILE ./sish.txt IS ALREADY OPEN\n ON UNIT =   22\n"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists("sish.txt"));
  // Record by record, the date, time and event number of each (the coordinates come back through
  // single precision and may differ in their last digit).
  std::istringstream written(tavrin::read_file("out.hash"));
  std::istringstream read(tavrin::read_file("in.hash"));
  std::string w, r;
  int records = 0;
  while (std::getline(read, r)) {
    ASSERT_TRUE(std::getline(written, w)) << "record " << records + 1 << " missing";
    EXPECT_EQ(w.substr(0, 36), r.substr(0, 36));
    ++records;
  }
  EXPECT_EQ(records, 21);
  EXPECT_FALSE(std::getline(written, w)) << "a record more";
}

}  // namespace
