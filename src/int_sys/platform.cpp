#include "int_sys/platform.h"

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <charconv>
#include <ctime>
#include <fstream>
#include <string_view>

namespace tavrin {

namespace {

platform_queries defaults() {
  return {system_now, system_kernel_name, system_machine_name, system_clock_hz, system_login_name};
}

// A decimal count written with an optional fraction, times 10^scale, in 64 bits: "2400.000"
// MHz with scale 6 is 2400000000 Hz. Digits beyond the scale are dropped.
std::optional<int64_t> scaled_decimal(std::string_view t, int scale) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  int64_t v = 0;
  std::size_t i = 0;
  bool any = false;
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
    if (v > (int64_t{1} << 40)) return std::nullopt;
    v = v * 10 + (t[i] - '0');
    any = true;
  }
  if (!any) return std::nullopt;
  int kept = 0;
  if (i < t.size() && t[i] == '.') {
    ++i;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9' && kept < scale; ++i, ++kept) {
      v = v * 10 + (t[i] - '0');
    }
  }
  for (; kept < scale; ++kept) v *= 10;
  return v;
}

}  // namespace

platform_queries& platform() {
  static platform_queries q = defaults();
  return q;
}

void reset_platform() { platform() = defaults(); }

local_time system_now() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::optional<std::string> system_kernel_name() {
  utsname u{};
  if (uname(&u) != 0) return std::nullopt;
  // The release's first two numbers: "6.1.0-18-amd64" gives "6.1".
  std::string_view rel(u.release);
  std::size_t end = 0;
  int dots = 0;
  while (end < rel.size()) {
    const char ch = rel[end];
    if (ch == '.') {
      if (++dots == 2) break;
    } else if (ch < '0' || ch > '9') {
      break;
    }
    ++end;
  }
  return std::string(u.sysname) + std::string(rel.substr(0, end));
}

std::optional<std::string> system_machine_name() {
  utsname u{};
  if (uname(&u) != 0 || u.machine[0] == '\0') return std::nullopt;
  return std::string(u.machine);
}

std::optional<int64_t> system_clock_hz() {
  // The rated maximum first (kHz), as it does not move with the load; then the current
  // rate that /proc/cpuinfo shows on machines without frequency scaling (MHz).
  {
    std::ifstream f("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    std::string line;
    if (f && std::getline(f, line)) {
      if (auto khz = scaled_decimal(line, 3); khz && *khz > 0) return khz;
    }
  }
  std::ifstream f("/proc/cpuinfo");
  std::string line;
  while (f && std::getline(f, line)) {
    const std::string_view l(line);
    if (l.rfind("cpu MHz", 0) != 0) continue;
    const std::size_t colon = l.find(':');
    if (colon == std::string_view::npos) continue;
    if (auto hz = scaled_decimal(l.substr(colon + 1), 6); hz && *hz > 0) return hz;
  }
  return std::nullopt;
}

std::optional<std::string> system_login_name() {
  char buf[256];
  if (getlogin_r(buf, sizeof buf) == 0 && buf[0] != '\0') return std::string(buf);
  // No controlling terminal (a pipe, a batch job): the account the process runs as.
  passwd pw{};
  passwd* res = nullptr;
  char pbuf[4096];
  if (getpwuid_r(getuid(), &pw, pbuf, sizeof pbuf, &res) == 0 && res != nullptr &&
      res->pw_name != nullptr && res->pw_name[0] != '\0') {
    return std::string(res->pw_name);
  }
  return std::nullopt;
}

}  // namespace tavrin
