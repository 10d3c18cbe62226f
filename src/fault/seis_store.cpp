#include <algorithm>
#include <string>

#include "fault/seis.h"

namespace tavrin {

// Constant-initialised: its start-up state (zeros, blank texts) is part of the program image,
// so a run that never reads a catalogue never touches the store's 10 MB.
constinit fpsblk_rec fpsblk;

namespace {

// Iw (zero_fill false) or Iw.w (zero_fill true) written into out; asterisks on overflow.
void put_field(char* out, int w, int32_t v, bool zero_fill) {
  std::string digits = std::to_string(v < 0 ? -static_cast<int64_t>(v) : static_cast<int64_t>(v));
  if (zero_fill && static_cast<int>(digits.size()) < w) {
    digits.insert(0, static_cast<std::size_t>(w) - digits.size(), '0');
  }
  if (v < 0) digits.insert(0, 1, '-');
  if (static_cast<int>(digits.size()) > w) {
    std::fill_n(out, w, '*');
    return;
  }
  const int lead = w - static_cast<int>(digits.size());
  std::fill_n(out, lead, ' ');
  std::copy(digits.begin(), digits.end(), out + lead);
}

}  // namespace

void fpsblk_rec::clear() {
  ndata = 0;
  idtype = 0;
  for (auto* a : {&iyear1, &imonth1, &iday1, &ihour1, &imn1, &isp1, &ipick1, &ipick2, &id1}) {
    a->fill(0);
  }
  for (auto* a : {&sec1, &ratio1, &rlat1, &rlong1, &depth1, &rmag1, &azgap1, &dnst1, &rmstt,
                  &estrike1, &edip1, &erake1, &exy1, &ez1, &qual1, &qual2, &qual3, &xd, &yd}) {
    a->fill(0.0f);
  }
  strike1.fill(0.0f);
  dip1.fill(0.0f);
  rake1.fill(0.0f);
  cmtyp1.fill('\0');
  cflag1.fill('\0');
  cflag2.fill('\0');
  cdate1.fill(ftext<10>{});
  ctime1.fill(ftext<5>{});
  fpslabel.fill(ftext<16>{});
}

void fps_event_texts(int32_t k) {
  // (i4,'-',i2.2,'-',i2.2), then (i2.2,':',i2.2), then (a10,' ',a5)
  ftext<10>& d = fpsblk.cdate1(k);
  put_field(&d(1), 4, fpsblk.iyear1(k), false);
  d(5) = '-';
  put_field(&d(6), 2, fpsblk.imonth1(k), true);
  d(8) = '-';
  put_field(&d(9), 2, fpsblk.iday1(k), true);
  ftext<5>& t = fpsblk.ctime1(k);
  put_field(&t(1), 2, fpsblk.ihour1(k), true);
  t(3) = ':';
  put_field(&t(4), 2, fpsblk.imn1(k), true);
  ftext<16>& l = fpsblk.fpslabel(k);
  l = std::string(d.view()) + ' ' + std::string(t.view());
}

}  // namespace tavrin
