#include "int_sys/platform.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

// The machine's own answers: only their form can be checked.
TEST(platform, MachineAnswersHaveTheirForm) {
  const local_time t = system_now();
  EXPECT_GE(t.year, 2000);
  EXPECT_GE(t.month, 1);
  EXPECT_LE(t.month, 12);
  EXPECT_LE(t.second, 60);
  if (auto v = system_version_word()) {
    EXPECT_GE(*v, 0x0100);  // a kernel major of at least 1
    EXPECT_LE(*v, 0x9999);
  }
  if (auto hz = system_clock_hz()) {
    EXPECT_GT(*hz, 1000000);  // above 1 MHz
  }
}

// The version word in the original service's layout: 10.5.8 is 0x1058 (the documented
// example); the major as two decimal digits in the high byte, minor and patch one digit each,
// capped at 9.
TEST(platform, VersionWordOfRelease) {
  struct {
    const char* release;
    int32_t word;
  } const cases[] = {
      {"10.5.8", 0x1058},
      {"6.1.0-18-amd64", 0x0610},
      {"6.18.44-fc-v1607", 0x0699},
      {"5.15", 0x0590},
      {"4", 0x0400},
      {"2.6.32.71", 0x0269},
      {"120.1.1", 0x9911},
      {"6.x", 0x0600},
      {"6.1.", 0x0610},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.release);
    EXPECT_EQ(version_word_of(c.release), std::optional<int32_t>(c.word));
  }
  EXPECT_EQ(version_word_of(""), std::nullopt);
  EXPECT_EQ(version_word_of("linux"), std::nullopt);
}

TEST(platform, ProcessorCodeOfMachine) {
  EXPECT_EQ(cput_i586, 0x69353836);  // 'i', '5', '8', '6'
  for (const char* m : {"x86_64", "i686", "i386", "amd64"}) {
    EXPECT_EQ(processor_code_of(m), cput_i586) << m;
  }
  EXPECT_EQ(processor_code_of("aarch64"), 0x61617263);  // 'aarc'
  EXPECT_EQ(processor_code_of("ppc"), 0x70706320);      // 'ppc '
}

TEST(platform, QueriesAreReplaceableAndRestored) {
  platform().processor_type = [] { return std::optional<int32_t>(264); };
  EXPECT_EQ(platform().processor_type(), 264);
  reset_platform();
  EXPECT_EQ(platform().processor_type(), system_processor_type());
}

}  // namespace
}  // namespace tavrin
