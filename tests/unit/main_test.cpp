#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace {

int run_shell(const std::string& cmd) {
  const int rc = std::system(cmd.c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// A run whose console record could not be written (a full disk under a redirected log) must not
// report success: the user would keep a log that ends nowhere.
TEST(main_program, LostConsoleOutputIsAFailure) {
  const std::string bin = TAVRIN_BINARY;
  EXPECT_EQ(run_shell("printf '\\n9999\\n' | '" + bin + "' > /dev/null 2>&1"), 0);
  EXPECT_EQ(run_shell("printf '\\n9999\\n' | '" + bin + "' > /dev/full 2>/dev/null"), 1);
}

}  // namespace
