#include <gtest/gtest.h>

#include "fault/seis.h"

namespace tavrin {
namespace {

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

}  // namespace
}  // namespace tavrin
