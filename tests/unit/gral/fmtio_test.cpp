#include "gral/fmtio.h"

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>

#include "gral/units.h"
#include "support/console.h"

namespace tavrin {
namespace {

// Output editing. Expected texts follow the Fortran rules for format lists (item consumption,
// reversion to the last top-level group, the record break, X as positioning), typed by hand
// from the descriptors, with the number fields as the editing rule of editfmt gives them.
TEST(wrfmt, EditsLayoutsAsWritten) {
  struct case_ {
    const char* fmt;
    std::string want;
    std::string got;
  };
  const case_ cases[] = {
      {"(1x,a,1x,i6)", " current nb of data =    250",
       sfmt("(1x,a,1x,i6)", {"current nb of data =", 250})},
      {"(2x,i6,i8,i2,2x,f13.3,4(f10.5))",
       "      12     345 7          1.500   1.00000  -2.50000   0.12500  10.00000",
       sfmt("(2x,i6,i8,i2,2x,f13.3,4(f10.5))",
            {12, 345, 7, 1.5f, 1.0f, -2.5f, 0x1p-3f, 10.0f})},
      {"literals and doubled quotes", " it's \"x\"=  T;",
       sfmt("(1x,'it''s',1x,'\"x\"=',l3,';')", {true})},
      {"Iw.m", "  007  -12     ;", sfmt("(i5.3,i5.2,i5.0,';')", {7, -12, 0})},
      {"Aw cut and right-justified", "ab   abc;", sfmt("(a2,a6,';')", {"abcdef", "abc"})},
      {"G of an integer is I", "    42", sfmt("(g6.2)", {42})},
      {"E", "  0.125E+01", sfmt("(e11.3)", {1.25f})},
      {"Z", " 1058", sfmt("(z5)", {0x1058})},
      {"repeat count on a descriptor", "  1  2  3", sfmt("(3i3)", {1, 2, 3})},
      // Items run out: editing stops at the first data descriptor without an item.
      {"stop at the next data descriptor", " a = 1 b =",
       sfmt("(1x,'a =',i2,1x,'b =',i2,1x,'c =',i2)", {1})},
      // The colon stops before the literal that would follow.
      {"colon", " a = 1", sfmt("(1x,'a =',i2,:,1x,'b =',i2)", {1})},
      // Reversion to the last top-level group: a new record for each round.
      {"reversion", "head 1 2\n 3 4\n 5",
       sfmt("('head',2(1x,i1))", {1, 2, 3, 4, 5})},
      {"record break", " one\n\n two", sfmt("(1x,a,//,1x,a)", {"one", "two"})},
      {"X fills only before a written field", " x", sfmt("(1x,a,5x)", {"x"})},
      {"no items", "", sfmt("(1x,a)", {})},
      {"blanks and case inside the text", "  5 T", sfmt("( 1X , I2 , L2 )", {5, true})},
      // G10.3 of 1.5 and -2: F6.2 and four trailing blanks.
      {"5 groups as the listing writes them", " a   1.50     b  -2.00    ",
       sfmt("(5(1x,a,1x,g10.3))", {"a", 1.5f, "b", -2.0f})},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.fmt);
    EXPECT_EQ(c.got, c.want);
  }
}

TEST(wrfmt, WritesEachRecordAsALine) {
  console_capture con("");
  wrfmt(6, "(1x,a,/,1x,i3)", {"first", 12});
  wrfmt(6, "(1x,'no items')");
  EXPECT_EQ(con.output(), " first\n  12\n no items\n");
}

TEST(wrfmt, TheLayoutIsParsedOnce) {
  const fmt_layout& a = fmt_of("(1x,a,1x,i6)");
  const fmt_layout& b = fmt_of(std::string("(1x,a,1x,i6)"));
  EXPECT_EQ(&a, &b);
}

using fmtio_death = ::testing::Test;

TEST(fmtio_death, BadTextsAndMismatchedItemsAreProgrammingFaults) {
  EXPECT_DEATH(fmt_layout("1x,a"), "a format begins with");
  EXPECT_DEATH(fmt_layout("(1x,a"), "missing");
  EXPECT_DEATH(fmt_layout("(q5)"), "unknown descriptor");
  EXPECT_DEATH(fmt_layout("(f8)"), "without .d");
  EXPECT_DEATH(fmt_layout("(i)"), "without a width");
  EXPECT_DEATH(fmt_layout("('abc)"), "unterminated");
  EXPECT_DEATH(sfmt("(i6)", {1.0f}), "I edits an integer");
  EXPECT_DEATH(sfmt("(f6.1)", {1}), "F edits a real");
  EXPECT_DEATH(sfmt("(a)", {3}), "A edits a text");
  EXPECT_DEATH(sfmt("('x')", {3}), "items left over");
}

// Input. Records typed by hand against the column layouts.
TEST(rdfmt, FixedColumnsWithImpliedDecimalsAndPadding) {
  int32_t year = 0, month = 0, n = 0;
  float sec = 0.0f, dep = 0.0f, mag = -1.0f;
  ftext<3> code;
  char hemi = '?';
  // (i4,i2,1x,f6.2,a1,f5.2,a3,f4.1): 1985, 7, " 1234" -> 12.34 (implied), 'S', "  5.5",
  // the record ends before the last two fields: blank text and a blank field read 0.
  ASSERT_EQ(rdfmt("198507   1234S  5.5", "(i4,i2,1x,f6.2,a1,f5.2,a3,f4.1)",
                  {year, month, sec, hemi, dep, code, mag}),
            0);
  EXPECT_EQ(year, 1985);
  EXPECT_EQ(month, 7);
  EXPECT_FLOAT_EQ(sec, 12.34f);
  EXPECT_EQ(hemi, 'S');
  EXPECT_FLOAT_EQ(dep, 5.5f);
  EXPECT_EQ(code.view(), "   ");
  EXPECT_FLOAT_EQ(mag, 0.0f);
  (void)n;
}

TEST(rdfmt, AFieldWiderThanItsTextKeepsTheRightmostCharacters) {
  ftext<2> t;
  ftext<5> u;
  ASSERT_EQ(rdfmt("abcdXY", "(a4,a2)", {t, u}), 0);
  EXPECT_EQ(t.view(), "cd");
  EXPECT_EQ(u.view(), "XY   ");
}

TEST(rdfmt, AStrayCharacterIsAReadErrorAndStopsThere) {
  int32_t a = -1, b = -1, c = -1;
  EXPECT_EQ(rdfmt("  12 x3  7", "(i4,i3,i3)", {a, b, c}), 1);
  EXPECT_EQ(a, 12);
  EXPECT_EQ(b, -1);
  EXPECT_EQ(c, -1);
  // nX skips columns whatever they hold, but for a TAB (below).
  EXPECT_EQ(rdfmt("  12 x3  7", "(i4,3x,i3)", {a, c}), 0);
  EXPECT_EQ(c, 7);
}

// Where the read stopped: the item the field was for (from 0, an array target being one item)
// and the field's columns (from 1), as a reader's message names them.
TEST(rdfmt, AReadErrorTellsItsItemAndColumns) {
  int32_t a = 0, b = 0, c = 0;
  float r = 0.0f;
  std::array<float, 3> part{};
  rdfmt_fault fault;
  // "  12 x3  7" against (i4,i3,i3): the second field, columns 5-7, holds the x
  EXPECT_EQ(rdfmt("  12 x3  7", fmt_of("(i4,i3,i3)"), {a, b, c}, fault), 1);
  EXPECT_EQ(fault.item, 1u);
  EXPECT_EQ(fault.first, 5);
  EXPECT_EQ(fault.last, 7);
  // after skipped columns and a text: (a2,2x,f4.1) reads columns 5-8 into the real
  char t[2];
  EXPECT_EQ(rdfmt("ab  1.2.", fmt_of("(a2,2x,f4.1)"), {std::span<char>(t), r}, fault), 1);
  EXPECT_EQ(fault.item, 1u);
  EXPECT_EQ(fault.first, 5);
  EXPECT_EQ(fault.last, 8);
  // inside an array: its third element's field, columns 5-6; the integer after it is item 1
  EXPECT_EQ(rdfmt("1020x4", fmt_of("(3f2.1,i2)"), {std::span<float>(part), a}, fault), 1);
  EXPECT_EQ(fault.item, 0u);
  EXPECT_EQ(fault.first, 5);
  EXPECT_EQ(fault.last, 6);
  // a field beyond a short record reads blanks, so only a field the record reaches can fail
  EXPECT_EQ(rdfmt("12", fmt_of("(i2,i3)"), {a, b}, fault), 0);
}

// A TAB stands for blanks of no fixed width: the columns after it are not where the file's
// author saw them. In a number field it is a stray character as any other; in the columns an X
// skips, or in a text field, it would pass unseen and the fields after it be read from the
// wrong columns (a record "lat<TAB>lon" read as (2(f10.5,5x)) takes ".0000" for the
// longitude). So it fails the record there too, with the columns and the item that comes next
// (for a skip) or that the text is for. Columns after the last item are not read at all.
TEST(rdfmt, ATabInTheColumnsReadFailsTheRecord) {
  struct case_ {
    const char* rec;
    const char* fmt;
    int status;
    std::size_t item;
    int first, last;
    bool skipped, tab;
  } const cases[] = {
      {"  40.00000\t-120.0000", "(2(f10.5,5x))", 1, 1, 11, 15, true, true},
      {"  40.00000     \t120.0000", "(2(f10.5,5x))", 1, 1, 16, 25, false, false},
      {"  40.00000       10.00000\tx", "(2(f10.5,5x))", 0, 0, 0, 0, false, false},
      {"11\t  10.0000   40.0000", "(i1,i1,2(1x,f9.4))", 1, 2, 3, 3, true, true},
      {"\t     1", "(2x,i6)", 1, 0, 1, 2, true, true},
      {"ab\tc 1", "(3a1,1x,i1)", 1, 2, 3, 3, false, true},
      {"abc\t1", "(3a1,1x,i1)", 1, 3, 4, 4, true, true},
      {"ab c 1", "(3a1,1x,i1)", 0, 0, 0, 0, false, false},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.rec);
    float lat = 0.0f, lon = 0.0f;
    int32_t i1 = 0, i2 = 0;
    char t1 = ' ', t2 = ' ', t3 = ' ';
    rdfmt_fault fault;
    const std::string_view f = c.fmt;
    int st = 0;
    if (f.starts_with("(2(f")) {
      st = rdfmt(c.rec, fmt_of(f), {lat, lon}, fault);
    } else if (f.starts_with("(i1")) {
      st = rdfmt(c.rec, fmt_of(f), {i1, i2, lat, lon}, fault);
    } else if (f.starts_with("(2x")) {
      st = rdfmt(c.rec, fmt_of(f), {i1}, fault);
    } else {
      st = rdfmt(c.rec, fmt_of(f), {t1, t2, t3, i1}, fault);
    }
    EXPECT_EQ(st, c.status);
    if (c.status != 0) {
      EXPECT_EQ(fault.item, c.item);
      EXPECT_EQ(fault.first, c.first);
      EXPECT_EQ(fault.last, c.last);
      EXPECT_EQ(fault.skipped, c.skipped);
      EXPECT_EQ(fault.tab, c.tab);
    }
  }
}

