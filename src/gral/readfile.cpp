// The column data file reader: opening, header set-up, title, correspondence, data lines, and
// the recovery menu after a failure.

#include "gral/readfile.h"

#include <algorithm>
#include <string>

#include "gral/check.h"
#include "gral/dialog.h"
#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/headtail.h"
#include "gral/inoutlib.h"
#include "gral/readfile_lines.h"
#include "gral/readfile_phases.h"
#include "gral/setup.h"
#include "gral/sio.h"
#include "gral/textlib.h"
#include "gral/units.h"

namespace tavrin {
namespace {

using namespace readfile_lines;

constexpr routine_id id_readreal6{"readreal6  ", " 3.2", "15-01-2008"};

// The question before the data are read: 1000 reads, 99 leaves, any other answer recovers.
// An odd inter reads without asking.
int32_t read_question(int32_t inter) {
  int32_t irep = 1000;
  if (!inter_asks(inter)) return irep;
  submenuhead(id_readreal6);
  wrfmt(iocom.isou, texts, {"READ AND EXIT ..................1000"});
  wrfmt(iocom.isou, texts, {"EXIT WITHOUT READING .............99"});
  menutail();
  int32_t ier = 0;
  inintegdef(irep, "your choice", irep, ier);
  return irep;
}

void leave_without_data(const readfile_phases::reader_call& c, std::string_view name) {
  unit_close(c.iunit);
  submenuhead(id_readreal6);
  wrfmt(iocom.isou, texts, {"EXITING WITHOUT READING DATA FILE"});
  wrfmt(iocom.isou, texts, {"input file", name, "closed"});
  menutail();
}

}  // namespace

namespace readfile_phases {

void reader_defaults(reader_call& c) {
  const std::string_view field(c.fname.data(), c.fname.size());
  setup_announce(id_readreal6, {"INITIALIZING INPUT FILE TYPE"});
  int32_t st = 0;
  sfheader1(st, c.ndisplay, c.iskip, c.ititle, c.iheader, field, c.iunit, c.inter);
  corr_run(c.corr, field, c.iunit, 1, c.inter);
}

void reader_open(reader_call& c, std::string& name) {
  const int32_t imode = c.inter % 2 != 0 ? 1 : 0;
  // The answer is asked in a field of the caller's length: opef2 refuses a longer name and asks
  // again (cut, it would open another file), so the name opened fits fname and a new opening
  // finds the same file.
  std::string buf = name;
  buf.resize(std::max(buf.size(), c.fname.size()), ' ');
  opef2(std::span<char>(buf), c.fexpl, c.iunit, "old", imode, &name);
  text_assign(c.fname, name);
}

road_result reader_road(reader_call& c, std::string_view name) {
  road_result r;
  int32_t st = 0;
  sfheader1(st, c.ndisplay, c.iskip, c.ititle, c.iheader, name, c.iunit, c.inter);
  if (st == 1) {
    r.failure = "WHILE READING HEADER LINES";
    return r;
  }
  st = 0;
  getftitle1(st, c.title, name, c.iunit, readrealsetup.ititle, 0);
  // A line before the title unreadable leaves "Untitled": no failure of the road.
  if (st == 1) {
    r.failure = "WHILE READING TITLE";
    return r;
  }
  if (corr_run(c.corr, name, c.iunit, c.modlev, c.inter) == 1) {
    r.failure = "WHILE READING COLUMN HEADERS";
    return r;
  }
  const int32_t irep = read_question(c.inter);
  if (irep == 99) {
    r.how = road_result::end::left;
    return r;
  }
  if (irep != 1000) return r;  // the recovery menu, without a failure line
  st = 0;
  corr_arrays& a = c.corr;
  getfreal(st, c.nlines, a.ncolused, c.rdat, c.maxlines, a.ncolmax, name, c.iunit, c.inter);
  if (st == 1) {
    r.failure = "WHILE READING DATA";
    return r;
  }
  r.how = road_result::end::read;  // getfreal has closed the file
  return r;
}

int32_t reader_recovery(const reader_call& c, std::string_view name, std::string_view failure) {
  // After a failure with its error heading, after an unlisted answer without.
  if (!failure.empty()) {
    errorhead(id_readreal6, frame_each_time);
    wrfmt(iocom.isou, texts, {failure});
  }
  wrfmt(iocom.isou, texts, {"IN FILE:", name});
  wrfmt(iocom.isou, texts, {"------------------------------"});
  wrfmt(iocom.isou, texts, {"Try again on same file ......1"});
  wrfmt(iocom.isou, texts, {"New file ....................0"});
  wrfmt(iocom.isou, texts, {"Exit .......................99"});
  frame_asks_question();  // its menu follows the tail: shown at every failure
  errortail00();
  int32_t irep = 0;
  int32_t ier = 0;
  inintegdef(irep, "your choice", irep, ier);
  if (irep == 1) {
    unit_rewind(c.iunit);
    wrfmt(iocom.isou, texts, {"input file", name, "rewound"});
  } else {
    unit_close(c.iunit);
    wrfmt(iocom.isou, texts, {"input file", name, "closed"});
  }
  return irep;
}

}  // namespace readfile_phases

void readreal6(int32_t& ierr, std::span<char> title, std::span<char> fname, std::string_view fexpl,
               int32_t iunit, int32_t& ndisplay, int32_t& iskip, int32_t& ititle, int32_t& iheader,
               std::span<int32_t> jcola, std::span<int32_t> jfcola, text_array namvara,
               int32_t& nvar, int32_t nvarmax, std::span<float> rdat, text_array namrcol,
               int32_t& nlines, int32_t& ncolused, int32_t maxlines, int32_t ncolmax,
               int32_t modlev, int32_t inter) {
  using namespace readfile_phases;
  reader_call c{
      title,  fname,    fexpl,
      iunit,  ndisplay, iskip,
      ititle, iheader,  {jcola, jfcola, namvara, nvar, nvarmax, namrcol, ncolused, ncolmax},
      rdat,   nlines,   maxlines,
      modlev, inter};
  ierr = 0;
  if (inter_from_defaults(inter)) {
    reader_defaults(c);
    return;
  }
  {
    int32_t ier = 0;
    cinvin(inter, 0, 5, "readreal6", "inter", ier);
  }
  std::string name(fname.data(), fname.size());
  for (;;) {
    reader_open(c, name);
    for (;;) {
      const road_result r = reader_road(c, name);
      if (r.how == road_result::end::read) return;
      if (r.how == road_result::end::left) {
        leave_without_data(c, name);
        ierr = 1;
        return;
      }
      const int32_t irep = reader_recovery(c, name, r.failure);
      if (irep == 1) continue;  // the road again on the same file
      if (irep == 0) break;     // a new opening, with the same mode
      ierr = 1;
      return;
    }
  }
}

}  // namespace tavrin
