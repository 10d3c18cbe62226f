#include "fault/seis_read.h"

#include <string>
#include <string_view>

#include "fault/faultlib.h"
#include "fault/seis.h"
#include "fault/seis_record.h"
#include "fault/seistest.h"
#include "gral/dialog.h"
#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/headtail.h"
#include "gral/inlogic.h"
#include "gral/inoutlib.h"
#include "gral/readfault.h"
#include "gral/setup.h"
#include "gral/sio.h"
#include "gral/textlib.h"
#include "gral/units.h"

namespace tavrin {

namespace {

constexpr routine_id id_fpsreadex1{"fpsreadex1 ", " 1.1", "01-05-2010"};

const std::string dashes43(43, '-');
const std::string equal43(43, '=');

// Kept between calls; reset by the set-up.
bool list_all = false;   // list every record read
bool list_kept = false;  // list every kept event (only with list_all off)
int32_t records_read = 0;

// Summary table lines: a label and two values, each right-justified in 10 columns between bars.
constexpr std::string_view row_aaa = "(1x,'|',1x,a10,1x,'|',1x,a10  ,1x,'|',1x,a10  ,1x,'|')";
constexpr std::string_view row_aii = "(1x,'|',1x,a10,1x,'|',1x,i10  ,1x,'|',1x,i10  ,1x,'|')";
constexpr std::string_view row_aff = "(1x,'|',1x,a10,1x,'|',1x,f10.3,1x,'|',1x,f10.3,1x,'|')";

// Maxima and minima of latitude, longitude and depth over a set of events.
struct extrema {
  float latmax = -10000.0f, latmin = 10000.0f;
  float longmax = -10000.0f, longmin = 10000.0f;
  float depmax = -10000.0f, depmin = 10000.0f;

