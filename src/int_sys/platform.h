#pragma once
// The platform behind the run record: the local date and time and the pieces of the system
// description. Each query is one replaceable function, so tests can set any piece (or make it
// fail) without touching the machine. The user name is a fixed text: nothing asks for it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tavrin {

struct local_time {
  int year, month, day;      // four-digit year, 1-12, 1-31
  int hour, minute, second;  // 24-hour clock
};

// The three answers the system description is made of, as the system-information service of
// the original platform gave them (selectors 'sysv', 'cput' and 'pclk'): each query either
// fails (no value) or returns its response word.
struct platform_queries {
  std::function<local_time()> now;
  // 'sysv': the system version word, major in the high byte, then minor and patch one
  // hexadecimal digit each (10.5.8 is 0x1058). Here made from the kernel release.
  std::function<std::optional<int32_t>()> system_version;
  // 'cput': the processor type code; an x86 processor answers the code 'i586'.
  std::function<std::optional<int32_t>()> processor_type;
  // 'pclk': the processor's clock rate in hertz.
  std::function<std::optional<int64_t>()> clock_hz;
};

// A write to a pipe whose reader has gone (SIGPIPE) or past the file-size limit (SIGXFSZ) fails
// with an error, as a full disk does, instead of killing the run: the failed write is reported
// and the files are closed as they are. Called once, at the start of the run.
void ignore_write_signals();

// The queries in force; tests assign single members and call reset_platform() afterwards.
platform_queries& platform();
void reset_platform();

// The processor code of an x86 processor: the four characters 'i586' as one 32-bit word.
inline constexpr int32_t cput_i586 = ('i' << 24) | ('5' << 16) | ('8' << 8) | '6';

// The machine's own answers, for the defaults and for tests that look at them.
local_time system_now();
std::optional<int32_t> system_version_word();
std::optional<int32_t> system_processor_type();
std::optional<int64_t> system_clock_hz();

// The version word of a kernel release text such as "6.1.0-18-amd64": the major as two
// decimal digits in the high byte (capped at 99), minor and patch as one digit each (capped
// at 9); "6.1.0" gives 0x0610. No value when the release does not start with a number.
std::optional<int32_t> version_word_of(std::string_view release);
// The processor code of a machine name: 'i586' for any x86 ("x86_64", "i686", "amd64"),
// otherwise the name's first four characters as one word, which no processor of the table has.
int32_t processor_code_of(std::string_view machine);

}  // namespace tavrin
