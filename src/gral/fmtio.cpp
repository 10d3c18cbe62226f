#include "gral/fmtio.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>

#include "gral/editfmt.h"
#include "gral/units.h"

namespace tavrin {

namespace {

[[noreturn]] void format_fault(std::string_view text, const char* what) {
  // A format text is part of the program: a bad one is a programming fault, found by tests.
  std::fprintf(stderr, "tavrin: internal error: format \"%.*s\": %s\n",
               static_cast<int>(text.size()), text.data(), what);
  std::abort();
}

// Recursive-descent reader of a format text into the expanded list of steps.
struct format_parser {
  std::string_view t;
  std::size_t p = 0;
  std::vector<std::string>& lits;

  void blanks() {
    while (p < t.size() && (t[p] == ' ' || t[p] == '\t')) ++p;
  }
  bool at(char c) {
    blanks();
    return p < t.size() && std::tolower(static_cast<unsigned char>(t[p])) == c;
  }
  [[noreturn]] void fail(const char* what) { format_fault(t, what); }

  // An unsigned number, or -1 when none stands here.
  int number() {
    blanks();
    if (p >= t.size() || !std::isdigit(static_cast<unsigned char>(t[p]))) return -1;
    int n = 0;
    while (p < t.size() && std::isdigit(static_cast<unsigned char>(t[p]))) {
      n = n * 10 + (t[p] - '0');
      if (n > 100000) fail("number too large");
      ++p;
    }
    return n;
  }

  std::string literal() {
    const char q = t[p++];
    std::string s;
    for (;;) {
      if (p >= t.size()) fail("unterminated literal");
      if (t[p] == q) {
        if (p + 1 < t.size() && t[p + 1] == q) {
          s.push_back(q);
          p += 2;
          continue;
        }
        ++p;
        return s;
      }
      s.push_back(t[p++]);
    }
  }

  // Reads the items up to the closing parenthesis (consumed). At the top level, reversion gets
  // the position in out of the last group's expansion.
  void list(std::vector<fmt_layout::step>& out, std::size_t* reversion) {
    bool need_item = true;  // after '(' or ','
    for (;;) {
      blanks();
      if (p >= t.size()) fail("missing )");
      const char c = t[p];
      if (c == ')') {
        ++p;
        return;
      }
      if (c == ',') {
        if (need_item) fail("empty item");
        ++p;
        need_item = true;
        continue;
      }
      if (c == '/' || c == ':') {
        ++p;
        out.push_back({c == '/' ? fmt_layout::op::slash : fmt_layout::op::colon});
        need_item = false;  // '/' and ':' need no comma around them
        continue;
      }
      if (!need_item) fail("missing comma");
      need_item = false;
      if (c == '\'' || c == '"') {
        lits.push_back(literal());
        out.push_back({fmt_layout::op::lit, 0, 0, static_cast<int>(lits.size() - 1)});
        continue;
      }
      const int r = number();
      if (r == 0) fail("zero repeat count");
      if (at('(')) {
        ++p;
        const std::size_t start = out.size();
        std::vector<fmt_layout::step> g;
        list(g, nullptr);
        for (int k = 0; k < (r < 0 ? 1 : r); ++k) out.insert(out.end(), g.begin(), g.end());
        if (reversion) *reversion = start;
        continue;
      }
      descriptor(out, r < 0 ? 1 : r);
    }
  }

