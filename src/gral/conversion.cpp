#include "gral/conversion.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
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
int32_t lg_by_log(float v) {
  const float l = std::log(v);
  const float p = 0.4342945f * l;
  if (!std::isfinite(p)) return INT_MIN;
  return static_cast<int32_t>(p);
}

// Where lg_by_log steps from j - 1 to j, for j = 1..5 (v from 1 up). Away from a power of ten
// it is the number of powers of ten (10 to 1e5) not above v: the logarithm (within an ulp or
// so), the product and the constant (2.3e-8 relative) together stray from log10(v) by about
// 1e-6, and a relative 1e-4 from a power is 4.3e-5 away in log10. Within that band every float
// is tried once, and the first one at which lg_by_log reaches j is the step; the table holds
// only if lg_by_log steps once there, which the library's logarithm may in principle not do.
struct decade_steps {
  float at[5] = {};
  bool single = true;  // every band has one step: the table gives lg_by_log exactly
};

decade_steps find_decade_steps() {
  decade_steps d;
  float p = 1.0f;
  for (int j = 1; j <= 5; ++j) {
    p = p * 10.0f;
    const float first = p * (1.0f - 1e-4f);
    const float last = p * (1.0f + 1e-4f);
    float step = last;
    bool reached = false;
    for (float t = first; t <= last; t = std::nextafter(t, last + 1.0f)) {
      const bool up = lg_by_log(t) >= j;
      if (up && !reached) step = t;
      if (!up && reached) d.single = false;
      reached = reached || up;
    }
    if (lg_by_log(first) != j - 1 || lg_by_log(last) != j) d.single = false;
    d.at[j - 1] = step;
  }
  return d;
}

// The steps by binary exponent: each binade [2**e, 2**(e+1)) holds at most one power of ten and
// so at most one step; lg_by_log(v) is the binade's count below it, plus one from its step on.
// One comparison per number instead of a logarithm.
struct binade_steps {
  int8_t below[256] = {};
  float step[256] = {};
};

binade_steps find_binade_steps(const decade_steps& decade_step) {
  binade_steps b;
  for (int e = 0; e < 256; ++e) {
    const float low = std::ldexp(1.0f, e - 127);  // 0 and infinity at the ends: no step there
    const float high = std::ldexp(1.0f, e - 126);
    b.step[e] = std::numeric_limits<float>::infinity();
    for (float at : decade_step.at) {
      if (at <= low) ++b.below[e];
      if (at > low && at < high) b.step[e] = at;
    }
  }
  return b;
}

// Found at the first number converted, not at start-up: about a million instructions that a
// run which converts nothing should not pay.
struct width_steps {
  decade_steps decade = find_decade_steps();
  binade_steps binade = find_binade_steps(decade);
};

const width_steps& width_step() {
  static const width_steps w;
  return w;
}

// The steps are tabulated up to 1e5; the binade holding 1e6 (from 2**19) would need the next.
constexpr float table_end = 0x1p19f;

// lg_by_log(v), from the table where it holds it (v from 1 below 2**19): the plot file converts
// tens of millions of coordinates, and a logarithm each would be most of its time.
[[gnu::always_inline]] inline int32_t lg(float v) {
  if (v >= 1.0f && v < table_end) {
    const width_steps& w = width_step();
    if (w.decade.single) {
      const auto e = std::bit_cast<uint32_t>(v) >> 23;  // v is positive: the biased exponent
      return w.binade.below[e] + (v >= w.binade.step[e]);
    }
  }
  return lg_by_log(v);
}

// real2charf1's margin eps = h + 1e-7 with h = 10**(-ndec): the power is exact in single
// precision up to 10**10, so h is the float nearest to it.
float width_margin(int32_t ndec) {
  float p10 = 1.0f;
  for (int32_t k = 0; k < ndec; ++k) p10 = p10 * 10.0f;
  const float h = 1.0f / p10;
  return h + 1e-7f;
}

