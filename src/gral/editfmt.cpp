#include "gral/editfmt.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <system_error>

#include "gral/units.h"

namespace tavrin {

namespace {

constexpr int kept_digits = 8;

// The first 8 significant digits of |x|, cut (not rounded), and the decimal exponent e of the
// first one: |x| = 0.d1d2...d8... x 10^e. Zero gives eight zeros and e = 0.
struct cut_digits {
  char d[kept_digits];
  int e;
};

cut_digits first_digits(float x) {
  cut_digits r{};
  const double v = std::fabs(static_cast<double>(x));
  if (v == 0.0) {
    std::fill_n(r.d, kept_digits, '0');
    r.e = 0;
    return r;
  }
  // Every float has at most 112 significant decimal digits, so 120 gives its exact expansion
  // and the cut below never sees a rounding of to_chars.
  char buf[160];
  const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 120);
  const char* p = buf;
  r.d[0] = *p++;
  ++p;  // the point
  for (int i = 1; i < kept_digits; ++i) r.d[i] = *p++;
  // The exponent is the last few characters: its 'e' is sought from the end. A walk over the
  // 120 digits took a quarter of a map's time, and how long hung on where the loop happened to
  // fall in the program's code, so unrelated changes elsewhere made maps slower or faster.
  const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
  const std::size_t e_at = text.rfind('e');
  int exp10 = 0;
  if (e_at != std::string_view::npos) {
    p = buf + e_at;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), res.ptr, exp10);
  }
  r.e = exp10 + 1;
  return r;
}

// Adds one to a digit string, carrying; "999" becomes "1000".
void increment(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] == '9') {
      digits[i] = '0';
    } else {
      ++digits[i];
      return;
    }
  }
  digits.insert(digits.begin(), '1');
}

// |x| x 10^d rounded half up from its first 8 significant digits, as a digit string.
std::string scaled_round(const cut_digits& c, int d) {
  // Digit i (0-based) of c stands for 10^(e-1-i); it is kept when e-1-i >= -d.
  const int kept = c.e + d;  // number of digits of c at or above 10^-d
  std::string s;
  if (kept <= 0) {
    s = "0";
    if (kept == 0 && c.d[0] >= '5') s = "1";
    return s;
  }
  const int from_c = std::min(kept, kept_digits);
  s.assign(c.d, static_cast<std::size_t>(from_c));
  if (kept > kept_digits) s.append(static_cast<std::size_t>(kept - kept_digits), '0');
  if (kept < kept_digits && c.d[kept] >= '5') increment(s);
  return s;
}

std::string stars(int w) { return std::string(static_cast<std::size_t>(std::max(w, 0)), '*'); }

void right_justify(std::string& s, const std::string& text, int w) {
  if (static_cast<int>(text.size()) > w) {
    s += stars(w);
    return;
  }
  s.append(static_cast<std::size_t>(w) - text.size(), ' ');
  s += text;
}

// NaN and infinities in every real field, without a sign: a NaN's sign bit is whatever the
// operation that made it left there (the logarithm of a negative number sets it), and shown as
// "-NaN" it reads as a value below something; an infinity is shown beside what was done with it
// (a reset to the minimum, a refused constant), which says which way it went.
bool put_not_finite(std::string& s, float x, int w) {
  if (std::isfinite(x)) return false;
  right_justify(s, std::isnan(x) ? "NaN" : "INF", w);
  return true;
}

[[noreturn]] void format_fault(const char* what, int w, int d) {
  // An impossible field is a programming fault of the caller, not a user error.
  std::fprintf(stderr, "tavrin: internal error: field %s%d.%d\n", what, w, d);
  std::abort();
}

