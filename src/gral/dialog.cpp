#include "gral/dialog.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "gral/editfmt.h"
#include "gral/errframe.h"
#include "gral/fmtio.h"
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

// The layout of a label and a number: integers in 12 columns, reals in the 12-column general
// form.
constexpr std::string_view number_layout(int32_t) { return "(1x,a,1x,i12)"; }
constexpr std::string_view number_layout(float) { return "(1x,a,1x,g12.6)"; }

// The frame of an answer that could not be read; the prompt then asks again.
void unreadable(const routine_id& id, std::string_view q) {
  errorhead(id, frame_each_time);
  wrfmt(iocom.isou, "(5(1x,a))", {"could not read", q});
  wrfmt(iocom.isou, "(5(1x,a))", {"==> RETRYING"});
  frame_asks_question();  // the question follows: the frame says why, every time
  errortail00();
}

// One answer record, cut or padded to the field like a character read of that length; record,
// when given, receives the whole record.
// Returns the read status (read_reask: a command file ended, ask the question again).
int read_field(std::size_t width, std::string& field, std::string* record = nullptr) {
  std::string line;
  const int st = rline(iocom.isiu, line, read_kind::answer);
  if (st != read_ok) return st;
  field.assign(width, ' ');
  field.replace(0, std::min(width, line.size()), line, 0, std::min(width, line.size()));
  if (record != nullptr) *record = std::move(line);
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

// The layout of the integer interval lines, built once per call: each bound in exactly the
// columns it needs.
std::string interval_layout(int32_t ivmin, int32_t ivmax) {
  int32_t w1 = 0;
  int32_t w2 = 0;
  integlen(w1, ivmin);
  integlen(w2, ivmax);
  int32_t n1 = 0;
  int32_t n2 = 0;
  integlen(n1, w1);
  integlen(n2, w2);
  return "(1x,a9,i" + fmt_i(w1, n1) + ",a1,i" + fmt_i(w2, n2) + ",a1)";
}

// The layout of the real interval lines, chosen once per call by the larger magnitude.
std::string_view real_interval_layout(float xmin, float xmax) {
  const float m1 = std::fmax(std::fabs(xmin), std::fabs(xmax));
  if (m1 < 10.0f) return "(1x,a9,f6.3,a1,f6.3,a1)";
  if (m1 < 100.0f) return "(1x,a9,f7.3,a1,f7.3,a1)";
  if (m1 < 1000.0f) return "(1x,a9,f7.2,a1,f7.2,a1)";
  if (m1 < 1.0e6f) {
    // The upper field of 7 columns holds bounds below 10^4 only: a larger one gets the columns
    // it needs rather than asterisks.
    if (fmt_f(xmax, 7, 2).front() == '*') return "(1x,a9,f9.1,a1,f11.2,a1)";
    return "(1x,a9,f9.1,a1,f7.2,a1)";
  }
  // No caller passes such bounds; exponent fields show any magnitude.
  return "(1x,a9,e12.5,a1,e12.5,a1)";
}

// The layout of the real default line, chosen once per call by the largest magnitude.
std::string_view real_default_layout(float m2) {
  if (m2 < 10.0f) return "(1x,a9,1x,f6.3)";
  if (m2 < 100.0f) return "(1x,a9,1x,f7.3)";
  if (m2 < 1000.0f) return "(1x,a9,1x,f7.2)";
  return "(1x,a9,1x,g20.1)";
}

// The interval of a bounded prompt, with its two lines laid out once for the call.
template <typename T>
struct bounds {
  T lo, hi;
  std::string inside, outside;
  // Inclusive at both ends; a value that is not a number fails neither comparison.
  bool refuses(T v) const { return v < lo || v > hi; }
};

// The whole family of number prompts: without a default (vdef null) the first value found
// answers; with one, a 20-character field, its line in default_layout. A bounded prompt shows
// its interval on every try and asks again for a value outside it. vdef is read on every try.
// A bounded prompt never offers a default it would refuse: RETURN would only be refused again
// and again. Such a default is the value in force when it lies outside (a y typed as a user
// unit, then asked as a latitude; a stored count beyond its interval), and, when vdef is the
// result's own variable, the refused answer itself on the retry. That try then asks as the
// prompts without a default do (no default lines; RETURN gives nothing and the prompt waits
// for a value), never with a bound put in its place: no value is corrected to a bound.
template <typename T>
void ask_number(const routine_id& id, T& v, std::string_view question, const T* vdef,
                const bounds<T>* b, std::string_view default_layout = number_layout(T{})) {
  const std::string_view q = trimmed(question);
  for (;;) {
    const bool offered = vdef != nullptr && (b == nullptr || !b->refuses(*vdef));
    if (level2()) wline(iocom.isou, dot_line);
    wrfmt(iocom.isou, "(5(1x,a))", {"Enter", q});
    if (b != nullptr) wline(iocom.isou, b->inside);
    if (offered && level2()) {
      wrfmt(iocom.isou, "(5(1x,a))", {"or return for default value"});
      wrfmt(iocom.isou, default_layout, {"Default =", *vdef});
    }
    const answer a = offered ? read_number_default(v, *vdef) : read_number_free(v);
    if (a == answer::reask) continue;
    if (a == answer::unreadable) {
      unreadable(id, q);
      continue;
    }
    if (b != nullptr && b->refuses(v)) {
      errorhead(id, frame_each_time);
      wrfmt(iocom.isou, number_layout(v), {std::string(q).append(" ="), v});
      wline(iocom.isou, b->outside);
      frame_asks_question();
      errortail00();
      continue;
    }
    wrfmt(iocom.isou, number_layout(v), {"New value = ", v});
    if (level2()) wline(iocom.isou, dot_line);
    return;
  }
}

bounds<int32_t> integer_bounds(int32_t ivmin, int32_t ivmax) {
  const std::string lay = interval_layout(ivmin, ivmax);
  return {ivmin, ivmax, sfmt(lay, {"inside  [", ivmin, ",", ivmax, "]"}),
          sfmt(lay, {"outside [", ivmin, ",", ivmax, "]"})};
}

}  // namespace

