#pragma once
// FPFIT (141 columns) and HASH (114 columns) catalogue records: one line per event, read
// straight into an entry of the event store and formatted back from it.
//
// Reading: numeric fields ignore blanks, a blank field is 0, an F field without a point takes
// its last d digits as decimals, a line shorter than the record reads its missing columns as
// blanks, columns past the record are ignored; any stray character fails the whole record.
// Writing: the line has exactly the record's columns; a value that does not fit its field
// (or has no 32-bit integer for an integer field) fills the field with asterisks.

#include <cstdint>
#include <string>
#include <string_view>

namespace tavrin {

inline constexpr int fpfit_record_len = 141;
inline constexpr int hash_record_len = 114;

// The FPFIT fields that are not stored as read: the reader turns them into the signed decimal
// degrees and the strike of the store (with a warning for an unexpected letter).
struct fpfit_raw {
  float latdeg = 0.0f;   // columns 20-22, taken with its own sign
  char hemis = ' ';      // column 23: "S" south, blank north
  float latmin = 0.0f;   // columns 24-28
  float longdeg = 0.0f;  // columns 29-32
  char direc = ' ';      // column 33: "E" east, blank west
  float longmin = 0.0f;  // columns 34-38
  float dipdir = 0.0f;   // columns 84-86, dip direction of plane 1
};

// The field of a record that could not be read, as the record's layout numbers and names it.
struct fps_bad_field {
  int32_t number = 0;  // from 1, as the layout counts the fields; 0 for skipped columns
  int32_t first = 0;   // its columns, from 1
  int32_t last = 0;
  std::string_view name;
  bool tab = false;  // a TAB in skipped columns or a letter's: not a number that failed
};

// Reads one FPFIT record into entry k of the store (every field but latitude, longitude and
// strike, which come back in raw). Returns 0, or 1 when the record is unreadable; the fields
// before the faulty one have then been stored, and bad (when given) names the faulty one.
int read_fpfit_record(std::string_view line, int32_t k, fpfit_raw& raw,
                      fps_bad_field* bad = nullptr);

// Reads one HASH record into entry k; strike, dip, rake, qual1 and qual2 are integers in the
// file, stored as reals. Returns 0 or 1 as read_fpfit_record.
int read_hash_record(std::string_view line, int32_t k, fps_bad_field* bad = nullptr);

// nint: the nearest integer, halves away from zero, formed as the catalogue writers form it:
// 0.5 added (x >= 0 or NaN) or subtracted in single precision, then truncated toward zero;
// |x| >= 2^23 is taken unchanged. False when the result is no 32-bit integer (NaN, infinity,
// out of range): the field then gets asterisks.
bool fps_nint(float x, int32_t& v);

// A real written into an integer field of a record or table: fps_integral_field takes an
// integral value as it is, fps_nint_field takes nint(x). A value that has no 32-bit integer
// goes on as the largest one, which no such field (at most 4 columns) can hold: the field gets
// its asterisks, as for any value too wide.
int32_t fps_integral_field(float v);
int32_t fps_nint_field(float x);

// A one-character store field as a text of length 1 (an A1 item).
inline std::string_view fps_letter(const char& c) { return {&c, 1}; }

// An integer field of width w holding nint(x) (asterisks when fps_nint fails).
void put_nint(std::string& s, float x, int w);

// Degrees (truncated toward zero, as an integral float) and minutes of |v| with the FPFIT
// letter: latitude "S" when v < 0 else blank; longitude blank when v < 0 (west) else "E".
// The minutes are 60 x (|v| - degrees) in single precision and never carried into the
// degrees, so 60.00 may be written.
struct fpfit_deg_min {
  float deg;
  float minutes;
  char letter;
};
fpfit_deg_min fpfit_latitude_parts(float rlat);
fpfit_deg_min fpfit_longitude_parts(float rlong);

// Dip direction written for a stored FPFIT strike: the sum strike + 90 in single precision,
// not reduced modulo 360 (written as nint).
inline float fpfit_dipdir(float strike) { return strike + 90.0f; }

// Appends the 141-column FPFIT record of entry k (month to minute zero-filled).
void format_fpfit_record(std::string& s, int32_t k);

// Appends the 114-column HASH record of entry k (month to minute blank-filled).
void format_hash_record(std::string& s, int32_t k);

// The same records as one line each.
std::string fps_fpfit_record(int32_t k);
std::string fps_hash_record(int32_t k);

// The help lines that say where the two record formats are described (reader and writer).
void fps_format_references(int32_t unit);

}  // namespace tavrin