// The body of an F field without its justification: sign, integer digits, point, decimals.
// The 0 before the point is left out when the field has no column for it.
std::string f_text(float x, int w, int d) {
  std::string digits = scaled_round(first_digits(x), d);
  if (static_cast<int>(digits.size()) <= d) {
    digits.insert(0, static_cast<std::size_t>(d + 1) - digits.size(), '0');
  }
  const std::size_t ni = digits.size() - static_cast<std::size_t>(d);
  std::string t = x < 0.0f ? "-" : "";
  const bool zero_int = ni == 1 && digits[0] == '0';
  // Also without decimals: F1.0 of 0.3 is "." and F2.0 of -0.3 is "-.", not asterisks.
  if (!zero_int || static_cast<int>(t.size()) + 2 + d <= w) {
    t.append(digits, 0, ni);
  }
  t += '.';
  t.append(digits, ni, std::string::npos);
  return t;
}

// The body of an E field: sign, 0.ddd, E, exponent sign and two digits.
std::string e_text(float x, int w, int d) {
  const cut_digits c = first_digits(x);
  std::string mant;
  int e = c.e;
  if (x != 0.0f) {
    // Keep d significant digits: the value 0.ddd x 10^e scaled by 10^d.
    cut_digits shifted = c;
    shifted.e = 0;
    mant = scaled_round(shifted, d);
    if (d == 0) {
      // No digit is shown: only a carry to 0.1 x 10^(e+1) changes the exponent.
      if (mant == "1") ++e;
      mant.clear();
    } else if (static_cast<int>(mant.size()) > d) {
      // Rounding carried into a new leading digit: 0.999 becomes 0.100 x 10^(e+1).
      ++e;
      mant.resize(static_cast<std::size_t>(d));
    }
    if (static_cast<int>(mant.size()) < d) {
      mant.insert(0, static_cast<std::size_t>(d) - mant.size(), '0');
    }
  } else {
    mant.assign(static_cast<std::size_t>(d), '0');
    e = 0;
  }
  std::string t = x < 0.0f ? "-" : "";
  if (static_cast<int>(t.size()) + 6 + d <= w) t += '0';
  t += '.';
  t += mant;
  t += 'E';
  t += e < 0 ? '-' : '+';
  const int ae = std::abs(e);
  t += static_cast<char>('0' + ae / 10);
  t += static_cast<char>('0' + ae % 10);
  return t;
}

bool is_blank(char ch) { return ch == ' '; }

// Parses a real written as Fortran reads it: sign, digits with at most one point, and an
// exponent introduced by E, D or a sign. Without a point the last `implied` digits are
// decimals. Blanks must have been removed. Converts in single precision directly.
bool parse_real(std::string_view t, int implied, float& v) {
  std::size_t i = 0;
  bool neg = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) neg = t[i++] == '-';
  std::string mant;
  bool point = false;
  std::size_t frac = 0;
  std::size_t ndig = 0;
  for (; i < t.size(); ++i) {
    const char ch = t[i];
    if (ch >= '0' && ch <= '9') {
      mant += ch;
      ++ndig;
      if (point) ++frac;
    } else if (ch == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (ndig == 0) return false;
  long exp10 = 0;
  if (i < t.size()) {
    char ch = t[i];
    if (ch == 'e' || ch == 'E' || ch == 'd' || ch == 'D' || ch == 'q' || ch == 'Q') {
      ++i;
      if (i == t.size()) return false;
      ch = t[i];
    } else if (ch != '+' && ch != '-') {
      return false;
    }
    bool eneg = false;
    if (ch == '+' || ch == '-') {
      eneg = ch == '-';
      ++i;
    }
    if (i == t.size()) return false;
    long ev = 0;
    for (; i < t.size(); ++i) {
      if (t[i] < '0' || t[i] > '9') return false;
      if (ev < 100000) ev = ev * 10 + (t[i] - '0');
    }
    exp10 = eneg ? -ev : ev;
  }
  if (!point) frac = static_cast<std::size_t>(std::max(implied, 0));
  exp10 -= static_cast<long>(frac);
  // The digits as an integer mantissa and a power of ten: "123" with frac 2 is 123e-2.
  const std::size_t first = mant.find_first_not_of('0');
  if (first == std::string::npos) {
    v = neg ? -0.0f : 0.0f;
    return true;
  }
  std::string num = mant.substr(first);
  num += 'e';
  num += std::to_string(exp10);
  float r = 0.0f;
  const auto res = std::from_chars(num.data(), num.data() + num.size(), r);
  if (res.ec == std::errc::result_out_of_range) {
    // Too small for a float reads as zero; too large is a read error.
    const long magnitude = static_cast<long>(num.find('e')) + exp10;
    if (magnitude > 0) return false;
    r = 0.0f;
  } else if (res.ec != std::errc() || res.ptr != num.data() + num.size()) {
    return false;
  }
  v = neg ? -r : r;
  return true;
}

bool parse_int(std::string_view t, int32_t& v) {
  std::size_t i = 0;
  bool neg = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) neg = t[i++] == '-';
  if (i == t.size()) return false;
  int64_t r = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return false;
    r = r * 10 + (t[i] - '0');
    if (r > int64_t{2147483648}) return false;
  }
  if (neg) r = -r;
  if (r > std::numeric_limits<int32_t>::max() || r < std::numeric_limits<int32_t>::min()) {
    return false;
  }
  v = static_cast<int32_t>(r);
  return true;
}

