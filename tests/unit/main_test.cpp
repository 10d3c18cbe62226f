#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/child.h"
#include "support/console.h"

namespace {

// A run whose console record could not be written (a full disk under a redirected log) must not
// report success: the user would keep a log that ends nowhere.
TEST(main_program, LostConsoleOutputIsAFailure) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  tavrin::test_dir dir;
  tavrin::write_file("quit.txt", "\n9999\n");
  const auto fine = tavrin::run_child({TAVRIN_BINARY}, {"quit.txt"});
  ASSERT_TRUE(fine.ended) << "no end within the limit (killed)";
  EXPECT_FALSE(fine.signalled);
  EXPECT_EQ(fine.status, 0);
  const auto full = tavrin::run_child({TAVRIN_BINARY}, {"quit.txt", "/dev/full", "/dev/null"});
  ASSERT_TRUE(full.ended) << "no end within the limit (killed)";
  EXPECT_FALSE(full.signalled);
  EXPECT_EQ(full.status, 1);
}

}  // namespace
