#include "plot/plfile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "gral/dialog.h"
#include "gral/editfmt.h"
#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/ftext.h"
#include "gral/headtail.h"
#include "gral/inlogic.h"
#include "gral/inoutlib.h"
#include "gral/readfault.h"
#include "gral/setup.h"
#include "gral/sio.h"
#include "gral/textlib.h"
#include "gral/units.h"
#include "plot/colour.h"
#include "plot/plotparam.h"
#include "plot/psdevice.h"

namespace tavrin {

namespace {

constexpr std::string_view settings_file = "pslib7_ini.txt";

constexpr routine_id id_intplinit{"intplinit  ", " 8.0", "19-03-2009"};
constexpr routine_id id_intplend{"plend      ", " 5.0", "20-03-2009"};
constexpr routine_id id_plinit{"plinit     ", " 6.1", "14-05-2010"};
constexpr routine_id id_plend{"plend      ", " 6.0", "17-03-2009"};
constexpr routine_id id_newpage{"newpage    ", " 6.0", "17-03-2009"};

constexpr std::string_view dialect_names[3] = {"Compressed", "NeWS", "Illustrator v.2 = 88"};

std::string system_name(std::string_view sys) {
  if (sys == "P  ") return "Portrait";
  if (sys == "LUS") return "Landscape US Letter";
  if (sys == "LA4") return "Landscape A4";
  return std::string(sys);  // not reached: the file and the dialogue give only the three codes
}

// A page number in 3 columns, or in as many as it needs: asterisks would break the file.
std::string page_number(int32_t n) { return ps_field_i(n, 3); }

std::string page_line(int32_t n) { return "%%Page: " + page_number(n) + " " + page_number(n); }

// Logical field as a formatted read takes it: blanks, an optional point, then T or F.
bool get_logical(std::string_view field, bool& v) {
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  if (i < field.size() && field[i] == '.') ++i;
  if (i >= field.size()) return false;
  const char c = field[i];
  if (c == 'T' || c == 't') {
    v = true;
    return true;
  }
  if (c == 'F' || c == 'f') {
    v = false;
    return true;
  }
  return false;
}

void write_prologue(std::string_view name, const ps_settings& s) {
  const std::string_view sys = psparams.pssystem.view();
  const bool boxed = sys == "P  " || sys == "LUS" || sys == "LA4";
  const std::string box = "%%BoundingBox: 0 0 595 842";
  auto orientation = [&] {
    if (sys == "LUS") ps_line(" 612 0 translate 90 rotate");
    if (sys == "LA4") ps_line(" 595 0 translate 90 rotate");
  };
  const int32_t type = psparams.ipstype;
  if (type != 3 && s.overlay) {
    ps_line("% Ready to go");
    return;
  }
  if (type == 1) {
    static constexpr std::string_view macros[42] = {
        "/L {lineto} def",
        "/D {rlineto} def",
        "/M {moveto} def",
        "/G {rmoveto} def",
        "/slw {setlinewidth} def",
        "/stg {setgray} def",
        "/sym {findfont exch scalefont setfont} def",
        "/HPP {/Helvetica} def",
        "/HBP {/Helvetica-Bold} def",
        "/HPI {/Helvetica-Oblique} def",
        "/HBI {/Helvetica-BoldOblique} def",
        "/TPP {/Times-Roman}def",
        "/TBP {/Times-Bold} def",
        "/TPI {/Times-Italic} def",
        "/TBI {/Times-BoldItalic} def",
        "/CPP {/Courier} def",
        "/CBP {/Courier-Bold} def",
        "/CPI {/Courier-Oblique} def",
        "/CBI {/Courier-BoldOblique} def",
        "/SPP {/Symbol} def",
        "/SBP {/Symbol-Bold} def",
        "/SPI {/Symbol-Oblique} def",
        "/SBI {/Symbol-BoldOblique} def",
        "/np {newpath} def",
        "/sk {stroke} def",
        "/cp {closepath} def",
        "/gs {gsave} def",
        "/gr {grestore} def",
        "/dot {sk arc gs stg fill gr sk} def",
        "/dotf {sk arc gs stg fill gr np} def",
        "/bx {3 {D} repeat cp gs stg fill gr sk} def",
        "/bxf {3 {D} repeat cp gs stg fill gr np} def",
        "/rect {3 {L} repeat cp gs stg fill gr sk} def",
        "/rectf {3 {L} repeat cp gs stg fill gr np} def",
        "/tri {D D cp gs stg fill gr sk} def",
        "/trif {D D cp gs stg fill gr np} def",
        "/pie {sk M arc cp gs stg fill gr sk} def",
        "/x {D G D sk} def",
        "/R {rotate} def",
        "/sl {dup stringwidth pop} def",
        "/sh {show} def",
        "/sd {setdash} def"};
    ps_line("%!");
    ps_line("%%Pages: (atend)");
    if (boxed) ps_line(box);
    ps_line("%% Define macros etc");
    for (std::string_view m : macros) ps_line(m);
    ps_line("% Initialize coordinate system and scales");
    // One blank before the count: "/#copies100" would be one name, which the file rejects.
    if (s.copies > 1) ps_line(sfmt("(a,1x,i3,a)", {"/#copies", s.copies, " def"}));
    orientation();
    psrgbcolor(-1);
    ps_line("% Ready to go");
    ps_line(page_line(1));
  } else if (type == 2) {
    ps_line("%!");
    ps_line("% Initialize coordinate system and scales");
    ps_line("%%Pages: (atend)");
    if (boxed) ps_line(box);
    orientation();
    psrgbcolor(-1);
    ps_line("% Ready to go");
    ps_line(page_line(1));
  } else {
    ps_line("%!PS-Adobe-2.0 EPSF-1.2");
    // The name as the user gave it, but within its comment line.
    ps_line("%%Title: " + ps_outside_text(name, ps_place::comment));
    for (std::string_view l :
         {"%%DocumentProcessColors: Black", "%%DocumentFonts: Helvetica",
          "%%DocumentProcSets: Adobe_packedarray 1.0 0",
          "%%DocumentProcSets: Adobe_cmykcolor 1.1 0", "%%DocumentProcSets: Adobe_cshow 1.1 0",
          "%%DocumentProcSets: Adobe_customcolor 1.0 0",
          "%%DocumentProcSets: Adobe_Illustrator881 1.19 0"}) {
      ps_line(l);
    }
    if (boxed) ps_line(box);
    for (std::string_view l :
         {"%AI3_IncludePlacedImages", "%%TemplateBox:297.5 421 297.5 421",
          "%%TileBox: 10 10 585 832", "%%DocumentPreview: None", "%%EndComments", "%%EndProlog",
          "%%BeginSetup", "Adobe_cshow /initialize get exec",
          "Adobe_customcolor /initialize get exec", "Adobe_Illustrator881 /initialize get exec",
          "%%EndSetup"}) {
      ps_line(l);
    }
    orientation();
    ps_line(sfmt("(f5.2,a)", {0.0f, " G"}));
    ps_line(sfmt("(f5.2,a)", {0.0f, " g"}));
    psrgbcolor(-1);
  }
}

// Step 2 of the opening: the settings as the file holds them. A file that is there but cannot
// be read is the user's all the same (a half-saved edit, a record typed by hand, a file the user
// may not read, a folder or a FIFO of that name): it is said, with the line and the reason, and
// left as it is; the defaults serve this plot file. Only where nothing is there is the file
// written afresh with the defaults. The opener looks at the type of what is there before any
// opening, so a FIFO is refused without being opened (the opening would wait for a writer for
// ever).
enum class settings_found { read, none, unreadable };

settings_found read_settings(ps_settings& s) {
  read_fault fault;
  bool ok = false;
  if (unit_open(ps_plot_unit, settings_file, open_status::old_file, &fault.reason) != 0) {
    std::error_code ec;
    const auto there = std::filesystem::status(std::filesystem::path(settings_file), ec);
    if (there.type() == std::filesystem::file_type::not_found) return settings_found::none;
  } else {
    const int st = read_line(ps_plot_unit, fault);
    ps_settings r;
    ok = st == read_ok && ps_settings_parse(fault.line, r, &fault.reason);
    unit_close(ps_plot_unit);
    if (ok) s = r;
  }
  if (ok) return settings_found::read;
  warninghead(id_intplinit, frame_each_time);
  wrfmt(iocom.isou, "(1x,a)", {"Could not read the settings file pslib7_ini.txt"});
  read_fault_lines(fault);
  wrfmt(iocom.isou, "(1x,a)",
        {"==> default settings used for this plot file", "==> pslib7_ini.txt left as it is"});
  warningtail00();
  return settings_found::unreadable;
}

// The file a write of the settings replaces: the settings file, or the file that its symbolic
// link names (a settings file shared by several working folders stays one shared file).
std::filesystem::path settings_target() {
  namespace fs = std::filesystem;
  fs::path p(settings_file);
  // As many links as the system itself follows in one path before it gives up (SYMLOOP_MAX).
  for (int links = 0; links <= 40; ++links) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(p, ec))) break;
    const fs::path to = fs::read_symlink(p, ec);
    if (ec) break;
    p = to.is_absolute() ? to : p.parent_path() / to;
  }
  return p;
}

