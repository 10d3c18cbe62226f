#include "math/coordchge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "gral/sio.h"
#include "math/anglelib.h"
#include "support/console.h"
#include "unit/math/angles_fixture.h"
#include "unit/math/frame_lines.h"

namespace tavrin {
namespace {

class coordchge : public angles_set {};

TEST_F(coordchge, DirectionCosinesOfKnownPoints) {
  const float lon[3] = {0.0f, anglerad.pio2, 1.234f};
  const float lat[3] = {0.0f, 0.0f, anglerad.pio2};
  float x[3], y[3], z[3];
  ll2ccn(x, y, z, lon, lat, 3);
  EXPECT_EQ(x[0], 1.0f);
  EXPECT_EQ(y[0], 0.0f);
  EXPECT_EQ(z[0], 0.0f);
  EXPECT_NEAR(x[1], 0.0f, 1e-7f);
  EXPECT_EQ(y[1], 1.0f);
  EXPECT_EQ(z[2], 1.0f);
}

TEST_F(coordchge, LongitudeAndLatitudeOfKnownVectors) {
  struct case_ {
    float vx, vy, vz;
    float lon, lat;
  };
  const case_ cases[] = {
      {0, 0, 1, 0.0f, anglerad.pio2},  // poles: longitude 0
      {0, 0, -1, 0.0f, -anglerad.pio2},
      {-1, 0, 0, anglerad.pi, 0.0f},
      {0, -1, 0, -anglerad.pio2, 0.0f},
      {1.00002f, 0, 0, 0.0f, 0.0f},  // within 5e-5 in squared length: used as it is
      {1.00005f, 0, 0, 0.0f, 0.0f},  // normalised silently
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.vx << "," << c.vy << "," << c.vz);
    float lon = 9.0f, lat = 9.0f;
    cc2lln(&lon, &lat, &c.vx, &c.vy, &c.vz, 1);
    EXPECT_EQ(lon, c.lon);
    EXPECT_EQ(lat, c.lat);
  }
}

// A NaN component passes without normalisation: no longitude rule applies to a NaN x, so the
// longitude element keeps its value; a NaN z gives a NaN latitude.
TEST_F(coordchge, NaNComponentsPassThrough) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float vx[2] = {nan, 0.6f}, vy[2] = {0.0f, 0.0f}, vz[2] = {0.0f, nan};
  float lon[2] = {9.0f, 9.0f}, lat[2] = {9.0f, 9.0f};
  cc2lln(lon, lat, vx, vy, vz, 2);
  EXPECT_EQ(lon[0], 9.0f);
  EXPECT_EQ(lat[0], 0.0f);
  EXPECT_EQ(lon[1], 0.0f);
  EXPECT_TRUE(std::isnan(lat[1]));
}

TEST_F(coordchge, IdentityFrameChangeReturnsItsInputInPlace) {
  float id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  smatab33(id, 1);  // stores the caller's matrix silently
  float lon[3] = {0.5f, -2.5f, 3.0f};
  float lat[3] = {0.2f, -1.0f, 1.4f};
  const float lon0[3] = {0.5f, -2.5f, 3.0f};
  const float lat0[3] = {0.2f, -1.0f, 1.4f};
  lla2llb(lon, lat, lon, lat, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(lon[i], lon0[i], 2e-6f) << i;
    EXPECT_NEAR(lat[i], lat0[i], 2e-6f) << i;
  }
}

