#include "gral/conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "gral/errframe.h"
#include "gral/ftext.h"
#include "gral/sio.h"
#include "gral/units.h"
#include "support/console.h"
#include "unit/gral/frame_expect.h"

namespace tavrin {
namespace {

using namespace frame_expect;

const std::string tail = pause_tail + star + "\n";

// The report of a text too short for the number, filled with 9.
std::string too_short(const std::string& name11, const std::string& what, const std::string& shown,
                      std::size_t width, int nmax) {
  return head(name11) + " " + what + " " + pad(shown, width) + "\n with only  " +
         pad(std::to_string(nmax), 20) + " digits\n ==> NEED LONGER CHARACTER STRING\n" +
         " ==> fill with 9 and set nchar = " + pad(std::to_string(nmax), 20) + "\n" + tail;
}

TEST(conversion, IntegerInItsOwnLength) {
  console_capture con;
  // Cases from the documented list (nmax 9) and the 32-bit extremes.
  struct case_ {
    int32_t ival, nmax, nchar;
    const char* text;
  };
  const case_ cases[] = {
      {0, 9, 1, "0            "},
      {-7, 9, 2, "-7           "},
      {999999, 9, 6, "999999       "},
      {2147483647, 11, 10, "2147483647   "},
      {-2147483647 - 1, 11, 11, "-2147483648  "},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.ival);
    ftext<13> t("zzzzzzzzzzzzz");
    int32_t nchar = -1;
    intg2char(t, nchar, c.nmax, c.ival);
    EXPECT_EQ(nchar, c.nchar);
    EXPECT_EQ(t.view(), c.text);
    ftext<13> u("zzzzzzzzzzzzz");
    int32_t n2 = -1;
    carinm2(u, n2, c.nmax, c.ival);
    EXPECT_EQ(n2, c.nchar);
    EXPECT_EQ(u.view(), c.text);
  }
  EXPECT_EQ(take(con), "");
}

TEST(conversion, IntegerTooLongIsFilledWithNines) {
  console_capture con("\n");
  ftext<5> t("abcde");
  int32_t nchar = 0;
  intg2char(t, nchar, 3, -123);
  EXPECT_EQ(nchar, 3);
  EXPECT_EQ(t.view(), "999de");  // positions after nmax keep what they held
  EXPECT_EQ(take(con), too_short("intg2char  ", "Cannot write integer =", "-123", 20, 3));
}

// real2charf1's characters, decided without the console: the general routine for every row,
// and the plot file's quick one for the rows of 2 decimals in 10 columns; neither writes a line,
// and the status names the frames real2charf1 then shows. A ';' closes each text(1:nchar).
// Sources: the documented table (first rows), then hand computation from the float's exact
// value, e.g. -297.675f is -297.67498779296875 (2**-15 steps), so -297.67 in 3 + 2 + 2 columns.
TEST(conversion, Real2charf1Table) {
  console_capture con;
  constexpr int none = 0;
  constexpr int not_finite = real_text_flag::not_finite;
  constexpr int too_short = real_text_flag::too_short;
  struct case_ {
    float x;
    int32_t ndec, nmax;
    const char* text;
    int status;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const case_ cases[] = {
      {3.14159f, 2, 10, "3.14;", none},
      {-3.14159f, 2, 10, "-3.14;", none},
      {0.5f, 2, 10, "0.50;", none},
      {-0.5f, 2, 10, "-0.50;", none},
      {0.0f, 2, 10, "0.00;", none},
      {-0.0f, 2, 10, "0.00;", none},
      {9.999f, 2, 10, "10.00;", none},
      {9.991f, 2, 10, " 9.99;", none},
      {123.456f, 2, 10, "123.46;", none},
      {45.0f, 0, 10, "45.;", none},
      {9.4f, 0, 10, " 9.;", none},
      {12.5f, 2, 4, " 13.;", none},
      {-123.456f, 1, 10, "-123.5;", none},
      {-9.996f, 2, 10, "-10.00;", none},
      {-0.996f, 2, 10, "-1.00;", none},
      {3.14159f, 4, 10, "3.1416;", none},
      // An exact binary tie rounds half up, away from zero for a negative value too.
      {0x1p-3f, 2, 10, "0.13;", none},
      {-0x1p-3f, 2, 10, "-0.13;", none},
      {-297.675f, 2, 10, "-297.67;", none},
      {28.35f, 2, 10, "28.35;", none},
      // 12345.677734375: eight digits 12345.677, then half up at the second decimal.
      {12345.678f, 2, 10, "12345.68;", none},
      {99999.5f, 2, 10, "99999.50;", none},
      {-99999.5f, 2, 10, "-99999.50;", none},
      {123456.7f, 2, 10, "123456.70;", none},  // 123456.703125, past the quick path
      {1e-30f, 2, 10, "0.00;", none},
      {-1e-30f, 2, 10, "-0.00;", none},
      // 8 integer digits, a sign and a point leave no decimal in 10 columns.
      {-12345678.0f, 2, 10, "-12345678.;", none},
      {123.4f, 2, 3, "999;", too_short},
      {nan, 2, 10, "    NaN;", not_finite},
      {-inf, 2, 10, "    INF;", not_finite},
      {inf, 2, 5, "99999;", not_finite | too_short},  // 4 + 2 + 1 columns wanted
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " ndec " + std::to_string(c.ndec));
    const std::string want(c.text);
    const auto nwant = static_cast<int32_t>(want.size() - 1);
    ftext<10> t("zzzzzzzzzz");
    int32_t nchar = -1;
    const uint8_t flags = real2charf1_text(t, nchar, c.ndec, c.nmax, c.x);
    EXPECT_EQ(nchar, nwant);
    EXPECT_EQ(std::string(t.view().substr(0, static_cast<std::size_t>(nchar))) + ";", want);
    EXPECT_EQ(flags, c.status);
    if (c.status == none) {
      EXPECT_EQ(t.view().substr(static_cast<std::size_t>(nchar)),
                std::string(10 - static_cast<std::size_t>(nchar), ' '));
      // The routine with its frames: none for a number that fits.
      ftext<10> u("zzzzzzzzzz");
      int32_t n2 = -1;
      real2charf1(u, n2, c.ndec, c.nmax, c.x);
      EXPECT_EQ(n2, nwant);
      EXPECT_EQ(u.view(), t.view());
    }
    if (c.ndec == 2 && c.nmax == 10) {
      char buf[10];
      const real_text t2 = real2charf1_text2(buf, c.x);
      EXPECT_EQ(std::string(buf, static_cast<std::size_t>(t2.nchar)) + ";", want);
      EXPECT_EQ(t2.flags, c.status);
    }
  }
  EXPECT_EQ(take(con), "");
}

// A width beyond any F field (99 columns): real2charf1 gives careafmpn's frame for the field it
// would have built, here 1 + 100 + 1 = 102 columns with 100 decimals, and the text X.
TEST(conversion, Real2charf1BeyondAnyField) {
  console_capture con("\n");
  ftext<120> t;
  int32_t nchar = 0;
  real2charf1(t, nchar, 100, 120, 1.0f);
  EXPECT_EQ(nchar, 102);
  EXPECT_EQ(t.view(), "X" + std::string(119, ' '));
  EXPECT_EQ(take(con), head("careafmpn  ") + " m = " + pad("102", 10) + " n = " + pad("100", 10) +
                           "\n fm.n is not a valid format\n" + "  ===> fill with X\n" + tail);
}

// careafmpn's field and the field real2charf1 would build are reported by one helper for both:
// within a drawing they are two kinds, each shown once and counted apart, named by what is
// wrong whatever the values.
TEST(conversion, InvalidFieldsOfTwoRoutinesAreTwoKindsWithinADrawing) {
  console_capture con("\n\n");
  frames_counted(frame_scope::drawing, [] {
    for (int32_t m : {0, 100}) {
      ftext<8> t;
      careafmpn(t, m, 0, 1.0f);
      ftext<120> u;
      int32_t nchar = 0;
      real2charf1(u, nchar, 100, 120, 1.0f);
    }
  });
  EXPECT_EQ(con.unread_input(), "");
  const std::string out = take(con);
  EXPECT_NE(out.find(" m = " + pad("0", 10) + " n = " + pad("0", 10) + "\n"), std::string::npos);
  EXPECT_NE(out.find(" m = " + pad("102", 10) + " n = " + pad("100", 10) + "\n"),
            std::string::npos);
  EXPECT_NE(out.find(" MORE FRAMES OF KINDS SHOWN IN THIS DRAWING\n"
                     " careafmpn            1 fm.n is not a valid format\n"
                     " careafmpn            1 fm.n is not a valid format\n"
                     " ==> COUNTED, NOT SHOWN ONE BY ONE\n"),
            std::string::npos)
      << out;
}

TEST(conversion, Real2charf1WithoutRoomForDecimals) {
  console_capture con("\n");
  ftext<4> t("abcd");
  int32_t nchar = 0;
  real2charf1(t, nchar, 2, 3, 123.4f);
  EXPECT_EQ(nchar, 3);
  EXPECT_EQ(t.view(), "999d");
  // 123.4f is 123.400001525..., eight digits: 123.40000.
  EXPECT_EQ(take(con), too_short("real2charf1", "Cannot write real =", "123.40000", 30, 3));
}

TEST(conversion, Real2charf1NotFinite) {
  console_capture con;
  struct case_ {
    float x;
    const char* shown;  // F30.5 of the value in the report
    const char* text;
  };
  const case_ cases[] = {
      {std::numeric_limits<float>::quiet_NaN(), "NaN", "    NaN"},
      {std::numeric_limits<float>::infinity(), "INF", "    INF"},
      {-std::numeric_limits<float>::infinity(), "INF", "    INF"},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.shown);
    con.add_input("\n");
    ftext<10> t;
    int32_t nchar = 0;
    real2charf1(t, nchar, 2, 10, c.x);
    EXPECT_EQ(nchar, 7);
    EXPECT_EQ(t.view().substr(0, 7), c.text);
    EXPECT_EQ(take(con), head("real2charf1") + " Cannot get size of real = " + pad(c.shown, 30) +
                             "\n set n before = " + pad("4", 20) + "\n set nchar = " +
                             pad("7", 20) + "\n Watch for NaN or +/-Inf in output ?\n" + tail);
  }
}

