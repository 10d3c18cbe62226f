#include "gral/inoutlib.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "gral/dialog.h"
#include "gral/editfmt.h"
#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/headtail.h"
#include "gral/inlogic.h"
#include "gral/sio.h"
#include "gral/textlib.h"
#include "gral/units.h"
#include "int_sys/filechooser.h"

namespace tavrin {

fiocom_rec fiocom;

namespace {

constexpr routine_id id_opef2{"opef2      ", " 3.8", "24-08-2005"};
constexpr routine_id id_initfio{"initfio    ", "1.00", "25-03-94  "};
constexpr routine_id id_listfio{"listfio    ", "1.00", "25-03-94  "};
constexpr routine_id id_opefin{"opefin     ", "1.00", "25-03-94  "};
constexpr routine_id id_opefou{"opefou     ", "1.00", "25-03-94  "};
constexpr routine_id id_clofin{"clofin     ", "1.00", "25-03-94  "};
constexpr routine_id id_clofou{"clofou     ", "1.00", "25-03-94  "};
constexpr routine_id id_altsio{"altsio     ", " 1.4", "17-06-2008"};
constexpr routine_id id_beginaltsi{"beginaltsi ", " 3.0", "17-06-2008"};
constexpr routine_id id_endaltsi{"endaltsi   ", " 3.0", "17-06-2008"};

constexpr int32_t keyboard = 5;

bool blank(std::string_view t) { return t.find_first_not_of(' ') == std::string_view::npos; }

open_status status_of(std::string_view status) {
  std::string s(trimmed(status));
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (s == "old") return open_status::old_file;
  if (s == "new") return open_status::new_file;
  return open_status::unknown;
}

// The keyboard's next answer for the file chooser. A command file that ends under it hands the
// question back to the keyboard (the chooser is used only while answers come from there, so
// this should not happen); the end of the keyboard ends the run, as for every question.
std::optional<std::string> keyboard_line() {
  std::string line;
  int st = read_reask;
  while (st == read_reask) st = rline(iocom.isiu, line, read_kind::answer);
  if (st != read_ok) return std::nullopt;
  return line;
}

// What one pass of the opener got from the platform's chooser.
struct chooser_pick {
  std::string path;       // empty: a cancelled choice
  int32_t held = 0;       // the unit that holds the file to be written, or 0
  bool declined = false;  // the user would not replace the existing file
  bool too_long = false;  // the path is longer than the field that keeps the name
};

// The platform's pick, and for a file to be written the user's leave to replace one that
// exists: declining is a cancelled choice, as the platform's save dialog would report it (the
// path is still the file refused, for the frame to name). A path longer than the field that
// keeps the name, or a file that another unit holds, is refused before anything touches the
// file: it is not offered for replacing. Nor is a folder, which no file replaces: asked, a No
// would give "not to be replaced" and a Yes "Is a directory"; the opening gives the latter.
chooser_pick pick_file(open_status st, int32_t iunit, std::size_t field) {
  const chooser_dialog dialog =
      st == open_status::old_file ? chooser_dialog::open : chooser_dialog::save;
  chooser_pick p;
  p.path = filechooser_pick(dialog, keyboard_line);
  p.too_long = p.path.size() > field;
  if (p.too_long) return p;
  p.held = dialog == chooser_dialog::save ? unit_holding(p.path, iunit) : 0;
  if (p.held == 0 && dialog == chooser_dialog::save && !p.path.empty() &&
      replaceable_exists(p.path)) {
    bool replace = false;
    int32_t ierr = 0;
    inlogicdef(replace, "replace existing file " + p.path, false, ierr);
    p.declined = !replace;
  }
  return p;
}

// Opens what the file chooser returned. The user has agreed to replace an existing file to be
// written, so for "new" that file is replaced: a regular file is deleted and created afresh;
// anything else (a device) is never deleted, only opened for writing.
bool open_chosen(int32_t iunit, const std::string& path, open_status st, std::string& why) {
  if (path.empty()) {
    why = "no file was chosen";
    return false;
  }
  if (st == open_status::new_file) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec))
      std::filesystem::remove(path, ec);
    else if (std::filesystem::exists(path, ec))
      st = open_status::unknown;
  }
  return unit_open(iunit, path, st, &why) == 0;
}

