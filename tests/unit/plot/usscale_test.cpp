#include "plot/usscale.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "gral/sio.h"
#include "plot/coord.h"
#include "plot/plt.h"
#include "plot/psdevice.h"
#include "support/console.h"
#include "support/ghostscript.h"
#include "unit/gral/frame_expect.h"
#include "unit/plot/plot_fixture.h"

namespace tavrin {
namespace {

class usscale : public ::testing::Test {
 protected:
  void SetUp() override {
    clear_plot_state();
    int32_t k = 1;
    ssubplot(k, 1);
    scm2de();
  }
  void TearDown() override {
    iocom.lplotf = false;
    clear_plot_state();
  }
  // Page position of a user point through the stored user-to-page transform of subplot k.
  static void page_of(int32_t k, float xu, float yu, float& xcm, float& ycm) {
    const mat22& m = plt1blk.ustocm(k);
    xcm = plt1blk.us0tocm(1, k) + m(1, 1) * xu + m(1, 2) * yu;
    ycm = plt1blk.us0tocm(2, k) + m(2, 1) * xu + m(2, 2) * yu;
  }
  console_capture con;
};

struct window {
  float xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax;
  int32_t ixy;
};

void call3(window& w, int32_t inter) {
  sus2cm3(w.xcm0, w.ycm0, w.xlcm, w.ylcm, w.xumin, w.xumax, w.yumin, w.yumax, w.ixy, inter);
}

TEST_F(usscale, window_defaults) {
  window w{};
  call3(w, 5);
  EXPECT_FLOAT_EQ(plt1blk.ustocm(1)(1, 1), 0.75f);  // 15 cm over 20 units
  EXPECT_FLOAT_EQ(plt1blk.ustocm(1)(2, 2), 0.75f);
  EXPECT_FLOAT_EQ(plt1blk.us0tocm(1, 1), 9.5f);  // 2 + 0.75*10
  EXPECT_FLOAT_EQ(plt1blk.us0tocm(2, 1), 9.5f);
  float x, y;
  page_of(1, -10.0f, -10.0f, x, y);
  EXPECT_FLOAT_EQ(x, 2.0f);
  EXPECT_FLOAT_EQ(y, 2.0f);
  page_of(1, 10.0f, 10.0f, x, y);
  EXPECT_FLOAT_EQ(x, 17.0f);
  EXPECT_FLOAT_EQ(y, 17.0f);
  EXPECT_EQ(w.ixy, 1);
  EXPECT_EQ(w.xumin, -10.0f);
}

TEST_F(usscale, frame_fit_with_and_without_equal_scales) {
  // A 17 x 26 cm frame at (2, 2) and the window -1..1 both ways.
  struct case_ {
    int32_t ixy;
    float sx, sy, x11, y11;  // scales (cm per unit) and the page position of (1, 1)
  };
  const case_ cases[] = {{1, 8.5f, 8.5f, 19.0f, 19.0f},
                         {0, 8.5f, 13.0f, 19.0f, 28.0f},
                         {2, 8.5f, 13.0f, 19.0f, 28.0f}};  // any ixy but 1 acts as 0
  for (const case_& c : cases) {
    SCOPED_TRACE(c.ixy);
    window w{2.0f, 2.0f, 17.0f, 26.0f, -1.0f, 1.0f, -1.0f, 1.0f, c.ixy};
    call3(w, 1);
    EXPECT_FLOAT_EQ(plt1blk.ustocm(1)(1, 1), c.sx);
    EXPECT_FLOAT_EQ(plt1blk.ustocm(1)(2, 2), c.sy);
    EXPECT_EQ(plt1blk.ustocm(1)(1, 2), 0.0f);
    EXPECT_EQ(plt1blk.ustocm(1)(2, 1), 0.0f);
    float x, y;
    page_of(1, 1.0f, 1.0f, x, y);
    EXPECT_FLOAT_EQ(x, c.x11);
    EXPECT_FLOAT_EQ(y, c.y11);
    page_of(1, -1.0f, -1.0f, x, y);
    EXPECT_FLOAT_EQ(x, 2.0f);
    EXPECT_FLOAT_EQ(y, 2.0f);
    EXPECT_EQ(plt1blk.isoxy(1), c.ixy);
  }
}

TEST_F(usscale, mirrored_axis_keeps_its_sign_under_equal_scales) {
  window w{2.0f, 2.0f, 10.0f, 20.0f, 5.0f, -5.0f, 0.0f, 10.0f, 1};
  call3(w, 1);
  EXPECT_FLOAT_EQ(plt1blk.ustocm(1)(1, 1), -1.0f);  // 10 cm over -10 units
  EXPECT_FLOAT_EQ(plt1blk.ustocm(1)(2, 2), 1.0f);   // 2 cm per unit reduced to |-1|
  float x, y;
  page_of(1, 5.0f, 0.0f, x, y);
  EXPECT_FLOAT_EQ(x, 2.0f);
  EXPECT_FLOAT_EQ(y, 2.0f);
}

TEST_F(usscale, empty_window_is_refused_and_the_transform_kept) {
  window w{};
  call3(w, 5);
  const float o = plt1blk.us0tocm(1, 1);
  con.add_input("\n");
  window e{1.0f, 1.0f, 5.0f, 5.0f, 3.0f, 3.0f, 0.0f, 1.0f, 1};
  call3(e, 1);
  // Each limit in G12.5: F form in 8 columns with 4 decimals, then 4 blanks (Fortran G editing).
  const auto l = con.lines();
  const long at = find_run(l, {" xumin =  3.0000     xumax =  3.0000    "});
  ASSERT_GE(at, 0);
  EXPECT_EQ(l[static_cast<std::size_t>(at) + 1].substr(0, 8), " yumin =");
  EXPECT_EQ(l[static_cast<std::size_t>(at) + 2], " ==> EMPTY USER WINDOW: SCALING NOT CHANGED");
  EXPECT_EQ(plt1blk.us0tocm(1, 1), o);
  EXPECT_FLOAT_EQ(plt1blk.ustocm(1)(1, 1), 0.75f);
  EXPECT_EQ(plt1blk.usextr(1)(1, 1), 3.0f);  // the window itself is kept for the dialogue
  EXPECT_EQ(plt1blk.usextr(1)(2, 1), 3.0f);
  EXPECT_EQ(plt1blk.usmintocm(1, 1), 1.0f);
}

// A fit the plot file cannot hold is refused by the scaling dialogue's rule over the window, and
// the subplot keeps its transform. By hand:
// - a window of 2e30 units into 17 x 26 cm with equal scales: 8.5e-30 cm a unit on both axes,
//   whose product 7.2e-59 is 0 in floats: no inverse (the page-to-user inversion stopped the
//   run); without equal scales 17/2e30 x 26/2 = 1.1e-28 is a float, and is taken;
// - a frame of 4e6 cm at (2, 2): the window's far corner lands at 2 + 4e6 cm, beyond 3.49e6.
TEST_F(usscale, a_fit_without_inverse_or_off_the_file_is_refused_and_the_transform_kept) {
  struct case_ {
    window w;
    bool singular, off_file;
    const char* reach;  // the frame's "reaches" line when off the file
  };
  const case_ cases[] = {
      {{2.0f, 2.0f, 17.0f, 26.0f, -1e30f, 1e30f, -1.0f, 1.0f, 1}, true, false, ""},
      {{2.0f, 2.0f, 17.0f, 26.0f, -1e30f, 1e30f, -1.0f, 1.0f, 0}, false, false, ""},
      {{2.0f, 2.0f, 4e6f, 4e6f, 0.0f, 1.0f, 0.0f, 1.0f, 1},
       false,
       true,
       " reaches xcm, ycm =  0.40000E+07  0.40000E+07"},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w.xumax << " " << c.w.xlcm << " " << c.w.ixy);
    window start{};
    call3(start, 5);
    const mat22 before = plt1blk.ustocm(1);
    con.clear_output();
    const bool refused = c.singular || c.off_file;
    con.add_input(refused ? "\n" : "");
    window w = c.w;
    call3(w, 1);
    EXPECT_EQ(con.unread_input(), "");
    const std::string out = con.output();
    EXPECT_EQ(
        out.find(" the transform has no inverse\n ==> SCALING NOT CHANGED\n") != std::string::npos,
        c.singular);
    EXPECT_EQ(out.find(std::string(c.reach) + "\n outside [-3.49E+06, 3.49E+06] cm\n") !=
                  std::string::npos,
              c.off_file);
    if (refused) {
      EXPECT_EQ(plt1blk.ustocm(1)(1, 1), before(1, 1));
      EXPECT_EQ(plt1blk.ustocm(1)(2, 2), before(2, 2));
    } else {
      EXPECT_FLOAT_EQ(plt1blk.ustocm(1)(1, 1), 17.0f / 2e30f);
      EXPECT_EQ(out, "");
    }
  }
}

TEST_F(usscale, inter_3_of_the_window_returns_the_stored_values_and_changes_nothing) {
  window w{1.0f, 2.0f, 8.0f, 6.0f, 0.0f, 4.0f, 0.0f, 3.0f, 0};
  call3(w, 1);
  iocom.lplotf = true;
  const plt1blk_rec before = plt1blk;
  window r{};
  call3(r, 3);
  EXPECT_EQ(r.xcm0, 1.0f);
  EXPECT_EQ(r.ycm0, 2.0f);
  EXPECT_EQ(r.xlcm, 8.0f);
  EXPECT_EQ(r.ylcm, 6.0f);
  EXPECT_EQ(r.xumax, 4.0f);
  EXPECT_EQ(r.yumax, 3.0f);
  EXPECT_EQ(r.ixy, 0);
  // not even the derived transforms are formed again: they are those of the store, 8 cm over
  // 4 units at 28.35 points a cm
  EXPECT_EQ(plt1blk.ustode(1)(1, 1), before.ustode(1)(1, 1));
  EXPECT_FLOAT_EQ(plt1blk.ustode(1)(1, 1), 56.7f);
}

// Stored with the plot file closed, the derived transforms are formed all the same (the map's
// stress symbols measure page cm through the inverse: kept at zero, they had no length); inter
// 3 gives back the six stored values.
TEST_F(usscale, a_scaling_stored_while_closed_is_derived_at_once) {
  float v[6] = {10.0f, 10.0f, 1.0f, 0.0f, 0.0f, 1.0f};
  sus2cm1(v[0], v[1], v[2], v[3], v[4], v[5], 1);
  ASSERT_FALSE(iocom.lplotf);
  float r[6] = {};
  sus2cm1(r[0], r[1], r[2], r[3], r[4], r[5], 3);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(r[i], v[i]);
  EXPECT_FLOAT_EQ(plt1blk.ustode(1)(1, 1), 28.35f);
  EXPECT_FLOAT_EQ(plt1blk.us0tode(1, 1), 283.5f);
  EXPECT_FLOAT_EQ(plt1blk.cmtous(1)(2, 2), 1.0f);
  EXPECT_FLOAT_EQ(plt1blk.cm0tous(2, 1), -10.0f);
}

TEST_F(usscale, inter_7_gives_all_35_subplots_the_defaults) {
  float v[6] = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f};
  sus2cm1(v[0], v[1], v[2], v[3], v[4], v[5], 7);
  for (int32_t k = 1; k <= 35; ++k) {
    EXPECT_EQ(plt1blk.us0tocm(1, k), 10.0f);
    EXPECT_EQ(plt1blk.us0tocm(2, k), 10.0f);
    EXPECT_EQ(plt1blk.ustocm(k)(1, 1), 1.0f);
    EXPECT_EQ(plt1blk.ustocm(k)(1, 2), 0.0f);
    EXPECT_EQ(plt1blk.ustocm(k)(2, 1), 0.0f);
    EXPECT_EQ(plt1blk.ustocm(k)(2, 2), 1.0f);
  }
  EXPECT_EQ(v[0], 10.0f);
  EXPECT_EQ(v[3], 0.0f);
  EXPECT_TRUE(con.lines().empty());
}

