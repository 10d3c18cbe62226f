#include "projection/ellipsoid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "projection/projstate.h"
#include "support/console.h"
#include "unit/math/angles_fixture.h"

namespace tavrin {
namespace {

using sellipsoid_test = angles_set;

int count(const std::vector<std::string>& lines, const std::string& l) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), l));
}

const std::string head = " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@";
const std::string rule = " @==========================================";
const std::string dashes = " " + std::string(43, '-');

std::vector<std::string> info_block(const std::string& name, const std::string& number,
                                    const std::string& a, const std::string& b) {
  return {head,
          " @ subroutine sellipsoid ",
          rule,
          " " + name,
          dashes,
          "  Ellipsoid number  =" + number,
          "  Equatorial radius =" + a + " m",
          "  Polar      radius =" + b + " m",
          head};
}

TEST_F(sellipsoid_test, StartUpSetsGrs80) {
  console_capture con("");
  int32_t iel = 0;
  sellipsoid(iel, 5);
  EXPECT_EQ(iel, 1);
  EXPECT_EQ(ellipsoid.a, 6378137.0f);
  EXPECT_EQ(ellipsoid.b, 6356752.5f);
  EXPECT_NEAR(ellipsoid.e2, 0.0066943f, 1e-7f);
  std::vector<std::string> expect = {head,
                                     " @ subroutine sellipsoid ",
                                     rule,
                                     " INITIALIZING ELLIPSOID",
                                     " Default ellipsoid = GRS80",
                                     " ellipsoid number  =  1"};
  const std::vector<std::string> block =
      info_block("GRS80 1980 ELLIPSOID", "  1", " 6378137.0", " 6356752.5");
  expect.insert(expect.end(), block.begin(), block.end());
  EXPECT_EQ(con.lines(), expect);
}

// Derived words from a and b by the table's definitions, in double precision for Clarke 1866:
// e2 = 1 - b^2/a^2 = 0.0067686266, e = 0.0822716637, e'2 = e2 / (1 - e2) = 0.0068147532,
// m0 = 0.9983056897, m2 = -0.0025425437, m4 = 2.69806e-6, m6 = -3.533e-9. Tolerances: in single
// precision b^2/a^2 = 0.9932 carries an ulp of 6e-8, which 1 - b^2/a^2 keeps whole (8e-8 here),
// and every derived word inherits it in proportion.
TEST_F(sellipsoid_test, DerivedWordsAndTheMenu) {
  // The menu: 0 is refused with a warning (and its pause), 5 chosen, then 99.
  console_capture con("0\n\n5\n99\n");
  int32_t iel = 1;
  sellipsoid(iel, 0);
  EXPECT_EQ(iel, 5);
  EXPECT_NEAR(ellipsoid.e2, 0.0067686266f, 1.2e-7f);
  EXPECT_NEAR(ellipsoid.e, 0.0822716637f, 7e-7f);
  EXPECT_NEAR(ellipsoid.ep2, 0.0068147532f, 1.2e-7f);
  EXPECT_NEAR(ellipsoid.m0, 0.9983056897f, 1e-7f);
  EXPECT_NEAR(ellipsoid.m2, -0.0025425437f, 5e-8f);
  EXPECT_NEAR(ellipsoid.m4, 2.69806e-6f, 1e-10f);
  EXPECT_NEAR(ellipsoid.m6, -3.533e-9f, 1e-12f);
  const std::vector<std::string> l = con.lines();
  EXPECT_EQ(count(l, " ANSWER =     0"), 1);
  EXPECT_EQ(count(l, " NEITHER IN [1,9] NOR = 99"), 1);
  EXPECT_EQ(count(l, "            ELLIPSOIDS SET UP"), 3);
  EXPECT_EQ(count(l, "  setting ellipsoid number:  5"), 1);
  EXPECT_EQ(count(l, " Delambre 1810 .......................9"), 3);
  EXPECT_EQ(count(l, " SET AND EXIT .......................99"), 3);
  const std::vector<std::string> block =
      info_block("CLARKE 1866 ELLIPSOID", "  5", " 6378206.5", " 6356584.0");
  ASSERT_GE(l.size(), block.size());
  EXPECT_EQ(std::vector<std::string>(l.end() - 9, l.end()), block);
  EXPECT_EQ(con.unread_input(), "");
  // The kept number comes back with 2 and 3.
  console_capture quiet("");
  iel = 0;
  sellipsoid(iel, 3);
  EXPECT_EQ(iel, 5);
}

// A number outside the table is checked before the table is read: reported, and GRS80.
TEST_F(sellipsoid_test, NumberOutsideTheTable) {
  console_capture con("\n");
  int32_t iel = 12;
  sellipsoid(iel, 1);
  EXPECT_EQ(iel, 1);
  EXPECT_EQ(ellipsoid.a, 6378137.0f);
  const std::vector<std::string> l = con.lines();
  const auto at = std::find(l.begin(), l.end(), "  ellipsoid nb = 12");
  ASSERT_NE(at, l.end());
  EXPECT_EQ(*(at + 1), " ==> NO SUCH ELLIPSOID NB");
  EXPECT_EQ(*(at + 2), " ==> RESETTING TO:");
  EXPECT_EQ(*(at + 3), "  ellipsoid nb =  1");
  EXPECT_EQ(con.unread_input(), "");
}

}  // namespace
}  // namespace tavrin
