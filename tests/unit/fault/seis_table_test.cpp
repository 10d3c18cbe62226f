/*
 * Checks the tab-separated table lines built from the shared `fpsblk` store: the quoted name line,
 * the heading lines of table kinds 1 (FPFIT) and 2 (HASH), and one record line of each kind.
 * `fill_fpfit_event` and `fill_hash_event` write a whole event into slot k of the global store,
 * and `fps_table_fpfit_line` and `fps_table_hash_line` then format that same slot. Each test uses
 * its own slot (3 to 6), so values left behind by one test do not reach another slot's checks.
 * Length and TAB counts pin the fixed field widths.
 */
#include "fault/seis_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fault/seis.h"
#include "gral/ftext.h"

namespace tavrin {
namespace {

// With exactly one TAB between neighbours, a line has one field more than its TABs: 34 TABs mean
// 35 FPFIT fields and 20 mean 21 HASH fields.
std::size_t tabs(const std::string& s) {
  return static_cast<std::size_t>(std::count(s.begin(), s.end(), '\t'));
}

// Expected lines below are typed by hand from the column layouts of the two tables: each field
// at its width, right-justified, exactly one TAB between neighbours.

void fill_fpfit_event(int32_t k) {
  fpsblk_rec& b = fpsblk;
  b.iyear1(k) = 2009, b.imonth1(k) = 3, b.iday1(k) = 7, b.ihour1(k) = 4, b.imn1(k) = 5;
  b.sec1(k) = 12.34f;
  // Written as degrees " 33", hemisphere letter 'S' and minutes "30.00", since 0.5 degree is 30
  // minutes.
  b.rlat1(k) = -33.5f;
  // West longitude gets a blank letter: " 118", " ", "15.00".
  b.rlong1(k) = -118.25f;
  b.depth1(k) = 10.5f;
  b.rmag1(k) = 2.35f;
  b.isp1(k) = 12;
  b.azgap1(k) = 123.4f;
  b.dnst1(k) = 5.2f;
  b.rmstt(k) = 0.12f;
  b.exy1(k) = 0.4f;
  b.ez1(k) = 0.8f;
  b.cmtyp1(k) = 'D';
  b.strike1(k, 1) = -60.0f;  // dip direction 30
  b.dip1(k, 1) = 45.4f;
  // Written as " -90", because the half is rounded away from zero; dip 45.4 is written as "45".
  b.rake1(k, 1) = -89.5f;
  b.qual1(k) = 0.12f;
  b.ipick1(k) = 25;
  b.qual2(k) = 0.05f;
  b.qual3(k) = 0.45f;
  b.ratio1(k) = 0.33f;
  b.estrike1(k) = 10.0f;
  // Written as " 6" in its two-column field, again rounding the half away from zero.
  b.edip1(k) = 5.5f;
  b.erake1(k) = 20.0f;
  b.cflag1(k) = 'C';
  b.cflag2(k) = '*';
  b.id1(k) = 123456;
}

void fill_hash_event(int32_t k) {
  fpsblk_rec& b = fpsblk;
  b.iyear1(k) = 2018, b.imonth1(k) = 1, b.iday1(k) = 2, b.ihour1(k) = 3, b.imn1(k) = 4;
  b.sec1(k) = 5.678f;
  b.id1(k) = 37219156;
  b.rlat1(k) = 33.12345f;
  b.rlong1(k) = -123.45679f;
  b.depth1(k) = 7.891f;
  b.rmag1(k) = 1.234f;
  b.strike1(k, 1) = 123.0f;
  b.dip1(k, 1) = 45.0f;
  b.rake1(k, 1) = -90.0f;
  b.qual1(k) = 25.0f;
  b.qual2(k) = 30.0f;
  b.ipick1(k) = 40;
  b.qual3(k) = 0.12f;
  b.ipick2(k) = 5;
  b.ratio1(k) = 0.34f;
  b.cflag1(k) = 'B';
}

TEST(fps_table, name_line_keeps_the_whole_name_field) {
  const ftext<40> name{"out.txt"};
  // The 40-column name is kept whole inside the quotes: 7 characters plus 33 blanks.
  EXPECT_EQ(fps_table_name_line(name), " 'out.txt" + std::string(33, ' ') + "'");
}

TEST(fps_table, heading_lines) {
  const std::string f = fps_table_heading_line(1);
  EXPECT_EQ(f.size(), 297u);
  EXPECT_EQ(tabs(f), 34u);
  EXPECT_EQ(std::count(f.begin(), f.end(), '\xA1'), 2);
  EXPECT_EQ(f.substr(0, 24), " 'Year'\t'Month'\t'Day'\t'H");
  EXPECT_NE(f.find("\t'latitude(\xA1)'\t'hemis'\t'latitude(')'\t"), std::string::npos);
  const std::string f_tail = "\t'Cvgc'\t'mult'\t'ID'";
  EXPECT_EQ(f.substr(f.size() - f_tail.size()), f_tail);

  const std::string h = fps_table_heading_line(2);
  EXPECT_EQ(h.size(), 171u);
  EXPECT_EQ(tabs(h), 20u);
  const std::string h_tail = "\t'#_S/P'\t'misfit_S/P'\t'qual'";
  EXPECT_EQ(h.substr(h.size() - h_tail.size()), h_tail);
}

TEST(fps_table, fpfit_record_line) {
  fill_fpfit_event(3);
  const std::string want =
      "2009\t 3\t 7\t 4\t 5\t 12.34\t 33\tS\t30.00\t 118\t \t15.00\t  10.50\t 2.35\t 12\t 123\t"
      "  5.2\t 0.12\t  0.4\t  0.8\tD\t 30\t45\t -90\t0.12\t 25\t 0.05\t0.45\t0.33\t10\t 6\t20\t"
      "C\t*\t    123456";
  const std::string got = fps_table_fpfit_line(3);
  EXPECT_EQ(got, want);
  EXPECT_EQ(got.size(), 158u);
  EXPECT_EQ(tabs(got), 34u);
}

TEST(fps_table, fpfit_edge_values) {
  fill_fpfit_event(4);
  fpsblk.rlong1(4) = 0.0f;        // east, 0 degrees, 0.00 minutes
  fpsblk.rake1(4, 1) = 89.5f;     // half away from zero
  fpsblk.strike1(4, 1) = -90.0f;  // dip direction 0
  fpsblk.imonth1(4) = 12;
  const std::string got = fps_table_fpfit_line(4);
  EXPECT_EQ(got.substr(0, 9), "2009\t12\t ");
  EXPECT_NE(got.find("\t   0\tE\t 0.00\t"), std::string::npos);
  EXPECT_NE(got.find("\tD\t  0\t45\t  90\t"), std::string::npos);
  EXPECT_EQ(got.size(), 158u);
}

TEST(fps_table, hash_record_line) {
  fill_hash_event(5);
  // -123.45679 is held as the float nearest it, cut after 8 significant digits: -123.45678.
  const std::string want =
      "2018\t 1\t 2\t 3\t 4\t 5.678\t37219156\t 33.12345\t-123.45678\t  7.891\t 1.234\t 123\t 45\t"
      " -90\t 25\t 30\t  40\t 0.12\t   5\t 0.34\tB";
  const std::string got = fps_table_hash_line(5);
  EXPECT_EQ(got, want);
  EXPECT_EQ(got.size(), 114u);
  EXPECT_EQ(tabs(got), 20u);
}

TEST(fps_table, overflow_fills_the_field_with_asterisks) {
  fill_hash_event(6);
  // A nine-digit id cannot fit the eight-column field, so the field is written as eight asterisks.
  fpsblk.id1(6) = 100000000;
  fpsblk.strike1(6, 1) = 1.0e30f;  // no integer at all
  const std::string got = fps_table_hash_line(6);
  EXPECT_NE(got.find("\t********\t"), std::string::npos);
  EXPECT_NE(got.find("\t****\t 45\t"), std::string::npos);
  // Overflowing fields keep their width, so the line length stays at 114.
  EXPECT_EQ(got.size(), 114u);
}

}  // namespace
}  // namespace tavrin
