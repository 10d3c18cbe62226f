#pragma once
// The platform behind the run record: the local date and time, the pieces of the system
// description and the login name. Each query is one replaceable function, so tests can set
// any piece (or make it fail) without touching the machine.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tavrin {

struct local_time {
  int year, month, day;      // four-digit year, 1-12, 1-31
  int hour, minute, second;  // 24-hour clock
};

struct platform_queries {
  std::function<local_time()> now;
  // The kernel's name and its release major.minor, e.g. "Linux6.1".
  std::function<std::optional<std::string>()> system_name;
  // The machine name, e.g. "x86_64".
  std::function<std::optional<std::string>()> processor_name;
  // The processor's clock rate in hertz.
  std::function<std::optional<int64_t>()> clock_hz;
  // The login name of the process.
  std::function<std::optional<std::string>()> login_name;
};

// The queries in force; tests assign single members and call reset_platform() afterwards.
platform_queries& platform();
void reset_platform();

// The machine's own answers, for the defaults and for tests that look at them.
local_time system_now();
std::optional<std::string> system_kernel_name();
std::optional<std::string> system_machine_name();
std::optional<int64_t> system_clock_hz();
std::optional<std::string> system_login_name();

}  // namespace tavrin
