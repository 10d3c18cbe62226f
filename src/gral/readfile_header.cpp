// The header of a column data file: its set-up with preview, menu and help, and the reads of the
// title and of the column names.

#include <algorithm>
#include <string>
#include <vector>

#include "gral/check.h"
#include "gral/conversion.h"
#include "gral/dialog.h"
#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/headtail.h"
#include "gral/readfault.h"
#include "gral/readfile.h"
#include "gral/readfile_lines.h"
#include "gral/setup.h"
#include "gral/sio.h"
#include "gral/textlib.h"
#include "gral/units.h"

namespace tavrin {

// Shared set-up record: sfheader1 stores its four header counts here at the end, and getfreal
// later reads iskip and ititle from it together with the column set-up, so a data read follows the
// last header set-up made.
readrealsetup_rec readrealsetup;

namespace readfile_lines {

// carinm2 writes k into the 2-character text and returns in nchar how many characters it used;
// only those are appended, so the name carries no trailing blanks.
std::string numbered_name(std::string_view prefix, int32_t k) {
  ftext<2> digits;
  int32_t nchar = 0;
  carinm2(digits, nchar, 2, k);
  return std::string(prefix).append(digits.view().substr(0, static_cast<std::size_t>(nchar)));
}

int read_items(int32_t unit, std::span<const free_item> items, read_fault& fault) {
  // With no items, read_free is not called; the line is still read, e.g. getfnamcol with n = 0
  // still moves past the names line.
  if (items.empty()) return read_line(unit, fault);
  return read_free(unit, items, fault);
}

}  // namespace readfile_lines

namespace {

using namespace readfile_lines;

constexpr routine_id id_sfheader1{"sfheader1  ", "2.00", "29-09-98  "};
constexpr routine_id id_showfhead1{"showfhead1 ", "3.00", "29-09-98  "};
constexpr routine_id id_getftitle1{"getftitle1 ", " 1.3", "15-01-2008"};
constexpr routine_id id_getfnamcol{"getfnamcol ", "1.00", "28-09-98  "};

// A preview line is read as a text of this many characters and shown in chunks of 100.
constexpr std::size_t preview_width = 400;
constexpr std::size_t preview_chunk = 100;

// Counts asked at 100 and 110: a negative number of lines to skip would leave the title and
// names prompts (range [0, iskip]) without any acceptable answer.
constexpr int32_t max_count = 9999;

// The title or names line above iskip: the line number becomes 0, it is not read.
void reset_above_skip(std::string_view what, int32_t& line, int32_t iskip, frame_site site = {}) {
  // The optional site is passed through to the warning frame; sfheader1 always gives one, so each
  // kind of reset has its own frame.
  warninghead(id_sfheader1, site);
  wrfmt(iocom.isou, "(1x,a,1x,i3,1x,a,1x,i3)",
        {std::string(what) + " =", line, "> iskip =", iskip});
  line = 0;
  wrfmt(iocom.isou, text_i3, {"===> RESET " + std::string(what) + " =", line});
  warningtail00();
}

void help_screen() {
  submenuhead(id_sfheader1);
  wrfmt(iocom.isou, texts, {"          ACCEPTABLE FILE FORMAT           "});
  wrfmt(iocom.isou, dashes43);
  wrfmt(iocom.isou, texts, {"Default file header"});
  wrfmt(iocom.isou, texts, {"line nb", "content"});
  wrfmt(iocom.isou, dashes43);
  wrfmt(iocom.isou, texts, {"1", "  'Title of the data set'"});
  wrfmt(iocom.isou, texts, {"2", "  'header1'   'header2'   'header3'"});
  wrfmt(iocom.isou, texts, {"3", "      65.3           5         6.3"});
  wrfmt(iocom.isou, dashes43);
  wrfmt(iocom.isou, texts, {"line nb for title  = 0 => do not read title"});
  wrfmt(iocom.isou, texts, {"line nb for header = 0 => do not read header"});
  wrfmt(iocom.isou, dashes43);
  wrfmt(iocom.isou, texts, {"numerical data are read in"});
  wrfmt(iocom.isou, texts, {"  free format (blank, tab or comma separated)"});
  wrfmt(iocom.isou, texts, {"  => they can be separated by tabs or spaces"});
  wline(iocom.isou, " ");
  wrfmt(iocom.isou, texts, {"character strings are read in"});
  wrfmt(iocom.isou, texts, {"  free format (blank, tab or comma separated)"});
  wrfmt(iocom.isou, texts, {"  => they must be enclosed within quotes"});
  wrfmt(iocom.isou, texts, {"     as above. If not, do not read them."});
  menutail();
}

// The number closing each menu line is the answer that sfheader1's switch acts on; 99 leaves the
// menu.
void header_menu(int32_t ndisplay, int32_t iskip, int32_t ititle, int32_t iheader) {
  submenuhead(id_sfheader1);
  wrfmt(iocom.isou, texts, {"            FILE HEADER SET UP             "});
  wrfmt(iocom.isou, dashes43);
  wrfmt(iocom.isou, text_i3, {"nb of lines to display in dialog.100", ndisplay});
  wrfmt(iocom.isou, text_i3, {"nb of header lines without data .110", iskip});
  wrfmt(iocom.isou, text_i3, {"line nb to read title ...........120", ititle});
  wrfmt(iocom.isou, text_i3, {"line nb to read column header....130", iheader});
  wrfmt(iocom.isou, texts, {"HELP ............................900"});
  wrfmt(iocom.isou, texts, {"SET UP IS OK, EXIT AND PROCEED ...99"});
  menutail();
}

void preview_rewound(std::string_view name, int32_t iunit) {
  unit_rewind(iunit);
  wrfmt(iocom.isou, texts, {"==> FILE", name, "IS REWOUND"});
}

}  // namespace

void sfheader1(int32_t& ierr, int32_t& ndisplay, int32_t& iskip, int32_t& ititle, int32_t& iheader,
               std::string_view fname, int32_t iunit, int32_t inter) {
  readrealsetup_rec& rs = readrealsetup;
  // Only values that are neither from defaults, from storage, 0 nor 1 go to cinvin, which checks
  // inter against [0,5]; its error code is not used.
  if (inter_from_defaults(inter)) {
    setup_announce(id_sfheader1, {"INITIALIZING INPUT FILE HEADER"});
  } else if (!inter_from_stored(inter) && inter != 0 && inter != 1) {
    int32_t ier = 0;
    cinvin(inter, 0, 5, "sfheader1", "inter", ier);
  }
  // Each count is settled by setup_start from the caller's value, the record field and the last
  // argument, as inter chooses; the record is written back only at the end.
  setup_start(ndisplay, inter, rs.ndisplay, 3);
  setup_start(iskip, inter, rs.iskip, 2);
  setup_start(ititle, inter, rs.ititle, 1);
  setup_start(iheader, inter, rs.iheader, 2);

  // Only the upper bound: a line number below 1 means "not read".
  if (ititle > iskip) {
    reset_above_skip("ititle", ititle, iskip, frame_site{"ititle > iskip ===> RESET ititle"});
  }
  if (iheader > iskip) {
    reset_above_skip("iheader", iheader, iskip, frame_site{"iheader > iskip ===> RESET iheader"});
  }

  // The dialogue repeats preview and menu until 99 is answered, so each change is shown at once in
  // a fresh preview under the new counts.
  if (inter_asks(inter)) {
    const std::string_view name = trimmed(fname);
    for (;;) {
      // The preview runs only on an open unit; ierr is set only by showfhead1, so without a
      // preview it keeps the caller's value.
      if (unit_is_open(iunit)) {
        showfhead1(ierr, fname, iunit, ndisplay, iskip, ititle, iheader);
      } else {
        warninghead(id_sfheader1, frame_each_time);
        wrfmt(iocom.isou, texts, {"Input file", name, "is not opened"});
        wrfmt(iocom.isou, texts, {"======> cannot display header"});
        frame_asks_question();  // the header menu follows
        warningtail00();
      }
      header_menu(ndisplay, iskip, ititle, iheader);
      // 99 is also the default answer, so accepting the prompt without a choice leaves the
      // dialogue.
      int32_t irep = 99;
      int32_t ier = 0;
      inintegdef(irep, "your choice", irep, ier);
      if (irep == 99) break;
      // A count of lines to skip taken from the caller may be negative: 0 stays acceptable.
      const int32_t line_max = std::max(iskip, 0);
      switch (irep) {
        case 100:
          inintegvindef(ndisplay, "Number of header lines to display", ndisplay, 0, max_count, ier);
          break;
        case 110:
          inintegvindef(iskip, "Number of dataless lines to skip", iskip, 0, max_count, ier);
          break;
        case 120:
          inintegvindef(ititle, "line number to read title from", ititle, 0, line_max, ier);
          break;
        case 130:
          inintegvindef(iheader, "line number to read column headers from", iheader, 0, line_max,
                        ier);
          break;
        case 900:
          help_screen();
          break;
        // Any other answer does nothing and the loop shows the preview and menu again.
        default:
          break;
      }
    }
  }

  // Stored whether or not the dialogue ran, so later calls under a stored inter and getfreal's
  // skipping see the same counts.
  rs.ndisplay = ndisplay;
  rs.iskip = iskip;
  rs.ititle = ititle;
  rs.iheader = iheader;
}

void showfhead1(int32_t& ierr, std::string_view fname, int32_t iunit, int32_t ndisplay,
                int32_t iskip, int32_t ititle, int32_t iheader) {
  const std::string_view name = trimmed(fname);
  ierr = 0;
  submenuhead(id_showfhead1);
  wrfmt(iocom.isou, texts, {"         DISPLAYING FILE HEADER            "});
  wrfmt(iocom.isou, texts, {"OF FILE:", name});
  wrfmt(iocom.isou, dashes43);
  std::string line;
  // Counted in 64 bits: a count near 2^31 from the caller must not wrap in the last increment.
  for (int64_t n = 1; n <= ndisplay; ++n) {
    const auto i = static_cast<int32_t>(n);
    int st = read_ok;
    // Lines past iskip are labelled as data; lines up to iskip take a header label before they are
    // read.
    if (i > iskip) {
      // The end of the file among the data lines is a note, not a failure: a short file (a
      // title, names and a single point) has no more lines to show, and its data can be read.
      st = rline(iunit, line, read_kind::file);
      if (st == read_eof) {
        wrfmt(iocom.isou, text_i3_text, {"==> END OF FILE AFTER", i - 1, "LINES"});
        break;
      }
      wrfmt(iocom.isou, text_i3_text, {"==>Line nb:", i, "= Data ===================="});
    } else {
      // A line that is both the title and the names line gets both labels; a line that is neither
      // is marked to skip.
      if (i == ititle) {
        wrfmt(iocom.isou, text_i3_text, {"==>Line nb:", i, "= Header: Title ==========="});
      }
      if (i == iheader) {
        wrfmt(iocom.isou, text_i3_text, {"==>Line nb:", i, "= Header: Column names ===="});
      }
      if (i != ititle && i != iheader) {
        wrfmt(iocom.isou, text_i3_text, {"==>Line nb:", i, "= Header to skip =========="});
      }
      st = rline(iunit, line, read_kind::file);
    }

    read_fault fault;
    // rline_fault fills the fault only for a failed read, so an end of file or error can list its
    // cause through read_fault_lines.
    if (st != read_ok) rline_fault(fault, iunit, st);
    // A read error ends the preview with ierr = 1 and the unit rewound, whether it happens in the
    // header or the data lines.
    if (st == read_error) {
      errorhead(id_showfhead1, frame_each_time);
      wrfmt(iocom.isou, text_i3_text, {"WHILE READING", i, "th LINE"});
      wrfmt(iocom.isou, texts, {"IN FILE:", name});
      read_fault_lines(fault);
      preview_rewound(name, iunit);
      errortail00();
      ierr = 1;
      return;
    }
    if (st == read_eof) {
      // Within the header lines: the data reading could not skip them either.
      warninghead(id_showfhead1, frame_each_time);
      wrfmt(iocom.isou, texts, {"REACHED END OF FILE"});
      wrfmt(iocom.isou, texts, {"IN FILE:", name});
      wrfmt(iocom.isou, text_i3_text, {"WHILE READING", i, "th LINE"});
      read_fault_lines(fault);
      preview_rewound(name, iunit);
      warningtail00();
      ierr = 1;
      return;
    }

    // The line as a text of 400 characters, shown up to its last non-blank one; an all-blank
    // text has its whole length, so an empty line shows as four lines of blanks.
    line.resize(preview_width, ' ');
    int32_t first = 0;
    int32_t last = 0;
    // last is the column up to which the text is shown; the loop below cuts the text at it.
    textlen(first, last, line);
    const std::size_t end = static_cast<std::size_t>(last);
    // With last = 250 the text shows as three console lines: characters 0-99, 100-199 and 200-249.
    for (std::size_t k = 0; k < end; k += preview_chunk) {
      wrfmt(iocom.isou, texts,
            {std::string_view(line).substr(k, std::min(preview_chunk, end - k))});
    }
  }
  wrfmt(iocom.isou, "(1x,'===========================================')");
  preview_rewound(name, iunit);
  menutail();
}

void getftitle1(int32_t& ierr, std::span<char> title, std::string_view fname, int32_t iunit,
                int32_t ititle, int32_t iflag) {
  const std::string_view name = trimmed(fname);
  ierr = 0;
  // The default is set first, so every return leaves a title: the default, the read one, or the
  // title as it stood when the read failed.
  text_assign(title, "Untitled");
  // A line number below 1 leaves the unit where it is; it is not read and not rewound.
  if (ititle < 1) {
    warninghead(id_getftitle1, frame_site{"==> NOT ATTEMPTING TO READ TITLE"});
    wrfmt(iocom.isou, texts, {"Input file name  :", name});
    wrfmt(iocom.isou, text_i3, {"Title line nb =", ititle});
    wrfmt(iocom.isou, texts, {"==> NOT ATTEMPTING TO READ TITLE"});
    wrfmt(iocom.isou, texts, {"Title set to default:", trimmed(text_of(title))});
    wrfmt(iocom.isou, texts, {"INPUT FILE", name, "UNTOUCHED"});
    warningtail00();
    return;
  }

  int st = 0;
  int32_t bad = 0;
  read_fault fault;
  // The ititle - 1 lines before the title are skipped; ititle = 1 skips none. A failure here gives
  // st = 2 and a failed title read gives st = 1; ierr takes the same value.
  for (int32_t i = 1; i < ititle; ++i) {
    if (read_line(iunit, fault) != read_ok) {
      st = 2;
      bad = i;
      break;
    }
  }
  if (st == 0) {
    // An empty value or a slash leaves the title as it is.
    std::string t(text_of(title));
    // t starts as the current title, so a free read that leaves the value out keeps it.
    const free_item items[] = {fitem(t)};
    if (read_items(iunit, items, fault) == read_ok) {
      text_assign(title, t);
    } else {
      st = 1;
    }
  }
  if (st != 0) {
    errorhead(id_getftitle1, frame_each_time);
    if (st == 2) {
      wrfmt(iocom.isou, text_i3_text, {"READING ERROR WHILE SKIPPING", bad, "th LINE"});
    } else {
      wrfmt(iocom.isou, text_i3_text, {"WHILE TRYING TO READ TITLE IN", ititle, "th LINE"});
    }
    read_fault_lines(fault);
    ierr = st;
    unit_rewind(iunit);
    wrfmt(iocom.isou, texts, {"==> COULD NOT READ TITLE"});
    wrfmt(iocom.isou, texts, {"IN INPUT FILE:", name});
    wrfmt(iocom.isou, texts, {"==> SETTING title =", trimmed(text_of(title))});
    wrfmt(iocom.isou, texts, {"INPUT FILE", name, "IS REWOUND"});
    errortail00();
    return;
  }

  unit_rewind(iunit);
  // An odd iflag gives no summary frame; getfreal passes 0, so its title read is shown.
  if (iflag % 2 != 0) return;
  submenuhead(id_getftitle1);
  wrfmt(iocom.isou, texts, {"Input file name:", name});
  wrfmt(iocom.isou, texts, {"Read title from header:", trimmed(text_of(title))});
  wrfmt(iocom.isou, texts, {"INPUT FILE", name, "IS REWOUND"});
  menutail();
}

void getfnamcol(int32_t& ierr, farray<ftext<11>, 99>& namfcol, int32_t nfcolmax, int32_t nfcol,
                std::string_view fname, int32_t iunit, int32_t iheader, int32_t iflag) {
  const std::string_view name = trimmed(fname);
  // Never more names than the array holds.
  const int32_t n = std::clamp(std::min(nfcol, nfcolmax), 0, static_cast<int32_t>(namfcol.size()));
  ierr = 0;
  // Defaults are written before any read, so every return path leaves n names in place.
  for (int32_t k = 1; k <= n; ++k) namfcol(k) = numbered_name("File.col.", k);
  auto name_lines = [&] {
    for (int32_t k = 1; k <= n; ++k) {
      wrfmt(iocom.isou, text_i3_text, {"Name of column", k, trimmed(namfcol(k))});
    }
  };

  // Here, as in the title read, the unit is not touched; the defaults are listed only when iflag
  // is exactly 0.
  if (iheader < 1) {
    warninghead(id_getfnamcol, frame_site{"==> NOT ATTEMPTING TO READ HEADERS"});
    wrfmt(iocom.isou, texts, {"Input file name  :", name});
    wrfmt(iocom.isou, text_i3, {"Column headers line nb =", iheader});
    wrfmt(iocom.isou, texts, {"==> NOT ATTEMPTING TO READ HEADERS"});
    wrfmt(iocom.isou, texts, {"==> Headers set to defaults:"});
    if (iflag == 0) name_lines();
    warningtail00();
    return;
  }

  int st = 0;
  int32_t bad = 0;
  read_fault fault;
  // Same skipping as in getftitle1: st = 2 at the first line that cannot be skipped, with bad
  // giving its number.
  for (int32_t i = 1; i < iheader; ++i) {
    if (read_line(iunit, fault) != read_ok) {
      st = 2;
      bad = i;
      break;
    }
  }
  if (st == 0) {
    // Each name starts as its default: the names read before a failure stay, the others keep
    // their defaults.
    std::vector<std::string> names(static_cast<std::size_t>(n));
    std::vector<free_item> items;
    for (int32_t k = 1; k <= n; ++k) {
      std::string& s = names[static_cast<std::size_t>(k - 1)];
      s = namfcol(k).view();
      items.push_back(fitem(s));
    }
    if (read_items(iunit, items, fault) != read_ok) st = 1;
    for (int32_t k = 1; k <= n; ++k) namfcol(k) = names[static_cast<std::size_t>(k - 1)];
  }
  // On a failure the unit is rewound and the frame reports the error; the names are not listed.
  if (st != 0) {
    errorhead(id_getfnamcol, frame_each_time);
    if (st == 2) {
      wrfmt(iocom.isou, text_i3_text, {"WHILE SKIPPING", bad, "th LINE"});
    } else {
      wrfmt(iocom.isou, text_i3_text, {"WHILE TRYING TO READ HEADERS IN", iheader, "th LINE"});
    }
    read_fault_lines(fault);
    ierr = st;
    unit_rewind(iunit);
    wrfmt(iocom.isou, texts, {"IN FILE:", name});
    wrfmt(iocom.isou, texts, {"INPUT FILE", name, "IS REWOUND"});
    errortail00();
    return;
  }

  unit_rewind(iunit);
  submenuhead(id_getfnamcol);
  // Unlike getftitle1, which tests for an odd iflag, the names are listed only when iflag is
  // exactly 0; the frame and the rewind note show in every case.
  if (iflag == 0) {
    wrfmt(iocom.isou, texts, {"Input file name  :", name});
    name_lines();
  }
  wrfmt(iocom.isou, texts, {"INPUT FILE", name, "IS REWOUND"});
  menutail();
}

}  // namespace tavrin
