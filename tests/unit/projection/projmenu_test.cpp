#include "projection/projmenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "gral/sio.h"
#include "math/anglelib.h"
#include "math/coordchge.h"
#include "projection/projlln.h"
#include "projection/projparam.h"
#include "projection/projstate.h"
#include "support/console.h"
#include "unit/math/angles_fixture.h"

namespace tavrin {
namespace {

class sprojll2_test : public angles_set {
 protected:
  // The start-up road, its console forgotten.
  void SetUp() override {
    console_capture quiet;
    int32_t i = 0;
    sprojll2(i, 5);
  }
};

int count(const std::vector<std::string>& lines, const std::string& l) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), l));
}

bool has(const std::vector<std::string>& lines, const std::string& l) {
  return count(lines, l) > 0;
}

// Index of the first line equal to l at or after from, or -1.
int find_from(const std::vector<std::string>& lines, const std::string& l, int from = 0) {
  for (int i = from; i < static_cast<int>(lines.size()); ++i)
    if (lines[static_cast<std::size_t>(i)] == l) return i;
  return -1;
}

// The drawing from its table: blanks before the first character, the text, padded to the 43
// columns of the field, after the blank column of every console line.
std::vector<std::string> drawing() {
  const std::pair<int, std::string> rows[14] = {{21, "&&&"},
                                                {19, "&&&&&&&"},
                                                {17, "&&&&&&&&&&&"},
                                                {16, "&&&&&&&&&&&&&"},
                                                {17, "&&&&&&&&&&&"},
                                                {19, "&#&&&&&"},
                                                {20, "|&&&"},
                                                {20, "|"},
                                                {5, "/**************|********************/"},
                                                {4, "/               |                   /"},
                                                {3, "/                V                  /"},
                                                {2, "/                 #                 /"},
                                                {1, "/                                   /"},
                                                {0, "/***********************************/"}};
  std::vector<std::string> out;
  for (const auto& [blanks, text] : rows) {
    std::string l = std::string(static_cast<std::size_t>(blanks), ' ') + text;
    l.resize(43, ' ');
    out.push_back(" " + l);
  }
  return out;
}

const std::string dashes = " " + std::string(43, '-');

TEST_F(sprojll2_test, StartUpAsksNothingAndSetsTheDefaults) {
  console_capture con("");
  // The records as the run starts them, with nothing set.
  projtype.clear();
  llorig.clear();
  llpparam.clear();
  int32_t i = 0;
  sprojll2(i, 5);
  EXPECT_EQ(i, 15);
  EXPECT_EQ(projtype.iproj, 15);
  EXPECT_EQ(llorig.x0, 0.0f);
  EXPECT_NEAR(llorig.y0, 0.881374f, 1e-5f);
  const float words[8] = {0, 0, 0.523599f, 1.047198f, 0, 0, 0, 3.141593f};
  for (int w = 1; w <= 8; ++w) EXPECT_NEAR(llpparam.w(w), words[w - 1], 1e-6f) << w;
  float x, y;
  projlln(&x, &y, &llorig.lon0, &llorig.lat0, 1);
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(y, 0.0f);

  const std::vector<std::string> l = con.lines();
  EXPECT_EQ(con.unread_input(), "");
  EXPECT_FALSE(has(l, " your choice"));
  const std::vector<std::string> head = {
      " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@", " @ subroutine sprojll2   ",
      " @==========================================", " INITIALIZING MAP PROJECTION",
      " (longitude, latitude) --> (x, y)"};
  ASSERT_GE(l.size(), 21u);
  EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 5), head);
  EXPECT_EQ(std::vector<std::string>(l.begin() + 5, l.begin() + 19), drawing());
  EXPECT_EQ(l[19], " Default projection  = Spherical Mercator");
  EXPECT_EQ(l[20], " projection number =   15");
  // Every set-up's initialisation lines, in the order of the set-ups.
  const std::vector<std::string> in_order = {" @ subroutine sllorig    ",
                                             " MAP PROJECTION ORIGIN SET UP",
                                             " INITIALIZING ORIGIN TO",
                                             " longitude =    0.000",
                                             " latitude  =   45.000",
                                             " @ subroutine slong1     ",
                                             " INITIALIZING CENTRAL LONGITUDE ",
                                             " central longitude =    0.000",
                                             " @ subroutine slong2     ",
                                             " INITIALIZING CENTRAL LONGITUDE ",
                                             " central longitude =    0.000",
                                             " @ subroutine slat1      ",
                                             " INITIALIZING FIRST LATITUDE ",
                                             " first latitude =   30.000",
                                             " @ subroutine slat2      ",
                                             " INITIALIZING SECOND LATITUDE ",
                                             " second latitude =   60.000",
                                             " @ subroutine sangle1    ",
                                             " INITIALIZING CENTRAL ANGLE ",
                                             " central angle =  180.000",
                                             " @ subroutine sellipsoid ",
                                             " INITIALIZING ELLIPSOID",
                                             " Default ellipsoid = GRS80",
                                             " ellipsoid number  =  1",
                                             " GRS80 1980 ELLIPSOID",
                                             "  Ellipsoid number  =  1",
                                             "  Equatorial radius = 6378137.0 m",
                                             "  Polar      radius = 6356752.5 m",
                                             " @ subroutine soblique   ",
                                             " INITIALIZING CENTRAL LOCATION ",
                                             " FOR OBLIQUE PROJECTIONS ",
                                             " central longitude =    0.000",
                                             " central latitude  =   45.000",
                                             " @ subroutine sprojll2   ",
                                             " MERCATOR SPHERICAL EARTH"};
  int at = 21;
  for (const std::string& s : in_order) {
    const int k = find_from(l, s, at);
    ASSERT_GE(k, 0) << s;
    at = k + 1;
  }
  EXPECT_EQ(at, static_cast<int>(l.size()));  // the title is the last line
  // The oblique centre (0, 45 N): rows (s, 0, -c), (0, 1, 0), (c, 0, s).
  EXPECT_NEAR(a2b.ab(1, 1), 0.7071068f, 1e-6f);
  EXPECT_NEAR(a2b.ab(1, 3), -0.7071068f, 1e-6f);
  EXPECT_NEAR(a2b.ab(3, 1), 0.7071068f, 1e-6f);
}

