// The data lines of a column data file, read into the caller's array under the saved set-up.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/headtail.h"
#include "gral/readfile.h"
#include "gral/readfile_lines.h"
#include "gral/sio.h"
#include "gral/textlib.h"
#include "gral/units.h"

namespace tavrin {
namespace {

using namespace readfile_lines;

constexpr routine_id id_getfreal{"getfreal   ", " 5.2", "15-01-2008"};

void go_back_lines() {
  wrfmt(iocom.isou, texts, {"==> NEED TO GO BACK TO SETTINGS"});
  wrfmt(iocom.isou, texts, {"==> AND READ THE FILE AGAIN"});
}

// The columns are checked again here, whatever the set-up left: an index outside the array or
// outside the values of a line must never be used.
void check_columns(int32_t j, int32_t& jc, int32_t& jf, int32_t ncolmax, int32_t& ierr) {
  if (jc < 1 || jc > ncolmax) {
    errorhead(id_getfreal, frame_site{"array col nb to fill beyond the array ==> RESET"});
    wrfmt(iocom.isou, text_i3, {"         variable nb   =", j});
    wrfmt(iocom.isou, text_i3, {"array col nb to fill   =", jc});
    wrfmt(iocom.isou, text_i3, {"max array col nb       =", ncolmax});
    jc = jc > ncolmax ? ncolmax : 1;
    wrfmt(iocom.isou, text_i3, {"==> RESET array col nb =", jc});
    go_back_lines();
    errortail00();
    ierr = 2;
  }
  if (jf < 1 || jf > max_fcol) {
    errorhead(id_getfreal, frame_site{"file col nb to read outside [1,99] ==> RESET"});
    wrfmt(iocom.isou, text_i3, {"         variable nb   =", j});
    wrfmt(iocom.isou, text_i3, {"file col nb to read    =", jf});
    wrfmt(iocom.isou, text_i3, {"max file col nb        =", max_fcol});
    jf = 1;
    wrfmt(iocom.isou, text_i3, {"==> RESET file col nb  =", jf});
    go_back_lines();
    errortail00();
    ierr = 2;
  }
}

void read_columns(int32_t& ierr, int32_t& nlines, int32_t& ncolused, std::span<float> rdat,
                  int32_t maxlines, int32_t ncolmax, std::string_view fname, int32_t iunit,
                  int32_t inter) {
  // The caller's counts are checked before any product: maxlines x ncolmax is compared by a
  // division, so that two counts near 2^31 cannot wrap past the size of the array.
  if (maxlines < 0 || ncolmax < 1 ||
      (maxlines > 0 &&
       static_cast<std::size_t>(ncolmax) > rdat.size() / static_cast<std::size_t>(maxlines))) {
    index_fault("getfreal rdat", static_cast<long>(rdat.size()), static_cast<long>(maxlines));
  }
  readrealsetup_rec& rs = readrealsetup;
  const std::string_view name = trimmed(fname);
  ierr = 0;
  ncolused = 0;
  const int32_t nvar = std::clamp(rs.nvar, 0, max_fcol);
  int32_t nfcol = std::clamp(rs.nfcol, 0, max_fcol);
  for (int32_t j = 1; j <= nvar; ++j) {
    check_columns(j, rs.jcol(j), rs.jfcol(j), ncolmax, ierr);
    ncolused = std::max(ncolused, rs.jcol(j));
    nfcol = std::max(nfcol, rs.jfcol(j));
  }

  ftext<50> title;
  int32_t st = 0;
  getftitle1(st, title, fname, iunit, rs.ititle, 0);

  read_fault fault;
  auto fail = [&](std::string_view what, int32_t i) {
    errorhead(id_getfreal, frame_each_time);
    wrfmt(iocom.isou, text_i3_text, {"WHILE READING", i, what});
    wrfmt(iocom.isou, texts, {"IN FILE:", name});
    read_fault_lines(fault);
    ierr = 1;
    unit_rewind(iunit);
    wrfmt(iocom.isou, texts, {"input file", name, "rewound"});
    errortail00();
  };

  // Lines are counted in 64 bits: a count near 2^31 must not wrap in the last increment.
  for (int64_t i = 1; i <= rs.iskip; ++i) {
    if (read_line(iunit, fault) != read_ok) {
      fail("th HEADER LINE", static_cast<int32_t>(i));
      return;
    }
  }

  std::vector<free_item> items;
  for (int32_t k = 1; k <= nfcol; ++k) items.push_back(fitem(rs.rr(k)));
  auto value = [&](int32_t i, int32_t c) -> float& {
    return rdat[static_cast<std::size_t>(i - 1) +
                static_cast<std::size_t>(maxlines) * static_cast<std::size_t>(c - 1)];
  };

  int32_t n = maxlines;
  bool ended = false;
  for (int64_t row = 1; row <= maxlines; ++row) {
    const auto i = static_cast<int32_t>(row);
    // A value left out (an empty value, or a slash before the last one) stays not a number and
    // fails the line: a value of the previous line must never pass for one of this line.
    for (int32_t k = 1; k <= nfcol; ++k) rs.rr(k) = std::numeric_limits<float>::quiet_NaN();
    const int rst = read_items(iunit, items, fault);
    if (rst == read_eof) {
      n = i - 1;
      ended = true;
      break;
    }
    bool finite = rst == read_ok;
    for (int32_t k = 1; k <= nfcol && finite; ++k) finite = std::isfinite(rs.rr(k));
    if (rst == read_ok && !finite) {
      fault.reason = "a value left out or not finite in " + line_ref(unit_lines_read(iunit));
    }
    if (!finite) {
      fail("th DATA LINE", i);
      return;
    }
    for (int32_t j = 1; j <= nvar; ++j) value(i, rs.jcol(j)) = rs.rr(rs.jfcol(j));
  }
  if (!ended) {
    warninghead(id_getfreal);
    wrfmt(iocom.isou, texts, {"The array size has been reached"});
    wrfmt(iocom.isou, texts, {"==> the data may not have been fully read"});
    warningtail00();
  }
  nlines = n;

  unit_close(iunit);
  submenuhead(id_getfreal);
  if (inter % 2 != 0) {
    wrfmt(iocom.isou, "(1x,a,1x,i3,1x,a,1x,i3,1x,a)",
          {"Stored", nvar, "variables and", nlines, "lines"});
  } else {
    wrfmt(iocom.isou, texts, {"Input file name:", name});
    wrfmt(iocom.isou, texts, {"Title:", trimmed(title)});
    wrfmt(iocom.isou, texts, {"    Number of variable status"});
    wrfmt(iocom.isou, text_i3, {"Could read up to:", max_fcol});
    wrfmt(iocom.isou, text_i3, {"Actually read   :", nvar});
    wrfmt(iocom.isou, texts, {"        Array status             "});
    wrfmt(iocom.isou, "(1x,a,1x,i5,1x,a)", {"Could read up to:", maxlines, "lines"});
    wrfmt(iocom.isou, "(1x,a,1x,i5,1x,a)", {"Actually read   :", nlines, "lines"});
    wrfmt(iocom.isou, text_i3_text, {"Can use up to   :", ncolmax, "columns"});
    wrfmt(iocom.isou, text_i3_text, {"Actually used   :", ncolused, "columns"});
  }
  wrfmt(iocom.isou, texts, {"input file", name, "closed"});
  menutail();
}

}  // namespace

// One reading: a frame that fires once per variable or line shows once per kind.
void getfreal(int32_t& ierr, int32_t& nlines, int32_t& ncolused, std::span<float> rdat,
              int32_t maxlines, int32_t ncolmax, std::string_view fname, int32_t iunit,
              int32_t inter) {
  frames_counted(frame_scope::reading, [&] {
    read_columns(ierr, nlines, ncolused, rdat, maxlines, ncolmax, fname, iunit, inter);
  });
}

}  // namespace tavrin
