#include "int_sys/filechooser.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace tavrin {
namespace {

// No graphical chooser on a console: the path is the next line typed, without the blanks and
// TABs around it. An empty answer names no file: it is not a choice (nor a cancelled one), the
// chooser waits for a name. A keyboard with nothing more to give cancels the choice.
std::string console_chooser(const chooser_line_source& next_line) {
  for (;;) {
    const std::optional<std::string> line = next_line();
    if (!line) return {};
    const std::size_t first = line->find_first_not_of(" \t");
    if (first != std::string::npos)
      return line->substr(first, line->find_last_not_of(" \t") - first + 1);
  }
}

std::function<std::string(chooser_dialog)> chooser;

}  // namespace

std::string filechooser_pick(chooser_dialog dialog, const chooser_line_source& next_line) {
  return chooser ? chooser(dialog) : console_chooser(next_line);
}

void set_filechooser(std::function<std::string(chooser_dialog)> f) { chooser = std::move(f); }

bool replaceable_exists(std::string_view path) {
  std::error_code ec;
  const auto st = std::filesystem::status(std::filesystem::path(path), ec);
  return std::filesystem::exists(st) && !std::filesystem::is_directory(st);
}

}  // namespace tavrin
