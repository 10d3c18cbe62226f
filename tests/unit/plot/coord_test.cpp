#include "plot/coord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gral/sio.h"
#include "plot/plt.h"
#include "plot/usscale.h"
#include "support/console.h"
#include "unit/plot/plot_fixture.h"

namespace tavrin {
namespace {

// Expected points are hand computed at 28.35 points per cm; the single-precision results are
// compared with EXPECT_FLOAT_EQ (4 ulps), the products involved being exact to that.

class coord : public ::testing::Test {
 protected:
  void SetUp() override { clear_plot_state(); }
  void TearDown() override {
    iocom.lplotf = false;
    clear_plot_state();
  }
  // Subplot k current, page-to-device set, user-to-page (origin, matrix) stored with the plot
  // open so that the derived transforms are formed.
  void scale(int32_t k, float xcm0, float ycm0, float xx, float xy, float yx, float yy) {
    ssubplot(k, 1);
    scm2de();
    iocom.lplotf = true;
    sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 1);
  }
  console_capture con;
};

TEST_F(coord, page_to_device_is_28_35_points_per_cm) {
  int32_t k = 1;
  ssubplot(k, 1);
  scm2de();
  float x = 1.0f;
  float y = 1.0f;
  cm2de(&x, &y, &x, &y, 1);
  EXPECT_FLOAT_EQ(x, 28.35f);
  EXPECT_FLOAT_EQ(y, 28.35f);
  float l = 0.0f;
  lengthcm2de(l, 2.0f);
  EXPECT_FLOAT_EQ(l, 56.7f);
  EXPECT_FLOAT_EQ(plt1blk.cmtodescale, 28.35f);
}

TEST_F(coord, user_to_device_through_the_page) {
  scale(1, 10.0f, 10.0f, 1.0f, 0.0f, 0.0f, 1.0f);
  const float xu[] = {0.0f, 1.0f};
  const float yu[] = {0.0f, 2.0f};
  float xd[2];
  float yd[2];
  us2de(xd, yd, xu, yu, 2);
  EXPECT_FLOAT_EQ(xd[0], 283.5f);
  EXPECT_FLOAT_EQ(yd[0], 283.5f);
  EXPECT_FLOAT_EQ(xd[1], 311.85f);
  EXPECT_FLOAT_EQ(yd[1], 340.2f);
}

TEST_F(coord, page_to_user_inverts_user_to_page) {
  // A sheared, rotated map: (xu, yu) = (3, -2) lies at
  // x = 4 + 1.5*3 + 0.2*(-2) = 8.1, y = 5 - 0.3*3 + 2*(-2) = 0.1 cm.
  scale(4, 4.0f, 5.0f, 1.5f, 0.2f, -0.3f, 2.0f);
  float x = 8.1f;
  float y = 0.1f;
  cm2us(&x, &y, &x, &y, 1);
  EXPECT_NEAR(x, 3.0f, 2e-6f);  // a few ulps of the cm values carried through the inverse
  EXPECT_NEAR(y, -2.0f, 2e-6f);
}

TEST_F(coord, in_place_equals_separate_arrays_and_n_0_converts_nothing) {
  scale(2, 1.5f, -2.0f, 0.7f, 0.1f, 0.2f, -1.3f);
  float xs[] = {0.25f, -3.0f, 17.5f};
  float ys[] = {9.0f, 0.5f, -4.25f};
  float xo[3];
  float yo[3];
  us2de(xo, yo, xs, ys, 3);
  us2de(xs, ys, xs, ys, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(xs[i], xo[i]);
    EXPECT_EQ(ys[i], yo[i]);
  }
  float xp[] = {1.0f, 2.0f};
  float yp[] = {3.0f, 4.0f};
  cm2us(xp, yp, xp, yp, 2);
  float xq[] = {1.0f, 2.0f};
  float yq[] = {3.0f, 4.0f};
  float xr[2];
  float yr[2];
  cm2us(xr, yr, xq, yq, 2);
  EXPECT_EQ(xp[1], xr[1]);
  EXPECT_EQ(yp[1], yr[1]);

  float xn[] = {7.0f};
  float yn[] = {8.0f};
  us2de(xn, yn, xn, yn, 0);
  cm2de(xn, yn, xn, yn, -1);
  EXPECT_EQ(xn[0], 7.0f);
  EXPECT_EQ(yn[0], 8.0f);
}

TEST_F(coord, choosing_a_subplot_keeps_every_transform) {
  scale(3, 2.0f, 3.0f, 1.0f, 0.0f, 0.0f, 1.0f);
  const plt1blk_rec before = plt1blk;
  int32_t k = 7;
  ssubplot(k, 1);
  EXPECT_EQ(plt1blk.isubplot, 7);
  EXPECT_EQ(plt1blk.us0tode(1, 3), before.us0tode(1, 3));
  EXPECT_EQ(plt1blk.ustode(3)(1, 1), before.ustode(3)(1, 1));
  EXPECT_EQ(plt1blk.cm0tous(2, 3), before.cm0tous(2, 3));
}

// Every door that sets a scaling stores it through one routine, which derives that subplot's
// device form and inverse at once, the plot file open or not: the subplot then draws (us2de) and
// measures (cm2us) with the transform stored last. Each case stores (2, 1) cm + 0.5 cm a unit
// (x and y) into its subplot with the plot file closed, the page-to-device transform already
// set (a plot file opened before), and a different current subplot where the door allows it.
// By hand: user (4, -2) lies at (2 + 2, 1 - 1) = (4, 0) cm = (113.4, 0) points; the page point
// (0, 0) cm is user (-4, -2) and (1, 0) cm is (-2, -2): 2 user units a cm.
TEST_F(coord, every_door_derives_the_forms_of_the_subplot_it_stores) {
  struct case_ {
    const char* door;
    int32_t subplot;
    void (*store)(int32_t subplot);
  };
  const case_ cases[] = {
      {"sus2cm1, inter 1", 3,
       [](int32_t k) {
         ssubplot(k, 1);
         page_transform t{2.0f, 1.0f, 0.5f, 0.0f, 0.0f, 0.5f};
         sus2cm1(t, 1);
       }},
      {"sus2cm1, six values, inter 0 (the dialogue) answered", 4,
       [](int32_t k) {
         ssubplot(k, 1);
         float v[6] = {0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f};
         console_capture answers("y\n2\n1\n0.5\n0\n0\n0.5\n");
         sus2cm1(v[0], v[1], v[2], v[3], v[4], v[5], 0);
       }},
      {"sus2cm3, the window fit", 5,
       [](int32_t k) {
         ssubplot(k, 1);
         // -4..4 x -2..2 units into 4 x 2 cm at (0, 0) cm: 0.5 cm a unit, origin (2, 1) cm.
         float xcm0 = 0.0f, ycm0 = 0.0f, xlcm = 4.0f, ylcm = 2.0f;
         float xumin = -4.0f, xumax = 4.0f, yumin = -2.0f, yumax = 2.0f;
         int32_t ixy = 1;
         sus2cm3(xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, ixy, 1);
       }},
      {"sus2cm1, inter 7, subplot 20 while 1 is current", 20,
       [](int32_t k) {
         int32_t one = 1;
         ssubplot(one, 1);
         page_transform t;
         sus2cm1(t, 7);  // (10, 10) cm + 1 cm a unit for all 35
         ssubplot(k, 1);
         t = {2.0f, 1.0f, 0.5f, 0.0f, 0.0f, 0.5f};
         sus2cm1(t, 1);
         ssubplot(one, 1);
       }},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.door);
    clear_plot_state();
    scm2de();
    c.store(c.subplot);
    ASSERT_FALSE(iocom.lplotf);
    int32_t k = c.subplot;
    ssubplot(k, 1);
    float x = 4.0f, y = -2.0f;
    us2de(&x, &y, &x, &y, 1);
    EXPECT_FLOAT_EQ(x, 113.4f);
    EXPECT_EQ(y, 0.0f);
    float xc[2] = {0.0f, 1.0f}, yc[2] = {0.0f, 0.0f};
    cm2us(xc, yc, xc, yc, 2);
    EXPECT_EQ(xc[0], -4.0f);
    EXPECT_EQ(yc[0], -2.0f);
    EXPECT_EQ(xc[1], -2.0f);
    EXPECT_EQ(yc[1], -2.0f);
  }
}

