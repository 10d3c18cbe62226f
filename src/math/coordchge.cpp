/*
 * Converts points of the unit sphere between longitude-latitude and direction cosines, and moves
 * vectors from frame a to frame b with the shared matrix a2b.ab, in single precision or through a
 * double-precision chain for the perspectives. smatab33 fills a2b.ab through run_setup and its
 * menu dialogue. keep_centre_frame must run right after ab is stored: it copies that ab into
 * abd_beside, and ab_double hands out the exact double frame only while ab still equals that copy.
 * Any later store into ab silently switches ab_double back to the widened single matrix.
 */
#include "math/coordchge.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "gral/dialog.h"
#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/headtail.h"
#include "gral/setup.h"
#include "gral/sio.h"
#include "gral/units.h"
#include "math/anglelib.h"

namespace tavrin {

// The one frame-change record read by cca2ccb, lla2llb and ab_double, and written by smatab33 and
// keep_centre_frame.
a2b_rec a2b;

namespace {

constexpr routine_id id_smatab33{"smatab33   ", " 1.0", "30-08-2002"};
constexpr routine_id id_cc2lln{"cc2lln     ", " 3.3", "22-04-2009"};

// A 3 x 3 matrix by value, column after column as the record holds it.
using matrix33 = std::array<float, 9>;

// Longitude of (x, y): the polar-angle rules, except that x = y = 0 (a pole) gives 0. False when
// no rule applies (a NaN), and the caller then leaves its element as it was.
bool longitude(float x, float y, float& lon) {
  if (x > 0.0f) {
    lon = std::atan(y / x);
  } else if (x < 0.0f && y >= 0.0f) {
    lon = std::atan(y / x) + anglerad.pi;
  } else if (x < 0.0f && y < 0.0f) {
    lon = std::atan(y / x) - anglerad.pi;
  } else if (x == 0.0f && y > 0.0f) {
    lon = anglerad.pio2;
  } else if (x == 0.0f && y < 0.0f) {
    lon = -anglerad.pio2;
  } else if (x == 0.0f && y == 0.0f) {
    lon = 0.0f;
  } else {
    // A NaN in x, or a NaN y with x = 0, makes every comparison above false.
    return false;
  }
  return true;
}

void report_not_unitary(int32_t n, int32_t i, float vx, float vy, float vz, float r) {
  warninghead(id_cc2lln);
  wrfmt(iocom.isou, "(3(1x,a))", {"Expecting unitary V = (Vx,Vy,Vz)"});
  wrfmt(iocom.isou, "(1x,a,1x,i6)", {"Loop final   index =", n});
  wrfmt(iocom.isou, "(1x,a,1x,i6)", {"Loop current index =", i});
  wrfmt(iocom.isou, "(3(1x,a,1x,f8.4))", {"Vx =", vx, "Vy =", vy, "Vz =", vz});
  wrfmt(iocom.isou, "(3(1x,a,1x,f8.4))", {"||V|| =", r});
  wrfmt(iocom.isou, "(3(1x,a))", {"V is not unitary"});
  wrfmt(iocom.isou, "(3(1x,a))", {"==> Normalizing it to 1"});
  warningtail00();
}

void show_smatab33_menu(const matrix33& aba) {
  submenuhead(id_smatab33);
  wrfmt(iocom.isou, "(5(x,a))", {hyphen_line});
  wrfmt(iocom.isou, "(5(x,a))", {"Ab MATRIX SET UP"});
  wrfmt(iocom.isou, "(5(x,a))", {hyphen_line});
  for (int32_t i = 1; i <= 3; ++i) {
    for (int32_t j = 1; j <= 3; ++j) {
      // Menu items are numbered row by row, while the element is read column-major: Ab(1,2) is
      // item 2 but index 3 of aba.
      const int32_t item = (i - 1) * 3 + j;
      const std::string label = sfmt("('Ab(',i1,',',i1,').....',i1)", {i, j, item});
      wrfmt(iocom.isou, "(x,a,3(x,f8.3))",
            {label, aba[static_cast<std::size_t>((j - 1) * 3 + (i - 1))]});
    }
  }
  wrfmt(iocom.isou, "(5(x,a))", {hyphen_line});
  wrfmt(iocom.isou, "(5(x,a))", {"UPDATE & EXIT ........99"});
  menutail();
}

void smatab33_dialogue(matrix33& aba) {
  for (;;) {
    show_smatab33_menu(aba);
    // 99 is both the starting value and the offered default, so accepting the default leaves the
    // loop.
    int32_t ichoice = 99;
    int32_t ierr = 0;
    inintegdef(ichoice, "your choice", 99, ierr);
    if (ichoice == 99) return;
    if (ichoice >= 1 && ichoice <= 9) {
      // Inverts the item numbering: choice 6 gives i = 2, j = 3, the element at index (3-1)*3 +
      // (2-1) = 7.
      const int32_t i = (ichoice - 1) / 3 + 1;
      const int32_t j = (ichoice - 1) % 3 + 1;
      const std::string question = sfmt("('aba(',i1,',',i1,')')", {i, j});
      float& element = aba[static_cast<std::size_t>((j - 1) * 3 + (i - 1))];
      // The element's current value is offered as its default, so accepting it changes nothing.
      inrealdef(element, question, element, ierr);
    } else {
      warninghead(id_smatab33);
      wrfmt(iocom.isou, "(5(x,a))", {"UNKNOWN ANSWER !"});
      wrfmt(iocom.isou, "(5(x,a))", {"==> BACK TO MENU WITHOUT ACTION"});
      warningtail00();
    }
  }
}

}  // namespace

void ll2ccn(float* x, float* y, float* z, const float* lon, const float* lat, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    const float lo = lon[i];
    const float la = lat[i];
    // cos(lat) is shared by x and y; z depends only on latitude.
    const float c = std::cos(la);
    x[i] = std::cos(lo) * c;
    y[i] = std::sin(lo) * c;
    z[i] = std::sin(la);
  }
}