// real2charf1's width rule: the integer digits ni and the width of x with ndec decimals, before
// any cut to nmax. Its four cases for a finite x (hi = x + eps <= -1; else x < 0; else
// lo = x - eps < 1; else) are one expression: ni = 1 + max(0, lg(|x| + eps)), one column more
// for a minus sign. For hi <= -1, |lo| is |x| + eps (a rounding to nearest is symmetric) and
// at least 1; the two middle cases have |x| + eps below 3.0000002 (ndec 0 is the widest
// margin), whose lg is 0, or negative below 0.1; above, hi is |x| + eps, at least 1. A negative
// zero is not below 0: no sign.
struct real_width {
  int32_t ni;
  int32_t nchar;
};

[[gnu::always_inline]] inline real_width real2charf1_width(int32_t ndec, float x) {
  if (!std::isfinite(x)) return {4, ndec + 5};
  const int32_t sign = x < 0.0f ? 1 : 0;
  const int32_t ni = 1 + std::max<int32_t>(0, lg(std::fabs(x) + width_margin(ndec)));
  return {ni, ni + ndec + 1 + sign};
}

// The width real2charf1 gives x once cut to nmax, and the decimals left in it (negative: none
// left, the text is 9s).
struct cut_width {
  int32_t nchar;
  int32_t decimals;
};

cut_width cut_to(const real_width& w, int32_t ndec, int32_t nmax) {
  if (w.nchar > nmax) return {nmax, nmax - w.ni - 2};
  return {w.nchar, ndec};
}

// Digit pairs "00".."99", two decimal digits at a time.
constexpr char digit_pairs[201] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The integer hundredths r whose text has d digits before the point (d = 1..7): from
// first_hundredths[d] for span_hundredths[d] values.
constexpr uint32_t first_hundredths[8] = {0, 0, 1000, 10000, 100000, 1000000, 10000000, 100000000};
constexpr uint32_t span_hundredths[8] = {0,      1000,    9000,     90000,
                                         900000, 9000000, 90000000, 900000000};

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

bool valid_field(int32_t m, int32_t n, bool expo) {
  return expo ? (m >= 7 && m <= 99 && n >= 0 && n <= m - 7)
              : (m >= 1 && m <= 99 && n >= 0 && n < m);
}

// The field's values vary with the caller's text: the report names the kind by what is wrong.
void invalid_field_report(int32_t m, int32_t n, bool expo, frame_site site = {}) {
  const routine_id& id = expo ? id_careaempn : id_careafmpn;
  errorhead(id, site.labelled(expo ? "em.n is not a valid format" : "fm.n is not a valid format"));
  wrfmt(iocom.isou, "(1x,a,1x,i10,1x,a,1x,i10)", {"m =", m, "n =", n});
  wrfmt(iocom.isou, "(1x,a)", {expo ? "em.n is not a valid format" : "fm.n is not a valid format"});
  wrfmt(iocom.isou, "(1x,a)", {" ===> fill with X"});
  errortail00();
}

