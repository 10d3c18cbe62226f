#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "fault/seis.h"
#include "fault/seis_main.h"
#include "support/console.h"

namespace tavrin {
namespace {

// The store starts as zero bytes in the program image (its texts read blank until used), so a
// run touches only the pages of the events it stores. A run that starts and quits must write
// nothing into it: the set-up at start once blank-filled the whole label column, 60000 texts
// on 1 MB of pages, at every run. (The test's listener puts the store back afterwards.)
TEST(fpsblk_rec, start_and_quit_write_nothing_into_the_store) {
  static_assert(std::is_trivially_copyable_v<fpsblk_rec>);
  std::memset(static_cast<void*>(&fpsblk), 0, sizeof fpsblk);  // as the image starts it
  test_dir dir;
  console_capture con("\n9999\n");
  EXPECT_EQ(seis_main_run(), 0);
  const auto* bytes = reinterpret_cast<const unsigned char*>(&fpsblk);
  const auto* end = bytes + sizeof fpsblk;
  const auto* first = std::find_if(bytes, end, [](unsigned char b) { return b != 0; });
  EXPECT_EQ(first, end) << "byte " << (first - bytes) << " of the store written at start-up, "
                        << std::count_if(first, end, [](unsigned char b) { return b != 0; })
                        << " in all";
}

// Date, time and label texts of one event; cases from the store's own examples and the
// fixed-width integer rule (asterisks when a value does not fit its place).
TEST(fps_event_texts, builds_date_time_and_label) {
  struct case_ {
    int32_t y, mo, d, h, mi;
    const char* date;
    const char* time;
    const char* label;
  };
  const case_ cases[] = {
      {2009, 3, 7, 4, 5, "2009-03-07", "04:05", "2009-03-07 04:05"},
      {2010, 12, 31, 23, 59, "2010-12-31", "23:59", "2010-12-31 23:59"},
      {2010, 1, 2, 0, 0, "2010-01-02", "00:00", "2010-01-02 00:00"},
      {987, 1, 2, 3, 4, " 987-01-02", "03:04", " 987-01-02 03:04"},
      {10000, 100, -1, 7, 60, "****-**-**", "07:60", "****-**-** 07:60"},
      {-999, 5, 5, -3, 5, "-999-05-05", "**:05", "-999-05-05 **:05"},
      // the ends of every place: a year of 1 to 4 digits with its blanks, 0 and 99 elsewhere
      {0, 0, 0, 0, 0, "   0-00-00", "00:00", "   0-00-00 00:00"},
      {7, 10, 99, 99, 9, "   7-10-99", "99:09", "   7-10-99 99:09"},
      {42, 99, 1, 10, 99, "  42-99-01", "10:99", "  42-99-01 10:99"},
      {9999, 9, 10, 0, 59, "9999-09-10", "00:59", "9999-09-10 00:59"},
      {-1, 1, 1, 1, 1, "  -1-01-01", "01:01", "  -1-01-01 01:01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    fpsblk.iyear1(7) = c.y;
    fpsblk.imonth1(7) = c.mo;
    fpsblk.iday1(7) = c.d;
    fpsblk.ihour1(7) = c.h;
    fpsblk.imn1(7) = c.mi;
    fps_event_texts(7);
    EXPECT_EQ(fpsblk.cdate1(7).str(), c.date);
    EXPECT_EQ(fpsblk.ctime1(7).str(), c.time);
    EXPECT_EQ(fpsblk.fpslabel(7).str(), c.label);
  }
  fpsblk.clear();
  EXPECT_EQ(fpsblk.cdate1(7).str(), "          ");
  EXPECT_EQ(fpsblk.iyear1(7), 0);
}

// The start-up state (numbers 0, texts blank) as clear() restores it, seen through each way the
// program reads a slot: an element, the whole column a sheet receives, the listing.
TEST(fpsblk_rec, clear_restores_the_blank_start_up_state_for_every_reader) {
  fpsblk_rec& b = fpsblk;
  for (int32_t k : {1, 2, fps_ndim}) {
    b.iyear1(k) = 2010;
    b.imonth1(k) = 12;
    b.iday1(k) = 31;
    b.ihour1(k) = 23;
    b.imn1(k) = 59;
    b.rlat1(k) = 45.0f;
    b.id1(k) = 8;
    fps_event_texts(k);
  }
  b.ndata = 2;
  b.clear();
  EXPECT_EQ(b.ndata, 0);
  const fpsblk_rec& ro = fpsblk;
  for (int32_t k : {1, 2, 3, fps_ndim}) {
    SCOPED_TRACE(k);
    EXPECT_EQ(ro.cdate1(k), std::string(10, ' '));
    EXPECT_EQ(ro.ctime1(k), std::string(5, ' '));
    EXPECT_EQ(ro.fpslabel(k), std::string(16, ' '));
    EXPECT_EQ(ro.iyear1(k), 0);
    EXPECT_EQ(ro.rlat1(k), 0.0f);
  }

  // Two entries counted but never read in: the sheets receive blank labels, the listing shows
  // blank dates and zeros.
  b.ndata = 2;
  b.idtype = 2;
  const fspan<const ftext<16>> labels = b.fpslabel.first(b.ndata);
  EXPECT_EQ(labels(1), std::string(16, ' '));
  EXPECT_EQ(labels(2), std::string(16, ' '));
  console_capture con;
  fps_list_rows("label      ");
  const std::vector<std::string> want = {
      " |   date   |  lat |  long |     label       |",
      " |" + std::string(43, '-') + "|",
      " | " + std::string(8, ' ') + " |   0. |    0. | " + std::string(14, ' ') + "0 |",
      " | " + std::string(8, ' ') + " |   0. |    0. | " + std::string(14, ' ') + "0 |",
  };
  EXPECT_EQ(con.lines(), want);
  b.clear();
}

}  // namespace
}  // namespace tavrin