// A new empty file beside `target`, under a name that no file had: created exclusively, so that
// two runs in one folder never share one. Empty, with the reason, when none can be made.
std::string new_file_beside(const std::filesystem::path& target, std::string& why) {
  for (int n = 1; n <= 100; ++n) {
    const std::string name = target.string() + ".new" + std::to_string(n);
    std::FILE* f = std::fopen(name.c_str(), "wbx");
    if (f != nullptr) {
      if (std::fclose(f) == 0) return name;
      why = std::strerror(errno);
      std::error_code ec;
      std::filesystem::remove(name, ec);
      return {};
    }
    if (errno != EEXIST) {
      why = std::strerror(errno);
      return {};
    }
  }
  why = std::strerror(EEXIST);
  return {};
}

// The settings file is written whole or not at all: the two records go to a new file beside it,
// which takes its place (a rename, which the system makes in one step) only once it has been
// written and closed without a fault. A write that fails half way (a full disk, the file-size
// limit) leaves the user's file as it was, and the new file is removed. The new file keeps the
// old one's permissions, as a file rewritten in place does; a file the user may not write is
// replaced all the same where the folder may be written. Only a regular file is replaced: a
// folder, a FIFO or a device of that name is left alone, and so is a file open on another unit
// (which would go on writing a file that no name reaches). False, with the reason, when the
// file was not written.
bool replace_settings_file(const ps_settings& s, std::string& why) {
  namespace fs = std::filesystem;
  const fs::path target = settings_target();
  std::error_code ec;
  const fs::file_status old = fs::status(target, ec);
  const bool exists = fs::exists(old);
  if (!exists && old.type() != fs::file_type::not_found) {
    why = std::strerror(ec.value());
    return false;
  }
  if (fs::is_directory(old)) {
    why = std::strerror(EISDIR);
    return false;
  }
  if (exists && !fs::is_regular_file(old)) {
    why = "not a regular file";
    return false;
  }
  if (unit_holding(target.string(), ps_plot_unit) != 0) {
    why = "the file is open on another unit";
    return false;
  }
  const std::string part = new_file_beside(target, why);
  if (part.empty()) return false;
  bool ok = unit_open(ps_plot_unit, part, open_status::unknown, &why) == 0;
  if (ok) {
    wline(ps_plot_unit, ps_settings_record(s));
    wline(ps_plot_unit, std::string(14, ' '));
    ok = unit_close(ps_plot_unit, &why) == 0;
  }
  if (ok && exists) {
    fs::permissions(part, old.permissions(), ec);
    if (ec) {
      why = std::strerror(ec.value());
      ok = false;
    }
  }
  if (ok) {
    fs::rename(part, target, ec);
    if (ec) {
      why = std::strerror(ec.value());
      ok = false;
    }
  }
  if (!ok) fs::remove(part, ec);
  return ok;
}

