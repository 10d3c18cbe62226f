/*
 * Checks the extracted-data listing: its rule, title, column heading and one fixed-width row per
 * stored event. Each test captures console output, calls a listing function and compares the
 * captured lines; tests that fill the shared fpsblk store clear it at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fault/seis.h"
#include "fault/seis_main.h"
#include "support/console.h"

namespace tavrin {
namespace {

// Rows typed by hand from the listing's column layout (46 characters: date cut to year and
// month, whole degrees with their point, event number in 15 columns).
TEST(fps_list_rows, heading_rule_and_one_row_per_event) {
  fpsblk.ndata = 3;
  fpsblk.idtype = 1;
  const struct {
    const char* date;
    float lat, lon;
    int32_t id;
  } ev[] = {{"2009-03-07", 43.6f, -120.3f, 77},
            {"2010-12-31", -0.4f, 0.4f, 123456789},
            {" 987-01-02", -33.5f, 179.5f, -5}};
  // Store indices run from 1 to ndata, so ev[k - 1] maps the zero-based table onto them.
  for (int32_t k = 1; k <= 3; ++k) {
    fpsblk.cdate1(k) = ev[k - 1].date;
    fpsblk.rlat1(k) = ev[k - 1].lat;
    fpsblk.rlong1(k) = ev[k - 1].lon;
    fpsblk.id1(k) = ev[k - 1].id;
  }
  fpsblk.id1(4) = 99;  // beyond ndata: never listed
  console_capture con;
  fps_list_rows("label      ");
  // Rounding to whole degrees keeps the sign: -0.4 prints as -0., and 179.5 rounds up to 180.
  const std::vector<std::string> want = {
      " |   date   |  lat |  long |     label       |",
      " |" + std::string(43, '-') + "|",
      " | 2009-03- |  44. | -120. |              77 |",
      " | 2010-12- |  -0. |    0. |       123456789 |",
      " |  987-01- | -34. |  180. |              -5 |",
  };
  EXPECT_EQ(con.lines(), want);
  // Every line, heading and rule included, must be 46 characters wide.
  for (const auto& l : con.lines()) EXPECT_EQ(l.size(), 46u) << l;
  fpsblk.clear();
}

TEST(fps_list_rows, title_and_rule) {
  console_capture con;
  fps_list_rule();
  fps_list_title();
  const std::vector<std::string> want = {
      " |-------------------------------------------|",
      " |               EXTRACTED DATA              |",
  };
  EXPECT_EQ(con.lines(), want);
}

TEST(fps_list_rows, empty_store_of_a_type_gives_the_heading_only) {
  fpsblk.ndata = 0;
  fpsblk.idtype = 2;
  console_capture con;
  fps_list_rows("ID         ");
  // With ndata at 0, only the heading and the rule are written.
  ASSERT_EQ(con.lines().size(), 2u);
  EXPECT_EQ(con.lines()[0], " |   date   |  lat |  long |     ID          |");
  fpsblk.clear();
}

}  // namespace
}  // namespace tavrin
