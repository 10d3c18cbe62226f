#include "gral/runinfolib.h"

#include <gtest/gtest.h>

#include <string>

#include "gral/figures.h"
#include "gral/sio.h"
#include "int_sys/platform.h"
#include "support/console.h"

namespace tavrin {
namespace {

// Replaces every platform query with a fixed answer; restored after each test.
class runinfo : public ::testing::Test {
 protected:
  void SetUp() override {
    runinfocom.clear();
    set_time({2026, 3, 7, 9, 5, 1});
    platform().system_name = [] { return std::optional<std::string>("Linux6.1"); };
    platform().processor_name = [] { return std::optional<std::string>("x86_64"); };
    platform().clock_hz = [] { return std::optional<int64_t>(2000000000); };
    platform().login_name = [] { return std::optional<std::string>("alice"); };
  }
  void TearDown() override {
    reset_platform();
    runinfocom.clear();
  }
  static void set_time(local_time t) {
    platform().now = [t] { return t; };
  }
};

// The clock rule: MHz count truncated below 1 GHz, GHz to the nearest tenth from 1 GHz on.
TEST_F(runinfo, ClockPiece) {
  struct {
    int64_t hz;
    const char* text;
  } const cases[] = {
      {450000000, "450MHz"},
      {999900000, "999MHz"},
      {1000000000, "1.0GHz"},
      {1830000000, "1.8GHz"},
      {2000000000, "2.0GHz"},
      {3999999999, "4.0GHz"},
      {4294967296, "4.3GHz"},  // beyond 32 bits: counted in 64
      {0, "0MHz"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hz);
    EXPECT_EQ(clock_piece(c.hz), c.text);
  }
}

TEST_F(runinfo, SystemDescriptionComposition) {
  EXPECT_EQ(system_description(std::nullopt, std::nullopt, std::nullopt), "OS?-CPU?-?MHz");
  EXPECT_EQ(system_description("Linux6.1", "x86_64", 2000000000), "Linux6.1-x86_64-2.0GHz");
  EXPECT_EQ(system_description("Linux6.123", "aarch64", 450000000), "Linux6.12-aarch64-450MHz");
  EXPECT_EQ(system_description(" Darwin ", "verylongcpu", std::nullopt), "Darwin-verylong-?MHz");
  ftext<25> host;
  hostname(host);
  EXPECT_EQ(host, "Linux6.1-x86_64-2.0GHz   ");
  platform().system_name = [] { return std::optional<std::string>(); };
  platform().processor_name = [] { return std::optional<std::string>(); };
  platform().clock_hz = [] { return std::optional<int64_t>(); };
  hostname(host);
  EXPECT_EQ(host, "OS?-CPU?-?MHz            ");
}

TEST_F(runinfo, DateTimeAndUser) {
  ftext<10> d;
  ftext<8> t;
  ftext<10> u;
  c10date(d);
  c8time(t);
  username(u);
  EXPECT_EQ(d, "2026-03-07");
  EXPECT_EQ(t, "09:05:01");
  EXPECT_EQ(u, "alice     ");
  platform().login_name = [] { return std::optional<std::string>(); };
  username(u);
  EXPECT_EQ(u, "user      ");
  platform().login_name = [] { return std::optional<std::string>("averyverylongname"); };
  username(u);
  EXPECT_EQ(u, "averyveryl");
}

TEST_F(runinfo, RecordFilledByMainAndModules) {
  smaininfo("tavrin     ", " 2.0", "01-06-2010", 0);
  EXPECT_EQ(runinfocom.cmainnam, "tavrin     ");
  EXPECT_EQ(runinfocom.cmainver, " 2.0");
  EXPECT_EQ(runinfocom.cmaindat, "01-06-2010");
  EXPECT_EQ(runinfocom.crundat, "2026-03-07");
  EXPECT_EQ(runinfocom.cruntim, "09:05:01");
  EXPECT_EQ(runinfocom.cusernam, "alice     ");
  EXPECT_EQ(runinfocom.chostnam, "Linux6.1-x86_64-2.0GHz   ");
  EXPECT_EQ(runinfocom.csubnam, "           ");  // no module yet
  ssubinfo("fpsseis3", " 1.0", "01-01-2009", 1, 0);
  ssubinfo("mapseis4", " 4.1", "02-02-2010", 1, 0);  // the second replaces the first
  EXPECT_EQ(runinfocom.csubnam, "mapseis4   ");
  EXPECT_EQ(runinfocom.csubver, " 4.1");
  EXPECT_EQ(runinfocom.csubdat, "02-02-2010");
  set_time({2026, 3, 7, 10, 0, 0});
  EXPECT_EQ(runinfocom.cruntim, "09:05:01");  // the start of the run stays
}

TEST_F(runinfo, BannerLinesAndOneRecordRead) {
  console_capture con("\nnext\n");
  progheadbc("tavrin     ", " 2.0", "01-06-2010");
  const auto l = con.lines();
  ASSERT_EQ(l.size(), 22u);
  const std::string full = " " + std::string(43, '@');
  const std::string dash = " @" + std::string(42, '-');
  EXPECT_EQ(l[0], full);
  EXPECT_EQ(l[1], " @");
  EXPECT_EQ(l[2], " @       MAIN PROGRAM: tavrin");
  EXPECT_EQ(l[3], " @            Version:  2.0");
  EXPECT_EQ(l[4], " @               Date: 01-06-2010");
  EXPECT_EQ(l[5], " @");
  EXPECT_EQ(l[6], dash);
  EXPECT_EQ(l[7], " @ Running on: 2026-03-07 at: 09:05:01");
  EXPECT_EQ(l[8], " @ On system: Linux6.1-x86_64-2.0GHz");
  EXPECT_EQ(l[9], dash);
  for (int i = 10; i <= 18; ++i) {
    EXPECT_EQ(l[i].substr(0, 2), " @") << i;
    EXPECT_LE(l[i].size(), 44u) << i;
  }
  EXPECT_NE(l[17].find("README"), std::string::npos);
  EXPECT_EQ(l[19], dash);
  EXPECT_EQ(l[20], " @         HIT RETURN TO CONTINUE");
  EXPECT_EQ(l[21], full);
  EXPECT_EQ(con.unread_input(), "next\n");  // exactly one record read
}

TEST_F(runinfo, BannerAtEndOfKeyboardStopsTheRun) {
  console_capture con("");
  try {
    progheadbc("tavrin     ", " 2.0", "01-06-2010");
    ADD_FAILURE() << "the run should stop";
  } catch (const run_stop& s) {
    EXPECT_EQ(s.status, 1);
  }
  EXPECT_EQ(con.lines().back(), " END OF STANDARD INPUT ==> STOPPING EXECUTION");
}

std::vector<std::string> figure_lines(void (*f)()) {
  console_capture con;
  f();
  return con.lines();
}

// The figure by the last digit of the end time, as the end-of-run frame's table gives it.
TEST_F(runinfo, EndFrameFigureByLastDigit) {
  void (*const by_digit[10])() = {happyface,    sator,        carmag33, endfun1,  tetrakis,
                                  tetratemple1, tetratemple2, offsetnf, offsetrf, tetrakis};
  for (int digit = 0; digit <= 9; ++digit) {
    SCOPED_TRACE(digit);
    set_time({2026, 3, 7, 23, 59, 40 + digit});
    const auto fig = figure_lines(by_digit[digit]);
    console_capture con;
    maintail("tavrin     ", " 2.0", "01-06-2010");
    const auto l = con.lines();
    ASSERT_EQ(l.size(), 6 + fig.size());
    EXPECT_EQ(l[0], " " + std::string(43, '@'));
    EXPECT_EQ(l[1], " @ PROGRAM tavrin");
    EXPECT_EQ(l[2], " @ Version:  2.0");
    EXPECT_EQ(l[3], " @ EXECUTION TERMINATED AT: 23:59:4" + std::to_string(digit));
    EXPECT_EQ(l[4], " @" + std::string(42, '-'));
    EXPECT_EQ(std::vector<std::string>(l.begin() + 5, l.end() - 1), fig);
    EXPECT_EQ(l.back(), " " + std::string(43, '@'));
  }
}

}  // namespace
}  // namespace tavrin
