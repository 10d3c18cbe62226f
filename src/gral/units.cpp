#include "gral/units.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include "gral/sio.h"
#include "int_sys/fileid.h"

namespace tavrin {

namespace {

constexpr int32_t console_in = 5;
constexpr int32_t console_out = 6;
bool is_console(int32_t unit) { return unit == console_in || unit == console_out; }

std::istream* con_in = &std::cin;
std::ostream* con_out = &std::cout;

// Output is gathered here and written in blocks: one fwrite per line would make a 60000-event
// write slow, and a flush per line slower still. A block is no larger than this so that a full
// disk or a file-size limit shows while the output is being made, not only at the close.
constexpr std::size_t write_block = std::size_t{1} << 16;
constexpr std::size_t read_block = std::size_t{1} << 16;
constexpr auto max_record = static_cast<std::size_t>(max_record_bytes);

enum class direction { none, reading, writing };

// The UTF-8 byte-order mark (U+FEFF encoded).
constexpr std::string_view bom = "\xEF\xBB\xBF";
bool starts_with_bom(std::string_view text) { return text.substr(0, bom.size()) == bom; }

// Some file of the run could not be written whole (a write, flush or close refused).
bool run_output_lost = false;

struct file_unit {
  std::string name;
  // Where the name put the file when the unit was named: the file is known by it before its
  // stream is opened (at the first read or write), and after the file is removed.
  std::optional<file_place> place;
  std::FILE* fp = nullptr;
  direction dir = direction::none;
  std::string wbuf;      // pending output
  std::string rbuf;      // input read ahead
  std::size_t rpos = 0;  // next unread byte of rbuf
  bool at_eof = false;   // the file has no more bytes beyond rbuf
  bool failed = false;   // a write, flush or seek failed since the last report
  // The system refused output: what follows would come after a gap, so the file takes no more
  // and every later write fails at once.
  bool lost = false;
  bool overlong = false;  // the record just read was longer than max_record (and skipped)
  bool too_long = false;  // the last read failed for that reason (unit_line_too_long)
  int64_t lines_read = 0;  // records read since the stream was opened for reading
  std::string read_why;    // why the last read failed, for the frame that reports it
  int write_errno = 0;     // the system's error of the first output refused since the last report
  // The stream has just been opened for reading and nothing is read yet: a byte-order mark
  // there is skipped (see next_line).
  bool at_start = false;
  unit_output_count out;  // bytes handed to the unit and bytes the system took

  ~file_unit() {
    if (fp != nullptr) std::fclose(fp);
  }

  // The system refused output: the failure waits to be reported, the file takes nothing more,
  // and the run is marked as one that left a file not written whole.
  void mark_output_lost() {
    if (!failed) write_errno = errno;
    failed = true;
    lost = true;
    run_output_lost = true;
  }

  // Writes the pending output; false when the system refused part of it.
  bool drain() {
    if (wbuf.empty()) return true;
    if (lost) {
      wbuf.clear();
      failed = true;
      return false;
    }
    const std::size_t n = std::fwrite(wbuf.data(), 1, wbuf.size(), fp);
    out.reached += static_cast<int64_t>(n);
    if (n != wbuf.size()) mark_output_lost();
    wbuf.clear();
    return !failed;
  }

  // Offset in the file of the next unread byte.
  long read_offset() const {
    const long end = std::ftell(fp);
    return end - static_cast<long>(rbuf.size() - rpos);
  }

  void drop_stream() {
    if (fp != nullptr && std::fclose(fp) != 0) {
      if (dir == direction::writing) {
        mark_output_lost();
      } else {
        failed = true;
      }
    }
    fp = nullptr;
    dir = direction::none;
    at_start = false;
    rbuf.clear();
    rpos = 0;
    at_eof = false;
    lines_read = 0;
  }

  bool start_reading() {
    if (dir == direction::reading) return true;
    if (dir == direction::writing) {
      read_why = "the file is being written";
      return false;
    }
    // Only a regular file is read: a FIFO would block the open, a device never end.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(name, ec)) {
      read_why = "not a regular file";
      return false;
    }
    fp = std::fopen(name.c_str(), "rb");
    if (fp == nullptr) {
      read_why = std::strerror(errno);
      return false;
    }
    dir = direction::reading;
    at_start = true;
    return true;
  }