std::string without_blanks(std::string_view field) {
  std::string t;
  t.reserve(field.size());
  for (char ch : field) {
    if (!is_blank(ch)) t += ch;
  }
  return t;
}

bool is_separator(char ch) { return ch == ' ' || ch == '\t' || ch == ','; }

// A free-format real writes its exponent with E, e, D or d only: "1.5+3" or "1q2" are not
// numbers there, whatever a fixed-column field accepts.
bool free_real_exponent_ok(std::string_view t) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  while (i < t.size() && ((t[i] >= '0' && t[i] <= '9') || t[i] == '.')) ++i;
  return i == t.size() || t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D';
}

}  // namespace

// ---- output fields -------------------------------------------------------------------------

void put_i(std::string& s, int32_t v, int w) { right_justify(s, std::to_string(v), w); }

void put_f(std::string& s, float x, int w, int d) {
  if (w < 1 || d < 0 || d >= w) format_fault("F", w, d);
  if (put_not_finite(s, x, w)) return;
  right_justify(s, f_text(x, w, d), w);
}

void put_e(std::string& s, float x, int w, int d) {
  if (w < 1 || d < 0) format_fault("E", w, d);
  if (put_not_finite(s, x, w)) return;
  right_justify(s, e_text(x, w, d), w);
}

void put_g(std::string& s, float x, int w, int d) {
  if (w < 1 || d < 0) format_fault("G", w, d);
  if (put_not_finite(s, x, w)) return;
  // The F form is used when the value rounded to d significant digits lies in [0.1, 10^d):
  // F(w-4) with d-k decimals for a value of k integer digits, then 4 blanks.
  // Zero is written like a value below 1 (no integer digit, d decimals): "0.000000    " in G12.6,
  // as the prompts show a zero default.
  if (x == 0.0f) {
    // F(w-4) must be a valid field for its d decimals (G6.2 has none): else the E form.
    if (d == 0 || d >= w - 4) {
      put_e(s, x, w, d);
      return;
    }
    put_f(s, x, w - 4, d);
    put_x(s, 4);
    return;
  }
  const cut_digits c = first_digits(x);
  cut_digits shifted = c;
  shifted.e = 0;
  const std::string mant = scaled_round(shifted, d);
  const int k = c.e + (static_cast<int>(mant.size()) > d ? 1 : 0);
  if (k >= 0 && k <= d && d > 0 && w > 4 && d - k < w - 4) {
    put_f(s, x, w - 4, d - k);
    put_x(s, 4);
    return;
  }
  put_e(s, x, w, d);
}

void put_l(std::string& s, bool v, int w) { right_justify(s, v ? "T" : "F", w); }

void put_z(std::string& s, int32_t v, int w) {
  auto bits = static_cast<uint32_t>(v);
  std::string t;
  do {
    t.insert(t.begin(), "0123456789ABCDEF"[bits & 0xFu]);
    bits >>= 4;
  } while (bits != 0);
  right_justify(s, t, w);
}