  void descriptor(std::vector<fmt_layout::step>& out, int r) {
    blanks();
    if (p >= t.size()) fail("missing descriptor");
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(t[p++])));
    fmt_layout::step s{fmt_layout::op::lit};
    switch (c) {
      case 'x':
        // nX: the count is the number of positions, not a repeat.
        out.push_back({fmt_layout::op::x, r});
        return;
      case 'a': {
        s.o = fmt_layout::op::a;
        const int w = number();
        if (w == 0) fail("A0");
        s.w = w < 0 ? 0 : w;
        break;
      }
      case 'i': {
        s.o = fmt_layout::op::i;
        s.w = number();
        s.d = -1;
        if (at('.')) {
          ++p;
          s.d = number();
          if (s.d < 0) fail("I without digits after the point");
        }
        break;
      }
      case 'f':
      case 'e':
      case 'g': {
        s.o = c == 'f' ? fmt_layout::op::f : c == 'e' ? fmt_layout::op::e : fmt_layout::op::g;
        s.w = number();
        if (!at('.')) fail("real descriptor without .d");
        ++p;
        s.d = number();
        if (s.d < 0) fail("real descriptor without d");
        break;
      }
      case 'l':
        s.o = fmt_layout::op::l;
        s.w = number();
        break;
      case 'z':
        s.o = fmt_layout::op::z;
        s.w = number();
        break;
      default:
        fail("unknown descriptor");
    }
    if (s.o != fmt_layout::op::a && s.w <= 0) fail("descriptor without a width");
    for (int k = 0; k < r; ++k) out.push_back(s);
  }
};

bool is_data(fmt_layout::op o) {
  using op = fmt_layout::op;
  return o == op::a || o == op::i || o == op::f || o == op::e || o == op::g || o == op::l ||
         o == op::z;
}

[[noreturn]] void item_fault(const fmt_layout& f, const char* what) {
  format_fault(f.text(), what);
}

// Iw.m: at least m digits, zero-filled; I w.0 of zero is all blanks.
void put_i_min(std::string& s, int32_t v, int w, int m) {
  if (m == 0 && v == 0) {
    s.append(static_cast<std::size_t>(w), ' ');
    return;
  }
  char digits[16];
  const uint32_t a = v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
  const int nd = static_cast<int>(std::to_chars(digits, digits + sizeof digits, a).ptr - digits);
  const int nz = m > nd ? m - nd : 0;  // leading zeros
  const int len = nz + nd + (v < 0 ? 1 : 0);
  if (len > w) {
    s.append(static_cast<std::size_t>(w), '*');
    return;
  }
  s.append(static_cast<std::size_t>(w - len), ' ');
  if (v < 0) s.push_back('-');
  s.append(static_cast<std::size_t>(nz), '0');
  s.append(digits, static_cast<std::size_t>(nd));
}

// Inlined into the editing loop: a record of 35 fields calls it 35 times.
[[gnu::always_inline]] inline void edit_one(std::string& s, const fmt_layout& f,
                                            const fmt_layout::step& st, const fmt_value& v) {
  using op = fmt_layout::op;
  using kind = fmt_value::kind;
  switch (st.o) {
    case op::a:
      if (v.k != kind::text) item_fault(f, "A edits a text");
      if (st.w == 0 || v.t.size() == static_cast<std::size_t>(st.w)) {
        s.append(v.t);  // the text fills its field exactly
      } else {
        put_a(s, v.t, st.w);
      }
      return;
    case op::i:
      if (v.k != kind::integer) item_fault(f, "I edits an integer");
      if (st.d < 0) {
        put_i(s, v.i, st.w);
      } else {
        put_i_min(s, v.i, st.w, st.d);
      }
      return;
    case op::f:
      if (v.k != kind::real) item_fault(f, "F edits a real");
      put_f(s, v.f, st.w, st.d);
      return;
    case op::e:
      if (v.k != kind::real) item_fault(f, "E edits a real");
      put_e(s, v.f, st.w, st.d);
      return;
    case op::g:
      // G of an integer is I editing of the same width.
      if (v.k == kind::integer) {
        put_i(s, v.i, st.w);
        return;
      }
      if (v.k != kind::real) item_fault(f, "G edits a number");
      put_g(s, v.f, st.w, st.d);
      return;
    case op::l:
      if (v.k != kind::logical) item_fault(f, "L edits a logical");
      put_l(s, v.l, st.w);
      return;
    case op::z:
      if (v.k != kind::integer) item_fault(f, "Z edits an integer");
      put_z(s, v.i, st.w);
      return;
    default:
      return;
  }
}

