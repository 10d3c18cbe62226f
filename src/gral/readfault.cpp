#include "gral/readfault.h"

#include <algorithm>
#include <array>
#include <climits>

#include "gral/sio.h"
#include "gral/units.h"

namespace tavrin {

namespace {

// The ASCII names of the control bytes 0 to 31; a TAB is named as users know it.
constexpr std::array<std::string_view, 32> control_names = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "TAB", "LF",
    "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
    "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};

// The UTF-8 byte-order mark (U+FEFF). The unit layer drops it before the first line of a file;
// anywhere else it is data, which a UTF-8 terminal shows as nothing at all: a value that begins
// with it looks like a number while the reason says it is none.
constexpr std::string_view bom_bytes = "\xEF\xBB\xBF";

}  // namespace

std::string visible_bytes(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const auto b = static_cast<unsigned char>(c);
    if (text.substr(i, bom_bytes.size()) == bom_bytes) {
      shown += "<BOM>";
      i += bom_bytes.size() - 1;
    } else if (b < 32 || b == 127) {
      shown += '<';
      shown += b == 127 ? std::string_view("DEL") : control_names[b];
      shown += '>';
    } else {
      shown += c;
    }
  }
  return shown;
}

namespace {
// A count in a reason, with no blanks: numbers go through the edit descriptors, and the field is
// then cut to its digits.
std::string count_text(int64_t n) {
  const std::string field =
      fmt_i(static_cast<int32_t>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX)), 11);
  return field.substr(field.find_first_not_of(' '));
}
}  // namespace

std::string line_ref(int64_t n) { return "line " + count_text(n); }

void read_fault_line(const read_fault& fault, std::string_view indent, std::string_view label) {
  if (fault.has_line) {
    wrfmt(iocom.isou, "(1x,2a,1x,a)", {indent, label, visible_bytes(fault.line)});
  }
}

void read_fault_reason(const read_fault& fault, std::string_view indent) {
  wrfmt(iocom.isou, "(1x,2a,1x,a)", {indent, "REASON:", visible_bytes(fault.reason)});
}

void read_fault_lines(const read_fault& fault, std::string_view indent, std::string_view label) {
  read_fault_line(fault, indent, label);
  read_fault_reason(fault, indent);
}

void rline_fault(read_fault& fault, int32_t unit, int status) {
  const int64_t n = unit_lines_read(unit);
  if (status == read_eof) {
    fault.reason = n == 0 ? "end of file before any line" : "end of file after " + line_ref(n);
    return;
  }
  // The record read failed: a line read before it (the start of a record that goes on over
  // several lines) is not the one at fault, and quoted it would be taken for it.
  fault.has_line = false;
  fault.line.clear();
  if (unit_line_too_long(unit)) {
    // The line is dropped unread; its number is all that says which one it is.
    fault.reason = line_ref(n) + " is longer than " + count_text(max_record_bytes) + " bytes";
  } else {
    fault.reason = unit_read_why(unit);
  }
}

int read_line(int32_t unit, read_fault& fault) {
  fault.reason.clear();
  const int st = rline(unit, fault.line, read_kind::file);
  fault.has_line = st == read_ok;
  if (st != read_ok) rline_fault(fault, unit, st);
  return st;
}

std::string field_reason(std::string_view rec, int first, int last, int32_t unit, bool tab) {
  std::string_view field;
  if (first >= 1 && static_cast<std::size_t>(first) <= rec.size()) {
    field = rec.substr(static_cast<std::size_t>(first - 1),
                       static_cast<std::size_t>(std::max(0, last - first + 1)));
  }
  return (tab ? "a TAB in " : "not a number in ") + line_ref(unit_lines_read(unit)) + ", columns " +
         count_text(first) + "-" + count_text(last) + ": " + std::string(field);
}

int read_free(int32_t unit, std::span<const free_item> items, read_fault& fault) {
  std::size_t next = 0;
  bool after_value = false;  // the comma state goes on from line to line
  fault.has_line = false;
  fault.line.clear();
  fault.reason.clear();
  // Each line is read beside the last one and parsed in the fault, which so holds the last line
  // read whatever comes next, without a copy (the shoreline files read their points this way, a
  // few hundred thousand of them).
  std::string read;
  while (next < items.size()) {
    const int st = rline(unit, read, read_kind::file);
    if (st != read_ok) {
      rline_fault(fault, unit, st);
      return st;
    }
    fault.line.swap(read);
    fault.has_line = true;
    free_bad_value bad;
    switch (free_parse(fault.line, items, next, after_value, &bad)) {
      case free_status::done:
        return read_ok;
      case free_status::error:
        fault.reason = std::string(bad.integer ? "not an integer in " : "not a number in ") +
                       line_ref(unit_lines_read(unit)) + ": " + bad.text;
        return read_error;
      case free_status::need_more:
        break;
    }
  }
  return read_ok;
}

}  // namespace tavrin
