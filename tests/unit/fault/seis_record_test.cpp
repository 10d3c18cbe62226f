#include "fault/seis_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "fault/seis.h"
#include "gral/editfmt.h"
#include "unit/fault/seis_test_lines.h"

namespace tavrin {
namespace {

std::vector<std::string> fixture_lines(const std::string& name) {
  std::ifstream in(std::string(TAVRIN_FIXTURES) + "/" + name, std::ios::binary);
  std::vector<std::string> v;
  for (std::string l; std::getline(in, l);) v.push_back(l);
  return v;
}

// FPFIT fields placed column by column from the record's table.
std::string fpfit_sample() {
  return record(141,
                {{1, "2009"},    {5, " 3"},       {7, "07"},     {10, " 4"},         {12, "05"},
                 {14, " 12.34"}, {20, " 34"},     {23, "S"},     {24, "30.00"},      {29, " 118"},
                 {34, "15.00"},  {39, "  12.34"}, {48, " 2.50"}, {53, " 20"},        {56, " 123"},
                 {60, " 10.5"},  {65, " 0.12"},   {70, "  1.2"}, {75, "  2.3"},      {82, "D"},
                 {84, " 45"},    {88, "30"},      {90, "-110"},  {96, "0.13"},       {101, " 15"},
                 {105, " 0.17"}, {111, "0.73"},   {116, "0.50"}, {122, "10"},        {125, "15"},
                 {128, " 5"},    {130, "C"},      {131, "*"},    {132, "  12345678"}});
}

TEST(read_fpfit_record, every_column_of_the_layout) {
  fpfit_raw raw;
  ASSERT_EQ(read_fpfit_record(fpfit_sample(), 7, raw), 0);
  const fpsblk_rec& b = fpsblk;
  EXPECT_EQ(b.iyear1(7), 2009);
  EXPECT_EQ(b.imonth1(7), 3);
  EXPECT_EQ(b.iday1(7), 7);
  EXPECT_EQ(b.ihour1(7), 4);
  EXPECT_EQ(b.imn1(7), 5);
  EXPECT_FLOAT_EQ(b.sec1(7), 12.34f);
  EXPECT_EQ(raw.latdeg, 34.0f);
  EXPECT_EQ(raw.hemis, 'S');
  EXPECT_EQ(raw.latmin, 30.0f);
  EXPECT_EQ(raw.longdeg, 118.0f);
  EXPECT_EQ(raw.direc, ' ');
  EXPECT_EQ(raw.longmin, 15.0f);
  EXPECT_FLOAT_EQ(b.depth1(7), 12.34f);
  EXPECT_FLOAT_EQ(b.rmag1(7), 2.5f);
  EXPECT_EQ(b.isp1(7), 20);
  EXPECT_EQ(b.azgap1(7), 123.0f);
  EXPECT_FLOAT_EQ(b.dnst1(7), 10.5f);
  EXPECT_FLOAT_EQ(b.rmstt(7), 0.12f);
  EXPECT_FLOAT_EQ(b.exy1(7), 1.2f);
  EXPECT_FLOAT_EQ(b.ez1(7), 2.3f);
  EXPECT_EQ(b.cmtyp1(7), 'D');
  EXPECT_EQ(raw.dipdir, 45.0f);
  EXPECT_EQ(b.dip1(7, 1), 30.0f);
  EXPECT_EQ(b.rake1(7, 1), -110.0f);
  EXPECT_FLOAT_EQ(b.qual1(7), 0.13f);
  EXPECT_EQ(b.ipick1(7), 15);
  EXPECT_FLOAT_EQ(b.qual2(7), 0.17f);
  EXPECT_FLOAT_EQ(b.qual3(7), 0.73f);
  EXPECT_FLOAT_EQ(b.ratio1(7), 0.5f);
  EXPECT_EQ(b.estrike1(7), 10.0f);
  EXPECT_EQ(b.edip1(7), 15.0f);
  EXPECT_EQ(b.erake1(7), 5.0f);
  EXPECT_EQ(b.cflag1(7), 'C');
  EXPECT_EQ(b.cflag2(7), '*');
  EXPECT_EQ(b.id1(7), 12345678);
}

// Fixed-column rules on single fields of an otherwise blank FPFIT record.
TEST(read_fpfit_record, field_rules) {
  struct case_ {
    int col;
    const char* text;
    int status;
    float depth;  // columns 39-45, F7.2, when col is 39
    const char* why;
  };
  const case_ cases[] = {
      {39, "   1234", 0, 12.34f, "no point: last 2 digits are decimals"},
      {39, " 1 2 3 ", 0, 1.23f, "blanks inside are ignored"},
      {39, "  -0.20", 0, -0.2f, "negative with a point"},
      {39, "   1E1.", 1, 0.0f, "exponent then a point"},
      {39, "  1.5E1", 0, 15.0f, "exponent letter E"},
      {39, "  1.5d1", 0, 15.0f, "exponent letter d"},
      {39, "   12.x", 1, 0.0f, "a letter that is no exponent"},
      {39, "  1.2.3", 1, 0.0f, "a second point"},
      {39, "    12-", 1, 0.0f, "a sign after the digits"},
      {39, "      -", 1, 0.0f, "only a sign"},
      {39, "  1\t2.0", 1, 0.0f, "a TAB inside a numeric field"},
      {39, " 1.0E39", 1, 0.0f, "beyond the float range"},
      {39, "   1E39", 0, 1e37f, "no point: 1E39 is 0.01E39"},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.why);
    fpfit_raw raw;
    fpsblk.depth1(1) = -99.0f;
    const std::string line = record(141, {{c.col, c.text}});
    EXPECT_EQ(read_fpfit_record(line, 1, raw), c.status);
    if (c.status == 0) {
      EXPECT_FLOAT_EQ(fpsblk.depth1(1), c.depth);
    }
  }
}

// An unreadable record names its field as the record layout numbers and describes it, with
// its columns: one stray character placed in a record that is otherwise good.
TEST(read_record, the_field_that_failed) {
  struct case_ {
    bool fpfit;
    int col;
    const char* text;
    int32_t number, first, last;
    const char* name;
  };
  const case_ cases[] = {
      {true, 1, "19.0", 1, 1, 4, "year"},  // a point in an I field
      {true, 26, "x", 9, 24, 28, "latitude minutes"},
      {true, 39, "  12.x4", 13, 39, 45, "depth"},
      {true, 90, "1..0", 24, 90, 93, "rake"},  // a second point
      {true, 132, "9999999999", 35, 132, 141, "event identifier"},  // beyond 32 bits
      {false, 18, "5O.560", 6, 18, 23, "seconds"},
      {false, 44, "-117.5986x", 9, 44, 53, "longitude"},
      {false, 70, "13.6", 12, 70, 73, "strike"},
      {false, 108, " 0,00", 20, 108, 112, "S/P misfit"},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(std::string(c.fpfit ? "FPFIT " : "HASH ") + c.name);
    std::string line = c.fpfit ? fpfit_sample() : fixture_lines("scedc_hash_2018_sample.txt").at(0);
    line.replace(static_cast<std::size_t>(c.col - 1), std::string(c.text).size(), c.text);
    fps_bad_field bad;
    fpfit_raw raw;
    const int st =
        c.fpfit ? read_fpfit_record(line, 1, raw, &bad) : read_hash_record(line, 1, &bad);
    ASSERT_EQ(st, 1);
    EXPECT_EQ(bad.number, c.number);
    EXPECT_EQ(bad.first, c.first);
    EXPECT_EQ(bad.last, c.last);
    EXPECT_EQ(bad.name, c.name);
  }
}

TEST(read_fpfit_record, integer_fields_and_two_column_blanks) {
  fpfit_raw raw;
  // month " 5" and day "5 " both read 5; an id beyond 32 bits fails the record
  ASSERT_EQ(
      read_fpfit_record(record(141, {{5, " 5"}, {7, "5 "}, {20, " 34"}, {24, "3000"}}), 2, raw), 0);
  EXPECT_EQ(fpsblk.imonth1(2), 5);
  EXPECT_EQ(fpsblk.iday1(2), 5);
  EXPECT_EQ(raw.latdeg, 34.0f);
  EXPECT_EQ(raw.latmin, 30.0f);  // 3000 in an F5.2 field without a point
  EXPECT_EQ(read_fpfit_record(record(141, {{132, "9999999999"}}), 2, raw), 1);
  EXPECT_EQ(read_fpfit_record(record(141, {{132, "2147483647"}}), 2, raw), 0);
  EXPECT_EQ(fpsblk.id1(2), 2147483647);
  EXPECT_EQ(read_fpfit_record(record(141, {{1, "19.0"}}), 2, raw), 1);  // a point in an I field
}

TEST(read_fpfit_record, short_blank_and_long_lines) {
  fpfit_raw raw;
  fpsblk.cflag1(3) = 'X';
  fpsblk.id1(3) = 77;
  ASSERT_EQ(read_fpfit_record("2010", 3, raw), 0);
  EXPECT_EQ(fpsblk.iyear1(3), 2010);
  EXPECT_EQ(fpsblk.id1(3), 0);
  EXPECT_EQ(fpsblk.cflag1(3), ' ');
  EXPECT_EQ(raw.hemis, ' ');
  EXPECT_EQ(raw.direc, ' ');
  ASSERT_EQ(read_fpfit_record("", 3, raw), 0);
  EXPECT_EQ(fpsblk.iyear1(3), 0);
  EXPECT_EQ(raw.dipdir, 0.0f);
  // whatever stands after column 141 is not part of the record
  ASSERT_EQ(read_fpfit_record(fpfit_sample() + "garbage", 3, raw), 0);
  EXPECT_EQ(fpsblk.id1(3), 12345678);
}

// The first line of the SCEDC sample, typed field by field from the HASH layout.
TEST(read_hash_record, every_column_of_the_layout) {
  const std::string line =
      record(114, {{1, "2018"},        {6, " 1"},       {9, " 1"},        {12, " 0"},
                   {15, " 1"},         {18, "50.560"},  {25, "37844239"}, {34, " 34.03450"},
                   {44, "-117.59866"}, {55, "  4.080"}, {63, " 0.930"},   {70, " 136"},
                   {75, " 81"},        {79, " 177"},    {84, " 35"},      {88, " 36"},
                   {92, "  15"},       {97, " 0.15"},   {103, "   8"},    {108, " 0.00"},
                   {114, "C"}});
  EXPECT_EQ(line, fixture_lines("scedc_hash_2018_sample.txt").at(0));
  ASSERT_EQ(read_hash_record(line, 5), 0);
  const fpsblk_rec& b = fpsblk;
  EXPECT_EQ(b.iyear1(5), 2018);
  EXPECT_EQ(b.imonth1(5), 1);
  EXPECT_EQ(b.iday1(5), 1);
  EXPECT_EQ(b.ihour1(5), 0);
  EXPECT_EQ(b.imn1(5), 1);
  EXPECT_FLOAT_EQ(b.sec1(5), 50.56f);
  EXPECT_EQ(b.id1(5), 37844239);
  EXPECT_FLOAT_EQ(b.rlat1(5), 34.0345f);
  EXPECT_FLOAT_EQ(b.rlong1(5), -117.59866f);
  EXPECT_FLOAT_EQ(b.depth1(5), 4.08f);
  EXPECT_FLOAT_EQ(b.rmag1(5), 0.93f);
  EXPECT_EQ(b.strike1(5, 1), 136.0f);
  EXPECT_EQ(b.dip1(5, 1), 81.0f);
  EXPECT_EQ(b.rake1(5, 1), 177.0f);
  EXPECT_EQ(b.qual1(5), 35.0f);
  EXPECT_EQ(b.qual2(5), 36.0f);
  EXPECT_EQ(b.ipick1(5), 15);
  EXPECT_FLOAT_EQ(b.qual3(5), 0.15f);
  EXPECT_EQ(b.ipick2(5), 8);
  EXPECT_EQ(b.ratio1(5), 0.0f);
  EXPECT_EQ(b.cflag1(5), 'C');
  // strike, dip and rake are I fields in HASH: a point there is a stray character
  EXPECT_EQ(read_hash_record(record(114, {{70, "13.6"}}), 5), 1);
}

// Every line of the SCEDC sample reads, and writing it back gives the line again (one format
// for both directions, every value fits its field), except where a float cannot hold the
// file's digits: a longitude of 9 significant digits comes back from 8 (-116.79300 is the
// float 116.792999..., written -116.79299), so that field is compared as a number.
TEST(read_hash_record, real_sample_reads_and_writes_back) {
  const auto lines = fixture_lines("scedc_hash_2018_sample.txt");
  ASSERT_EQ(lines.size(), 224u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i + 1);
    ASSERT_EQ(read_hash_record(lines[i], 1), 0);
    std::string back = fps_hash_record(1);
    ASSERT_EQ(back.size(), 114u);
    EXPECT_NEAR(std::stod(back.substr(43, 10)), std::stod(lines[i].substr(43, 10)), 1.1e-5);
    back.replace(43, 10, lines[i].substr(43, 10));
    if (lines[i].find("-0.000") != std::string::npos) continue;  // sign of a zero: editfmt's
    EXPECT_EQ(back, lines[i]);
  }
}

