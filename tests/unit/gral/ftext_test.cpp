/*
 * Checks that ftext pads and cuts on assignment and is indexed from 1, and that farray's 1-based
 * and 0-based accessors agree.
 */
#include "gral/ftext.h"

#include <gtest/gtest.h>

#include "gral/farray.h"

namespace tavrin {
namespace {

TEST(ftext, AssignCutsAndPads) {
  ftext<5> t;
  EXPECT_EQ(t.view(), "     ");
  t = "ab";
  EXPECT_EQ(t.view(), "ab   ");
  t = "abcdefg";
  EXPECT_EQ(t.view(), "abcde");
  EXPECT_EQ(t(1), 'a');
}

TEST(farray, OneBasedAndZeroBasedAgree) {
  farray<int, 3> a;
  a(1) = 7;
  a(3) = 9;
  EXPECT_EQ(a[0], 7);
  EXPECT_EQ(a[2], 9);
  farray2<float, 4, 2> m;
  m(2, 2) = 1.5f;
  // m(2, 2) is element [1] of column 2.
  EXPECT_EQ(m.column(2)[1], 1.5f);
}

}  // namespace
}  // namespace tavrin
