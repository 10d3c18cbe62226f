/*
 * Tests the plot colour table kept in plt2blk and pltcharblk: the default table, the line, fill
 * and text colour setters, the number of colours, single entries, and the menus reached through
 * each routine's inter argument. Each test starts from a cleared state with the default table
 * loaded and an empty captured console, and it queues its keyboard answers before the call that
 * prompts. psrgbcolor is checked through the setrgbcolor lines it writes to a plot_stream. The
 * colour_file tests read tables through the scolortable(2) menu and a file chooser that always
 * returns table.txt, and they cover record parsing, read errors, what a failed read keeps, and how
 * long file names are shown.
 */
#include "plot/colour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "gral/ftext.h"
#include "gral/sio.h"
#include "gral/units.h"
#include "int_sys/filechooser.h"
#include "plot/plt.h"
#include "plot/psdevice.h"
#include "support/console.h"
#include "unit/plot/plot_fixture.h"

namespace tavrin {
namespace {

using lines_t = std::vector<std::string>;

// Expected entries: the default table as documented (primaries at 50 %, GreyN at 100 - N %).
class colour : public ::testing::Test {
 protected:
  // Loads the default table (scolortable(5)) after clearing, then empties the console so each test
  // sees only its own output.
  void SetUp() override {
    clear_plot_state();
    scolortable(5);
    con.clear_output();
  }
  // Restores the file chooser and plot state, because both are process-wide and would leak into
  // later tests.
  void TearDown() override {
    set_filechooser({});
    clear_plot_state();
  }
  console_capture con;
};

TEST_F(colour, start_up_table) {
  // Repeated here because SetUp cleared the console, which held the start-up lines checked below.
  clear_plot_state();
  scolortable(5);
  // ncolor counts colours without the background: indices 0 to 12 are 13 entries.
  EXPECT_EQ(plt2blk.ncolor, 12);
  EXPECT_EQ(plt2blk.lcolorplot, 1);
  EXPECT_EQ(pltcharblk.colornam[0].str(), "White-bk");
  EXPECT_EQ(pltcharblk.colornam[8].str(), "Grey20  ");
  EXPECT_EQ(pltcharblk.colornam[12].str(), "Grey70  ");
  struct case_ {
    int i;
    float r, g, b;
  };
  // Index 0 is the white background, 1 black, 2 to 4 red, green and blue at 50, 5 to 7 the mixes
  // of two at 50, and 8 to 12 greys from 80 down to 30.
  const case_ cases[] = {{0, 100, 100, 100}, {1, 0, 0, 0},    {2, 50, 0, 0},    {3, 0, 50, 0},
                         {4, 0, 0, 50},      {5, 0, 50, 50},  {6, 50, 0, 50},   {7, 50, 50, 0},
                         {8, 80, 80, 80},    {9, 70, 70, 70}, {10, 60, 60, 60}, {11, 50, 50, 50},
                         {12, 30, 30, 30}};
  for (const case_& c : cases) {
    SCOPED_TRACE(c.i);
    EXPECT_EQ(plt2blk.red[static_cast<std::size_t>(c.i)], c.r);
    EXPECT_EQ(plt2blk.green[static_cast<std::size_t>(c.i)], c.g);
    EXPECT_EQ(plt2blk.blue[static_cast<std::size_t>(c.i)], c.b);
  }
  const auto out = con.lines();
  EXPECT_GE(find_run(out, {" INITIALIZING COLOR TABLE:", " 0   -> BKG = WHITE",
                           " 1   -> FRG = BLACK", " 2-4 -> RGB COLORS", " 5-7 -> CMY COLORS"}),
            0);
  // The start-up call writes no colour-count line and no warning.
  EXPECT_FALSE(contains_text(out, "NB of colors ="));
  EXPECT_FALSE(contains_text(out, "WARNING"));
}

TEST_F(colour, index_tests_of_the_three_setters) {
  struct case_ {
    void (*setter)(int32_t&, int32_t);
    int32_t plt2blk_rec::*field;
    int32_t given, stored;
    bool warned;
  };
  // An index out of range is taken modulo 13, and a result of 0 becomes 1; a negative index also
  // ends at 1. Indices 0 and 12 are in range and are stored without a warning.
  const case_ cases[] = {{slinecolor, &plt2blk_rec::linecolor, 13, 1, true},  // 13 % 13 = 0 -> 1
                         {sfillcolor, &plt2blk_rec::fillcolor, 15, 2, true},  // 15 % 13
                         {stextcolor, &plt2blk_rec::textcolor, -3, 1, true},
                         {slinecolor, &plt2blk_rec::linecolor, 0, 0, false},
                         {sfillcolor, &plt2blk_rec::fillcolor, 12, 12, false}};
  for (const case_& c : cases) {
    SCOPED_TRACE(c.given);
    con.clear_output();
    // Answers the pause of the warning frame; unused when no warning is shown.
    con.add_input("\n");
    int32_t v = c.given;
    c.setter(v, 1);
    EXPECT_EQ(v, c.stored);
    // Each setter writes both the caller's variable and its own plt2blk field, reached through the
    // member pointer.
    EXPECT_EQ(plt2blk.*(c.field), c.stored);
    const auto out = con.lines();
    EXPECT_EQ(contains_text(out, "trying to set color nb ="), c.warned);
    if (c.warned) {
      // one digit right-aligned in 6 columns
      EXPECT_TRUE(contains_text(out, " ===> RESET color nb    =      " + std::to_string(c.stored)));
    }
  }
}

TEST_F(colour, warning_lines_of_an_index_above_the_table) {
  con.add_input("\n");
  int32_t v = 15;
  sfillcolor(v, 1);
  // The warning names the bound that was crossed: max 12 above the table, min 0 below it.
  EXPECT_GE(
      find_run(con.lines(), {" trying to set color nb =     15", " when max color nb      =     12",
                             " ===> RESET color nb    =      2"}),
      0);
  con.clear_output();
  con.add_input("\n");
  v = -3;
  stextcolor(v, 1);
  EXPECT_GE(
      find_run(con.lines(), {" trying to set color nb =     -3", " when min color nb      = 0",
                             " ===> RESET color nb    =      1"}),
      0);
}

TEST_F(colour, inter_5_announces_the_default_and_other_values_store_nothing) {
  int32_t v = 3;
  // inter 5 ignores the value given and installs the default fill colour, 8 (Grey20), announcing
  // it.
  sfillcolor(v, 5);
  EXPECT_EQ(v, 8);
  EXPECT_EQ(plt2blk.fillcolor, 8);
  EXPECT_TRUE(contains_text(con.lines(), " INITIALISING FILL COLOR TO: Grey20"));
  EXPECT_TRUE(contains_text(con.lines(), "sfillcolor"));

  // Any inter outside the handled values only reports it and NO ACTION, so linecolor keeps its
  // cleared 0.
  for (int32_t inter : {6, 7, -1}) {
    SCOPED_TRACE(inter);
    con.clear_output();
    con.add_input("\n");
    v = 5;
    slinecolor(v, inter);
    EXPECT_EQ(plt2blk.linecolor, 0);  // never set in this test
    const auto out = con.lines();
    EXPECT_TRUE(contains_text(out, " inter ="));
    EXPECT_TRUE(contains_text(out, "===> NO ACTION"));
    EXPECT_FALSE(contains_text(out, "LINE COLOR"));
  }
}

TEST_F(colour, setter_menu) {
  // The menu (inter 4) shows the current value 1; the empty answer keeps it as the new value.
  plt2blk.linecolor = 1;
  con.add_input("\n");  // the menu's default: the index in hand
  int32_t v = 0;
  slinecolor(v, 4);
  EXPECT_EQ(v, 1);
  const auto out = con.lines();
  EXPECT_FALSE(contains_text(out, "INITIALISING"));
  EXPECT_GE(
      find_run(out, {" " + std::string(43, '-'), "      LINE COLOR", " " + std::string(43, '-'),
                     " current value:      1", " new     value:      1",
                     " White-bk.................  0", " Black   .................  1"}),
      0);
  EXPECT_TRUE(contains_text(out, " Grey70  ................. 12"));

  con.clear_output();
  // inter 0 prompts without the menu listing; the answer 7 is stored.
  con.add_input("7\n");
  v = 2;
  stextcolor(v, 0);
  EXPECT_EQ(plt2blk.textcolor, 7);
  EXPECT_TRUE(contains_text(con.lines(), " TEXT COLOR" + std::string(33, ' ')));
}

TEST_F(colour, number_of_colours) {
  struct case_ {
    int32_t given, inter, nb, lcolorplot;
    std::string line;
  };
  // 13 is cut to 12; 0 is raised to 1, which also switches to black and white (lcolorplot 0); 7
  // passes silently.
  const case_ cases[] = {{13, 1, 12, 1, " max nb of color  =  12"},
                         {0, 1, 1, 0, " min nb of color  = 1"},
                         {7, 1, 7, 1, ""}};
  for (const case_& c : cases) {
    SCOPED_TRACE(c.given);
    con.clear_output();
    con.add_input("\n\n\n\n");
    int32_t nb = c.given;
    scolornb(nb, c.inter);
    EXPECT_EQ(nb, c.nb);
    EXPECT_EQ(plt2blk.ncolor, c.nb);
    EXPECT_EQ(plt2blk.lcolorplot, c.lcolorplot);
    if (!c.line.empty()) {
      EXPECT_TRUE(contains_text(con.lines(), c.line));
      // Right-aligns the count in three columns to match the RESET line: 1 becomes "  1", 12
      // becomes " 12".
      const std::string i3 = c.nb < 10 ? "  " + std::to_string(c.nb) : " " + std::to_string(c.nb);
      EXPECT_TRUE(contains_text(con.lines(), " ===> RESET nb of color = " + i3));
    }
  }
}

TEST_F(colour, number_of_colours_inter_5) {
  plt2blk.fillcolor = 8;
  int32_t nb = 0;
  // inter 5 sets the default count, 4; existing indices are not rechecked, so fillcolor stays 8
  // above the new maximum.
  scolornb(nb, 5);
  EXPECT_EQ(nb, 4);
  EXPECT_EQ(plt2blk.ncolor, 4);
  EXPECT_EQ(plt2blk.fillcolor, 8);  // no re-check: the old number is already the default 4
  const auto out = con.lines();
  EXPECT_TRUE(contains_text(out, " INITIALIZING NUMBER OF COLORS TO:"));
  EXPECT_TRUE(contains_text(out, " NB of colors =   4 ==> Color plot"));
}

TEST_F(colour, fewer_colours_wrap_the_indices) {
  plt2blk.fillcolor = 8;
  plt2blk.linecolor = 1;
  plt2blk.textcolor = 0;
  con.add_input("\n\n");
  int32_t nb = 4;
  scolornb(nb, 1);
  EXPECT_EQ(plt2blk.fillcolor, 3);  // 8 % 5
  EXPECT_EQ(plt2blk.linecolor, 1);
  EXPECT_EQ(plt2blk.textcolor, 0);
  EXPECT_GE(find_run(con.lines(), {" The nb of colors has been reduced",
                                   " ==> checking current set up versus new max"}),
            0);
  EXPECT_TRUE(contains_text(con.lines(), " ==> checking done"));

  plt2blk.linecolor = 4;
  con.add_input("\n\n\n");
  nb = 1;
  // With one colour, line and fill both end at 1, text stays 0, and the plot becomes black and
  // white.
  scolornb(nb, 1);
  EXPECT_EQ(plt2blk.linecolor, 1);
  EXPECT_EQ(plt2blk.fillcolor, 1);
  EXPECT_EQ(plt2blk.textcolor, 0);
  EXPECT_EQ(plt2blk.lcolorplot, 0);
}

TEST_F(colour, number_of_colours_menu) {
  // 10 opens the count entry, 5 is entered, and 98 cancels: the caller's nb holds 5, but the table
  // keeps 12 colours.
  con.add_input("10\n5\n98\n");
  int32_t nb = 0;
  scolornb(nb, 2);
  EXPECT_EQ(nb, 5);               // the number last entered
  EXPECT_EQ(plt2blk.ncolor, 12);  // cancelled
  EXPECT_EQ(plt2blk.lcolorplot, 1);
  const auto out = con.lines();
  EXPECT_TRUE(contains_text(out, " SETTING THE NUMBER OF COLORS:"));
  EXPECT_TRUE(contains_text(out, " CANCEL AND EXIT ...............98"));

  con.clear_output();
  // The same entry with 1, then 99, applies it and announces a black and white plot.
  con.add_input("10\n1\n99\n");
  scolornb(nb, 2);
  EXPECT_EQ(plt2blk.ncolor, 1);
  EXPECT_TRUE(contains_text(con.lines(), " NB of colors =   1 ==> Black & White plot"));
}

TEST_F(colour, one_entry) {
  ftext<12> name("Orange");
  struct case_ {
    int32_t index;
    float r;
    int32_t stored_at;
    float stored_r;
  };
  // The index wraps as in the setters, and components are clamped to the range 0 to 100: 120 is
  // stored as 100, -5 as 0.
  const case_ cases[] = {{13, 10.0f, 0, 10.0f},  // 13 % 13 = 0: the background
                         {-1, 10.0f, 1, 10.0f},
                         {3, 120.0f, 3, 100.0f},
                         {4, -5.0f, 4, 0.0f}};
  for (const case_& c : cases) {
    SCOPED_TRACE(c.index);
    con.add_input("\n\n");
    int32_t i = c.index;
    float r = c.r, g = 20.0f, b = 30.0f;
    scolorrgb(i, name, r, g, b, 1);
    EXPECT_EQ(i, c.stored_at);
    const auto k = static_cast<std::size_t>(c.stored_at);
    EXPECT_EQ(plt2blk.red[k], c.stored_r);
    EXPECT_EQ(plt2blk.green[k], 20.0f);
    EXPECT_EQ(pltcharblk.colornam[k].str(), "Orange  ");
  }
  // Names are kept to 8 characters and blank-padded, so a longer name is cut.
  ftext<20> longname("Turquoise-blue");
  int32_t i = 5;
  float r = 1.0f, g = 2.0f, b = 3.0f;
  scolorrgb(i, longname, r, g, b, 1);
  EXPECT_EQ(pltcharblk.colornam[5].str(), "Turquois");
}

TEST_F(colour, a_component_that_is_not_finite_keeps_the_stored_one) {
  con.add_input("\n");
  ftext<8> name("Red");
  int32_t i = 2;
  // A NaN red keeps the stored 50, while the finite green is applied.
  float r = std::numeric_limits<float>::quiet_NaN(), g = 1.0f, b = 1.0f;
  scolorrgb(i, name, r, g, b, 1);
  EXPECT_EQ(plt2blk.red[2], 50.0f);
  EXPECT_EQ(plt2blk.green[2], 1.0f);
}

TEST_F(colour, basic_set_with_two_colours) {
  con.add_input("\n\n\n");
  int32_t nb = 2;
  scolornb(nb, 1);
  ftext<8> name;
  int32_t i = 1;
  float r = 0, g = 0, b = 0;
  // inter 5 loads the basic entry for index i and returns it in r, g, b and name; with two
  // colours, entries 2 to 4 keep the default table's values.
  scolorrgb(i, name, r, g, b, 5);
  EXPECT_EQ(plt2blk.red[0], 100.0f);
  EXPECT_EQ(plt2blk.red[2], 50.0f);  // entries 2 to 4 untouched (the basic Red is 100)
  EXPECT_EQ(plt2blk.blue[4], 50.0f);
  EXPECT_EQ(name.str(), "Black   ");
  EXPECT_TRUE(contains_text(con.lines(), " INITIALIZING RGB: 4 COLORS + BKG"));
  nb = 4;
  scolornb(nb, 1);
  i = 2;
  // After raising the count to 4, index 2 takes the basic Red at 100, also returned in r.
  scolorrgb(i, name, r, g, b, 5);
  EXPECT_EQ(plt2blk.red[2], 100.0f);
  EXPECT_EQ(plt2blk.green[3], 100.0f);
  EXPECT_EQ(r, 100.0f);
  EXPECT_EQ(name.str(), "Red     ");
}

TEST_F(colour, entry_menu_copies_an_entry_to_a_new_index) {
  // 10 picks a new index, 9 is entered, and 99 accepts: the entry of index 2 (Red 50, 0, 0) is
  // copied to index 9.
  con.add_input("10\n9\n99\n");
  ftext<8> name;
  int32_t i = 2;
  float r = 0, g = 0, b = 0;
  scolorrgb(i, name, r, g, b, 2);
  EXPECT_EQ(i, 9);
  EXPECT_EQ(plt2blk.red[9], 50.0f);
  EXPECT_EQ(plt2blk.green[9], 0.0f);
  EXPECT_EQ(pltcharblk.colornam[9].str(), "Red     ");
  const auto out = con.lines();
  EXPECT_TRUE(contains_text(out, " SETTING RGB COLORS:"));
  EXPECT_TRUE(contains_text(out, "|   red%"));
  EXPECT_TRUE(contains_text(out, " current|   50.0 |    0.0 |    0.0 |"));
}

TEST_F(colour, entry_menu_sets_name_and_components) {
  // 20 takes the name, 30 the three components in turn, and 99 accepts.
  con.add_input("20\nOlive\n30\n40\n40.5\n0\n99\n");
  ftext<8> name;
  int32_t i = 7;
  float r = 0, g = 0, b = 0;
  scolorrgb(i, name, r, g, b, 2);
  EXPECT_EQ(pltcharblk.colornam[7].str(), "Olive   ");
  EXPECT_EQ(plt2blk.red[7], 40.0f);
  EXPECT_EQ(plt2blk.green[7], 40.5f);
  EXPECT_EQ(plt2blk.blue[7], 0.0f);
}

TEST_F(colour, table_menu_listing) {
  con.add_input("99\n");
  // The table menu lists every entry; 99 leaves it without changes.
  scolortable(2);
  const auto out = con.lines();
  EXPECT_TRUE(contains_text(out, " SETTING COLOR TABLE"));
  EXPECT_TRUE(contains_text(out, " Current nb of colors:  12"));
  EXPECT_GE(find_run(out, {" |index|      name|   red% | green% |  blue% |",
                           " |   0 |  White-bk|  100.0 |  100.0 |  100.0 |",
                           " |   1 |  Black   |    0.0 |    0.0 |    0.0 |"}),
            0);
  EXPECT_TRUE(contains_text(out, " |  12 |  Grey70  |   30.0 |   30.0 |   30.0 |"));
}

// ---- colour lines -----------------------------------------------------------------------------

TEST_F(colour, a_colour_line_only_when_the_colour_in_force_changes) {
  // Captures the PostScript lines; components are written as fractions of 1 with three decimals,
  // so 50 % becomes 0.500.
  plot_stream ps(1);
  // Kind -1 writes the first line, black, and puts it in force.
  psrgbcolor(-1);
  plt2blk.linecolor = 1;
  // Each later kind writes a line only if the index it selects differs from the one in force
  // (icurcolor).
  psrgbcolor(1);  // colour 1 already in force
  plt2blk.linecolor = 2;
  psrgbcolor(1);
  psrgbcolor(1);
  plt2blk.textcolor = 2;
  psrgbcolor(3);  // text in the line colour: nothing
  plt2blk.red[2] = 10.0f;
  psrgbcolor(1);  // the entry changed, the index did not: nothing
  // Kind 0 rewrites the colour in force, picking up the changed entry: red 10 gives 0.100.
  psrgbcolor(0);  // the colour in force again
  plt2blk.fillcolor = 8;
  psrgbcolor(2);
  // Kind 9 writes nothing and leaves the fill colour 8 in force.
  psrgbcolor(9);
  EXPECT_EQ(plt2blk.icurcolor, 8);
  EXPECT_EQ(ps.lines(),
            (lines_t{" 0.000  0.000  0.000 setrgbcolor", " 0.500  0.000  0.000 setrgbcolor",
                     " 0.100  0.000  0.000 setrgbcolor", " 0.800  0.800  0.800 setrgbcolor"}));
}

TEST_F(colour, nothing_at_all_with_one_colour) {
  plot_stream ps(2);
  con.add_input("\n\n\n\n");
  int32_t nb = 1;
  scolornb(nb, 1);
  plt2blk.icurcolor = 5;
  // With a single colour, no kind writes a line or touches icurcolor.
  for (int32_t kind : {-1, 0, 1, 2, 3}) psrgbcolor(kind);
  EXPECT_EQ(plt2blk.icurcolor, 5);
  EXPECT_TRUE(ps.lines().empty());
}

TEST_F(colour, the_colour_in_force_survives_a_new_file) {
  {
    plot_stream ps(1);
    plt2blk.linecolor = 6;
    psrgbcolor(1);
    EXPECT_EQ(ps.lines().size(), 1u);
  }
  // The colour in force is global state, so a second stream writes nothing for the same line
  // colour 6.
  plot_stream next(1);  // an overlay opening writes no kind -1
  psrgbcolor(1);
  EXPECT_TRUE(next.lines().empty());
}

// ---- colour-table files -----------------------------------------------------------------------

class colour_file : public colour {
 protected:
  void SetUp() override {
    colour::SetUp();
    // Every file dialog in these tests answers table.txt, which is created in the test_dir.
    set_filechooser([](chooser_dialog) { return std::string("table.txt"); });
  }
  test_dir dir;
};

TEST_F(colour_file, three_colours) {
  // The first record is the count; each colour record holds index, red, green, blue and name.
  // Separators may be blanks or commas, names may be quoted, trailing words are ignored, and a
  // record may run on to the next line.
  write_file("table.txt",
             "3\n"
             "0 100 100 100 'paper'\n"
             "2, 0., 0, 1e2, \"Deep, blue\" extra words\n"
             "1 0 0 0 Ink\n"
             "3 25.5 50\n  75 Moss\n");
  // 300 chooses the file read and 99 leaves the menu.
  con.add_input("300\n99\n");
  scolortable(2);
  EXPECT_EQ(plt2blk.ncolor, 3);
  EXPECT_EQ(pltcharblk.colornam[0].str(), "paper   ");
  EXPECT_EQ(pltcharblk.colornam[2].str(), "Deep, bl");
  EXPECT_EQ(plt2blk.blue[2], 100.0f);
  EXPECT_EQ(pltcharblk.colornam[1].str(), "Ink     ");
  EXPECT_EQ(plt2blk.red[3], 25.5f);
  EXPECT_EQ(plt2blk.blue[3], 75.0f);
  EXPECT_EQ(pltcharblk.colornam[3].str(), "Moss    ");
  const auto out = con.lines();
  EXPECT_TRUE(contains_text(out, " Input file table.txt is closed"));
  EXPECT_TRUE(contains_text(out, " Could read up to:  12 DATA"));
  EXPECT_TRUE(contains_text(out, " Actually read   :   3 DATA"));
}

TEST_F(colour_file, a_count_above_12_reads_13_records) {
  std::string text = "20\n";
  // Thirteen records, indices 12 down to 0, fill the whole table; the record for 13 after them is
  // never read.
  for (int i = 12; i >= 0; --i) text += std::to_string(i) + " 1 2 3 c" + std::to_string(i) + "\n";
  text += "13 9 9 9 never\n";
  write_file("table.txt", text);
  // The extra empty answer is the pause of the warning that cuts the count 20 to 12.
  con.add_input("300\n\n99\n");
  scolortable(2);
  EXPECT_EQ(plt2blk.ncolor, 12);
  EXPECT_TRUE(contains_text(con.lines(), "trying to set nb of color  =  20"));
  EXPECT_EQ(pltcharblk.colornam[0].str(), "c0      ");
  EXPECT_EQ(pltcharblk.colornam[12].str(), "c12     ");
  EXPECT_EQ(plt2blk.red[12], 1.0f);
  EXPECT_TRUE(contains_text(con.lines(), " Actually read   :  12 DATA"));
}

TEST_F(colour_file, a_word_where_the_index_belongs) {
  write_file("table.txt", "3\n0 90 90 90 Bkg\nBlue 0 0 50 Blue\n");
  con.add_input("300\n\n99\n");
  scolortable(2);
  const auto out = con.lines();
  EXPECT_GE(find_run(out, {" WHILE READING LINE NUMBER    3", " LINE: Blue 0 0 50 Blue",
                           " REASON: not an integer in line 3: Blue"}),
            0);
  EXPECT_FALSE(contains_text(out, "END OF FILE"));
  EXPECT_TRUE(contains_text(out, " Input file table.txt is closed"));
  EXPECT_EQ(plt2blk.ncolor, 3);
  // Records read before the failure stay applied, and the rest keep the default table.
  EXPECT_EQ(plt2blk.red[0], 90.0f);  // the first record stays
  EXPECT_EQ(plt2blk.red[1], 0.0f);   // the others keep the default table
  EXPECT_EQ(plt2blk.red[2], 50.0f);
  EXPECT_FALSE(unit_is_open(20));
}

TEST_F(colour_file, an_early_end_of_file) {
  write_file("table.txt", "3\n0 100 100 100 W\n1 0 0 0 K\n");
  con.add_input("300\n\n99\n");
  scolortable(2);
  const auto out = con.lines();
  // The missing record is reported at the line after the last one in the file.
  EXPECT_GE(find_run(out, {" END OF FILE REACHED UNEXPECTEDLY", " WHILE READING LINE NUMBER    4",
                           " REASON: end of file after line 3"}),
            0);
  EXPECT_EQ(plt2blk.ncolor, 3);
  EXPECT_EQ(pltcharblk.colornam[1].str(), "K       ");
}

// A read that fails keeps what it took before the failing record (the count, applied at once,
// and the colour records read), and its frame says so after the file is closed: without that
// line the user takes the failure for a table left as it was. Counted by hand from the files:
// the count record is record 1, colour record k is record k + 2; a count of 3 asks for 4 colour
// records (background and 3 colours).
TEST_F(colour_file, a_failed_read_says_what_it_took) {
  const struct case_ {
    const char* what;
    std::string table;
    std::string taken;
    int32_t ncolor;
    // Entry 3 shows whether the failing read reached it: default Green (0, 50) when it did not.
    float red3, green3;         // entry 3 after the read: Green 0, 50, 0 of the default table
    const char* pauses = "\n";  // the error frame's, after a warning's when the count is cut
  } cases[] = {
      {"the count", "three\n0 100 100 100 W\n", " ==> COLOR TABLE UNCHANGED", 12, 0.0f, 50.0f},
      {"an empty file", "", " ==> COLOR TABLE UNCHANGED", 12, 0.0f, 50.0f},
      {"the first colour record", "3\nx 100 100 100 W\n",
       " ==> APPLIED: nb of colors =   3, color records read =   0 of   4", 3, 0.0f, 50.0f},
      {"the last colour record", "3\n0 100 100 100 W\n1 0 0 0 K\n2 10 10 10 R\n3 20 x 20 G\n",
       " ==> APPLIED: nb of colors =   3, color records read =   3 of   4", 3, 0.0f, 50.0f},
      {"the end of the file at the last record", "3\n3 9 9 9 G\n1 0 0 0 K\n2 10 10 10 R\n",
       " ==> APPLIED: nb of colors =   3, color records read =   3 of   4", 3, 9.0f, 9.0f},
      {"a count above 12", "20\n0 100 100 100 W\n",
       " ==> APPLIED: nb of colors =  12, color records read =   1 of  13", 12, 0.0f, 50.0f,
       "\n\n"},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.what);
    clear_plot_state();
    scolortable(5);
    con.clear_output();
    write_file("table.txt", c.table);
    // 300 chooses the file read, the pauses answer the frames, and 99 leaves the menu.
    con.add_input(std::string("300\n") + c.pauses + "99\n");
    scolortable(2);
    const auto out = con.lines();
    EXPECT_GE(find_run(out, {" Input file table.txt is closed", c.taken}), 0);
    EXPECT_EQ(plt2blk.ncolor, c.ncolor);
    EXPECT_EQ(plt2blk.red[3], c.red3);
    EXPECT_EQ(plt2blk.green[3], c.green3);
    EXPECT_EQ(con.unread_input(), "");
  }
}

TEST_F(colour_file, empty_values_keep_the_entry_and_a_repeat_count_is_an_error) {
  // Empty fields between commas keep the stored components, and a slash ends the record, so entry
  // 0 keeps red 100 and its name and takes only blue 50. A repeat count such as 3*5 is rejected as
  // not a number.
  write_file("table.txt", "2\n0,,,50/\n1 10 20 30 K\n2 3*5 0 0 X\n");
  con.add_input("300\n\n99\n");
  scolortable(2);
  EXPECT_EQ(plt2blk.red[0], 100.0f);
  EXPECT_EQ(plt2blk.blue[0], 50.0f);
  EXPECT_EQ(pltcharblk.colornam[0].str(), "White-bk");
  EXPECT_EQ(plt2blk.green[1], 20.0f);
  EXPECT_GE(find_run(con.lines(), {" WHILE READING LINE NUMBER    4", " LINE: 2 3*5 0 0 X",
                                   " REASON: not a number in line 4: 3*5"}),
            0);
  // The failing record for entry 2 leaves the default 50.
  EXPECT_EQ(plt2blk.red[2], 50.0f);
}

// A record that goes on into a line of more than 1 MiB (2^20 bytes), which the file layer does
// not take: the reason names that line, and no line is quoted (the one before it is read and
// fine).
TEST_F(colour_file, a_record_that_goes_on_into_a_line_beyond_1_mib) {
  write_file("table.txt",
             "1\n0 90 90\n" + std::string((std::size_t{1} << 20) + 1, ' ') + "\n90 Bkg\n");
  con.add_input("300\n\n99\n");
  scolortable(2);
  const auto out = con.lines();
  EXPECT_GE(find_run(out, {" WHILE READING LINE NUMBER    2",
                           " REASON: line 3 is longer than 1048576 bytes",
                           " Input file table.txt is closed"}),
            0);
  EXPECT_FALSE(contains_text(out, " LINE:"));
  EXPECT_FALSE(contains_text(out, "END OF FILE"));
}

TEST_F(colour_file, a_long_file_name_is_kept_whole) {
  const std::string longname = "a_colour_table_with_a_rather_long_name.txt";
  write_file(longname, "1\n0 100 100 100 W\n1 0 0 0 K\n");
  // The chooser returns a name longer than the usual fields, which must appear whole in the
  // closing line.
  set_filechooser([longname](chooser_dialog) { return longname; });
  con.add_input("300\n99\n");
  scolortable(2);
  EXPECT_EQ(plt2blk.ncolor, 1);
  EXPECT_TRUE(contains_text(con.lines(), " Input file " + longname + " is closed"));
}

// A name answered in a command file is opened whole, and shown as opened: the echo and the
// closing line hold the whole name, not its first 80 characters (the answer field of the text
// prompt), after a full read and after one that fails alike. Names of more than 255 characters
// run through folders, one component being at most 255 characters long.
TEST_F(colour_file, a_name_from_a_command_file_is_shown_as_opened) {
  const struct case_ {
    std::size_t length;
    std::string table;
    bool fails;
  } cases[] = {{81, "1\n0 100 100 100 W\n1 0 0 0 K\n", false},
               {300, "1\n0 100 100 100 W\n1 0 0 0 K\n", false},
               {1024, "3\n0 100 100 100 W\n1 0 0 0 K\n", true}};
  for (const case_& c : cases) {
    SCOPED_TRACE(c.length);
    std::string name;
    // Builds folder components of 99 'd' plus a slash (100 characters) while more than 100
    // characters remain. For 300: two folders make 200, then 96 'c' and ".txt" reach 300; for 81
    // no folder is made.
    while (c.length - name.size() > 100) {
      name += std::string(99, 'd') + "/";
      std::filesystem::create_directories(name);
    }
    // Fills the rest with 'c', keeping four characters for ".txt".
    name += std::string(c.length - name.size() - 4, 'c') + ".txt";
    ASSERT_EQ(name.size(), c.length);
    write_file(name, c.table);
    write_file("cmd.txt", "300\n" + name + "\n99\n");
    // The command file on unit 15 supplies the answers once isiu points at it: 300, the name, then
    // 99.
    ASSERT_EQ(unit_open(15, "cmd.txt", open_status::old_file), 0);
    iocom.isiu = 15;
    iocom.lwito(2) = false;
    con.clear_output();
    // Only the read error's pause comes from the keyboard; the other answers come from the command
    // file.
    if (c.fails) con.add_input("\n");  // the pause of the read error, from the keyboard
    scolortable(2);
    const lines_t out = con.lines();
    auto has = [&out](const std::string& l) {
      return std::find(out.begin(), out.end(), l) != out.end();
    };
    // The echo shows the whole name, blank-padded to 1024 columns.
    EXPECT_TRUE(has(" New value = " + name + std::string(1024 - c.length, ' ')));
    EXPECT_TRUE(has(" Input file " + name + " is closed"));
    EXPECT_EQ(contains_text(out, "END OF FILE REACHED UNEXPECTEDLY"), c.fails);
    EXPECT_EQ(con.unread_input(), "");
    // Closes the command file and returns input to unit 5 before the next case.
    unit_close(15);
    iocom.isiu = 5;
  }
}

}  // namespace
}  // namespace tavrin