// The settings file is said to be updated only once it is: a file that cannot be written (a
// folder of that name, a read-only folder, a full disk) gets the failure frame with the
// system's reason.
void write_settings(const ps_settings& s) {
  std::string why;
  if (replace_settings_file(s, why)) {
    submenuhead(id_intplinit);
    wrfmt(iocom.isou, "(1x,a)", {"pslib7_ini.txt updated or created"});
    menutail();
    return;
  }
  // The plot file still opens, with the settings chosen for it.
  warninghead(id_intplinit, frame_each_time);
  wrfmt(iocom.isou, "(1x,a)", {"Could not write the settings file pslib7_ini.txt"});
  read_fault_reason(read_fault{false, {}, why}, "");
  wrfmt(iocom.isou, "(1x,a)", {"==> settings used for this plot file only"});
  warningtail00();
}

void settings_listing(const ps_settings& s) {
  const std::string rule(38, '-');
  wrfmt(iocom.isou, "(1x,a)",
        {"|      POSTSCRIPT PLOT DEVICE        |", "library     date        author",
         "pltlib      14-05-2010  tavrin", "int_ps      19-03-2009  tavrin",
         "pslib7      19-03-2009  tavrin", rule, "device version   8.0",
         "last modified    19-03-2009", rule, "         Default Settings:            ", rule});
  wrfmt(iocom.isou, "(1x,2a)", {"Overlay ?  = ", s.overlay ? "Yes" : "No"});
  wrfmt(iocom.isou, "(1x,a,i3)", {"# Copies   = ", s.copies});
  wrfmt(iocom.isou, "(1x,2a)",
        {"System     = ", system_name(std::string_view(s.system, 3)),
         "PostScript = ", dialect_names[s.type - 1]});
  menutail();
}

