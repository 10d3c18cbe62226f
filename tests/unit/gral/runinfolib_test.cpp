/*
 * Checks the run-information library: the host description built from the system version,
 * processor code and clock rate, the date, time and user texts, the shared runinfocom record
 * filled by the main program and its modules, and the start and end banners written to the
 * console. Every platform query goes through replaceable functions in platform(). The fixture sets
 * them to fixed answers before each test and restores them after, so each expected text is exact.
 * The end banner's figure is chosen by the last digit of the end time.
 */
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
  // runinfocom is cleared so values stored by an earlier test do not leak; the clock is fixed so
  // the date and time texts are known.
  void SetUp() override {
    runinfocom.clear();
    set_time({2026, 3, 7, 9, 5, 1});
    // The documented example: version word 0x1058, processor 'i586', 2 GHz.
    platform().system_version = [] { return std::optional<int32_t>(0x1058); };
    platform().processor_type = [] { return std::optional<int32_t>(cput_i586); };
    // 2 GHz, which the clock rule writes as 2.0GHz.
    platform().clock_hz = [] { return std::optional<int64_t>(2000000000); };
  }
  // Restores the real queries, so later tests in the binary never see these answers.
  void TearDown() override {
    reset_platform();
    runinfocom.clear();
  }
  // t is captured by value, so every call of now returns the same instant until set_time is called
  // again.
  static void set_time(local_time t) {
    platform().now = [t] { return t; };
  }
};

// The clock rule: MHz count truncated below 1 GHz, GHz to the nearest tenth from 1 GHz on.
TEST_F(runinfo, ClockPiece) {
  // 999900000 Hz stays 999MHz because the MHz count is truncated; 3999999999 rounds to 4.0GHz;
  // 4294967296 needs more than 32 bits.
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
  EXPECT_EQ(system_description(0x1058, cput_i586, 2000000000), "MacOS1058-i86-2.0GHz");
  EXPECT_EQ(system_description(std::nullopt, std::nullopt, std::nullopt), "MacOS?-CPU?-?MHz");
  EXPECT_EQ(system_description(0x0610, 264, 450000000), "MacOS610-PPC750-450MHz");
  EXPECT_EQ(system_description(0x9, 1, std::nullopt), "MacOS9-CPU\?\?\?\?-?MHz");
  EXPECT_EQ(system_description(0x12345, 0, -1), "MacOS****-M68000-?MHz");  // beyond Z4
  EXPECT_EQ(system_description(-1, 273, 999900000), "MacOS****-PPC7455-999MHz");
  EXPECT_EQ(system_description(0xABCD, 262, 1830000000), "MacOSABCD-PPC603e-1.8GHz");
  // hostname takes the platform answers and pads the description to its 25-character field.
  ftext<25> host;
  hostname(host);
  EXPECT_EQ(host, "MacOS1058-i86-2.0GHz     ");
  // All three queries now answer nothing, so the host text falls back to the question-mark form.
  platform().system_version = [] { return std::optional<int32_t>(); };
  platform().processor_type = [] { return std::optional<int32_t>(); };
  platform().clock_hz = [] { return std::optional<int64_t>(); };
  hostname(host);
  EXPECT_EQ(host, "MacOS?-CPU?-?MHz         ");
}

