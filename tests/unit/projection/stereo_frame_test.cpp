/*
 * Tests the stereo net frame by drawing it into a PostScript file and reading the paths and texts
 * back in user units. Each fixture test starts from code 4 and default frame settings, and changes
 * flags, labels or the projection before calling repstereo. finish() answers the closing pause,
 * closes the file and parses it. The last two tests drive the label and frame menus through queued
 * console input and check the printed lines.
 */
#include "projection/stereo_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plot/plt.h"
#include "plot/setters.h"
#include "plot/usscale.h"
#include "projection/stereo.h"
#include "support/console.h"
#include "unit/plot/plot_file_fixture.h"
#include "unit/projection/drawing.h"

namespace tavrin {
namespace {

constexpr double tol = 1e-4;  // 0.01 point at 5 cm per unit

class repstereo_test : public ::testing::Test {
 protected:
  test_dir dir;
  // The queued newline answers the settings question asked when the plot file is opened.
  console_capture con{"\n"};
  void SetUp() override {
    plot_startup();
    int32_t iproj = 4;
    // In these tests a setter's last argument picks the action: 1 stores, 3 reads back, 2 opens
    // the menu and 5 sets defaults.
    sspro(iproj, 5);
    srepstereo0(5);
    open_test_plot("net.ps", "  F   1 P    1");
    float v[6] = {10.0f, 14.0f, 5.0f, 0.0f, 0.0f, 5.0f};
    // read_drawing in finish gets the same 10, 14 and 5, so points come back in user units, where
    // the net has radius 1.
    sus2cm1(v[0], v[1], v[2], v[3], v[4], v[5], 1);
  }
  std::vector<drawn> finish() {
    // Answers the pause shown when the plot is closed.
    con.add_input("\n");
    close_test_plot();
    return read_drawing(drawing_lines("net.ps"), 10.0, 14.0, 5.0);
  }
};

// The text's move point: the given point, moved down by half the text size (in user units)
// when the alignment centres it vertically.
void expect_text(const drawn& t, const std::string& body, double x, double y, bool centred,
                 bool middle) {
  SCOPED_TRACE(body);
  EXPECT_EQ(t.text, body);
  EXPECT_EQ(t.centred, centred);
  // The text size is divided by the 5 cm per unit to give the drop in user units.
  const double drop = middle ? 0.5 * static_cast<double>(plt2blk.textsize) / 5.0 : 0.0;
  EXPECT_NEAR(t.pts[0].first, x, tol);
  EXPECT_NEAR(t.pts[0].second, y - drop, 2 * tol);
}

TEST_F(repstereo_test, DefaultFrameUnderTheRetrogradeSchmidtNet) {
  float angle = 30.0f;
  // Non-default angle and alignment are stored first, so the read-backs after repstereo show that
  // it restores them.
  stextangle(angle, 1);
  int32_t just = 7;
  stextalign(just, 1);
  repstereo();
  float angle_after = 0.0f;
  int32_t just_after = 0;
  stextangle(angle_after, 3);
  stextalign(just_after, 3);
  EXPECT_EQ(angle_after, 30.0f);
  EXPECT_EQ(just_after, 7);
  const auto all = finish();
  const auto p = paths_of(all);
  // One circle, two axis diameters and 40 ticks: 36 at each ten degrees plus a second tick at 0,
  // 90, 180 and 270.
  ASSERT_EQ(p.size(), 1u + 2u + 40u);
  // Matches the 200 points the frame menu shows as the default.
  ASSERT_EQ(p[0].pts.size(), 200u);
  for (const auto& q : p[0].pts) EXPECT_NEAR(std::hypot(q.first, q.second), 1.0, tol);
  EXPECT_NEAR(p[1].pts[0].first, -1.0, tol);
  EXPECT_NEAR(p[1].pts[1].first, 1.0, tol);
  EXPECT_NEAR(p[2].pts[0].second, -1.0, tol);
  EXPECT_NEAR(p[2].pts[1].second, 1.0, tol);
  // Ticks: radial, from 1.02 to 1.08; every tenth degree marked.
  std::vector<int> marks(36, 0);
  for (std::size_t k = 3; k < p.size(); ++k) {
    ASSERT_EQ(p[k].pts.size(), 2u);
    const auto a = p[k].pts[0];
    const auto b = p[k].pts[1];
    EXPECT_NEAR(std::hypot(a.first, a.second), 1.02, tol);
    EXPECT_NEAR(std::hypot(b.first, b.second), 1.08, tol);
    const double deg = std::atan2(b.second, b.first) * 180.0 / M_PI;
    // Buckets the tick to its nearest ten degrees: -90 becomes 270, bucket 27, and 27 % 9 == 0, so
    // two ticks are expected there.
    const int m = static_cast<int>(std::lround((deg < 0 ? deg + 360.0 : deg) / 10.0)) % 36;
    // Distance of the tick angle from the nearest multiple of ten degrees.
    EXPECT_NEAR(std::fmod(deg + 360.0, 10.0) < 5 ? std::fmod(deg + 360.0, 10.0)
                                                 : 10.0 - std::fmod(deg + 360.0, 10.0),
                0.0, 0.01);  // 0.01 point at radius 153 points
    ++marks[static_cast<std::size_t>(m)];
  }
  for (int m = 0; m < 36; ++m) EXPECT_EQ(marks[m], m % 9 == 0 ? 2 : 1) << m * 10;
  const auto t = texts_of(all);
  ASSERT_EQ(t.size(), 2u);
  expect_text(t[0], "North", 0.0, 1.1, true, false);  // -2: centred on the baseline
  expect_text(t[1], "East", 1.1, 0.0, false, true);   // -5: left, vertically centred
}

TEST_F(repstereo_test, DirectCodesSwapTheAxisLabels) {
  int32_t iproj = 1;
  sspro(iproj, 1);  // Wulff, direct
  repstereo();
  const auto t = texts_of(finish());
  ASSERT_EQ(t.size(), 2u);
  expect_text(t[0], "North", 1.1, 0.0, false, true);
  expect_text(t[1], "East", 0.0, 1.1, true, false);
}

TEST_F(repstereo_test, FlagsOffLeaveCircleAndLabelsAndCornersCutToTen) {
  // With axes and ticks off only the circle is drawn, and label 1 is dropped while label 2 keeps
  // its default flag.
  stefram2.laxis = false;
  stefram2.ltics = false;
  stefram2.llabel(1) = false;
  stefram2.llabel(5) = true;
  // Thirteen characters are stored, but only the first ten are drawn.
  stefram2.label(5) = "Lower-left-12";
  stefram2.label(2) = "East of it, 15c";
  repstereo();
  const auto all = finish();
  ASSERT_EQ(paths_of(all).size(), 1u);
  const auto t = texts_of(all);
  ASSERT_EQ(t.size(), 2u);
  expect_text(t[0], "East of it, 15c", 1.1, 0.0, false, true);
  EXPECT_EQ(t[1].text, "Lower-left");  // right-aligned at (-0.5, -1)
  EXPECT_NEAR(t[1].pts[0].first, -0.5, tol);
}

// A label is typed text: in the plot file its control bytes are "?" and its parentheses and
// backslash escaped, so that it stays one string (the file renders: close_test_plot).
TEST_F(repstereo_test, TypedLabelsStayOneStringInTheFile) {
  stefram2.label(1) = "N\x1b[1m(x";
  // Enabling label 3 gives three texts; t[2] is label 3.
  stefram2.llabel(3) = true;
  stefram2.label(3) = "a\rb)c\\";
  repstereo();
  const auto t = texts_of(finish());
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].text, "N?[1m\\(x");
  EXPECT_EQ(t[2].text, "a?b\\)c\\\\");
}

