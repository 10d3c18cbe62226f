/*
 * Runs the main program: it binds the console and the file table, reads the events into the shared
 * store fpsblk, and calls the map, sheet and projection modules once with inter 5 before the menu
 * loop starts. Each pass shows the menu, reads a choice and handles it in a fixed order:
 * dialogue-only choices, then the stress-axis output slot 2, then the plot file, then dispatch to
 * a module. Because choice 9999 goes through the file steps before dispatch, the table and the
 * plot file are closed before the tail and the return.
 */
#include "fault/seis_main.h"

#include <span>
#include <string>

#include "fault/seis.h"
#include "fault/seis_fm.h"
#include "fault/seis_map.h"
#include "fault/seis_read.h"
#include "gral/dialog.h"
#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/ftext.h"
#include "gral/headtail.h"
#include "gral/inlogic.h"
#include "gral/inoutlib.h"
#include "gral/runinfolib.h"
#include "gral/sio.h"
#include "gral/textlib.h"
#include "math/anglelib.h"
#include "plot/colour.h"
#include "plot/plfile.h"
#include "plot/plotparam.h"
#include "plot/setters.h"
#include "projection/stereo.h"

namespace tavrin {

namespace {

constexpr routine_id id_main{"tavrin     ", " 2.0", "01-06-2010"};

const std::string dash43(43, '-');
const std::string equal43(43, '=');

void show_menu(const ftext<35>& plotnam, bool lsish) {
  mainmenuhead(id_main);
  // When lwito(2) is false only the heading is written, and menutail is skipped as well.
  if (!iocom.lwito(2)) return;
  wrfmt(iocom.isou, "(1x,a)", {dash43, "DATA"});
  wrfmt(iocom.isou, "(1x,a,1x,i6,1x,a)", {"  Can store at most:", fps_ndim});
  wrfmt(iocom.isou, "(1x,a,1x,i6,1x,a)", {"  Currently stored :", fpsblk.ndata});
  wrfmt(iocom.isou, "(1x,a,1x,i6,1x,a)", {"  Current data type:", fpsblk.idtype});
  wrfmt(iocom.isou, "(1x,a)",
        {"  READ + EXTRACT DATA.......1000", "  LIST DATA TO SCREEN ......1100",
         "  WRITE DATA TO FILE .......1200", dash43, "PLOT", "  plot parameters ...........330"});
  wrfmt(iocom.isou, "(3(1x,a))", {"  OPEN  PLOT FILE ............10", plotnam.view()});
  wrfmt(iocom.isou, "(3(1x,a))", {"  CLOSE PLOT FILE ............20", plotnam.view()});
  wrfmt(iocom.isou, "(1x,a)",
        {"  PLOT MAP 1st Nodal Plane .2001", "  PLOT MAP 2nd Nodal Plane .2002",
         "  PLOT FOCAL MECHANISMS ....3000", "  PLOT FOCAL MECHANISMS ....3001", dash43,
         "Sh OUTPUT FILE while mapping"});
  wrfmt(iocom.isou, "(1x,a,1x,l1)", {"  WRITE TO Si-Sh FILE .........7", lsish});
  wrfmt(iocom.isou, "(3(1x,a))", {"  OPEN  Si-Sh OUTPUT FILE ....13", fiocom.oufnam(2).view()});
  wrfmt(iocom.isou, "(3(1x,a))", {"  CLOSE Si-Sh OUTPUT FILE ....23", fiocom.oufnam(2).view()});
  wrfmt(iocom.isou, "(1x,a)",
        {dash43, "Use command file............5000", "FAST QUIT...................9999"});
  menutail();
}

void show_help() {
  // HELP and the question stand in 43-character texts, trailing blanks included.
  wrfmt(iocom.isou, "(1x,a)",
        {equal43, ftext<43>{"                  HELP"}, equal43,
         ftext<43>{"       Did you REALLY expect help ?"}, "              For more help",
         "see README.md in the tavrin source tree", equal43});
}

// The module entries with the store's arrays, its capacity and its current count; the plane
// columns and labels indexed through checked views (the labels of the stored events only: the
// set-up at start must not blank-fill the whole column).
fspan<const float> plane_column(const farray2<float, fps_ndim, 2>& a, int32_t plane) {
  // The view is always fps_ndim long, the store's capacity, whatever ndata is. The callees get the
  // count of stored events as a separate argument.
  return {a.column(plane), fps_ndim};
}
void call_map(int32_t plane, bool lsish, int32_t inter) {
  fpsblk_rec& b = fpsblk;
  // Passes output slot 2 as the table's slot, with the plane's strike, dip and rake columns chosen
  // by plane (1 or 2).
  mapseis4(b.xd, b.yd, b.rlong1, b.rlat1, b.depth1, b.cdate1, b.ctime1,
           plane_column(b.strike1, plane), plane_column(b.dip1, plane),
           plane_column(b.rake1, plane), b.ndata, fps_ndim, 2, lsish, 1, inter);
}
void call_sheet(int32_t inter) {
  fpsseis3(plane_column(fpsblk.strike1, 1), plane_column(fpsblk.dip1, 1),
           plane_column(fpsblk.rake1, 1), plane_column(fpsblk.strike1, 2),
           plane_column(fpsblk.dip1, 2), plane_column(fpsblk.rake1, 2),
           fpsblk.fpslabel.first(fpsblk.ndata), fps_ndim, fpsblk.ndata, 2, inter);
}
void call_paged_sheet(int32_t inter) {
  fpsbchbll(plane_column(fpsblk.strike1, 1), plane_column(fpsblk.dip1, 1),
            plane_column(fpsblk.rake1, 1), plane_column(fpsblk.strike1, 2),
            plane_column(fpsblk.dip1, 2), plane_column(fpsblk.rake1, 2),
            fpsblk.fpslabel.first(fpsblk.ndata), fps_ndim, fpsblk.ndata, 3, 1, inter);
}

}  // namespace

void fps_main_listing() {
  mainmenuhead(id_main);
  fps_list_rule();
  fps_list_title();
  fps_list_rule();
  // Only data types 1 and 2 have a row layout here. Any other type gets a warning frame that names
  // choice 1100.
  if (fpsblk.idtype == 1 || fpsblk.idtype == 2) {
    fps_list_rows("label      ");
  } else {
    fps_no_listing(id_main, 1100);
  }
  fps_list_rule();
}

int32_t seis_main_run() {
  constexpr int32_t icomf = 15;  // command-file unit
  initsio();
  progheadbc(id_main);
  smaininfo(id_main, 0);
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

  // Start-up order: the events are read first, then each module is called with inter 5, so the map
  // starts with plane 1 of the data read here.
  fpsreadex1(1, 5);
  call_map(1, lsish, 5);
  call_sheet(5);
  int32_t iproj = 1;
  sspro(iproj, 5);
  call_paged_sheet(5);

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
    // A table file is opened for choice 13, or when a map is asked for while lsish is on, so that
    // mapping has a file to write to. It is opened only if slot 2 is not already open.
    if (sish_wanted && !fiocom.iopou(2)) {
      opefou(2, "extracted si-sh output", 0);
    } else if ((choice == 23 || choice == 9999) && fiocom.iopou(2)) {
      clofou(2, 0);
    }

    // Step C: the plot file.
    if (choice == 20) {
      // Choice 20 calls plend whether or not a plot file is open. Choice 9999 calls it only when
      // one is open.
      plend();
    } else if (choice == 9999 && iocom.lplotf) {
      plend();
    } else if (choice == 10 && iocom.lplotf) {
      // With a plot file already open, choice 10 only calls plinit.
      plinit(plotnam, 2);
    } else if (choice == 10) {
      // With no plot file open, choice 10 also sets fill style 1 after plinit.
      plinit(plotnam, 2);
      int32_t istyle = 1;
      sfillstyle(istyle, 5);
    }

    // Step D: the dispatch.
    switch (choice) {
      case 9999:
        maintail(id_main);
        // Reached only after steps B and C have closed the table and the plot file for this
        // choice.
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
      case 2002:
        // 2001 maps plane 1 and 2002 maps plane 2, both with inter 0. A table file opened in step
        // B only receives lines when lsish is on.
        call_map(choice - 2000, lsish, 0);
        break;
      case 3000:
        call_sheet(0);
        break;
      case 3001:
        call_paged_sheet(0);
        break;
      default:
        break;
    }
  }
}

}  // namespace tavrin
