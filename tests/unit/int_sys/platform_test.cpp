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
  if (auto k = system_kernel_name()) {
    EXPECT_FALSE(k->empty());
    EXPECT_EQ(k->find(' '), std::string::npos);
  }
  if (auto hz = system_clock_hz()) {
    EXPECT_GT(*hz, 1000000);  // above 1 MHz
  }
}

TEST(platform, QueriesAreReplaceableAndRestored) {
  platform().login_name = [] { return std::optional<std::string>("tester"); };
  EXPECT_EQ(platform().login_name(), "tester");
  reset_platform();
  EXPECT_EQ(platform().login_name(), system_login_name());
}

}  // namespace
}  // namespace tavrin
