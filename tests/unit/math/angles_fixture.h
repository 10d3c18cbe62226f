#pragma once
// A test suite whose kernels need the angle records: sets them once, its heading captured.

#include <gtest/gtest.h>

#include "math/anglelib.h"
#include "support/console.h"

namespace tavrin {

class angles_set : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    console_capture quiet;
    trigoset();
  }
};

}  // namespace tavrin