// Opening a plot file sets the page-to-device transform: every subplot's device form follows
// it, whichever subplot is current, including those stored before any plot file (the device
// transform was then zero). Subplot 7 at (1, 2) cm + 3 cm a unit: user (1, 1) is (4, 5) cm,
// (113.4, 141.75) points.
TEST_F(coord, page_to_device_renews_every_subplots_device_form) {
  int32_t k = 7;
  ssubplot(k, 1);
  page_transform t{1.0f, 2.0f, 3.0f, 0.0f, 0.0f, 3.0f};
  sus2cm1(t, 1);
  EXPECT_EQ(plt1blk.ustode(7)(1, 1), 0.0f);  // no page-to-device transform yet
  int32_t one = 1;
  ssubplot(one, 1);
  scm2de();
  ssubplot(k, 1);
  float x = 1.0f, y = 1.0f;
  us2de(&x, &y, &x, &y, 1);
  EXPECT_FLOAT_EQ(x, 113.4f);
  EXPECT_FLOAT_EQ(y, 141.75f);
}

const char* const panel_lines[] = {" |             SUBPLOTS              |",
                                   " |-----------------------------------|",
                                   " |max nb .......... 35",
                                   " |last used ....... ",
                                   " |-----------------------------------|",
                                   " |      SWITCHING TO SUBPLOT:         ",
                                   " |-----------------------------------|",
                                   " |number .......... ",
                                   " |name ............ "};

