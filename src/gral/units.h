#pragma once
// Unit numbers mapped to streams. Units 5 and 6 are the console (rebindable for tests); every
// other unit is a file with a name and an open flag. Records are whole lines ending in '\n';
// a trailing CR on input belongs to the line end. Output is buffered (no flush per line, blocks
// of 64 KiB); write errors are kept and reported by unit_flush/unit_close.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

// Read status of every record read.
inline constexpr int read_ok = 0;
inline constexpr int read_error = 1;
inline constexpr int read_eof = 2;
// Only for read_kind::answer: the command file being read ended and has been closed; the
// pending question must be asked again, now from the keyboard.
inline constexpr int read_reask = 3;

enum class open_status { old_file, new_file, unknown };

// What a console read is for; decides what the end of keyboard input means.
enum class read_kind {
  file,      // a data record of a file: end of file is reported as 2
  answer,    // an answer of the dialogue from iocom.isiu: end of a command file closes it and
             // returns read_reask, so the question is asked again from the keyboard; end of
             // the keyboard ends the run (status 1)
  pause,     // the RETURN of a pause: end of input simply ends the pause (status 2)
  decision,  // a STOP/RESUME answer: end of input returns 2 and the caller takes its default
};

// Console binding (tests replace the keyboard and the screen with string streams).
void bind_console(std::istream* in, std::ostream* out);
void reset_console();  // back to the process's standard input and output

// Console output held back (the frame layer holds a frame that it may count instead of show):
// while `held` is set, console records are appended to it instead of being written. A console
// read first calls `release`, which must end the hold (showing what is held), so that no
// question is ever asked behind held lines. nullptr ends the hold.
void console_hold(std::string* held, void (*release)());
// Console output dropped (the frame layer counts a frame instead of showing it): while `release`
// is set, console records are discarded, and a writer that tests console_dropped first does not
// even edit them. A console read first calls `release`, as for a hold. nullptr ends the drop.
void console_drop(void (*release)());
bool console_dropped(int32_t unit);

// Opens a file on a unit. status old: must exist; new: must not exist; unknown: either.
// Trailing blanks of the name are dropped (names come in blank-padded fields).
// Direction follows first use: the first read reads from the start, the first write truncates.
// Returns 0 on success, otherwise a nonzero status and the unit stays closed: open_held when the
// file is to be written (new or unknown) and another unit holds it (unit_holding). why, when
// given, receives the reason of a failure: the system's own text for the error it reported
// (no such file, permission denied, a read-only file system, a folder), or the rule that
// refused the name (not a regular file to read).
int unit_open(int32_t unit, std::string_view name, open_status status, std::string* why = nullptr);
inline constexpr int open_held = 2;
// The unit other than `unit` on which the file `name` is open, or 0. A file is open on one unit
// at a time: writing it from a second unit would truncate or interleave what the first one
// holds. Where the file exists it is known by its device and index node, whatever name each
// unit gave it (the file a unit's stream is on, once it has one). A unit also holds its file
// by the place its name gave it when the unit was named (the folder's device and index node and
// the last name, fileid.h), so a file removed under it, or not yet written, is still known
// under every name that reaches that place. A device (/dev/null) is held by no unit: any
// number of them may write to it.
int32_t unit_holding(std::string_view name, int32_t unit);
bool unit_is_open(int32_t unit);
std::string unit_name(int32_t unit);  // the name open on the unit, empty when closed
// Flushes; 0 ok, nonzero when a write or the close failed. why, when given, receives the
// system's text for the first output it refused.
int unit_close(int32_t unit, std::string* why = nullptr);
int unit_flush(int32_t unit);         // 0 ok, nonzero when a write or the flush failed
// True when a write on the unit has already failed (and not yet been reported by unit_flush or
// unit_close); lets a writer stop at the record whose block the system refused.
bool unit_write_failed(int32_t unit);
void unit_rewind(int32_t unit);
// Records read from the unit since its file was opened for reading or rewound: the number of the
// line just read, for a frame that names where a reading stopped.
int64_t unit_lines_read(int32_t unit);
// Why the last record read of the unit failed (status read_error): a line too long, a file that
// is no regular file, the system's own text for a failed read.
std::string unit_read_why(int32_t unit);
// No text record of this system comes near this length: a longer line is a read error of its
// file (a file of a single endless line must not be gathered into memory whole).
inline constexpr int64_t max_record_bytes = int64_t{1} << 20;
// True when the last record read of the unit failed for being longer than max_record_bytes: it
// was read past (the next read starts after it), counted as a line and dropped.
bool unit_line_too_long(int32_t unit);
// True once a file unit of the run lost output: a write, flush or close of a file that the
// system refused (a full disk, the file-size limit). Such a file takes nothing more after it
// (its later writes fail at once) and was not written whole, even when each failure has been
// reported; a run that leaves one does not end with status 0.
bool unit_output_lost();