  bool start_writing() {
    if (dir == direction::writing) return true;
    if (dir == direction::reading) {
      // Writing after reading replaces what follows the records already read.
      const long keep = read_offset();
      drop_stream();
      std::error_code ec;
      std::filesystem::resize_file(name, static_cast<std::uintmax_t>(keep), ec);
      if (ec) {
        mark_output_lost();
        return false;
      }
      fp = std::fopen(name.c_str(), "ab");
    } else {
      fp = std::fopen(name.c_str(), "wb");
    }
    if (fp == nullptr) {
      mark_output_lost();
      return false;
    }
    dir = direction::writing;
    // The unit gathers its own blocks: unbuffered, the stream hands each block to the system
    // at once, so the count fwrite returns is what reached the file.
    std::setvbuf(fp, nullptr, _IONBF, 0);
    wbuf.reserve(write_block + 4096);
    return true;
  }

  // Appends to a record being read, unless it has grown too long: then it is dropped and the
  // rest of it is only skipped.
  void take(std::string& line, const char* p, std::size_t k) {
    if (overlong) return;
    if (line.size() + k > max_record) {
      overlong = true;
      line.clear();
      line.shrink_to_fit();
      return;
    }
    line.append(p, k);
  }

  // One record without its line end; false at end of file. A record longer than max_record
  // is consumed whole and reported through overlong.
  bool next_line(std::string& line) {
    line.clear();
    overlong = false;
    for (;;) {
      if (rpos >= rbuf.size()) {
        if (at_eof) return !line.empty() || overlong;
        rbuf.resize(read_block);
        const std::size_t n = std::fread(rbuf.data(), 1, read_block, fp);
        rbuf.resize(n);
        rpos = 0;
        if (n < read_block) at_eof = true;
        if (at_start) {
          // An editor that saves "UTF-8 with BOM" puts EF BB BF before the first record: read
          // as data it would make the first answer of a command file unreadable (and every
          // answer after it land one question late) and the first record of any other file
          // fail. Skipped once, at the start of the file only (again after a rewind, which
          // starts the file again); the same bytes anywhere else, or only part of them, are
          // data.
          at_start = false;
          if (starts_with_bom(rbuf)) rpos = bom.size();
        }
        if (n == 0) return !line.empty() || overlong;
      }
      const char* start = rbuf.data() + rpos;
      const std::size_t avail = rbuf.size() - rpos;
      const void* nl = std::memchr(start, '\n', avail);
      if (nl == nullptr) {
        take(line, start, avail);
        rpos = rbuf.size();
        continue;
      }
      const std::size_t len = static_cast<std::size_t>(static_cast<const char*>(nl) - start);
      take(line, start, len);
      rpos += len + 1;
      return true;
    }
  }
};

std::map<int32_t, std::unique_ptr<file_unit>>& units() {
  static std::map<int32_t, std::unique_ptr<file_unit>> table;
  return table;
}

// The unit found last: a writer asks for the same unit once per record (the plot file for
// every point). Forgotten when its unit is closed.
int32_t last_unit = 0;
file_unit* last_found = nullptr;

file_unit* find_unit(int32_t unit) {
  if (last_found != nullptr && last_unit == unit) return last_found;
  auto& t = units();
  auto it = t.find(unit);
  if (it == t.end()) return nullptr;
  last_unit = unit;
  last_found = it->second.get();
  return last_found;
}

void strip_cr(std::string& line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
}

// The console went away (the program reading it exited, a full disk under a redirection):
// the run cannot report anything more, so it ends as a forced stop; main flushes and closes
// every open file on the way out.
[[noreturn]] void console_lost() {
  std::fputs("tavrin: the console output could not be written\n", stderr);
  throw run_stop{1};
}

void flush_console() {
  con_out->flush();
  if (!*con_out) console_lost();
}

// Closes a command file that ran out, as its end command does, silently.
void default_command_file_end(int32_t unit) {
  unit_close(unit);
  iocom.isiu = console_in;
  iocom.lcomf = false;
  iocom.lwito(2) = true;
}

std::function<void()>& command_file_end_hook() {
  static std::function<void()> hook;
  return hook;
}

bool con_ended = false;
// No record has been read yet from the console input bound now. Standard input piped from a
// file saved "UTF-8 with BOM" starts with the mark as a command file does: it is skipped from
// the first record only, as there. The process's own standard input is at its start only until
// its first read.
bool con_at_start = true;
bool cin_read = false;

std::string* con_held = nullptr;
void (*con_release)() = nullptr;

void (*con_drop_release)() = nullptr;

int read_console(std::string& line, read_kind kind) {
  if (con_held != nullptr && con_release != nullptr) con_release();
  if (con_drop_release != nullptr) con_drop_release();
  flush_console();
  line.clear();
  if (con_in == &std::cin) cin_read = true;
  if (!std::getline(*con_in, line) && (con_in->bad() || line.empty())) {
    con_at_start = false;
    con_ended = true;
    // A keyboard that failed gives nothing more, like one that ended: asking again would
    // spin without ever consuming input.
    if (!con_in->bad()) con_in->clear(con_in->rdstate() & ~std::ios::failbit);
    if (kind == read_kind::answer) end_of_keyboard();
    return kind == read_kind::file && con_in->bad() ? read_error : read_eof;
  }
  if (con_at_start && starts_with_bom(line)) line.erase(0, bom.size());
  con_at_start = false;
  strip_cr(line);
  return read_ok;
}

}  // namespace

