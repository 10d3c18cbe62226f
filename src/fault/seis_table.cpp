#include "fault/seis_table.h"

#include <span>
#include <vector>

#include "fault/seis.h"
#include "fault/seis_record.h"
#include "gral/fmtio.h"

namespace tavrin {

namespace {

constexpr std::string_view tab = "\t";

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

// The name line and the headings line: quoted texts, TABs between them.
const fmt_layout quoted_layout("(1x,'''',a,'''',38 (a1,'''',a,'''') )");

}  // namespace

std::string fps_table_name_line(std::string_view oufnam) {
  std::string s;
  edfmt(s, quoted_layout, {oufnam});
  return s;
}

std::string fps_table_heading_line(int32_t idtype) {
  const std::span<const std::string_view> headings =
      idtype == 1 ? std::span<const std::string_view>(fpfit_headings)
                  : std::span<const std::string_view>(hash_headings);
  std::vector<fmt_value> items;
  for (const std::string_view h : headings) {
    if (!items.empty()) items.emplace_back(tab);
    items.emplace_back(h);
  }
  std::string s;
  edfmt(s, quoted_layout, items);
  return s;
}

void format_fpfit_table_line(std::string& s, int32_t k) {
  // The FPFIT record's fields at its widths (no zero fill), a TAB after every field but the
  // last: the one-character items are the TABs, the two letters and the three flags.
  static const fmt_layout layout(
      "( i4,a1,4(i2,a1),f6.2,a1,i3,3a1,f5.2,a1,i4,3a1,         "
      "f5.2,a1,f7.2,a1,f5.2,a1,i3,a1,i4,a1,f5.1,a1,f5.2,a1,         "
      "2(f5.1,a1),2a1,i3,a1,i2,a1,i4,a1,f4.2,a1,i3,a1,         "
      "f5.2,a1,f4.2,a1,f4.2,a1,3(i2,a1),4a1,i10 )");
  const fpsblk_rec& b = fpsblk;
  const fpfit_deg_min lat = fpfit_latitude_parts(b.rlat1(k));
  const fpfit_deg_min lon = fpfit_longitude_parts(b.rlong1(k));
  edfmt(s, layout,
        {b.iyear1(k), tab, b.imonth1(k), tab, b.iday1(k), tab, b.ihour1(k), tab, b.imn1(k), tab,
         b.sec1(k), tab, fps_integral_field(lat.deg), tab, fps_letter(lat.letter), tab, lat.minutes,
         tab, fps_integral_field(lon.deg), tab, fps_letter(lon.letter), tab, lon.minutes, tab,
         b.depth1(k), tab, b.rmag1(k), tab, b.isp1(k), tab, fps_nint_field(b.azgap1(k)), tab,
         b.dnst1(k), tab, b.rmstt(k), tab, b.exy1(k), tab, b.ez1(k), tab, fps_letter(b.cmtyp1(k)),
         tab, fps_nint_field(fpfit_dipdir(b.strike1(k, 1))), tab,  // not reduced modulo 360
         fps_nint_field(b.dip1(k, 1)), tab, fps_nint_field(b.rake1(k, 1)), tab, b.qual1(k), tab,
         b.ipick1(k), tab, b.qual2(k), tab, b.qual3(k), tab, b.ratio1(k), tab,
         fps_nint_field(b.estrike1(k)), tab, fps_nint_field(b.edip1(k)), tab,
         fps_nint_field(b.erake1(k)), tab, fps_letter(b.cflag1(k)), tab, fps_letter(b.cflag2(k)), tab,
         b.id1(k)});
}

void format_hash_table_line(std::string& s, int32_t k) {
  // The HASH record's fields at its widths; the single blank between fields becomes a TAB.
  static const fmt_layout layout(
      "( i4,a1,4(i2,a1),f6.3,a1,i8,a1,f9.5,a1,f10.5,a1,f7.3,a1,         "
      "f6.3,a1,i4,a1,i3,a1,i4,a1,2(i3,a1),i4,a1,f5.2,a1,i4,a1,         "
      "f5.2,a1,a1 )");
  const fpsblk_rec& b = fpsblk;
  edfmt(s, layout,
        {b.iyear1(k), tab, b.imonth1(k), tab, b.iday1(k), tab, b.ihour1(k), tab, b.imn1(k), tab,
         b.sec1(k), tab, b.id1(k), tab, b.rlat1(k), tab, b.rlong1(k), tab, b.depth1(k), tab,
         b.rmag1(k), tab, fps_nint_field(b.strike1(k, 1)), tab, fps_nint_field(b.dip1(k, 1)), tab,
         fps_nint_field(b.rake1(k, 1)), tab, fps_nint_field(b.qual1(k)), tab,
         fps_nint_field(b.qual2(k)), tab, b.ipick1(k), tab, b.qual3(k), tab, b.ipick2(k), tab,
         b.ratio1(k), tab, fps_letter(b.cflag1(k))});
}

std::string fps_table_fpfit_line(int32_t k) {
  std::string s;
  s.reserve(160);
  format_fpfit_table_line(s, k);
  return s;
}

std::string fps_table_hash_line(int32_t k) {
  std::string s;
  s.reserve(hash_record_len);
  format_hash_table_line(s, k);
  return s;
}

}  // namespace tavrin