TEST(conversion, FieldsBuiltAtRunTime) {
  console_capture con;
  struct case_ {
    bool expo;
    int32_t m, n;
    float x;
    const char* text;  // text(1:m)
  };
  const case_ cases[] = {
      {false, 6, 2, 3.14159f, "  3.14"},
      {false, 4, 2, 0.5f, "0.50"},
      {false, 3, 2, 0.5f, ".50"},
      {false, 4, 2, 123.4f, "****"},  // documented
      {false, 12, 10, 0.25f, "0.2500000000"},
      {false, 1, 0, 7.0f, "*"},
      {true, 9, 2, 120000000.0f, " 0.12E+09"},  // documented
      {true, 8, 1, 5.0f, " 0.5E+01"},
      {true, 10, 3, -0.00125f, "-0.125E-02"},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.text);
    ftext<14> t("zzzzzzzzzzzzzz");
    if (c.expo) {
      careaempn(t, c.m, c.n, c.x);
    } else {
      careafmpn(t, c.m, c.n, c.x);
    }
    EXPECT_EQ(t.view(), std::string(c.text) + std::string(14 - static_cast<std::size_t>(c.m), ' '));
  }
  EXPECT_EQ(take(con), "");
}

TEST(conversion, ImpossibleFieldGivesX) {
  console_capture con;
  struct case_ {
    bool expo;
    int32_t m, n;
  };
  const case_ cases[] = {
      {false, 5, 5}, {false, 0, 0}, {false, 100, 2}, {false, 6, -1},
      {true, 6, 0},  {true, 9, 3},  {true, 9, -1},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(std::to_string(c.m) + "." + std::to_string(c.n));
    con.add_input("\n");
    ftext<8> t("zzzzzzzz");
    if (c.expo) {
      careaempn(t, c.m, c.n, 1.0f);
    } else {
      careafmpn(t, c.m, c.n, 1.0f);
    }
    EXPECT_EQ(t.view(), "X       ");
    EXPECT_EQ(take(con), head(c.expo ? "careaempn  " : "careafmpn  ") +
                             " m = " + pad(std::to_string(c.m), 10) +
                             " n = " + pad(std::to_string(c.n), 10) + "\n " + (c.expo ? "e" : "f") +
                             "m.n is not a valid format\n" + "  ===> fill with X\n" + tail);
  }
}

