#include "gral/setup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/console.h"

namespace tavrin {
namespace {

constexpr routine_id id_probe{"probe      ", " 1.0", "01-01-2000"};

// The rule of the set-ups that announce at 4 and 5: which steps run for each inter, against the
// protocol's table (0,1 the caller's value, 2,3 the stored one, 4,5 the default; even values ask;
// every value stores).
TEST(announce_4_5_rule, StartsAnnouncesAsksAndStoresByInter) {
  struct case_ {
    int32_t inter;
    int32_t start;  // the value the steps see first
    bool announced;
    bool asked;
  };
  const case_ cases[] = {
      {0, 7, false, true}, {1, 7, false, false}, {2, 20, false, true}, {3, 20, false, false},
      {4, 11, true, true}, {5, 11, true, false}, {6, 7, false, true},  {7, 7, false, false},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.inter);
    console_capture con;
    bool announced = false;
    bool asked = false;
    int32_t seen = 0;
    int32_t stored = 20;
    setup_steps<int32_t> s{id_probe, stored, 11, {}, {}, {}, {}};
    s.announce = [&](const int32_t& v) {
      announced = true;
      setup_announce(id_probe, {"INITIALIZING PROBE"});
      seen = v;
    };
    s.dialogue = [&](int32_t& v) {
      asked = true;
      seen = v;
    };
    s.store = [&](int32_t& v, int32_t) {
      stored = v;
      return true;
    };
    int32_t value = 7;
    EXPECT_TRUE(run_setup(value, c.inter, s, announce_4_5_rule));
    EXPECT_EQ(announced, c.announced);
    EXPECT_EQ(asked, c.asked);
    if (c.announced || c.asked) {
      EXPECT_EQ(seen, c.start);
    }
    EXPECT_EQ(value, c.start);
    EXPECT_EQ(stored, c.start);
    const std::string head = c.announced
                                 ? " " + std::string(43, '@') + "\n @ subroutine probe      \n @" +
                                       std::string(42, '=') + "\n INITIALIZING PROBE\n"
                                 : "";
    EXPECT_EQ(con.output(), head);
  }
}

}  // namespace
}  // namespace tavrin