TEST(srepstereolabel1, IndexOutsideIsResetToSixAndItsMenuShown) {
  console_capture con("\n2\nCorner\n3\n1\n99\n");
  srepstereo0(5);
  ftext<35> text;
  int32_t idraw = 0;
  int32_t index = 9;
  srepstereolabel1(text, idraw, index, 0);
  EXPECT_EQ(index, 6);
  // Stored labels are padded to 15 characters, the width of the menu column.
  EXPECT_EQ(stefram2.label(6), "Corner         ");
  EXPECT_TRUE(stefram2.llabel(6));
  const auto l = con.lines();
  // Index of the first captured line equal to s, or -1 when none matches.
  auto at = [&](const std::string& s) {
    for (std::size_t i = 0; i < l.size(); ++i) {
      if (l[i] == s) return static_cast<long>(i);
    }
    return -1L;
  };
  EXPECT_GE(at(" label number =   9"), 0);
  EXPECT_GE(at(" label number must be in [1,6]"), 0);
  EXPECT_GE(at(" ==> label number reset to =   6"), 0);
  EXPECT_GE(at(" label position        :Upper Left "), 0);
  // The menu lists label 6 as it was before the new text was typed.
  EXPECT_GE(at(" label text............2None                               "), 0);
}

TEST(srepstereo0, MenuListsTheLabelsAndTogglesTheFlags) {
  console_capture con("20\nn\n10\n10\n36\n99\n99\n");
  srepstereo0(5);
  // The menu prints each label as position, padded text, flag and number, and each setting with
  // its current value.
  srepstereo0(2);
  EXPECT_FALSE(stefram2.laxis);
  EXPECT_EQ(stefram2.npcirc, 36);
  const auto out = con.output();
  EXPECT_NE(out.find(" X axis     :North          :T:..1\n"), std::string::npos);
  EXPECT_NE(out.find(" Lower Left :None           :F:..5\n"), std::string::npos);
  EXPECT_NE(out.find(" nb of points to draw ..........10     200\n"), std::string::npos);
  EXPECT_NE(out.find(" draw axis......................20 F\n"), std::string::npos);
  EXPECT_NE(out.find(" nb of points to draw ..........10    36\n"), std::string::npos);
}

}  // namespace
}  // namespace tavrin