TEST_F(coord, ssubplot_by_inter) {
  // inter, number passed, current before, number after, initialising line, panels shown
  struct case_ {
    int32_t inter, number, current, after;
    bool init;
    int panels;
  };
  const case_ cases[] = {{3, 9, 4, 4, false, 0}, {5, 9, 4, 1, true, 0},  {4, 9, 4, 1, true, 1},
                         {0, 9, 4, 9, false, 1}, {1, 9, 4, 9, false, 0}, {2, 9, 4, 4, false, 1},
                         {7, 9, 4, 1, true, 0},  {-2, 6, 4, 6, false, 1}};
  for (const case_& c : cases) {
    SCOPED_TRACE(c.inter);
    plt1blk.isubplot = c.current;
    con.clear_output();
    int32_t n = c.number;
    ssubplot(n, c.inter);
    EXPECT_EQ(n, c.after);
    EXPECT_EQ(plt1blk.isubplot, c.after);
    const auto out = con.lines();
    EXPECT_EQ(count_of(out, " INITIALISING SUBPLOT =  1"), c.init ? 1 : 0);
    EXPECT_EQ(count_of(out, " |             SUBPLOTS              |"), c.panels);
    if (c.inter == 3 || c.inter == 1) {
      EXPECT_TRUE(out.empty());
    }
  }
}

TEST_F(coord, panel_lines) {
  plt1blk.isubplot = 12;
  pltcharblk.subplotitle(9) = "stereonets";
  int32_t n = 9;
  ssubplot(n, 0);
  const auto out = con.lines();
  std::vector<std::string> want(std::begin(panel_lines), std::end(panel_lines));
  want[3] += "12";
  want[7] += " 9";
  want[8] += "stereonets          ";
  EXPECT_GE(find_run(out, want), 0);
}

TEST_F(coord, subplot_out_of_range_then_going_on_makes_subplot_1_current) {
  plt1blk.isubplot = 5;
  con.add_input("n\n\n");  // STOP? no; RETURN
  int32_t n = 36;
  ssubplot(n, 1);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(plt1blk.isubplot, 1);
  const auto out = con.lines();
  EXPECT_TRUE(contains_text(out, "subplot nb ="));
  EXPECT_TRUE(contains_text(out, "outside ["));
  EXPECT_EQ(count_of(out, " INITIALISING SUBPLOT =  1"), 1);
  EXPECT_EQ(count_of(out, " |number ..........  1"), 1);
}

TEST_F(coord, panel_of_a_number_outside_the_table_shows_no_name) {
  con.add_input("n\n\n");
  int32_t n = 0;
  ssubplot(n, 0);
  const auto out = con.lines();
  EXPECT_GE(
      find_run(out, {" |number ..........  0", " |name ............ " + std::string(20, ' ')}), 0);
  EXPECT_EQ(plt1blk.isubplot, 1);
}

TEST_F(coord, singular_scaling_keeps_the_previous_inverse) {
  scale(1, 1.0f, 2.0f, 2.0f, 0.0f, 0.0f, 4.0f);
  const float cm0 = plt1blk.cm0tous(1, 1);
  const float m11 = plt1blk.cmtous(1)(1, 1);
  EXPECT_FLOAT_EQ(m11, 0.5f);
  con.add_input("n\n\n\n\n");  // go on after the singular-matrix report
  float x0 = 1.0f, y0 = 2.0f, a = 1.0f, b = 2.0f, c = 2.0f, d = 4.0f;  // det = 0
  sus2cm1(x0, y0, a, b, c, d, 1);
  EXPECT_TRUE(contains_text(con.lines(), "Cannot Invert B"));
  EXPECT_EQ(plt1blk.cm0tous(1, 1), cm0);
  EXPECT_EQ(plt1blk.cmtous(1)(1, 1), m11);
}

}  // namespace
}  // namespace tavrin