void ininteg1(int32_t& ival, std::string_view question, int32_t& ierr) {
  ierr = 0;
  ask_number<int32_t>(id_ininteg1, ival, question, nullptr, nullptr);
}

void inintegdef(int32_t& ival, std::string_view question, const int32_t& idef, int32_t& ierr) {
  ierr = 0;
  ask_number<int32_t>(id_inintegdef, ival, question, &idef, nullptr);
}

void inrealdef(float& x, std::string_view question, const float& xdef, int32_t& ierr) {
  ierr = 0;
  ask_number<float>(id_inrealdef, x, question, &xdef, nullptr);
}

void inchar1(std::span<char> answer, std::string_view question, int32_t& ierr) {
  ierr = 0;
  const std::string_view q = trimmed(question);
  std::string field;
  for (;;) {
    if (level2()) wline(iocom.isou, dot_line);
    wrfmt(iocom.isou, "(5(1x,a))", {"Enter", q});
    const int st = read_field(answer.size(), field);
    if (st == read_ok) break;
    if (st != read_reask) unreadable(id_inchar1, q);
  }
  text_assign(answer, field);
  wrfmt(iocom.isou, "(5(1x,a))", {"New value =", field});
  if (level2()) wline(iocom.isou, dot_line);
}

bool ask_text_default_whole(std::span<char> answer, std::string_view question,
                            std::string_view cdef, std::string& whole, std::size_t longest) {
  const std::string_view q = trimmed(question);
  std::string field;
  std::string record;
  for (;;) {
    if (level2()) wline(iocom.isou, dot_line);
    wrfmt(iocom.isou, "(5(1x,a))", {"Enter", q});
    if (level2()) {
      wrfmt(iocom.isou, "(5(1x,a))", {"or return for default value"});
      wrfmt(iocom.isou, "(5(1x,a))", {"Default =", trimmed(cdef)});
    }
    const int st = read_field(text_field, field, &record);
    if (st == read_ok) break;
    if (st != read_reask) unreadable(id_inchardef, q);
  }
  if (takes_default(field)) {
    wrfmt(iocom.isou, "(1x,a,1x,i3,1x,a)",
          {"ichar =", int32_t{static_cast<unsigned char>(field[0])}, "=> use default value"});
    whole = trimmed(cdef);  // before the answer is set: the two may share their storage
    text_assign(answer, cdef);
  } else {
    // The whole record, not the answer field: a name cut there would be another name.
    whole = trimmed(record);
    if (whole.size() > longest) return false;
    // A caller that keeps the whole answer (a file name, opened whole) keeps it in answer too,
    // so that the echo and every later line name what was opened; inchardef's answer is its
    // 80-character field.
    text_assign(answer, longest == std::string_view::npos ? std::string_view(field) : whole);
  }
  wrfmt(iocom.isou, "(5(1x,a))", {"New value =", std::string_view(answer.data(), answer.size())});
  if (level2()) wline(iocom.isou, dot_line);
  return true;
}

