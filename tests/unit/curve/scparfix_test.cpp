#include "curve/scparfix.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gral/ftext.h"
#include "gral/sio.h"
#include "support/console.h"
#include "unit/math/frame_lines.h"

namespace tavrin {
namespace {

class scparfix : public ::testing::Test {
 protected:
  void SetUp() override { pfixblock.clear(); }
};

std::string padded(std::string s, std::size_t n) {
  s.resize(n, ' ');
  return s;
}

// One entry's arguments, as the curve-parameters menu passes them (10 and 35 characters).
struct args {
  ftext<10> name;
  int32_t type = 0;
  float real = 0.0f;
  int32_t integer = 0;
  ftext<35> value;
  int32_t index = 1;
  void call(int32_t inter) { scparfix1(name, type, real, integer, value, index, inter); }
};

TEST_F(scparfix, NumberOfParameters) {
  console_capture con;
  int32_t n = 3;
  scparfixnb(n, 5);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(pfixblock.nparfix, 0);
  n = 2;
  scparfixnb(n, 1);
  EXPECT_EQ(pfixblock.nparfix, 2);
  n = 0;
  scparfixnb(n, 3);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(con.output(), "");
}

// Outside 0..4: the range test's error frame and STOP question; going on sets 4.
TEST_F(scparfix, NumberOutsideItsRange) {
  console_capture con("n\n\n");
  int32_t n = 7;
  scparfixnb(n, 1);
  EXPECT_EQ(n, 4);
  EXPECT_EQ(pfixblock.nparfix, 4);
  EXPECT_TRUE(has_line(con.lines(), "   ===> reset nparfixa =      4")) << con.output();
  EXPECT_EQ(con.unread_input(), "");
  console_capture stop("\n");
  n = -1;
  EXPECT_THROW(scparfixnb(n, 1), run_stop);
}

// The dialogue: 0 and 5 refused by the interval prompt, 3 taken; RETURN leaves.
TEST_F(scparfix, NumberDialogue) {
  console_capture con("10\n0\n\n5\n\n3\n\n");
  int32_t n = 0;
  scparfixnb(n, 4);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(pfixblock.nparfix, 3);
  EXPECT_TRUE(has_line(con.lines(), " current nb of fixed params ....10      0"));
  EXPECT_EQ(con.unread_input(), "");
}

TEST_F(scparfix, NoParameterInUseDoesNothing) {
  console_capture con("\n");
  args a;
  a.type = 1;
  a.call(1);
  EXPECT_EQ(pfixblock.ipfixtype(1), 0);
  const auto lines = con.lines();
  EXPECT_TRUE(has_line(lines, " nparfix =      0"));
  EXPECT_TRUE(has_line(lines, " =====> NO ACTION"));
  EXPECT_TRUE(has_line(lines, " OUTDATED    warningtail0"));
  EXPECT_EQ(con.unread_input(), "");
}

TEST_F(scparfix, DefaultEntry) {
  pfixblock.nparfix = 1;
  console_capture con;
  args a;
  a.call(5);
  EXPECT_EQ(con.output(), "");
  EXPECT_EQ(pfixblock.pfixname(1).view(), "param");
  EXPECT_EQ(pfixblock.ipfixtype(1), 1);
  EXPECT_EQ(pfixblock.pfix(1), 0.0f);
  EXPECT_EQ(pfixblock.ipfix(1), 0);
  EXPECT_EQ(pfixblock.pfixvalue(1).view(), " 0.000000   ");
  EXPECT_EQ(pfixblock.pfixinfo(1).view(), "parameter = 0.000");
  EXPECT_EQ(a.name.view(), "parameter ");
}

// The forms of the value by type (source: the type table; caream and carinm2 texts).
TEST_F(scparfix, FormsOfTheValue) {
  pfixblock.nparfix = 1;
  struct case_ {
    const char* name;
    int32_t type;
    float real;
    int32_t integer;
    const char* value_in;
    float real_out;
    int32_t integer_out;
    const char* value;  // the stored 12 characters
    const char* info;   // the stored 17 characters
  };
  const case_ cases[] = {
      {"dip", 1, -2.75f, 9, "", -2.75f, -2, "-2.750000   ", "dip = -2.750000  "},
      {"dip", 1, 45.0f, 9, "", 45.0f, 45, " 45.00000   ", "dip = 45.00000   "},
      {"n", 2, 9.5f, -12, "", -12.0f, -12, "-12         ", "n = -12          "},
      {"label", 3, 9.5f, 7, "a text of thirty characters...", 0.0f, 0, "a text of th",
       "label = a text of"},
      {"nothing", 0, 9.5f, 7, "x", 0.0f, 0, "---         ", "nothing          "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    console_capture con;
    args a;
    a.name = c.name;
    a.type = c.type;
    a.real = c.real;
    a.integer = c.integer;
    a.value = c.value_in;
    a.call(1);
    EXPECT_EQ(a.real, c.real_out);
    EXPECT_EQ(a.integer, c.integer_out);
    EXPECT_EQ(pfixblock.pfixvalue(1).view(), c.value);
    EXPECT_EQ(pfixblock.pfixinfo(1).view(), c.info);
    EXPECT_EQ(pfixblock.pfixname(1).view(), padded(std::string(c.name).substr(0, 5), 5));
    EXPECT_EQ(con.output(), "");
  }
}

// Ten digits do not fit the 9 characters: the conversion's error report and nine 9s.
TEST_F(scparfix, IntegerTooWideForItsText) {
  pfixblock.nparfix = 1;
  console_capture con("\n");
  args a;
  a.name = "big";
  a.type = 2;
  a.integer = 1234567890;
  a.call(1);
  EXPECT_EQ(pfixblock.pfixvalue(1).view(), "999999999   ");
  EXPECT_NE(con.output().find("Cannot write integer ="), std::string::npos);
  EXPECT_EQ(con.unread_input(), "");
}

TEST_F(scparfix, IndexOutsideTheNumberInUse) {
  pfixblock.nparfix = 2;
  console_capture con("n\n\n");
  args a;
  a.name = "x";
  a.type = 1;
  a.real = 1.5f;
  a.index = 3;
  a.call(1);
  EXPECT_EQ(a.index, 2);
  EXPECT_EQ(pfixblock.pfix(2), 1.5f);
  EXPECT_TRUE(has_line(con.lines(), "   ===> reset ifix1 =      2"));
  EXPECT_EQ(con.unread_input(), "");
}

// inter 2 on an entry never stored: type 0, "---", and a name of five zero bytes, which count
// as characters in the info text. inter 2 with an index beyond 4 starts from blank and zero
// values and lets the index test report it.
TEST_F(scparfix, LoadingEntries) {
  pfixblock.nparfix = 1;
  console_capture con("\n");
  args a;
  a.type = 1;
  a.real = 3.0f;
  a.call(2);
  EXPECT_EQ(a.type, 0);
  EXPECT_EQ(pfixblock.pfixvalue(1).view(), "---         ");
  EXPECT_EQ(pfixblock.pfixinfo(1).view(), std::string(5, '\0') + std::string(12, ' '));

  console_capture go_on("n\n\n");
  args b;
  b.name = "kept";
  b.index = 9;
  b.call(3);
  EXPECT_EQ(b.index, 1);
  EXPECT_EQ(b.name.view(), "          ");
  EXPECT_EQ(pfixblock.ipfixtype(1), 0);
}

// inter 3 derives the forms again from the stored type: type 3 over a real's text.
TEST_F(scparfix, StoredEntryDerivedAgain) {
  pfixblock.nparfix = 1;
  console_capture con;
  args a;
  a.name = "dip";
  a.type = 1;
  a.real = 45.0f;
  a.call(1);
  pfixblock.ipfixtype(1) = 3;
  args b;
  b.call(3);
  EXPECT_EQ(b.real, 0.0f);
  EXPECT_EQ(b.integer, 0);
  EXPECT_EQ(pfixblock.pfixvalue(1).view(), " 45.00000   ");
  EXPECT_EQ(pfixblock.pfixinfo(1).view(), "dip = 45.00000   ");
  EXPECT_EQ(con.output(), "");
}

// The dialogue: 30 with type 2 is refused (E); 20 sets type 1; 30 asks the real; 10 renames;
// RETURN stores.
TEST_F(scparfix, EntryDialogue) {
  pfixblock.nparfix = 1;
  console_capture con("30\n\n20\n1\n30\n-2.75\n10\nstrikeslip\n\n");
  args a;
  a.name = "n";
  a.type = 2;
  a.integer = 4;
  a.call(0);
  EXPECT_EQ(con.unread_input(), "");
  EXPECT_EQ(a.type, 1);
  EXPECT_EQ(a.real, -2.75f);
  EXPECT_EQ(a.integer, -2);
  EXPECT_EQ(pfixblock.pfixname(1).view(), "strik");
  EXPECT_EQ(pfixblock.pfixinfo(1).view(), "strikeslip = -2.7");
  const auto lines = con.lines();
  EXPECT_TRUE(has_line(lines, " Wrong type of parameter"));
  EXPECT_TRUE(has_line(lines, " integer   value ...............40      4"));
  EXPECT_TRUE(has_line(lines, " real      value ...............30   -2.750"));
  EXPECT_TRUE(
      has_line(lines, " character value ................. -2.750000                          "));
  EXPECT_TRUE(has_line(lines, " info: strikeslip = -2.7500"));
  EXPECT_TRUE(has_line(lines, " name ..........................10 strikeslip"));
  EXPECT_TRUE(has_line(lines, " real.......................1"));
}

}  // namespace
}  // namespace tavrin
