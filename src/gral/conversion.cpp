#include "gral/conversion.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <string_view>

#include "gral/editfmt.h"
#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/ftext.h"
#include "gral/sio.h"
#include "gral/textlib.h"
#include "gral/units.h"

namespace tavrin {
namespace {

constexpr routine_id id_intg2char{"intg2char  ", "3.00", "16-12-98  "};
constexpr routine_id id_real2charf1{"real2charf1", " 1.3", "30-01-2010"};
constexpr routine_id id_careafmpn{"careafmpn  ", " 1.2", "16-04-2010"};
constexpr routine_id id_careaempn{"careaempn  ", " 1.1", "16-04-2010"};

// A length the caller asks for, kept inside the text it passed so nothing is written past it.
int32_t within(std::span<char> text, int32_t n) {
  return std::clamp<int32_t>(n, 0, static_cast<int32_t>(text.size()));
}

// Positions 1..n become the character 9; the rest of the text keeps what it holds.
void fill9(std::span<char> text, int32_t n) { std::fill_n(text.begin(), within(text, n), '9'); }

// The report of a text too short for the number, whose line the caller has written after the
// head.
void too_short(int32_t nmax) {
  wrfmt(iocom.isou, "(1x,a,1x,i20,1x,a)", {"with only ", nmax, "digits"});
  wrfmt(iocom.isou, "(1x,a)", {"==> NEED LONGER CHARACTER STRING"});
  wrfmt(iocom.isou, "(1x,a,1x,i20)", {"==> fill with 9 and set nchar =", nmax});
  errortail00();
}

// The integer part, cut toward zero, of a single-precision decimal logarithm: the natural
// logarithm rounded to a float, then one rounded product.
int32_t lg(float v) {
  const float l = std::log(v);
  const float p = 0.4342945f * l;
  if (!std::isfinite(p)) return INT_MIN;
  return static_cast<int32_t>(p);
}

// The numbers of caream's box take only the columns they need.
std::string bare(int32_t v) {
  int32_t n = 0;
  integlen(n, v);
  return fmt_i(v, n);
}

void caream_box(std::string_view routine, int32_t m, std::string_view test, int32_t value) {
  wrfmt(iocom.isou, "(1x,a)", {"***************************"});
  wrfmt(iocom.isou, "(1x,a)", {routine});
  wrfmt(iocom.isou, "(5(1x,a))", {"*** m =", bare(m), test, bare(value)});
  wrfmt(iocom.isou, "(1x,a)", {"*** => fill with X      ***"});
  wrfmt(iocom.isou, "(1x,a)", {"***************************"});
}

// Writes a fixed-point or exponent field whose width and decimals are known only at run time.
// A negative number of decimals can build no field: it is reported as invalid like the others.
void real_field(std::span<char> text, int32_t m, int32_t n, float x, bool expo) {
  const bool valid =
      expo ? (m >= 7 && m <= 99 && n >= 0 && n <= m - 7) : (m >= 1 && m <= 99 && n >= 0 && n < m);
  if (!valid) {
    const routine_id& id = expo ? id_careaempn : id_careafmpn;
    errorhead(id);
    wrfmt(iocom.isou, "(1x,a,1x,i10,1x,a,1x,i10)", {"m =", m, "n =", n});
    wrfmt(iocom.isou, "(1x,a)",
          {expo ? "em.n is not a valid format" : "fm.n is not a valid format"});
    wrfmt(iocom.isou, "(1x,a)", {" ===> fill with X"});
    errortail00();
    text_assign(text, "X");
    return;
  }
  text_assign(text, expo ? fmt_e(x, m, n) : fmt_f(x, m, n));
}

}  // namespace

void intg2char(std::span<char> text, int32_t& nchar, int32_t nmax, int32_t ival) {
  nmax = within(text, nmax);
  integlen(nchar, ival);
  if (nchar > nmax) {
    errorhead(id_intg2char);
    wrfmt(iocom.isou, "(1x,a,1x,i20)", {"Cannot write integer =", ival});
    too_short(nmax);
    fill9(text, nmax);
    nchar = nmax;
    return;
  }
  text_assign(text, fmt_i(ival, nchar));
}

void carinm2(std::span<char> text, int32_t& nchar, int32_t nmax, int32_t ival) {
  intg2char(text, nchar, nmax, ival);
}

void real2charf1(std::span<char> text, int32_t& nchar, int32_t ndec, int32_t nmax, float x) {
  nmax = within(text, nmax);
  // h = 10**(-ndec): the power is exact in single precision up to 10**10, so h is the float
  // nearest to it.
  float p10 = 1.0f;
  for (int32_t k = 0; k < ndec; ++k) p10 = p10 * 10.0f;
  const float h = 1.0f / p10;
  const float eps = h + 1e-7f;
  const float lo = x - eps;
  const float hi = x + eps;

  int32_t ni;
  if (!std::isfinite(x)) {
    ni = 4;
    nchar = ndec + 5;
    errorhead(id_real2charf1);
    wrfmt(iocom.isou, "(1x,a,1x,f30.5)", {"Cannot get size of real =", x});
    wrfmt(iocom.isou, "(1x,a,1x,i20)", {"set n before =", ni});
    wrfmt(iocom.isou, "(1x,a,1x,i20)", {"set nchar =", nchar});
    wrfmt(iocom.isou, "(1x,a)", {"Watch for NaN or +/-Inf in output ?"});
    errortail00();
  } else if (hi <= -1.0f) {
    ni = 1 + lg(std::fabs(lo));
    nchar = ni + ndec + 2;
  } else if (x < 0.0f) {
    ni = 1;
    nchar = ndec + 3;
  } else if (lo < 1.0f) {
    ni = 1;
    nchar = ndec + 2;
  } else {
    ni = 1 + lg(hi);
    nchar = ni + ndec + 1;
  }

  int32_t d = ndec;
  if (nchar > nmax) {
    nchar = nmax;
    d = nmax - ni - 2;
  }
  if (d < 0) {
    errorhead(id_real2charf1);
    wrfmt(iocom.isou, "(1x,a,1x,f30.5)", {"Cannot write real =", x});
    too_short(nmax);
    fill9(text, nmax);
    nchar = nmax;
    return;
  }
  careafmpn(text, nchar, d, x);
}

void careafmpn(std::span<char> text, int32_t m, int32_t n, float x) {
  real_field(text, m, n, x, false);
}

void careaempn(std::span<char> text, int32_t m, int32_t n, float x) {
  real_field(text, m, n, x, true);
}

void caream(std::span<char> text, int32_t m, float x) {
  if (m <= 2) {
    caream_box("*** ERROR in caream     ***", m, "need m >", 2);
    text_assign(text, "X");
    return;
  }
  if (x == 0.0f) {
    careafmpn(text, m, m - 3, x);
    return;
  }
  // A NaN or an infinity has no magnitude: it takes the smallest exponent and so the E field.
  const int32_t dexp = std::isfinite(x) ? lg(std::fabs(x)) : INT_MIN;
  if (dexp >= 0) {
    const int32_t k = dexp + 1;
    if (k <= m - 3) {
      careafmpn(text, m, m - k - 2, x);
    } else if (k == m - 2 || k == m - 1) {
      careafmpn(text, m, 0, x);
    } else if (m >= 7) {
      careaempn(text, m, m - 7, x);
    } else {
      caream_box("*** ERROR in carem      ***", m, "1+log10(x) >", k);
      text_assign(text, "X");
    }
  } else if (dexp >= -4) {
    careafmpn(text, m, m - 3, x);
  } else if (m >= 7) {
    careaempn(text, m, m - 7, x);
  } else {
    caream_box("*** ERROR in carem      ***", m, "log10(x) <", dexp);
    text_assign(text, "X");
  }
}

}  // namespace tavrin