TEST(conversion, CareamInNineColumns) {
  console_capture con;
  // The documented m = 9 table and list.
  struct case_ {
    float x;
    const char* text;
  };
  const case_ cases[] = {
      {0.0f, " 0.000000"},
      {3.14159f, " 3.141590"},
      {-3.14159f, "-3.141590"},
      {123.456f, " 123.4560"},
      {0.00001234f, " 0.000012"},
      {0.000001234f, " 0.12E-05"},
      {1234567.0f, " 1234567."},
      {12345678.0f, "12345678."},
      {-12345678.0f, "*********"},
      {123456789.0f, " 0.12E+09"},
      {0.5f, " 0.500000"},
      {-0.05f, "-0.050000"},
      {std::numeric_limits<float>::quiet_NaN(), "      NaN"},
      {-std::numeric_limits<float>::infinity(), "      INF"},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.text);
    ftext<11> t("zzzzzzzzzzz");
    caream(t, 9, c.x);
    EXPECT_EQ(t.view(), std::string(c.text) + "  ");
  }
  EXPECT_EQ(take(con), "");
}

TEST(conversion, CareamBoxes) {
  console_capture con;
  struct case_ {
    int32_t m;
    float x;
    const char* line2;
    const char* line3;
  };
  const case_ cases[] = {
      {5, 1.0e-6f, "*** ERROR in carem      ***", "*** m = 5 log10(x) < -6"},
      {5, 123456.0f, "*** ERROR in carem      ***", "*** m = 5 1+log10(x) > 6"},
      {2, 1.0f, "*** ERROR in caream     ***", "*** m = 2 need m > 2"},
      {-1, 1.0f, "*** ERROR in caream     ***", "*** m = -1 need m > 2"},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.line3);
    ftext<6> t("zzzzzz");
    caream(t, c.m, c.x);
    EXPECT_EQ(t.view(), "X     ");
    const std::string box = " ***************************\n";
    EXPECT_EQ(take(con),
              box + " " + c.line2 + "\n " + c.line3 + "\n *** => fill with X      ***\n" + box);
  }
}

}  // namespace
}  // namespace tavrin
