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
#include "gral/setup.h"
#include "gral/sio.h"
#include "gral/units.h"

namespace tavrin {
namespace {

using namespace readfile_lines;

constexpr routine_id id_readreal6{"readreal6  ", " 3.2", "15-01-2008"};

// How one pass of the road ended.
enum class road_end { read, left, recovery };

}  // namespace

void readreal6(int32_t& ierr, std::span<char> title, std::span<char> fname, std::string_view fexpl,
               int32_t iunit, int32_t& ndisplay, int32_t& iskip, int32_t& ititle, int32_t& iheader,
               std::span<int32_t> jcola, std::span<int32_t> jfcola, text_array namvara,
               int32_t& nvar, int32_t nvarmax, std::span<float> rdat, text_array namrcol,
               int32_t& nlines, int32_t& ncolused, int32_t maxlines, int32_t ncolmax,
               int32_t modlev, int32_t inter) {
  ierr = 0;
  const std::string_view field(fname.data(), fname.size());
  if (inter_from_defaults(inter)) {
    setup_announce(id_readreal6, {"INITIALIZING INPUT FILE TYPE"});
    int32_t st = 0;
    sfheader1(st, ndisplay, iskip, ititle, iheader, field, iunit, inter);
    scol2var2(st, jcola, jfcola, namvara, nvar, nvarmax, namrcol, ncolused, ncolmax, field, iunit,
              1, inter);
    return;
  }
  {
    int32_t ier = 0;
    cinvin(inter, 0, 5, "readreal6", "inter", ier);
  }
  const int32_t imode = inter % 2 != 0 ? 1 : 0;

  // The whole name opened: the caller's field may be too short to hold it, and a new opening
  // of the same file must find it.
  std::string whole(field);
  for (;;) {
    std::string buf = whole;
    buf.resize(std::max(buf.size(), fname.size()), ' ');
    opef2(std::span<char>(buf), fexpl, iunit, "old", imode, &whole);
    text_assign(fname, whole);
    const std::string_view name = whole;

    for (;;) {
      std::string_view failure;
      road_end end = road_end::recovery;
      int32_t st = 0;
      sfheader1(st, ndisplay, iskip, ititle, iheader, name, iunit, inter);
      if (st == 1) {
        failure = "WHILE READING HEADER LINES";
      } else {
        st = 0;
        getftitle1(st, title, name, iunit, readrealsetup.ititle, 0);
        // A line before the title unreadable leaves "Untitled": no failure of the road.
        if (st == 1) {
          failure = "WHILE READING TITLE";
        } else {
          st = 0;
          scol2var2(st, jcola, jfcola, namvara, nvar, nvarmax, namrcol, ncolused, ncolmax, name,
                    iunit, modlev, inter);
          if (st == 1) {
            failure = "WHILE READING COLUMN HEADERS";
          } else {
            int32_t irep = 1000;
            if (inter_asks(inter)) {
              submenuhead(id_readreal6);
              wrfmt(iocom.isou, texts, {"READ AND EXIT ..................1000"});
              wrfmt(iocom.isou, texts, {"EXIT WITHOUT READING .............99"});
              menutail();
              int32_t ier = 0;
              inintegdef(irep, "your choice", irep, ier);
            }
            if (irep == 99) {
              end = road_end::left;
            } else if (irep == 1000) {
              st = 0;
              getfreal(st, nlines, ncolused, rdat, maxlines, ncolmax, name, iunit, inter);
              if (st == 1) {
                failure = "WHILE READING DATA";
              } else {
                end = road_end::read;
              }
            }
          }
        }
      }

      if (end == road_end::read) return;  // getfreal has closed the file
      if (end == road_end::left) {
        unit_close(iunit);
        submenuhead(id_readreal6);
        wrfmt(iocom.isou, texts, {"EXITING WITHOUT READING DATA FILE"});
        wrfmt(iocom.isou, texts, {"input file", name, "closed"});
        menutail();
        ierr = 1;
        return;
      }

      // Recovery: after a failure with its error heading, after an unlisted answer without.
      if (!failure.empty()) {
        errorhead(id_readreal6);
        wrfmt(iocom.isou, texts, {failure});
      }
      wrfmt(iocom.isou, texts, {"IN FILE:", name});
      wrfmt(iocom.isou, texts, {"------------------------------"});
      wrfmt(iocom.isou, texts, {"Try again on same file ......1"});
      wrfmt(iocom.isou, texts, {"New file ....................0"});
      wrfmt(iocom.isou, texts, {"Exit .......................99"});
      errortail00();
      int32_t irep = 0;
      int32_t ier = 0;
      inintegdef(irep, "your choice", irep, ier);
      if (irep == 1) {
        unit_rewind(iunit);
        wrfmt(iocom.isou, texts, {"input file", name, "rewound"});
        continue;
      }
      unit_close(iunit);
      wrfmt(iocom.isou, texts, {"input file", name, "closed"});
      if (irep == 0) break;  // a new opening, with the same mode
      ierr = 1;
      return;
    }
  }
}

}  // namespace tavrin