TEST_F(usscale, inter_6_shows_the_dialogue_once_per_subplot) {
  iocom.lwito(2) = true;
  con.add_input(std::string(35, '\n'));  // keep the defaults each time
  float v[6] = {};
  sus2cm1(v[0], v[1], v[2], v[3], v[4], v[5], 6);
  EXPECT_EQ(count_of(con.lines(), "           CONVERSION SET UP               "), 35);
  EXPECT_EQ(plt1blk.us0tocm(1, 35), 10.0f);
}

TEST_F(usscale, map_dialogue_picture_and_answers) {
  iocom.lwito(2) = true;
  con.add_input("y\n1.5\n2\n0.25\n0\n-0.5\n3\n");
  float xcm0 = 4.0f, ycm0 = 5.0f, xx = 1.5f, xy = 0.0f, yx = -12.25f, yy = 100.0f;
  sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 0);
  const std::vector<std::string> picture = {
      " ==========================================",
      "           CONVERSION SET UP               ",
      " ==========================================",
      " |  cm  |                   |user units|",
      " |  on  | <---------------- |   used   |",
      " | plot |                   | in calls |",
      "  ",
      "  |xcm|                         |xu|",
      "  |   | <---------------------- |  |",
      "  |ycm|                         |yu|",
      "  ",
      "  |xcm|     |xx   xy|   |xu|   |xcm0|",
      "  |   |  =  |       | * |  | + |    |",
      "  |ycm|     |yx   yy|   |yu|   |ycm0|",
      " ==========================================",
      "             Current set up:",
      " ==========================================",
      " |xcm|   |  1.500   0.000|   |xu|   |  4.000|",
      " |   | = |               | * |  | + |       |",
      " |ycm|   |-12.250 100.000|   |yu|   |  5.000|",
      " ==========================================",
  };
  EXPECT_GE(find_run(con.lines(), picture), 0);
  EXPECT_EQ(xcm0, 1.5f);
  EXPECT_EQ(ycm0, 2.0f);
  EXPECT_EQ(xx, 0.25f);
  EXPECT_EQ(xy, 0.0f);
  EXPECT_EQ(yx, -0.5f);
  EXPECT_EQ(yy, 3.0f);
  EXPECT_EQ(plt1blk.ustocm(1)(2, 1), -0.5f);
}

