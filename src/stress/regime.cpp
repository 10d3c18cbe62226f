#include "stress/regime.h"

#include <cmath>
#include <limits>
#include <string>

#include "gral/check.h"
#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/sio.h"
#include "math/anglelib.h"

namespace tavrin {

namespace {

constexpr routine_id id_siap2sv{"siap2sv    ", " 1.0", "10-07-2002"};

// The report lines: one blank, the label, and for a number one blank and 10 columns.
const fmt_layout& report_item() {
  static const fmt_layout f("(1x,a,1x,i10)");
  return f;
}

std::string_view separator(int32_t iunit) { return iunit == 6 ? "|" : "\t"; }

const std::string rule74(74, '-');

}  // namespace

void siap2sv(float* sh, int32_t* isv, const float* az1, const float* pl1, const float* az2,
             const float* pl2, const float* az3, const float* pl3, float plmin, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    const int32_t nb = i + 1;
    isv[i] = 0;
    // Reset for every event: with plunges that are not numbers no axis is the flattest, and the
    // previous event's choice must not be taken for this one's.
    int32_t ish = 0;
    float plsr[3] = {std::fabs(pl1[i]), std::fabs(pl2[i]), std::fabs(pl3[i])};
    for (int32_t k = 0; k < 3; ++k) {
      int32_t ierr = 0;
      crevin2("plunge", plsr[k], 0.0f, anglerads.pio2, "siap2sv", 1, ierr);
      if (ierr != 0) {
        errorhead(id_siap2sv);
        wline_items(iocom.isou, {"Out of range plunge for"});
        wrfmt(iocom.isou, report_item(), {"iSi     =", k + 1});
        wrfmt(iocom.isou, report_item(), {"data nb =", nb});
        errortail00();
      }
    }
    // Equal magnitudes are those within the tolerance of the angle records (1e-5 rad): the two
    // equally steep axes of a vertical plane, or the two equally flat ones of a 45-degree
    // strike-slip plane, come out of the rotation product a few ulps apart, and a strict
    // comparison would let that noise choose (and choose differently for the two nodal planes
    // of one event). So the extremes are found first, and the lowest axis index within the
    // tolerance of each wins. A NaN is never an extreme and never within reach of one.
    constexpr float tol = 1e-5f;
    float plmax = 0.0f;
    float plmn = 2.0f;
    for (int32_t k = 0; k < 3; ++k) {
      if (plsr[k] > plmax) plmax = plsr[k];
      if (plsr[k] < plmn) plmn = plsr[k];
    }
    for (int32_t k = 3; k >= 1; --k) {
      if (plmax > 0.0f && plsr[k - 1] >= plmax - tol) isv[i] = k;
      if (plsr[k - 1] <= plmn + tol) ish = k;
    }
    if (ish == 1) {
      sh[i] = az1[i];
    } else if (ish == 2 && isv[i] == 1) {
      sh[i] = az2[i];
    } else if (ish == 2 && isv[i] == 3) {
      sh[i] = az2[i] + anglerad.pio2;
    } else if (ish == 3) {
      sh[i] = az3[i] + anglerad.pio2;
    } else {
      // No SHmax for this event: NaN rather than whatever the caller's variable held, which
      // would be drawn and tabled as this event's.
      sh[i] = std::numeric_limits<float>::quiet_NaN();
      errorhead(id_siap2sv);
      wline_items(iocom.isou, {"Out of range value"});
      wrfmt(iocom.isou, report_item(), {"iShmax  =", ish});
      wrfmt(iocom.isou, report_item(), {"iSv     =", isv[i]});
      wrfmt(iocom.isou, report_item(), {"data nb =", nb});
      errortail00();
    }
    if (plmin > plmax) isv[i] = -isv[i];
  }
  na2pin(sh, sh, n);
}

void writepbsv(const float* sh, const int32_t* isv, const float* az1, const float* pl1,
               const float* az2, const float* pl2, const float* az3, const float* pl3, int32_t n,
               int32_t iunit) {
  writepbsv_header(iunit);
  writepbsv_rows(sh, isv, az1, pl1, az2, pl2, az3, pl3, n, iunit, 0);
}

void writepbsv_header(int32_t iunit) {
  const std::string_view s = separator(iunit);
  if (iunit == 6) wline_items(iunit, {rule74});
  wrfmt(iunit, "(1x,a7,a,a3,7(a,a8))",
        {"data nb", s, "isv", s, "azshmax", s, "azim.S1", s, "plung.S1", s, "azim.S2", s,
         "plung.S2", s, "azim.S3", s, "plung.S3"});
  if (iunit == 6) wline_items(iunit, {rule74});
}

void writepbsv_rows(const float* sh, const int32_t* isv, const float* az1, const float* pl1,
                    const float* az2, const float* pl2, const float* az3, const float* pl3,
                    int32_t n, int32_t iunit, int32_t nbefore) {
  static const fmt_layout row("(1x,i7,a,i3,7(a,f8.1))");
  const std::string_view s = separator(iunit);
  for (int32_t i = 0; i < n; ++i) {
    if (isv[i] >= 1 && isv[i] <= 3) continue;
    wrfmt(iunit, row,
          {nbefore + i + 1, s, isv[i], s, deg(sh[i]), s, deg(az1[i]), s, deg(pl1[i]), s,
           deg(az2[i]), s, deg(pl2[i]), s, deg(az3[i]), s, deg(pl3[i])});
  }
}

}  // namespace tavrin