// The processor names of the 'cput' codes, as the table of the run record lists them.
TEST_F(runinfo, ProcessorNames) {
  struct {
    int32_t code;
    const char* name;
  } const cases[] = {
      {0, "M68000"},     {2, "M68020"},    {3, "M68030"},           {4, "M68040"},
      {257, "PPC601"},   {259, "PPC603"},  {260, "PPC604"},         {262, "PPC603e"},
      {263, "PPC603ev"}, {264, "PPC750"},  {265, "PPC604e"},        {266, "PPC604ev"},
      {268, "PPC7400"},  {272, "PPC7450"}, {273, "PPC7455"},        {0x69353836, "i86"},
      {1, "CPU????"},    {258, "CPU????"}, {0x61617263, "CPU????"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(processor_piece(c.code), c.name);
  }
}

TEST_F(runinfo, DateTimeAndUser) {
  ftext<10> d;
  ftext<8> t;
  ftext<10> u;
  // The date fills ten characters as year-month-day and the time eight as hours:minutes:seconds.
  c10date(d);
  c8time(t);
  username(u);
  EXPECT_EQ(d, "2026-03-07");
  EXPECT_EQ(t, "09:05:01");
  EXPECT_EQ(u, "Mac user  ");  // a fixed text: no system query
  ftext<5> short_user;
  // A field shorter than the user text keeps only its first characters: 5 gives "Mac u".
  username(short_user);
  EXPECT_EQ(short_user, "Mac u");
}

TEST_F(runinfo, RecordFilledByMainAndModules) {
  // Fills the main program's identity and, from the fixed platform, the run date, time, user and
  // host; the module fields stay blank until ssubinfo runs.
  smaininfo(routine_id{"tavrin     ", " 2.0", "01-06-2010"}, 0);
  EXPECT_EQ(runinfocom.cmainnam, "tavrin     ");
  EXPECT_EQ(runinfocom.cmainver, " 2.0");
  EXPECT_EQ(runinfocom.cmaindat, "01-06-2010");
  EXPECT_EQ(runinfocom.crundat, "2026-03-07");
  EXPECT_EQ(runinfocom.cruntim, "09:05:01");
  EXPECT_EQ(runinfocom.cusernam, "Mac user  ");
  EXPECT_EQ(runinfocom.chostnam, "MacOS1058-i86-2.0GHz     ");
  EXPECT_EQ(runinfocom.csubnam, "           ");  // no module yet
  ssubinfo(routine_id{"fpsseis3", " 1.0", "01-01-2009"}, 1, 0);
  ssubinfo(routine_id{"mapseis4", " 4.1", "02-02-2010"}, 1, 0);  // the second replaces the first
  EXPECT_EQ(runinfocom.csubnam, "mapseis4   ");
  EXPECT_EQ(runinfocom.csubver, " 4.1");
  EXPECT_EQ(runinfocom.csubdat, "02-02-2010");
  // Moving the clock later leaves cruntim unchanged: the record keeps the time taken when
  // smaininfo ran.
  set_time({2026, 3, 7, 10, 0, 0});
  EXPECT_EQ(runinfocom.cruntim, "09:05:01");  // the start of the run stays
}

TEST_F(runinfo, BannerLinesAndOneRecordRead) {
  // One empty line answers the banner's pause; "next" must stay unread, which shows the banner
  // reads exactly one record.
  console_capture con("\nnext\n");
  progheadbc(routine_id{"tavrin     ", " 2.0", "01-06-2010"});
  const auto l = con.lines();
  // 22 lines: frame, program block, rule, run block, rule, nine free-text lines checked only for
  // margin and width, rule, pause line, frame.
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
  EXPECT_EQ(l[8], " @ On system: MacOS1058-i86-2.0GHz");
  EXPECT_EQ(l[9], dash);
  for (int i = 10; i <= 18; ++i) {
    EXPECT_EQ(l[i].substr(0, 2), " @") << i;
    // 44 is the frame's width: a leading blank and 43 '@'.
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
  // With no input at all, the pause meets end of input and run_stop with status 1 is thrown
  // instead of a return.
  try {
    progheadbc(routine_id{"tavrin     ", " 2.0", "01-06-2010"});
    ADD_FAILURE() << "the run should stop";
  } catch (const run_stop& s) {
    EXPECT_EQ(s.status, 1);
  }
  EXPECT_EQ(con.lines().back(), " END OF STANDARD INPUT ==> STOPPING EXECUTION");
}

// Captures one figure routine's output so the end frame can be compared with it line for line.
std::vector<std::string> figure_lines(void (*f)()) {
  console_capture con;
  f();
  return con.lines();
}

// The figure by the last digit of the end time, as the end-of-run frame's table gives it.
TEST_F(runinfo, EndFrameFigureByLastDigit) {
  // Indexed by the last digit; 4 and 9 both give tetrakis.
  void (*const by_digit[10])() = {happyface,    sator,        carmag33, endfun1,  tetrakis,
                                  tetratemple1, tetratemple2, offsetnf, offsetrf, tetrakis};
  for (int digit = 0; digit <= 9; ++digit) {
    SCOPED_TRACE(digit);
    // Seconds 40 to 49 make the end time's last digit equal digit.
    set_time({2026, 3, 7, 23, 59, 40 + digit});
    const auto fig = figure_lines(by_digit[digit]);
    console_capture con;
    maintail(routine_id{"tavrin     ", " 2.0", "01-06-2010"});
    const auto l = con.lines();
    // Five lines come before the figure and the closing frame after it.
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