// A quarter turn about the polar axis moves longitude 0 to 90 E: ab = Rz(pi/2) by rows
// (0,-1,0), (1,0,0), (0,0,1).
TEST_F(coordchge, FrameChangeAppliesTheStoredMatrix) {
  float ab[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
  smatab33(ab, 1);
  float v[3] = {1, 0, 0};
  cca2ccb(v, v);
  EXPECT_EQ(v[0], 0.0f);
  EXPECT_EQ(v[1], 1.0f);
  EXPECT_EQ(v[2], 0.0f);
  float lon = 0.3f, lat = 0.6f;
  lla2llb(&lon, &lat, &lon, &lat, 1);
  EXPECT_NEAR(lon, 0.3f + anglerad.pio2, 2e-6f);
  EXPECT_NEAR(lat, 0.6f, 2e-6f);
  float back[9] = {};
  smatab33(back, 3);  // 3: hands back the stored matrix and changes nothing
  for (int e = 0; e < 9; ++e) EXPECT_EQ(back[e], ab[e]);
}

// Far from unit length: the warning frame with the values before normalisation, then the
// normalised vector. The zero vector shows the frame and gives NaN (0/0) with the longitude kept.
TEST_F(coordchge, NonUnitVectorWarnsAndIsNormalised) {
  console_capture con("\n\n");
  const float vx[3] = {1.0f, 2.0f, 0.0f}, vy[3] = {0.0f, 0.0f, 0.0f}, vz[3] = {0.0f, 0.0f, 0.0f};
  float lon[3] = {9.0f, 9.0f, 9.0f}, lat[3] = {9.0f, 9.0f, 9.0f};
  cc2lln(lon, lat, vx, vy, vz, 3);
  EXPECT_EQ(lon[1], 0.0f);
  EXPECT_EQ(lat[1], 0.0f);
  EXPECT_EQ(lon[2], 9.0f);
  EXPECT_TRUE(std::isnan(lat[2]));
  auto report = [](const char* index, const char* vxs, const char* len) {
    return std::vector<std::string>{" Expecting unitary V = (Vx,Vy,Vz)",
                                    " Loop final   index =      3",
                                    std::string(" Loop current index =      ") + index,
                                    std::string(" Vx = ") + vxs + " Vy =   0.0000 Vz =   0.0000",
                                    std::string(" ||V|| = ") + len,
                                    " V is not unitary",
                                    " ==> Normalizing it to 1"};
  };
  const auto expected =
      joined({warning_head("cc2lln     "), report("2", "  2.0000", "  2.0000"), warning_tail(),
              warning_head("cc2lln     "), report("3", "  0.0000", "  0.0000"), warning_tail()});
  EXPECT_EQ(con.lines(), expected);
}

TEST_F(coordchge, SetUpWithoutDialogue) {
  console_capture con;
  float m[9] = {2, 0, 0, 0, 2, 0, 0, 0, 2};
  smatab33(m, 1);  // the caller's matrix, stored silently
  EXPECT_EQ(con.output(), "");
  EXPECT_EQ(a2b.ab(3, 3), 2.0f);
  smatab33(m, 5);  // the identity, announced
  for (int e = 0; e < 9; ++e) EXPECT_EQ(m[e], e % 4 == 0 ? 1.0f : 0.0f);
  EXPECT_EQ(a2b.ab(3, 3), 1.0f);
  const std::vector<std::string> expected = {
      " " + std::string(43, '@'), " @ subroutine smatab33   ", " @" + std::string(42, '='),
      " INITIALIZING Ab matrix: Ab = Identity"};
  EXPECT_EQ(con.lines(), expected);
}

// The dialogue: item 5 then 2.5 sets ab(2,2); 12 matches no item (warning, menu again); RETURN
// takes the default 99, which leaves and stores the matrix.
TEST_F(coordchge, DialogueEditsOneElement) {
  console_capture con("5\n2.5\n12\n\n\n");
  float m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  smatab33(m, 0);
  EXPECT_EQ(m[4], 2.5f);
  EXPECT_EQ(a2b.ab(2, 2), 2.5f);
  EXPECT_EQ(a2b.ab(1, 1), 1.0f);
  EXPECT_EQ(con.unread_input(), "");
  const auto lines = con.lines();
  const std::vector<std::string> menu_start = {
      " " + std::string(43, '@'), " @ subroutine smatab33   ", " @" + std::string(42, '='),
      " " + std::string(43, '-'), " Ab MATRIX SET UP",         " " + std::string(43, '-'),
      " Ab(1,1).....1    1.000",  " Ab(1,2).....2    0.000",   " Ab(1,3).....3    0.000",
      " Ab(2,1).....4    0.000",  " Ab(2,2).....5    1.000",   " Ab(2,3).....6    0.000",
      " Ab(3,1).....7    0.000",  " Ab(3,2).....8    0.000",   " Ab(3,3).....9    1.000",
      " " + std::string(43, '-'), " UPDATE & EXIT ........99", " " + std::string(43, '@')};
  ASSERT_GE(lines.size(), menu_start.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 18), menu_start);
  int menus = 0, edited = 0;
  for (const auto& l : lines) {
    if (l == " Ab MATRIX SET UP") ++menus;
    if (l == " Ab(2,2).....5    2.500") ++edited;
  }
  EXPECT_EQ(menus, 3);
  EXPECT_EQ(edited, 2);
  const std::string out = con.output();
  const auto unknown = out.find(" UNKNOWN ANSWER !\n ==> BACK TO MENU WITHOUT ACTION\n");
  ASSERT_NE(unknown, std::string::npos);
  EXPECT_NE(out.rfind(frame_expect::whead("smatab33   "), unknown), std::string::npos);
  EXPECT_NE(out.find(" Enter aba(2,2)"), std::string::npos);
}

}  // namespace
}  // namespace tavrin