// Values as the data README gives them, line by line of the FPFIT examples (raw fields only:
// the letters are converted by the reader).
TEST(read_fpfit_record, real_sample_raw_fields) {
  const auto lines = fixture_lines("fpfit_dist_examples.fps");
  ASSERT_EQ(lines.size(), 7u);
  struct want {
    float latdeg, latmin, longdeg, longmin, dipdir, dip, rake, depth, mag;
    char hemis, direc;
  };
  const want w[] = {
      {36, 46.46f, 121, 16.28f, 110, 30, -110, 8.81f, 2.5f, 'n', 'w'},
      {36, 46.46f, 121, 16.28f, 325, 85, 10, 8.81f, 2.5f, 'n', 'w'},
      {36, 53.05f, 121, 37.71f, 315, 85, 40, 6.69f, 2.5f, 'n', 'w'},
      {36, 44.84f, 121, 35.89f, 100, 25, 110, -0.2f, 2.5f, 'n', 'w'},
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i + 1);
    fpfit_raw raw;
    ASSERT_EQ(read_fpfit_record(lines[i], 1, raw), 0);
    if (i >= 4) {
      EXPECT_EQ(raw.hemis, 'N');
      EXPECT_EQ(raw.direc, '5');
      continue;
    }
    EXPECT_EQ(raw.latdeg, w[i].latdeg);
    EXPECT_FLOAT_EQ(raw.latmin, w[i].latmin);
    EXPECT_EQ(raw.longdeg, w[i].longdeg);
    EXPECT_FLOAT_EQ(raw.longmin, w[i].longmin);
    EXPECT_EQ(raw.dipdir, w[i].dipdir);
    EXPECT_EQ(fpsblk.dip1(1, 1), w[i].dip);
    EXPECT_EQ(fpsblk.rake1(1, 1), w[i].rake);
    EXPECT_FLOAT_EQ(fpsblk.depth1(1), w[i].depth);
    EXPECT_FLOAT_EQ(fpsblk.rmag1(1), w[i].mag);
    EXPECT_EQ(raw.hemis, w[i].hemis);
    EXPECT_EQ(raw.direc, w[i].direc);
  }
  EXPECT_EQ(fpsblk.cflag1(1), ' ');
  fpfit_raw raw;
  ASSERT_EQ(read_fpfit_record(lines[0], 1, raw), 0);
  EXPECT_EQ(fpsblk.cflag1(1), 'C');
  ASSERT_EQ(read_fpfit_record(lines[1], 1, raw), 0);
  EXPECT_EQ(fpsblk.cflag2(1), '*');
}

