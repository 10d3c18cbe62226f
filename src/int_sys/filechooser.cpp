#include "int_sys/filechooser.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "gral/inlogic.h"
#include "gral/sio.h"
#include "gral/textlib.h"

namespace tavrin {
namespace {

// No graphical chooser on a console: the path is the next line typed. An existing file to be
// written is replaced only when the user says so; declining is a cancelled choice.
std::string console_chooser(open_status status) {
  std::string line;
  int st;
  // The chooser is used only while answers come from the keyboard, so no command file can end
  // under it; should one, the keyboard answers.
  while ((st = rline(iocom.isiu, line, read_kind::answer)) == read_reask) {
  }
  if (st != read_ok) return {};
  // An all-blank line keeps one blank when trimmed: no name, a cancelled choice.
  const std::string path(trimmed(line));
  if (path.empty() || path == " ") return {};
  std::error_code ec;
  if (status != open_status::old_file && std::filesystem::exists(path, ec)) {
    bool replace = false;
    int32_t ierr = 0;
    inlogicdef(replace, "replace existing file " + path, false, ierr);
    if (!replace) return {};
  }
  return path;
}

std::function<std::string(open_status)> chooser;

}  // namespace

std::string filechooser_pick(open_status status) {
  return chooser ? chooser(status) : console_chooser(status);
}

void set_filechooser(std::function<std::string(open_status)> f) { chooser = std::move(f); }

}  // namespace tavrin