// The output of a file unit in bytes since it was opened: `given` the bytes handed to it (each
// line with its line end), `reached` those the system took into the file. Output goes out in
// large blocks, so a failure shows late; a writer that knows where each of its records starts
// in its output can still name the first record whose bytes did not all reach the file.
struct unit_output_count {
  int64_t given = 0;
  int64_t reached = 0;
};
unit_output_count unit_output(int32_t unit);  // zero for a closed unit and for the console

// Where the records of one writing end in a unit's output, so that a refusal that shows late
// (a block after the record whose bytes it lost) still names the first record that is not in
// the file whole. The records are numbered one after another from `first`, which is the one
// the next note marks.
class record_ends {
 public:
  record_ends(int32_t unit, int32_t first);
  // The record just handed to the unit ends with it (its line end included)...
  void note();
  // ...or ends `offset` bytes into the writing, for a writer that gathers its records and hands
  // them over later.
  void note_at(int64_t offset);
  // The bytes handed to the unit since the writing began.
  int64_t handed() const;
  // The first record noted whose bytes did not all reach the file; the last one noted when all
  // of them did (the flush or the close itself was refused), `first` when none was noted.
  int32_t first_not_whole() const;

 private:
  int32_t unit_;
  int32_t first_;
  int64_t start_;              // the unit's output before the writing
  std::vector<int64_t> ends_;  // ends_[k]: end of record first + k, counted from start_
};
void unit_close_all();  // end of a run: flush and close every file unit

// Writes one record (the text and '\n'). Units 5/6 are the console output, which shows each
// control byte of the text (below 32 but TAB, and 127) as "?"; a file gets the bytes as they are.
void wline(int32_t unit, std::string_view text);
// Writes whole records gathered by the caller: the text as it is, each record already ending in
// '\n'. For a writer that makes many short records at once (the plot file's points). On the
// console the line ends are kept and every other control byte is shown as "?".
void wlines(int32_t unit, std::string_view records);

// Reads one record (without its line end) into line. Returns read_ok, read_error or read_eof.
// For read_kind::answer the unit is normally iocom.isiu; the console output is flushed first.
int rline(int32_t unit, std::string& line, read_kind kind = read_kind::file);

// True once the keyboard has ended (or failed): a stop taken by default after that was not the
// user's choice, and the run's exit status says so.
bool console_input_ended();

// The one end of a run whose keyboard has ended under a question of the dialogue: the line
// " END OF STANDARD INPUT ==> STOPPING EXECUTION" on iocom.isou, the console flushed, and
// run_stop with status 1. The record reader calls it for an answer read from the keyboard;
// a prompt whose retries can no longer pause on the keyboard calls it too.
[[noreturn]] void end_of_keyboard();

// Called when a command file being read for answers ends: closes it as its end command does.
// The command-file module installs its own; the default (and an empty hook) closes the unit
// and restores the keyboard silently: isiu 5, lcomf false, lwito(2) true.
void set_command_file_end_hook(std::function<void()> hook);

}  // namespace tavrin