void settings_dialogue(ps_settings& s) {
  int32_t ierr = 0;
  submenuhead(id_intplinit);
  wrfmt(iocom.isou, "(1x,a)", {"       Updating Default Settings:      ", std::string(39, '-')});
  inlogicdef(s.overlay, "(zerpal) Is this an overlay", s.overlay, ierr);
  // 1000 copies would not fit the three columns of the settings record and the copies line.
  inintegvindef(s.copies, "(zerpal) number of copies:", s.copies, 1, 999, ierr);
  while (true) {
    wrfmt(iocom.isou, "(1x,a)",
          {"Page orientation...Command", "Portrait.................P", "Landscape US Letter....LUS",
           "Landscape A4...........LA4"});
    ftext<3> answer(std::string_view(s.system, 3));
    inchardef(answer, "(zerpal) command", std::string_view(s.system, 3), ierr);
    const std::string_view a = answer.view();
    std::string_view code;
    if (a == "LUS" || a == "lus") {
      code = "LUS";
    } else if (a == "LA4" || a == "la4") {
      code = "LA4";
    } else if (a[0] == 'P' || a[0] == 'p') {
      code = "P  ";
    }
    if (!code.empty()) {
      std::copy(code.begin(), code.end(), s.system);
      break;
    }
    wrfmt(iocom.isou, "(1x,a)", {"Unknown command ==> Asking again"});
  }
  wrfmt(iocom.isou, "(1x,a)", {"choose Postscript type"});
  // The displayed names are texts of 20 characters.
  for (int32_t i = 1; i <= 3; ++i) {
    wrfmt(iocom.isou, "(1x,a,1x,i3)", {ftext<20>(dialect_names[i - 1]), i});
  }
  inintegvindef(s.type, "your choice", s.type, 1, 3, ierr);
}

