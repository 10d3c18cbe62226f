#pragma once
// Prompts for numbers and texts, with and without an interval. Every answer is read from
// iocom.isiu (the keyboard, or the command file while one is read); lines go to iocom.isou.
// A prompt returns only with a value: an unreadable answer is reported in an error frame and
// asked again, and the end of the input is settled by the record reader (units.h).
//
// The result may be the very variable passed as the default, as nearly every caller does: the
// defaults of the integer and real prompts are taken by reference and read afresh on each try.
// An interval prompt offers its default only while it lies inside the interval: a value in
// force outside it, or a rejected answer that the one variable hands back, is not offered, and
// that try asks without a default. ierr is 0 on every return.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tavrin {

// Integer, no default: empty lines do not answer; the first value found is taken.
void ininteg1(int32_t& ival, std::string_view question, int32_t& ierr);
// Integer with default: a 20-character answer field; empty or leading blank gives idef.
void inintegdef(int32_t& ival, std::string_view question, const int32_t& idef, int32_t& ierr);
// Real with default, as inintegdef; default and echo in the 12-column general form.
void inrealdef(float& x, std::string_view question, const float& xdef, int32_t& ierr);
// Text, no default: the record as it stands, cut or padded to the answer's length.
void inchar1(std::span<char> answer, std::string_view question, int32_t& ierr);
// Text with default: an 80-character answer field, then cut or padded to the answer's length.
void inchardef(std::span<char> answer, std::string_view question, std::string_view cdef,
               int32_t& ierr);
// The answer to a menu: "your choice", with 99 (the menus' exit) as its default.
int32_t menu_choice();
// Integer with default in the older layout: every line at every level, no echo.
void inintegdefnp(int32_t& ival, std::string_view question, const int32_t& idef, int32_t& ierr);

// Interval prompts: as ininteg1, inintegdef and inrealdef, and the answer must lie in
// [min, max] (both ends included); an answer outside is reported and asked again.
void inintegvin1(int32_t& ival, std::string_view question, int32_t ivmin, int32_t ivmax,
                 int32_t& ierr);
void inintegvindef(int32_t& ival, std::string_view question, const int32_t& idef, int32_t ivmin,
                   int32_t ivmax, int32_t& ierr);
void inrealvindef(float& x, std::string_view question, const float& xdef, float xmin, float xmax,
                  int32_t& ierr);
// A latitude in degrees typed by the user, the one door for all of them: inrealvindef on
// [-90, 90] with the value in force as its default. One beyond a pole has no place on the
// sphere; taken, it was listed as typed while every formula used the pole. Longitudes keep their
// free range.
void ask_latitude(float& lat, std::string_view question);

// inchardef's exchange, also handing back the whole answer (the whole record, trimmed, also
// beyond the 80-character answer field) or the default when that was taken. An answer longer
// than `longest` is not taken: the answer is left as it was, nothing is echoed, and false is
// returned with the answer in whole, for the caller to report and ask again (a file name cut to
// its field would name another file). With a `longest`, an answer taken is set from the whole
// answer, and echoed whole, not from its first 80 characters.
bool ask_text_default_whole(std::span<char> answer, std::string_view question,
                            std::string_view cdef, std::string& whole,
                            std::size_t longest = std::string_view::npos);

}  // namespace tavrin
