#pragma once
// A test's body run as an unprivileged user, in a child process:
//
//   const unprivileged_result r = run_unprivileged("user", [] { return report_of_opens(); });
//   ASSERT_TRUE(r.ended) << "the child did not end within the limit, or failed: " << r.text;
//   if (!r.ran) GTEST_SKIP() << r.text;
//   EXPECT_EQ(r.text, want);

#include <functional>
#include <string>

namespace tavrin {

// Runs `body` in a child process inside `folder` (a folder of the current one) and gives back
// its text. Root may read and write any file, and CI runs as root: where this process is root,
// the folder is given to the unprivileged identity 65534 (nobody) and the child gives up root
// for it before the body runs, so that a test of a refused permission runs there too. `ran` is
// false, with the reason in `text`, only where root cannot change its identity (a user
// namespace without that one): the test then skips.
//
// The child is a copy of the whole test program, and ends with _exit right after the body
// whatever the body does: were it to return from here, it would go on with the rest of the test
// and the tests after it, as user 65534, beside the parent. A body that throws ends it as well,
// and what the child's GoogleTest assertions report, fatal or not, would be lost with it: both
// are sent back and fail the calling test here, with their messages (`ended` is then false for
// a body that threw, which gave no text). The child makes no thread and is waited for within
// the limit of the child helpers (`ended` false past it).
struct unprivileged_result {
  bool ended = false;
  bool ran = false;
  std::string text;
};
unprivileged_result run_unprivileged(const std::string& folder,
                                     const std::function<std::string()>& body);

}  // namespace tavrin
