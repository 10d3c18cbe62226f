// The console listing of the event store: date, whole-degree position and event number.
#include <string>

#include "fault/seis.h"
#include "fault/seis_main.h"
#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/sio.h"

namespace tavrin {

void fps_list_rule() { wrfmt(iocom.isou, "(1x,'|',43('-'),'|')"); }

void fps_list_title() {
  wrfmt(iocom.isou, "(1x,'|',a43,'|')", {"              EXTRACTED DATA              "});
}

void fps_list_rows(std::string_view last_heading) {
  wrfmt(iocom.isou, "(1x,'|',1x,a8,1x,'|',1x,a4,1x,'|',1x,a5,1x,'|',1x,a15,1x,'|')",
        {"date  ", "lat", "long", last_heading});
  fps_list_rule();
  // Only year and month show: the A8 field keeps the first 8 characters of the date.
  static const fmt_layout row("(1x,'|',1x,a8,1x,'|',1x,f4.0,1x,'|',1x,f5.0,1x,'|',1x,i15,1x,'|')");
  const int32_t n = fpsblk.ndata;
  for (int32_t i = 1; i <= n; ++i) {
    wrfmt(iocom.isou, row, {fpsblk.cdate1(i), fpsblk.rlat1(i), fpsblk.rlong1(i), fpsblk.id1(i)});
  }
}

void fps_no_listing(const routine_id& id, int32_t choice) {
  warninghead(id);
  wrfmt(iocom.isou, "(1x,a,1x,i6,1x,a)", {"DATA TYPE ID =", fpsblk.idtype});
  wrfmt(iocom.isou, "(1x,a,1x,i6,1x,a)", {"COMMAND      =", choice});
  wrfmt(iocom.isou, "(1x,a)", {"NO LISTING PROCEDURE FOR THIS", "==> NO ACTION"});
  warningtail00();
}

}  // namespace tavrin