// The reason of a name refused for its length: the field that would keep it is shorter, and
// the name cut to it would be another file.
std::string longer_than_field(std::size_t field) {
  const auto n = static_cast<int32_t>(std::min<std::size_t>(field, INT32_MAX));
  int32_t w = 0;
  integlen(w, n);
  return "the name is longer than its field of " + fmt_i(n, w) + " characters";
}

// ---- command-file state kept for the end of its input ---------------------------------------
int32_t command_unit = 0;
std::string command_name;

}  // namespace

// ---- file opener ---------------------------------------------------------------------------

void opef2(std::span<char> fname, std::string_view expl, int32_t iunit, std::string_view status,
           int32_t imode, std::string* opened_name) {
  const open_status st = status_of(status);
  const std::string_view ex = trimmed(expl);
  const ftext<40> question(std::string(ex).append(" file name"));
  // Any mode other than 0 and 1 would retry the same name for ever: after one failure it asks.
  bool ask = imode == 0;
  for (;;) {
    submenuhead(id_opef2);
    wrfmt(iocom.isou, "(3(1x,a))", {"OPENING", ex, "FILE"});
    menutail();
    bool opened = false;
    int32_t held = 0;  // the unit that keeps the file from being written here
    // Why the file was not opened: a line of the failure frame.
    std::string why;
    // The name this pass tried, for the failure frame: the frame must name what was refused
    // (a file whose replacement was declined included), not what fname held before; only a
    // choice cancelled in the chooser itself tried nothing and shows fname.
    std::string tried(fname.data(), fname.size());
    auto open_named = [&](std::string_view name) {
      if (blank(name)) {
        why = "no file name given";
        return false;
      }
      const int rc = unit_open(iunit, name, st, &why);
      if (rc == open_held) held = unit_holding(name, iunit);
      return rc == 0;
    };
    // A name asked for is kept in fname: one longer than fname is refused and asked again,
    // never opened whole nor under the name cut to fname (another file, and the default of the
    // next question).
    if (ask && iocom.isiu == keyboard) {
      wrfmt(iocom.isou, "(3(1x,a))", {"Choose", trimmed(question)});
      const chooser_pick picked = pick_file(st, iunit, fname.size());
      held = picked.held;
      if (picked.too_long) {
        why = longer_than_field(fname.size());
      } else if (picked.declined) {
        why = "the existing file is not to be replaced";
      } else if (held == 0) {
        opened = open_chosen(iunit, picked.path, st, why);
      }
      if (opened) {
        const std::string name = unit_name(iunit);
        text_assign(fname, name);
        if (opened_name) *opened_name = name;
      }
      if (!picked.path.empty()) tried = picked.path;
    } else if (ask) {
      std::string whole;
      if (ask_text_default_whole(fname, question, std::string_view(fname.data(), fname.size()),
                                 whole, fname.size())) {
        opened = open_named(whole);
        if (opened && opened_name) *opened_name = whole;
      } else {
        why = longer_than_field(fname.size());
      }
      tried = whole;
    } else {
      const std::string_view name = trimmed(std::string_view(fname.data(), fname.size()));
      opened = open_named(name);
      if (opened && opened_name) *opened_name = name;
    }
    if (opened) return;

    const bool stop = imode == 1;
    if (stop) {
      errorhead(id_opef2, frame_each_time);
    } else {
      warninghead(id_opef2, frame_each_time);
    }
    if (held != 0) {
      // Nothing of the file was touched: the unit that holds it keeps it whole.
      wrfmt(iocom.isou, "(3(1x,a))", {"FILE", trimmed(tried), "IS ALREADY OPEN"});
      wrfmt(iocom.isou, "(1x,a,1x,i4)", {"ON UNIT =", held});
    } else {
      // Shown in the field of fname: blank-filled to its length, a longer name whole.
      if (tried.size() < fname.size()) tried.resize(fname.size(), ' ');
      wrfmt(iocom.isou, "(3(1x,a))", {"COULD NOT OPEN FILE", tried});
      // The system's reason (no such file, permission denied, a read-only folder, a folder
      // named for a file) or the rule that refused the name: without it the user can only
      // guess what to change.
      wrfmt(iocom.isou, "(3(1x,a))", {"REASON:", why});
      if (stop) wrfmt(iocom.isou, "(1x,a,1x,i4)", {"for unit =", iunit});
    }
    if (stop) {
      wrfmt(iocom.isou, "(3(1x,a))", {"===> STOPPING EXECUTION"});
      errortail00();
      throw run_stop{1};
    }
    wrfmt(iocom.isou, "(3(1x,a))", {"===> RETRYING"});
    frame_asks_question();  // the name is asked again: the frame says why, every time
    warningtail00();
    ask = true;
  }
}

