#include <algorithm>
#include <string>

#include "fault/seis.h"
#include "gral/fmtio.h"

namespace tavrin {

// Constant-initialised to zero bytes (its texts read blank until used): the store lies in the
// zero-filled part of the image, so a run touches only the pages of the events it stores.
constinit fpsblk_rec fpsblk;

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
  cdate1.clear();
  ctime1.clear();
  fpslabel.clear();
}

void fps_event_texts(int32_t k) {
  // The label is the date text, one blank and the time text, "(a10,' ',a5)": the three are
  // edited at once, the date from "(i4,'-',i2.2,'-',i2.2)" and the time from "(i2.2,':',i2.2)".
  static const fmt_layout label_layout("(i4,'-',i2.2,'-',i2.2,' ',i2.2,':',i2.2)");
  fpsblk_rec& b = fpsblk;
  const int32_t y = b.iyear1(k);
  const int32_t v[4] = {b.imonth1(k), b.iday1(k), b.ihour1(k), b.imn1(k)};
  char label[16];
  if (y >= 0 && y <= 9999 && std::all_of(v, v + 4, [](int32_t x) { return x >= 0 && x <= 99; })) {
    // Every value fits its place, as in any real catalogue: the same text, put together
    // directly (reading 60000 events must not wait on the general editing).
    std::copy_n("    -  -     :  ", 16, label);
    for (int32_t r = y, c = 3; c >= 0; --c, r /= 10) {
      label[c] = static_cast<char>('0' + r % 10);
      if (r < 10) break;
    }
    constexpr int at[4] = {5, 8, 11, 14};  // the two columns of month, day, hour, minute
    for (int j = 0; j < 4; ++j) {
      label[at[j]] = static_cast<char>('0' + v[j] / 10);
      label[at[j] + 1] = static_cast<char>('0' + v[j] % 10);
    }
  } else {
    std::string text;
    edfmt(text, label_layout, {y, v[0], v[1], v[2], v[3]});
    std::copy_n(text.data(), 16, label);
  }
  std::copy_n(label, 16, b.fpslabel(k).c);
  std::copy_n(label, 10, b.cdate1(k).c);
  std::copy_n(label + 11, 5, b.ctime1(k).c);
}

}  // namespace tavrin
