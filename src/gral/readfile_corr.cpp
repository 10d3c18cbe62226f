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
#include "gral/setup.h"
#include "gral/sio.h"
#include "gral/textlib.h"
#include "gral/units.h"

namespace tavrin {
namespace {

using namespace readfile_lines;

constexpr routine_id id_scol2var{"scol2var   ", " 3.2", "15-01-2008"};

// The caller's arrays, 1-based and checked: an index beyond them is a programming fault.
struct columns {
  std::span<int32_t> jc, jfc;
  int32_t& jcola(int32_t i) const {
    if (i < 1 || static_cast<std::size_t>(i) > jc.size())
      index_fault("jcola", i, static_cast<long>(jc.size()));
    return jc[static_cast<std::size_t>(i - 1)];
  }
  int32_t& jfcola(int32_t i) const {
    if (i < 1 || static_cast<std::size_t>(i) > jfc.size())
      index_fault("jfcola", i, static_cast<long>(jfc.size()));
    return jfc[static_cast<std::size_t>(i - 1)];
  }
};

// The defaults of variable i: file column i, array column i, both kept inside their ranges.
void default_variable(const columns& c, text_array namvara, int32_t i, int32_t ncolmax) {
  c.jfcola(i) = std::min(i, max_fcol);
  c.jcola(i) = std::min(i, ncolmax);
  text_assign(namvara(i), numbered_name("Variable.", i));
}

// A file column outside 1..99 becomes 1 (not 99: the first column is the one surely there).
void check_file_column(int32_t i, int32_t& jf) {
  if (jf >= 1 && jf <= max_fcol) return;
  warninghead(id_scol2var);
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
  warninghead(id_scol2var);
  wrfmt(iocom.isou, text_i3, {"               variable nb =", i});
  wrfmt(iocom.isou, text_i3, {"    array col nb to store  =", jc});
  wrfmt(iocom.isou, text_i3, {"max array col nb available =", ncolmax});
  jc = jc > ncolmax ? ncolmax : 1;
  wrfmt(iocom.isou, text_i3, {"====> RESET array col nb   =", jc});
  warningtail00();
}

void status_screen(const columns& c, text_array namvara, int32_t nvar, int32_t nmax,
                   text_array namrcol, int32_t ncolused, int32_t ncolmax, std::string_view fname,
                   std::string_view title, int32_t modlev, int32_t ilist) {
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
  wrfmt(iocom.isou, text_i3, {"Could read up to     :", nmax});
  wrfmt(iocom.isou, text_i3, {"Planning to read     :", nvar});
  wrfmt(iocom.isou, texts, {"    Number of array columns status"});
  wrfmt(iocom.isou, text_i3, {"Can use up to        :", ncolmax});
  wrfmt(iocom.isou, text_i3, {"Planning to use up to:", ncolused});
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
  const bool commands = modlev >= 1 && modlev <= 4;
  static const fmt_layout row_cmd("(1x,3(a,i2,a,a10),a,i2)");
  static const fmt_layout row_plain("(1x,3(a,i2,a,a10),a)");
  for (int32_t i = 1; i <= nvar; ++i) {
    const int32_t jc = c.jcola(i);
    const int32_t jf = c.jfcola(i);
    if (commands) {
      wrfmt(iocom.isou, row_cmd,
            {"|", i, "|", text_of(namvara(i)), "|", jc, "|", text_of(namrcol(jc)), "|", jf, "|",
             rs.namfcol(jf), "|", i});
    } else {
      wrfmt(iocom.isou, row_plain,
            {"|", i, "|", text_of(namvara(i)), "|", jc, "|", text_of(namrcol(jc)), "|", jf, "|",
             rs.namfcol(jf), "|"});
    }
  }
  if (commands) {
    wrfmt(iocom.isou, texts, {"------------------------------------------- |"});
    wrfmt(iocom.isou, texts, {"Command to modify correspondance <----------+"});
  } else {
    wrfmt(iocom.isou, dashes43);
  }
}

void edit_variable(const columns& c, text_array namvara, int32_t i, text_array namrcol,
                   int32_t ncolmax, int32_t modlev) {
  const readrealsetup_rec& rs = readrealsetup;
  wrfmt(iocom.isou, texts, {"Modifying correspondance"});
  wrfmt(iocom.isou, texts, {" Variable name  =", text_of(namvara(i))});
  wrfmt(iocom.isou, text_i3, {" Array col nb   =", c.jcola(i)});
  wrfmt(iocom.isou, texts, {" Array col name =", text_of(namrcol(c.jcola(i)))});
  wrfmt(iocom.isou, text_i3, {" File col nb    =", c.jfcola(i)});
  wrfmt(iocom.isou, texts, {" File col name  =", rs.namfcol(c.jfcola(i))});
  int32_t ier = 0;
  if (modlev == 3 || modlev == 4) {
    const std::string current(text_of(namvara(i)));
    inchardef(namvara(i), "New variable name", current, ier);
  }
  if (modlev >= 2 && modlev <= 4) {
    inintegvindef(c.jcola(i), "New array column nb", c.jcola(i), 1, ncolmax, ier);
  }
  inintegvindef(c.jfcola(i), "New file column nb", c.jfcola(i), 1, max_fcol, ier);
}

}  // namespace

void scol2var2(int32_t& ierr, std::span<int32_t> jcola, std::span<int32_t> jfcola,
               text_array namvara, int32_t& nvar, int32_t nvarmax, text_array namrcol,
               int32_t& ncolused, int32_t ncolmax, std::string_view fname, int32_t iunit,
               int32_t modlev, int32_t inter) {
  // The caller's arrays must hold what it says they hold.
  if (nvarmax < 0 || jcola.size() < static_cast<std::size_t>(nvarmax) ||
      jfcola.size() < static_cast<std::size_t>(nvarmax) ||
      namvara.size() < static_cast<std::size_t>(nvarmax)) {
    index_fault("scol2var2 variable arrays", nvarmax, static_cast<long>(jcola.size()));
  }
  if (ncolmax < 1 || namrcol.size() < static_cast<std::size_t>(ncolmax)) {
    index_fault("scol2var2 array columns", ncolmax, static_cast<long>(namrcol.size()));
  }
  readrealsetup_rec& rs = readrealsetup;
  const columns c{jcola, jfcola};
  ierr = 0;
  int32_t ilist = 0;
  const int32_t nmax = std::min(nvarmax, max_fcol);

  if (inter_from_stored(inter)) {
    if (rs.nvar > nmax) {
      errorhead(id_scol2var);
      wrfmt(iocom.isou, text_i3_text, {"Currently set nvar =", rs.nvar, "variables"});
      wrfmt(iocom.isou, text_i3, {"Max nb of variables =", nmax});
      rs.nvar = nmax;
      wrfmt(iocom.isou, text_i3, {"===> RESET nvar =", rs.nvar});
      errortail00();
    }
    nvar = rs.nvar;
    for (int32_t i = 1; i <= nvar; ++i) {
      c.jcola(i) = rs.jcol(i);
      c.jfcola(i) = rs.jfcol(i);
      text_assign(namvara(i), rs.namvar(i));
    }
  } else if (inter_from_defaults(inter)) {
    setup_announce(id_scol2var, {"INITIALIZING VARIABLES<->COLUMNS"});
    nvar = 0;
    for (int32_t i = 1; i <= nvarmax; ++i) default_variable(c, namvara, i, ncolmax);
    rs.nvar = 0;
    for (int32_t i = 1; i <= max_fcol; ++i) {
      rs.jfcol(i) = i;
      rs.jcol(i) = std::min(i, ncolmax);
      rs.namvar(i) = numbered_name("Variable.", i);
    }
    ncolused = 0;
    for (int32_t j = 1; j <= ncolmax; ++j) text_assign(namrcol(j), numbered_name("Nodata.", j));
  } else {
    if (inter != 0 && inter != 1) {
      int32_t ier = 0;
      cinvin(inter, 0, 5, "scol2var", "inter", ier);
    }
    // The count is checked whatever the mode: a count above the caller's arrays would take
    // the variables from beyond them.
    if (nvar > nmax) {
      warninghead(id_scol2var);
      wrfmt(iocom.isou, text_i3_text, {"Trying to set nvar =", nvar, "variables"});
      wrfmt(iocom.isou, text_i3, {"Max nb of variables =", nmax});
      nvar = nmax;
      wrfmt(iocom.isou, text_i3, {"===> RESET nvar =", nvar});
      warningtail00();
    }
  }

  const bool open = unit_is_open(iunit);

  ftext<50> title;
  if (inter_asks(inter)) {
    if (open) {
      int32_t st = 0;
      getftitle1(st, title, fname, iunit, rs.ititle, 1);
      if (st != 0) ierr = 1;
    } else {
      title = "Untitled";
      if (inter == 4) {
        submenuhead(id_scol2var);
        wrfmt(iocom.isou, texts, {"Input file not yet open"});
        wrfmt(iocom.isou, texts, {"===> initializing title =", title});
      } else {
        warninghead(id_scol2var);
        wrfmt(iocom.isou, texts, {"Input file is not opened"});
        wrfmt(iocom.isou, texts, {"===> cannot read title"});
        wrfmt(iocom.isou, texts, {"setting title =", title});
        warningtail00();
      }
    }
  }

  for (;;) {
    // File columns: the largest one is the number of values taken from each line.
    int32_t nfcol = 0;
    for (int32_t i = 1; i <= nvar; ++i) {
      check_file_column(i, c.jfcola(i));
      nfcol = std::max(nfcol, c.jfcola(i));
    }
    rs.nfcol = nfcol;
    ncolused = 0;
    for (int32_t i = 1; i <= nvar; ++i) {
      check_array_column(i, c.jcola(i), ncolmax);
      ncolused = std::max(ncolused, c.jcola(i));
    }

    bool defaults = !open;
    if (open) {
      int32_t st = 0;
      getfnamcol(st, rs.namfcol, max_fcol, nfcol, fname, iunit, rs.iheader, 0);
      if (st != 0) {
        errorhead(id_scol2var);
        wrfmt(iocom.isou, texts, {"COULD NOT READ COLUMN HEADERS"});
        wrfmt(iocom.isou, texts, {"IN FILE:", trimmed(fname)});
        wrfmt(iocom.isou, texts, {"===> setting default header"});
        errortail00();
        ierr = 1;
        defaults = true;
      }
    } else if (inter_from_defaults(inter)) {
      submenuhead(id_scol2var);
      wrfmt(iocom.isou, texts, {"Input file not yet open"});
      wrfmt(iocom.isou, texts, {"===> initializing header"});
    } else {
      warninghead(id_scol2var);
      wrfmt(iocom.isou, texts, {"Input file is not opened"});
      wrfmt(iocom.isou, texts, {"===> cannot read header"});
      wrfmt(iocom.isou, texts, {"===> setting default header"});
      warningtail00();
    }
    if (defaults) {
      for (int32_t k = 1; k <= nfcol; ++k) rs.namfcol(k) = numbered_name("File.col.", k);
    }

    // Array columns take the name of the file column that feeds them; the last variable wins.
    for (int32_t j = 1; j <= ncolmax; ++j) text_assign(namrcol(j), numbered_name("Nodata.", j));
    for (int32_t i = 1; i <= nvar; ++i) {
      text_assign(namrcol(c.jcola(i)), rs.namfcol(c.jfcola(i)));
    }

    if (!inter_asks(inter)) break;

    status_screen(c, namvara, nvar, nmax, namrcol, ncolused, ncolmax, fname, title, modlev, ilist);
    if (modlev == 4) wrfmt(iocom.isou, texts, {"Change nb of variables to read...200"});
    wrfmt(iocom.isou, texts, {"Change listing type .............300"});
    wrfmt(iocom.isou, texts, {"SET UP IS OK, EXIT AND PROCEED ...99"});
    menutail();
    int32_t irep = 99;
    int32_t ier = 0;
    inintegdef(irep, "your choice", irep, ier);
    // 99 always leaves, even when a 99th variable exists: the dialogue must stay leavable.
    if (irep == 99) break;
    if (irep == 200 && modlev == 4) {
      int32_t n = nvar;
      inintegvindef(n, "total nb of variables to store", nvar, 0, nmax, ier);
      for (int32_t i = nvar + 1; i <= n; ++i) default_variable(c, namvara, i, ncolmax);
      nvar = n;
    } else if (irep == 300) {
      inintegvindef(ilist, "Show array status ? (0/1)", ilist, 0, 1, ier);
    } else if (modlev >= 1 && modlev <= 4 && irep >= 1 && irep <= nvar) {
      edit_variable(c, namvara, irep, namrcol, ncolmax, modlev);
    }
  }

  rs.nvar = nvar;
  for (int32_t i = 1; i <= nvar; ++i) {
    rs.jcol(i) = c.jcola(i);
    rs.jfcol(i) = c.jfcola(i);
    rs.namvar(i) = text_of(namvara(i));
  }
}

}  // namespace tavrin
