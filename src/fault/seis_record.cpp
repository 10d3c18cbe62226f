#include "fault/seis_record.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "fault/seis.h"
#include "gral/editfmt.h"
#include "gral/fmtio.h"
#include "gral/headtail.h"

namespace tavrin {

namespace {

// The records' format texts as the format descriptions give them (continuation blanks kept).
const fmt_layout fpfit_read_layout(
    "( i4,2i2,1x,2i2,f6.2,f3.0,a1,f5.2,f4.0,a1,f5.2,f7.2,2x,         "
    "f5.2,i3,f4.0,f5.1,f5.2,2(f5.1),2x,a1,1x,f3.0,         "
    "1x,f2.0,f4.0,2x,f4.2,1x,i3,1x,f5.2,1x,f4.2,1x,         "
    "f4.2,2x,2(f2.0,1x),f2.0,2a1,i10 )");
// Iw.m with m = w: the zero-filled month to minute; a negative value has no room for its sign
// and gets asterisks.
const fmt_layout fpfit_write_layout(
    "( i4,2i2.2,1x,2i2.2,f6.2,i3,a1,f5.2,i4,a1,f5.2,         "
    "f7.2,2x,f5.2,i3,i4,f5.1,f5.2,2(f5.1),2x,a1,1x,i3,         "
    "1x,i2,i4,2x,f4.2,1x,i3,1x,f5.2,1x,f4.2,1x,         "
    "f4.2,2x,2(i2,1x),i2,2a1,i10 )");
// One format for both directions.
const fmt_layout hash_layout(
    "( i4,1x,4(i2,1x),f6.3,1x,i8,1x,f9.5,1x,f10.5,1x,f7.3,1x,         "
    "f6.3,1x,i4,1x,i3,1x,i4,1x,2(i3,1x),i4,1x,f5.2,1x,i4,1x,         "
    "f5.2,1x,a1 )");

// The fields' names, in the order of the layouts' items (one item a field).
constexpr std::string_view fpfit_field_names[] = {
    "year", "month", "day", "hour", "minute", "seconds", "latitude degrees",
    "hemisphere letter", "latitude minutes", "longitude degrees", "direction letter",
    "longitude minutes", "depth", "magnitude", "count of readings", "azimuthal gap",
    "distance to the nearest station", "travel-time residual RMS", "horizontal location error",
    "vertical location error", "magnitude type", "dip direction", "dip", "rake", "first misfit",
    "number of polarities", "second misfit", "station distribution value", "ratio value",
    "uncertainty of the strike", "uncertainty of the dip", "uncertainty of the rake",
    "convergence flag", "multiple-solution flag", "event identifier"};
constexpr std::string_view hash_field_names[] = {
    "year", "month", "day", "hour", "minute", "seconds", "event identifier", "latitude",
    "longitude", "depth", "magnitude", "strike", "dip", "rake", "uncertainty of plane 1",
    "uncertainty of plane 2", "number of P polarities", "polarity misfit",
    "number of S/P ratios", "S/P misfit", "quality letter"};
static_assert(std::size(fpfit_field_names) == 35 && std::size(hash_field_names) == 21);

// The read's status; on a read error the faulty field is named in bad, when the caller asks.
template <std::size_t N>
int name_bad_field(int st, const rdfmt_fault& at, const std::string_view (&names)[N],
                   fps_bad_field* bad) {
  if (st != 0 && bad != nullptr && at.item < N) {
    // Skipped columns are no field: only their columns are named.
    *bad = {at.skipped ? 0 : static_cast<int32_t>(at.item) + 1, at.first, at.last,
            at.skipped ? std::string_view() : names[at.item], at.tab};
  }
  return st;
}

fpfit_deg_min deg_min_of(float v) {
  const float a = std::fabs(v);
  const float d = std::trunc(a);
  return {d, 60.0f * (a - d), ' '};
}

}  // namespace

int read_fpfit_record(std::string_view line, int32_t k, fpfit_raw& raw, fps_bad_field* bad) {
  fpsblk_rec& b = fpsblk;
  rdfmt_fault at;
  const int st = rdfmt(line, fpfit_read_layout,
               {b.iyear1(k),   b.imonth1(k),  b.iday1(k),    b.ihour1(k),     b.imn1(k),
                b.sec1(k),     raw.latdeg,    raw.hemis,     raw.latmin,      raw.longdeg,
                raw.direc,     raw.longmin,   b.depth1(k),   b.rmag1(k),      b.isp1(k),
                b.azgap1(k),   b.dnst1(k),    b.rmstt(k),    b.exy1(k),       b.ez1(k),
                b.cmtyp1(k),   raw.dipdir,    b.dip1(k, 1),  b.rake1(k, 1),   b.qual1(k),
                b.ipick1(k),   b.qual2(k),    b.qual3(k),    b.ratio1(k),     b.estrike1(k),
                b.edip1(k),    b.erake1(k),   b.cflag1(k),   b.cflag2(k),     b.id1(k)},
               at);
  return name_bad_field(st, at, fpfit_field_names, bad);
}

int read_hash_record(std::string_view line, int32_t k, fps_bad_field* bad) {
  fpsblk_rec& b = fpsblk;
  // Strike, dip, rake and the two plane uncertainties are integers in the file and reals in
  // the store. A field the read did not reach keeps the mark, which no field of 3 or 4
  // columns can hold, so only the fields read are stored (those before a faulty one).
  constexpr int32_t unread = INT32_MIN;
  int32_t planes[5] = {unread, unread, unread, unread, unread};
  rdfmt_fault at;
  const int st = rdfmt(line, hash_layout,
                       {b.iyear1(k), b.imonth1(k), b.iday1(k), b.ihour1(k), b.imn1(k), b.sec1(k),
                        b.id1(k), b.rlat1(k), b.rlong1(k), b.depth1(k), b.rmag1(k), planes[0],
                        planes[1], planes[2], planes[3], planes[4], b.ipick1(k), b.qual3(k),
                        b.ipick2(k), b.ratio1(k), b.cflag1(k)},
                       at);
  float* const to[5] = {&b.strike1(k, 1), &b.dip1(k, 1), &b.rake1(k, 1), &b.qual1(k),
                        &b.qual2(k)};
  for (int j = 0; j < 5 && planes[j] != unread; ++j) *to[j] = static_cast<float>(planes[j]);
  return name_bad_field(st, at, hash_field_names, bad);
}

bool fps_nint(float x, int32_t& v) {
  float y = x;
  if (!(std::fabs(x) >= 8388608.0f)) {  // NaN takes the + 0.5 branch, as x >= 0 would
    y = (x < 0.0f) ? x - 0.5f : x + 0.5f;
  }
  y = std::trunc(y);
  // Every float in [-2^31, 2^31) that is integral converts exactly; NaN fails both tests.
  if (!(y >= -2147483648.0f && y < 2147483648.0f)) return false;
  v = static_cast<int32_t>(y);
  return true;
}

int32_t fps_integral_field(float v) {
  return (v >= -2147483648.0f && v < 2147483648.0f) ? static_cast<int32_t>(v) : INT32_MAX;
}

int32_t fps_nint_field(float x) {
  int32_t v = 0;
  return fps_nint(x, v) ? v : INT32_MAX;
}

void put_nint(std::string& s, float x, int w) {
  int32_t v = 0;
  if (fps_nint(x, v)) {
    put_i(s, v, w);
  } else {
    s.append(static_cast<std::size_t>(w), '*');
  }
}

fpfit_deg_min fpfit_latitude_parts(float rlat) {
  fpfit_deg_min p = deg_min_of(rlat);
  p.letter = rlat < 0.0f ? 'S' : ' ';
  return p;
}

fpfit_deg_min fpfit_longitude_parts(float rlong) {
  fpfit_deg_min p = deg_min_of(rlong);
  p.letter = rlong < 0.0f ? ' ' : 'E';
  return p;
}

void format_fpfit_record(std::string& s, int32_t k) {
  const fpsblk_rec& b = fpsblk;
  const fpfit_deg_min lat = fpfit_latitude_parts(b.rlat1(k));
  const fpfit_deg_min lon = fpfit_longitude_parts(b.rlong1(k));
  edfmt(s, fpfit_write_layout,
        {b.iyear1(k), b.imonth1(k), b.iday1(k), b.ihour1(k), b.imn1(k), b.sec1(k),
         fps_integral_field(lat.deg), fps_letter(lat.letter), lat.minutes, fps_integral_field(lon.deg),
         fps_letter(lon.letter), lon.minutes, b.depth1(k), b.rmag1(k), b.isp1(k),
         fps_nint_field(b.azgap1(k)), b.dnst1(k), b.rmstt(k), b.exy1(k), b.ez1(k),
         fps_letter(b.cmtyp1(k)), fps_nint_field(fpfit_dipdir(b.strike1(k, 1))), fps_nint_field(b.dip1(k, 1)),
         fps_nint_field(b.rake1(k, 1)), b.qual1(k), b.ipick1(k), b.qual2(k), b.qual3(k), b.ratio1(k),
         fps_nint_field(b.estrike1(k)), fps_nint_field(b.edip1(k)), fps_nint_field(b.erake1(k)),
         fps_letter(b.cflag1(k)), fps_letter(b.cflag2(k)), b.id1(k)});
}

void format_hash_record(std::string& s, int32_t k) {
  const fpsblk_rec& b = fpsblk;
  edfmt(s, hash_layout,
        {b.iyear1(k), b.imonth1(k), b.iday1(k), b.ihour1(k), b.imn1(k), b.sec1(k), b.id1(k),
         b.rlat1(k), b.rlong1(k), b.depth1(k), b.rmag1(k), fps_nint_field(b.strike1(k, 1)),
         fps_nint_field(b.dip1(k, 1)), fps_nint_field(b.rake1(k, 1)), fps_nint_field(b.qual1(k)),
         fps_nint_field(b.qual2(k)), b.ipick1(k), b.qual3(k), b.ipick2(k), b.ratio1(k),
         fps_letter(b.cflag1(k))});
}

std::string fps_fpfit_record(int32_t k) {
  std::string s;
  s.reserve(fpfit_record_len);
  format_fpfit_record(s, k);
  return s;
}

std::string fps_hash_record(int32_t k) {
  std::string s;
  s.reserve(hash_record_len);
  format_hash_record(s, k);
  return s;
}

void fps_format_references(int32_t unit) {
  wrfmt(unit, "(1x,a)",
        {"FPFIT FORMAT AS DESCRIBED AT:", "https://pubs.usgs.gov/of/1985/0739/",
         "HASH FORMAT AS DESCRIBED AT:", "https://pubs.usgs.gov/of/2002/0694/", "Other help:",
         "see README.md in the tavrin source tree"});
}

}  // namespace tavrin
