#pragma once
// The run record (which program and module, on what system, since when), the services that
// give the date, time, user and system description, the run banner and the end-of-run frame.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "gral/ftext.h"
#include "gral/headtail.h"

namespace tavrin {

struct runinfocom_rec {
  ftext<11> cmainnam;  // main program name
  ftext<11> csubnam;   // module that last recorded itself
  ftext<4> cmainver;
  ftext<4> csubver;
  ftext<10> cmaindat;  // dd-mm-yyyy
  ftext<10> csubdat;
  ftext<10> cusernam;
  ftext<25> chostnam;  // system description
  ftext<10> crundat;   // yyyy-mm-dd at the start of the run
  ftext<8> cruntim;    // hh:mm:ss at the start of the run

  void clear() { *this = runinfocom_rec{}; }
};

extern runinfocom_rec runinfocom;

// Fills the main program's identity, the run date and time, the user and the system.
void smaininfo(const routine_id& id, int32_t inter);
// Records the module whose menu is entered (the two integers are not used).
void ssubinfo(const routine_id& id, int32_t i1, int32_t i2);

void c10date(std::span<char> cdate);  // yyyy-mm-dd, local
void c8time(std::span<char> ctime);   // hh:mm:ss, local, 24-hour clock
void username(std::span<char> cuser);
void hostname(std::span<char> chost);

// The system description from the three query responses, each absent when its query failed:
// "MacOS" and the version word in Z4 (9 columns), the processor name (8) and the clock (6),
// joined by hyphens; the fall-backs "MacOS?", "CPU?" and "?MHz".
std::string system_description(std::optional<int32_t> sysv, std::optional<int32_t> cput,
                               std::optional<int64_t> clock_hz);
// The processor name of a 'cput' code: the 68k and PowerPC codes, 'i586' is "i86", any other
// code "CPU????".
std::string processor_piece(int32_t code);
// The clock piece: "450MHz" below 1 GHz (count truncated), "1.8GHz" from 1 GHz on.
std::string clock_piece(int64_t hz);

// The run banner; waits for one record from iocom.isiu. The end of the keyboard, or a read
// error, ends the run (status 1).
void progheadbc(const routine_id& id);
// The end-of-run frame, with a figure chosen by the last digit of the time.
void maintail(const routine_id& id);

}  // namespace tavrin
