#pragma once
// Lines and records written and read from their format text, quoted as the documentation gives
// it: wrfmt(iocom.isou, "(1x,a,1x,i6)", {"current nb of data =", n}). The layout lives in one
// string that grep finds and a reader can hold against the record table.
//
// A format text is parsed once: a fmt_layout made from it is kept (the text-taking overloads
// keep one per distinct text for the life of the run), so editing a value never re-reads the
// text. The editing itself is editfmt's (put_i, put_f, ...), so the digits follow the system's
// rule wherever a number is written.
//
// Descriptors: A, Aw, Iw, Iw.m, Fw.d, Ew.d, Gw.d, Lw, Zw (hexadecimal), nX (X alone is 1X), quoted literals ('..'
// or "..", a doubled quote inside stands for itself), repeat counts on descriptors and groups
// (2i2, 5(1x,a,1x,g15.3)), the record break / and the colon (stop here when no item is left).
// As in Fortran, when the items outlast the format a new record starts at the last top-level
// group (or at the start when there is none), and the editing stops at the first descriptor that
// finds no item left. A position moved by nX is filled with blanks only when something is
// written after it: a record never ends in blanks that an X put there.
//
// A bad format text, or an item that does not match its descriptor, is a programming fault: it
// stops the program with a message (tests find it), never a frame for the user.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gral/ftext.h"

namespace tavrin {

// One value handed to an output format.
struct fmt_value {
  enum class kind : uint8_t { integer, real, text, logical };
  kind k;
  int32_t i = 0;
  float f = 0.0f;
  bool l = false;
  std::string_view t;

  fmt_value(int32_t v) : k(kind::integer), i(v) {}              // NOLINT: list of items
  fmt_value(float v) : k(kind::real), f(v) {}                   // NOLINT
  fmt_value(bool v) : k(kind::logical), l(v) {}                 // NOLINT
  fmt_value(std::string_view v) : k(kind::text), t(v) {}        // NOLINT
  fmt_value(const char* v) : k(kind::text), t(v) {}             // NOLINT
  fmt_value(const std::string& v) : k(kind::text), t(v) {}      // NOLINT
  template <std::size_t N>
  fmt_value(const ftext<N>& v) : k(kind::text), t(v.view()) {}  // NOLINT
  // A double would be edited as a float without a word: say which precision is meant.
  fmt_value(double) = delete;
  // A char would be taken for its code: pass a one-character text.
  fmt_value(char) = delete;
};

// One variable filled by an input format. A span of reals or integers is one target that takes
// as many fields as it has elements, in order, so a repeated descriptor reads into an array:
// rdfmt(rec, "(i3,32f2.1)", {count, std::span<float>(codes).first(32)}).
struct fmt_target {
  enum class kind : uint8_t { integer, real, text, integers, reals };
  kind k;
  void* p;
  std::size_t n = 0;  // length of a text, elements of an array

  fmt_target(int32_t& v) : k(kind::integer), p(&v) {}              // NOLINT
  fmt_target(float& v) : k(kind::real), p(&v) {}                   // NOLINT
  fmt_target(char& v) : k(kind::text), p(&v), n(1) {}             // NOLINT
  fmt_target(std::span<char> v) : k(kind::text), p(v.data()), n(v.size()) {}  // NOLINT
  template <std::size_t N>
  fmt_target(ftext<N>& v) : k(kind::text), p(v.c), n(N) {}  // NOLINT
  fmt_target(std::span<int32_t> v) : k(kind::integers), p(v.data()), n(v.size()) {}  // NOLINT
  fmt_target(std::span<float> v) : k(kind::reals), p(v.data()), n(v.size()) {}      // NOLINT
};

// A parsed format text.
class fmt_layout {
 public:
  explicit fmt_layout(std::string_view text);

  enum class op : uint8_t { lit, x, a, i, f, e, g, l, z, slash, colon };
  struct step {
    op o;
    int w = 0;  // field width (0: A without a width)
    int d = 0;  // decimals (F, E, G), minimum digits (I, -1: none)
    int lit = 0;  // index into lits_ for a literal
  };