// A value whose page coordinates cannot be finite is refused and asked again: 3e38 cm per user
// unit would make every point of a drawing infinite or not a number (28.35 x 3e38 overflows a
// float), each then dropped with a framed warning and a pause. The bound is the plot file's
// largest coordinate, 9.9e7 points / 28.35 = 3.49e6 cm; RETURN after a refusal keeps the value
// the question started from. (The box here is the user origin alone, so that only the values
// one by one are tested; the next test takes the six together over a box.)
TEST_F(usscale, map_dialogue_refuses_values_without_finite_page_coordinates) {
  iocom.lwito(2) = false;
  con.add_input("y\n3e38\n\n\n\n-3e38\n\n3.5e6\n\n0.25\n0\n-0.5\n-3.49e6\n");
  float xcm0 = 4.0f, ycm0 = 5.0f, xx = 1.5f, xy = 0.0f, yx = -12.25f, yy = 100.0f;
  sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 0, user_box{0.0f, 0.0f, 0.0f, 0.0f});
  const std::string out = con.output();
  auto refusal = [](const std::string& q, const std::string& v) {
    return frame_expect::head("mus2cm1    ") + " " + q + " = " + v + "\n" +
           " outside [-3.49E+06, 3.49E+06] (cm, cm per user unit):\n" +
           " page coordinates would not be finite\n ==> RETRYING\n" + frame_expect::pause_tail +
           frame_expect::star + "\n";
  };
  EXPECT_NE(out.find(refusal("xcm0", " 0.30000E+39")), std::string::npos);
  EXPECT_NE(out.find(refusal("xx", "-0.30000E+39")), std::string::npos);
  EXPECT_NE(out.find(refusal("xx", " 0.35000E+07")), std::string::npos);
  EXPECT_EQ(xcm0, 4.0f);  // RETURN after the refusal: the value before
  EXPECT_EQ(ycm0, 5.0f);
  EXPECT_EQ(xx, 0.25f);
  EXPECT_EQ(xy, 0.0f);
  EXPECT_EQ(yx, -0.5f);
  EXPECT_EQ(yy, -3.49e6f);  // the bound itself is accepted
  EXPECT_EQ(plt1blk.ustocm(1)(1, 1), 0.25f);
  EXPECT_EQ(con.unread_input(), "");
}