void inchardef(std::span<char> answer, std::string_view question, std::string_view cdef,
               int32_t& ierr) {
  ierr = 0;
  std::string whole;
  ask_text_default_whole(answer, question, cdef, whole);
}

void inintegdefnp(int32_t& ival, std::string_view question, const int32_t& idef, int32_t& ierr) {
  ierr = 0;
  wline(iocom.isou, dot_line);
  for (;;) {
    wrfmt(iocom.isou, "(3(x,a))", {"Enter", question});
    wrfmt(iocom.isou, "(3(x,a))", {"or return for default value"});
    // The default in an integer field without a width: 12 columns.
    wrfmt(iocom.isou, "(x,a,x,i12)", {"Default =", idef});
    const answer a = read_number_default(ival, idef);
    if (a == answer::value) break;
    if (a == answer::reask) continue;
    const routine_id& id = id_inintegdefnp;
    errorhead(id, frame_each_time);
    wrfmt(iocom.isou, "(3(x,a))", {"could not read", question});
    wrfmt(iocom.isou, "(3(x,a))", {"             RETRYING              "});
    frame_asks_question();
    errortail0();
  }
  wline(iocom.isou, dot_line);
}

void inintegvin1(int32_t& ival, std::string_view question, int32_t ivmin, int32_t ivmax,
                 int32_t& ierr) {
  ierr = 0;
  const bounds<int32_t> b = integer_bounds(ivmin, ivmax);
  ask_number<int32_t>(id_inintegvin1, ival, question, nullptr, &b);
}

void inintegvindef(int32_t& ival, std::string_view question, const int32_t& idef, int32_t ivmin,
                   int32_t ivmax, int32_t& ierr) {
  ierr = 0;
  const bounds<int32_t> b = integer_bounds(ivmin, ivmax);
  ask_number<int32_t>(id_inintegvindef, ival, question, &idef, &b);
}

void inrealvindef(float& x, std::string_view question, const float& xdef, float xmin, float xmax,
                  int32_t& ierr) {
  ierr = 0;
  // Both layouts are fixed before the first try, from the result's value on entry too, and
  // stay when a rejected answer changes the default.
  const std::string_view lay = real_interval_layout(xmin, xmax);
  const bounds<float> b{xmin, xmax, sfmt(lay, {"inside  [", xmin, ",", xmax, "]"}),
                        sfmt(lay, {"outside [", xmin, ",", xmax, "]"})};
  const float m2 = std::fmax(std::fmax(std::fabs(xmin), std::fabs(xmax)),
                             std::fmax(std::fabs(x), std::fabs(xdef)));
  ask_number<float>(id_inrealvindef, x, question, &xdef, &b, real_default_layout(m2));
}

void ask_latitude(float& lat, std::string_view question) {
  // The default is a copy of the latitude in force, not the result's own variable: after a
  // refused latitude the retry still offers the latitude in force, which RETURN keeps. One in
  // force beyond a pole is not offered at all (see ask_number).
  const float in_force = lat;
  int32_t ierr = 0;
  inrealvindef(lat, question, in_force, -90.0f, 90.0f, ierr);
}

int32_t menu_choice() {
  int32_t choice = 99;
  int32_t ierr = 0;
  inintegdef(choice, "your choice", choice, ierr);
  return choice;
}

}  // namespace tavrin
