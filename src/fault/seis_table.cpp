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

// The record layouts of the tables have an A1 field for every TAB; here each TAB stands in the
// layout as a quoted literal of its own ('\t' below is the TAB character itself), which writes
// the same bytes with half the items.
void format_fpfit_table_line(std::string& s, int32_t k) {
  // The FPFIT record's fields at its widths (no zero fill), each followed by its TAB.
  static const fmt_layout layout(
      "(i4,'\t',4(i2,'\t'),f6.2,'\t',i3,'\t',a1,'\t',f5.2,'\t',i4,'\t',a1,'\t',"
      "f5.2,'\t',f7.2,'\t',f5.2,'\t',i3,'\t',i4,'\t',f5.1,'\t',f5.2,'\t',"
      "2(f5.1,'\t'),a1,'\t',i3,'\t',i2,'\t',i4,'\t',f4.2,'\t',i3,'\t',"
      "f5.2,'\t',f4.2,'\t',f4.2,'\t',3(i2,'\t'),a1,'\t',a1,'\t',i10)");
  const fpsblk_rec& b = fpsblk;
  const fpfit_deg_min lat = fpfit_latitude_parts(b.rlat1(k));
  const fpfit_deg_min lon = fpfit_longitude_parts(b.rlong1(k));
  edfmt(s, layout,
        {b.iyear1(k), b.imonth1(k), b.iday1(k), b.ihour1(k), b.imn1(k), b.sec1(k),
         fps_integral_field(lat.deg), fps_letter(lat.letter), lat.minutes,
         fps_integral_field(lon.deg), fps_letter(lon.letter), lon.minutes, b.depth1(k),
         b.rmag1(k), b.isp1(k), fps_nint_field(b.azgap1(k)), b.dnst1(k), b.rmstt(k), b.exy1(k),
         b.ez1(k), fps_letter(b.cmtyp1(k)),
         fps_nint_field(fpfit_dipdir(b.strike1(k, 1))),  // not reduced modulo 360
         fps_nint_field(b.dip1(k, 1)), fps_nint_field(b.rake1(k, 1)), b.qual1(k), b.ipick1(k),
         b.qual2(k), b.qual3(k), b.ratio1(k), fps_nint_field(b.estrike1(k)),
         fps_nint_field(b.edip1(k)), fps_nint_field(b.erake1(k)), fps_letter(b.cflag1(k)),
         fps_letter(b.cflag2(k)), b.id1(k)});
}

void format_hash_table_line(std::string& s, int32_t k) {
  // The HASH record's fields at its widths, each followed by its TAB.
  static const fmt_layout layout(
      "(i4,'\t',4(i2,'\t'),f6.3,'\t',i8,'\t',f9.5,'\t',f10.5,'\t',f7.3,'\t',"
      "f6.3,'\t',i4,'\t',i3,'\t',i4,'\t',2(i3,'\t'),i4,'\t',f5.2,'\t',i4,'\t',"
      "f5.2,'\t',a1)");
  const fpsblk_rec& b = fpsblk;
  edfmt(s, layout,
        {b.iyear1(k), b.imonth1(k), b.iday1(k), b.ihour1(k), b.imn1(k), b.sec1(k), b.id1(k),
         b.rlat1(k), b.rlong1(k), b.depth1(k), b.rmag1(k), fps_nint_field(b.strike1(k, 1)),
         fps_nint_field(b.dip1(k, 1)), fps_nint_field(b.rake1(k, 1)),
         fps_nint_field(b.qual1(k)), fps_nint_field(b.qual2(k)), b.ipick1(k), b.qual3(k),
         b.ipick2(k), b.ratio1(k), fps_letter(b.cflag1(k))});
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
