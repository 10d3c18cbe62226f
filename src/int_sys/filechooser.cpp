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
  std::size_t first = std::string::npos;
  // The chooser is used only while answers come from the keyboard, so no command file can end
  // under it; should one, the keyboard answers. An empty answer names no file: it is not a
  // choice (nor a cancelled one), the chooser waits for a name. The end of the keyboard ends
  // the run, as for every question.
  while (first == std::string::npos) {
    const int st = rline(iocom.isiu, line, read_kind::answer);
    if (st == read_reask) continue;
    if (st != read_ok) return {};
    first = line.find_first_not_of(" \t");
  }
  const std::string path = line.substr(first, line.find_last_not_of(" \t") - first + 1);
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
