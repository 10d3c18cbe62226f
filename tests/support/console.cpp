/*
 * Test fixtures around the console and the working directory. console_capture clears the shared
 * iocom state and binds the console to in-memory streams for its lifetime. test_dir moves into a
 * fresh temporary directory, then returns and deletes it when destroyed.
 */
#include "support/console.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#include "gral/sio.h"
#include "gral/units.h"
#include "support/text_lines.h"

namespace tavrin {

console_capture::console_capture(std::string_view input) : in_(std::string(input)) {
  // Cleared before binding so unit state from an earlier test does not carry over.
  iocom.clear();
  bind_console(&in_, &out_);
}

console_capture::~console_capture() {
  unit_close_all();
  reset_console();
  iocom.clear();
}

std::string console_capture::output() {
  out_.flush();
  return out_.str();
}

std::vector<std::string> console_capture::lines() { return split_lines(output()); }

void console_capture::clear_output() { out_.str(std::string()); }

void console_capture::add_input(std::string_view more) {
  // Keeps the unread part and appends; clear() drops eof and fail flags so reading resumes.
  const std::string rest = unread_input() + std::string(more);
  in_.clear();
  in_.str(rest);
}

std::string console_capture::unread_input() {
  if (!in_.good()) return std::string();
  const auto pos = in_.tellg();
  if (pos < 0) return std::string();
  return in_.str().substr(static_cast<std::size_t>(pos));
}

test_dir::test_dir() : previous_(std::filesystem::current_path()) {
  std::random_device rd;
  const auto base = std::filesystem::temp_directory_path();
  // create_directory returns false for an existing name, so up to 100 random names are tried
  // before throwing.
  for (int tries = 0; tries < 100; ++tries) {
    auto candidate = base / ("tavrin-test-" + std::to_string(rd()));
    std::error_code ec;
    if (std::filesystem::create_directory(candidate, ec)) {
      dir_ = candidate;
      std::filesystem::current_path(dir_);
      return;
    }
  }
  throw std::runtime_error("cannot create a temporary directory");
}

test_dir::~test_dir() {
  // Units are closed and the directory left before removal; errors go to ec so the destructor
  // cannot throw.
  unit_close_all();
  std::error_code ec;
  std::filesystem::current_path(previous_, ec);
  std::filesystem::remove_all(dir_, ec);
}

void write_file(const std::string& name, std::string_view text) {
  std::ofstream f(name, std::ios::binary | std::ios::trunc);
  f.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!f) throw std::runtime_error("cannot write " + name);
}

std::string read_file(const std::string& name) {
  std::ifstream f(name, std::ios::binary);
  if (!f) throw std::runtime_error("cannot read " + name);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

}  // namespace tavrin