// nint: the half is added in single precision, then truncated (the writer's rule).
TEST(fps_nint, halves_away_from_zero_in_single_precision) {
  struct case_ {
    float x;
    bool ok;
    int32_t v;
  };
  const case_ cases[] = {
      {0.5f, true, 1},
      {-0.5f, true, -1},
      {2.5f, true, 3},
      {-2.5f, true, -3},
      {0.4f, true, 0},
      {-0.4f, true, 0},
      {0x1.fffffep-2f, true, 1},    // 0.49999997 + 0.5 rounds to 1 in single precision
      {8388609.0f, true, 8388609},  // 2^23 + 1 taken unchanged (+0.5 would round to even)
      {-2147483648.0f, true, std::numeric_limits<int32_t>::min()},
      {2147483648.0f, false, 0},
      {9e9f, false, 0},
      {std::numeric_limits<float>::quiet_NaN(), false, 0},
      {std::numeric_limits<float>::infinity(), false, 0},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.x);
    int32_t v = 0;
    EXPECT_EQ(fps_nint(c.x, v), c.ok);
    if (c.ok) {
      EXPECT_EQ(v, c.v);
    }
  }
  std::string s;
  put_nint(s, 9e9f, 4);
  put_nint(s, 12345.0f, 4);
  put_nint(s, -44.5f, 4);
  EXPECT_EQ(s, "******** -45");
}

