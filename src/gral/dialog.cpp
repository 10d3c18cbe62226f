#include "gral/dialog.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "gral/editfmt.h"
#include "gral/errframe.h"
#include "gral/ftext.h"
#include "gral/sio.h"
#include "gral/textlib.h"
#include "gral/units.h"

namespace tavrin {
namespace {


constexpr routine_id id_ininteg1{"ininteg1   ", "1.1 ", "08-03-2000"};
constexpr routine_id id_inintegdef{"inintegdef ", "1.3 ", "08-03-2000"};
constexpr routine_id id_inrealdef{"inrealdef  ", "1.2 ", "08-03-2000"};
constexpr routine_id id_inchar1{"inchar1    ", "1.4 ", "08-03-2000"};
constexpr routine_id id_inchardef{"inchardef  ", "1.4 ", "08-03-2000"};
constexpr routine_id id_inintegdefnp{"inintegdefn", "1.10", "07-10-96  "};
constexpr routine_id id_inintegvin1{"inintegvin1", "1.1 ", "08-03-2000"};
constexpr routine_id id_inintegvindef{"inintegvind", "1.3 ", "08-03-2000"};
constexpr routine_id id_inrealvindef{"inrealvinde", "1.5 ", "15-11-2005"};

constexpr std::string_view dot_line = " ..........................................";
constexpr std::size_t number_field = 20;  // answer field of the number prompts
constexpr std::size_t text_field = 80;    // answer field of inchardef

bool level2() { return iocom.lwito(2); }

void say(std::string_view line) { wline(iocom.isou, line); }

void say_dots() {
  if (level2()) say(dot_line);
}

void ask_line(std::string_view q) { say(std::string(" Enter ").append(q)); }

void hint_line() { say(" or return for default value"); }

// A label and a number: integers in 12 columns, reals in the 12-column general form.
std::string value_line(std::string_view label, int32_t v) {
  std::string s = " ";
  s.append(label);
  put_x(s);
  put_i(s, v, 12);
  return s;
}

std::string value_line(std::string_view label, float v) {
  std::string s = " ";
  s.append(label);
  put_x(s);
  put_g(s, v, 12, 6);
  return s;
}

template <typename T>
std::string default_line(T v) {
  return value_line("Default =", v);
}

// The frame of an answer that could not be read; the prompt then asks again.
void unreadable(const routine_id& id, std::string_view q) {
  errorhead(id);
  say(std::string(" could not read ").append(q));
  say(" ==> RETRYING");
  errortail00();
}

// One answer record, cut or padded to the field like a character read of that length.
// Returns the read status (read_reask: a command file ended, ask the question again).
int read_field(std::size_t width, std::string& field) {
  std::string line;
  const int st = rline(iocom.isiu, line, read_kind::answer);
  if (st != read_ok) return st;
  field.assign(width, ' ');
  field.replace(0, std::min(width, line.size()), line, 0, std::min(width, line.size()));
  return read_ok;
}

// The default is taken for an empty answer and for one that begins with a blank: the leading
// character decides, whatever follows it.
bool takes_default(std::string_view field) {
  const char c = field.empty() ? ' ' : field[0];
  return c == ' ' || c == '\n' || c == '\r';
}

// The first free-format value of an answer field. A leading comma or slash supplies no value
// and leaves v as it is; a field without any value is as unreadable as a word.
template <typename T>
bool first_value(std::string_view field, T& v) {
  const free_item items[] = {fitem(v)};
  std::size_t next = 0;
  return free_parse(field, items, next) == free_status::done;
}

enum class answer { value, unreadable, reask };

// The number prompts with a default: a 20-character field, a default for an empty answer.
template <typename T>
answer read_number_default(T& v, const T& vdef) {
  std::string field;
  const int st = read_field(number_field, field);
  if (st == read_reask) return answer::reask;
  if (st != read_ok) return answer::unreadable;
  if (takes_default(field)) {
    v = vdef;
    return answer::value;
  }
  return first_value(field, v) ? answer::value : answer::unreadable;
}

// The number prompts without a default: records without a value do not answer, the read goes
// on with the next record (each one consumed, so the end of the input is always reached).
template <typename T>
answer read_number_free(T& v) {
  const free_item items[] = {fitem(v)};
  std::size_t next = 0;
  for (;;) {
    std::string line;
    const int st = rline(iocom.isiu, line, read_kind::answer);
    if (st == read_reask) return answer::reask;
    if (st != read_ok) return answer::unreadable;
    switch (free_parse(line, items, next)) {
      case free_status::done:
        return answer::value;
      case free_status::error:
        return answer::unreadable;
      case free_status::need_more:
        break;
    }
  }
}

std::string interval_line(std::string_view label, int32_t ivmin, int32_t ivmax) {
  int32_t w1 = 0;
  int32_t w2 = 0;
  integlen(w1, ivmin);
  integlen(w2, ivmax);
  std::string s = " ";
  put_a(s, label, 9);
  put_i(s, ivmin, w1);
  s += ',';
  put_i(s, ivmax, w2);
  s += ']';
  return s;
}

// Field of one bound of the real interval line, chosen once per call by the larger magnitude.
struct real_field {
  char kind;  // 'f' or 'e'
  int w, d;
};

void put_real(std::string& s, float v, const real_field& f) {
  if (f.kind == 'e')
    put_e(s, v, f.w, f.d);
  else
    put_f(s, v, f.w, f.d);
}

struct real_interval_layout {
  real_field lower, upper;
};

real_interval_layout real_interval_for(float xmin, float xmax) {
  const float m1 = std::fmax(std::fabs(xmin), std::fabs(xmax));
  if (m1 < 10.0f) return {{'f', 6, 3}, {'f', 6, 3}};
  if (m1 < 100.0f) return {{'f', 7, 3}, {'f', 7, 3}};
  if (m1 < 1000.0f) return {{'f', 7, 2}, {'f', 7, 2}};
  if (m1 < 1.0e6f) {
    // The upper field of 7 columns holds bounds below 10^4 only: a larger one gets the columns
    // it needs rather than asterisks.
    const real_field upper =
        fmt_f(xmax, 7, 2).front() == '*' ? real_field{'f', 11, 2} : real_field{'f', 7, 2};
    return {{'f', 9, 1}, upper};
  }
  // No caller passes such bounds; exponent fields show any magnitude.
  return {{'e', 12, 5}, {'e', 12, 5}};
}

std::string real_interval_line(std::string_view label, float xmin, float xmax,
                               const real_interval_layout& lay) {
  std::string s = " ";
  put_a(s, label, 9);
  put_real(s, xmin, lay.lower);
  s += ',';
  put_real(s, xmax, lay.upper);
  s += ']';
  return s;
}

std::string real_default_line(float v, float m2) {
  std::string s = " Default = ";
  if (m2 < 10.0f)
    put_f(s, v, 6, 3);
  else if (m2 < 100.0f)
    put_f(s, v, 7, 3);
  else if (m2 < 1000.0f)
    put_f(s, v, 7, 2);
  else
    put_g(s, v, 20, 1);
  return s;
}

// The interval of a bounded prompt, with its two lines laid out once for the call.
template <typename T>
struct bounds {
  T lo, hi;
  std::string inside, outside;
};

// The whole family of number prompts: without a default (vdef null) the first value found
// answers; with one, a 20-character field. A bounded prompt shows its interval on every try
// and asks again for a value outside it (one that is not a number fails neither comparison).
// vdef is read on every try: when it is the result's own variable a rejected answer becomes
// the default of the retry.
template <typename T, typename DefaultLine>
void ask_number(const routine_id& id, T& v, std::string_view question, const T* vdef,
                const bounds<T>* b, DefaultLine default_line_of) {
  const std::string_view q = trimmed(question);
  for (;;) {
    say_dots();
    ask_line(q);
    if (b != nullptr) say(b->inside);
    if (vdef != nullptr && level2()) {
      hint_line();
      say(default_line_of(*vdef));
    }
    const answer a = vdef != nullptr ? read_number_default(v, *vdef) : read_number_free(v);
    if (a == answer::reask) continue;
    if (a == answer::unreadable) {
      unreadable(id, q);
      continue;
    }
    if (b != nullptr && (v < b->lo || v > b->hi)) {
      errorhead(id);
      say(value_line(std::string(q).append(" ="), v));
      say(b->outside);
      errortail00();
      continue;
    }
    say(value_line("New value = ", v));
    say_dots();
    return;
  }
}

bounds<int32_t> integer_bounds(int32_t ivmin, int32_t ivmax) {
  return {ivmin, ivmax, interval_line("inside  [", ivmin, ivmax),
          interval_line("outside [", ivmin, ivmax)};
}

}  // namespace

void ininteg1(int32_t& ival, std::string_view question, int32_t& ierr) {
  ierr = 0;
  ask_number<int32_t>(id_ininteg1, ival, question, nullptr, nullptr, default_line<int32_t>);
}

void inintegdef(int32_t& ival, std::string_view question, const int32_t& idef, int32_t& ierr) {
  ierr = 0;
  ask_number<int32_t>(id_inintegdef, ival, question, &idef, nullptr, default_line<int32_t>);
}

void inrealdef(float& x, std::string_view question, const float& xdef, int32_t& ierr) {
  ierr = 0;
  ask_number<float>(id_inrealdef, x, question, &xdef, nullptr, default_line<float>);
}

void inchar1(std::span<char> answer, std::string_view question, int32_t& ierr) {
  ierr = 0;
  const std::string_view q = trimmed(question);
  std::string field;
  for (;;) {
    say_dots();
    ask_line(q);
    const int st = read_field(answer.size(), field);
    if (st == read_ok) break;
    if (st != read_reask) unreadable(id_inchar1, q);
  }
  text_assign(answer, field);
  say(std::string(" New value = ").append(field));
  say_dots();
}

void ask_text_default_whole(std::span<char> answer, std::string_view question,
                            std::string_view cdef, std::string& whole) {
  const std::string_view q = trimmed(question);
  std::string field;
  for (;;) {
    say_dots();
    ask_line(q);
    if (level2()) {
      hint_line();
      say(std::string(" Default = ").append(trimmed(cdef)));
    }
    const int st = read_field(text_field, field);
    if (st == read_ok) break;
    if (st != read_reask) unreadable(id_inchardef, q);
  }
  if (takes_default(field)) {
    std::string s = " ichar = ";
    put_i(s, static_cast<unsigned char>(field[0]), 3);
    s.append(" => use default value");
    say(s);
    whole = trimmed(cdef);  // before the answer is set: the two may share their storage
    text_assign(answer, cdef);
  } else {
    whole = trimmed(field);
    text_assign(answer, field);
  }
  say(std::string(" New value = ").append(answer.data(), answer.size()));
  say_dots();
}

void inchardef(std::span<char> answer, std::string_view question, std::string_view cdef,
               int32_t& ierr) {
  ierr = 0;
  std::string whole;
  ask_text_default_whole(answer, question, cdef, whole);
}

void inintegdefnp(int32_t& ival, std::string_view question, const int32_t& idef, int32_t& ierr) {
  ierr = 0;
  say(dot_line);
  for (;;) {
    ask_line(question);
    hint_line();
    say(default_line(idef));
    const answer a = read_number_default(ival, idef);
    if (a == answer::value) break;
    if (a == answer::reask) continue;
    const routine_id& id = id_inintegdefnp;
    errorhead(id);
    say(std::string(" could not read ").append(question));
    say(" " + std::string(13, ' ') + "RETRYING" + std::string(14, ' '));
    errortail0();
  }
  say(dot_line);
}

void inintegvin1(int32_t& ival, std::string_view question, int32_t ivmin, int32_t ivmax,
                 int32_t& ierr) {
  ierr = 0;
  const bounds<int32_t> b = integer_bounds(ivmin, ivmax);
  ask_number<int32_t>(id_inintegvin1, ival, question, nullptr, &b, default_line<int32_t>);
}

void inintegvindef(int32_t& ival, std::string_view question, const int32_t& idef, int32_t ivmin,
                   int32_t ivmax, int32_t& ierr) {
  ierr = 0;
  const bounds<int32_t> b = integer_bounds(ivmin, ivmax);
  ask_number<int32_t>(id_inintegvindef, ival, question, &idef, &b, default_line<int32_t>);
}

void inrealvindef(float& x, std::string_view question, const float& xdef, float xmin, float xmax,
                  int32_t& ierr) {
  ierr = 0;
  // Both layouts are fixed before the first try, from the result's value on entry too, and
  // stay when a rejected answer changes the default.
  const real_interval_layout lay = real_interval_for(xmin, xmax);
  const bounds<float> b{xmin, xmax, real_interval_line("inside  [", xmin, xmax, lay),
                        real_interval_line("outside [", xmin, xmax, lay)};
  const float m2 = std::fmax(std::fmax(std::fabs(xmin), std::fabs(xmax)),
                             std::fmax(std::fabs(x), std::fabs(xdef)));
  ask_number<float>(id_inrealvindef, x, question, &xdef, &b,
                    [m2](float v) { return real_default_line(v, m2); });
}

}  // namespace tavrin
