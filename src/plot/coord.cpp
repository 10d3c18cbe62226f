#include "plot/coord.h"

#include <cmath>
#include <string>

#include "gral/check.h"
#include "gral/editfmt.h"
#include "gral/fmtio.h"
#include "gral/headtail.h"
#include "gral/setup.h"
#include "gral/sio.h"
#include "gral/units.h"
#include "math/geoperator.h"
#include "math/matrix.h"
#include "plot/plt.h"

namespace tavrin {

namespace {

constexpr routine_id ssubplot_id{"ssubplot   ", " 1.3", "16-03-2009"};

constexpr std::string_view blank20 = "                    ";

// One point through the affine map (o, m). The origin and the x term are added first and the
// y term last, each product rounded on its own: the printed points depend on that order.
// Both results are formed before either is stored, so the output may be the input.
void affine(float* xo, float* yo, const float* xi, const float* yi, int32_t n, float o1, float o2,
            const mat22& m) {
  for (int32_t i = 0; i < n; ++i) {
    const float x = xi[i];
    const float y = yi[i];
    const float ax = m(1, 1) * x;
    const float bx = m(1, 2) * y;
    const float ay = m(2, 1) * x;
    const float by = m(2, 2) * y;
    const float rx = (o1 + ax) + bx;
    const float ry = (o2 + ay) + by;
    xo[i] = rx;
    yo[i] = ry;
  }
}

void subplot_panel(int32_t number) {
  static constexpr std::string_view rule = "|-----------------------------------|";
  submenuhead(ssubplot_id);
  wrfmt(iocom.isou, "(1x,a)", {"|             SUBPLOTS              |", rule});
  wrfmt(iocom.isou, "(1x,a,i2)",
        {"|max nb .......... ", max_subplots, "|last used ....... ", plt1blk.isubplot});
  wrfmt(iocom.isou, "(1x,a)", {rule, "|      SWITCHING TO SUBPLOT:         ", rule});
  wrfmt(iocom.isou, "(1x,a,i2)", {"|number .......... ", number});
  // A number outside the table has no name: the range check below refuses it.
  const bool named = number >= 1 && number <= max_subplots;
  wrfmt(iocom.isou, "(1x,2a)",
        {"|name ............ ",
         named ? pltcharblk.subplotitle(number).view() : std::string_view(blank20)});
  menutail();
}

}  // namespace

void ssubplot(int32_t& number, int32_t inter) {
  int32_t work = inter;
  for (;;) {
    // 6 and 7 start from subplot 1 like 4 and 5.
    setup_start(number, work, plt1blk.isubplot, int32_t{1});
    if (inter_from_defaults(work) || work == 6 || work == 7) {
      submenuhead(ssubplot_id);
      number = 1;
      wrfmt(iocom.isou, "(1x,a,i2)", {"INITIALISING SUBPLOT = ", number});
    }
    if (inter_asks(work)) subplot_panel(number);
    int32_t ierr = 0;
    cinvin(number, 1, max_subplots, ssubplot_id.name, "subplot nb", ierr);
    if (ierr == 0) break;
    // The user chose to go on after the range error: subplot 1, announced.
    work = 4;
  }
  plt1blk.isubplot = number;
}

namespace {

// The user-to-device transform of subplot k: the page-to-device transform applied after its
// user-to-page one.
void derive_device(int32_t k) {
  mat22 a = plt1blk.ustocm(k);
  float c[2] = {plt1blk.us0tocm(1, k), plt1blk.us0tocm(2, k)};
  const float origin[2] = {plt1blk.cm0tode(1, k), plt1blk.cm0tode(2, k)};
  m22x21(c, plt1blk.cmtode.data(), c);
  vsum(c, origin, c, 2);
  m22x22(a.data(), plt1blk.cmtode.data(), a.data());
  plt1blk.us0tode(1, k) = c[0];
  plt1blk.us0tode(2, k) = c[1];
  plt1blk.ustode(k) = a;
}

// The page-to-user transform of subplot k, the inverse of its user-to-page one.
void derive_inverse(int32_t k) {
  float c[2] = {plt1blk.us0tocm(1, k), plt1blk.us0tocm(2, k)};
  mat22 b = plt1blk.ustocm(k);
  minv2d(b.data(), b.data());
  m22x21(c, b.data(), c);
  // A singular matrix the user chose to go on with gives no inverse: the subplot keeps the
  // inverse it had, so no infinity or NaN ever reaches a converted point.
  for (float v : {b(1, 1), b(1, 2), b(2, 1), b(2, 2), c[0], c[1]}) {
    if (!std::isfinite(v)) return;
  }
  plt1blk.cm0tous(1, k) = -c[0];
  plt1blk.cm0tous(2, k) = -c[1];
  plt1blk.cmtous(k) = b;
}

}  // namespace

void set_subplot_scaling(int32_t k, const page_transform& t) {
  plt1blk.us0tocm(1, k) = t.xcm0;
  plt1blk.us0tocm(2, k) = t.ycm0;
  mat22& m = plt1blk.ustocm(k);
  m(1, 1) = t.xx;
  m(1, 2) = t.xy;
  m(2, 1) = t.yx;
  m(2, 2) = t.yy;
  derive_device(k);
  derive_inverse(k);
}

void scm2de() {
  plt1blk.cmtodescale = 28.35f;
  for (int32_t k = 1; k <= max_subplots; ++k) {
    plt1blk.cm0tode(1, k) = 0.0f;
    plt1blk.cm0tode(2, k) = 0.0f;
  }
  plt1blk.cmtode(1, 1) = plt1blk.cmtodescale;
  plt1blk.cmtode(1, 2) = 0.0f;
  plt1blk.cmtode(2, 1) = 0.0f;
  plt1blk.cmtode(2, 2) = plt1blk.cmtodescale;
  // Every user-to-device transform is formed with this one.
  for (int32_t k = 1; k <= max_subplots; ++k) derive_device(k);
}

void us2de(float* xde, float* yde, const float* xus, const float* yus, int32_t n) {
  const int32_t k = plt1blk.isubplot;
  affine(xde, yde, xus, yus, n, plt1blk.us0tode(1, k), plt1blk.us0tode(2, k), plt1blk.ustode(k));
}

void cm2de(float* xde, float* yde, const float* xcm, const float* ycm, int32_t n) {
  const int32_t k = plt1blk.isubplot;
  affine(xde, yde, xcm, ycm, n, plt1blk.cm0tode(1, k), plt1blk.cm0tode(2, k), plt1blk.cmtode);
}

void cm2us(float* xus, float* yus, const float* xcm, const float* ycm, int32_t n) {
  const int32_t k = plt1blk.isubplot;
  affine(xus, yus, xcm, ycm, n, plt1blk.cm0tous(1, k), plt1blk.cm0tous(2, k), plt1blk.cmtous(k));
}

void lengthcm2de(float& lde, float lcm) { lde = plt1blk.cmtodescale * lcm; }

}  // namespace tavrin
