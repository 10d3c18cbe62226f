// The console listing of the event store: date, whole-degree position and event number.
#include <string>

#include "fault/seis.h"
#include "fault/seis_main.h"
#include "gral/editfmt.h"
#include "gral/errframe.h"
#include "gral/sio.h"
#include "gral/units.h"

namespace tavrin {

void fps_number_line(std::string_view label, int32_t v, std::string_view tail) {
  std::string s = " " + std::string(label) + " ";
  put_i(s, v, 6);
  if (!tail.empty()) s += " " + std::string(tail);
  wline(iocom.isou, s);
}

void fps_list_rule() { wline(iocom.isou, " |" + std::string(43, '-') + "|"); }

void fps_list_title() {
  wline(iocom.isou, " | " + std::string("              EXTRACTED DATA              ") + "|");
}

void fps_list_rows(std::string_view last_heading) {
  std::string s = " | ";
  put_a(s, "date  ", 8);
  s += " | ";
  put_a(s, "lat", 4);
  s += " | ";
  put_a(s, "long", 5);
  s += " | ";
  put_a(s, last_heading, 15);
  s += " |";
  wline(iocom.isou, s);
  fps_list_rule();
  const int32_t n = fpsblk.ndata;
  for (int32_t i = 1; i <= n; ++i) {
    s = " | ";
    // Only year and month show: the day is cut off with the ninth character.
    s.append(fpsblk.cdate1(i).view().substr(0, 8));
    s += " | ";
    put_f(s, fpsblk.rlat1(i), 4, 0);
    s += " | ";
    put_f(s, fpsblk.rlong1(i), 5, 0);
    s += " | ";
    put_i(s, fpsblk.id1(i), 15);
    s += " |";
    wline(iocom.isou, s);
  }
}

void fps_no_listing(std::string_view name, std::string_view version, std::string_view date,
                    int32_t choice) {
  warninghead(name, version, date);
  fps_number_line("DATA TYPE ID =", fpsblk.idtype);
  fps_number_line("COMMAND      =", choice);
  wline(iocom.isou, " NO LISTING PROCEDURE FOR THIS");
  wline(iocom.isou, " ==> NO ACTION");
  warningtail00();
}

}  // namespace tavrin