  std::string_view text() const { return text_; }
  const std::vector<step>& steps() const { return steps_; }
  std::size_t reversion() const { return reversion_; }
  bool has_data() const { return has_data_; }
  std::string_view literal(const step& s) const { return lits_[static_cast<std::size_t>(s.lit)]; }

 private:
  std::string text_;
  std::vector<step> steps_;      // groups expanded by their repeat counts
  std::vector<std::string> lits_;
  std::size_t reversion_ = 0;    // where the editing goes on when the items outlast the format
  bool has_data_ = false;
};

// The layout of a format text, parsed at its first use and kept for the run.
const fmt_layout& fmt_of(std::string_view text);

// Appends the edited records to out, separated by '\n' (no '\n' after the last one).
void edfmt(std::string& out, const fmt_layout& f, std::span<const fmt_value> items);
inline void edfmt(std::string& out, const fmt_layout& f, std::initializer_list<fmt_value> items) {
  edfmt(out, f, std::span<const fmt_value>(items.begin(), items.size()));
}
inline void edfmt(std::string& out, std::string_view f, std::initializer_list<fmt_value> items) {
  edfmt(out, fmt_of(f), std::span<const fmt_value>(items.begin(), items.size()));
}
// The edited records as one text (records separated by '\n').
std::string sfmt(std::string_view f, std::initializer_list<fmt_value> items);

// Writes the edited records on a unit, each as one line (wline). Nothing is edited while the
// console's output is dropped (a counted frame's lines).
void wrfmt(int32_t unit, const fmt_layout& f, std::span<const fmt_value> items);
inline void wrfmt(int32_t unit, const fmt_layout& f, std::initializer_list<fmt_value> items) {
  wrfmt(unit, f, std::span<const fmt_value>(items.begin(), items.size()));
}
void wrfmt(int32_t unit, std::string_view f, std::initializer_list<fmt_value> items = {});

// Reads one fixed-column record. The record is read as if padded with blanks to its layout; in
// a numeric field blanks are ignored, a blank field reads 0 and an F, E or G field without a
// point takes its last d digits as decimals; a character that cannot belong to the number is a
// read error. An Aw field fills a text of length L with its last L characters when w >= L,
// otherwise with its w characters and blanks. A TAB is a read error in every column read: in a
// number field as a stray character, and in columns an X skips and in an A field too, where
// the columns after it would be taken from the wrong place. Items are filled in order; reading
// stops at the first field that cannot be read (the items before it keep their new values). An
// array target is filled element by element by consecutive I (integers) or F, E, G (reals)
// fields; an empty one takes no field.
// Returns 0 (read) or 1 (read error).
int rdfmt(std::string_view rec, const fmt_layout& f, std::span<const fmt_target> items);
inline int rdfmt(std::string_view rec, const fmt_layout& f,
                 std::initializer_list<fmt_target> items) {
  return rdfmt(rec, f, std::span<const fmt_target>(items.begin(), items.size()));
}
// Where a read error was met, for a reader that names the field: the item the field was for
// (counted from 0, an array target being one item) and the field's columns (counted from 1).
struct rdfmt_fault {
  std::size_t item = 0;
  int first = 0;
  int last = 0;
  // The columns were skipped ones (an X), whose item is the one read after them.
  bool skipped = false;
  // The columns (skipped ones, or a text field's) held a TAB: not a number that failed.
  bool tab = false;
};
// As rdfmt; on a read error fault says where.
int rdfmt(std::string_view rec, const fmt_layout& f, std::span<const fmt_target> items,
          rdfmt_fault& fault);
inline int rdfmt(std::string_view rec, const fmt_layout& f,
                 std::initializer_list<fmt_target> items, rdfmt_fault& fault) {
  return rdfmt(rec, f, std::span<const fmt_target>(items.begin(), items.size()), fault);
}
inline int rdfmt(std::string_view rec, std::string_view f,
                 std::initializer_list<fmt_target> items) {
  return rdfmt(rec, fmt_of(f), std::span<const fmt_target>(items.begin(), items.size()));
}

}  // namespace tavrin