TEST(fpfit_parts, degrees_minutes_and_letters) {
  struct case_ {
    float v;
    bool lat;
    float deg;
    const char* minutes;  // F5.2
    char letter;
  };
  const case_ cases[] = {
      {-34.5f, true, 34, "30.00", 'S'},     {34.5f, true, 34, "30.00", ' '},
      {-118.25f, false, 118, "15.00", ' '}, {118.25f, false, 118, "15.00", 'E'},
      {10.99999f, true, 10, "60.00", ' '},  // 60 x 0.99999046 rounds to 60.00: no carry
      {0.0f, false, 0, " 0.00", 'E'},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.v);
    const fpfit_deg_min p = c.lat ? fpfit_latitude_parts(c.v) : fpfit_longitude_parts(c.v);
    EXPECT_EQ(p.deg, c.deg);
    EXPECT_EQ(fmt_f(p.minutes, 5, 2), c.minutes);
    EXPECT_EQ(p.letter, c.letter);
  }
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(fpfit_latitude_parts(nan).letter, ' ');
  EXPECT_EQ(fpfit_longitude_parts(nan).letter, 'E');
}

// Writing the store entry of the hand-typed record: month to minute zero-filled, the F0
// fields written as integers, the dip direction from strike + 90.
TEST(format_fpfit_record, layout_from_a_store_entry) {
  fpfit_raw raw;
  ASSERT_EQ(read_fpfit_record(fpfit_sample(), 4, raw), 0);
  fpsblk.rlat1(4) = -34.5f;
  fpsblk.rlong1(4) = -118.25f;
  fpsblk.strike1(4, 1) = -45.0f;  // dip direction 45
  std::string want = fpfit_sample();
  want.replace(4, 2, "03");  // month to minute zero-filled
  want.replace(9, 2, "04");
  EXPECT_EQ(fps_fpfit_record(4), want);

  // dip direction 0 is stored as strike -90 and written back as 0; east longitude
  fpsblk.strike1(4, 1) = -90.0f;
  fpsblk.rlong1(4) = 118.25f;
  const std::string s = fps_fpfit_record(4);
  EXPECT_EQ(s.substr(83, 3), "  0");
  EXPECT_EQ(s.substr(28, 10), " 118E15.00");
}