// Writes a fixed-point or exponent field whose width and decimals are known only at run time.
// A negative number of decimals can build no field: it is reported as invalid like the others.
void real_field(std::span<char> text, int32_t m, int32_t n, float x, bool expo,
                frame_site site = {}) {
  if (!valid_field(m, n, expo)) {
    invalid_field_report(m, n, expo, site);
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
    errorhead(id_intg2char, frame_site{"==> NEED LONGER CHARACTER STRING"});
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

uint8_t real2charf1_text(std::span<char> text, int32_t& nchar, int32_t ndec, int32_t nmax,
                         float x) {
  nmax = within(text, nmax);
  const cut_width c = cut_to(real2charf1_width(ndec, x), ndec, nmax);
  uint8_t flags = std::isfinite(x) ? 0 : real_text_flag::not_finite;
  nchar = c.nchar;
  if (c.decimals < 0) {
    flags |= real_text_flag::too_short;
    fill9(text, nmax);
    nchar = nmax;
  } else if (!valid_field(nchar, c.decimals, false)) {
    flags |= real_text_flag::bad_field;  // a width beyond any field: no caller's text is so long
    text_assign(text, "X");
  } else {
    text_assign(text, fmt_f(x, nchar, c.decimals));
  }
  return flags;
}

// Page coordinates below 1e5 take an integer path that gives the very characters of the general
// one: the F field of the width the rule picks, holding the exact value cut after 8 significant
// digits and rounded half up at the second decimal. Below 1e5 the 8 digits reach past the third
// decimal, so the rounding sees the exact third decimal: floor(1000 |x|) (exact in double, below
// 2**32) + 5, divided by 10. No allocation, no stream, no locale, no logarithm. Below 1e5 the
// width is at most 9 and never cut, and a finite value raises no flag.
real_text real2charf1_text2(char* out, float x) {
  const float a = std::fabs(x);
  if (a < 1e5f) {
    const real_width w = real2charf1_width(2, x);
    const int sign = x < 0.0f ? 1 : 0;
    // Truncation is the floor here: the product is not negative.
    const auto q = static_cast<uint32_t>(static_cast<double>(a) * 1000.0);
    const uint32_t r = (q + 5u) / 10u;
    // The digits before the point that fill the field (at least one: the field always has a
    // column for the 0 here). A rounding that carries into a new digit, or a width the
    // single-precision logarithm widened (a value just below a power of ten), has another
    // count: the general path decides those.
    const int digits = w.nchar - 3 - sign;
    if (r - first_hundredths[digits] < span_hundredths[digits]) {
      char* p = out + w.nchar - 2;
      std::memcpy(p, digit_pairs + 2 * (r % 100u), 2);
      *--p = '.';
      uint32_t ip = r / 100u;
      while (ip >= 100u) {
        p -= 2;
        std::memcpy(p, digit_pairs + 2 * (ip % 100u), 2);
        ip /= 100u;
      }
      if (ip >= 10u) {
        p -= 2;
        std::memcpy(p, digit_pairs + 2 * ip, 2);
      } else {
        *--p = static_cast<char>('0' + ip);
      }
      if (sign != 0) *--p = '-';
      return {w.nchar, 0};
    }
  }
  real_text t{0, 0};
  t.flags = real2charf1_text(std::span<char>(out, 10), t.nchar, 2, 10, x);
  return t;
}

void real2charf1_report(uint8_t flags, float x, int32_t ndec, int32_t nmax) {
  const real_width w = real2charf1_width(ndec, x);
  if ((flags & real_text_flag::not_finite) != 0) {
    errorhead(id_real2charf1, frame_site{"Cannot get size of real: NaN or +/-Inf ?"});
    wrfmt(iocom.isou, "(1x,a,1x,f30.5)", {"Cannot get size of real =", x});
    wrfmt(iocom.isou, "(1x,a,1x,i20)", {"set n before =", w.ni});
    wrfmt(iocom.isou, "(1x,a,1x,i20)", {"set nchar =", w.nchar});
    wrfmt(iocom.isou, "(1x,a)", {"Watch for NaN or +/-Inf in output ?"});
    errortail00();
  }
  if ((flags & real_text_flag::too_short) != 0) {
    errorhead(id_real2charf1, frame_site{"==> NEED LONGER CHARACTER STRING"});
    wrfmt(iocom.isou, "(1x,a,1x,f30.5)", {"Cannot write real =", x});
    too_short(nmax);
  }
  if ((flags & real_text_flag::bad_field) != 0) {
    const cut_width c = cut_to(w, ndec, nmax);
    invalid_field_report(c.nchar, c.decimals, false);
  }
}

void real2charf1(std::span<char> text, int32_t& nchar, int32_t ndec, int32_t nmax, float x) {
  const uint8_t flags = real2charf1_text(text, nchar, ndec, nmax, x);
  if (flags != 0) real2charf1_report(flags, x, ndec, within(text, nmax));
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