// Walks the layout over the items, editing into line; at every record break (a '/', or the
// items outlasting the format) calls record_break(line), which hands the finished record on
// and leaves line ready for the next. The last record stays in line.
template <typename Break>
void edit_records(std::string& line, const fmt_layout& f, std::span<const fmt_value> items,
                  Break&& record_break) {
  using op = fmt_layout::op;
  const auto& steps = f.steps();
  const std::size_t nsteps = steps.size();
  const std::size_t nitems = items.size();
  std::size_t next = 0;
  std::size_t k = 0;
  int pending = 0;  // positions moved by X, not yet filled
  for (;;) {
    if (k == nsteps) {
      if (next >= nitems) return;
      if (!f.has_data()) item_fault(f, "items left over for a format without data descriptors");
      record_break(line);
      pending = 0;
      k = f.reversion();
      continue;
    }
    const fmt_layout::step& st = steps[k++];
    switch (st.o) {
      case op::x:
        pending += st.w;
        break;
      case op::lit:
        if (pending != 0) line.append(static_cast<std::size_t>(pending), ' ');
        pending = 0;
        line.append(f.literal(st));
        break;
      case op::slash:
        record_break(line);
        pending = 0;
        break;
      case op::colon:
        if (next >= nitems) return;
        break;
      default:  // a data descriptor
        if (next >= nitems) return;
        if (pending != 0) line.append(static_cast<std::size_t>(pending), ' ');
        pending = 0;
        edit_one(line, f, st, items[next++]);
        break;
    }
  }
}

}  // namespace

fmt_layout::fmt_layout(std::string_view text) : text_(text) {
  format_parser ps{text_, 0, lits_};
  ps.blanks();
  if (ps.p >= text_.size() || text_[ps.p] != '(') ps.fail("a format begins with (");
  ++ps.p;
  ps.list(steps_, &reversion_);
  ps.blanks();
  if (ps.p != text_.size()) ps.fail("text after the closing )");
  for (const step& s : steps_) has_data_ = has_data_ || is_data(s.o);
}

const fmt_layout& fmt_of(std::string_view text) {
  // One layout per distinct text for the run; the texts are the program's own literals, so the
  // table stays small.
  static std::unordered_map<std::string, std::unique_ptr<fmt_layout>> table;
  static std::string key;
  key.assign(text);
  auto it = table.find(key);
  if (it == table.end()) it = table.emplace(key, std::make_unique<fmt_layout>(text)).first;
  return *it->second;
}

void edfmt(std::string& out, const fmt_layout& f, std::span<const fmt_value> items) {
  // Straight into out: a record break is the line end between two records.
  edit_records(out, f, items, [](std::string& line) { line.push_back('\n'); });
}

std::string sfmt(std::string_view f, std::initializer_list<fmt_value> items) {
  std::string s;
  edfmt(s, f, items);
  return s;
}

void wrfmt(int32_t unit, const fmt_layout& f, std::span<const fmt_value> items) {
  if (console_dropped(unit)) return;
  std::string line;
  edit_records(line, f, items, [unit](std::string& rec) {
    wline(unit, rec);
    rec.clear();
  });
  wline(unit, line);
}

void wrfmt(int32_t unit, std::string_view f, std::initializer_list<fmt_value> items) {
  if (console_dropped(unit)) return;  // before the layout is even looked up
  wrfmt(unit, fmt_of(f), std::span<const fmt_value>(items.begin(), items.size()));
}

int rdfmt(std::string_view rec, const fmt_layout& f, std::span<const fmt_target> items) {
  rdfmt_fault unused;
  return rdfmt(rec, f, items, unused);
}