  static void take(float v, float& mx, float& mn) {
    if (v > mx) mx = v;  // a NaN changes neither
    if (v < mn) mn = v;
  }
  void take(int32_t k) {
    take(fpsblk.rlat1(k), latmax, latmin);
    take(fpsblk.rlong1(k), longmax, longmin);
    take(fpsblk.depth1(k), depmax, depmin);
  }
};

void show_menu(int32_t islot) {
  wrfmt(iocom.isou, "(3(1x,a))", {dashes43});
  wrfmt(iocom.isou, "(3(1x,a))", {"READ AND EXTRACT CMT DATA"});
  wrfmt(iocom.isou, "(3(1x,a))", {dashes43});
  wrfmt(iocom.isou, "(3(1x,a))", {"PARAMETERS:"});
  wrfmt(iocom.isou, "(1x,a,1x,i6,1x,a)", {"Maximum nb of stored data=", fps_ndim});
  wrfmt(iocom.isou, "(1x,a,1x,i6,1x,a)", {"Current nb of stored data=", fpsblk.ndata});
  wrfmt(iocom.isou, "(1x,a,1x,i6,1x,a)", {"Current data type        =", fpsblk.idtype});
  wrfmt(iocom.isou, "(1x,a,1x,l1)", {"WRITE ALL READ DATA TO SCREEN .4", list_all});
  wrfmt(iocom.isou, "(1x,a,1x,l1)", {"WRITE SELECTED DATA TO SCREEN .5", list_kept});
  wrfmt(iocom.isou, "(3(1x,a))", {"OPEN  INPUT FILE .............11", fiocom.infnam(islot).view()});
  wrfmt(iocom.isou, "(3(1x,a))", {"CLOSE INPUT FILE .............21", fiocom.infnam(islot).view()});
  wrfmt(iocom.isou, "(1x,a,1x,l1)", {"EXTRACTION CRITERIA .........100", seistest2.ltest});
  wrfmt(iocom.isou, "(1x,a)",
        {dashes43, "READ, EXTRACT, AND EXIT:", " FPFIT format file .........1000",
         " HASH  format file .........1001", dashes43, "HELP ........................900",
         "EXIT .........................99"});
}

void show_help() {
  submenuhead(id_fpsreadex1);
  wrfmt(iocom.isou, "(1x,a)", {equal43, "                  HELP", equal43});
  fps_format_references(iocom.isou);
  wrfmt(iocom.isou, "(1x,a)", {equal43});
}

// The raw geographic fields of an FPFIT record, shown when a letter is none of those read
// without a word (fpfit_convert); the frame names them as they are read: a kind of frame for
// each letter.
const frame_kind latitude_letter{"latitude hemisphere should be N, n, S, s or blank"};
const frame_kind longitude_letter{"longitude direction should be E, e, W, w or blank"};

void letter_warning(const fpfit_raw& raw, bool latitude) {
  warninghead(id_fpsreadex1, latitude ? latitude_letter : longitude_letter);
  constexpr std::string_view value = "(1x,a,1x,f12.3)";
  constexpr std::string_view letter = "(1x,a,1x,a1)";
  wrfmt(iocom.isou, value, {"latitude  degrees   =", raw.latdeg});
  wrfmt(iocom.isou, value, {"latitude  minutes   =", raw.latmin});
  wrfmt(iocom.isou, letter, {"latitude hemisphere =", fps_letter(raw.hemis)});
  wrfmt(iocom.isou, value, {"longitude degrees   =", raw.longdeg});
  wrfmt(iocom.isou, value, {"longitude minutes   =", raw.longmin});
  wrfmt(iocom.isou, letter, {"longitude direction =", fps_letter(raw.direc)});
  wrfmt(iocom.isou, "(1x,27('-'))");
  if (latitude) {
    wrfmt(iocom.isou, "(1x,a)",
          {"latitude hemisphere", "should be N, n, S, s or blank",
           "=> LATITUDE NEEDS TO BE CORRECTED", "=> Assuming = North"});
  } else {
    wrfmt(iocom.isou, "(1x,a)",
          {"longitude direction", "should be E, e, W, w or blank",
           "=> LONGITUDE NEEDS TO BE CORRECTED", "=> Assuming = East"});
  }
  warningtail00();
}

// Signed decimal degrees and strike of an FPFIT record, in the record's order: latitude with
// its letter, longitude with its letter, then strike = dip direction - 90 (not reduced).
// The format's own letters are S or blank (north) and E or blank (west), but FPFIT's files
// themselves write N, S, E and W, often in lower case ("36n46.46 121w16.28"): taking W as east
// put California in China after a frame per letter and record. The four letters are read as
// every reader takes them, in either case, without a frame; any other character keeps the
// warning and north or east. The writer keeps its letters, so a round trip is unchanged.
void fpfit_convert(int32_t k, const fpfit_raw& raw) {
  fpsblk_rec& b = fpsblk;
  b.rlat1(k) = raw.latdeg + raw.latmin / 60.0f;
  if (raw.hemis == 'S' || raw.hemis == 's') {
    b.rlat1(k) = -b.rlat1(k);
  } else if (raw.hemis != ' ' && raw.hemis != 'N' && raw.hemis != 'n') {
    letter_warning(raw, true);
  }
  b.rlong1(k) = raw.longdeg + raw.longmin / 60.0f;
  if (raw.direc == ' ' || raw.direc == 'W' || raw.direc == 'w') {
    b.rlong1(k) = -b.rlong1(k);
  } else if (raw.direc != 'E' && raw.direc != 'e') {
    letter_warning(raw, false);
  }
  b.strike1(k, 1) = raw.dipdir - 90.0f;
}

// The latitude, longitude, depth and polygon tests, in that order.
bool passes_location_tests(int32_t k) {
  const seistest2_rec& t = seistest2;
  const float lat = fpsblk.rlat1(k);
  const float lon = fpsblk.rlong1(k);
  const float dep = fpsblk.depth1(k);
  if (t.ltestlat && (lat < t.latmin || lat > t.latmax)) return false;
  if (t.ltestlong && (lon < t.longmin || lon > t.longmax)) return false;
  if (t.ltestdep && (dep < t.depmin || dep > t.depmax)) return false;
  if (t.ltestpoly && !seis_polygon_inside(lon, lat)) return false;
  return true;
}

// A polygon of fewer than 3 vertices bounds no region (the count 0 that a failed polygon file
// leaves, the test then switched on again): with no side to be left of, every event would pass,
// and the selection the user asked for would silently not be made. Such a polygon is not applied:
// the test is switched off, and the reading says so before it starts.
void polygon_guard() {
  seistest2_rec& t = seistest2;
  if (!t.ltest || !t.ltestpoly || t.nvrtx >= 3) return;
  warninghead(id_fpsreadex1, frame_site{"a polygon needs at least 3 ==> POLYGON TEST OFF"});
  wrfmt(iocom.isou, "(1x,a,1x,i6)", {"Polygon vertices =", t.nvrtx});
  wrfmt(iocom.isou, "(1x,a)", {"a polygon needs at least 3", "==> POLYGON TEST OFF"});
  warningtail00();
  t.ltestpoly = false;
}

void summary(int32_t islot, const extrema& rd, const extrema& kp) {
  const seistest2_rec& t = seistest2;
  const int32_t u = iocom.isou;
  wrfmt(u, "(3(1x,a))", {dashes43});
  wrfmt(u, "(3(1x,a))", {"Input file:", fiocom.infnam(islot).view()});
  wrfmt(u, "(1x,a,1x,i6,1x,a)", {"Could store up to :", fps_ndim, "data"});
  wrfmt(u, "(1x,a,1x,i6,1x,a)", {"Data type ID      =", fpsblk.idtype});
  if (t.ltest) {
    wrfmt(u, "(3(1x,a))", {dashes43});
    wrfmt(u, row_aaa, {"Test on:", "Mini", "Maxi"});
    wrfmt(u, "(3(1x,a))", {dashes43});
    if (t.ltestpoly) {
      wrfmt(u, row_aii, {"Polygon", 1, t.nvrtx});
      if (t.lpolygc) {
        wrfmt(u, row_aaa, {"Bounds", "great", "circles"});
      } else {
        wrfmt(u, row_aaa, {"Bounds", "straight", "lines"});
      }
    }
    if (t.ltestlat) wrfmt(u, row_aff, {"Latitude ", t.latmin, t.latmax});
    if (t.ltestlong) wrfmt(u, row_aff, {"Longitude", t.longmin, t.longmax});
    if (t.ltestdep) wrfmt(u, row_aff, {"Depth    ", t.depmin, t.depmax});
    if (t.ltestrak1) {
      wrfmt(u, row_aaa, {"Rake test", "Planes", t.lrakboth ? "1 AND 2" : "1 OR 2"});
      wrfmt(u, row_aff, {"Rake int1", t.rakmin1, t.rakmax1});
      if (t.ltestrak2) wrfmt(u, row_aff, {"Rake int2", t.rakmin2, t.rakmax2});
      if (t.ltestrak3) wrfmt(u, row_aff, {"Rake int3", t.rakmin3, t.rakmax3});
    }
  } else {
    wrfmt(u, "(3(1x,a))", {"No test => retain all data"});
  }
  wrfmt(u, "(3(1x,a))", {dashes43});
  wrfmt(u, row_aaa, {"Parameter", "Read", "Retained"});
  wrfmt(u, "(3(1x,a))", {dashes43});
  wrfmt(u, row_aii, {"Nb of data", records_read, fpsblk.ndata});
  wrfmt(u, row_aff, {"Long  maxi", rd.longmax, kp.longmax});
  wrfmt(u, row_aff, {"Long  mini", rd.longmin, kp.longmin});
  wrfmt(u, row_aff, {"Lat   maxi", rd.latmax, kp.latmax});
  wrfmt(u, row_aff, {"Lat   mini", rd.latmin, kp.latmin});
  wrfmt(u, row_aff, {"Depth maxi", rd.depmax, kp.depmax});
  wrfmt(u, row_aff, {"Depth mini", rd.depmin, kp.depmin});
}

// The record that could not be read, the field that failed in it and the reason: a record
// number alone leaves the user to count lines and columns. The record is shown as read (its
// columns only: whatever stands beyond them is no part of it), its control bytes named (a TAB
// would look like blanks). A line that could not be read (longer than the file layer takes, or
// a failed read) has no field.
struct unreadable_record {
  read_fault fault;
  fps_bad_field field;
};

void read_error_recovery(int32_t islot, int32_t n, const unreadable_record& bad) {
  const std::string_view name = fiocom.infnam(islot).view();
  errorhead(id_fpsreadex1, frame_each_time);
  wrfmt(iocom.isou, "(1x,a,1x,i6,1x,a)", {"  WHILE READING", n, "th DATA"});
  wrfmt(iocom.isou, "(3(1x,a))", {"  IN FILE:", name});
  if (bad.fault.has_line) {
    read_fault_line(bad.fault, "  ", "RECORD:");
    if (bad.field.number > 0) {
      wrfmt(iocom.isou, "(1x,a,i3,a,i4,a,i3,a,1x,a)",
            {"  FIELD", bad.field.number, " (COLUMNS", bad.field.first, "-", bad.field.last,
             "):", bad.field.name});
    }
  } else {
    wrfmt(iocom.isou, "(1x,a)", {"  RECORD: could not be read as a line"});
  }
  read_fault_reason(bad.fault, "  ");
  wrfmt(iocom.isou, "(1x,a)",
        {"--------------------------------", "  Try again on same file ......1",
         "  close that file .............2"});
  frame_asks_question();  // its question follows the tail: shown at every read error
  errortail00();
  int32_t answer = 2;
  int32_t ierr = 0;
  inintegdefnp(answer, "your choice", answer, ierr);
  if (answer == 1) {
    unit_rewind(fiocom.iinf(islot));
    wrfmt(iocom.isou, "(3(1x,a))", {"input file ", name, " rewound"});
  } else {
    clofin(islot, 0);
  }
  records_read = 0;
  fpsblk.ndata = 0;
  fpsblk.idtype = 0;
}

bool read_records(int32_t islot, bool fpfit, int32_t unit, extrema& rd, extrema& kp);

// One reading of the slot's file from its current position. True when it completed (summary
// shown, file closed), false after a read error and its recovery.
bool read_catalogue(int32_t islot) {
  const seistest2_rec& t = seistest2;
  fpsblk_rec& b = fpsblk;
  const bool fpfit = b.idtype == 1;
  const int32_t unit = fiocom.iinf(islot);

  polygon_guard();
  if (t.ltestfro) {
    warninghead(id_fpsreadex1, frame_site{"NO FROHLICH TESTS WITH THESE DATA"});
    wrfmt(iocom.isou, "(1x,a,1x,i6,1x,a)", {"Data type ID =", b.idtype});
    wrfmt(iocom.isou, "(1x,a)", {"NO FROHLICH TESTS WITH THESE DATA"});
    warningtail00();
  }
  extrema rd;
  extrema kp;
  if (list_all || list_kept) {
    wrfmt(iocom.isou, "(3(1x,a))", {dashes43});
    wrfmt(iocom.isou, "(3(1x,a))",
          {fpfit ? "READING IN FPFIT FILE:" : "READING IN HASH FILE:", fiocom.infnam(islot)});
    wrfmt(iocom.isou, "(1x,a)",
          {"---------------------", "|      data nb      |", "|-------------------|"});
    wrfmt(iocom.isou, "(1x,'|',1x,a7,1x,'|',1x,a7,1x,'|')", {"reading", "storing"});
    wrfmt(iocom.isou, "(1x,a)", {"|-------------------|"});
  }

  // The records and the summary are one reading: a frame that fires once per record (a letter)
  // shows once per kind, the others are reported with the summary.
  bool done = false;
  frames_counted(frame_scope::reading, [&] { done = read_records(islot, fpfit, unit, rd, kp); });
  if (!done) return false;
  if (b.ndata == fps_ndim) {
    warninghead(id_fpsreadex1);
    wrfmt(iocom.isou, "(1x,a)", {"data may not have been fully read"});
    warningtail00();
  }
  clofin(islot, 0);
  return true;
}

// The records of one reading, then its summary; false after a read error and its recovery.
bool read_records(int32_t islot, bool fpfit, int32_t unit, extrema& rd, extrema& kp) {
  const seistest2_rec& t = seistest2;
  fpsblk_rec& b = fpsblk;
  static const fmt_layout numbers_row("(1x,'|',1x,i7,1x,'|',1x,i7,1x,'|')");
  std::string line;
  int32_t k = 1;
  int32_t n = 1;
  for (;;) {
    const int st = rline(unit, line, read_kind::file);
    if (st == read_eof) break;
    fpfit_raw raw;
    unreadable_record bad;
    const int fault = (st != read_ok) ? 1
                      : fpfit         ? read_fpfit_record(line, k, raw, &bad.field)
                                      : read_hash_record(line, k, &bad.field);
    if (fault != 0) {
      if (st == read_ok) {
        const std::size_t columns = fpfit ? fpfit_record_len : hash_record_len;
        bad.fault.has_line = true;
        bad.fault.line = line.substr(0, columns);
        bad.fault.reason = field_reason(line, bad.field.first, bad.field.last, unit, bad.field.tab);
      } else {
        rline_fault(bad.fault, unit, st);
      }
      read_error_recovery(islot, n, bad);
      return false;
    }
    if (fpfit) fpfit_convert(k, raw);
    if (list_all) wrfmt(iocom.isou, numbers_row, {n, k});
    rd.take(k);
    bool kept = !t.ltest || passes_location_tests(k);
    if (kept) {
      nodalpladrdeg(b.strike1(k, 2), b.dip1(k, 2), b.rake1(k, 2), b.strike1(k, 1), b.dip1(k, 1),
                    b.rake1(k, 1));
      if (t.ltest && t.ltestrak1) kept = seis_rake_passes(b.rake1(k, 1), b.rake1(k, 2));
    }
    if (kept) {
      if (list_kept && !list_all) wrfmt(iocom.isou, numbers_row, {n, k});
      kp.take(k);
      fps_event_texts(k);
      ++k;
    }
    ++n;
    if (k > fps_ndim) break;  // full: no further record is read
  }

  records_read = n - 1;
  b.ndata = k - 1;
  summary(islot, rd, kp);
  return true;
}

}  // namespace

void fpsreadex1(int32_t islot, int32_t mode) {
  // Set-up from the defaults (4, 5): nothing is asked; any other mode runs the dialogue.
  if (inter_from_defaults(mode)) {
    submenuhead(id_fpsreadex1);
    wrfmt(iocom.isou, "(1x,a)", {"INITIALIZING INPUT PARAMETERS"});
    fpsblk.idtype = 0;
    records_read = 0;
    fpsblk.ndata = 0;
    list_all = false;
    list_kept = false;
    setseistest6(mode);
    return;
  }
  for (;;) {
    submenuhead(id_fpsreadex1);
    if (iocom.lwito(2)) {
      show_menu(islot);
      menutail();
    }
    int32_t ierr = 0;
    const int32_t choice = menu_choice();

    if (choice == 900) show_help();
    if (choice == 4) inlogicdef(list_all, "write data sorting to screen", list_all, ierr);
    if (choice == 5) inlogicdef(list_kept, "write extracted data to screen", list_kept, ierr);
    if (choice == 100) setseistest6(2);
    if ((choice == 1000 || choice == 1001 || choice == 11) && !fiocom.iopin(islot)) {
      opefin(islot,
             choice == 1000   ? "FPFIT input"
             : choice == 1001 ? "HASH input"
                              : "unknown data input",
             0);
    } else if ((choice == 21 || choice == 99) && fiocom.iopin(islot)) {
      clofin(islot, 0);
    }
    if (choice == 99) return;
    if (choice != 1000 && choice != 1001) continue;
    fpsblk.idtype = (choice == 1000) ? 1 : 2;
    if (read_catalogue(islot)) return;
  }
}

}  // namespace tavrin
