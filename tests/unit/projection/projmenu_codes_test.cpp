// The projection menu driven through each of its 25 codes: the answers typed, the title lines
// shown after the choice, the order of the set-ups that follow it, and one point projected under
// the state the dialogues left, against PROJ.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "math/anglelib.h"
#include "projection/projlln.h"
#include "projection/projmenu.h"
#include "projection/projstate.h"
#include "support/console.h"
#include "unit/math/angles_fixture.h"

namespace tavrin {
namespace {

// Every case projects the same point, 12 E 52 N: away from the equator, from every central
// meridian chosen below and from the poles, and inside the horizon of each azimuthal map.
constexpr float point_lon = 12.0f;
constexpr float point_lat = 52.0f;

struct code_case {
  int32_t code;
  // Menu: the code then 99; then each dialogue of the road in turn (99 keeps a value).
  const char* answers;
  std::vector<std::string> titles;  // as listed, without the blank column
  std::vector<std::string> setups;  // headings after the menu, repeats of one dialogue merged
  float x, y;                       // the point, origin (0, 45 N) subtracted
  float tol;
};

const std::string true_scale =
    std::string("  1 true scale meridien (+2") + '\xA1' + "E of central)";

// Expected coordinates. The origin stays at its start-up place, 0 E 45 N, so every value is
// PROJ's point (echo 12 52 | proj -f %.7f ...) minus PROJ's origin (echo 0 45 | proj ...), then
// scaled to this system's units. "R1" stands for +R=1. The scale factors:
//   codes 5, 6, 7, 8: the radius is half the usual one, so half PROJ's value;
//   codes 11, 12 (angle of view 60, eye 1/sin 30 = 2 radii from the centre, PROJ +h=1):
//     this map brings the horizon to radius 1, PROJ's k = (P - 1)/(P - cos c) becomes
//     cos 30 / (1 - sin 30 cos c), a factor cos 30 / (1 - sin 30) = sqrt 3;
//   codes 2, 4, 14, 16: metres divided by the equatorial radius a;
//   code 24: PROJ's Mollweide spans x in [-2 sqrt 2, 2 sqrt 2], this one [-2, 2]: divide by sqrt 2;
//   code 25: PROJ's Van der Grinten has the equator from -pi to pi, this one from -1 to 1.
const code_case cases[] = {
    // proj +proj=tmerc +R=1 +lon_0=10: (0.0214896, 0.9078668) - (-0.1234105, 0.7930523)
    {1,
     "1\n99\n1\n10\n99\n99\n",
     {"TRANSVERSE MERCATOR SPHERICAL EARTH", "1 parameter:", "  1 central meridien"},
     {"sprojll2", "slong1", "sllorig"},
     0.1449001f,
     0.1148145f,
     2e-6f},
    // Hayford 1909 chosen. proj +proj=tmerc +a=6378388 +b=6356912 +lat_0=45:
    // (822682.0938922, 846754.7223762) / 6378388; the origin is on the central meridian at the
    // latitude of origin. The series is Snyder 1987 (8-9, 8-10), PROJ's default algorithm is
    // exact: they agree to 1e-7 radii this close to the central meridian.
    {2,
     "2\n99\n3\n99\n99\n99\n",
     {"TRANSVERSE MERCATOR ELLIPSOIDAL EARTH", "1 parameter:", "  1 central meridien"},
     {"sprojll2", "sellipsoid", "sprojll2", "slong1", "sllorig"},
     0.1289796f,
     0.1327537f,
     3e-6f},
    // proj +proj=lcc +R=1 +lat_1=30 +lat_2=60 +lat_0=45: (0.1248363, 0.1275707)
    {3,
     "3\n99\n99\n99\n99\n99\n",
     {"LAMBERT CONFORMAL CONICAL SPHERICAL EARTH", "3 parameters:", "  1 central meridien",
      "  2 standard parallels"},
     {"sprojll2", "slong1", "slat1", "slat2", "sllorig"},
     0.1248363f,
     0.1275707f,
     2e-6f},
    // GRS80 kept, parallels 40 and 55 typed.
    // proj +proj=lcc +a=6378137 +b=6356752.5 +lat_1=40 +lat_2=55 +lat_0=45:
    // (816205.9727400, 835639.2930139) / 6378137
    {4,
     "4\n99\n99\n99\n1\n40\n99\n1\n55\n99\n99\n",
     {"LAMBERT CONFORMAL CONICAL ELLIPSOIDAL EARTH", "3 parameters:", "  1 central meridien",
      "  2 standard parallels"},
     {"sprojll2", "sellipsoid", "sprojll2", "slong1", "slat1", "slat2", "sllorig"},
     0.1279693f,
     0.1310162f,
     2e-6f},
    // proj +proj=laea +R=1 +lat_0=90: ((0.1353789, -0.6369074) - (0, -0.7653669)) / 2
    {5,
     "5\n99\n99\n99\n",
     {"AZIMUTHAL EQUAL AREA SPHERICAL EARTH", "LAMBERT (1772)", "POLAR",
      "1 parameter:", "  1 maximum angle from center"},
     {"sprojll2", "sangle1", "sllorig"},
     0.0676894f,
     0.0642297f,
     2e-6f},
    // Centre kept at 0 E 45 N, the origin. proj +proj=laea +R=1 +lat_0=45: (0.1285497,
    // 0.1319434) / 2
    {6,
     "6\n99\n99\n99\n99\n",
     {"AZIMUTHAL EQUAL AREA SPHERICAL EARTH", "LAMBERT (1772)", "OBLIQUE", "3 parameters:",
      "  1 maximum angle from center", "  1 central meridien", "  1 central parallel"},
     {"sprojll2", "sangle1", "soblique", "sllorig"},
     0.0642748f,
     0.0659717f,
     2e-6f},
    // proj +proj=stere +R=1 +lat_0=90: ((0.1431795, -0.6736065) - (0, -0.8284271)) / 2
    {7,
     "7\n99\n99\n99\n",
     {"STEREOGRAPHIC CONFORMAL SPHERICAL EARTH", "OR INVERSION SPHERICAL EARTH", "POLAR",
      "1 parameter:", "  1 maximum angle from center"},
     {"sprojll2", "sangle1", "sllorig"},
     0.0715897f,
     0.0774103f,
     2e-6f},
    // Centre typed: 10 E 40 N. proj +proj=stere +R=1 +lat_0=40 +lon_0=10:
    // ((0.0217268, 0.2104828) - (-0.1235311, 0.0946303)) / 2
    {8,
     "8\n99\n99\n1\n10\n2\n40\n99\n99\n",
     {"STEREOGRAPHIC CONFORMAL SPHERICAL EARTH", "OR INVERSION SPHERICAL EARTH", "OBLIQUE",
      "3 parameters:", "  1 maximum angle from center", "  1 central meridien",
      "  1 central parallel"},
     {"sprojll2", "sangle1", "soblique", "sllorig"},
     0.0726289f,
     0.0579262f,
     2e-6f},
    // proj +proj=ortho +R=1 +lat_0=90: (0.1280032, -0.6022078) - (0, -0.7071068)
    {9,
     "9\n99\n99\n99\n",
     {"ORTHOGRAPHIC SPHERICAL EARTH", "POLAR", "1 parameter:", "  1 maximum angle from center"},
     {"sprojll2", "sangle1", "sllorig"},
     0.1280032f,
     0.1048990f,
     2e-6f},
    // proj +proj=ortho +R=1 +lat_0=45: (0.1280032, 0.1313825)
    {10,
     "10\n99\n99\n99\n",
     {"ORTHOGRAPHIC SPHERICAL EARTH", "OBLIQUE", "2 parameters:", "  1 central meridien",
      "  1 central parallel"},
     {"sprojll2", "soblique", "sllorig"},
     0.1280032f,
     0.1313825f,
     2e-6f},
    // Angle of view typed: 60. proj +proj=nsper +R=1 +lat_0=90 +h=1:
    // ((0.1056142, -0.4968755) - (0, -0.5469182)) * sqrt 3
    {11,
     "11\n99\n1\n60\n99\n99\n",
     {"PERSPECTIVE SPHERICAL EARTH", "POLAR", "1 parameter:", "  1 angle of view"},
     {"sprojll2", "sangle1", "sllorig"},
     0.1829292f,
     0.0866765f,
     3e-6f},
    // Angle of view 60, centre kept. proj +proj=nsper +R=1 +lat_0=45 +h=1:
    // (0.1258676, 0.1291906) * sqrt 3
    {12,
     "12\n99\n1\n60\n99\n99\n99\n",
     {"PERSPECTIVE SPHERICAL EARTH", "OBLIQUE", "3 parameters:", "  1 angle of view",
      "  1 central meridien", "  1 central parallel"},
     {"sprojll2", "sangle1", "soblique", "sllorig"},
     0.2180091f,
     0.2237647f,
     3e-6f},
    // Central meridian typed: 5 W. proj +proj=poly +R=1 +lon_0=-5:
    // (0.1810107, 0.9288290) - (0.0616676, 0.7873014)
    {13,
     "13\n99\n1\n-5\n99\n99\n",
     {"POLYCONIC SPHERICAL EARTH", "1 parameter:", "  1 central meridien"},
     {"sprojll2", "slong1", "sllorig"},
     0.1193431f,
     0.1415276f,
     2e-6f},
    // GRS80, central meridian 0, true scale 2 E proposed and kept, parallels 30 and 60.
    // proj +proj=imw_p +a=6378137 +b=6356752.5 +lat_1=30 +lat_2=60 +lon_1=2:
    // ((796312.9098475, 2506308.4041259) - (0, 1664202.7833623)) / 6378137
    {14,
     "14\n99\n99\n99\n99\n99\n99\n99\n",
     {"LALLEMAND POLYCONIC ELLIPSOIDAL EARTH", "Used by the International Map of the World",
      "4 parameters:", "  1 central meridien", true_scale, "  1 northernmost parallel",
      "  1 southernmost parallel"},
     {"sprojll2", "sellipsoid", "sprojll2", "slong1", "slong2", "slat1", "slat2", "sllorig"},
     0.1248504f,
     0.1320300f,
     2e-6f},
    // proj +proj=merc +R=1: (0.2094395, 1.0661617) - (0, 0.8813736)
    {15,
     "15\n99\n99\n",
     {"MERCATOR SPHERICAL EARTH"},
     {"sprojll2", "sllorig"},
     0.2094395f,
     0.1847881f,
     2e-6f},
    // proj +proj=merc +a=6378137 +b=6356752.5:
    // ((1335833.8895193, 6766432.7832288) - (0, 5591296.1809556)) / 6378137
    {16,
     "16\n99\n99\n99\n",
     {"MERCATOR ELLIPSOIDAL EARTH"},
     {"sprojll2", "sellipsoid", "sprojll2", "sllorig"},
     0.2094395f,
     0.1842445f,
     2e-6f},
    // proj +proj=gnom +R=1 +lat_0=90: (0.1624384, -0.7642127) - (0, -1)
    {17,
     "17\n99\n99\n",
     {"GNOMOMIC SPHERICAL EARTH", "POLAR"},
     {"sprojll2", "sllorig"},
     0.1624384f,
     0.2357873f,
     2e-6f},
    // Centre typed: 20 E 50 N. proj +proj=gnom +R=1 +lat_0=50 +lon_0=20:
    // (-0.0860674, 0.0396662) - (-0.2496375, -0.0562445)
    {18,
     "18\n99\n1\n20\n2\n50\n99\n99\n",
     {"GNOMOMIC SPHERICAL EARTH", "OBLIQUE", "2 parameters:", "  1 central meridien",
      "  1 central parallel"},
     {"sprojll2", "soblique", "sllorig"},
     0.1635701f,
     0.0959107f,
     2e-6f},
    // Parallel typed: 40. proj +proj=aea +R=1 +lat_1=40 +lat_2=40 +lat_0=45: (0.1320827,
    // 0.1294241)
    {19,
     "19\n99\n1\n40\n99\n99\n",
     {"ALBERS SPHERICAL EARTH", "1 parameter:", "  1 parallel", "  NB: latp1 = 0 is problematic"},
     {"sprojll2", "slat1", "sllorig"},
     0.1320827f,
     0.1294241f,
     2e-6f},
    // proj +proj=bonne +R=1 +lat_1=30: (0.1287473, 0.3901345) - (0, 0.2617994)
    {20,
     "20\n99\n99\n99\n",
     {"BONNE SPHERICAL EARTH", "1 parameter:", "  1 parallel", "  NB: latp1 = 0 is problematic"},
     {"sprojll2", "slat1", "sllorig"},
     0.1287473f,
     0.1283351f,
     2e-6f},
    // Werner is Bonne with its parallel at the pole: cot 90 = 0 turns Bonne's
    // rho = cot phi1 + phi1 - phi into pi/2 - phi.
    // proj +proj=bonne +R=1 +lat_1=90: (0.1281330, -0.6507300) - (0, -0.7853982)
    {21,
     "21\n99\n99\n",
     {"WERNER SPHERICAL EARTH"},
     {"sprojll2", "sllorig"},
     0.1281330f,
     0.1346682f,
     2e-6f},
    // proj +proj=sinu +R=1: (0.1289438, 0.9075712) - (0, 0.7853982)
    {22,
     "22\n99\n99\n",
     {"SANSON-FLAMSTEED SPHERICAL EARTH"},
     {"sprojll2", "sllorig"},
     0.1289438f,
     0.1221730f,
     2e-6f},
    // proj +proj=cea +R=1: (0.2094395, 0.7880108) - (0, 0.7071068)
    {23,
     "23\n99\n99\n",
     {"LAMBERT CYLINDRICAL NORMAL EQUIVALENT", "SPHERICAL EARTH    -   LAMBERT (1772)"},
     {"sprojll2", "sllorig"},
     0.2094395f,
     0.0809040f,
     2e-6f},
    // proj +proj=moll +R=1: ((0.1392628, 0.9534569) - (0, 0.8372735)) / sqrt 2. The auxiliary
    // angle comes from a table in tenths of a degree: up to 0.05 degree off the root, so up to
    // 0.0009 in y at each of the two latitudes.
    {24,
     "24\n99\n99\n99\n",
     {"MOLLWEIDE SPHERICAL EARTH", "1 parameter:", "  1 central meridien"},
     {"sprojll2", "slong1", "sllorig"},
     0.0984737f,
     0.0821541f,
     1.5e-3f},
    // proj +proj=vandg +R=1: ((0.1882779, 1.0006009) - (0, 0.8417872)) / pi
    {25,
     "25\n99\n99\n99\n",
     {"VAN DER GRINTEN SPHERICAL EARTH", "1 parameter:", "  1 central meridien"},
     {"sprojll2", "slong1", "sllorig"},
     0.0599307f,
     0.0505520f,
     2e-6f},
};

const std::string head_mark = " @ subroutine ";
const std::string head_top = " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@";

// The routine names of the headings, a dialogue's repeated headings counted once.
std::vector<std::string> setup_order(const std::vector<std::string>& lines) {
  std::vector<std::string> names;
  for (const std::string& l : lines) {
    if (l.compare(0, head_mark.size(), head_mark) != 0) continue;
    std::string name = l.substr(head_mark.size());
    name.erase(name.find_last_not_of(' ') + 1);
    if (names.empty() || names.back() != name) names.push_back(name);
  }
  return names;
}

class sprojll2_codes : public angles_set {};

TEST_F(sprojll2_codes, EveryCodeThroughTheMenu) {
  for (const code_case& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    {
      console_capture quiet;
      int32_t i = 0;
      sprojll2(i, 5);  // every setting back to its start-up value
    }
    console_capture con(c.answers);
    int32_t i = 0;
    sprojll2(i, 2);
    EXPECT_EQ(i, c.code);
    EXPECT_EQ(projtype.iproj, c.code);
    EXPECT_EQ(con.unread_input(), "");  // each dialogue of the road asked, no other

    const std::vector<std::string> l = con.lines();
    EXPECT_EQ(setup_order(l), c.setups);

    // The title lines come right after the menu's last heading (for the ellipsoidal codes, the
    // one that follows the ellipsoid set-up) and run up to the next heading.
    std::size_t k = l.size();
    for (std::size_t j = 0; j < l.size(); ++j)
      if (l[j] == head_mark + "sprojll2   ") k = j;
    ASSERT_LT(k + 2, l.size());
    EXPECT_EQ(l[k + 1], " @==========================================");
    std::vector<std::string> shown;
    for (std::size_t j = k + 2; j < l.size() && l[j] != head_top; ++j) shown.push_back(l[j]);
    std::vector<std::string> want;
    for (const std::string& t : c.titles) want.push_back(" " + t);
    EXPECT_EQ(shown, want);

    const float lon = rad(point_lon);
    const float lat = rad(point_lat);
    float x = 0.0f;
    float y = 0.0f;
    projlln(&x, &y, &lon, &lat, 1);
    EXPECT_NEAR(x, c.x, c.tol);
    EXPECT_NEAR(y, c.y, c.tol);
    // The origin set-up ran last: the origin lands on (0, 0).
    projlln(&x, &y, &llorig.lon0, &llorig.lat0, 1);
    EXPECT_NEAR(x, 0.0f, 1e-6f);
    EXPECT_NEAR(y, 0.0f, 1e-6f);
  }
}

}  // namespace
}  // namespace tavrin