bool console_input_ended() { return con_ended; }

// The keyboard ran dry while a question waits for its answer: the run cannot go on.
void end_of_keyboard() {
  wline(iocom.isou, " END OF STANDARD INPUT ==> STOPPING EXECUTION");
  flush_console();
  throw run_stop{1};
}

void console_hold(std::string* held, void (*release)()) {
  con_held = held;
  con_release = held != nullptr ? release : nullptr;
}

void console_drop(void (*release)()) { con_drop_release = release; }

bool console_dropped(int32_t unit) { return con_drop_release != nullptr && is_console(unit); }

void bind_console(std::istream* in, std::ostream* out) {
  con_ended = false;
  con_in = in != nullptr ? in : &std::cin;
  con_out = out != nullptr ? out : &std::cout;
  con_at_start = con_in != &std::cin || !cin_read;
}

void reset_console() {
  con_out->flush();
  con_ended = false;
  con_in = &std::cin;
  con_out = &std::cout;
  con_at_start = !cin_read;
}

namespace {
// Names arrive in blank-padded text fields: trailing blanks are not part of the name.
std::string_view without_trailing_blanks(std::string_view name) {
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return name;
}
}  // namespace

int32_t unit_holding(std::string_view name, int32_t unit) {
  name = without_trailing_blanks(name);
  if (name.empty()) return 0;
  const std::optional<file_identity> wanted = file_identity_of(name);
  if (wanted && !wanted->regular) return 0;
  const std::optional<file_place> wanted_place = file_place_of(name);
  for (const auto& [number, u] : units()) {
    if (number == unit) continue;
    bool same = false;
    if (wanted && u->fp != nullptr) {
      // The stream's file, which may have been renamed since; a file made anew under the name
      // after the stream's was removed is another file.
      const std::optional<file_identity> held = file_identity_of(u->fp);
      same = held && wanted->same_file(*held);
    } else {
      // The place taken when the unit was named, which needs no file to be there (one removed
      // since, or not yet written): a name that was not held because the file had gone would
      // have a second unit create it afresh, and the first one write over it later.
      same = wanted_place && u->place ? *wanted_place == *u->place : u->name == name;
      if (!same && wanted) {
        // Another link to the unit's file.
        const std::optional<file_identity> held = file_identity_of(u->name);
        same = held && wanted->same_file(*held);
      }
    }
    if (same) return number;
  }
  return 0;
}

