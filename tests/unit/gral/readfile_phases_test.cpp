#include "gral/readfile_phases.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "gral/sio.h"
#include "gral/textlib.h"
#include "gral/units.h"
#include "support/console.h"
#include "unit/gral/readfile_expect.h"

// The phases of the correspondence set-up and of the reader's road, each called on its own.
// Expected values are typed from the fixture files and the documented layouts.

namespace tavrin {
namespace {

using namespace readfile_expect;
using namespace readfile_phases;
using lines_t = std::vector<std::string>;

constexpr int32_t unit12 = 12;

class phases_test : public ::testing::Test {
 protected:
  // Cleared first so no value left by an earlier test reaches the phases; the three header
  // settings then describe a file whose first two lines are a title and column names.
  void SetUp() override {
    readrealsetup.clear();
    readrealsetup.iskip = 2;
    readrealsetup.ititle = 1;
    readrealsetup.iheader = 2;
  }
  test_dir dir;
  // Array column of each variable: both are 1, so the second variable, taken from file column 4,
  // is the one that names array column 1.
  std::array<int32_t, 2> jc{1, 1};
  // File column of each variable; the largest, 4, sets how many values each data line must hold.
  std::array<int32_t, 2> jf{3, 4};
  farray<ftext<10>, 2> namvara;
  farray<ftext<10>, 3> namrcol;
  int32_t nvar = 2;
  // Starts at -1 so the test can see that derive set it.
  int32_t ncolused = -1;
  // The literals 2 and 3 match the sizes of namvara and namrcol.
  corr_arrays a{jc, jf, namvara, nvar, 2, namrcol, ncolused, 3};
};

TEST_F(phases_test, derive_names_the_columns_from_the_open_file_without_any_dialogue) {
  write_file("pts.txt", "'t'\n'a' 'b' 'c' 'd'\n1 2 3 4\n");
  ASSERT_EQ(unit_open(unit12, "pts.txt", open_status::old_file), 0);
  console_capture con;  // no answer: a question would end the run
  EXPECT_EQ(corr_derive(a, true, "pts.txt", unit12, 0), 0);
  // Four values per line although columns 1 and 2 feed nothing; both variables in column 1,
  // the later one naming it.
  EXPECT_EQ(readrealsetup.nfcol, 4);
  EXPECT_EQ(ncolused, 1);
  // Array columns that no variable feeds get a Nodata name with their own number, padded to 10
  // characters.
  EXPECT_EQ(namrcol(1).view(), "d         ");
  EXPECT_EQ(namrcol(2).view(), "Nodata.2  ");
  EXPECT_EQ(namrcol(3).view(), "Nodata.3  ");
  EXPECT_EQ(count_line(con.lines(), " Name of column   4 d"), 1);
  // Nothing saved yet: that is the last phase.
  EXPECT_EQ(readrealsetup.nvar, 0);
  // Save copies the correspondence into readrealsetup: its nvar goes from 0 to 2 and jfcol(2)
  // takes jf's 4.
  corr_save(a);
  EXPECT_EQ(readrealsetup.nvar, 2);
  EXPECT_EQ(readrealsetup.jfcol(2), 4);
}

TEST_F(phases_test, load_then_derive_on_a_closed_file_in_an_odd_mode) {
  // Two RETURNs are queued, and the last check requires both to be read.
  console_capture con("\n\n");
  // 150 is reset to file column 1, as the RESET line reports; the largest file column left is then
  // 2, so nfcol is 2 and array column 1 is named after file column 2.
  jf = {150, 2};
  corr_load(a, 1);
  EXPECT_EQ(corr_derive(a, false, "none.txt", unit12, 1), 0);
  EXPECT_EQ(jf, (std::array<int32_t, 2>{1, 2}));
  EXPECT_EQ(readrealsetup.nfcol, 2);
  EXPECT_EQ(namrcol(1).view(), "File.col.2");
  EXPECT_EQ(count_line(con.lines(), " ====> RESET file col nb =   1"), 1);
  EXPECT_EQ(count_line(con.lines(), " ===> setting default header"), 1);
  EXPECT_EQ(con.unread_input(), "");
}

TEST_F(phases_test, the_road_over_an_opened_file_reads_it_in_an_odd_mode) {
  use_fixture("title_names.txt", "pts.txt");
  ASSERT_EQ(unit_open(unit12, "pts.txt", open_status::old_file), 0);
  console_capture con;
  ftext<20> title;
  ftext<40> fname("pts.txt");
  int32_t ndisplay = 4, iskip = 2, ititle = 1, iheader = 2, nlines = -1;
  jc = {1, 2};
  jf = {1, 2};
  farray<ftext<10>, 2> names2;
  farray2<float, 10, 2> buf;
  // The span covers all 20 floats of buf, 10 lines of 2 columns.
  reader_call c{title,
                fname,
                "long-lat data input",
                unit12,
                ndisplay,
                iskip,
                ititle,
                iheader,
                {jc, jf, namvara, nvar, 2, names2, ncolused, 2},
                {buf.data(), 20},
                nlines,
                10,
                1,
                1};
  // A read end with an empty failure text is success; the road also closes unit 12 even though the
  // test opened it.
  const road_result r = reader_road(c, "pts.txt");
  EXPECT_EQ(r.how, road_result::end::read);
  EXPECT_TRUE(r.failure.empty());
  EXPECT_EQ(nlines, 3);
  EXPECT_EQ(buf(3, 1), -3.5f);
  EXPECT_EQ(buf(3, 2), 7.25f);
  // The title is cut to the 20 characters of its field.
  EXPECT_EQ(title.view(), "Title of the data se");
  EXPECT_EQ(names2(2).view(), "lat       ");
  EXPECT_FALSE(unit_is_open(unit12));
}

}  // namespace
}  // namespace tavrin