void put_a(std::string& s, std::string_view t) { s.append(t); }

void put_a(std::string& s, std::string_view t, int w) {
  const std::size_t n = static_cast<std::size_t>(std::max(w, 0));
  if (t.size() >= n) {
    s.append(t.substr(0, n));
  } else {
    s.append(n - t.size(), ' ');
    s.append(t);
  }
}

void put_x(std::string& s, int n) { s.append(static_cast<std::size_t>(std::max(n, 0)), ' '); }

std::string fmt_i(int32_t v, int w) {
  std::string s;
  put_i(s, v, w);
  return s;
}
std::string fmt_f(float x, int w, int d) {
  std::string s;
  put_f(s, x, w, d);
  return s;
}
std::string fmt_e(float x, int w, int d) {
  std::string s;
  put_e(s, x, w, d);
  return s;
}
std::string fmt_g(float x, int w, int d) {
  std::string s;
  put_g(s, x, w, d);
  return s;
}
std::string fmt_l(bool v, int w) {
  std::string s;
  put_l(s, v, w);
  return s;
}
std::string fmt_z(int32_t v, int w) {
  std::string s;
  put_z(s, v, w);
  return s;
}

// ---- fixed-column input --------------------------------------------------------------------

int get_i(std::string_view field, int32_t& v) {
  const std::string t = without_blanks(field);
  if (t.empty()) {
    v = 0;
    return read_ok;
  }
  int32_t r = 0;
  if (!parse_int(t, r)) return read_error;
  v = r;
  return read_ok;
}

int get_f(std::string_view field, int d, float& v) {
  const std::string t = without_blanks(field);
  if (t.empty()) {
    v = 0.0f;
    return read_ok;
  }
  float r = 0.0f;
  if (!parse_real(t, d, r)) return read_error;
  v = r;
  return read_ok;
}

// ---- free-format input ---------------------------------------------------------------------

free_status free_parse(std::string_view line, std::span<const free_item> items, std::size_t& next) {
  bool after_value = next > 0;  // a continuation line follows a value
  return free_parse(line, items, next, after_value);
}

free_status free_parse(std::string_view line, std::span<const free_item> items, std::size_t& next,
                       bool& after_value, free_bad_value* bad) {
  const auto refused = [bad](std::string& tok, bool integer) {
    if (bad != nullptr) *bad = {std::move(tok), integer};
    return free_status::error;
  };
  std::size_t i = 0;
  const std::size_t n = line.size();
  // A comma that follows only blanks since the last value (or the start of the read) stands
  // for an empty value; a comma after a value is just its separator.
  while (next < items.size()) {
    while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= n) return free_status::need_more;
    const char ch = line[i];
    if (ch == '/') return free_status::done;
    if (ch == ',') {
      if (!after_value) ++next;  // empty value: the item keeps its content
      after_value = false;
      ++i;
      continue;
    }
    const free_item& it = items[next];
    std::string tok;
    if (it.k == free_item::kind::text && (ch == '\'' || ch == '"')) {
      const char q = ch;
      ++i;
      for (;;) {
        if (i >= n) break;
        if (line[i] == q) {
          if (i + 1 < n && line[i + 1] == q) {
            tok += q;
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        tok += line[i++];
      }
    } else {
      while (i < n && !is_separator(line[i]) && line[i] != '/') tok += line[i++];
    }
    switch (it.k) {
      case free_item::kind::integer: {
        int32_t v = 0;
        if (!parse_int(tok, v)) return refused(tok, true);
        *static_cast<int32_t*>(it.p) = v;
        break;
      }
      case free_item::kind::real: {
        float v = 0.0f;
        if (!free_real_exponent_ok(tok) || !parse_real(tok, 0, v)) return refused(tok, false);
        *static_cast<float*>(it.p) = v;
        break;
      }
      case free_item::kind::text:
        *static_cast<std::string*>(it.p) = tok;
        break;
    }
    ++next;
    after_value = true;
  }
  return free_status::done;
}

}  // namespace tavrin
