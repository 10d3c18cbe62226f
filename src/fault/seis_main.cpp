#include "fault/seis_main.h"

#include <string>

#include "fault/seis.h"
#include "fault/seis_fm.h"
#include "fault/seis_map.h"
#include "fault/seis_read.h"
#include "gral/dialog.h"
#include "gral/editfmt.h"
#include "gral/errframe.h"
#include "gral/ftext.h"
#include "gral/headtail.h"
#include "gral/inlogic.h"
#include "gral/inoutlib.h"
#include "gral/runinfolib.h"
#include "gral/sio.h"
#include "gral/units.h"
#include "math/anglelib.h"
#include "plot/colour.h"
#include "plot/plfile.h"
#include "plot/plotparam.h"
#include "plot/setters.h"
#include "projection/stereo.h"

namespace tavrin {

namespace {

constexpr std::string_view main_name = "tavrin     ";
constexpr std::string_view main_vers = " 2.0";
constexpr std::string_view main_date = "01-06-2010";

const std::string dash43(43, '-');
const std::string equal43(43, '=');

// One item line of the menu: a blank, the label, and after one more blank its value if any.
void item(std::string_view label) { wline(iocom.isou, " " + std::string(label)); }
void item_i(std::string_view label, int32_t v) {
  std::string s = " " + std::string(label) + " ";
  put_i(s, v, 6);
  wline(iocom.isou, s);
}
void item_a(std::string_view label, std::string_view value) {
  wline(iocom.isou, " " + std::string(label) + " " + std::string(value));
}

void show_menu(const ftext<35>& plotnam, bool lsish) {
  mainmenuhead(main_name, main_vers, main_date);
  if (!iocom.lwito(2)) return;
  item(dash43);
  item("DATA");
  item_i("  Can store at most:", fps_ndim);
  item_i("  Currently stored :", fpsblk.ndata);
  item_i("  Current data type:", fpsblk.idtype);
  item("  READ + EXTRACT DATA.......1000");
  item("  LIST DATA TO SCREEN ......1100");
  item("  WRITE DATA TO FILE .......1200");
  item(dash43);
  item("PLOT");
  item("  plot parameters ...........330");
  item_a("  OPEN  PLOT FILE ............10", plotnam.view());
  item_a("  CLOSE PLOT FILE ............20", plotnam.view());
  item("  PLOT MAP 1st Nodal Plane .2001");
  item("  PLOT MAP 2nd Nodal Plane .2002");
  item("  PLOT FOCAL MECHANISMS ....3000");
  item("  PLOT FOCAL MECHANISMS ....3001");
  item(dash43);
  item("Sh OUTPUT FILE while mapping");
  item_a("  WRITE TO Si-Sh FILE .........7", lsish ? "T" : "F");
  item_a("  OPEN  Si-Sh OUTPUT FILE ....13", fiocom.oufnam(2).view());
  item_a("  CLOSE Si-Sh OUTPUT FILE ....23", fiocom.oufnam(2).view());
  item(dash43);
  item("Use command file............5000");
  item("FAST QUIT...................9999");
  menutail();
}

void show_help() {
  item(equal43);
  item(ftext<43>{"                  HELP"}.view());
  item(equal43);
  item(ftext<43>{"       Did you REALLY expect help ?"}.view());
  item("              For more help");
  item("see README.md in the tavrin source tree");
  item(equal43);
}

}  // namespace

void fps_main_listing() {
  mainmenuhead(main_name, main_vers, main_date);
  fps_list_rule();
  fps_list_title();
  fps_list_rule();
  if (fpsblk.idtype == 1 || fpsblk.idtype == 2) {
    fps_list_rows("label      ");
  } else {
    fps_no_listing(main_name, main_vers, main_date, 1100);
  }
  fps_list_rule();
}

int32_t seis_main_run() {
  constexpr int32_t icomf = 15;  // command-file unit
  initsio();
  progheadbc(main_name, main_vers, main_date);
  smaininfo(main_name, main_vers, main_date, 0);
  trigoset();
  initfio(1, 2, 0);
  ftext<35> plotnam{"seis.ps"};
  ftext<35> cfile;
  ftext<35> question;
  bool lsish = false;
  int32_t ierr = 0;

  scolortable(5);
  float symbsize = 0.0f;
  ssymbolsize(symbsize, 5);

  fpsreadex1(1, 5);
  mapseis4(fpsblk.xd.data(), fpsblk.yd.data(), fpsblk.rlong1.data(), fpsblk.rlat1.data(),
           fpsblk.depth1.data(), fpsblk.cdate1.data(), fpsblk.ctime1.data(),
           fpsblk.strike1.column(1), fpsblk.dip1.column(1), fpsblk.rake1.column(1), fpsblk.ndata,
           fps_ndim, 2, lsish, 1, 5);
  fpsseis3(fpsblk.strike1.column(1), fpsblk.dip1.column(1), fpsblk.rake1.column(1),
           fpsblk.strike1.column(2), fpsblk.dip1.column(2), fpsblk.rake1.column(2),
           fpsblk.fpslabel.data(), fps_ndim, fpsblk.ndata, 2, 5);
  int32_t iproj = 1;
  sspro(iproj, 5);
  fpsbchbll(fpsblk.strike1.column(1), fpsblk.dip1.column(1), fpsblk.rake1.column(1),
            fpsblk.strike1.column(2), fpsblk.dip1.column(2), fpsblk.rake1.column(2),
            fpsblk.fpslabel.data(), fps_ndim, fpsblk.ndata, 3, 1, 5);

  // The choice starts at 0 so that an answer supplying no value ("/" or ",") matches no item.
  int32_t choice = 0;
  for (;;) {
    show_menu(plotnam, lsish);
    question = "your choice";
    ininteg1(choice, question, ierr);

    // Step A: the choices that only talk to the user.
    switch (choice) {
      case 900:
        show_help();
        break;
      case 7:
        question = "write extracted data to si-sh file";
        inlogicdef(lsish, question, lsish, ierr);
        break;
      case 330:
        splotparam2(0);
        break;
      case 5000:
        altsio(icomf, cfile, choice, 0);
        break;
      default:
        break;
    }

    // Step B: the stress-axis table (output slot 2).
    const bool sish_wanted = choice == 13 || (lsish && (choice == 2001 || choice == 2002));
    if (sish_wanted && !fiocom.iopou(2)) {
      opefou(2, "extracted si-sh output", 0);
    } else if ((choice == 23 || choice == 9999) && fiocom.iopou(2)) {
      clofou(2, 0);
    }

    // Step C: the plot file.
    if (choice == 20) {
      plend();
    } else if (choice == 9999 && iocom.lplotf) {
      plend();
    } else if (choice == 10 && iocom.lplotf) {
      plinit(plotnam, 2);
    } else if (choice == 10) {
      plinit(plotnam, 2);
      int32_t istyle = 1;
      sfillstyle(istyle, 5);
    }

    // Step D: the dispatch.
    switch (choice) {
      case 9999:
        maintail(main_name, main_vers, main_date);
        return 0;
      case 1000:
        fpsreadex1(1, 0);
        break;
      case 1100:
        fps_main_listing();
        break;
      case 1200:
        fpswrite1(1);
        break;
      case 2001:
      case 2002: {
        const int32_t p = choice - 2000;
        mapseis4(fpsblk.xd.data(), fpsblk.yd.data(), fpsblk.rlong1.data(), fpsblk.rlat1.data(),
                 fpsblk.depth1.data(), fpsblk.cdate1.data(), fpsblk.ctime1.data(),
                 fpsblk.strike1.column(p), fpsblk.dip1.column(p), fpsblk.rake1.column(p),
                 fpsblk.ndata, fps_ndim, 2, lsish, 1, 0);
        break;
      }
      case 3000:
        fpsseis3(fpsblk.strike1.column(1), fpsblk.dip1.column(1), fpsblk.rake1.column(1),
                 fpsblk.strike1.column(2), fpsblk.dip1.column(2), fpsblk.rake1.column(2),
                 fpsblk.fpslabel.data(), fps_ndim, fpsblk.ndata, 2, 0);
        break;
      case 3001:
        fpsbchbll(fpsblk.strike1.column(1), fpsblk.dip1.column(1), fpsblk.rake1.column(1),
                  fpsblk.strike1.column(2), fpsblk.dip1.column(2), fpsblk.rake1.column(2),
                  fpsblk.fpslabel.data(), fps_ndim, fpsblk.ndata, 3, 1, 0);
        break;
      default:
        break;
    }
  }
}

}  // namespace tavrin
