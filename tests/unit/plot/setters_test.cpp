/*
 * Tests how the plot setters repair, refuse or store a value depending on their inter argument,
 * and what they write to the console. Each test feeds answers through a console_capture, calls a
 * setter, then checks the field in plt2blk, the argument (which some modes rewrite) and the
 * captured lines. iocom.lplotf is cleared where no plot file should be touched. The last test
 * covers fmt_f_wide, the number formatter behind some of these messages.
 */
#include "plot/setters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "gral/sio.h"
#include "plot/plt.h"
#include "support/console.h"
#include "unit/plot/plot_file_fixture.h"

namespace tavrin {
namespace {

// Repair tables of the alignment and fill-style setters (the documented examples).
TEST(stextalign, CodesWithoutPlaceAlongTheBaselineAreRepaired) {
  // Each case pairs a given code with its repair. Both the argument and plt2blk.textalign must
  // hold the repaired value: for example, 4 becomes 1 and 0 becomes -1.
  struct case_ {
    int32_t given, stored;
  } cases[] = {{4, 1}, {8, 1}, {-8, -1}, {0, -1}, {12, -1}, {-12, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    // A fresh capture per case makes the "RESET just" count belong to that case only. Its single
    // empty line answers the one repair frame.
    console_capture con("\n");
    int32_t j = c.given;
    stextalign(j, 1);
    EXPECT_EQ(j, c.stored);
    EXPECT_EQ(plt2blk.textalign, c.stored);
    EXPECT_EQ(count_containing(con.lines(), "RESET just"), 1);  // one repair frame each
    // Empty leftover input shows that the repair read exactly its one queued answer.
    EXPECT_EQ(con.unread_input(), "");
  }
}

TEST(stextalign, OutOfRangeCodeIsReplacedEvenWhenNothingIsStored) {
  console_capture con("\n\n");
  plt2blk.textalign = 6;
  int32_t j = 20;
  // Inter 7 stores nothing, so textalign stays 6. The out-of-range code 20 is still replaced by -1
  // in the argument, and one NO ACTION line follows.
  stextalign(j, 7);
  EXPECT_EQ(j, -1);
  EXPECT_EQ(plt2blk.textalign, 6);
  EXPECT_TRUE(has_line(con.lines(), " justif must be in [-11,11]"));
  EXPECT_EQ(count_containing(con.lines(), "===> NO ACTION"), 1);
}

TEST(sfillstyle, RepairsAboveAndBelow) {
  struct case_ {
    int32_t given, stored;
  } cases[] = {{2, 0}, {3, 1}, {-4, 1}, {0, 0}, {1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    console_capture con("\n");
    int32_t st = c.given;
    sfillstyle(st, 1);
    EXPECT_EQ(plt2blk.fillstyle, c.stored);
  }
}

TEST(sfillstyle, InitialisingLine) {
  console_capture con;
  int32_t st = 0;
  // Inter 5 sets the argument to 1 and reports the initial style as filled.
  sfillstyle(st, 5);
  EXPECT_EQ(st, 1);
  EXPECT_TRUE(has_line(con.lines(), " INITIALISING FILL STYLE TO: filled"));
}

TEST(stextsize, ThresholdIsOutsideAndClosedPlotStoresWithWarning) {
  console_capture con("\n\n");
  iocom.lplotf = false;
  float h = 0.02f;
  // 0.02 counts as out of range at inter 1 and is reset to 0.5. With no open plot file, a warning
  // about a closed file is added, yet the value is still stored.
  stextsize(h, 1);
  EXPECT_EQ(plt2blk.textsize, 0.5f);
  const auto lines = con.lines();
  EXPECT_TRUE(has_line(lines, " TEXT SIZE OUT OF RANGE:"));
  EXPECT_TRUE(has_line(lines, "  max =1000.00"));
  EXPECT_TRUE(has_line(lines, " ==> RESET txtheight =  0.50"));
  EXPECT_TRUE(has_line(lines, " a closed plot file"));
  EXPECT_EQ(con.unread_input(), "");
}

TEST(stextsize, DialogueAcceptsTheLowerBound) {
  console_capture con("0.02\n\n");
  float h = 0.0f;
  // The same 0.02 that the range check refuses is accepted when it is typed into the inter-4
  // dialogue.
  stextsize(h, 4);
  EXPECT_EQ(plt2blk.textsize, 0.02f);
}

TEST(slinewidth, RangeIsOpenBelowClosedAbove) {
  struct case_ {
    float given, stored;
  } cases[] = {{0.01f, 0.02f}, {1000.0f, 1000.0f}, {1000.5f, 0.02f}, {0.05f, 0.05f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    console_capture con("\n");
    iocom.lplotf = false;  // nothing reaches a plot file
    float w = c.given;
    slinewidth(w, 1);
    EXPECT_EQ(plt2blk.linewidth, c.stored);
  }
}

// A heading names the routine in its whole 11-column field, trailing blanks included.
TEST(slinewidth, HeadingNamesTheRoutineInItsWholeField) {
  console_capture con("\n");
  iocom.lplotf = false;
  float w = 0.02f;
  slinewidth(w, 5);
  // "slinewidth" has 10 characters, so the 11-column field ends in one trailing blank.
  EXPECT_TRUE(has_line(con.lines(), " @ subroutine slinewidth "));
}

TEST(setters, NonFiniteValuesAreRefused) {
  // The queued empty lines answer the refusal dialogues. None of the three non-finite values
  // changes its field.
  console_capture con("\n\n\n\n\n\n");
  iocom.lplotf = false;
  plt2blk.textangle = 12.5f;
  plt2blk.symbolsize = 0.3f;
  float a = std::numeric_limits<float>::quiet_NaN();
  stextangle(a, 1);
  EXPECT_EQ(plt2blk.textangle, 12.5f);
  float s = std::numeric_limits<float>::infinity();
  ssymbolsize(s, 1);
  EXPECT_EQ(plt2blk.symbolsize, 0.3f);
  plt2blk.linewidth = 0.1f;
  float w = std::numeric_limits<float>::quiet_NaN();
  slinewidth(w, 1);
  EXPECT_EQ(plt2blk.linewidth, 0.1f);
}

TEST(setters, OtherInterStoresNothing) {
  console_capture con(std::string(20, '\n'));
  plt2blk.textangle = 7.0f;
  plt2blk.fillstyle = 0;
  plt2blk.symbolsize = 0.7f;
  plt2blk.symboltype = 5;
  plt2blk.textfont = 3;
  float a = 1.0f;
  // Inter values 6, 7, -1 and 9 are each outside what the setter handles. Each call gives one NO
  // ACTION line and leaves its field as set above.
  stextangle(a, 6);
  int32_t st = 1;
  sfillstyle(st, 7);
  float sz = 1.0f;
  ssymbolsize(sz, -1);
  int32_t f = 2;
  stextfont(f, 9);
  EXPECT_EQ(plt2blk.textangle, 7.0f);
  EXPECT_EQ(plt2blk.fillstyle, 0);
  EXPECT_EQ(plt2blk.symbolsize, 0.7f);
  EXPECT_EQ(plt2blk.textfont, 3);
  EXPECT_EQ(count_containing(con.lines(), "===> NO ACTION"), 4);
  EXPECT_TRUE(has_line(con.lines(), " inter =     6"));
}

TEST(stextfont, NumberOutOfRangeIsNotStored) {
  console_capture con("\n");
  plt2blk.textfont = 2;
  int32_t f = 17;
  stextfont(f, 1);
  EXPECT_EQ(plt2blk.textfont, 2);
  // Font 17 is out of range and is not stored. The echo prints it right-aligned in six columns.
  EXPECT_TRUE(has_line(con.lines(), " font number =    17"));
}

TEST(ssymboltype, CatalogueOnlyWith102) {
  console_capture con;
  plt2blk.symboltype = 7;
  int32_t t = 3;
  // Inter 102 only prints the 24-line catalogue, with circle for unlisted values. It ignores the
  // argument 3 and keeps symbol type 7.
  ssymboltype(t, 102);
  const auto lines = con.lines();
  ASSERT_EQ(lines.size(), 24u);
  EXPECT_EQ(lines[0], " circle   .................. 0");
  EXPECT_EQ(lines[22], " square   ..................40");
  EXPECT_EQ(lines[23], " circle   ....... other values");
  EXPECT_EQ(plt2blk.symboltype, 7);
}

TEST(ssymboltype, AskWithoutStoringWith200AndAskThenRefuseWith6) {
  console_capture con("-22\n9\n\n");
  plt2blk.symboltype = 7;
  int32_t t = 3;
  // Inter 200 reads -22 into the argument without storing it or reporting NO ACTION. Inter 6 then
  // reads 9 and refuses it, and the last queued line answers that refusal.
  ssymboltype(t, 200);
  EXPECT_EQ(t, -22);
  EXPECT_EQ(plt2blk.symboltype, 7);
  EXPECT_EQ(count_containing(con.lines(), "NO ACTION"), 0);
  ssymboltype(t, 6);
  EXPECT_EQ(t, 9);
  EXPECT_EQ(plt2blk.symboltype, 7);
  EXPECT_EQ(count_containing(con.lines(), "NO ACTION"), 1);
}

TEST(ssymbolsize, StoredWithoutTest) {
  console_capture con;
  float s = -2.5f;
  // Symbol size has no range check: -2.5 is stored silently, and inter 3 reads it back into the
  // argument.
  ssymbolsize(s, 1);
  float back = 0.0f;
  ssymbolsize(back, 3);
  EXPECT_EQ(back, -2.5f);
  EXPECT_EQ(con.output(), "");
}

TEST(fmt_f_wide, WidensInsteadOfAsterisks) {
  // When a number does not fit the width, the field grows instead of filling with asterisks:
  // 12345.50 needs 8 columns of the 7 asked.
  EXPECT_EQ(fmt_f_wide(30.0f, 7, 2), "  30.00");
  EXPECT_EQ(fmt_f_wide(-30.0f, 7, 2), " -30.00");
  EXPECT_EQ(fmt_f_wide(12345.5f, 7, 2), "12345.50");
  EXPECT_EQ(fmt_f_wide(-123456.0f, 8, 1), "-123456.0");
}

}  // namespace
}  // namespace tavrin