// The six answers together: refused, with a frame, when they send a corner of the subplot's box
// beyond 3.49e6 cm (each point there would be clamped with its own framed warning and pause),
// or when the matrix has no inverse (the page-to-user inversion would stop the run); the six are
// then asked again from the values the dialogue started with (RETURN to each gives them back).
// Reaches by hand, o + a u + b v at the farthest corner:
// - the paged sheet's box (x -1.5 .. 10.5, y -1.5 .. 13.5) at 3.49e6 cm a unit from (4, 4):
//   4 + 3.49e6 x 10.5 = 36645004 and 4 + 3.49e6 x 13.5 = 47115004; at 2.5e5: 2625004 and
//   3375004, inside; yy 2.6e5: 4 + 2.6e5 x 13.5 = 3510004, beyond;
// - the unit box from (4, 5) with xx = 1 and xy = 3.49e6: 4 + 1 + 3.49e6 = 3490005, beyond;
//   from (0, 5) with xy = 3489999: 0 + 1 + 3489999 = 3.49e6 exactly, taken;
// - determinants xx yy - xy yx: 0 x 1.5, -0 x 1.5, 1e-45 x 1e-45 (below the smallest float)
//   and 1 x 1 - 2 x 0.5 are 0; 1e-45 x 1.5 is a nonzero subnormal whose quotients 1.5 / det
//   overflow (no finite inverse either); the rotation (0, 1, -1, 0) has det 1 and is taken.
TEST_F(usscale, map_dialogue_refuses_a_box_off_the_file_or_no_inverse) {
  iocom.lwito(2) = false;
  const user_box page{-1.5f, 10.5f, -1.5f, 13.5f};
  struct case_ {
    user_box box;
    const char* answers;  // xcm0, ycm0, xx, xy, yx, yy
    bool off_file, singular;
    const char* reach;  // the frame's "reaches" line when off the file
  };
  const case_ cases[] = {
      {page, "4\n4\n3.49e6\n0\n0\n3.49e6\n", true, false,
       " reaches xcm, ycm =  0.36645E+08  0.47115E+08"},
      {page, "4\n4\n2.5e5\n0\n0\n2.5e5\n", false, false, ""},
      {page, "4\n4\n2.5e5\n0\n0\n2.6e5\n", true, false,
       " reaches xcm, ycm =  0.26250E+07  0.35100E+07"},
      {unit_box, "4\n5\n1\n3.49e6\n0\n1\n", true, false,
       " reaches xcm, ycm =  0.34900E+07   6.0000    "},
      {unit_box, "0\n5\n1\n3489999\n0\n1\n", false, false, ""},
      {unit_box, "4\n5\n0\n0\n0\n1.5\n", false, true, ""},
      {unit_box, "4\n5\n-0\n0\n0\n1.5\n", false, true, ""},
      {unit_box, "4\n5\n1e-45\n0\n0\n1e-45\n", false, true, ""},
      {unit_box, "4\n5\n1\n2\n0.5\n1\n", false, true, ""},
      {unit_box, "4\n5\n1e-45\n0\n0\n1.5\n", false, true, ""},
      {unit_box, "4\n5\n0\n1\n-1\n0\n", false, false, ""},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.answers);
    con.clear_output();
    const bool refused = c.off_file || c.singular;
    // After a refusal: the pause, then RETURN to the six questions.
    con.add_input(std::string("y\n") + c.answers + (refused ? "\n\n\n\n\n\n\n" : ""));
    float v[6] = {2.0f, 3.0f, 1.5f, 0.0f, 0.0f, 1.5f};
    sus2cm1(v[0], v[1], v[2], v[3], v[4], v[5], 0, c.box);
    EXPECT_EQ(con.unread_input(), "");
    const std::string out = con.output();
    EXPECT_EQ(out.find(frame_expect::head("mus2cm1    ")) != std::string::npos, refused);
    EXPECT_EQ(out.find(" the subplot's box leaves the plot file:\n") != std::string::npos,
              c.off_file);
    if (c.off_file) {
      EXPECT_NE(out.find(std::string(c.reach) + "\n outside [-3.49E+06, 3.49E+06] cm\n"),
                std::string::npos);
    }
    EXPECT_EQ(out.find(" the transform has no inverse\n ==> RETRYING\n") != std::string::npos,
              c.singular);
    if (refused) {
      const float start[6] = {2.0f, 3.0f, 1.5f, 0.0f, 0.0f, 1.5f};
      for (int k = 0; k < 6; ++k) EXPECT_EQ(v[k], start[k]) << k;
    } else {
      EXPECT_NE(v[1], 3.0f);  // the answers were taken
    }
  }
}