// ---- file table ----------------------------------------------------------------------------
namespace {

void count_box(std::string_view label, int32_t n, std::string_view max_label, int32_t nmax) {
  const std::string stars(36, '*');
  wrfmt(iocom.isou, "(x,a,x,i2)", {stars});
  wrfmt(iocom.isou, "(x,a,x,i2)", {"***           ERROR              ***"});
  wrfmt(iocom.isou, "(x,a,x,i2)", {stars});
  wrfmt(iocom.isou, "(x,a,x,i2)", {label, n});
  wrfmt(iocom.isou, "(x,a,x,i2)", {max_label, nmax});
  wrfmt(iocom.isou, "(x,a,x,i2)", {stars});
  throw run_stop{1};
}

void list_slot(int32_t i, std::string_view expl, std::string_view name, bool open, int32_t unit) {
  wrfmt(iocom.isou, "(x,a,x,i2)", {"FILE INDEX   =", i});
  wrfmt(iocom.isou, "(3(x,a))", {" explanation :", expl});
  wrfmt(iocom.isou, "(3(x,a))", {"    filename =", name});
  wrfmt(iocom.isou, "(x,a,x,l1)", {"      opened :", open});
  wrfmt(iocom.isou, "(x,a,x,i2)", {"        unit =", unit});
  wrfmt(iocom.isou, "(3(x,a))", {std::string(14, '-')});
}

struct slot_ref {
  int32_t& unit;
  bool& open;
  ftext<40>& name;
  ftext<40>& expl;
  std::string_view kind;  // "INPUT FILE" or "OUTPUT FILE"
};

slot_ref input_slot(int32_t i) {
  return {fiocom.iinf(i), fiocom.iopin(i), fiocom.infnam(i), fiocom.infexpl(i), "INPUT FILE"};
}

slot_ref output_slot(int32_t i) {
  return {fiocom.iouf(i), fiocom.iopou(i), fiocom.oufnam(i), fiocom.oufexpl(i), "OUTPUT FILE"};
}

void open_slot(const slot_ref& s, int32_t i, std::string_view expl, std::string_view opening,
               std::string_view status, int32_t imode) {
  if (s.open) {
    wrfmt(iocom.isou, "(3(x,a))", {hyphen_line});
    wrfmt(iocom.isou, "(x,a,x,i2,x,a)", {s.kind, i, "ALREADY OPENED !"});
    wrfmt(iocom.isou, "(3(x,a))", {hyphen_line});
    return;
  }
  s.expl = expl;
  wrfmt(iocom.isou, "(3(x,a))", {hyphen_line});
  wrfmt(iocom.isou, "(x,a,x,i2)", {opening, i});
  wrfmt(iocom.isou, "(3(x,a))", {hyphen_line});
  opef2(s.name, s.expl, s.unit, status, imode);
  s.open = true;
}

// Returns the close status (0 when the file was closed without a fault or was not open).
int close_slot(const slot_ref& s) {
  int rc = 0;
  if (s.open) {
    rc = unit_close(s.unit);
    wrfmt(iocom.isou, "(3(x,a))", {hyphen_line});
    wrfmt(iocom.isou, "(3(x,a))", {s.kind, s.name.view(), "CLOSED"});
    wrfmt(iocom.isou, "(3(x,a))", {hyphen_line});
    s.open = false;
  } else {
    wrfmt(iocom.isou, "(3(x,a))", {hyphen_line});
    wrfmt(iocom.isou, "(3(x,a))", {s.kind, s.name.view(), "ALREADY CLOSED !"});
    wrfmt(iocom.isou, "(3(x,a))", {hyphen_line});
  }
  return rc;
}

bool valid(int32_t i, int32_t count) { return i >= 1 && i <= count; }

// The frame of every slot routine: an index outside the counts only lists the table.
template <typename F>
void slot_routine(const routine_id& id, bool in_use, F&& action) {
  subhead(id);
  if (in_use) action();
  listfio();
  subtail(id);
}

}  // namespace