// An array target takes one field per element: a repeated descriptor reads into it. The record
// is typed by hand against "(i3,4f2.1,2i2)": count 7, codes " 5"->0.5, "49"->4.9, "  "->0,
// "10"->1.0 (one implied decimal), then the integers 12 and -3.
TEST(rdfmt, ArrayTargetsTakeOneFieldPerElement) {
  int32_t count = 0;
  std::array<float, 6> codes{9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f};
  std::array<int32_t, 2> ints{};
  ASSERT_EQ(rdfmt("  7 549  1012-3", "(i3,4f2.1,2i2)",
                  {count, std::span<float>(codes).first(4), std::span<int32_t>(ints)}),
            0);
  EXPECT_EQ(count, 7);
  EXPECT_FLOAT_EQ(codes[0], 0.5f);
  EXPECT_FLOAT_EQ(codes[1], 4.9f);
  EXPECT_FLOAT_EQ(codes[2], 0.0f);
  EXPECT_FLOAT_EQ(codes[3], 1.0f);
  EXPECT_FLOAT_EQ(codes[4], 9.0f);  // beyond the span: untouched
  EXPECT_EQ(ints[0], 12);
  EXPECT_EQ(ints[1], -3);

  // Scalars after an array, and an empty array that takes no field.
  float a = 0.0f, b = 0.0f;
  std::array<float, 2> two{};
  ASSERT_EQ(rdfmt(" 1 2 3 4", "(4f2.0)", {std::span<float>(two), std::span<float>(), a, b}), 0);
  EXPECT_FLOAT_EQ(two[0], 1.0f);
  EXPECT_FLOAT_EQ(two[1], 2.0f);
  EXPECT_FLOAT_EQ(a, 3.0f);
  EXPECT_FLOAT_EQ(b, 4.0f);

  // A stray character stops the read inside the array; the elements before it keep their values.
  std::array<float, 3> part{-1.0f, -1.0f, -1.0f};
  EXPECT_EQ(rdfmt("1020x4", "(3f2.1)", {std::span<float>(part)}), 1);
  EXPECT_FLOAT_EQ(part[0], 1.0f);
  EXPECT_FLOAT_EQ(part[1], 2.0f);
  EXPECT_FLOAT_EQ(part[2], -1.0f);
}

TEST(fmtio_death, AnArrayTargetMustMatchItsFields) {
  std::array<float, 3> r{};
  std::array<int32_t, 2> i{};
  // More elements than the format has fields.
  EXPECT_DEATH(rdfmt("1 2", "(2f2.0)", {std::span<float>(r)}), "more items than the format reads");
  // Reals into integers.
  EXPECT_DEATH(rdfmt("1 2", "(2f2.0)", {std::span<int32_t>(i)}), "F, E and G read a real");
}

}  // namespace
}  // namespace tavrin