TEST_F(usscale, window_dialogue_picture) {
  iocom.lwito(2) = true;
  con.add_input("\n");
  window w{2.0f, 2.0f, 17.0f, 26.0f, -1.0f, 1.0f, -180.5f, 1234.0f, 2};
  call3(w, 0);
  const std::vector<std::string> picture = {
      " ==========================================",
      "           CONVERSION SET UP               ",
      " ==========================================",
      " |  cm  |                     |user units|",
      " |  on  | <------------------ |   used   |",
      " | plot |                     | in calls |",
      "  ",
      "  |xcm|                           |xu|",
      "  |   | <------------------------ |  |",
      "  |ycm|                           |yu|",
      " ==========================================",
      "             Current set up:",
      " ==========================================",
      " ------------------------------------------",
      "      1 - USER UNITS IN USER SPACE         ",
      " ------------------------------------------",
      "    _|_________________|_  yumax =  1234.000",
      "     |                 |",
      "     |                 |",
      "    _|_________________|_  yumin =  -180.500",
      "     |                 |",
      "   xumin             xumax",
      "     -1.000             1.000",
      " ",
      "  user limits:          xu,yu in user units",
      "  xumin =    -1.000  yumin =  -180.500",
      "  xumax =     1.000  yumax =  1234.000",
      " ------------------------------------------",
      "      2 - CM UNITS ON PLOT                 ",
      " ------------------------------------------",
      "    _|_________________|_  ",
      "     |                 |  |",
      "     |                 |  | ylcm =    26.000",
      "    _|_________________|_ | _ ycm0 =     2.000",
      "     |                 |",
      "     <---- xlcm -------> ",
      "     |      17.000",
      "   xcm0 =     2.000",
      " ",
      "  paper limits:               xcm,ycm in cm",
      "  xlcm  =    17.000  ylcm  =    26.000",
      "  xcm0  =     2.000  ycm0  =     2.000",
      " ------------------------------------------",
      " WARNING: ixy =         2  neither 0 nor 1",
      "       will have same effect as ixy = 0",
      " ------------------------------------------",
  };
  EXPECT_GE(find_run(con.lines(), picture), 0);
}