void initfio(int32_t nin, int32_t nout, int32_t /*imode*/) {
  const routine_id& id = id_initfio;
  subhead(id);
  submenuhead(id);
  wrfmt(iocom.isou, "(3(x,a))", {hyphen_line});
  wrfmt(iocom.isou, "(3(x,a))", {"       INITIALIZING I/O FILES              "});
  wrfmt(iocom.isou, "(3(x,a))", {hyphen_line});
  if (nin < 0 || nin > 1)
    count_box("    number of  input files   =", nin, "max number of  input files   =", 1);
  fiocom.ninf = nin;
  if (nout < 0 || nout > 2)
    count_box("    number of output files   =", nout, "max number of output files   =", 2);
  fiocom.noutf = nout;
  for (int32_t i = 1; i <= 1; ++i) {
    fiocom.iopin(i) = false;
    fiocom.infnam(i).clear();
    fiocom.infexpl(i).clear();
    fiocom.iinf(i) = 10 + i;
  }
  for (int32_t i = 1; i <= 2; ++i) {
    fiocom.iopou(i) = false;
    fiocom.oufnam(i).clear();
    fiocom.oufexpl(i).clear();
    fiocom.iouf(i) = 20 + i;
  }
  listfio();
  subtail(id);
}

void listfio() {
  const routine_id& id = id_listfio;
  subhead(id);
  wrfmt(iocom.isou, "(3(x,a))", {hyphen_line});
  wrfmt(iocom.isou, "(3(x,a))", {"             I/O FILES STATUS              "});
  wrfmt(iocom.isou, "(3(x,a))", {hyphen_line});
  wrfmt(iocom.isou, "(x,a,x,i2)", {"NUMBER OF  INPUT FILES   =", fiocom.ninf});
  wrfmt(iocom.isou, "(3(x,a))", {hyphen_line});
  for (int32_t i = 1; i <= fiocom.ninf; ++i)
    list_slot(i, fiocom.infexpl(i).view(), fiocom.infnam(i).view(), fiocom.iopin(i),
              fiocom.iinf(i));
  wrfmt(iocom.isou, "(3(x,a))", {hyphen_line});
  wrfmt(iocom.isou, "(x,a,x,i2)", {"NUMBER OF OUTPUT FILES   =", fiocom.noutf});
  wrfmt(iocom.isou, "(3(x,a))", {hyphen_line});
  for (int32_t i = 1; i <= fiocom.noutf; ++i)
    list_slot(i, fiocom.oufexpl(i).view(), fiocom.oufnam(i).view(), fiocom.iopou(i),
              fiocom.iouf(i));
  subtail(id);
}

void opefin(int32_t i, std::string_view expl, int32_t imode) {
  slot_routine(id_opefin, valid(i, fiocom.ninf),
               [&] { open_slot(input_slot(i), i, expl, "OPENING  INPUT FILE", "old", imode); });
}

void opefou(int32_t i, std::string_view expl, int32_t imode) {
  slot_routine(id_opefou, valid(i, fiocom.noutf),
               [&] { open_slot(output_slot(i), i, expl, "OPENING OUTPUT FILE", "new", imode); });
}

void clofin(int32_t i, int32_t /*imode*/) {
  // A fault closing a file that was only read loses nothing.
  slot_routine(id_clofin, valid(i, fiocom.ninf), [&] { close_slot(input_slot(i)); });
}

void clofou(int32_t i, int32_t /*imode*/) {
  slot_routine(id_clofou, valid(i, fiocom.noutf), [&] {
    const slot_ref s = output_slot(i);
    // The last buffered lines are written at the close: a fault there means a file that
    // lacks its end, which the user must learn of.
    if (close_slot(s) != 0) {
      warninghead(id_clofou,
                  frame_site{"COULD NOT WRITE OR CLOSE FILE: CONTENTS MAY BE INCOMPLETE"});
      wrfmt(iocom.isou, "(3(x,a))", {"COULD NOT WRITE OR CLOSE FILE", s.name.view()});
      wrfmt(iocom.isou, "(3(x,a))", {"===> ITS CONTENTS MAY BE INCOMPLETE"});
      warningtail00();
    }
  });
}

// ---- command files -------------------------------------------------------------------------