TEST(format_fpfit_record, overflow_fills_fields_with_asterisks) {
  fpfit_raw raw;
  ASSERT_EQ(read_fpfit_record(fpfit_sample(), 4, raw), 0);
  fpsblk.rlat1(4) = 1000.0f;  // I3 degrees
  fpsblk.rlong1(4) = std::numeric_limits<float>::quiet_NaN();
  fpsblk.imonth1(4) = -5;  // I2.2: no room for the sign
  fpsblk.iday1(4) = 123;
  fpsblk.iyear1(4) = 12345;
  fpsblk.azgap1(4) = 9e9f;
  fpsblk.dip1(4, 1) = std::numeric_limits<float>::quiet_NaN();
  const std::string s = fps_fpfit_record(4);
  ASSERT_EQ(s.size(), 141u);
  EXPECT_EQ(s.substr(0, 8), "********");
  EXPECT_EQ(s.substr(19, 4), "*** ");
  EXPECT_EQ(s.substr(28, 4), "****");  // NaN degrees
  EXPECT_EQ(s[32], 'E');               // NaN: east
  EXPECT_EQ(s.substr(55, 4), "****");
  EXPECT_EQ(s.substr(87, 2), "**");
}

TEST(format_hash_record, blank_filled_date_and_nint_of_planes) {
  const auto lines = fixture_lines("scedc_hash_2018_sample.txt");
  ASSERT_EQ(read_hash_record(lines[0], 2), 0);
  fpsblk.imonth1(2) = 3;
  fpsblk.strike1(2, 1) = 359.5f;  // written as stored: no 90 added, nint
  fpsblk.rake1(2, 1) = -0.5f;
  fpsblk.qual1(2) = 12345.0f;
  const std::string s = fps_hash_record(2);
  ASSERT_EQ(s.size(), 114u);
  EXPECT_EQ(s.substr(5, 2), " 3");
  EXPECT_EQ(s.substr(69, 4), " 360");
  EXPECT_EQ(s.substr(78, 4), "  -1");
  EXPECT_EQ(s.substr(83, 3), "***");
}

}  // namespace
}  // namespace tavrin
