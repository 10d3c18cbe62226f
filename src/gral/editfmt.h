#pragma once
// Edit descriptors: the only place that turns numbers into text and text into numbers.
//
// Output follows the system's rule, not printf's: the float's exact decimal expansion is cut
// after 8 significant digits and rounded half up at the last kept decimal; a 0 stands before
// the point only where the field has a column for it; w asterisks when the text does not fit;
// "NaN"/"INF" for values that are not finite, without a sign whatever their sign bit.
// The put_* functions append one field to a line being built; fmt_* return the field alone.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tavrin {

// ---- output fields -------------------------------------------------------------------------
void put_i(std::string& s, int32_t v, int w);       // Iw: right-justified, w asterisks on overflow
void put_f(std::string& s, float x, int w, int d);  // Fw.d
void put_e(std::string& s, float x, int w, int d);  // Ew.d: 0.ddd...E+xx
void put_g(std::string& s, float x, int w,
           int d);                          // Gw.d (Fortran G editing, 4 trailing blanks in F form)
void put_l(std::string& s, bool v, int w);  // Lw: T or F right-justified
// Zw: the word's 32 bits in upper-case hexadecimal without leading zeros, right-justified;
// w asterisks when the digits do not fit (a negative word has eight).
void put_z(std::string& s, int32_t v, int w);
void put_a(std::string& s, std::string_view t);  // A: the text whole
void put_a(std::string& s, std::string_view t,
           int w);                      // Aw: cut to its first w, or right-justified
void put_x(std::string& s, int n = 1);  // nX: n blanks

std::string fmt_i(int32_t v, int w);
std::string fmt_f(float x, int w, int d);
std::string fmt_e(float x, int w, int d);
std::string fmt_g(float x, int w, int d);
std::string fmt_l(bool v, int w);
std::string fmt_z(int32_t v, int w);

// A number in a message without a stated width: I12 for an integer, F15.6 for a real.
inline std::string fmt_msg(int32_t v) { return fmt_i(v, 12); }
inline std::string fmt_msg(float x) { return fmt_f(x, 15, 6); }

// ---- fixed-column input --------------------------------------------------------------------
// Blanks inside the field are ignored, a blank field reads 0, an F field without a point takes
// its last d digits as decimals; any stray character, or overflow, is a read error.
// Return 0 on success, 1 on a read error (the value is then unchanged).
int get_i(std::string_view field, int32_t& v);
int get_f(std::string_view field, int d, float& v);

// ---- free-format input ---------------------------------------------------------------------
// Values separated by blanks, TABs, commas or line ends; '/' ends the read leaving the items not
// yet read unchanged; an empty value (leading comma, two commas in a row) leaves its item;
// a value that cannot be converted is a read error.
struct free_item {
  enum class kind { integer, real, text } k;
  void* p;
};
inline free_item fitem(int32_t& v) { return {free_item::kind::integer, &v}; }
inline free_item fitem(float& v) { return {free_item::kind::real, &v}; }
inline free_item fitem(std::string& v) { return {free_item::kind::text, &v}; }

enum class free_status {
  done,       // every item read, or a slash ended the read
  need_more,  // the line ended with items still to read
  error,      // a value could not be converted
};

// Parses one line, starting at items[next]; advances next past every item consumed.
free_status free_parse(std::string_view line, std::span<const free_item> items, std::size_t& next);
// The same for a read that goes on over several lines: after_value carries from one line to
// the next whether the last value read still waits for its separator. A line ending "1,"
// has seen it, so a next line starting ",3" holds an empty value before the 3; after a line
// ending "1" the comma of ",3" is the 1's own separator. Start a read with after_value false.
// bad, when given, receives the value that could not be converted.
struct free_bad_value {
  std::string text;
  bool integer = false;  // an integer was wanted
};
free_status free_parse(std::string_view line, std::span<const free_item> items, std::size_t& next,
                       bool& after_value, free_bad_value* bad = nullptr);

// read_free (gral/readfault.h) reads the items from a unit, line after line.

}  // namespace tavrin