int rdfmt(std::string_view rec, const fmt_layout& f, std::span<const fmt_target> items,
          rdfmt_fault& fault) {
  using op = fmt_layout::op;
  using kind = fmt_target::kind;
  std::size_t pos = 0;
  std::size_t next = 0;
  // A field of the record as if it were padded with blanks to any length.
  const std::size_t nitems = items.size();
  auto field = [&](int w) -> std::string_view {
    const std::size_t a = std::min(pos, rec.size());
    const std::size_t b = std::min(pos + static_cast<std::size_t>(w), rec.size());
    pos += static_cast<std::size_t>(w);
    return {rec.data() + a, b - a};
  };
  std::size_t elem = 0;  // next element of an array target
  auto is_empty_array = [&](std::size_t i) {
    return (items[i].k == kind::integers || items[i].k == kind::reals) && items[i].n == 0;
  };
  // The variable the next numeric field fills: a scalar target, or the next element of an array
  // target (which is consumed with its last element).
  auto number_target = [&](kind scalar, kind array, const char* what) -> void* {
    const fmt_target& t = items[next];
    if (t.k == scalar) {
      ++next;
      return t.p;
    }
    if (t.k != array) item_fault(f, what);
    void* at = scalar == kind::integer ? static_cast<void*>(static_cast<int32_t*>(t.p) + elem)
                                       : static_cast<void*>(static_cast<float*>(t.p) + elem);
    if (++elem == t.n) {
      elem = 0;
      ++next;
    }
    return at;
  };
  // The next field, of width w, as the item it is for and its columns.
  auto here = [&](int w) {
    return rdfmt_fault{next, static_cast<int>(pos) + 1, static_cast<int>(pos) + w};
  };
  auto failed = [&](const rdfmt_fault& at) {
    fault = at;
    return 1;
  };
  // A TAB stands for blanks of no fixed width: the file's author saw the columns after it
  // elsewhere. A number field refuses it as any stray character; columns skipped or taken as
  // text would pass it unseen and read every later field from the wrong columns (a record
  // "lat<TAB>lon" read as (2(f10.5,5x)) took the longitude's last digits, or blanks, for it).
  auto holds_tab = [](std::string_view fld) { return fld.find('\t') != std::string_view::npos; };
  for (const fmt_layout::step& st : f.steps()) {
    while (next < nitems && is_empty_array(next)) ++next;
    if (next >= nitems) break;
    switch (st.o) {
      case op::x: {
        rdfmt_fault at = here(st.w);
        at.skipped = true;
        at.tab = true;
        if (holds_tab(field(st.w))) return failed(at);
        break;
      }
      case op::i: {
        const rdfmt_fault at = here(st.w);
        void* t = number_target(kind::integer, kind::integers, "I reads an integer");
        if (get_i(field(st.w), *static_cast<int32_t*>(t)) != 0) return failed(at);
        break;
      }
      case op::f:
      case op::e:
      case op::g: {
        const rdfmt_fault at = here(st.w);
        void* t = number_target(kind::real, kind::reals, "F, E and G read a real");
        if (get_f(field(st.w), st.d, *static_cast<float*>(t)) != 0) return failed(at);
        break;
      }
      case op::a: {
        rdfmt_fault at = here(0);
        const fmt_target& t = items[next++];
        if (t.k != kind::text) item_fault(f, "A reads a text");
        const std::size_t len = t.n;
        const int w = st.w == 0 ? static_cast<int>(len) : st.w;
        at.last = at.first + w - 1;
        at.tab = true;
        std::string_view fld = field(w);
        if (holds_tab(fld)) return failed(at);
        char* dst = static_cast<char*>(t.p);
        // The padded field: its available part, then blanks.
        const std::size_t uw = static_cast<std::size_t>(w);
        if (uw >= len) {
          // The last len characters of the padded field.
          const std::size_t skip = uw - len;
          for (std::size_t c = 0; c < len; ++c) {
            const std::size_t at = skip + c;
            dst[c] = at < fld.size() ? fld[at] : ' ';
          }
        } else {
          for (std::size_t c = 0; c < len; ++c) dst[c] = c < fld.size() ? fld[c] : ' ';
        }
        break;
      }
      case op::l:
        item_fault(f, "L is not read");
      case op::z:
        item_fault(f, "Z is not read");
      case op::lit:
        item_fault(f, "a literal is not read");
      case op::slash:
        item_fault(f, "a record break is not read from one record");
      case op::colon:
        break;
    }
  }
  while (next < nitems && is_empty_array(next)) ++next;
  if (next < items.size()) item_fault(f, "more items than the format reads");
  return 0;
}

}  // namespace tavrin