int unit_open(int32_t unit, std::string_view name, open_status status, std::string* why) {
  // The reason the system gave, or the rule that refused the name, for the opener's frame.
  const auto refused = [why](std::string_view reason, int rc = 1) {
    if (why != nullptr) *why = reason;
    return rc;
  };
  const auto system_refused = [&refused](int err) { return refused(std::strerror(err)); };
  name = without_trailing_blanks(name);
  if (is_console(unit)) return refused("the console is not opened as a file");
  if (name.empty()) return refused("no file name given");
  if (status != open_status::old_file && unit_holding(name, unit) != 0)
    return refused("the file is open on another unit", open_held);
  if (find_unit(unit) != nullptr) unit_close(unit);
  const std::string path(name);
  std::error_code ec;
  const auto st = std::filesystem::status(path, ec);
  const bool exists = std::filesystem::exists(st);
  // A folder opens as a stream on some systems, but it holds no records to read or write.
  if (exists && std::filesystem::is_directory(st)) return system_refused(EISDIR);
  switch (status) {
    case open_status::old_file:
      // A file to read must be a regular file: a FIFO would block, a device such as /dev/zero
      // never end. (Output may still go to a device such as /dev/null.)
      if (!exists) return system_refused(ec ? ec.value() : ENOENT);
      if (!std::filesystem::is_regular_file(st)) return refused("not a regular file");
      break;
    case open_status::new_file:
      if (exists) return system_refused(EEXIST);
      break;
    case open_status::unknown:
      break;
  }
  if (exists && !std::filesystem::is_regular_file(st)) {
    // A device or FIFO to be written (/dev/null): never opened to probe it, which could block.
    if (::access(path.c_str(), W_OK) != 0) return system_refused(errno);
  } else if (exists) {
    // An existing file must at least be readable; it is written only when first written to.
    std::FILE* probe = std::fopen(path.c_str(), "rb");
    if (probe == nullptr) return system_refused(errno);
    std::fclose(probe);
  } else {
    // A new file exists from its opening on, as an empty file, even if nothing is written.
    std::FILE* probe = std::fopen(path.c_str(), "wb");
    if (probe == nullptr) return system_refused(errno);
    if (std::fclose(probe) != 0) return system_refused(errno);
  }
  auto u = std::make_unique<file_unit>();
  u->name = path;
  u->place = file_place_of(path);
  units()[unit] = std::move(u);
  return 0;
}

bool unit_is_open(int32_t unit) { return find_unit(unit) != nullptr; }

std::string unit_name(int32_t unit) {
  const file_unit* u = find_unit(unit);
  return u == nullptr ? std::string() : u->name;
}

int unit_flush(int32_t unit) {
  if (is_console(unit)) {
    con_out->flush();
    return con_out->good() ? 0 : 1;
  }
  file_unit* u = find_unit(unit);
  if (u == nullptr) return 0;
  if (u->dir == direction::writing) {
    u->drain();
    if (std::fflush(u->fp) != 0) u->mark_output_lost();
  }
  const bool failed = u->failed;
  u->failed = false;
  return failed ? 1 : 0;
}

bool unit_output_lost() { return run_output_lost; }

bool unit_write_failed(int32_t unit) {
  const file_unit* u = is_console(unit) ? nullptr : find_unit(unit);
  return u != nullptr && u->failed;
}

int unit_close(int32_t unit, std::string* why) {
  if (is_console(unit)) return 0;
  file_unit* u = find_unit(unit);
  if (u == nullptr) return 0;
  if (u->dir == direction::writing) u->drain();
  u->drop_stream();
  const bool failed = u->failed;
  if (failed && why != nullptr) {
    *why = u->write_errno != 0 ? std::strerror(u->write_errno) : "the file could not be written";
  }
  if (last_found == u) last_found = nullptr;
  units().erase(unit);
  return failed ? 1 : 0;
}

int64_t unit_lines_read(int32_t unit) {
  const file_unit* u = is_console(unit) ? nullptr : find_unit(unit);
  return u == nullptr ? 0 : u->lines_read;
}

std::string unit_read_why(int32_t unit) {
  const file_unit* u = is_console(unit) ? nullptr : find_unit(unit);
  if (u == nullptr) return "the file is not open";
  return u->read_why.empty() ? "the file could not be read" : u->read_why;
}

bool unit_line_too_long(int32_t unit) {
  const file_unit* u = is_console(unit) ? nullptr : find_unit(unit);
  return u != nullptr && u->too_long;
}

void unit_rewind(int32_t unit) {
  file_unit* u = find_unit(unit);
  if (u == nullptr) return;
  if (u->dir == direction::writing) u->drain();
  // The next use decides the direction again: a read starts at the first record, a write
  // replaces the file.
  u->drop_stream();
}

unit_output_count unit_output(int32_t unit) {
  const file_unit* u = is_console(unit) ? nullptr : find_unit(unit);
  return u == nullptr ? unit_output_count{} : u->out;
}

record_ends::record_ends(int32_t unit, int32_t first)
    : unit_(unit), first_(first), start_(unit_output(unit).given) {}

void record_ends::note() { ends_.push_back(handed()); }

void record_ends::note_at(int64_t offset) { ends_.push_back(offset); }

int64_t record_ends::handed() const { return unit_output(unit_).given - start_; }

int32_t record_ends::first_not_whole() const {
  const int64_t reached = unit_output(unit_).reached - start_;
  const auto lost = std::upper_bound(ends_.begin(), ends_.end(), reached);
  const auto k =
      lost != ends_.end() ? lost - ends_.begin() : static_cast<std::ptrdiff_t>(ends_.size()) - 1;
  return first_ + static_cast<int32_t>(std::max<std::ptrdiff_t>(k, 0));
}

