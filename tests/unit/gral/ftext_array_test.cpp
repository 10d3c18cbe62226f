#include "gral/ftext_array.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

// In static storage, as the event store keeps its texts: the start-up state is zero bytes, and
// must read as blank texts whichever way a slot is reached.
constinit ftext_array<4, 6> texts;

TEST(ftext_array, a_slot_reads_blank_until_written) {
  texts.clear();
  const auto& ro = texts;
  EXPECT_EQ(ro(6), "    ");  // never reached, read without being made
  texts(3) = "ab";           // makes slots 1 to 3
  EXPECT_EQ(ro(3), "ab  ");
  EXPECT_EQ(texts(5), "    ");  // makes slots 4 and 5 and leaves 3 as it was
  EXPECT_EQ(ro(3), "ab  ");
  for (long i : {1, 2, 4, 5, 6}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ro(i), "    ");
    EXPECT_EQ(texts(i), "    ");
  }
  texts(6) = "wxyz!";  // cut, as any text assignment
  EXPECT_EQ(ro(6), "wxyz");
}

// A routine that receives the first n texts indexes the storage directly: every slot it can
// reach is a text, blank where nothing was written, and none beyond n can be reached.
TEST(ftext_array, the_first_n_passed_on_are_blank_where_unwritten) {
  texts.clear();
  texts(2) = "cd";
  const fspan<const ftext<4>> five = texts.first(5);
  ASSERT_EQ(five.size(), 5);
  EXPECT_EQ(five(2), "cd  ");
  for (long i : {1, 3, 4, 5}) EXPECT_EQ(five(i), "    ") << i;
  EXPECT_EQ(&five(2), &texts(2));  // the slots themselves, not copies
  EXPECT_EQ(texts.first(0).size(), 0);
  EXPECT_EQ(texts.first(6)(6), "    ");
}

TEST(ftext_array, clear_brings_back_the_blank_start_up_state) {
  texts.clear();
  for (long i = 1; i <= 6; ++i) texts(i) = "full";
  texts.clear();
  const auto& ro = texts;
  for (long i = 1; i <= 6; ++i) EXPECT_EQ(ro(i), "    ") << i;
  const fspan<const ftext<4>> all = texts.first(6);
  for (long i = 1; i <= 6; ++i) EXPECT_EQ(all(i), "    ") << i;
  EXPECT_EQ(texts(4), "    ");
}

TEST(ftext_array, an_index_outside_the_capacity_is_a_programming_fault) {
  const auto& ro = texts;
  EXPECT_DEATH(texts(0), "ftext_array index 0 outside 1..6");
  EXPECT_DEATH(texts(7), "ftext_array index 7 outside 1..6");
  EXPECT_DEATH(ro(7), "ftext_array index 7 outside 1..6");
  EXPECT_DEATH(texts.first(7), "ftext_array count index 7 outside 1..6");
  EXPECT_DEATH(texts.first(-1), "ftext_array count index -1 outside 1..6");
  EXPECT_DEATH(texts.first(2)(3), "fspan index 3 outside 1..2");
}

}  // namespace
}  // namespace tavrin