// The close question is a pause: its answer is not used. Asked and echoed as the one-character
// text prompt asks it; but from the keyboard an input that has ended ends it like every RETURN
// pause, so the trailer is still written (the run meets the end at its next question). A command
// file that ends here is closed, and the question is asked again from the keyboard.
void close_pause() {
  static constexpr std::string_view dots = " ..........................................";
  for (;;) {
    if (iocom.lwito(2)) wline(iocom.isou, dots);
    wrfmt(iocom.isou, "(1x,2a)", {"Enter ", "CR = Return to close the PostScript file"});
    const bool keyboard = iocom.isiu == iocom.ieiu;
    std::string line;
    const int st = rline(iocom.isiu, line, keyboard ? read_kind::pause : read_kind::answer);
    if (st == read_reask) continue;
    if (st != read_ok) return;
    wrfmt(iocom.isou, "(1x,2a)", {"New value = ", ftext<1>(line).view()});
    if (iocom.lwito(2)) wline(iocom.isou, dots);
    return;
  }
}

}  // namespace

bool ps_settings_parse(std::string_view record, ps_settings& s, std::string* why) {
  const auto refused = [why](std::string_view reason, std::string_view field = {}) {
    if (why != nullptr) *why = std::string(reason) + std::string(field);
    return false;
  };
  // A record shorter than its four fields cannot be read.
  if (record.size() < 14) return refused("a line shorter than 14 characters");
  ps_settings r;
  int32_t copies = 0;
  int32_t type = 0;
  if (!get_logical(record.substr(1, 2), r.overlay)) {
    return refused("overlay flag (columns 2-3) not T or F: ", record.substr(1, 2));
  }
  if (get_i(record.substr(4, 3), copies) != 0) {
    return refused("number of copies (columns 5-7) not an integer: ", record.substr(4, 3));
  }
  // Only the three codes the record is written with: any other would be offered as the default
  // of the dialogue's page-system question, which refuses it.
  const std::string_view sys = record.substr(8, 3);
  if (sys != "P  " && sys != "LUS" && sys != "LA4") {
    return refused("page system (columns 9-11) not P, LUS or LA4: ", sys);
  }
  if (get_i(record.substr(12, 2), type) != 0) {
    return refused("PostScript type (columns 13-14) not an integer: ", record.substr(12, 2));
  }
  r.copies = copies;
  std::copy_n(sys.data(), 3, r.system);
  r.type = type >= 1 && type <= 3 ? type : 2;
  s = r;
  return true;
}

std::string ps_settings_record(const ps_settings& s) {
  return sfmt("(1x,l2,1x,i3,1x,a3,1x,i2)",
              {s.overlay, s.copies, std::string_view(s.system, 3), s.type});
}

void intplinit(std::span<char> name, int32_t inter) {
  psparams.ipsunit = ps_plot_unit;
  ps_settings s;
  const settings_found found = read_settings(s);
  psparams.ipstype = s.type;
  psparams.pssystem = std::string_view(s.system, 3);

  submenuhead(id_intplinit);
  if (iocom.lwito(2)) settings_listing(s);
  bool keep = true;
  int32_t ierr = 0;
  inlogicdef(keep, "(zerpal) Use default settings", true, ierr);
  const ps_settings before = s;
  if (!keep) settings_dialogue(s);
  psparams.ipstype = s.type;
  psparams.pssystem = std::string_view(s.system, 3);
  // Written when the user changed a value, or when there was no file to read. Settings reviewed
  // and kept leave the file as it is: a rewrite would drop the user's further lines.
  if (s != before || found == settings_found::none) write_settings(s);

  const int32_t mode = ((inter % 2) + 2) % 2;
  opef2(name, "postcript plot", ps_plot_unit, "unknown", mode);
  ps_output_watch_start();
  psparams.ipspage = 1;
  psparams.lpspath = false;
  ps_fill_fonts();
  write_prologue(std::string_view(name.data(), name.size()), s);
}

