#pragma once
// Test helpers: a console made of string streams, and a fresh working directory.
//
//   console_capture con("1\n\n9999\n");   // keyboard answers; iocom back to its start values
//   ... call routines that print on iocom.isou and read iocom.isiu ...
//   EXPECT_EQ(con.output(), " expected line\n");
//   EXPECT_EQ(con.lines()[0], " expected line");
//
//   test_dir dir;                          // chdir into a new empty directory
//   write_file("in.txt", "1 2\n");         // removed with everything else at the end
//
// Both restore what they changed when they go out of scope (the standard streams, the console
// record, every unit left open, the previous working directory).

#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

class console_capture {
 public:
  explicit console_capture(std::string_view input = "");
  ~console_capture();
  console_capture(const console_capture&) = delete;
  console_capture& operator=(const console_capture&) = delete;

  std::string output();                   // everything written on units 5/6 so far
  std::vector<std::string> lines();       // the same, split at line ends
  void clear_output();                    // forget what was written so far
  void add_input(std::string_view more);  // appends keyboard lines not read yet
  std::string unread_input();             // what the keyboard still holds

 private:
  std::istringstream in_;
  std::ostringstream out_;
};

class test_dir {
 public:
  test_dir();
  ~test_dir();
  test_dir(const test_dir&) = delete;
  test_dir& operator=(const test_dir&) = delete;
  const std::filesystem::path& path() const { return dir_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path dir_;
};

// Files in the current directory, byte for byte (binary mode).
void write_file(const std::string& name, std::string_view text);
std::string read_file(const std::string& name);

}  // namespace tavrin
