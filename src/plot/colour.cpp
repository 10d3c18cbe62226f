/*
 * Keeps the colour table (RGB percentages and a name per index, 0 the background), the number of
 * colours in use and the line, fill and text colour indices in the shared blocks plt2blk and
 * pltcharblk, and writes colour changes to the device. Each setter takes an inter mode: defaults
 * load fixed values, stored values are reported back, and the other modes check the caller's
 * values and may open a menu. The order of updates matters: scolornb stores the new count before
 * it re-checks the three colour indices against it. The table file is read as a count record and
 * then one record per entry, each sent through scolornb and scolorrgb so the same checks apply.
 * psrgbcolor writes a setrgbcolor line only when the colour to use differs from the one in force,
 * and remembers that colour in icurcolor.
 */
#include "plot/colour.h"

#include <cmath>
#include <string>

#include "gral/check.h"
#include "gral/dialog.h"
#include "gral/editfmt.h"
#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/ftext.h"
#include "gral/headtail.h"
#include "gral/inoutlib.h"
#include "gral/readfault.h"
#include "gral/setup.h"
#include "gral/sio.h"
#include "gral/textlib.h"
#include "gral/units.h"
#include "plot/plt.h"
#include "plot/psdevice.h"

namespace tavrin {

namespace {

constexpr routine_id scolornb_id{"scolornb   ", " 1.3", "12-07-2001"};
constexpr routine_id scolorrgb_id{"scolorgb   ", " 2.1", "16-03-2009"};
constexpr routine_id scolortable_id{"scolortable", " 1.3", "10-05-2009"};

// The same unit number is used to open, read and close the table file; all three calls must agree.
constexpr int32_t color_table_unit = 20;

const std::string rule43(43, '-');

// Default table: primaries and their mixtures at 50 %, GreyN at 100 - N %.
struct entry {
  std::string_view name;
  float r, g, b;
};
// Entry i is loaded at index i by scolortable; values are percentages from 0 to 100.
constexpr entry default_table[max_colors + 1] = {{"White-bkg", 100.0f, 100.0f, 100.0f},
                                                 {"Black", 0.0f, 0.0f, 0.0f},
                                                 {"Red", 50.0f, 0.0f, 0.0f},
                                                 {"Green", 0.0f, 50.0f, 0.0f},
                                                 {"Blue", 0.0f, 0.0f, 50.0f},
                                                 {"Cyan", 0.0f, 50.0f, 50.0f},
                                                 {"Magenta", 50.0f, 0.0f, 50.0f},
                                                 {"Yellow", 50.0f, 50.0f, 0.0f},
                                                 {"Grey20", 80.0f, 80.0f, 80.0f},
                                                 {"Grey30", 70.0f, 70.0f, 70.0f},
                                                 {"Grey40", 60.0f, 60.0f, 60.0f},
                                                 {"Grey50", 50.0f, 50.0f, 50.0f},
                                                 {"Grey70", 30.0f, 30.0f, 30.0f}};

// There is no range check here: every caller must pass an index from 0 to max_colors.
void set_entry(int32_t i, std::string_view name, float r, float g, float b) {
  plt2blk.red[static_cast<std::size_t>(i)] = r;
  plt2blk.green[static_cast<std::size_t>(i)] = g;
  plt2blk.blue[static_cast<std::size_t>(i)] = b;
  pltcharblk.colornam[static_cast<std::size_t>(i)] = name;
}

std::string name_of(int32_t i) { return pltcharblk.colornam[static_cast<std::size_t>(i)].str(); }

// This tests against the table size, not the count in use. With ncolor 4, index 7 passes and reads
// an entry that is loaded but not in use.
bool in_table(int32_t i) { return i >= 0 && i <= max_colors; }

// The percentage columns of the entry menu: each value in a field of 6 after a blank, closed
// by " |".
constexpr std::string_view percent_header = "(1x,a,3(1x,a6,' |'))";
constexpr std::string_view percent_row = "(1x,a,3(1x,f6.1,' |'))";

// ---- the three colour indices ---------------------------------------------------------------

struct colour_setter {
  routine_id id;
  // A pointer to a member picks which plt2blk index a setter reads and writes, so one routine
  // serves all three setters.
  int32_t plt2blk_rec::*field;
  int32_t deflt;
  std::string_view announcement;
  std::string_view title;
};

constexpr colour_setter line_setter{{"slinecolor ", " 2.4", "16-03-2009"},
                                    &plt2blk_rec::linecolor,
                                    1,
                                    "INITIALISING LINE COLOR TO:",
                                    "     LINE COLOR"};
constexpr colour_setter fill_setter{{"sfillcolor ", " 2.7", "16-03-2009"},
                                    &plt2blk_rec::fillcolor,
                                    8,
                                    "INITIALISING FILL COLOR TO:",
                                    "     FILL COLOR"};
constexpr colour_setter text_setter{{"stextcolor ", " 2.4", "16-03-2009"},
                                    &plt2blk_rec::textcolor,
                                    1,
                                    "INITIALISING TEXT COLOR TO:",
                                    "TEXT COLOR                                 "};

// The texts of an index report; the colour setters and the entry setter word them apart.
struct index_report {
  std::string_view above;     // index above the table
  std::string_view limit;     // followed by ncolor
  std::string_view below;     // index below 0
  std::string_view min_line;  // the lower limit, whole
  std::string_view reset;     // followed by the new index
  int width;                  // of each number
  bool remainder_0_gives_1;   // a wrapped index of 0 becomes 1 (not the background)
};

// The setters turn a wrapped 0 into 1. The entry setter keeps 0, so a colour-table record can
// still reach the background.
constexpr index_report setter_report{"trying to set color nb =",
                                     "when max color nb      =",
                                     "trying to set color nb =",
                                     "when min color nb      = 0",
                                     "===> RESET color nb    =",
                                     6,
                                     true};
constexpr index_report entry_report{"trying to set color nb =",
                                    "when nb of color  =",
                                    "trying to set nb of color  =",
                                    "min nb of color  = 0",
                                    "===> RESET nb of color =",
                                    3,
                                    false};

// An index above the table wraps into it (the remainder of its division by ncolor + 1), one
// below 0 becomes 1; each in a warning frame. An index inside, 0 included, passes.
void wrap_index(const routine_id& id, int32_t& index, const index_report& t) {
  // ncolor is read at each call, so a count just lowered by scolornb is already the limit.
  const int32_t n = plt2blk.ncolor;
  const fmt_layout& f = fmt_of(t.width == 6 ? "(a,1x,i6)" : "(a,1x,i3)");
  std::string l1;
  std::string l2;
  std::string l3;
  if (index > n) {
    edfmt(l1, f, {t.above, index});
    edfmt(l2, f, {t.limit, n});
    // With ncolor 4, index 7 becomes 7 % 5 = 2. Index 10 becomes 0, which the setters then raise
    // to 1.
    index = index % (n + 1);
    if (index == 0 && t.remainder_0_gives_1) index = 1;
    edfmt(l3, f, {t.reset, index});
    setup_warning(id, {l1, l2, l3});
  } else if (index < 0) {
    edfmt(l1, f, {t.below, index});
    // Both kinds of report send a negative index to 1; only the line texts differ.
    index = 1;
    edfmt(l3, f, {t.reset, index});
    setup_warning(id, {l1, t.min_line, l3});
  }
}

void run_colour_setter(const colour_setter& c, int32_t& index, int32_t inter) {
  // This is a reference into plt2blk: each lambda below that captures it reads or writes the
  // stored index itself.
  int32_t& field = plt2blk.*(c.field);
  setup_steps<int32_t> s;
  s.id = c.id;
  s.stored = field;
  s.deflt = c.deflt;
  s.announce = [&c](const int32_t& v) {
    // An index outside the table is never used to look up a name; the announcement shows blanks
    // instead.
    const std::string name = in_table(v) ? name_of(v) : std::string(8, ' ');
    setup_announce(c.id, {std::string(c.announcement) + " " + name});
  };
  s.test = [&c](int32_t& v, int32_t) { wrap_index(c.id, v, setter_report); };
  s.dialogue = [&c, &field](int32_t& v) {
    submenuhead(c.id);
    wrfmt(iocom.isou, "(1x,a)", {rule43, c.title, rule43});
    // Shows the stored index next to the candidate v, which may already have been wrapped by the
    // test.
    wrfmt(iocom.isou, "(1x,a,i6)", {"current value: ", field, "new     value: ", v});
    for (int32_t i = 0; i <= plt2blk.ncolor; ++i) {
      wrfmt(iocom.isou, "(1x,2a,i3)", {name_of(i), ".................", i});
    }
    menutail();
    int32_t ierr = 0;
    // The choice is bounded by the count in use, and 0 (the background) is allowed here.
    inintegvindef(v, "your choice", v, 0, plt2blk.ncolor, ierr);
  };
  // Storing cannot fail; all range handling is done in the test.
  s.store = [&field](int32_t& v, int32_t) {
    field = v;
    return true;
  };
  run_setup(index, inter, s, plot_setter_rule);
}

// ---- the colour-table file ------------------------------------------------------------------

void table_file_closed(std::string_view name) {
  wrfmt(iocom.isou, "(1x,3a)", {"Input file ", trimmed(name), " is closed"});
}

// A read that fails keeps what it took before the failing record: the count, applied at once
// (with its re-check of the colour indices), and every colour record read. The frame says so,
// or the user takes the failure for a table left as it was. `taken`: the colour records read,
// or -1 when the count itself failed and nothing was taken.
void table_read_failed(std::string_view name, int32_t status, int32_t record,
                       const read_fault& fault, int32_t taken) {
  errorhead(scolortable_id);
  if (status == read_eof) wrfmt(iocom.isou, "(1x,a)", {"END OF FILE REACHED UNEXPECTEDLY"});
  wrfmt(iocom.isou, "(1x,a,i4)", {"WHILE READING LINE NUMBER ", record});
  read_fault_lines(fault);
  unit_close(color_table_unit);
  table_file_closed(name);
  // A failed count record happens before scolornb is called, so nothing was applied.
  if (taken < 0) {
    wrfmt(iocom.isou, "(1x,a)", {"==> COLOR TABLE UNCHANGED"});
  } else {
    wrfmt(iocom.isou, "(1x,a,i4,a,i4,a,i4)",
          {"==> APPLIED: nb of colors =", plt2blk.ncolor, ", color records read =", taken, " of",
           plt2blk.ncolor + 1});
  }
  errortail00();
}

// A value left empty in a record keeps what the entry holds: the reals start as NaN and the
// name as this mark, and whatever is still there after the read is taken from the table.
constexpr std::string_view name_not_given = "\x01";

void read_color_table() {
  // The whole name the user chose is kept (no cut to a fixed length).
  ftext<1024> fname;
  // The file is opened on color_table_unit, which every read and close below uses.
  opef2(fname, "color table input", color_table_unit, "old", 0);

  // Counts records from 1 for the failure frame: the count is record 1, so entry k is on record k
  // + 2.
  int32_t record = 1;
  // Starts from the count in use, so the read only has to supply a new value.
  int32_t nb = plt2blk.ncolor;
  read_fault fault;
  {
    const free_item items[] = {fitem(nb)};
    const int st = read_free(color_table_unit, items, fault);
    if (st != read_ok) {
      table_read_failed(fname.view(), st, record, fault, -1);
      return;
    }
  }
  // The count goes through scolornb in mode 1: it is clamped to 1..max_colors and, if lowered, the
  // indices are re-checked. A file count of 20 with 12 allowed makes the loop read 13 entry
  // records.
  scolornb(nb, 1);
  for (int32_t k = 0; k <= plt2blk.ncolor; ++k) {
    record = k + 2;
    // A record's own index overrides this starting value, so entries can come in any order.
    int32_t index = k;
    float r = std::nanf("");
    float g = std::nanf("");
    float b = std::nanf("");
    std::string name(name_not_given);
    const free_item items[] = {fitem(index), fitem(r), fitem(g), fitem(b), fitem(name)};
    const int st = read_free(color_table_unit, items, fault);
    if (st != read_ok) {
      table_read_failed(fname.view(), st, record, fault, k);
      return;
    }
    if (in_table(index)) {
      const auto i = static_cast<std::size_t>(index);
      if (std::isnan(r)) r = plt2blk.red[i];
      if (std::isnan(g)) g = plt2blk.green[i];
      if (std::isnan(b)) b = plt2blk.blue[i];
      if (name == name_not_given) name = pltcharblk.colornam[i].str();
    } else {
      // An index outside the table is wrapped by scolorrgb; an empty value then means 0.
      if (std::isnan(r)) r = 0.0f;
      if (std::isnan(g)) g = 0.0f;
      if (std::isnan(b)) b = 0.0f;
      if (name == name_not_given) name.clear();
    }
    // scolorrgb takes a writable character span, so the string is copied into a fixed text first.
    ftext<35> name35(name);
    // Mode 1 sends each entry through the index wrap and the 0..100 range checks, as for values
    // typed by the user.
    scolorrgb(index, name35, r, g, b, 1);
  }
  unit_close(color_table_unit);
  submenuhead(scolortable_id);
  table_file_closed(fname.view());
  // Reports max_colors as the upper limit and the count now in use as what was read.
  wrfmt(iocom.isou, "(1x,a,i4,a)",
        {"Could read up to:", max_colors, " DATA", "Actually read   :", plt2blk.ncolor, " DATA"});
  menutail();
}

// The two counts at the head of the number and entry menus.
void colour_counts() {
  wrfmt(iocom.isou, "(1x,a,i3)",
        {"max nb of colors ................ ", max_colors, "current nb of colors ............ ",
         plt2blk.ncolor});
}

// The end of the number and entry menus: cancel or update, and the choice (default 99).
int32_t cancel_or_update() {
  wrfmt(iocom.isou, "(1x,a)",
        {"CANCEL AND EXIT ...............98", "UPDATE AND EXIT ...............99"});
  menutail();
  // The default 99 means an empty answer updates and exits; any number other than 98, 99 or a menu
  // item shows the menu again.
  int32_t choice = 99;
  int32_t ierr = 0;
  inintegdef(choice, "your choice", choice, ierr);
  return choice;
}

}  // namespace

// ---- number of colours ----------------------------------------------------------------------

void scolornb(int32_t& nb, int32_t inter) {
  static constexpr std::string_view f = "(a,1x,i3)";
  // Gives setup_start the stored count and the default 4 to start nb from, as the mode requires.
  setup_start(nb, inter, plt2blk.ncolor, int32_t{4});
  // Defaults write the count and the colour-plot flag directly. The later comparison then sees an
  // old count of 4.
  if (inter_from_defaults(inter)) {
    plt2blk.ncolor = 4;
    plt2blk.lcolorplot = 1;
    submenuhead(scolornb_id);
    wrfmt(iocom.isou, "(1x,a,i3)", {"INITIALIZING NUMBER OF COLORS TO: ", nb});
  } else if (!inter_from_stored(inter) && nb > max_colors) {
    const std::string l1 = sfmt(f, {"trying to set nb of color  =", nb});
    const std::string l2 = sfmt(f, {"max nb of color  =", max_colors});
    nb = max_colors;
    setup_warning(scolornb_id, {l1, l2, sfmt(f, {"===> RESET nb of color =", nb})});
  } else if (!inter_from_stored(inter) && nb < 1) {
    const std::string l1 = sfmt(f, {"trying to set nb of color  =", nb});
    nb = 1;
    setup_warning(scolornb_id,
                  {l1, "min nb of color  = 1", sfmt(f, {"===> RESET nb of color =", nb})});
  }

  if (inter_asks(inter)) {
    for (;;) {
      submenuhead(scolornb_id);
      wrfmt(iocom.isou, "(1x,a)", {"SETTING THE NUMBER OF COLORS:", rule43});
      colour_counts();
      wrfmt(iocom.isou, "(1x,a,i3)", {"new nb of colors to apply .....10 ", nb});
      wrfmt(iocom.isou, "(1x,a)", {rule43});
      const int32_t choice = cancel_or_update();
      int32_t ierr = 0;
      if (choice == 10) {
        // The typed count is bounded by 1 and max_colors, so the clamps above are not needed in
        // the menu.
        inintegvindef(nb, "new nb of colors", nb, 1, max_colors, ierr);
      } else if (choice == 99) {
        break;
      } else if (choice == 98) {
        // Cancel returns before anything is written: ncolor and lcolorplot keep their earlier
        // values.
        return;
      }
    }
  }

  // A single colour means a black-and-white plot, in which psrgbcolor writes nothing.
  plt2blk.lcolorplot = nb == 1 ? 0 : 1;
  if (inter_asks(inter) || inter == 5) {
    wrfmt(iocom.isou, "(1x,a,i3,a)",
          {"NB of colors = ", nb,
           plt2blk.lcolorplot == 1 ? " ==> Color plot" : " ==> Black & White plot"});
  }
  const int32_t old = plt2blk.ncolor;
  // The count must be stored before the re-check, because wrap_index reads the limit from plt2blk.
  plt2blk.ncolor = nb;
  if (nb < old) {
    wrfmt(iocom.isou, "(1x,a)",
          {"The nb of colors has been reduced", "==> checking current set up versus new max"});
    int32_t scratch = 0;
    // Each setter runs in mode 3 with a scratch argument, so that, as the message says, its stored
    // index is checked against the new count. For example, a fill index of 8 with the count cut to
    // 4 becomes 8 % 5 = 3.
    slinecolor(scratch, 3);
    sfillcolor(scratch, 3);
    stextcolor(scratch, 3);
    wrfmt(iocom.isou, "(1x,a)", {"==> checking done"});
  }
}

// ---- one entry ------------------------------------------------------------------------------

void scolorrgb(int32_t& index, std::span<char> name, float& red, float& green, float& blue,
               int32_t inter) {
  // Loads the background, black and the three primaries at full strength, as far as the current
  // count allows. The entry named by index is then reported through the arguments.
  const bool init = inter_from_defaults(inter);
  if (init) {
    submenuhead(scolorrgb_id);
    wrfmt(iocom.isou, "(1x,a)", {"INITIALIZING RGB: 4 COLORS + BKG"});
    set_entry(0, "White-bkg", 100.0f, 100.0f, 100.0f);
    if (plt2blk.ncolor >= 1) set_entry(1, "Black", 0.0f, 0.0f, 0.0f);
    if (plt2blk.ncolor >= 4) {
      set_entry(2, "Red", 100.0f, 0.0f, 0.0f);
      set_entry(3, "Green", 0.0f, 100.0f, 0.0f);
      set_entry(4, "Blue", 0.0f, 0.0f, 100.0f);
    }
  }
  // With 4 and 5 the caller vouches for the index; one outside the table is still never used
  // to index it: it goes through the test of the other modes.
  if (!init || !in_table(index)) wrap_index(scolorrgb_id, index, entry_report);
  auto idx = static_cast<std::size_t>(index);
  // In these modes the arguments are outputs: they are overwritten with the entry's current
  // contents.
  if (inter_from_stored(inter) || inter_from_defaults(inter)) {
    text_assign(name, pltcharblk.colornam[idx].view());
    red = plt2blk.red[idx];
    green = plt2blk.green[idx];
    blue = plt2blk.blue[idx];
  } else {
    int32_t ierr = 0;
    // Each non-finite value is handed to setup_refuse_nonfinite with the entry's current value;
    // each component is then range-checked from 0 to 100.
    setup_refuse_nonfinite(scolorrgb_id, red, plt2blk.red[idx]);
    setup_refuse_nonfinite(scolorrgb_id, green, plt2blk.green[idx]);
    setup_refuse_nonfinite(scolorrgb_id, blue, plt2blk.blue[idx]);
    crevin2("red (%)", red, 0.0f, 100.0f, scolorrgb_id.name, 0, ierr);
    crevin2("green (%)", green, 0.0f, 100.0f, scolorrgb_id.name, 0, ierr);
    crevin2("blue (%)", blue, 0.0f, 100.0f, scolorrgb_id.name, 0, ierr);
  }

  if (inter_asks(inter)) {
    for (;;) {
      // Refreshed on each pass because choice 10 can move to another index.
      idx = static_cast<std::size_t>(index);
      submenuhead(scolorrgb_id);
      wrfmt(iocom.isou, "(1x,a)", {"SETTING RGB COLORS:", rule43});
      colour_counts();
      wrfmt(iocom.isou, "(1x,a,i3)", {"color index ...................10 ", index});
      wrfmt(iocom.isou, "(1x,2a)",
            {"current color name .............. ", name_of(index),
             "new    color  name ............20 ", std::string_view(name.data(), name.size())});
      wrfmt(iocom.isou, "(1x,a)", {rule43});
      wrfmt(iocom.isou, percent_header, {"       |", "red%", "green%", "blue%"});
      wrfmt(iocom.isou, percent_row,
            {"current|", plt2blk.red[idx], plt2blk.green[idx], plt2blk.blue[idx]});
      wrfmt(iocom.isou, percent_row, {"new    |", red, green, blue});
      wrfmt(iocom.isou, "(1x,a)", {rule43, "modify rgb setting ............30"});
      const int32_t choice = cancel_or_update();
      int32_t ierr = 0;
      if (choice == 10) {
        // The menu lets the user choose from 1 to the count: the background cannot be picked here,
        // though it can be reached through scolortable.
        inintegvindef(index, "new color index", index, 1, plt2blk.ncolor, ierr);
      } else if (choice == 20) {
        // The default is copied first because inchardef writes into name.
        const std::string dflt(name.data(), name.size());
        inchardef(name, "new color name", dflt, ierr);
      } else if (choice == 30) {
        inrealvindef(red, "red component (%)", red, 0.0f, 100.0f, ierr);
        inrealvindef(green, "green component (%)", green, 0.0f, 100.0f, ierr);
        inrealvindef(blue, "blue component (%)", blue, 0.0f, 100.0f, ierr);
      } else if (choice == 99) {
        break;
      } else if (choice == 98) {
        // Cancel leaves the entry untouched; only the arguments may have changed.
        return;
      }
    }
  }
  set_entry(index, std::string_view(name.data(), name.size()), red, green, blue);
}

// ---- the table ------------------------------------------------------------------------------

void scolortable(int32_t inter) {
  if (inter_from_defaults(inter)) {
    submenuhead(scolortable_id);
    wrfmt(iocom.isou, "(1x,a)",
          {"INITIALIZING COLOR TABLE:", "0   -> BKG = WHITE", "1   -> FRG = BLACK",
           "2-4 -> RGB COLORS", "5-7 -> CMY COLORS"});
    // The full table is enabled first, so every default entry is inside the count when it is
    // loaded.
    int32_t nb = max_colors;
    scolornb(nb, 1);
    for (int32_t i = 0; i <= max_colors; ++i) {
      const entry& e = default_table[i];
      int32_t index = i;
      // Nine characters hold the longest default name, "White-bkg".
      ftext<9> name(e.name);
      float r = e.r;
      float g = e.g;
      float b = e.b;
      // Mode 1 sends each default through the same checks as user input.
      scolorrgb(index, name, r, g, b, 1);
    }
  }
  if (!inter_asks(inter)) return;
  for (;;) {
    submenuhead(scolortable_id);
    wrfmt(iocom.isou, "(1x,a)", {"SETTING COLOR TABLE", rule43});
    wrfmt(iocom.isou, "(1x,a,i4)", {"Current nb of colors:", plt2blk.ncolor});
    wrfmt(iocom.isou, "(1x,a)", {rule43});
    wrfmt(iocom.isou, colour_table_header, {"|index|", "name", "red%", "green%", "blue%"});
    for (int32_t i = 0; i <= plt2blk.ncolor; ++i) {
      const auto k = static_cast<std::size_t>(i);
      wrfmt(iocom.isou, colour_table_row,
            {i, name_of(i), plt2blk.red[k], plt2blk.green[k], plt2blk.blue[k]});
    }
    wrfmt(iocom.isou, "(1x,a)",
          {rule43, "modify nb of colors ..........100", "modify rgb color content .....200",
           "read color table from file ...300", rule43, "EXIT ..........................99"});
    menutail();
    int32_t choice = 99;
    int32_t ierr = 0;
    inintegdef(choice, "your choice", choice, ierr);
    if (choice == 100) {
      int32_t nb = plt2blk.ncolor;
      // Mode 2 checks the current count and then opens the count menu.
      scolornb(nb, 2);
    } else if (choice == 200) {
      int32_t index = 0;
      // Here the index may be 0, so the background can be edited from this menu.
      inintegvin1(index, "index of color to modify", 0, plt2blk.ncolor, ierr);
      ftext<8> name;
      float r = 0.0f;
      float g = 0.0f;
      float b = 0.0f;
      // The zeroed components and blank name are the new values shown first in the entry menu,
      // which the user then edits.
      scolorrgb(index, name, r, g, b, 2);
    } else if (choice == 300) {
      read_color_table();
    } else if (choice == 99) {
      return;
    }
  }
}

// ---- line, fill and text colours ------------------------------------------------------------

void slinecolor(int32_t& index, int32_t inter) { run_colour_setter(line_setter, index, inter); }
void sfillcolor(int32_t& index, int32_t inter) { run_colour_setter(fill_setter, index, inter); }
void stextcolor(int32_t& index, int32_t inter) { run_colour_setter(text_setter, index, inter); }

void psrgbcolor(int32_t kind) {
  if (plt2blk.lcolorplot == 0) return;
  int32_t index = 0;
  switch (kind) {
    case -1:
      // Always writes colour 1 and makes it the colour in force.
      index = 1;
      break;
    case 0:
      // Writes the colour in force again, for example after something else has set the device
      // colour.
      index = plt2blk.icurcolor;
      break;
    case 1:
      index = plt2blk.linecolor;
      break;
    case 2:
      index = plt2blk.fillcolor;
      break;
    case 3:
      index = plt2blk.textcolor;
      break;
    default:
      return;
  }
  // The line, fill and text colours are written only when they change the colour in force.
  if (kind >= 1 && index == plt2blk.icurcolor) return;
  // An index outside the table writes nothing, so the arrays are never read out of range.
  if (!in_table(index)) return;
  const auto i = static_cast<std::size_t>(index);
  // The device wants fractions: 50 % is written as 0.500.
  ps_line(sfmt("(3(f6.3,1x),a)", {plt2blk.red[i] / 100.0f, plt2blk.green[i] / 100.0f,
                                  plt2blk.blue[i] / 100.0f, "setrgbcolor"}));
  // kind 0 only repeats the colour in force, so icurcolor is left alone.
  if (kind != 0) plt2blk.icurcolor = index;
}

}  // namespace tavrin
