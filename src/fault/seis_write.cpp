// The catalogue writer: FPFIT and HASH records or tab-separated tables of the event store, to
// one output slot of the file table, and the listing of the store.
#include <string>

#include "fault/seis.h"
#include "fault/seis_main.h"
#include "fault/seis_record.h"
#include "fault/seis_table.h"
#include "gral/dialog.h"
#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/ftext.h"
#include "gral/headtail.h"
#include "gral/inlogic.h"
#include "gral/inoutlib.h"
#include "gral/sio.h"
#include "gral/textlib.h"
#include "gral/units.h"

namespace tavrin {

namespace {

constexpr routine_id id_fpswrite1{"fpswrite1  ", " 1.0", "26-03-2010"};

const std::string dash43(43, '-');
const std::string equal43(43, '=');

// Writing blocks: the records are gathered here and handed to the file unit a block at a time.
constexpr std::size_t record_block = std::size_t{1} << 18;

void show_menu(int32_t slot) {
  submenuhead(id_fpswrite1);
  if (!iocom.lwito(2)) return;
  const std::string_view name = fiocom.oufnam(slot).view();
  wrfmt(iocom.isou, "(3(1x,a))", {dash43});
  wrfmt(iocom.isou, "(1x,a,1x,i6,1x,a)", {"Maximum nb of stored data=", fps_ndim});
  wrfmt(iocom.isou, "(1x,a,1x,i6,1x,a)", {"Current nb of stored data=", fpsblk.ndata});
  wrfmt(iocom.isou, "(1x,a,1x,i6,1x,a)", {"Current data type        =", fpsblk.idtype});
  wrfmt(iocom.isou, "(3(1x,a))", {"OPEN  DATA OUTPUT FILE .......12", name});
  wrfmt(iocom.isou, "(3(1x,a))", {"CLOSE DATA OUTPUT FILE .......22", name});
  wrfmt(iocom.isou, "(3(1x,a))", {dash43});
  if (fpsblk.idtype == 1) {
    wrfmt(iocom.isou, "(1x,a)",
          {"WRITE DATA TO OUTPUT FILE IN FORMAT:", " FPFIT .....................1000",
           " Tabulated FPFIT order .....2000"});
  } else if (fpsblk.idtype == 2) {
    wrfmt(iocom.isou, "(1x,a)",
          {"WRITE DATA TO OUTPUT FILE IN FORMAT:", " HASH ......................1001",
           " Tabulated HASH order ......2001"});
  } else {
    wrfmt(iocom.isou, "(1x,a)", {"CANNOT WRITE THIS DATA TYPE"});
  }
  wrfmt(iocom.isou, "(1x,a)",
        {"LIST DATA TO SCREEN ........1100", dash43, "HELP ........................900",
         "EXIT .........................99"});
  menutail();
}

void show_help() {
  submenuhead(id_fpswrite1);
  wrfmt(iocom.isou, "(1x,a)", {equal43, "                  HELP", equal43});
  fps_format_references(iocom.isou);
  wrfmt(iocom.isou, "(1x,a)", {equal43});
}

void list_store(int32_t choice) {
  submenuhead(id_fpswrite1);
  if (fpsblk.idtype != 1 && fpsblk.idtype != 2) {
    fps_no_listing(id_fpswrite1, choice);
    return;
  }
  fps_list_rule();
  fps_list_title();
  fps_list_rule();
  fps_list_rows("ID         ");
  fps_list_rule();
}

void no_writing(int32_t choice) {
  warninghead(id_fpswrite1);
  wrfmt(iocom.isou, "(1x,a,1x,i6,1x,a)", {"DATA TYPE ID   =", fpsblk.idtype});
  wrfmt(iocom.isou, "(1x,a,1x,i6,1x,a)", {"FORMAT COMMAND =", choice});
  wrfmt(iocom.isou, "(1x,a)",
        {"NO WRITING PROCEDURE FOR THIS", "FORMAT - DATA TYPE COMBINATION", "==> NO ACTION",
         "OUTPUT FILE HAS NOT BEEN WRITTEN", "====> DATA ARE UNSAVED"});
  warningtail00();
}

void write_error(int32_t slot, int32_t i) {
  const std::string_view name = fiocom.oufnam(slot).view();
  errorhead(id_fpswrite1, frame_each_time);
  wrfmt(iocom.isou, "(1x,a,1x,i6,1x,a)", {"  WHILE WRITING", i, "th DATA"});
  wrfmt(iocom.isou, "(3(1x,a))", {"  IN FILE:", name});
  if (fiocom.iopou(slot)) {
    wrfmt(iocom.isou, "(1x,a)", {"  closing the file"});
    clofou(slot, 0);
  }
  wrfmt(iocom.isou, "(3(1x,a))", {"FILE", name, "IS CLOSED"});
  errortail00();
}

// One writing: 1000 FPFIT records, 1001 HASH records, 2000 / 2001 the tables.
void write_store(int32_t slot, int32_t choice) {
  const int32_t iu = fiocom.iouf(slot);
  const std::string name(fiocom.oufnam(slot).view());
  submenuhead(id_fpswrite1);
  wrfmt(iocom.isou, "(3(1x,a))", {dash43});
  wrfmt(iocom.isou, "(3(1x,a))", {"WRITING DATA TO FILE", name});
  switch (choice) {
    case 1000:
      wrfmt(iocom.isou, "(1x,a)", {"FPFIT format"});
      break;
    case 2000:
      wrfmt(iocom.isou, "(1x,a)", {"TABULATED FPFIT ORIGINAL ORDER"});
      break;
    case 1001:
      wrfmt(iocom.isou, "(1x,a)", {"HASH format"});
      break;
    default:
      wrfmt(iocom.isou, "(1x,a)", {"TABULATED HASH ORIGINAL ORDER"});
      break;
  }
  // Record 0 is the table's two heading lines (none for catalogue records), then the events.
  record_ends at(iu, 0);
  const bool table = choice == 2000 || choice == 2001;
  if (table) {
    wline(iu, fps_table_name_line(name));
    wline(iu, fps_table_heading_line(choice == 2000 ? 1 : 2));
  }
  at.note();
  if (table && unit_write_failed(iu)) {
    unit_flush(iu);  // the frame below is the one report of this failure
    write_error(slot, 0);
    return;
  }
  const int32_t n = fpsblk.ndata;
  // The records go out a block at a time, each record's end noted: the block the system
  // refuses shows its failure late, and the frame must still name the first record lost.
  std::string block;
  block.reserve(record_block + 512);
  int64_t handed = at.handed();  // bytes of this writing handed to the unit
  auto hand_block = [&]() {
    if (block.empty()) return true;
    wline(iu, block);  // the line end of the block's last record
    handed += static_cast<int64_t>(block.size()) + 1;
    block.clear();
    return !unit_write_failed(iu);
  };
  for (int32_t i = 1; i <= n; ++i) {
    if (!block.empty()) block.push_back('\n');
    switch (choice) {
      case 1000:
        format_fpfit_record(block, i);
        break;
      case 1001:
        format_hash_record(block, i);
        break;
      case 2000:
        format_fpfit_table_line(block, i);
        break;
      default:
        format_hash_table_line(block, i);
        break;
    }
    at.note_at(handed + static_cast<int64_t>(block.size()) + 1);
    if (block.size() >= record_block && !hand_block()) {
      unit_flush(iu);  // the frame below is the one report of this failure
      write_error(slot, at.first_not_whole());
      return;
    }
  }
  // The last block shows its failure only when flushed: no report of success before the file
  // holds every line.
  const bool last_handed = hand_block();
  if (unit_flush(iu) != 0 || !last_handed) {
    write_error(slot, at.first_not_whole());
    return;
  }
  wrfmt(iocom.isou, "(1x,a)", {"WRITING COMPLETED"});
  wrfmt(iocom.isou, "(1x,a,1x,i6,1x,a)", {"NUMBER OF SAVED DATA =", fpsblk.ndata});
  wrfmt(iocom.isou, "(3(1x,a))", {"FILE", name, "IS STILL OPEN"});
  wrfmt(iocom.isou, "(3(1x,a))", {dash43});
  if (fiocom.iopou(slot)) {
    bool lclose = true;
    int32_t ierr = 0;
    const ftext<35> question{"close output file"};
    inlogicdef(lclose, question, true, ierr);
    if (lclose) {
      clofou(slot, 0);
      wrfmt(iocom.isou, "(3(1x,a))", {"output file", name, "closed"});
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