void unit_close_all() {
  std::vector<int32_t> open;
  for (const auto& [unit, u] : units()) open.push_back(unit);
  for (int32_t unit : open) unit_close(unit);
  con_out->flush();
}

namespace {
// A control byte: below 32 but TAB, and DEL.
bool control_byte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return (b < 32 && b != '\t') || b == 127;
}

// Every line the console shows passes here, whatever wrote it: a prompt's echo, a frame, a
// listing, a name typed or read from a file. A control byte from a file or an answer (ESC, an
// OSC sequence ended by BEL, a bare CR) could ring the bell, move the cursor or retitle the
// terminal, so each one is shown as "?", one for one, and the columns stay where they were.
// The system's own texts hold none. A record written with wline is one line: a line end inside
// it is shown as "?" too; a block handed to wlines keeps its line ends, which end its records.
// Files never pass here and keep their bytes.
void put_console(std::string_view text, bool end_line) {
  const auto shown_as_is = [end_line](char c) {
    return !control_byte(c) || (!end_line && c == '\n');
  };
  if (std::all_of(text.begin(), text.end(), shown_as_is)) {
    con_out->write(text.data(), static_cast<std::streamsize>(text.size()));
  } else {
    std::string shown(text);
    for (char& c : shown) {
      if (!shown_as_is(c)) c = '?';
    }
    con_out->write(shown.data(), static_cast<std::streamsize>(shown.size()));
  }
  if (end_line) con_out->put('\n');
  if (!*con_out) console_lost();
}

// One or more records onto a unit: text, then a line end when end_line (a gathered block
// carries its own line ends).
void put_records(int32_t unit, std::string_view text, bool end_line) {
  if (console_dropped(unit)) return;
  if (is_console(unit) && con_held != nullptr) {
    // Released later as a block, whose line ends end its records: a line end inside one record
    // is shown as "?" now, as the writer would show it.
    const std::size_t from = con_held->size();
    con_held->append(text);
    if (end_line) {
      std::replace(con_held->begin() + static_cast<std::ptrdiff_t>(from), con_held->end(), '\n',
                   '?');
      con_held->push_back('\n');
    }
    return;
  }
  if (is_console(unit)) {
    put_console(text, end_line);
    return;
  }
  file_unit* u = find_unit(unit);
  if (u == nullptr) return;
  if (u->lost || !u->start_writing()) {
    u->failed = true;
    return;
  }
  u->wbuf.append(text);
  if (end_line) u->wbuf.push_back('\n');
  u->out.given += static_cast<int64_t>(text.size()) + (end_line ? 1 : 0);
  if (u->wbuf.size() >= write_block) u->drain();
}
}  // namespace

void wline(int32_t unit, std::string_view text) { put_records(unit, text, true); }

void wlines(int32_t unit, std::string_view records) { put_records(unit, records, false); }

int rline(int32_t unit, std::string& line, read_kind kind) {
  if (is_console(unit)) return read_console(line, kind);
  line.clear();
  file_unit* u = find_unit(unit);
  if (u == nullptr) return read_error;
  u->too_long = false;
  if (!u->start_reading()) return read_error;
  if (u->next_line(line) && std::ferror(u->fp) == 0) {
    ++u->lines_read;
    if (u->overlong) {
      u->too_long = true;
      u->read_why = "a line longer than 1048576 bytes";
      static_assert(max_record_bytes == 1048576);
      return read_error;
    }
    strip_cr(line);
    return read_ok;
  }
  if (kind != read_kind::answer) {
    if (std::ferror(u->fp) == 0) return read_eof;
    u->read_why = std::string("the system could not read the file: ") + std::strerror(errno);
    return read_error;
  }
  // The command file ended (or can no longer be read) before the dialogue did: close it; the
  // prompt then asks its question again, from the keyboard.
  if (command_file_end_hook()) {
    command_file_end_hook()();
    if (unit_is_open(unit)) unit_close(unit);
  } else {
    default_command_file_end(unit);
  }
  if (iocom.isiu == unit) iocom.isiu = console_in;
  return read_reask;
}

void set_command_file_end_hook(std::function<void()> hook) {
  command_file_end_hook() = std::move(hook);
}

}  // namespace tavrin