void cc2lln(float* lon, float* lat, const float* vx, const float* vy, const float* vz, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    float x = vx[i];
    float y = vy[i];
    float z = vz[i];
    // The cheap test on the squared length comes first, and sqrt is taken only when it fails. For
    // r2 = 1.0001 the vector is normalised (1e-4 > 5e-5), but r is about 1.00005, within 1e-4, so
    // no warning is printed.
    const float r2 = (x * x + y * y) + z * z;
    if (std::fabs(r2 - 1.0f) > 5e-5f) {
      const float r = std::sqrt(r2);
      // The report gives the point's 1-based index.
      if (std::fabs(r - 1.0f) > 1e-4f) report_not_unitary(n, i + 1, x, y, z, r);
      x = x / r;
      y = y / r;
      z = z / r;
    }
    float lo;
    // A NaN component leaves lon[i] as it was, while lat[i] still receives asin(z).
    if (longitude(x, y, lo)) lon[i] = lo;
    lat[i] = std::asin(z);
  }
}

void cca2ccb(float* xb, const float* xa) {
  float t[3];
  for (int i = 1; i <= 3; ++i) {
    float s = 0.0f;
    // Row i of ab dotted with xa is summed into t, not into xb, so xb may be the same array as xa.
    for (int j = 1; j <= 3; ++j) s = s + a2b.ab(i, j) * xa[j - 1];
    t[i - 1] = s;
  }
  for (int i = 0; i < 3; ++i) xb[i] = t[i];
}

void ll2cc_double(double v[3], float lon, float lat) {
  // Both terms are single values: their difference is exact in double for every latitude near
  // the pole, where it matters.
  const double theta = static_cast<double>(anglerad.pio2) - static_cast<double>(lat);
  const double lo = static_cast<double>(lon);
  const double st = std::sin(theta);
  v[0] = std::cos(lo) * st;
  v[1] = std::sin(lo) * st;
  v[2] = std::cos(theta);
}

void keep_centre_frame(float lonc, float latc) {
  // The double frame must be built after ab is stored, since it records that ab as the one it
  // belongs to.
  const double theta = static_cast<double>(anglerad.pio2) - static_cast<double>(latc);
  const double lo = static_cast<double>(lonc);
  const double cl = std::cos(lo);
  const double sl = std::sin(lo);
  const double ct = std::cos(theta);
  const double st = std::sin(theta);
  // The point 90 degrees south of the centre on its meridian (colatitude theta + pi/2), the
  // point on the equator 90 degrees east of it, the centre: the columns soblique turns into the
  // rows of ab, here exactly orthonormal.
  a2b.abd = {ct * cl, ct * sl, -st, -sl, cl, 0.0, st * cl, st * sl, ct};
  // This copy is the tag ab_double compares against; it does not change ab itself.
  std::copy_n(a2b.ab.data(), 9, a2b.abd_beside.begin());
}

std::array<double, 9> ab_double() {
  // Exact element-by-element comparison: any store into ab after keep_centre_frame falls through
  // to the widened copy below.
  if (std::equal(a2b.abd_beside.begin(), a2b.abd_beside.end(), a2b.ab.data())) return a2b.abd;
  std::array<double, 9> r{};
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) {
      // Turns column-major ab into the row-major layout cca2ccb_double reads.
      r[static_cast<std::size_t>(3 * (i - 1) + (j - 1))] = static_cast<double>(a2b.ab(i, j));
    }
  }
  return r;
}

void cca2ccb_double(double v[3], const std::array<double, 9>& ab) {
  double t[3];
  for (int i = 0; i < 3; ++i) {
    const double* row = &ab[static_cast<std::size_t>(3 * i)];
    // Same summation order as cca2ccb; t holds the result so v can be updated in place.
    t[i] = (row[0] * v[0] + row[1] * v[1]) + row[2] * v[2];
  }
  for (int i = 0; i < 3; ++i) v[i] = t[i];
}

void lla2llb(float* lonb, float* latb, const float* lona, const float* lata, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    float v[3];
    // Each point goes through a local vector, so outputs may overwrite the inputs point by point.
    ll2ccn(&v[0], &v[1], &v[2], &lona[i], &lata[i], 1);
    cca2ccb(v, v);
    cc2lln(&lonb[i], &latb[i], &v[0], &v[1], &v[2], 1);
  }
}

void smatab33(float* aba, int32_t inter) {
  setup_steps<matrix33> s;
  s.id = id_smatab33;
  // For inter 2 and 3, the stored starting matrix is the current a2b.ab.
  std::copy_n(a2b.ab.data(), 9, s.stored.begin());
  // The identity, column-major, used for inter 4 and 5.
  s.deflt = {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f};
  s.announce = [](const matrix33&) {
    setup_announce(id_smatab33, {"INITIALIZING Ab matrix: Ab = Identity"});
  };
  s.dialogue = [](matrix33& m) { smatab33_dialogue(m); };
  // Storing writes the caller's aba and a2b.ab together, so the two agree afterwards.
  s.store = [aba](matrix33& m, int32_t) {
    std::copy(m.begin(), m.end(), aba);
    std::copy(m.begin(), m.end(), a2b.ab.data());
    return true;
  };
  matrix33 m;
  // For inter 0 and 1, the starting matrix is the caller's aba.
  std::copy_n(aba, 9, m.begin());
  run_setup(m, inter, s, announce_4_5_rule);
}

}  // namespace tavrin
