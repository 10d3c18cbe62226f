#include "fault/seis_record.h"

#include <algorithm>
#include <cmath>

#include "fault/seis.h"
#include "gral/headtail.h"
#include "gral/editfmt.h"

namespace tavrin {

namespace {

// One record line as fixed columns: the line is copied into a blank-padded buffer of the
// record's length, so missing columns read as blanks and columns past the record are dropped.
// Reading stops at the first unreadable field (ok false); the fields before it stay stored.
template <int N>
struct column_reader {
  char buf[N];
  bool ok = true;

  explicit column_reader(std::string_view line) {
    std::fill_n(buf, N, ' ');
    std::copy_n(line.data(), std::min<std::size_t>(line.size(), N), buf);
  }
  std::string_view cols(int c1, int c2) const {
    return {buf + (c1 - 1), static_cast<std::size_t>(c2 - c1 + 1)};
  }
  void i(int c1, int c2, int32_t& v) {
    if (ok && get_i(cols(c1, c2), v) != 0) ok = false;
  }
  void f(int c1, int c2, int d, float& v) {
    if (ok && get_f(cols(c1, c2), d, v) != 0) ok = false;
  }
  // An integer field stored as a real of the same value.
  void i_as_f(int c1, int c2, float& v) {
    int32_t iv = 0;
    i(c1, c2, iv);
    if (ok) v = static_cast<float>(iv);
  }
  void a(int c, char& v) {
    if (ok) v = buf[c - 1];
  }
};

// Iw.w: zero-filled to the full width; a negative value has no room for its sign.
void put_i_zero(std::string& s, int32_t v, int w) {
  const std::size_t at = s.size();
  put_i(s, v, w);
  if (v < 0) {
    std::fill(s.begin() + static_cast<std::ptrdiff_t>(at), s.end(), '*');
    return;
  }
  std::replace(s.begin() + static_cast<std::ptrdiff_t>(at), s.end(), ' ', '0');
}

fpfit_deg_min deg_min_of(float v) {
  const float a = std::fabs(v);
  const float d = std::trunc(a);
  return {d, 60.0f * (a - d), ' '};
}

}  // namespace

int read_fpfit_record(std::string_view line, int32_t k, fpfit_raw& raw) {
  // ( i4,2i2,1x,2i2,f6.2,f3.0,a1,f5.2,f4.0,a1,f5.2,f7.2,2x,f5.2,i3,f4.0,f5.1,f5.2,2(f5.1),
  //   2x,a1,1x,f3.0,1x,f2.0,f4.0,2x,f4.2,1x,i3,1x,f5.2,1x,f4.2,1x,f4.2,2x,2(f2.0,1x),f2.0,
  //   2a1,i10 )
  column_reader<fpfit_record_len> r(line);
  fpsblk_rec& b = fpsblk;
  r.i(1, 4, b.iyear1(k));
  r.i(5, 6, b.imonth1(k));
  r.i(7, 8, b.iday1(k));
  r.i(10, 11, b.ihour1(k));
  r.i(12, 13, b.imn1(k));
  r.f(14, 19, 2, b.sec1(k));
  r.f(20, 22, 0, raw.latdeg);
  r.a(23, raw.hemis);
  r.f(24, 28, 2, raw.latmin);
  r.f(29, 32, 0, raw.longdeg);
  r.a(33, raw.direc);
  r.f(34, 38, 2, raw.longmin);
  r.f(39, 45, 2, b.depth1(k));
  r.f(48, 52, 2, b.rmag1(k));
  r.i(53, 55, b.isp1(k));
  r.f(56, 59, 0, b.azgap1(k));
  r.f(60, 64, 1, b.dnst1(k));
  r.f(65, 69, 2, b.rmstt(k));
  r.f(70, 74, 1, b.exy1(k));
  r.f(75, 79, 1, b.ez1(k));
  r.a(82, b.cmtyp1(k));
  r.f(84, 86, 0, raw.dipdir);
  r.f(88, 89, 0, b.dip1(k, 1));
  r.f(90, 93, 0, b.rake1(k, 1));
  r.f(96, 99, 2, b.qual1(k));
  r.i(101, 103, b.ipick1(k));
  r.f(105, 109, 2, b.qual2(k));
  r.f(111, 114, 2, b.qual3(k));
  r.f(116, 119, 2, b.ratio1(k));
  r.f(122, 123, 0, b.estrike1(k));
  r.f(125, 126, 0, b.edip1(k));
  r.f(128, 129, 0, b.erake1(k));
  r.a(130, b.cflag1(k));
  r.a(131, b.cflag2(k));
  r.i(132, 141, b.id1(k));
  return r.ok ? 0 : 1;
}

int read_hash_record(std::string_view line, int32_t k) {
  // ( i4,1x,4(i2,1x),f6.3,1x,i8,1x,f9.5,1x,f10.5,1x,f7.3,1x,f6.3,1x,i4,1x,i3,1x,i4,1x,
  //   2(i3,1x),i4,1x,f5.2,1x,i4,1x,f5.2,1x,a1 )
  column_reader<hash_record_len> r(line);
  fpsblk_rec& b = fpsblk;
  r.i(1, 4, b.iyear1(k));
  r.i(6, 7, b.imonth1(k));
  r.i(9, 10, b.iday1(k));
  r.i(12, 13, b.ihour1(k));
  r.i(15, 16, b.imn1(k));
  r.f(18, 23, 3, b.sec1(k));
  r.i(25, 32, b.id1(k));
  r.f(34, 42, 5, b.rlat1(k));
  r.f(44, 53, 5, b.rlong1(k));
  r.f(55, 61, 3, b.depth1(k));
  r.f(63, 68, 3, b.rmag1(k));
  r.i_as_f(70, 73, b.strike1(k, 1));
  r.i_as_f(75, 77, b.dip1(k, 1));
  r.i_as_f(79, 82, b.rake1(k, 1));
  r.i_as_f(84, 86, b.qual1(k));
  r.i_as_f(88, 90, b.qual2(k));
  r.i(92, 95, b.ipick1(k));
  r.f(97, 101, 2, b.qual3(k));
  r.i(103, 106, b.ipick2(k));
  r.f(108, 112, 2, b.ratio1(k));
  r.a(114, b.cflag1(k));
  return r.ok ? 0 : 1;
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

void put_integral(std::string& s, float v, int w) {
  if (v >= -2147483648.0f && v < 2147483648.0f) {
    put_i(s, static_cast<int32_t>(v), w);
  } else {
    s.append(static_cast<std::size_t>(w), '*');
  }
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
  // ( i4,2i2.2,1x,2i2.2,f6.2,i3,a1,f5.2,i4,a1,f5.2,f7.2,2x,f5.2,i3,i4,f5.1,f5.2,2(f5.1),2x,
  //   a1,1x,i3,1x,i2,i4,2x,f4.2,1x,i3,1x,f5.2,1x,f4.2,1x,f4.2,2x,2(i2,1x),i2,2a1,i10 )
  const fpsblk_rec& b = fpsblk;
  const fpfit_deg_min lat = fpfit_latitude_parts(b.rlat1(k));
  const fpfit_deg_min lon = fpfit_longitude_parts(b.rlong1(k));
  put_i(s, b.iyear1(k), 4);
  put_i_zero(s, b.imonth1(k), 2);
  put_i_zero(s, b.iday1(k), 2);
  put_x(s, 1);
  put_i_zero(s, b.ihour1(k), 2);
  put_i_zero(s, b.imn1(k), 2);
  put_f(s, b.sec1(k), 6, 2);
  put_integral(s, lat.deg, 3);
  s += lat.letter;
  put_f(s, lat.minutes, 5, 2);
  put_integral(s, lon.deg, 4);
  s += lon.letter;
  put_f(s, lon.minutes, 5, 2);
  put_f(s, b.depth1(k), 7, 2);
  put_x(s, 2);
  put_f(s, b.rmag1(k), 5, 2);
  put_i(s, b.isp1(k), 3);
  put_nint(s, b.azgap1(k), 4);
  put_f(s, b.dnst1(k), 5, 1);
  put_f(s, b.rmstt(k), 5, 2);
  put_f(s, b.exy1(k), 5, 1);
  put_f(s, b.ez1(k), 5, 1);
  put_x(s, 2);
  s += b.cmtyp1(k);
  put_x(s, 1);
  put_nint(s, fpfit_dipdir(b.strike1(k, 1)), 3);
  put_x(s, 1);
  put_nint(s, b.dip1(k, 1), 2);
  put_nint(s, b.rake1(k, 1), 4);
  put_x(s, 2);
  put_f(s, b.qual1(k), 4, 2);
  put_x(s, 1);
  put_i(s, b.ipick1(k), 3);
  put_x(s, 1);
  put_f(s, b.qual2(k), 5, 2);
  put_x(s, 1);
  put_f(s, b.qual3(k), 4, 2);
  put_x(s, 1);
  put_f(s, b.ratio1(k), 4, 2);
  put_x(s, 2);
  put_nint(s, b.estrike1(k), 2);
  put_x(s, 1);
  put_nint(s, b.edip1(k), 2);
  put_x(s, 1);
  put_nint(s, b.erake1(k), 2);
  s += b.cflag1(k);
  s += b.cflag2(k);
  put_i(s, b.id1(k), 10);
}

void format_hash_record(std::string& s, int32_t k) {
  // ( i4,1x,4(i2,1x),f6.3,1x,i8,1x,f9.5,1x,f10.5,1x,f7.3,1x,f6.3,1x,i4,1x,i3,1x,i4,1x,
  //   2(i3,1x),i4,1x,f5.2,1x,i4,1x,f5.2,1x,a1 )
  const fpsblk_rec& b = fpsblk;
  put_i(s, b.iyear1(k), 4);
  put_x(s, 1);
  for (const int32_t v : {b.imonth1(k), b.iday1(k), b.ihour1(k), b.imn1(k)}) {
    put_i(s, v, 2);
    put_x(s, 1);
  }
  put_f(s, b.sec1(k), 6, 3);
  put_x(s, 1);
  put_i(s, b.id1(k), 8);
  put_x(s, 1);
  put_f(s, b.rlat1(k), 9, 5);
  put_x(s, 1);
  put_f(s, b.rlong1(k), 10, 5);
  put_x(s, 1);
  put_f(s, b.depth1(k), 7, 3);
  put_x(s, 1);
  put_f(s, b.rmag1(k), 6, 3);
  put_x(s, 1);
  put_nint(s, b.strike1(k, 1), 4);
  put_x(s, 1);
  put_nint(s, b.dip1(k, 1), 3);
  put_x(s, 1);
  put_nint(s, b.rake1(k, 1), 4);
  put_x(s, 1);
  put_nint(s, b.qual1(k), 3);
  put_x(s, 1);
  put_nint(s, b.qual2(k), 3);
  put_x(s, 1);
  put_i(s, b.ipick1(k), 4);
  put_x(s, 1);
  put_f(s, b.qual3(k), 5, 2);
  put_x(s, 1);
  put_i(s, b.ipick2(k), 4);
  put_x(s, 1);
  put_f(s, b.ratio1(k), 5, 2);
  put_x(s, 1);
  s += b.cflag1(k);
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
  wline_items(unit, {"FPFIT FORMAT AS DESCRIBED AT:"});
  wline_items(unit, {"https://pubs.usgs.gov/of/1985/0739/"});
  wline_items(unit, {"HASH FORMAT AS DESCRIBED AT:"});
  wline_items(unit, {"https://pubs.usgs.gov/of/2002/0694/"});
  wline_items(unit, {"Other help:"});
  wline_items(unit, {"see README.md in the tavrin source tree"});
}

}  // namespace tavrin
