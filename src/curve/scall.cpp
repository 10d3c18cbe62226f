#include "curve/scall.h"

#include <string>

#include "curve/curvelines.h"
#include "curve/runpoint.h"
#include "curve/sclevel.h"
#include "curve/scparfix.h"
#include "gral/dialog.h"
#include "gral/headtail.h"

namespace tavrin {

namespace {

using namespace curve_lines;

constexpr std::string_view id_name = "scall      ";
constexpr std::string_view id_version = " 7.0";
constexpr std::string_view id_date = "22-07-2008";

void heading() { submenuhead(id_name, id_version, id_date); }

// Scratch arguments of the setters: each setter overwrites them before it stores.
struct scratch {
  ftext<10> fixname;
  ftext<35> text;
  int32_t type = 0;
  float real = 0.0f;
  int32_t integer = 0;
};

void reset(int32_t inter) {
  heading();
  say("INITIALIZING CURVES PARAMETERS");
  scratch s;
  // Every entry is reset: first all four in use.
  int32_t n = max_fixed_params;
  scparfixnb(n, 1);
  for (int32_t j = 1; j <= max_fixed_params; ++j) {
    int32_t index = j;
    scparfix1(s.fixname, s.type, s.real, s.integer, s.text, index, inter);
  }
  scparfixnb(n, inter);
  float levi = 0.0f, levf = 0.0f, levd = 0.0f;
  int32_t nlev = 0, itype = 2;
  sclevel2(levi, levf, levd, nlev, itype, s.text, inter);
  scptnam(s.text, inter);
  int32_t np = 0;
  scptnp(np, inter);
  float pti = 0.0f, ptf = 0.0f, ptd = 0.0f;
  scptif(pti, ptf, inter);
  scptd(ptd, inter);
}

void fixed_table() {
  say("name       value     type   index");
  for (int32_t j = 1; j <= pfixblock.nparfix && j <= max_fixed_params; ++j) {
    std::string row = " ";
    put_a(row, pfixblock.pfixname(j).view(), 10);
    put_x(row);
    row.append(pfixblock.pfixvalue(j).view().substr(0, 9));
    put_x(row, 2);
    put_i(row, pfixblock.ipfixtype(j), 1);
    put_x(row);
    row.append(".......");
    put_i(row, j, 2);
    wline(iocom.isou, row);
  }
}

void summary() {
  heading();
  dashes();
  say("                 CURVES");
  say("         1 - FIXED PARAMETERS");
  say_i("max nb of fixed params    :", max_fixed_params, 6);
  say_i("current nb of fixed params:", pfixblock.nparfix, 6);
  say("current fixed parameters:");
  fixed_table();
  dashes();
  say("         2 - LEVEL PARAMETERS");
  say_a("level name ...............:", plevblock.levname.view());
  say_f("level initial value ......:", plevblock.levi);
  say_f("level final   value ......:", plevblock.levf);
  say_f("level increment ..........:", plevblock.levd);
  say_f("single level value .......:", plevblock.levi);
  say_i("nb of level curves .......:", plevblock.nlev, 6);
  dashes();
  say("         3 - RUNNING POINT PARAMETERS");
  say_i("max nb of points .........:", curve_buffer_size, 6);
  say_i("nb of points to draw .....:", ptblock.np, 6);
  say_f("nb of segments to draw ...:", ptblock.rnseg);
  say_f("initial value ............:", ptblock.pti);
  say_f("final   value ............:", ptblock.ptf);
  say_f("increment ................:", ptblock.ptd);
  say_a("name .....................:", ptblock.ptname.view());
  menutail();
}

void show_menu() {
  heading();
  dashes();
  say("           CURVES PARAMETERS");
  dashes();
  say("         1 - FIXED PARAMETERS");
  say_i("max nb of fixed params ..........", max_fixed_params, 6);
  say_i("current nb of fixed params ...100", pfixblock.nparfix, 6);
  say("current fixed parameters:");
  fixed_table();
  dashes();
  say("         2 - LEVEL PARAMETERS");
  say_i("nb of level curves ...........200", plevblock.nlev, 6);
  say_f("level initial value ..........210", plevblock.levi);
  say_f("level final   value ..........210", plevblock.levf);
  say_f("level increment ..............210", plevblock.levd);
  say_f("single level value ...........210", plevblock.levi);
  say_a("level name ...................210", plevblock.levname.view());
  dashes();
  say("         3 - RUNNING POINT PARAMETERS");
  say_i("max nb of points ................", curve_buffer_size, 6);
  say_i("nb of points to draw .........300", ptblock.np, 6);
  say_f("nb of segments to draw .......300", ptblock.rnseg);
  say_f("initial value ................310", ptblock.pti);
  say_f("final   value ................310", ptblock.ptf);
  say_f("increment ....................320", ptblock.ptd);
  say_a("name .........................330", ptblock.ptname.view());
  dashes();
  say("EXIT ..........................99");
  menutail();
}

void menu() {
  for (;;) {
    show_menu();
    int32_t choice = 99;
    int32_t ierr = 0;
    inintegdefnp(choice, "your choice", 99, ierr);
    if (choice == 99) return;
    scratch s;
    if (choice >= 1 && choice <= pfixblock.nparfix) {
      int32_t index = choice;
      scparfix1(s.fixname, s.type, s.real, s.integer, s.text, index, 2);
      continue;
    }
    switch (choice) {
      case 100: {
        int32_t n = 0;
        scparfixnb(n, 2);
        break;
      }
      case 200:
      case 210: {
        float levi = 0.0f, levf = 0.0f, levd = 0.0f;
        int32_t nlev = 0;
        int32_t itype = choice == 200 ? 1 : 2;
        sclevel2(levi, levf, levd, nlev, itype, s.text, 2);
        break;
      }
      case 300: {
        int32_t np = 0;
        scptnp(np, 2);
        break;
      }
      case 310: {
        float pti = 0.0f, ptf = 0.0f;
        scptif(pti, ptf, 2);
        break;
      }
      case 320: {
        float ptd = 0.0f;
        scptd(ptd, 2);
        break;
      }
      case 330:
        scptnam(s.text, 2);
        break;
      default:
        break;
    }
  }
}

}  // namespace

void scall(int32_t inter) {
  if (inter == 4 || inter == 5) {
    reset(inter);
    if (inter == 4) menu();
    return;
  }
  if (inter == 6) {
    summary();
    return;
  }
  if (inter % 2 == 0) menu();
}

}  // namespace tavrin