TEST_F(usscale, window_dialogue_answers_and_scale_lines) {
  iocom.lwito(2) = true;
  con.add_input("y\n0\n4\n0\n2\n1\n1\n8\n8\n0\n");
  window w{};
  call3(w, 4);
  EXPECT_TRUE(contains_text(con.lines(), " X & Y scale imposed equal"));
  EXPECT_EQ(w.xumax, 4.0f);
  EXPECT_EQ(w.ixy, 0);
  EXPECT_FLOAT_EQ(plt1blk.ustocm(1)(1, 1), 2.0f);
  EXPECT_FLOAT_EQ(plt1blk.ustocm(1)(2, 2), 4.0f);
  con.clear_output();
  con.add_input("\n");
  window r{};
  call3(r, 2);
  EXPECT_TRUE(contains_text(con.lines(), " X & Y scale will adjust xlcm & ylcm"));
}

TEST_F(usscale, without_output_level_2_only_heading_and_questions) {
  iocom.lwito(2) = false;
  con.add_input("\n\n");
  float v[6] = {};
  sus2cm1(v[0], v[1], v[2], v[3], v[4], v[5], 4);
  window w{};
  call3(w, 4);
  const auto out = con.lines();
  EXPECT_FALSE(contains_text(out, "CONVERSION SET UP"));
  EXPECT_TRUE(contains_text(out, "mus2cm1"));
  EXPECT_TRUE(contains_text(out, "mus2cm3"));
  EXPECT_TRUE(contains_text(out, "Do you want to alter this"));
}

