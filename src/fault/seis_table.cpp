#include "fault/seis_table.h"

#include "fault/seis.h"
#include "fault/seis_record.h"
#include "gral/editfmt.h"

namespace tavrin {

namespace {

constexpr char tab = '\t';

// Headings of the two tables in column order; "\xA1" is the degree sign of the 8-bit texts.
constexpr std::string_view fpfit_headings[] = {
    "Year",    "Month",          "Day",     "Hour",        "mn",
    "seconds", "latitude(\xA1)", "hemis",   "latitude(')", "longitude(\xA1)",
    "hemis",   "longitude(')",   "depth",   "magn",        "#PS",
    "azgap",   "dist",           "RMStt",   "Eh",          "Ev",
    "Magtype", "Dip_dir",        "Dip",     "Rake",        "misfit1",
    "#picks",  "misfit2",        "stndist", "ratio_p",     "Estrike",
    "Edip",    "Erake",          "Cvgc",    "mult",        "ID"};
constexpr std::string_view hash_headings[] = {
    "Year",     "Month",     "Day",   "Hour",     "mn",     "seconds",    "ID",
    "latitude", "longitude", "depth", "magn",     "Strike", "Dip",        "Rake",
    "RMS_p1",   "RMS_p2",    "#_P",   "misfit_P", "#_S/P",  "misfit_S/P", "qual"};

}  // namespace

std::string fps_table_name_line(std::string_view oufnam) {
  std::string s = " '";
  s.append(oufnam);
  s += '\'';
  return s;
}

std::string fps_table_heading_line(int32_t idtype) {
  std::string s = " ";
  bool first = true;
  auto add = [&](std::string_view h) {
    if (!first) s += tab;
    first = false;
    s += '\'';
    s.append(h);
    s += '\'';
  };
  if (idtype == 1) {
    for (auto h : fpfit_headings) add(h);
  } else {
    for (auto h : hash_headings) add(h);
  }
  return s;
}

std::string fps_table_fpfit_line(int32_t k) {
  const fpsblk_rec& b = fpsblk;
  std::string s;
  s.reserve(160);
  auto t = [&] { s += tab; };
  put_i(s, b.iyear1(k), 4), t();
  put_i(s, b.imonth1(k), 2), t();
  put_i(s, b.iday1(k), 2), t();
  put_i(s, b.ihour1(k), 2), t();
  put_i(s, b.imn1(k), 2), t();
  put_f(s, b.sec1(k), 6, 2), t();
  const fpfit_deg_min lat = fpfit_latitude_parts(b.rlat1(k));
  put_integral(s, lat.deg, 3), t();
  s += lat.letter, t();
  put_f(s, lat.minutes, 5, 2), t();
  const fpfit_deg_min lon = fpfit_longitude_parts(b.rlong1(k));
  put_integral(s, lon.deg, 4), t();
  s += lon.letter, t();
  put_f(s, lon.minutes, 5, 2), t();
  put_f(s, b.depth1(k), 7, 2), t();
  put_f(s, b.rmag1(k), 5, 2), t();
  put_i(s, b.isp1(k), 3), t();
  put_nint(s, b.azgap1(k), 4), t();
  put_f(s, b.dnst1(k), 5, 1), t();
  put_f(s, b.rmstt(k), 5, 2), t();
  put_f(s, b.exy1(k), 5, 1), t();
  put_f(s, b.ez1(k), 5, 1), t();
  s += b.cmtyp1(k), t();
  put_nint(s, fpfit_dipdir(b.strike1(k, 1)), 3), t();  // not reduced modulo 360
  put_nint(s, b.dip1(k, 1), 2), t();
  put_nint(s, b.rake1(k, 1), 4), t();
  put_f(s, b.qual1(k), 4, 2), t();
  put_i(s, b.ipick1(k), 3), t();
  put_f(s, b.qual2(k), 5, 2), t();
  put_f(s, b.qual3(k), 4, 2), t();
  put_f(s, b.ratio1(k), 4, 2), t();
  put_nint(s, b.estrike1(k), 2), t();
  put_nint(s, b.edip1(k), 2), t();
  put_nint(s, b.erake1(k), 2), t();
  s += b.cflag1(k), t();
  s += b.cflag2(k), t();
  put_i(s, b.id1(k), 10);
  return s;
}

std::string fps_table_hash_line(int32_t k) {
  // The HASH table holds the HASH record's fields at the record's own widths; only the single
  // blank column between every two fields becomes a TAB.
  static constexpr int separators[] = {5,  8,  11, 14, 17, 24, 33, 43,  54,  62,
                                       69, 74, 78, 83, 87, 91, 96, 102, 107, 113};
  std::string s;
  s.reserve(hash_record_len);
  format_hash_record(s, k);
  for (int c : separators) s[static_cast<std::size_t>(c - 1)] = tab;
  return s;
}

}  // namespace tavrin
