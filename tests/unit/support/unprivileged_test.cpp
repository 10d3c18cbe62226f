// The helper that runs a test's body as another user in a child process. The child is a copy of
// the whole test program: were it to return from the helper, it would run the rest of the test
// and the tests after it, as user 65534, beside the parent. Whatever its body does, the child
// ends right after it, and what went wrong there fails the parent's test.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/console.h"
#include "support/unprivileged.h"

namespace tavrin {
namespace {

// GoogleTest's fatal assertions return from a function that returns nothing.
void check_in_the_child() {
  EXPECT_EQ(2 + 2, 5) << "non-fatal in the child";
  ASSERT_EQ(1 + 1, 3) << "fatal in the child";
}

struct body_case {
  const char* what;
  std::string (*body)();
  bool ended;                         // the body gave its text back
  std::string text;                   // that text, where it did
  std::vector<std::string> messages;  // each in one failure of the parent's test
};

const body_case body_cases[] = {
    {"throws a standard exception",
     []() -> std::string { throw std::runtime_error("thrown in the body"); },
     false,
     {},
     {"thrown in the body"}},
    {"throws something else", []() -> std::string { throw 7; }, false, {}, {"threw"}},
    {"fails GoogleTest assertions",
     []() -> std::string {
       check_in_the_child();
       return "done";
     },
     true,
     "done",
     {"non-fatal in the child", "fatal in the child"}},
};

// Where the child came back into the test program: a mark in its folder, and out at once (the
// parent then sees status 3), before it can run anything else.
void leave_if_the_child(pid_t parent) {
  if (::getpid() == parent) return;
  std::ofstream("returned") << "the child returned from run_unprivileged\n";
  ::_exit(3);
}

TEST(run_unprivileged, TheChildEndsAfterItsBodyAndItsFailuresFailTheTest) {
  for (const body_case& c : body_cases) {
    SCOPED_TRACE(c.what);
    test_dir dir;
    const pid_t parent = ::getpid();
    testing::TestPartResultArray failures;
    unprivileged_result r;
    {
      const testing::ScopedFakeTestPartResultReporter reporter(
          testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
      try {
        r = run_unprivileged("user", c.body);
      } catch (...) {
        leave_if_the_child(parent);
        throw;
      }
      leave_if_the_child(parent);
    }
    EXPECT_FALSE(std::filesystem::exists("user/returned"))
        << "the child went on running the test program";
    if (r.ended && !r.ran) GTEST_SKIP() << r.text;
    EXPECT_EQ(r.ended, c.ended) << r.text;
    EXPECT_TRUE(r.ran);
    if (c.ended) {
      EXPECT_EQ(r.text, c.text);
    }
    std::string reported;
    for (int i = 0; i < failures.size(); ++i) {
      const testing::TestPartResult& f = failures.GetTestPartResult(i);
      EXPECT_TRUE(f.failed());
      reported += f.message();
      reported += "\n";
    }
    for (const std::string& m : c.messages) {
      EXPECT_NE(reported.find(m), std::string::npos) << m << " not in:\n" << reported;
    }
  }
}

// A body that ends well: its text, no failure.
TEST(run_unprivileged, ABodyThatEndsWellGivesItsText) {
  test_dir dir;
  const unprivileged_result r = run_unprivileged("user", [] { return std::string("text\n"); });
  ASSERT_TRUE(r.ended) << r.text;
  if (!r.ran) GTEST_SKIP() << r.text;
  EXPECT_EQ(r.text, "text\n");
}

}  // namespace
}  // namespace tavrin
