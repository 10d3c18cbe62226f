#pragma once
// What a read-failure frame says about the failure, whichever reader raises it (catalogue,
// selection polygon, line file, column data file, colour table, settings file): the line as it
// was read, and the reason in a short fixed text. A record number alone leaves the user to count
// lines and guess what is wrong with the one found.
//
// The line is shown with every control byte written visibly, as its ASCII name between angle
// brackets: a TAB as <TAB>, an ESC as <ESC>, DEL as <DEL>. The console writer would pass a TAB as
// it is (it looks like blanks: a record separated by TABs looks blank-separated while the frame
// blames its fields) and show every other control byte as "?", which does not say which one.
// A UTF-8 byte-order mark inside a line (a file pasted after another saved "with BOM") is shown
// as <BOM>: a terminal shows it as nothing.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "gral/editfmt.h"
#include "gral/fmtio.h"

namespace tavrin {

struct read_fault {
  bool has_line = false;  // a line was read: the one the reading stopped at
  std::string line;
  std::string reason;
};

// The text with each control byte (below 32, and 127) replaced by its name in angle brackets,
// and each byte-order mark (EF BB BF) by <BOM>.
std::string visible_bytes(std::string_view text);

// The frame's lines about the failure, on iocom.isou: the line as read, then " REASON:" and the
// reason. `indent` stands after the leading blank of both lines (frames whose lines are indented
// keep their look); `label` names the line ("LINE:", or "RECORD:" for a catalogue record). A
// failure with no line read (the end of the file before a read began) has the reason only.
void read_fault_lines(const read_fault& fault, std::string_view indent = "",
                      std::string_view label = "LINE:");
// The same two lines one by one, for a frame that has a line of its own between them.
void read_fault_line(const read_fault& fault, std::string_view indent, std::string_view label);
void read_fault_reason(const read_fault& fault, std::string_view indent);

// A record read of `unit` returned `status` (read_error or read_eof): the reason the unit gives
// ("end of file after line 3", a line too long, the system's text). The line read before it in
// the same reading, when there is one, is kept in the fault.
void rline_fault(read_fault& fault, int32_t unit, int status);

// One record of `unit` read into fault.line (has_line when it was read): read_ok, read_error or
// read_eof, with the reason on a failure.
int read_line(int32_t unit, read_fault& fault);

// A fixed-column field that could not be read, in the line just read from `unit`: not a number,
// or (tab) columns that held a TAB where the layout skips them or takes a text.
std::string field_reason(std::string_view rec, int first, int last, int32_t unit, bool tab = false);

// A line number in a reason: "line 3".
std::string line_ref(int64_t n);

// Reads the items from a unit, line after line while values are still needed (free_parse).
// Returns read_ok, read_error or read_eof (end of file before every item was read). fault holds
// the last line read, also after a read that succeeded (a caller that refuses the values quotes
// it), and on a failure the reason ("not a number in line 3: x", "end of file after line 2").
int read_free(int32_t unit, std::span<const free_item> items, read_fault& fault);

}  // namespace tavrin