void intnewpage() {
  psstrokepath();
  ps_line("gsave showpage");
  ps_line("%%End Page");
  ps_line("grestore");
  ++psparams.ipspage;
  ps_line(page_line(psparams.ipspage));
}

void psend() {
  psstrokepath();
  if (psparams.ipstype == 3) {
    for (std::string_view l :
         {"%%PageTrailer", "%%Trailer", "Adobe_Illustrator881 /terminate get exec",
          "Adobe_customcolor /terminate get exec", "Adobe_cshow /terminate get exec",
          "Adobe_packedarray /terminate get exec", "%%EOF"}) {
      ps_line(l);
    }
  } else {
    ps_line("showpage");
    ps_line("%%End Page");
    ps_line("%%Trailer");
    ps_line("%%Pages: " + page_number(psparams.ipspage));
    ps_line("%%EOF");
  }
  ps_close_file(id_intplend);
}

void intplend() {
  submenuhead(id_intplend);
  if (iocom.lwito(2)) wrfmt(iocom.isou, "(1x,a)", {"Ready to close the PostScript plot file"});
  close_pause();
  psend();
  wrfmt(iocom.isou, "(1x,a)", {"The PostScript plot file is closed"});
  menutail();
}

void plinit(std::span<char> name, int32_t inter) {
  if (iocom.lplotf) {
    warninghead(id_plinit);
    wrfmt(iocom.isou, "(1x,a)",
          {"Plot file or window is already opened", "==> appending to current plot file/window"});
    warningtail00();
    return;
  }
  intplinit(name, inter);
  iocom.lplotf = true;
  // Marked open first, so that the reset reaches the device.
  splotparam2(inter_from_stored(inter) ? 7 : 5);
}

void plend() {
  if (iocom.lplotf) {
    intplend();
    iocom.lplotf = false;
  } else {
    warninghead(id_plend);
    wrfmt(iocom.isou, "(1x,a)", {"The plot window or file is already closed"});
    warningtail00();
  }
}

void newpage() {
  submenuhead(id_newpage);
  wrfmt(iocom.isou, "(1x,a)",
        {"IT IS SUGGESTED TO CLEAR THE PLOT",
         "You can:", "clear the window / add a page to the file ..0",
         "close the window / file and open a new one .1",
         "append to the current window / file ........2"});
  menutail();
  int32_t choice = 0;
  int32_t ierr = 0;
  inintegvindef(choice, "your choice", choice, 0, 2, ierr);
  if (choice == 0) {
    intnewpage();
  } else if (choice == 1) {
    plend();
    // The opening refuses a name longer than this field and asks again (cut, it would be
    // another file): 80 columns leave room for any name a user types.
    ftext<80> next("Next_plot");
    plinit(next, 2);
  }
}

void close_plot_file_at_stop() {
  if (!iocom.lplotf) return;
  iocom.lplotf = false;
  // A stop met inside psend's own report finds the file already closed.
  if (!unit_is_open(psparams.ipsunit)) return;
  try {
    psend();
  } catch (const run_stop&) {
    // The console went away while a failed close was being reported: the run is stopping
    // already, with the status it was given, and the file is closed.
  }
}

plot_step module_plot_step(int32_t choice, std::span<char> name) {
  if (choice == 20) {
    plend();
    return plot_step::closed;
  }
  if (choice == 1000 && iocom.lplotf) {
    newpage();
    return plot_step::new_page;
  }
  if (choice == 10 && iocom.lplotf) {
    plinit(name, 2);
    return plot_step::none;
  }
  if (choice == 10 || choice == 1000) {
    plinit(name, 2);
    return plot_step::opened;
  }
  return plot_step::none;
}

}  // namespace tavrin