// The window -1..1 fitted into a 17 x 26 cm frame at (2, 2) with equal scales covers
// 2..19 cm both ways: 56.7..538.65 points, measured by Ghostscript's bounding box.
TEST_F(usscale, fitted_window_drawn_where_computed) {
  if (!gs_available()) GTEST_SKIP() << "no gs";
  iocom.lplotf = true;
  window w{2.0f, 2.0f, 17.0f, 26.0f, -1.0f, 1.0f, -1.0f, 1.0f, 1};
  call3(w, 1);
  plot_stream ps(2);
  ps_line("%!PS-Adobe-2.0");
  float xs[] = {-1.0f, 1.0f, 1.0f, -1.0f, -1.0f};
  float ys[] = {-1.0f, -1.0f, 1.0f, 1.0f, -1.0f};
  us2de(xs, ys, xs, ys, 5);
  psmoveto(xs[0], ys[0], 1);
  pslineto(xs + 1, ys + 1, 4);
  psstrokepath();
  ps_line("showpage");
  ps.lines();
  int status = 0;
  const std::string box = gs_run("-sDEVICE=bbox", "t.ps", {}, status);
  ASSERT_EQ(status, 0) << box;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  const auto at = box.find("%%HiResBoundingBox:");
  ASSERT_NE(at, std::string::npos) << box;
  ASSERT_EQ(std::sscanf(box.c_str() + at, "%%%%HiResBoundingBox: %f %f %f %f", &x0, &y0, &x1, &y1),
            4);
  // half the default line width of 1 point, plus a pixel of the measuring device
  EXPECT_NEAR(x0, 56.7f, 1.0f);
  EXPECT_NEAR(y0, 56.7f, 1.0f);
  EXPECT_NEAR(x1, 538.65f, 1.0f);
  EXPECT_NEAR(y1, 538.65f, 1.0f);
}

}  // namespace
}  // namespace tavrin
