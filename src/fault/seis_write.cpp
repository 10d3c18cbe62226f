// The catalogue writer: FPFIT and HASH records or tab-separated tables of the event store, to
// one output slot of the file table, and the listing of the store.
#include <string>

#include "fault/seis.h"
#include "fault/seis_main.h"
#include "fault/seis_record.h"
#include "fault/seis_table.h"
#include "gral/dialog.h"
#include "gral/editfmt.h"
#include "gral/errframe.h"
#include "gral/ftext.h"
#include "gral/headtail.h"
#include "gral/inlogic.h"
#include "gral/inoutlib.h"
#include "gral/sio.h"
#include "gral/units.h"

namespace tavrin {

namespace {

constexpr std::string_view w_name = "fpswrite1  ";
constexpr std::string_view w_vers = " 1.0";
constexpr std::string_view w_date = "26-03-2010";

const std::string dash43(43, '-');
const std::string equal43(43, '=');

void show_menu(int32_t slot) {
  submenuhead(w_name, w_vers, w_date);
  if (!iocom.lwito(2)) return;
  const std::string_view name = fiocom.oufnam(slot).view();
  wline_items(iocom.isou, {dash43});
  fps_number_line("Maximum nb of stored data=", fps_ndim);
  fps_number_line("Current nb of stored data=", fpsblk.ndata);
  fps_number_line("Current data type        =", fpsblk.idtype);
  wline_items(iocom.isou, {"OPEN  DATA OUTPUT FILE .......12", name});
  wline_items(iocom.isou, {"CLOSE DATA OUTPUT FILE .......22", name});
  wline_items(iocom.isou, {dash43});
  if (fpsblk.idtype == 1) {
    wline_items(iocom.isou, {"WRITE DATA TO OUTPUT FILE IN FORMAT:"});
    wline_items(iocom.isou, {" FPFIT .....................1000"});
    wline_items(iocom.isou, {" Tabulated FPFIT order .....2000"});
  } else if (fpsblk.idtype == 2) {
    wline_items(iocom.isou, {"WRITE DATA TO OUTPUT FILE IN FORMAT:"});
    wline_items(iocom.isou, {" HASH ......................1001"});
    wline_items(iocom.isou, {" Tabulated HASH order ......2001"});
  } else {
    wline_items(iocom.isou, {"CANNOT WRITE THIS DATA TYPE"});
  }
  wline_items(iocom.isou, {"LIST DATA TO SCREEN ........1100"});
  wline_items(iocom.isou, {dash43});
  wline_items(iocom.isou, {"HELP ........................900"});
  wline_items(iocom.isou, {"EXIT .........................99"});
  menutail();
}

void show_help() {
  submenuhead(w_name, w_vers, w_date);
  wline_items(iocom.isou, {equal43});
  wline_items(iocom.isou, {"                  HELP"});
  wline_items(iocom.isou, {equal43});
  fps_format_references(iocom.isou);
  wline_items(iocom.isou, {equal43});
}

void list_store(int32_t choice) {
  submenuhead(w_name, w_vers, w_date);
  if (fpsblk.idtype != 1 && fpsblk.idtype != 2) {
    fps_no_listing(w_name, w_vers, w_date, choice);
    return;
  }
  fps_list_rule();
  fps_list_title();
  fps_list_rule();
  fps_list_rows("ID         ");
  fps_list_rule();
}

void no_writing(int32_t choice) {
  warninghead(w_name, w_vers, w_date);
  fps_number_line("DATA TYPE ID   =", fpsblk.idtype);
  fps_number_line("FORMAT COMMAND =", choice);
  wline_items(iocom.isou, {"NO WRITING PROCEDURE FOR THIS"});
  wline_items(iocom.isou, {"FORMAT - DATA TYPE COMBINATION"});
  wline_items(iocom.isou, {"==> NO ACTION"});
  wline_items(iocom.isou, {"OUTPUT FILE HAS NOT BEEN WRITTEN"});
  wline_items(iocom.isou, {"====> DATA ARE UNSAVED"});
  warningtail00();
}

void write_error(int32_t slot, int32_t i) {
  const std::string name(fiocom.oufnam(slot).view());
  errorhead(w_name, w_vers, w_date);
  fps_number_line("  WHILE WRITING", i, "th DATA");
  wline_items(iocom.isou, {"  IN FILE:", name});
  if (fiocom.iopou(slot)) {
    wline_items(iocom.isou, {"  closing the file"});
    clofou(slot, 0);
  }
  wline_items(iocom.isou, {"FILE", name, "IS CLOSED"});
  errortail00();
}

// One writing: 1000 FPFIT records, 1001 HASH records, 2000 / 2001 the tables.
void write_store(int32_t slot, int32_t choice) {
  const int32_t iu = fiocom.iouf(slot);
  const std::string name(fiocom.oufnam(slot).view());
  submenuhead(w_name, w_vers, w_date);
  wline_items(iocom.isou, {dash43});
  wline_items(iocom.isou, {"WRITING DATA TO FILE", name});
  switch (choice) {
    case 1000:
      wline_items(iocom.isou, {"FPFIT format"});
      break;
    case 2000:
      wline_items(iocom.isou, {"TABULATED FPFIT ORIGINAL ORDER"});
      break;
    case 1001:
      wline_items(iocom.isou, {"HASH format"});
      break;
    default:
      wline_items(iocom.isou, {"TABULATED HASH ORIGINAL ORDER"});
      break;
  }
  if (choice == 2000 || choice == 2001) {
    wline(iu, fps_table_name_line(name));
    wline(iu, fps_table_heading_line(choice == 2000 ? 1 : 2));
    if (unit_write_failed(iu)) {
      unit_flush(iu);  // the frame below is the one report of this failure
      write_error(slot, 0);
      return;
    }
  }
  const int32_t n = fpsblk.ndata;
  std::string rec;
  for (int32_t i = 1; i <= n; ++i) {
    switch (choice) {
      case 1000:
        rec.clear();
        format_fpfit_record(rec, i);
        break;
      case 1001:
        rec.clear();
        format_hash_record(rec, i);
        break;
      case 2000:
        rec = fps_table_fpfit_line(i);
        break;
      default:
        rec = fps_table_hash_line(i);
        break;
    }
    wline(iu, rec);
    // Output goes out in blocks: the record whose block the system refused ends the writing.
    if (unit_write_failed(iu)) {
      unit_flush(iu);  // the frame below is the one report of this failure
      write_error(slot, i);
      return;
    }
  }
  // The last block shows its failure only when flushed: no report of success before the file
  // holds every line. The frame then names the last event (0 when only heading lines were due).
  if (unit_flush(iu) != 0) {
    write_error(slot, n);
    return;
  }
  wline_items(iocom.isou, {"WRITING COMPLETED"});
  fps_number_line("NUMBER OF SAVED DATA =", fpsblk.ndata);
  wline_items(iocom.isou, {"FILE", name, "IS STILL OPEN"});
  wline_items(iocom.isou, {dash43});
  if (fiocom.iopou(slot)) {
    bool lclose = true;
    int32_t ierr = 0;
    const ftext<35> question{"close output file"};
    inlogicdef(lclose, question, true, ierr);
    if (lclose) {
      clofou(slot, 0);
      wline_items(iocom.isou, {"output file", name, "closed"});
    }
  }
  menutail();
}

}  // namespace

void fpswrite1(int32_t slot) {
  int32_t choice = 99;
  int32_t ierr = 0;
  const ftext<35> question{"your choice"};
  for (;;) {
    show_menu(slot);
    choice = 99;
    inintegdef(choice, question, 99, ierr);

    if (choice == 900) show_help();

    const bool opens =
        choice == 12 || choice == 1000 || choice == 1001 || choice == 2000 || choice == 2001;
    if (!fiocom.iopou(slot) && opens) {
      ftext<35> expl;
      switch (choice) {
        case 1000:
          expl = "FPFIT output";
          break;
        case 1001:
          expl = "HASH output";
          break;
        case 2000:
          expl = "FPFIT-table output";
          break;
        case 2001:
          expl = "HASH-table output";
          break;
        default:
          expl = "data output";
          break;
      }
      opefou(slot, expl, 0);
    } else if ((choice == 22 || choice == 99) && fiocom.iopou(slot)) {
      clofou(slot, 0);
    }

    if (choice == 99) return;
    if (choice == 1100) {
      list_store(choice);
      continue;
    }
    const bool fpfit = (choice == 1000 || choice == 2000) && fpsblk.idtype == 1;
    const bool hash = (choice == 1001 || choice == 2001) && fpsblk.idtype == 2;
    if (fpfit || hash) {
      write_store(slot, choice);
    } else if (choice == 1000 || choice == 1001 || choice == 2000 || choice == 2001 ||
               choice == 3000 || choice == 3001) {
      no_writing(choice);
    }
  }
}

}  // namespace tavrin