// The set-up from the defaults starts every setting afresh, the parallels each code last had
// included: refused parallels after it give way to the defaults 30 and 60 degrees, not to the
// usable pair an earlier map left (40 and 50 here). Refused: -30/30 on the cones (n = 0), 38/38
// on the modified polyconic (no meridian arc between them).
TEST_F(sprojll2_test, SetUpFromTheDefaultsForgetsTheLastUsableParallels) {
  const struct {
    int32_t code;
    void (*routine)();
    float bad1, bad2;
  } cases[] = {
      {3, &slcc2, -30.0f, 30.0f}, {4, &slcce2, -30.0f, 30.0f}, {14, &simwpoly2, 38.0f, 38.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const parallel_pair earlier{true, rad(40.0f), rad(50.0f)};
    usable_parallels.lcc = earlier;
    usable_parallels.lcce = earlier;
    usable_parallels.imw = earlier;
    {
      console_capture quiet;
      int32_t i = 0;
      sprojll2(i, 5);
    }
    projtype.iproj = c.code;
    llpparam.w(2) = rad(2.0f);
    llpparam.w(3) = rad(c.bad1);
    llpparam.w(4) = rad(c.bad2);
    console_capture con("\n");  // the warning's pause
    c.routine();
    const std::vector<std::string> l = con.lines();
    EXPECT_EQ(count(l, " ==> DEFAULT PARALLELS TAKEN"), 1);
    EXPECT_EQ(count(l, " ==> LAST USABLE PARALLELS TAKEN"), 0);
    EXPECT_EQ(llpparam.w(3), rad(30.0f));
    EXPECT_EQ(llpparam.w(4), rad(60.0f));
  }
}

TEST_F(sprojll2_test, MenuChoosesMollweide) {
  // 3, then 24, then 99; the Mollweide's central longitude and the origin dialogues.
  console_capture con("3\n24\n99\n99\n99\n");
  int32_t i = 0;
  sprojll2(i, 2);
  EXPECT_EQ(i, 24);
  EXPECT_EQ(projtype.iproj, 24);
  EXPECT_EQ(con.unread_input(), "");
  const std::vector<std::string> l = con.lines();
  EXPECT_EQ(count(l, "  current projection number:   15"), 3);
  EXPECT_EQ(count(l, "  setting projection number:    3"), 1);
  EXPECT_EQ(count(l, "  setting projection number:   24"), 1);
  const int title = find_from(l, " MOLLWEIDE SPHERICAL EARTH");
  ASSERT_GE(title, 0);
  EXPECT_EQ(l[static_cast<std::size_t>(title + 1)], " 1 parameter:");
  EXPECT_EQ(l[static_cast<std::size_t>(title + 2)], "   1 central meridien");
  const int slong = find_from(l, " CENTRAL LONGITUDE SET UP", title);
  const int origin = find_from(l, " MAP PROJECTION ORIGIN SET UP", slong);
  EXPECT_GT(slong, title);
  EXPECT_GT(origin, slong);
  // The menu listing, once per pass, with the drawing above the first.
  EXPECT_EQ(count(l, "  Mollweide ............................24"), 3);
  EXPECT_EQ(count(l, "  Gnonomic oblique .....................18"), 3);
  EXPECT_EQ(count(l, " V   - ELLIPSOIDAL - EQUIVALENT"), 3);
  EXPECT_EQ(count(l, " SET AND EXIT ..........................99"), 3);
  EXPECT_EQ(count(l, drawing()[13]), 1);
  // The origin lands on (0, 0) under the new projection.
  float x, y;
  projlln(&x, &y, &llorig.lon0, &llorig.lat0, 1);
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(y, 0.0f);
}

TEST_F(sprojll2_test, UnknownAnswersKeepThePendingCode) {
  // Each warning waits for RETURN.
  console_capture con("7\n0\n\n26\n\n98\n\n-1\n\n99\n99\n99\n");
  int32_t i = 0;
  sprojll2(i, 2);
  EXPECT_EQ(projtype.iproj, 7);
  EXPECT_EQ(con.unread_input(), "");
  const std::vector<std::string> l = con.lines();
  EXPECT_EQ(count(l, " UNKNOWN ANSWER !"), 4);
  EXPECT_EQ(count(l, " ==> BACK TO MENU WITHOUT ACTION"), 4);
  EXPECT_EQ(count(l, "  setting projection number:    7"), 5);
}

TEST_F(sprojll2_test, ModifiedPolyconicProposesCentralLongitudePlusTwo) {
  // Pass 1: menu 14, ellipsoid, central longitude 10, second longitude changed to 5, the two
  // parallels, the origin. Pass 2: the same code, every dialogue left as it is.
  console_capture con("14\n99\n99\n1\n10\n99\n1\n5\n99\n99\n99\n99\n");
  int32_t i = 0;
  sprojll2(i, 2);
  EXPECT_FLOAT_EQ(llpparam.w(2), rad(5.0f));
  std::vector<std::string> l = con.lines();
  EXPECT_TRUE(has(l, " central longitude .....1   12.000"));  // 10 + 2 proposed
  con.clear_output();
  con.add_input("99\n99\n99\n99\n99\n99\n99\n");
  sprojll2(i, 2);
  EXPECT_EQ(con.unread_input(), "");
  l = con.lines();
  EXPECT_TRUE(has(l, " central longitude .....1   12.000"));
  EXPECT_FALSE(has(l, " central longitude .....1    5.000"));
  EXPECT_FLOAT_EQ(llpparam.w(2), rad(12.0f));
  const std::string true_scale =
      std::string("   1 true scale meridien (+2") + '\xA1' + "E of central)";
  EXPECT_TRUE(has(l, true_scale));
  EXPECT_TRUE(has(l, " LALLEMAND POLYCONIC ELLIPSOIDAL EARTH"));
  EXPECT_TRUE(has(l, " GRS80 1980 ELLIPSOID"));
}

TEST_F(sprojll2_test, SilentRoadRecomputesConstantsAndOffsets) {
  console_capture con("");
  projtype.iproj = 3;
  llpparam.w(5) = 0.0f;
  int32_t i = 99;
  sprojll2(i, 3);
  EXPECT_EQ(i, 3);
  EXPECT_NEAR(llpparam.w(5), 0.715567f, 1e-5f);
  EXPECT_NEAR(llorig.y0, 0.83873f, 2e-5f);
  const std::vector<std::string> l = con.lines();
  EXPECT_FALSE(has(l, drawing()[0]));
  EXPECT_FALSE(has(l, " your choice"));
  EXPECT_TRUE(has(l, " LAMBERT CONFORMAL CONICAL SPHERICAL EARTH"));
  EXPECT_TRUE(has(l, "   2 standard parallels"));
  EXPECT_EQ(con.unread_input(), "");
  // Albers takes words 5 to 7 over; back to code 3 its constants are computed again.
  i = 19;
  sprojll2(i, 1);
  EXPECT_FLOAT_EQ(llpparam.w(7), 1.25f);
  i = 3;
  sprojll2(i, 1);
  EXPECT_NEAR(llpparam.w(5), 0.715567f, 1e-5f);
  EXPECT_NEAR(llpparam.w(6), 1.793026f, 1e-5f);
}

TEST_F(sprojll2_test, CodeOutsideTheTableIsReportedAndReset) {
  console_capture con("\n");
  int32_t i = 30;
  sprojll2(i, 1);
  EXPECT_EQ(i, 15);
  EXPECT_EQ(projtype.iproj, 15);
  const std::vector<std::string> l = con.lines();
  const int k = find_from(l, "  projection nb =   30");
  ASSERT_GE(k, 0);
  EXPECT_EQ(l[static_cast<std::size_t>(k + 1)], " ==> NO SUCH PROJECTION NB");
  EXPECT_EQ(l[static_cast<std::size_t>(k + 2)], " ==> RESETTING TO:");
  EXPECT_EQ(l[static_cast<std::size_t>(k + 3)], "  projection nb =   15");
  EXPECT_TRUE(has(l, " MERCATOR SPHERICAL EARTH"));
  EXPECT_EQ(con.unread_input(), "");
}

TEST_F(sprojll2_test, OutputLevelTwoOffShowsHeadingAndPromptOnly) {
  console_capture con("99\n99\n");
  iocom.lwito(2) = false;
  int32_t i = 0;
  sprojll2(i, 2);
  const std::vector<std::string> l = con.lines();
  EXPECT_FALSE(has(l, drawing()[0]));
  EXPECT_FALSE(has(l, "  Mollweide ............................24"));
  EXPECT_FALSE(has(l, " MAP PROJECTION ORIGIN SET UP"));
  EXPECT_TRUE(has(l, " MERCATOR SPHERICAL EARTH"));
  EXPECT_EQ(count(l, " @ subroutine sprojll2   "), 2);
  EXPECT_EQ(count(l, " @ subroutine sllorig    "), 1);
  EXPECT_EQ(con.unread_input(), "");
}

// projlln finding no valid code: its report, then the set-up from the defaults with every
// dialogue and the menu, and the points projected with the code chosen.
TEST_F(sprojll2_test, ProjllnRecoversFromAnInvalidCode) {
  // pause; sllorig, slong1, slong2, slat1, slat2, sangle1, sellipsoid, soblique; menu 22, 99;
  // the origin.
  console_capture con("\n99\n99\n99\n99\n99\n99\n99\n99\n22\n99\n99\n");
  projtype.iproj = 0;
  float lon[2] = {rad(10.0f), rad(-20.0f)};
  float lat[2] = {rad(50.0f), rad(30.0f)};
  projlln(lon, lat, lon, lat, 2);
  EXPECT_EQ(projtype.iproj, 22);
  EXPECT_EQ(con.unread_input(), "");
  const std::vector<std::string> l = con.lines();
  const int k = find_from(l, " iproj =     0");
  ASSERT_GE(k, 0);
  EXPECT_EQ(l[static_cast<std::size_t>(k + 1)], " NO SUCH PROJECTION AVALAIBLE");
  EXPECT_EQ(l[static_cast<std::size_t>(k + 2)], " ==> RESET PROJECTION");
  EXPECT_TRUE(has(l, " INITIALIZING MAP PROJECTION"));
  EXPECT_TRUE(has(l, " SANSON-FLAMSTEED SPHERICAL EARTH"));
  // Sinusoidal about the origin (0, 45 N): printf "0 45\n10 50\n-20 30\n" | proj -f %.7f
  // +proj=sinu +R=1 gives (0, 0.7853982), (0.1121876, 0.8726646), (-0.3022999, 0.5235988);
  // each point minus the origin.
  EXPECT_NEAR(lon[0], 0.1121876f, 2e-5f);
  EXPECT_NEAR(lat[0], 0.0872664f, 2e-5f);
  EXPECT_NEAR(lon[1], -0.3022999f, 2e-5f);
  EXPECT_NEAR(lat[1], -0.2617994f, 2e-5f);
}

}  // namespace
}  // namespace tavrin