void altsio(int32_t iunit, std::span<char> cfile, int32_t& irep, int32_t imode) {
  const routine_id& id = id_altsio;
  for (;;) {
    submenuhead(id);
    wrfmt(iocom.isou, "(3(1x,a))", {hyphen_line});
    wrfmt(iocom.isou, "(3(1x,a))", {"ALTERNATE STANDARD INPUT"});
    wrfmt(iocom.isou, "(3(1x,a))", {hyphen_line});
    wrfmt(iocom.isou, "(3(1x,a))", {"START COMMAND FILE ..............5001"});
    wrfmt(iocom.isou, "(3(1x,a))", {"EXIT COMMAND FILE AND CONTINUE...5002"});
    wrfmt(iocom.isou, "(3(1x,a))", {"EXIT COMMAND FILE AND QUIT ......5003"});
    wrfmt(iocom.isou, "(3(1x,a))", {"EXIT THIS SUBROUTINE ..............99"});
    menutail();
    irep = 99;
    int32_t ierr = 0;
    inintegdef(irep, "your choice", irep, ierr);
    switch (irep) {
      case 5001:
        beginaltsi(iunit, cfile, imode);
        return;
      case 5002:
      case 5003:
        endaltsi(iunit, std::string_view(cfile.data(), cfile.size()), imode);
        if (irep == 5003) irep = 9999;
        return;
      case 99:
        return;
      default:
        if (imode == 1) {
          errorhead(id);
          wrfmt(iocom.isou, "(1x,a,1x,i6)", {"Unknown answer irep =", irep});
          wrfmt(iocom.isou, "(3(1x,a))", {"===> STOPPING EXECUTION"});
          errortail00();
          throw run_stop{1};
        }
        break;
    }
  }
}

void beginaltsi(int32_t iunit, std::span<char> cfile, int32_t imode) {
  const routine_id& id = id_beginaltsi;
  if (iocom.lcomf) {
    warninghead(id);
    wrfmt(iocom.isou, "(3(1x,a))", {"COMMAND FILE ALREADY OPEN"});
    wrfmt(iocom.isou, "(3(1x,a))", {"==> NO ACTION"});
    warningtail00();
    return;
  }
  if (iocom.lwito(1)) submenuhead(id);
  opef2(cfile, "alternate standard input", iunit, "old", imode);
  iocom.isiu = iunit;
  iocom.lcomf = true;
  iocom.lwito(2) = false;
  // When the file ends before its closing answers, the reader closes it as the end command
  // does and asks the pending question again from the keyboard.
  command_unit = iunit;
  command_name.assign(cfile.data(), cfile.size());
  set_command_file_end_hook([] { endaltsi(command_unit, command_name, 0); });
  if (iocom.lwito(1)) {
    wrfmt(iocom.isou, "(3(1x,a))", {"Standard input redirected from"});
    wrfmt(iocom.isou, "(3(1x,a))",
          {"   Command file:", trimmed(std::string_view(cfile.data(), cfile.size()))});
    wrfmt(iocom.isou, "(3(1x,a))", {"Response to error or warning"});
    wrfmt(iocom.isou, "(3(1x,a))", {"   remains from keyboard"});
    wrfmt(iocom.isou, "(3(1x,a))", {"Level 2 standard output disabled"});
    menutail();
  }
}

void endaltsi(int32_t iunit, std::string_view cfile, int32_t /*imode*/) {
  const routine_id& id = id_endaltsi;
  if (!iocom.lcomf) {
    warninghead(id);
    wrfmt(iocom.isou, "(3(1x,a))", {"NO OPEN COMMAND FILE"});
    wrfmt(iocom.isou, "(3(1x,a))", {"==> NO ACTION"});
    warningtail00();
    return;
  }
  if (iocom.lwito(1)) submenuhead(id);
  unit_close(iunit);  // only read: a fault closing it loses nothing
  iocom.isiu = keyboard;
  iocom.lcomf = false;
  iocom.lwito(2) = true;
  if (iocom.lwito(1)) {
    wrfmt(iocom.isou, "(3(1x,a))", {"Command file", trimmed(cfile), "closed"});
    wrfmt(iocom.isou, "(3(1x,a))", {"Standard input redirected from keyboard"});
    wrfmt(iocom.isou, "(3(1x,a))", {"Level 2 standard output enabled"});
  }
}

}  // namespace tavrin
