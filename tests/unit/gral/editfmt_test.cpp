#include "gral/editfmt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "gral/readfault.h"
#include "gral/units.h"
#include "support/console.h"

namespace tavrin {
namespace {

struct real_case {
  float x;
  int w, d;
  const char* text;
};

// Fixed-point fields. Sources: the worked examples of the number-to-text conversions
// (real2charf1 and caream tables, careafmpn overflow), and hand expansion of the float
// values (exact binary values below), cut after 8 significant digits and rounded half up.
TEST(put_f, Table) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const real_case cases[] = {
      {0x1p-3f, 5, 2, " 0.13"},            // 0.125 exactly: half up
      {-123.45679f, 10, 5, "-123.45678"},  // float is -123.456787109375: cut at 8 digits
      {0.5f, 4, 2, "0.50"},                // zero before the point when there is room
      {0.5f, 3, 2, ".50"},                 // ... and left out when not
      {-0.5f, 5, 2, "-0.50"},
      {-0.5f, 4, 2, "-.50"},
      {0.0f, 4, 2, "0.00"},
      {3.14159f, 4, 2, "3.14"},
      {-3.14159f, 5, 2, "-3.14"},
      {9.999f, 5, 2, "10.00"},  // carry into a new integer digit
      {9.991f, 5, 2, " 9.99"},
      {123.456f, 6, 2, "123.46"},
      {45.0f, 3, 0, "45."},
      {9.4f, 3, 0, " 9."},
      {12.5f, 4, 0, " 13."},      // 12.5 exactly: half up
      {0x1.4p+1f, 2, 0, "3."},    // 2.5
      {-0x1.4p+1f, 3, 0, "-3."},  // -2.5: half away from zero
      {0.375f, 4, 2, "0.38"},
      {0.4f, 2, 0, "0."},  // no decimals: the 0 is the only digit
      {0.4f, 1, 0, "."},   // ... and left out when the field has no column for it
      {0.3f, 1, 0, "."},
      {-0.3f, 2, 0, "-."},
      {-0.3f, 3, 0, "-0."},
      {0.0f, 1, 0, "."},
      {0.6f, 1, 0, "*"},  // rounds to 1: "1." does not fit
      {123.4f, 4, 2, "****"},
      {1e10f, 12, 1, "************"},
      {0.0f, 9, 6, " 0.000000"},
      {3.14159f, 9, 6, " 3.141590"},
      {-3.14159f, 9, 6, "-3.141590"},
      {123.456f, 9, 4, " 123.4560"},
      {0.00001234f, 9, 6, " 0.000012"},
      {1.0f / 3.0f, 12, 10, "0.3333333400"},  // 0.33333334326...: digits past the 8th are 0
      {123456789.0f, 12, 0, "  123456790."},  // float is 123456792: 8 digits, then zeros
      {-0.001f, 5, 2, "-0.00"},               // a negative value keeps its sign
      {0.449999988f, 3, 1, "0.4"},
      // Not finite: no sign, whatever the sign bit (a NaN's means nothing; an infinity's is
      // said by the line that shows it, as a reset to the minimum).
      {nan, 7, 2, "    NaN"},
      {-nan, 7, 2, "    NaN"},
      {inf, 7, 2, "    INF"},
      {-inf, 7, 2, "    INF"},
      {-nan, 3, 0, "NaN"},
      {nan, 2, 0, "**"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("F") + std::to_string(c.w) + "." + std::to_string(c.d) + " of " +
                 std::to_string(c.x));
    EXPECT_EQ(fmt_f(c.x, c.w, c.d), c.text);
  }
}

// Exponent fields: the documented example (about 120 million in E9.2), the caream example
// 0.000001234 in E9.2, and hand expansions.
TEST(put_e, Table) {
  const real_case cases[] = {
      {123456789.0f, 9, 2, " 0.12E+09"},
      {0.000001234f, 9, 2, " 0.12E-05"},
      {0.999f, 9, 2, " 0.10E+01"},  // carry raises the exponent
      {-1.5f, 10, 3, "-0.150E+01"},
      {-1.5f, 9, 3, "-.150E+01"},  // no column for the 0
      {0.0f, 9, 2, " 0.00E+00"},
      {1e-40f, 10, 3, " 0.100E-39"},            // subnormal 9.9999461e-41
      {3.40282347e38f, 12, 5, " 0.34028E+39"},  // the largest float
      {std::numeric_limits<float>::quiet_NaN(), 9, 2, "      NaN"},
      {-std::numeric_limits<float>::quiet_NaN(), 9, 2, "      NaN"},
      {-std::numeric_limits<float>::infinity(), 9, 2, "      INF"},
      {123456789.0f, 7, 2, ".12E+09"},  // no column for the 0
      {123456789.0f, 6, 2, "******"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("E") + std::to_string(c.w) + "." + std::to_string(c.d) + " of " +
                 std::to_string(c.x));
    EXPECT_EQ(fmt_e(c.x, c.w, c.d), c.text);
  }
}

// G editing: F(w-4) with d-k decimals and 4 blanks when the value rounded to d significant
// digits is 0.1 <= |x| < 10^d (k its integer digits), and zero as a value below 1 ("0 gives
// 0.000000" in the 12-column general form); E(w,d) otherwise.
TEST(put_g, Table) {
  const real_case cases[] = {
      {123.456f, 12, 6, " 123.456    "},
      {0.5f, 12, 6, "0.500000    "},
      {0.0f, 12, 6, "0.000000    "},
      {1234567.0f, 12, 6, "0.123457E+07"},
      {999999.5f, 12, 6, "0.100000E+07"},  // rounds up to 10^6: E form
      {0.01f, 12, 6, "0.100000E-01"},      // below 0.1 even after rounding: E form
      {-2.0f, 12, 6, "-2.00000    "},
      // Zero in a field too narrow for F(w-4).d: the E form (asterisks when even that does
      // not fit), never an impossible F field.
      {0.0f, 6, 2, "******"},   // E6.2: ".00E+00" needs 7
      {0.0f, 6, 1, ".0    "},   // F2.1: no column for the 0
      {0.0f, 7, 2, ".00    "},  // F3.2 has room for d but not for the 0
      {0.0f, 8, 3, ".000    "},
      {0.0f, 9, 3, "0.000    "},
      {0.0f, 7, 1, "0.0    "},
      {0.0f, 1, 0, "*"},
      {0.0f, 5, 0, ".E+00"},
      {-std::numeric_limits<float>::quiet_NaN(), 15, 7, "            NaN"},
      {-std::numeric_limits<float>::infinity(), 15, 7, "            INF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("G") + std::to_string(c.w) + "." + std::to_string(c.d) + " of " +
                 std::to_string(c.x));
    EXPECT_EQ(fmt_g(c.x, c.w, c.d), c.text);
  }
}

TEST(put_i, Table) {
  struct {
    int32_t v;
    int w;
    const char* text;
  } const cases[] = {
      {42, 5, "   42"},
      {-42, 3, "-42"},
      {0, 1, "0"},
      {-1, 1, "*"},
      {12345, 4, "****"},
      {-2147483647 - 1, 11, "-2147483648"},
      {2147483647, 12, "  2147483647"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(fmt_i(c.v, c.w), c.text);
  }
}

// Z editing of a 32-bit word: hexadecimal digits of its bits, no leading zeros.
TEST(put_z, Table) {
  struct {
    int32_t v;
    int w;
    const char* text;
  } const cases[] = {
      {0x1058, 4, "1058"},  {0x610, 4, " 610"}, {0, 4, "   0"},      {0xABCD, 4, "ABCD"},
      {0x10000, 4, "****"}, {-1, 4, "****"},    {-1, 8, "FFFFFFFF"}, {0x7FFFFFFF, 9, " 7FFFFFFF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(fmt_z(c.v, c.w), c.text);
  }
}

TEST(put_other, LogicalTextAndBlanks) {
  EXPECT_EQ(fmt_l(true, 2), " T");
  EXPECT_EQ(fmt_l(false, 1), "F");
  std::string s;
  put_a(s, "ab", 5);
  put_a(s, "abcdef", 3);
  put_x(s, 2);
  put_a(s, "z ");
  EXPECT_EQ(s + ";", "   ababc  z ;");
  EXPECT_EQ(fmt_msg(int32_t{7}), "           7");
  EXPECT_EQ(fmt_msg(1.5f), "       1.500000");
}

// Fixed-column reads as the record layouts use them: blanks ignored, blank field 0, implied
// decimals, a stray character or an overflow fails and leaves the value alone.
TEST(get_i, Table) {
  struct {
    const char* field;
    int status;
    int32_t v;
  } const cases[] = {
      {"  12 ", read_ok, 12},
      {"1 2", read_ok, 12},
      {"", read_ok, 0},
      {"    ", read_ok, 0},
      {"-5", read_ok, -5},
      {"+7", read_ok, 7},
      {" - 5", read_ok, -5},
      {"1a", read_error, 99},
      {"5-", read_error, 99},
      {"1.0", read_error, 99},
      {"2147483648", read_error, 99},
      {"-2147483648", read_ok, -2147483647 - 1},
      {"\t1", read_error, 99},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("[") + c.field + "]");
    int32_t v = 99;
    EXPECT_EQ(get_i(c.field, v), c.status);
    EXPECT_EQ(v, c.v);
  }
}

TEST(get_f, Table) {
  struct {
    const char* field;
    int d;
    int status;
    float v;
  } const cases[] = {
      {"12345", 2, read_ok, 123.45f},  // no point: the last 2 digits are decimals
      {"-25", 2, read_ok, -0.25f},
      {"1.5", 2, read_ok, 1.5f},  // a point overrides the implied decimals
      {" 1 . 5", 2, read_ok, 1.5f},
      {"    ", 2, read_ok, 0.0f},
      {"1.5e2", 0, read_ok, 150.0f},
      {"1.5E+2", 0, read_ok, 150.0f},
      {"1.5D2", 0, read_ok, 150.0f},
      {"1.5+2", 0, read_ok, 150.0f},  // exponent sign without its letter
      {"12E1", 2, read_ok, 1.2f},
      {"-.5", 0, read_ok, -0.5f},
      {"1e-50", 0, read_ok, 0.0f},     // below the smallest float: zero
      {"1e39", 0, read_error, 99.0f},  // above the largest float: read error
      {"abc", 0, read_error, 99.0f},
      {"1.2.3", 0, read_error, 99.0f},
      {"1.5e", 0, read_error, 99.0f},
      {"12x", 0, read_error, 99.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("[") + c.field + "] d=" + std::to_string(c.d));
    float v = 99.0f;
    EXPECT_EQ(get_f(c.field, c.d, v), c.status);
    EXPECT_EQ(v, c.v);
  }
}

TEST(get_f, ParsesInSinglePrecisionDirectly) {
  // 0.1 read as a float is the float nearest 0.1, not a double rounded again.
  float v = 0.0f;
  ASSERT_EQ(get_f("0.1", 0, v), read_ok);
  EXPECT_EQ(v, 0.1f);
  ASSERT_EQ(get_f("16777217", 0, v), read_ok);  // halfway between two floats: to even
  EXPECT_EQ(v, 16777216.0f);
}

struct free_vals {
  int32_t i = -1;
  float r = -1.0f;
  std::string t = "keep";
};

TEST(free_parse, SeparatorsSlashAndEmptyValues) {
  struct {
    const char* line;
    free_status st;
    std::size_t next;
    int32_t i;
    float r;
    const char* t;
  } const cases[] = {
      {"1 2.5 abc", free_status::done, 3, 1, 2.5f, "abc"},
      {"1,2.5,abc", free_status::done, 3, 1, 2.5f, "abc"},
      {"1\t2.5\tabc", free_status::done, 3, 1, 2.5f, "abc"},
      {" 1 , 2.5 ,  abc  rest", free_status::done, 3, 1, 2.5f, "abc"},
      {"1,,abc", free_status::done, 3, 1, -1.0f, "abc"},
      {",2", free_status::need_more, 2, -1, 2.0f, "keep"},
      {"7 /", free_status::done, 1, 7, -1.0f, "keep"},
      {"7/8", free_status::done, 1, 7, -1.0f, "keep"},
      {"/", free_status::done, 0, -1, -1.0f, "keep"},
      {"3 4", free_status::need_more, 2, 3, 4.0f, "keep"},
      {"", free_status::need_more, 0, -1, -1.0f, "keep"},
      {"x", free_status::error, 0, -1, -1.0f, "keep"},
      {"1 2.5.1", free_status::error, 1, 1, -1.0f, "keep"},
      {"1 2 'a, b'", free_status::done, 3, 1, 2.0f, "a, b"},
      {"1 2 'it''s'", free_status::done, 3, 1, 2.0f, "it's"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("[") + c.line + "]");
    free_vals v;
    const free_item items[] = {fitem(v.i), fitem(v.r), fitem(v.t)};
    std::size_t next = 0;
    EXPECT_EQ(free_parse(c.line, items, next), c.st);
    EXPECT_EQ(next, c.next);
    EXPECT_EQ(v.i, c.i);
    EXPECT_EQ(v.r, c.r);
    EXPECT_EQ(v.t, c.t);
  }
}

TEST(free_parse, ContinuationLineLeadingCommaIsASeparator) {
  free_vals v;
  const free_item items[] = {fitem(v.i), fitem(v.r), fitem(v.t)};
  std::size_t next = 0;
  EXPECT_EQ(free_parse("5", items, next), free_status::need_more);
  EXPECT_EQ(free_parse(", 6.5 z", items, next), free_status::done);
  EXPECT_EQ(v.i, 5);
  EXPECT_EQ(v.r, 6.5f);
  EXPECT_EQ(v.t, "z");
}

TEST(read_free, ReadsAcrossLinesAndReportsEndOfFile) {
  read_fault fault;  // why a read failed: the readers' frames show it
  test_dir dir;
  write_file("vals.txt", "1\n2.5 x ignored\n4\n");
  ASSERT_EQ(unit_open(30, "vals.txt", open_status::old_file), 0);
  free_vals v;
  const free_item items[] = {fitem(v.i), fitem(v.r), fitem(v.t)};
  EXPECT_EQ(read_free(30, items, fault), read_ok);
  EXPECT_EQ(v.i, 1);
  EXPECT_EQ(v.r, 2.5f);
  EXPECT_EQ(v.t, "x");
  free_vals w;
  const free_item more[] = {fitem(w.i), fitem(w.r)};
  EXPECT_EQ(read_free(30, more, fault), read_eof);  // "4", then the file ends
  EXPECT_EQ(w.i, 4);
  unit_close(30);
}

// The comma already seen at the end of a line is remembered on the next one: "1," then ",3"
// leaves item 2 as it was; "1" then ",3" makes the comma the 1's separator.
TEST(read_free, CommaStateCarriesToTheNextLine) {
  read_fault fault;  // why a read failed: the readers' frames show it
  struct {
    const char* text;
    int32_t a, b, c;
  } const cases[] = {
      {"1,\n,3\n", 1, -7, 3},   {"1\n,3\n4\n", 1, 3, 4}, {"1 ,\n  , 3\n", 1, -7, 3},
      {"1,\n\n,3\n", 1, -7, 3},  // an empty line between keeps the state
      {",\n,\n3\n", -7, -7, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    test_dir dir;
    write_file("vals.txt", c.text);
    ASSERT_EQ(unit_open(30, "vals.txt", open_status::old_file), 0);
    int32_t a = -7, b = -7, d = -7;
    const free_item items[] = {fitem(a), fitem(b), fitem(d)};
    EXPECT_EQ(read_free(30, items, fault), read_ok);
    EXPECT_EQ(a, c.a);
    EXPECT_EQ(b, c.b);
    EXPECT_EQ(d, c.c);
    unit_close(30);
  }
}

TEST(read_free, UnreadableValueIsReadError) {
  read_fault fault;  // why a read failed: the readers' frames show it
  test_dir dir;
  write_file("bad.txt", "1 two\n");
  ASSERT_EQ(unit_open(30, "bad.txt", open_status::old_file), 0);
  int32_t a = 0, b = 0;
  const free_item items[] = {fitem(a), fitem(b)};
  EXPECT_EQ(read_free(30, items, fault), read_error);
  unit_close(30);
}

}  // namespace
}  // namespace tavrin
