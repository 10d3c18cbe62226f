// Which file column feeds which variable, and which array column receives it: the set-up, its
// checks, the status screen with its tables and the editing dialogue.

#include <algorithm>
#include <string>

#include "gral/check.h"
#include "gral/dialog.h"
#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/headtail.h"
#include "gral/readfile.h"
#include "gral/readfile_lines.h"
#include "gral/readfile_phases.h"
#include "gral/setup.h"
#include "gral/sio.h"
#include "gral/textlib.h"
#include "gral/units.h"

namespace tavrin {
namespace {

using namespace readfile_lines;
using readfile_phases::corr_arrays;
using readfile_phases::corr_nmax;

// Version and date shown in the headings of this file's frames.
constexpr routine_id id_scol2var{"scol2var   ", " 3.2", "15-01-2008"};

// A count of variables outside 0..nmax is reset before it bounds any loop (above nmax it would
// take variables from beyond the caller's arrays, below 0 it is no count at all): a saved count
// in an error frame, a count passed in a warning frame.
void reset_nvar(int32_t& nvar, int32_t nmax, bool saved) {
  // A count already in 0..nmax is left untouched and writes no frame.
  if (nvar <= nmax && nvar >= 0) return;
  const frame_site site{"nvar outside [0, Max nb of variables] ===> RESET nvar"};
  // A count from the saved record gets an error frame, a count passed by the caller a warning
  // frame; both close with the matching tail at the end.
  saved ? errorhead(id_scol2var, site) : warninghead(id_scol2var, site);
  wrfmt(iocom.isou, text_i3_text,
        {saved ? "Currently set nvar =" : "Trying to set nvar =", nvar, "variables"});
  wrfmt(iocom.isou, text_i3, {"Max nb of variables =", nmax});
  // A negative count becomes 0 and one above nmax becomes nmax: nvar -3 gives 0, nvar 150 with
  // nmax 99 gives 99.
  nvar = nvar < 0 ? 0 : nmax;
  wrfmt(iocom.isou, text_i3, {"===> RESET nvar =", nvar});
  saved ? errortail00() : warningtail00();
}

// The defaults of variable i: file column i, array column i, both kept inside their ranges.
void default_variable(const corr_arrays& a, int32_t i) {
  // Both columns are capped, so variable 120 with ncolmax 10 reads file column max_fcol into array
  // column 10.
  a.jfcola(i) = std::min(i, max_fcol);
  a.jcola(i) = std::min(i, a.ncolmax);
  text_assign(a.namvara(i), numbered_name("Variable.", i));
}

// A file column outside 1..99 becomes 1 (not 99: the first column is the one surely there).
void check_file_column(int32_t i, int32_t& jf) {
  // A column already in range returns at once, so valid entries produce no frame.
  if (jf >= 1 && jf <= max_fcol) return;
  warninghead(id_scol2var, frame_site{"file col nb to read outside [1,99] ====> RESET"});
  wrfmt(iocom.isou, text_i3, {"            variable nb =", i});
  wrfmt(iocom.isou, text_i3, {"    file col nb to read =", jf});
  wrfmt(iocom.isou, text_i3, {"max file col nb to read =", max_fcol});
  jf = 1;
  wrfmt(iocom.isou, text_i3, {"====> RESET file col nb =", jf});
  warningtail00();
}

// An array column beyond the array becomes its last column; one below 1 becomes 1.
void check_array_column(int32_t i, int32_t& jc, int32_t ncolmax) {
  if (jc >= 1 && jc <= ncolmax) return;
  warninghead(id_scol2var, frame_site{"array col nb to store not available ====> RESET"});
  wrfmt(iocom.isou, text_i3, {"               variable nb =", i});
  wrfmt(iocom.isou, text_i3, {"    array col nb to store  =", jc});
  wrfmt(iocom.isou, text_i3, {"max array col nb available =", ncolmax});
  // Either end is clamped: jc 0 becomes 1, jc 12 with ncolmax 10 becomes 10.
  jc = jc > ncolmax ? ncolmax : 1;
  wrfmt(iocom.isou, text_i3, {"====> RESET array col nb   =", jc});
  warningtail00();
}

// Writes the status screen: file name and title, the counts that bound the set-up, an optional
// table of array column names (ilist 1), then the correspondence table with one row per variable
// 1..nvar. Each row names the array column through namrcol and the file column through the saved
// namfcol, so corr_derive must have run first to fill those names.
void status_screen(const corr_arrays& a, std::string_view fname, std::string_view title,
                   int32_t modlev, int32_t ilist) {
  const text_array namvara = a.namvara;
  const text_array namrcol = a.namrcol;
  const int32_t nvar = a.nvar;
  const int32_t ncolmax = a.ncolmax;
  const readrealsetup_rec& rs = readrealsetup;
  submenuhead(id_scol2var);
  wrfmt(iocom.isou, texts, {"        PROGRAM            <-->  INPUT FILE"});
  wrfmt(iocom.isou, texts, {"-------------------------------------------"});
  wrfmt(iocom.isou, texts, {"VARIABLE <--> ARRAY COLUMN <--> FILE COLUMN"});
  wrfmt(iocom.isou, texts, {"RECORD   <--> ARRAY LINE   <--> FILE LINE"});
  wrfmt(iocom.isou, texts, {" CAN ALTER THE COLUMN CORRESPONDANCE ONLY "});
  wrfmt(iocom.isou, texts, {"-------------------------------------------"});
  wrfmt(iocom.isou, texts, {"    Input file status"});
  wrfmt(iocom.isou, texts, {"Input file name:", trimmed(fname)});
  wrfmt(iocom.isou, texts, {"Title:", trimmed(title)});
  wrfmt(iocom.isou, texts, {"    Number of variable status"});
  wrfmt(iocom.isou, text_i3, {"Could read up to     :", corr_nmax(a)});
  wrfmt(iocom.isou, text_i3, {"Planning to read     :", nvar});
  wrfmt(iocom.isou, texts, {"    Number of array columns status"});
  wrfmt(iocom.isou, text_i3, {"Can use up to        :", ncolmax});
  wrfmt(iocom.isou, text_i3, {"Planning to use up to:", a.ncolused});
  wrfmt(iocom.isou, texts, {"    Number of input file columns status"});
  wrfmt(iocom.isou, text_i3, {"Can read up to       :", max_fcol});
  wrfmt(iocom.isou, text_i3, {"Planning to read     :", rs.nfcol});
  wrfmt(iocom.isou, texts, {"    Listing type"});
  wrfmt(iocom.isou, text_i3, {"ilist                :", ilist});

  if (ilist == 1) {
    wrfmt(iocom.isou, texts, {"|-----------------------------------------|"});
    wrfmt(iocom.isou, texts, {"|               ARRAY STATUS              |"});
    wrfmt(iocom.isou, texts, {"|-----------------------------------------|"});
    wrfmt(iocom.isou, texts, {"|  ARRAY col  |                           |"});
    wrfmt(iocom.isou, texts, {"|-------------|---------------------------|"});
    wrfmt(iocom.isou, texts, {"|nb|   name   |                           |"});
    wrfmt(iocom.isou, texts, {"|--|----------|---------------------------|"});
    for (int32_t j = 1; j <= ncolmax; ++j) {
      wrfmt(iocom.isou, "(1x,a,i2,a,a10,a)", {"|", j, "|", text_of(namrcol(j)), "|"});
    }
  }

  wrfmt(iocom.isou, texts, {"|-----------------------------------------|"});
  wrfmt(iocom.isou, texts, {"|          CORRESPONDANCE STATUS          |"});
  wrfmt(iocom.isou, texts, {"|-----------------------------------------|"});
  wrfmt(iocom.isou, texts, {"|   VARIABLE  |  ARRAY col  |  FILE col   |"});
  wrfmt(iocom.isou, texts, {"|-------------|-------------|-------------|"});
  wrfmt(iocom.isou, texts, {"|nb|   name   |nb|   name   |nb|   name   |"});
  wrfmt(iocom.isou, texts, {"|--|----------|--|----------|--|----------|"});
  // Only editable levels (modlev 1 to 4) end each row with the variable number, which is the menu
  // answer that edits that variable in corr_edit.
  const bool commands = modlev >= 1 && modlev <= 4;
  static const fmt_layout row_cmd("(1x,3(a,i2,a,a10),a,i2)");
  static const fmt_layout row_plain("(1x,3(a,i2,a,a10),a)");
  for (int32_t i = 1; i <= nvar; ++i) {
    const int32_t jc = a.jcola(i);
    const int32_t jf = a.jfcola(i);
    if (commands) {
      wrfmt(iocom.isou, row_cmd,
            {"|", i, "|", text_of(namvara(i)), "|", jc, "|", text_of(namrcol(jc)), "|", jf, "|",
             rs.namfcol(jf).view(), "|", i});
    } else {
      wrfmt(iocom.isou, row_plain,
            {"|", i, "|", text_of(namvara(i)), "|", jc, "|", text_of(namrcol(jc)), "|", jf, "|",
             rs.namfcol(jf).view(), "|"});
    }
  }
  if (commands) {
    wrfmt(iocom.isou, texts, {"------------------------------------------- |"});
    wrfmt(iocom.isou, texts, {"Command to modify correspondance <----------+"});
  } else {
    wrfmt(iocom.isou, dashes43);
  }
}

// Shows one variable's current links, then asks only what modlev allows: the name at levels 3 and
// 4, the array column at 2 to 4, the file column always. Reached only from corr_edit with modlev 1
// to 4 and i in 1..nvar; each answer is bounded to its range by inintegvindef.
void edit_variable(const corr_arrays& a, int32_t i, int32_t modlev) {
  const text_array namvara = a.namvara;
  const text_array namrcol = a.namrcol;
  const readrealsetup_rec& rs = readrealsetup;
  wrfmt(iocom.isou, texts, {"Modifying correspondance"});
  wrfmt(iocom.isou, texts, {" Variable name  =", text_of(namvara(i))});
  wrfmt(iocom.isou, text_i3, {" Array col nb   =", a.jcola(i)});
  wrfmt(iocom.isou, texts, {" Array col name =", text_of(namrcol(a.jcola(i)))});
  wrfmt(iocom.isou, text_i3, {" File col nb    =", a.jfcola(i)});
  wrfmt(iocom.isou, texts, {" File col name  =", rs.namfcol(a.jfcola(i)).view()});
  int32_t ier = 0;
  // Capture the name before the prompt so the default offered is the name as it stood, not the
  // field being written.
  if (modlev == 3 || modlev == 4) {
    const std::string current(text_of(namvara(i)));
    inchardef(namvara(i), "New variable name", current, ier);
  }
  if (modlev >= 2 && modlev <= 4) {
    inintegvindef(a.jcola(i), "New array column nb", a.jcola(i), 1, a.ncolmax, ier);
  }
  inintegvindef(a.jfcola(i), "New file column nb", a.jfcola(i), 1, max_fcol, ier);
}

}  // namespace

namespace readfile_phases {

// One-based access to the caller's array column list, checked against the span's real size rather
// than nvarmax, so an index past the storage stops in index_fault instead of writing beyond it.
int32_t& corr_arrays::jcola(int32_t i) const {
  if (i < 1 || static_cast<std::size_t>(i) > jc.size())
    index_fault("jcola", i, static_cast<long>(jc.size()));
  return jc[static_cast<std::size_t>(i - 1)];
}

int32_t& corr_arrays::jfcola(int32_t i) const {
  if (i < 1 || static_cast<std::size_t>(i) > jfc.size())
    index_fault("jfcola", i, static_cast<long>(jfc.size()));
  return jfc[static_cast<std::size_t>(i - 1)];
}

// Runs first in corr_run: every later loop trusts nvarmax and ncolmax as bounds on the caller's
// spans and names.
void corr_arrays::check_sizes() const {
  // The caller's arrays must hold what it says they hold.
  if (nvarmax < 0 || jc.size() < static_cast<std::size_t>(nvarmax) ||
      jfc.size() < static_cast<std::size_t>(nvarmax) ||
      namvara.size() < static_cast<std::size_t>(nvarmax)) {
    index_fault("scol2var2 variable arrays", nvarmax, static_cast<long>(jc.size()));
  }
  if (ncolmax < 1 || namrcol.size() < static_cast<std::size_t>(ncolmax)) {
    index_fault("scol2var2 array columns", ncolmax, static_cast<long>(namrcol.size()));
  }
}

// Variables beyond max_fcol could not each have a file column of their own, so the count is capped
// by both limits.
int32_t corr_nmax(const corr_arrays& a) { return std::min(a.nvarmax, max_fcol); }

// Starting values by mode. Saved mode copies the record (after bounding its count); defaults mode
// clears the counts and writes default links and names for every caller entry up to nvarmax and
// every saved entry up to max_fcol; the caller's own values otherwise stay as passed.
void corr_load(corr_arrays& a, int32_t inter) {
  readrealsetup_rec& rs = readrealsetup;
  const int32_t nmax = corr_nmax(a);
  // The saved count is bounded before it drives the copy loop, so entries beyond the caller's
  // arrays are never read.
  if (inter_from_stored(inter)) {
    reset_nvar(rs.nvar, nmax, true);
    a.nvar = rs.nvar;
    for (int32_t i = 1; i <= a.nvar; ++i) {
      a.jcola(i) = rs.jcol(i);
      a.jfcola(i) = rs.jfcol(i);
      text_assign(a.namvara(i), rs.namvar(i));
    }
    return;
  }
  if (inter_from_defaults(inter)) {
    setup_announce(id_scol2var, {"INITIALIZING VARIABLES<->COLUMNS"});
    a.nvar = 0;
    for (int32_t i = 1; i <= a.nvarmax; ++i) default_variable(a, i);
    // The saved record is reset too, so a later saved-mode call starts from an empty
    // correspondence rather than an older one.
    rs.nvar = 0;
    for (int32_t i = 1; i <= max_fcol; ++i) {
      rs.jfcol(i) = i;
      rs.jcol(i) = std::min(i, a.ncolmax);
      rs.namvar(i) = numbered_name("Variable.", i);
    }
    a.ncolused = 0;
    for (int32_t j = 1; j <= a.ncolmax; ++j) {
      text_assign(a.namrcol(j), numbered_name("Nodata.", j));
    }
    return;
  }
  // Modes handled above have already returned; any other value reaching here is reported by cinvin
  // against 0..5.
  if (inter != 0 && inter != 1) {
    int32_t ier = 0;
    cinvin(inter, 0, 5, "scol2var", "inter", ier);
  }
  // Checked whatever the mode: a negative count would make command 200 fill entries below
  // the caller's arrays.
  reset_nvar(a.nvar, nmax, false);
}

// Returns 1 only when a file is open and its title could not be read; a modes that does not ask
// returns 0 with title left as constructed.
int32_t corr_title(ftext<50>& title, bool open, std::string_view fname, int32_t iunit,
                   int32_t inter) {
  if (!inter_asks(inter)) return 0;
  if (open) {
    int32_t st = 0;
    getftitle1(st, title, fname, iunit, readrealsetup.ititle, 1);
    return st != 0 ? 1 : 0;
  }
  title = "Untitled";
  // inter 4 is an expected set-up before any opening, so it gets a plain note; other asking modes
  // get a warning frame.
  if (inter == 4) {
    submenuhead(id_scol2var);
    wrfmt(iocom.isou, texts, {"Input file not yet open"});
    wrfmt(iocom.isou, texts, {"===> initializing title =", title});
  } else {
    warninghead(id_scol2var, frame_site{"Input file is not opened ===> cannot read title"});
    wrfmt(iocom.isou, texts, {"Input file is not opened"});
    wrfmt(iocom.isou, texts, {"===> cannot read title"});
    wrfmt(iocom.isou, texts, {"setting title =", title});
    warningtail00();
  }
  return 0;
}

// Derived from the current links, rerun after every edit: nfcol becomes the largest file column,
// ncolused the largest array column, out-of-range columns are clamped first. Example: file columns
// 3, 1, 5 give nfcol 5, so five values are taken from each data line.
int32_t corr_derive(corr_arrays& a, bool open, std::string_view fname, int32_t iunit,
                    int32_t inter) {
  readrealsetup_rec& rs = readrealsetup;
  int32_t status = 0;
  // File columns: the largest one is the number of values taken from each line.
  int32_t nfcol = 0;
  for (int32_t i = 1; i <= a.nvar; ++i) {
    check_file_column(i, a.jfcola(i));
    nfcol = std::max(nfcol, a.jfcola(i));
  }
  rs.nfcol = nfcol;
  a.ncolused = 0;
  for (int32_t i = 1; i <= a.nvar; ++i) {
    check_array_column(i, a.jcola(i), a.ncolmax);
    a.ncolused = std::max(a.ncolused, a.jcola(i));
  }

  // Defaults are used both when no file is open and when reading the names line failed, so the
  // names table is always filled up to nfcol.
  bool defaults = !open;
  if (open) {
    int32_t st = 0;
    // Reread on each pass, since an edit may raise nfcol and need names of further columns.
    getfnamcol(st, rs.namfcol, max_fcol, nfcol, fname, iunit, rs.iheader, 0);
    if (st != 0) {
      errorhead(id_scol2var);
      wrfmt(iocom.isou, texts, {"COULD NOT READ COLUMN HEADERS"});
      wrfmt(iocom.isou, texts, {"IN FILE:", trimmed(fname)});
      wrfmt(iocom.isou, texts, {"===> setting default header"});
      errortail00();
      status = 1;
      defaults = true;
    }
  } else if (inter_from_defaults(inter)) {
    submenuhead(id_scol2var);
    wrfmt(iocom.isou, texts, {"Input file not yet open"});
    wrfmt(iocom.isou, texts, {"===> initializing header"});
  } else {
    warninghead(id_scol2var, frame_site{"Input file is not opened ===> cannot read header"});
    wrfmt(iocom.isou, texts, {"Input file is not opened"});
    wrfmt(iocom.isou, texts, {"===> cannot read header"});
    wrfmt(iocom.isou, texts, {"===> setting default header"});
    warningtail00();
  }
  if (defaults) {
    for (int32_t k = 1; k <= nfcol; ++k) rs.namfcol(k) = numbered_name("File.col.", k);
  }

  // Array columns take the name of the file column that feeds them; the last variable wins.
  for (int32_t j = 1; j <= a.ncolmax; ++j) text_assign(a.namrcol(j), numbered_name("Nodata.", j));
  for (int32_t i = 1; i <= a.nvar; ++i) {
    text_assign(a.namrcol(a.jcola(i)), rs.namfcol(a.jfcola(i)));
  }
  return status;
}

// One pass of the editing menu; returns false only on 99, true after any other answer, so corr_run
// rederives and redisplays. Unlisted answers simply redraw the screen.
bool corr_edit(corr_arrays& a, std::string_view fname, std::string_view title, int32_t modlev,
               int32_t& ilist) {
  status_screen(a, fname, title, modlev, ilist);
  if (modlev == 4) wrfmt(iocom.isou, texts, {"Change nb of variables to read...200"});
  wrfmt(iocom.isou, texts, {"Change listing type .............300"});
  wrfmt(iocom.isou, texts, {"SET UP IS OK, EXIT AND PROCEED ...99"});
  menutail();
  int32_t irep = 99;
  int32_t ier = 0;
  inintegdef(irep, "your choice", irep, ier);
  // 99 always leaves, even when a 99th variable exists: the dialogue must stay leavable.
  if (irep == 99) return false;
  // Raising the count gives the new variables default links; lowering it keeps their entries but
  // nvar now bounds every loop. Example: 3 to 5 sets variables 4 and 5 to file columns 4 and 5.
  if (irep == 200 && modlev == 4) {
    int32_t n = a.nvar;
    inintegvindef(n, "total nb of variables to store", a.nvar, 0, corr_nmax(a), ier);
    for (int32_t i = a.nvar + 1; i <= n; ++i) default_variable(a, i);
    a.nvar = n;
  } else if (irep == 300) {
    inintegvindef(ilist, "Show array status ? (0/1)", ilist, 0, 1, ier);
  } else if (modlev >= 1 && modlev <= 4 && irep >= 1 && irep <= a.nvar) {
    edit_variable(a, irep, modlev);
  }
  return true;
}

// Only entries 1..nvar are written; saved entries beyond keep earlier values until a defaults call
// resets them.
void corr_save(const corr_arrays& a) {
  readrealsetup_rec& rs = readrealsetup;
  rs.nvar = a.nvar;
  for (int32_t i = 1; i <= a.nvar; ++i) {
    rs.jcol(i) = a.jcola(i);
    rs.jfcol(i) = a.jfcola(i);
    rs.namvar(i) = text_of(a.namvara(i));
  }
}

}  // namespace readfile_phases

namespace readfile_phases {

// Call order: size checks, load by mode, title, then derive and edit until the user leaves (one
// derive pass when inter does not ask), then save. ierr is 1 when the title or any derive pass
// failed to read the file.
int32_t corr_run(corr_arrays& a, std::string_view fname, int32_t iunit, int32_t modlev,
                 int32_t inter) {
  a.check_sizes();
  int32_t ierr = 0;
  corr_load(a, inter);
  // Asked once: the answer holds for the whole call.
  const bool open = unit_is_open(iunit);
  ftext<50> title;
  // Once set to 1, the status stays 1 for the rest of the call.
  if (corr_title(title, open, fname, iunit, inter) != 0) ierr = 1;
  int32_t ilist = 0;
  for (;;) {
    // Derive precedes the check on the mode so a non-asking call still gets nfcol, ncolused and
    // the column names before saving.
    if (corr_derive(a, open, fname, iunit, inter) != 0) ierr = 1;
    if (!inter_asks(inter)) break;
    if (!corr_edit(a, fname, title.view(), modlev, ilist)) break;
  }
  corr_save(a);
  return ierr;
}

}  // namespace readfile_phases

// Wraps the caller's arrays and sizes in corr_arrays and returns corr_run's status as ierr.
void scol2var2(int32_t& ierr, std::span<int32_t> jcola, std::span<int32_t> jfcola,
               text_array namvara, int32_t& nvar, int32_t nvarmax, text_array namrcol,
               int32_t& ncolused, int32_t ncolmax, std::string_view fname, int32_t iunit,
               int32_t modlev, int32_t inter) {
  readfile_phases::corr_arrays a{jcola, jfcola, namvara, nvar, nvarmax, namrcol, ncolused, ncolmax};
  ierr = readfile_phases::corr_run(a, fname, iunit, modlev, inter);
}

}  // namespace tavrin
