/*
 * Answers the run's questions to the system: the local time, a packed kernel version word, a
 * processor code and the clock rate. platform() holds one table of these queries, filled from the
 * system functions on first use. Callers may assign to it through the reference, and
 * reset_platform puts the system functions back. The version and processor parsers take plain
 * text, apart from the uname calls that feed them. ignore_write_signals makes refused writes come
 * back as errors.
 */
#include "int_sys/platform.h"

#include <sys/utsname.h>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <fstream>
#include <string_view>

namespace tavrin {

namespace {

platform_queries defaults() {
  return {system_now, system_version_word, system_processor_type, system_clock_hz};
}

// A decimal count written with an optional fraction, times 10^scale, in 64 bits: "2400.000"
// MHz with scale 6 is 2400000000 Hz. Digits beyond the scale are dropped.
std::optional<int64_t> scaled_decimal(std::string_view t, int scale) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  int64_t v = 0;
  std::size_t i = 0;
  bool any = false;
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
    // An integer part past 2^40 is refused rather than accumulated further.
    if (v > (int64_t{1} << 40)) return std::nullopt;
    v = v * 10 + (t[i] - '0');
    any = true;
  }
  if (!any) return std::nullopt;
  int kept = 0;
  if (i < t.size() && t[i] == '.') {
    ++i;
    // Fraction digits past the scale are cut, not rounded: "1.23456" with scale 3 gives 1234.
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9' && kept < scale; ++i, ++kept) {
      v = v * 10 + (t[i] - '0');
    }
  }
  // Pads a short fraction: "1.5" with scale 3 is 15, then 1500.
  for (; kept < scale; ++kept) v *= 10;
  return v;
}

}  // namespace

void ignore_write_signals() {
  // With SIGPIPE and SIGXFSZ ignored, writing to a closed pipe or past the file-size limit fails
  // with an error return instead of ending the process.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

platform_queries& platform() {
  static platform_queries q = defaults();
  return q;
}

void reset_platform() { platform() = defaults(); }

local_time system_now() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  // tm_year counts from 1900 and tm_mon from 0, hence the offsets.
  localtime_r(&t, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::optional<int32_t> version_word_of(std::string_view release) {
  // Up to three numbers separated by points; what follows them ("-18-amd64") is not read.
  int32_t part[3] = {0, 0, 0};
  std::size_t i = 0;
  for (int k = 0; k < 3; ++k) {
    if (k > 0) {
      if (i >= release.size() || release[i] != '.') break;
      ++i;
    }
    const std::size_t start = i;
    int64_t v = 0;
    for (; i < release.size() && release[i] >= '0' && release[i] <= '9'; ++i) {
      // Each part is capped at 1000 while read, so a long digit run cannot overflow.
      v = std::min<int64_t>(v * 10 + (release[i] - '0'), 1000);
    }
    // The first part must have digits; a later one that is missing stays 0, so "6" gives 6, 0, 0.
    if (i == start) {
      if (k == 0) return std::nullopt;
      break;
    }
    part[k] = static_cast<int32_t>(v);
  }
  const int32_t major = std::min(part[0], 99);
  const int32_t minor = std::min(part[1], 9);
  const int32_t patch = std::min(part[2], 9);
  // "5.15.0" gives major 5, minor 15 capped to 9 and patch 0, so 0x0590.
  return ((major / 10) << 12) | ((major % 10) << 8) | (minor << 4) | patch;
}

int32_t processor_code_of(std::string_view machine) {
  static constexpr std::string_view x86[] = {"x86_64", "amd64", "x86", "i386",
                                             "i486",   "i586",  "i686"};
  for (std::string_view m : x86) {
    if (machine == m) return cput_i586;
  }
  // Other names are packed as their first four bytes, high byte first and padded with blanks:
  // "arm" is 'a','r','m',' '.
  uint32_t code = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    const unsigned char ch = k < machine.size() ? static_cast<unsigned char>(machine[k]) : ' ';
    code = (code << 8) | ch;
  }
  return static_cast<int32_t>(code);
}

std::optional<int32_t> system_version_word() {
  utsname u{};
  if (uname(&u) != 0) return std::nullopt;
  return version_word_of(u.release);
}

std::optional<int32_t> system_processor_type() {
  utsname u{};
  // An empty machine name gives no code.
  if (uname(&u) != 0 || u.machine[0] == '\0') return std::nullopt;
  return processor_code_of(u.machine);
}

std::optional<int64_t> system_clock_hz() {
  // The rated maximum first (kHz), as it does not move with the load; then the current
  // rate that /proc/cpuinfo shows on machines without frequency scaling (MHz).
  {
    std::ifstream f("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    std::string line;
    if (f && std::getline(f, line)) {
      // This file is in kHz, hence scale 3; a zero or unreadable value falls through to
      // /proc/cpuinfo.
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
    // The first "cpu MHz" line with a positive value wins; scale 6 turns MHz into Hz.
    if (auto hz = scaled_decimal(l.substr(colon + 1), 6); hz && *hz > 0) return hz;
  }
  return std::nullopt;
}

}  // namespace tavrin
