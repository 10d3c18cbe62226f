#include "fault/seis_read.h"

#include <string>
#include <string_view>

#include "fault/faultlib.h"
#include "fault/seis.h"
#include "fault/seis_lines.h"
#include "fault/seis_record.h"
#include "fault/seistest.h"
#include "gral/dialog.h"
#include "gral/editfmt.h"
#include "gral/errframe.h"
#include "gral/headtail.h"
#include "gral/inlogic.h"
#include "gral/inoutlib.h"
#include "gral/sio.h"
#include "gral/units.h"

namespace tavrin {

namespace {

constexpr std::string_view read_name = "fpsreadex1 ";
constexpr std::string_view read_version = " 1.1";
constexpr std::string_view read_date = "01-05-2010";

const std::string dashes43(43, '-');
const std::string equal43(43, '=');

// Kept between calls; reset by the set-up.
bool list_all = false;   // list every record read
bool list_kept = false;  // list every kept event (only with list_all off)
int32_t records_read = 0;

void out(std::string_view text) { seis_line(text); }

// (1x,a,1x,l1)
void out_l1(std::string_view text, bool v) {
  std::string s(" ");
  s.append(text);
  put_x(s);
  put_l(s, v, 1);
  wline(iocom.isou, s);
}

// (3(1x,a))
void out_a(std::string_view a, std::string_view b, std::string_view c = {}) {
  std::string s(" ");
  s.append(a).append(" ").append(b);
  if (!c.empty()) s.append(" ").append(c);
  wline(iocom.isou, s);
}

// Summary table lines: a label and two values, each right-justified in 10 columns between bars.
void row(std::string_view label, std::string_view b, std::string_view c) {
  std::string s(" | ");
  put_a(s, label, 10);
  s.append(" | ").append(b).append(" | ").append(c).append(" |");
  wline(iocom.isou, s);
}
std::string a10(std::string_view t) {
  std::string s;
  put_a(s, t, 10);
  return s;
}
void row_aaa(std::string_view a, std::string_view b, std::string_view c) { row(a, a10(b), a10(c)); }
void row_aii(std::string_view a, int32_t b, int32_t c) { row(a, fmt_i(b, 10), fmt_i(c, 10)); }
void row_aff(std::string_view a, float b, float c) { row(a, fmt_f(b, 10, 3), fmt_f(c, 10, 3)); }

// (1x,'|',1x,i7,1x,'|',1x,i7,1x,'|')
void out_numbers(int32_t n, int32_t k) {
  std::string s(" | ");
  put_i(s, n, 7);
  s += " | ";
  put_i(s, k, 7);
  s += " |";
  wline(iocom.isou, s);
}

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
  out(dashes43);
  out("READ AND EXTRACT CMT DATA");
  out(dashes43);
  out("PARAMETERS:");
  seis_line_i6("Maximum nb of stored data=", fps_ndim);
  seis_line_i6("Current nb of stored data=", fpsblk.ndata);
  seis_line_i6("Current data type        =", fpsblk.idtype);
  out_l1("WRITE ALL READ DATA TO SCREEN .4", list_all);
  out_l1("WRITE SELECTED DATA TO SCREEN .5", list_kept);
  out_a("OPEN  INPUT FILE .............11", fiocom.infnam(islot).view());
  out_a("CLOSE INPUT FILE .............21", fiocom.infnam(islot).view());
  out_l1("EXTRACTION CRITERIA .........100", seistest2.ltest);
  out(dashes43);
  out("READ, EXTRACT, AND EXIT:");
  out(" FPFIT format file .........1000");
  out(" HASH  format file .........1001");
  out(dashes43);
  out("HELP ........................900");
  out("EXIT .........................99");
}

void show_help() {
  submenuhead(read_name, read_version, read_date);
  out(equal43);
  out("                  HELP");
  out(equal43);
  fps_format_references(iocom.isou);
  out(equal43);
}

// The raw geographic fields of an FPFIT record, shown when a letter is not one of the two the
// format allows.
void letter_warning(const fpfit_raw& raw, bool latitude) {
  warninghead(read_name, read_version, read_date);
  auto value = [](std::string_view text, float v) {
    std::string s(" ");
    s.append(text);
    put_x(s);
    put_f(s, v, 12, 3);
    wline(iocom.isou, s);
  };
  auto letter = [](std::string_view text, char c) {
    std::string s(" ");
    s.append(text);
    s += ' ';
    s += c;
    wline(iocom.isou, s);
  };
  value("latitude  degrees   =", raw.latdeg);
  value("latitude  minutes   =", raw.latmin);
  letter("latitude hemisphere =", raw.hemis);
  value("longitude degrees   =", raw.longdeg);
  value("longitude minutes   =", raw.longmin);
  letter("longitude direction =", raw.direc);
  out(std::string(27, '-'));
  if (latitude) {
    out("latitude hemisphere");
    out("should be S or blank");
    out("=> LATITUDE NEEDS TO BE CORRECTED");
    out("=> Assuming = North");
  } else {
    out("longitude direction");
    out("should be E or blank");
    out("=> LONGITUDE NEEDS TO BE CORRECTED");
    out("=> Assuming = East");
  }
  warningtail00();
}

// Signed decimal degrees and strike of an FPFIT record, in the record's order: latitude with
// its letter, longitude with its letter, then strike = dip direction - 90 (not reduced).
void fpfit_convert(int32_t k, const fpfit_raw& raw) {
  fpsblk_rec& b = fpsblk;
  b.rlat1(k) = raw.latdeg + raw.latmin / 60.0f;
  if (raw.hemis == 'S') {
    b.rlat1(k) = -b.rlat1(k);
  } else if (raw.hemis != ' ') {
    letter_warning(raw, true);
  }
  b.rlong1(k) = raw.longdeg + raw.longmin / 60.0f;
  if (raw.direc == ' ') {
    b.rlong1(k) = -b.rlong1(k);
  } else if (raw.direc != 'E') {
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

void summary(int32_t islot, const extrema& rd, const extrema& kp) {
  const seistest2_rec& t = seistest2;
  out(dashes43);
  out_a("Input file:", fiocom.infnam(islot).view());
  seis_line_i6("Could store up to :", fps_ndim, "data");
  seis_line_i6("Data type ID      =", fpsblk.idtype);
  if (t.ltest) {
    out(dashes43);
    row_aaa("Test on:", "Mini", "Maxi");
    out(dashes43);
    if (t.ltestpoly) {
      row_aii("Polygon", 1, t.nvrtx);
      if (t.lpolygc) {
        row_aaa("Bounds", "great", "circles");
      } else {
        row_aaa("Bounds", "straight", "lines");
      }
    }
    if (t.ltestlat) row_aff("Latitude ", t.latmin, t.latmax);
    if (t.ltestlong) row_aff("Longitude", t.longmin, t.longmax);
    if (t.ltestdep) row_aff("Depth    ", t.depmin, t.depmax);
    if (t.ltestrak1) {
      row_aaa("Rake test", "Planes", t.lrakboth ? "1 AND 2" : "1 OR 2");
      row_aff("Rake int1", t.rakmin1, t.rakmax1);
      if (t.ltestrak2) row_aff("Rake int2", t.rakmin2, t.rakmax2);
      if (t.ltestrak3) row_aff("Rake int3", t.rakmin3, t.rakmax3);
    }
  } else {
    out("No test => retain all data");
  }
  out(dashes43);
  row_aaa("Parameter", "Read", "Retained");
  out(dashes43);
  row_aii("Nb of data", records_read, fpsblk.ndata);
  row_aff("Long  maxi", rd.longmax, kp.longmax);
  row_aff("Long  mini", rd.longmin, kp.longmin);
  row_aff("Lat   maxi", rd.latmax, kp.latmax);
  row_aff("Lat   mini", rd.latmin, kp.latmin);
  row_aff("Depth maxi", rd.depmax, kp.depmax);
  row_aff("Depth mini", rd.depmin, kp.depmin);
}

void read_error_recovery(int32_t islot, int32_t n) {
  const std::string_view name = fiocom.infnam(islot).view();
  errorhead(read_name, read_version, read_date);
  {
    std::string s(" ");
    s.append("  WHILE READING");
    put_x(s);
    put_i(s, n, 6);
    s.append(" th DATA");
    wline(iocom.isou, s);
  }
  out_a("  IN FILE:", name);
  out("--------------------------------");
  out("  Try again on same file ......1");
  out("  close that file .............2");
  errortail00();
  int32_t answer = 2;
  int32_t ierr = 0;
  inintegdefnp(answer, "your choice", answer, ierr);
  if (answer == 1) {
    unit_rewind(fiocom.iinf(islot));
    out_a("input file ", name, " rewound");
  } else {
    clofin(islot, 0);
  }
  records_read = 0;
  fpsblk.ndata = 0;
  fpsblk.idtype = 0;
}

// One reading of the slot's file from its current position. True when it completed (summary
// shown, file closed), false after a read error and its recovery.
bool read_catalogue(int32_t islot) {
  const seistest2_rec& t = seistest2;
  fpsblk_rec& b = fpsblk;
  const bool fpfit = b.idtype == 1;
  const int32_t unit = fiocom.iinf(islot);

  if (t.ltestfro) {
    warninghead(read_name, read_version, read_date);
    seis_line_i6("Data type ID =", b.idtype);
    out("NO FROHLICH TESTS WITH THESE DATA");
    warningtail00();
  }
  extrema rd;
  extrema kp;
  if (list_all || list_kept) {
    out(dashes43);
    out_a(fpfit ? "READING IN FPFIT FILE:" : "READING IN HASH FILE:", fiocom.infnam(islot).view());
    out("---------------------");
    out("|      data nb      |");
    out("|-------------------|");
    out("| reading | storing |");
    out("|-------------------|");
  }

  std::string line;
  int32_t k = 1;
  int32_t n = 1;
  for (;;) {
    const int st = rline(unit, line, read_kind::file);
    if (st == read_eof) break;
    fpfit_raw raw;
    const int bad =
        (st != read_ok) ? 1 : (fpfit ? read_fpfit_record(line, k, raw) : read_hash_record(line, k));
    if (bad != 0) {
      read_error_recovery(islot, n);
      return false;
    }
    if (fpfit) fpfit_convert(k, raw);
    if (list_all) out_numbers(n, k);
    rd.take(k);
    bool kept = !t.ltest || passes_location_tests(k);
    if (kept) {
      nodalpladrdeg(b.strike1(k, 2), b.dip1(k, 2), b.rake1(k, 2), b.strike1(k, 1), b.dip1(k, 1),
                    b.rake1(k, 1));
      if (t.ltest && t.ltestrak1) kept = seis_rake_passes(b.rake1(k, 1), b.rake1(k, 2));
    }
    if (kept) {
      if (list_kept && !list_all) out_numbers(n, k);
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
  if (b.ndata == fps_ndim) {
    warninghead(read_name, read_version, read_date);
    out("data may not have been fully read");
    warningtail00();
  }
  clofin(islot, 0);
  return true;
}

}  // namespace

void fpsreadex1(int32_t islot, int32_t mode) {
  if (mode == 4 || mode == 5) {
    submenuhead(read_name, read_version, read_date);
    out("INITIALIZING INPUT PARAMETERS");
    fpsblk.idtype = 0;
    records_read = 0;
    fpsblk.ndata = 0;
    list_all = false;
    list_kept = false;
    setseistest6(mode);
    return;
  }
  for (;;) {
    submenuhead(read_name, read_version, read_date);
    if (iocom.lwito(2)) {
      show_menu(islot);
      menutail();
    }
    int32_t choice = 99;
    int32_t ierr = 0;
    inintegdef(choice, "your choice", choice, ierr);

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
