#include "projection/linefile.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "gral/fmtio.h"
#include "gral/sio.h"
#include "math/anglelib.h"
#include "projection/ellipsoid.h"
#include "projection/projlln.h"
#include "projection/projparam.h"
#include "projection/projstate.h"
#include "support/console.h"
#include "unit/plot/plot_file_fixture.h"
#include "unit/projection/line_run.h"

namespace tavrin {
namespace {

// A point of the path as it should be, computed in double: the file has two decimals and the
// program computes in single precision, so a point matches within 0.011 points.
struct want_pt {
  float lon, lat;
  char op;
};
want_pt pt(float lon, float lat, char op) { return {lon, lat, op}; }

::testing::AssertionResult same_points(const lines_t& got, const std::vector<want_pt>& want) {
  if (got.size() != want.size()) {
    return ::testing::AssertionFailure() << got.size() << " points, want " << want.size();
  }
  for (std::size_t i = 0; i < got.size(); ++i) {
    double x = 0.0, y = 0.0;
    char op = 0;
    if (std::sscanf(got[i].c_str(), "%lf %lf %c", &x, &y, &op) != 3) {
      return ::testing::AssertionFailure() << "not a point: " << got[i];
    }
    const double wx = 283.5 + 28.35 * (static_cast<double>(want[i].lon) * 3.14159265358979 / 180.0);
    const double wy =
        283.5 + 28.35 * std::sin(static_cast<double>(want[i].lat) * 3.14159265358979 / 180.0);
    if (op != want[i].op || std::fabs(x - wx) > 0.011 || std::fabs(y - wy) > 0.011) {
      return ::testing::AssertionFailure() << "point " << i << ": " << got[i] << ", want " << wx
                                           << " " << wy << " " << want[i].op;
    }
  }
  return ::testing::AssertionSuccess();
}

lines_t points_of(const lines_t& d) {
  lines_t drawn;
  for (const std::string& l : d) {
    if (l.ends_with(" M") || l.ends_with(" L")) drawn.push_back(l);
  }
  return drawn;
}

TEST(longitude_window, FromTheBox) {
  // Worked values of the window rule: origin up to 3 degrees west of W, east edge E reduced
  // into [origin, origin + 360).
  struct case_ {
    float w, e, origin, west, east;
  } const cases[] = {
      {-10.0f, 30.0f, -13.0f, -10.0f, 30.0f},
      {170.0f, -170.0f, 167.0f, 170.0f, 190.0f},
      {0.0f, 360.0f, 0.0f, 0.0f, 360.0f},
      // A box of one whole turn whose bounds have been through radians and back in single
      // precision (x 0.0174532924 then x 57.2957764): -30 stays -30, 330 becomes 329.999969
      // (one ulp short) or, for a bound one ulp beyond, 330.000031. Either way one turn from W.
      {-30.0f, 329.999969f, -30.0f, -30.0f, 330.0f},
      {-30.0f, 330.000031f, -30.0f, -30.0f, 330.0f},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << " " << c.e);
    const lon_window win = longitude_window(c.w, c.e);
    EXPECT_FLOAT_EQ(win.origin, c.origin);
    EXPECT_FLOAT_EQ(win.west, c.west);
    EXPECT_FLOAT_EQ(win.east, c.east);
  }
}

TEST(longitude_window, AnEmptyBoxWarnsAndKeepsAZeroWidth) {
  console_capture con("\n");
  const lon_window win = longitude_window(20.0f, 20.0f);
  EXPECT_FLOAT_EQ(win.origin, 17.0f);
  EXPECT_FLOAT_EQ(win.west, 20.0f);
  EXPECT_FLOAT_EQ(win.east, 20.0f);
  const auto l = con.lines();
  EXPECT_NE(std::find(l.begin(), l.end(), " INCONSISTENT BOUNDS"), l.end());
  EXPECT_NE(std::find(l.begin(), l.end(), " longitude min =    20.000"), l.end());
  EXPECT_NE(std::find(l.begin(), l.end(), " longitude max =    20.000"), l.end());
}

TEST(contours1, InitialisationSetsClippingAndTenPointsPerDegree) {
  console_capture con("");
  contours1(1.0f, 2.0f, 3.0f, 4.0f, 5);
  EXPECT_TRUE(contours_clipping());
  EXPECT_FLOAT_EQ(contours_points_per_degree(), 10.0f);
  const auto l = con.lines();
  ASSERT_FALSE(l.empty());
  EXPECT_EQ(l.back(), " INITIALIZING MAP CONTOURS");
}

TEST(contours1, MenuAtLevelTwoWithTheBoxSketch) {
  console_capture con("7\n99\n");
  trigoset();
  contours1(0.0f, 0.0f, 0.0f, 0.0f, 5);
  con.clear_output();
  contours1(-10.0f, 30.0f, 35.0f, 45.0f, 1);
  const std::string o = con.output();
  const char* want[] = {
      " -------------------------------------------\n  MAPPING CONTOURS\n",
      " Clipping on ................10 T\n",
      "   _|_________________|_ latmax =    45.000\n    |                 |\n"
      "    |                 |\n   _|_________________|_ latmin =    35.000\n"
      "    |                 |\n longmin           longmax\n   -10.000          30.000\n"
      "   -10.000          30.000\n Longitude origin =   -13.000\n"
      " Nb of points for 1 deg .....11    10.000\n",
      " TYPE OF LINE FILE:\n  UTIG coast file.............1\n",
      " EXIT .......................99\n",
  };
  for (const char* w : want) EXPECT_NE(o.find(w), std::string::npos) << w;
  // 7 is no item: the menu again, without a message.
  std::size_t count = 0;
  for (std::size_t at = o.find("TYPE OF LINE FILE:"); at != std::string::npos;
       at = o.find("TYPE OF LINE FILE:", at + 1)) {
    ++count;
  }
  EXPECT_EQ(count, 2u);
}

// Type 1: count 6, latitude 45.3, longitude -120.5, codes 5.5 0.4 and 9.5 0.0 give the points
// (45.3, -120.5), (44.8, -115.9), (40.3, -110.9) as latitude, longitude.
// The read-error closing names the file in its 30-character field.
const std::string read_error_line = " WHILE READING FILE lines.txt" + std::string(21, ' ');

const std::string utig_three = "  6   453  -120555049500\n";

TEST(contours1, UtigCurveUnclippedIsOnePolyline) {
  line_run r;
  r.run(1, utig_three, -180.0f, 180.0f, -90.0f, 90.0f, "10\nn\n");
  const auto p = paths(r.drawing);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_TRUE(same_points(
      p[0], {pt(-120.5f, 45.3f, 'M'), pt(-115.9f, 44.8f, 'L'), pt(-110.9f, 40.3f, 'L')}));
  EXPECT_NE(std::find(r.out.begin(), r.out.end(), " total nb of plotted curves =       1"),
            r.out.end());
}

TEST(contours1, UtigLongCurveReadsItsContinuationRecords) {
  // Count 36: 18 points, the 18th from the first pair of one continuation record.
  std::string first = " 36   100    100";
  for (int j = 0; j < 32; ++j) first += "40";  // 16 pairs: each step +1.0 in both
  std::string cont = "4060";                   // point 18: +1.0 latitude, -1.0 longitude
  cont += std::string(76, '9');
  line_run r;
  r.run(1, first + "\n" + cont + "\n", -180.0f, 180.0f, -90.0f, 90.0f, "10\nn\n");
  const auto p = paths(r.drawing);
  ASSERT_EQ(p.size(), 1u);
  ASSERT_EQ(p[0].size(), 18u);
  EXPECT_TRUE(same_points({p[0][16], p[0][17]}, {pt(26.0f, 26.0f, 'L'), pt(25.0f, 27.0f, 'L')}));
}

TEST(contours1, UtigFileEndingInsideACurveIsAReadError) {
  line_run r;
  r.run(1, " 36   100    100\n", -180.0f, 180.0f, -90.0f, 90.0f, "10\nn\n", false, "\n");
  EXPECT_NE(std::find(r.out.begin(), r.out.end(), read_error_line), r.out.end());
  EXPECT_TRUE(paths(r.drawing).empty());
}

// Type 2: codes 11, 11, 12, 12, 32 make lines of 2, 2 and 1 points.
const std::string ign_lines = ign(1, 1, 10.0f, 40.0f) + ign(1, 1, 11.0f, 41.0f) +
                              ign(1, 2, 12.0f, 42.0f) + ign(1, 2, 13.0f, 43.0f) +
                              ign(3, 2, 14.0f, 44.0f);

TEST(contours1, IgnLinesFollowTheirCodes) {
  line_run r;
  r.run(2, ign_lines, -180.0f, 180.0f, -90.0f, 90.0f, "10\nn\n", true);
  // Point by point: move, draw for the first two lines; a move alone for the third.
  int moves = 0, draws = 0;
  for (const std::string& l : r.drawing) {
    moves += l.ends_with(" M");
    draws += l.ends_with(" L");
  }
  EXPECT_EQ(moves, 3);
  EXPECT_EQ(draws, 2);
  EXPECT_NE(std::find(r.out.begin(), r.out.end(), " total nb of plotted curves =       3"),
            r.out.end());
  // The trace: the title, rules of one blank and 65 dashes, the heading and one row a line.
  const std::string rule = " " + std::string(65, '-');
  const lines_t want = {rule,         " IGN line without clipping" + std::string(10, ' '),
                        rule,         " | line #|",
                        rule,         " |     1 |",
                        " |     2 |", " |     3 |"};
  auto at = std::find(r.out.begin(), r.out.end(), rule);
  ASSERT_NE(at, r.out.end());
  EXPECT_EQ(lines_t(at, at + 8), want);
}

TEST(contours1, ClippedSegmentsAreDrawnWholeAndOutsideRunsLiftThePen) {
  // Box 10..12 x 40..42 (longitude x latitude). Points: outside, inside (on a bound), outside,
  // outside, outside with the segment crossing the box.
  const std::string file = ign(1, 1, 5.0f, 40.5f)     // outside
                           + ign(1, 1, 10.0f, 41.0f)  // on the west bound: inside
                           + ign(1, 1, 15.0f, 41.0f)  // outside
                           + ign(1, 1, 15.0f, 30.0f)  // outside
                           + ign(1, 1, 5.0f, 41.0f);  // outside; crosses the box, not drawn
  line_run r;
  r.run(2, file, 10.0f, 12.0f, 40.0f, 42.0f);
  EXPECT_TRUE(same_points(points_of(r.drawing),
                          {pt(5.0f, 40.5f, 'M'), pt(10.0f, 41.0f, 'L'), pt(15.0f, 41.0f, 'L')}));
}

// A box handed over after a round trip through radians (the grid keeps its bounds in radians):
// the typed bounds -10 and 10 come back as -9.99999905 and 9.99999905 (x 0.0174532924 then
// x 57.2957764 in single precision). A point exactly on a typed bound is still inside.
TEST(contours1, APointOnATypedBoundIsInsideAfterTheRoundTrip) {
  const float lo = -9.99999905f, hi = 9.99999905f;
  struct case_ {
    const char* what;
    float lon, lat;
  } const cases[] = {
      {"south-west corner", -10.0f, -10.0f},
      {"north-east corner", 10.0f, 10.0f},
      {"on the north bound", 0.0f, 10.0f},
      {"on the west bound", -10.0f, 0.0f},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.what);
    // From the point on the bound to a point far outside: drawn whole when the first is inside.
    line_run r;
    r.run(2, ign(1, 1, c.lon, c.lat) + ign(1, 1, 40.0f, 40.0f), lo, hi, lo, hi);
    EXPECT_TRUE(same_points(points_of(r.drawing), {pt(c.lon, c.lat, 'M'), pt(40.0f, 40.0f, 'L')}));
  }
  // Far enough beyond a bound to be a real difference (1e-4 degree, about 11 m): outside.
  line_run r;
  r.run(2, ign(1, 1, 0.0f, 10.0001f) + ign(1, 1, 40.0f, 40.0f), lo, hi, lo, hi);
  EXPECT_TRUE(points_of(r.drawing).empty());
}

TEST(contours1, EveryLineOutsideTheBoxStillCounts) {
  line_run r;
  r.run(2, ign_lines, 100.0f, 110.0f, -10.0f, 0.0f);
  EXPECT_TRUE(paths(r.drawing).empty());
  EXPECT_NE(std::find(r.out.begin(), r.out.end(), " total nb of plotted curves =       3"),
            r.out.end());
}

TEST(contours1, GebcoShortCurveIsDrawnThenAReadError) {
  line_run r;
  r.run(3, "5 3\n40.0 10.0\n41.0, 11.0\n", -180.0f, 180.0f, -90.0f, 90.0f, "", false, "\n");
  EXPECT_TRUE(same_points(points_of(r.drawing), {pt(10.0f, 40.0f, 'M'), pt(11.0f, 41.0f, 'L')}));
  EXPECT_NE(std::find(r.out.begin(), r.out.end(), read_error_line), r.out.end());
}

// Every GEBCO header is followed by its first point group, whatever the count; a count below 1
// draws nothing, so the curves after it are drawn from their own headers.
TEST(contours1, GebcoCountBelowOneStillHasItsFirstPoint) {
  struct case_ {
    const char* what;
    std::string file;
    std::vector<want_pt> drawn;
    int curves;
  } const cases[] = {
      {"count 0",
       "7 0\n40 10\n8 2\n41 11\n42 12\n",
       {pt(11.0f, 41.0f, 'M'), pt(12.0f, 42.0f, 'L')},
       2},
      {"count -3", "7 -3\n40 10\n8 1\n41 11\n", {pt(11.0f, 41.0f, 'M')}, 2},
      {"count 0 last", "8 1\n41 11\n7 0\n40 10\n", {pt(11.0f, 41.0f, 'M')}, 2},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.what);
    line_run r;
    r.run(3, c.file, -180.0f, 180.0f, -90.0f, 90.0f);
    EXPECT_TRUE(same_points(points_of(r.drawing), c.drawn));
    EXPECT_NE(std::find(r.out.begin(), r.out.end(),
                        sfmt("(1x,a,1x,i6)", {"total nb of plotted curves = ", c.curves})),
              r.out.end());
  }
  // A count-0 header at the end of the file still needs its point group.
  line_run r;
  r.run(3, "8 1\n41 11\n7 0\n", -180.0f, 180.0f, -90.0f, 90.0f, "", false, "\n");
  EXPECT_NE(std::find(r.out.begin(), r.out.end(), read_error_line), r.out.end());
}

TEST(contours1, UsgsCurvesEndAtBlankLinesAndEndMarkers) {
  const std::string file =
      "  40.00000       10.00000\n"
      "  41.00000       11.00000\n"
      "\n"
      "  42.00000       12.00000\n"
      "-999.00000        0.00000\n"
      "-999.00000        0.00000\n"
      "  43.00000       13.00000\n";
  line_run r;
  r.run(4, file, -180.0f, 180.0f, -90.0f, 90.0f);
  int moves = 0, draws = 0;
  for (const std::string& l : r.drawing) {
    moves += l.ends_with(" M");
    draws += l.ends_with(" L");
  }
  EXPECT_EQ(moves, 3);
  EXPECT_EQ(draws, 1);
  // Every line read with no curve open counts, an end marker there included.
  EXPECT_NE(std::find(r.out.begin(), r.out.end(), " total nb of plotted curves =       4"),
            r.out.end());
}

TEST(contours1, ShorePolygonsAgainstTheLongitudeWindow) {
  // Window 170..190 (origin 167): west -10/east 10 reduce to 350/370, outside: skipped and its
  // points read; west 160/east 200 reduce to 520/200, wrap, drawn; north below S: skipped.
  std::string file = shore_header(1, 2, -10.0f, 10.0f, 0.0f, 1.0f) + "-10 0\n10 1\n";
  file += shore_header(2, 2, 160.0f, 200.0f, 0.0f, 1.0f) + "-175 0\n175 1\n";
  file += shore_header(3, 1, 175.0f, 176.0f, -50.0f, -40.0f) + "175 -45\n";
  line_run r;
  r.run(5, file, 170.0f, -170.0f, -10.0f, 10.0f);
  EXPECT_TRUE(same_points(points_of(r.drawing), {pt(185.0f, 0.0f, 'M'), pt(175.0f, 1.0f, 'L')}));
  EXPECT_NE(std::find(r.out.begin(), r.out.end(), " total nb of plotted curves =       1"),
            r.out.end());
}

// A polygon whose header spans the whole turn (west -180, east 180: Antarctica's in some
// files) is never outside in longitude, whichever window: both bounds reduce to one longitude,
// which would make it a polygon of no width outside any window that does not hold 180.
TEST(contours1, ShorePolygonOverTheWholeTurnIsNeverOutsideInLongitude) {
  const std::string file =
      shore_header(1, 3, -180.0f, 180.0f, -90.0f, -60.0f) + "-40 -61\n-30 -62\n-20 -63\n";
  line_run r;
  r.run(5, file, -50.0f, -10.0f, -70.0f, -50.0f);
  EXPECT_TRUE(same_points(points_of(r.drawing), {pt(-40.0f, -61.0f, 'M'), pt(-30.0f, -62.0f, 'L'),
                                                 pt(-20.0f, -63.0f, 'L')}));
}

TEST(contours1, ShorePolygonAcrossTheWindowEdgeIsNotDrawnAcrossTheMap) {
  // Whole-globe window -180..180: a polygon crossing the 180 degree meridian has points at 179
  // and -179. Drawn whole, that segment would run across the map; it is drawn up to the map's
  // eastern edge and on from its western edge instead.
  const std::string file =
      shore_header(9, 4, -180.0f, 180.0f, 0.0f, 2.0f) + "178 0\n179 1\n-179 1\n-178 2\n";
  line_run r;
  r.run(5, file, -180.0f, 180.0f, -90.0f, 90.0f);
  EXPECT_TRUE(same_points(points_of(r.drawing), {pt(178.0f, 0.0f, 'M'), pt(179.0f, 1.0f, 'L'),
                                                 pt(180.0f, 1.0f, 'L'), pt(-180.0f, 1.0f, 'M'),
                                                 pt(-179.0f, 1.0f, 'L'), pt(-178.0f, 2.0f, 'L')}));
}

// One line across the 180-degree meridian in every type's layout: (178, -20), (179, -20),
// (-179, -20), (-178, -20); UTIG accumulates its steps and writes the last two as 181 and 182.
struct date_line_file {
  const char* what;
  int type;
  std::string text;
};
std::vector<date_line_file> date_line_files() {
  return {
      // Count 8: four points from (-20.0, 178.0), steps of +1, +2 and +1 degree in longitude
      // (code 5.0 - step) and none in latitude (code 5.0).
      {"UTIG", 1, "  8 -20.0  178.0504050305040\n"},
      {"IGN", 2,
       ign(1, 1, 178.0f, -20.0f) + ign(1, 1, 179.0f, -20.0f) + ign(1, 1, -179.0f, -20.0f) +
           ign(1, 1, -178.0f, -20.0f)},
      {"GEBCO", 3, "1 4\n-20 178\n-20 179\n-20 -179\n-20 -178\n"},
      {"USGS", 4,
       " -20.00000      178.00000\n -20.00000      179.00000\n -20.00000     -179.00000\n"
       " -20.00000     -178.00000\n"},
      {"shoreline", 5,
       shore_header(5, 4, -180.0f, 180.0f, -21.0f, -19.0f) +
           "178 -20\n179 -20\n-179 -20\n-178 -20\n"},
  };
}

// Every type reaches the pen in the map's turn, the turn of the places: over the box 165..200
// (the turn 2.5..362.5) the line runs on across 180, at 181 and 182, clipped or not; over the
// box -180..180 the step from 179 to -179 (181 written by UTIG) would cross the whole map: it is
// drawn up to the eastern edge, 180, and on from the western one, -180.
TEST(contours1, EveryTypeIsDrawnInTheMapsTurnAcrossTheDateLine) {
  const std::vector<want_pt> across = {pt(178.0f, -20.0f, 'M'), pt(179.0f, -20.0f, 'L'),
                                       pt(181.0f, -20.0f, 'L'), pt(182.0f, -20.0f, 'L')};
  const std::vector<want_pt> lifted = {pt(178.0f, -20.0f, 'M'),  pt(179.0f, -20.0f, 'L'),
                                       pt(180.0f, -20.0f, 'L'),  pt(-180.0f, -20.0f, 'M'),
                                       pt(-179.0f, -20.0f, 'L'), pt(-178.0f, -20.0f, 'L')};
  struct box_case {
    float w, e;
    const std::vector<want_pt>& drawn;
  } const boxes[] = {{165.0f, 200.0f, across}, {-180.0f, 180.0f, lifted}};
  for (const date_line_file& f : date_line_files()) {
    for (const box_case& b : boxes) {
      for (const char* clip : {"", "10\nn\n"}) {
        SCOPED_TRACE(::testing::Message() << f.what << " box " << b.w << ".." << b.e
                                          << (*clip != '\0' ? " unclipped" : " clipped"));
        line_run r;
        r.run(f.type, f.text, b.w, b.e, -45.0f, -10.0f, clip);
        EXPECT_TRUE(same_points(points_of(r.drawing), b.drawn));
      }
    }
  }
}

// The longest step in x (points) between consecutive points of one path.
double longest_step(const std::vector<lines_t>& p) {
  double most = 0.0;
  for (const lines_t& q : p) {
    for (std::size_t i = 1; i < q.size(); ++i) {
      double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
      std::sscanf(q[i - 1].c_str(), "%lf %lf", &x0, &y0);
      std::sscanf(q[i].c_str(), "%lf %lf", &x1, &y1);
      most = std::max(most, std::fabs(x1 - x0));
    }
  }
  return most;
}

// A selection polygon across the date line (14 to 40 S, 170 E to 165 W), its eastern vertices
// written as -165 or as 195, closed, at 10 points a degree. Under the box 165..200 the eastern
// side lies at 195 whichever way it is written and no step is longer than the longest side's
// own (25 degrees of straight side: 12.4 points here; a whole-map step is over 180 degrees, 89
// points). Longitude-latitude sides run linearly in longitude the short way, so -165 and 195 are
// one polygon for every kind of side.
TEST(contours1, SelectionPolygonSidesAreDrawnInTheMapsTurn) {
  const auto polygon = [](int sides, const char* east) {
    return "4 " + std::to_string(sides) + " 1 10\n170 -40\n" + east + " -40\n" + east +
           " -14\n170 -14\n";
  };
  const double deg_pt = 28.35 * 3.14159265358979 / 180.0;  // points per degree of longitude
  for (const int sides : {1, 2, 3}) {
    SCOPED_TRACE(sides);
    const auto drawing = [&](const char* east) {
      line_run r;
      r.run(6, polygon(sides, east), 165.0f, 200.0f, -45.0f, -10.0f);
      return r.drawing;
    };
    const lines_t minus = drawing("-165");
    const lines_t plus = drawing("195");
    const auto pm = paths(minus);
    EXPECT_LE(longest_step(pm), 25.0 * deg_pt + 0.02);
    EXPECT_LE(longest_step(paths(plus)), 25.0 * deg_pt + 0.02);
    // The same points; a longitude-latitude side's far end a turn nearer in radians may round
    // its samples to the next hundredth of a point.
    ASSERT_EQ(minus.size(), plus.size());
    for (std::size_t i = 0; i < minus.size(); ++i) {
      if (minus[i] == plus[i]) continue;
      const auto a = point_of(minus[i]), b = point_of(plus[i]);
      EXPECT_NEAR(a.first, b.first, 0.011) << minus[i] << " / " << plus[i];
      EXPECT_NEAR(a.second, b.second, 0.011) << minus[i] << " / " << plus[i];
    }
    // Sampled sides: one path a side; straight sides: one path through the five vertices.
    const bool sampled = sides != 3;
    ASSERT_EQ(pm.size(), sampled ? 4u : 1u);
    const lines_t corners =
        sampled ? lines_t{pm[0].front(), pm[1].front(), pm[2].front(), pm[3].front(), pm[3].back()}
                : pm[0];
    EXPECT_TRUE(
        same_points(corners, {pt(170.0f, -40.0f, 'M'), pt(195.0f, -40.0f, sampled ? 'M' : 'L'),
                              pt(195.0f, -14.0f, sampled ? 'M' : 'L'),
                              pt(170.0f, -14.0f, sampled ? 'M' : 'L'), pt(170.0f, -40.0f, 'L')}));
  }
  // Longitude-latitude sides written with 195 run along their parallels, from 170 to 195.
  line_run r;
  r.run(6, polygon(2, "195"), 165.0f, 200.0f, -45.0f, -10.0f);
  const auto p = paths(r.drawing);
  ASSERT_EQ(p.size(), 4u);
  EXPECT_TRUE(
      same_points({p[0].front(), p[0].back()}, {pt(170.0f, -40.0f, 'M'), pt(195.0f, -40.0f, 'L')}));
}

// Over the box -180..180 the sides that cross 180 leave the turn at one edge and come back at
// the other: each is cut there into two paths, and no step crosses the map.
TEST(contours1, SelectionPolygonSidesAcrossTheTurnsEdgeLiftThePen) {
  line_run r;
  r.run(6, "4 1 1 10\n170 -40\n-165 -40\n-165 -14\n170 -14\n", -180.0f, 180.0f, -90.0f, 90.0f);
  const auto p = paths(r.drawing);
  // Sides 1 and 3 cut in two, sides 2 and 4 whole.
  EXPECT_EQ(p.size(), 6u);
  EXPECT_LE(longest_step(p), 1.0);
}

// ---- where the map is cut: a table over the code families --------------------------------

// A map of one code: its parameters set by hand, the origin (0, 45 N) projected and subtracted.
struct map_family {
  const char* what;
  int32_t code;
  float lam0;            // central longitude, degrees
  float angle;           // central angle (polar codes) or angle of view (perspective), degrees
  float clon, clat;      // oblique centre, degrees
  bool cut_at_the_edge;  // the grid's turn has its edge as a cut
};

// The family's map: parallels 60 and 80, the origin (0, 45 N).
void set_family(const map_family& m) {
  map_case c;
  c.code = m.code;
  c.cm = m.lam0;
  c.phi1 = 60.0f;
  c.phi2 = 80.0f;
  c.angle = m.angle;
  c.clon = m.clon;
  c.clat = m.clat;
  c.olat = 45.0f;
  set_line_map(c);
}
// The page point (points) of (lon, lat) in degrees under the map in force: 1 cm a unit, user
// origin (10, 10) cm.
std::pair<double, double> page_of(double lon, double lat) {
  const float lr = static_cast<float>(lon * 3.14159265358979 / 180.0);
  const float fr = static_cast<float>(lat * 3.14159265358979 / 180.0);
  float x = 0.0f, y = 0.0f;
  projlln(&x, &y, &lr, &fr, 1);
  return {283.5 + 28.35 * static_cast<double>(x), 283.5 + 28.35 * static_cast<double>(y)};
}

// The latitude (degrees) where the great circle through two points meets a meridian, by halving
// the arc between them (slerp in double), not by the plane's normal.
double great_circle_latitude_at(double lon1, double lat1, double lon2, double lat2,
                                double meridian) {
  const double k = 3.14159265358979 / 180.0;
  auto vec = [&](double lo, double la) {
    return std::array<double, 3>{std::cos(la * k) * std::cos(lo * k),
                                 std::cos(la * k) * std::sin(lo * k), std::sin(la * k)};
  };
  const auto p = vec(lon1, lat1), q = vec(lon2, lat2);
  const double om = std::acos(p[0] * q[0] + p[1] * q[1] + p[2] * q[2]);
  auto at = [&](double t) {
    std::array<double, 3> v{};
    for (int i = 0; i < 3; ++i) {
      v[static_cast<std::size_t>(i)] = (std::sin((1 - t) * om) * p[static_cast<std::size_t>(i)] +
                                        std::sin(t * om) * q[static_cast<std::size_t>(i)]) /
                                       std::sin(om);
    }
    return v;
  };
  // The signed angle from the meridian's plane, which changes sign once along the arc.
  auto side = [&](double t) {
    const auto v = at(t);
    return -std::sin(meridian * k) * v[0] + std::cos(meridian * k) * v[1];
  };
  double lo = 0.0, hi = 1.0;
  for (int i = 0; i < 60; ++i) {
    const double mid = 0.5 * (lo + hi);
    ((side(lo) < 0) == (side(mid) < 0) ? lo : hi) = mid;
  }
  const auto v = at(lo);
  return std::atan2(v[2], std::hypot(v[0], v[1])) / k;
}

// One line of four points, 5 degrees apart in longitude and 2 in latitude, from (b - 8, 70) to
// (b + 7, 76), written in each type's layout with its longitudes beyond 180 given as west ones
// (UTIG writes them as it steps: b - 3 + 5). It crosses the meridian b between its second and
// third points, where its straight step is at latitude 73.2.
struct family_line {
  const char* what;
  int type;
  const char* before;  // answers before the type: clipping switched off, or not
  bool sampled;        // polygon sides sampled from the curve: checked at their ends
  int sides;           // polygon side kind (1 great circles, 2 longitude-latitude, 3 straight)
};

std::string family_line_text(const family_line& l, double bd) {
  const auto b = static_cast<float>(bd);
  const float lons[4] = {b - 8.0f, b - 3.0f, b + 2.0f, b + 7.0f};
  const float lats[4] = {70.0f, 72.0f, 74.0f, 76.0f};
  auto west = [](float lon) { return lon > 180.0f ? lon - 360.0f : lon; };
  std::string t;
  char buf[96];
  // The four points in a layout of two values a line, latitude or longitude first.
  auto points = [&](const char* layout, bool lat_first) {
    for (int i = 0; i < 4; ++i) {
      const auto lat = static_cast<double>(lats[i]);
      const auto lon = static_cast<double>(west(lons[i]));
      std::snprintf(buf, sizeof buf, layout, lat_first ? lat : lon, lat_first ? lon : lat);
      t += buf;
    }
    return t;
  };
  switch (l.type) {
    case 1:
      std::snprintf(buf, sizeof buf, "  8%6.1f%7.1f300030003000\n", 70.0,
                    static_cast<double>(lons[0]));
      return buf;
    case 2:
      for (int i = 0; i < 4; ++i) t += ign(1, 1, west(lons[i]), lats[i]);
      return t;
    case 3:
      t = "1 4\n";
      return points("%g %g\n", true);
    case 4:
      return points("%10.5f     %10.5f\n", true);
    case 5:
      t = shore_header(1, 4, lons[0], lons[3], 69.0f, 77.0f);
      return points("%g %g\n", false);
    default:
      t = "4 " + std::to_string(l.sides) + " 0 2\n";
      return points("%g %g\n", false);
  }
}

// The pen is lifted only where the map is cut, and there each piece is drawn up to the cut:
// under the codes whose X grows with the longitude (cylindrical, pseudo-cylindrical, conic, Van
// der Grinten) at the edge of the grid's turn, opposite its middle; under the azimuthal ones
// (polar, oblique, perspective) nowhere, every step joined. Each family is drawn over a box whose
// turn's edge the line crosses (-180..180, or -30..330 around Mollweide's 150 E) and over one
// whose turn it stays inside (160..200, 120..180), by every line type, clipped and not, and every
// kind of polygon side.
TEST(contours1, ThePenIsLiftedOnlyWhereTheMapIsCut) {
  const map_family families[] = {
      {"Mercator", 15, 0.0f, 180.0f, 0.0f, 45.0f, true},
      {"Mollweide", 24, 0.0f, 180.0f, 0.0f, 45.0f, true},
      {"Mollweide 150 E", 24, 150.0f, 180.0f, 0.0f, 45.0f, true},
      {"Lambert conic", 3, 180.0f, 180.0f, 0.0f, 45.0f, true},
      {"Van der Grinten", 25, 0.0f, 180.0f, 0.0f, 45.0f, true},
      {"polar stereographic", 7, 0.0f, 90.0f, 0.0f, 45.0f, false},
      {"oblique Lambert azimuthal", 6, 0.0f, 180.0f, 180.0f, 70.0f, false},
      {"oblique perspective", 12, 0.0f, 30.0f, 180.0f, 70.0f, false},
  };
  // The clipped ones first: the switch goes off once, before the unclipped ones.
  const family_line lines[] = {
      {"UTIG clipped", 1, "", false, 0},
      {"IGN clipped", 2, "", false, 0},
      {"shoreline clipped", 5, "", false, 0},
      {"GEBCO", 3, "", false, 0},
      {"USGS", 4, "", false, 0},
      {"polygon, great circles", 6, "", true, 1},
      {"polygon, longitude-latitude", 6, "", true, 2},
      {"polygon, straight", 6, "", false, 3},
      {"UTIG", 1, "10\nn\n", false, 0},
      {"IGN", 2, "", false, 0},
      {"shoreline", 5, "", false, 0},
  };
  for (const map_family& m : families) {
    // The meridian the line crosses: the turn's edge of the first box.
    const double b = m.lam0 == 150.0f ? 330.0 : 180.0;
    struct box {
      float w, e;
      bool crosses;
    } const boxes[] = {{static_cast<float>(b - 360.0), static_cast<float>(b), true},
                       {static_cast<float>(b - 20.0), static_cast<float>(b + 20.0), false}};
    for (const box& bx : boxes) {
      SCOPED_TRACE(::testing::Message() << m.what << ", box " << bx.w << ".." << bx.e);
      // Every line into one plot file, one after the other.
      line_run r;
      r.map = [&m] { set_family(m); };
      std::string answers;
      for (std::size_t i = 0; i < std::size(lines); ++i) {
        const std::string name = "line" + std::to_string(i) + ".txt";
        write_file(name, family_line_text(lines[i], b));
        answers += lines[i].before + std::to_string(lines[i].type) + "\n" + name + "\n";
      }
      r.run_menu(answers, bx.w, bx.e, 40.0f, 90.0f);
      const auto got = paths(r.drawing);
      std::size_t at = 0;  // the next path of the drawing
      for (const family_line& l : lines) {
        SCOPED_TRACE(l.what);
        const bool cut = m.cut_at_the_edge && bx.crosses;
        // The line's points in the box's turn, and the cut's latitude along the step.
        const double shift = cut ? -360.0 : 0.0;
        const double p[4][2] = {
            {b - 8.0, 70.0}, {b - 3.0, 72.0}, {b + 2.0 + shift, 74.0}, {b + 7.0 + shift, 76.0}};
        const double cut_lat =
            l.sides == 1 ? great_circle_latitude_at(b - 3.0, 72.0, b + 2.0, 74.0, b) : 73.2;
        std::vector<std::vector<std::pair<double, double>>> want;
        if (!l.sampled) {
          if (!cut) {
            want = {{page_of(p[0][0], p[0][1]), page_of(p[1][0], p[1][1]),
                     page_of(p[2][0], p[2][1]), page_of(p[3][0], p[3][1])}};
          } else {
            want = {{page_of(p[0][0], p[0][1]), page_of(p[1][0], p[1][1]), page_of(b, cut_lat)},
                    {page_of(b - 360.0, cut_lat), page_of(p[2][0], p[2][1]),
                     page_of(p[3][0], p[3][1])}};
          }
        } else {
          // Sampled sides: a path a side, the crossing side cut in two; checked at their ends.
          want = {{page_of(p[0][0], p[0][1]), page_of(p[1][0], p[1][1])}};
          if (cut) {
            want.push_back({page_of(p[1][0], p[1][1]), page_of(b, cut_lat)});
            want.push_back({page_of(b - 360.0, cut_lat), page_of(p[2][0], p[2][1])});
          } else {
            want.push_back({page_of(p[1][0], p[1][1]), page_of(p[2][0], p[2][1])});
          }
          want.push_back({page_of(p[2][0], p[2][1]), page_of(p[3][0], p[3][1])});
        }
        ASSERT_LE(at + want.size(), got.size());
        for (std::size_t i = 0; i < want.size(); ++i, ++at) {
          SCOPED_TRACE(::testing::Message() << "path " << i);
          std::vector<std::pair<double, double>> g;
          for (const std::string& q : got[at]) g.push_back(point_of(q));
          if (l.sampled) {
            ASSERT_GE(g.size(), 2u);
            g = {g.front(), g.back()};
          }
          ASSERT_EQ(g.size(), want[i].size());
          for (std::size_t j = 0; j < g.size(); ++j) {
            // Points are written with two decimals; the cut's latitude is computed in single
            // precision from points given with at most four decimals.
            EXPECT_NEAR(g[j].first, want[i][j].first, 0.02) << "point " << j;
            EXPECT_NEAR(g[j].second, want[i][j].second, 0.02) << "point " << j;
          }
        }
      }
      EXPECT_EQ(at, got.size());
    }
  }
}

// The formula's own cuts. The spherical transverse Mercator draws the far hemisphere above the
// north pole: a line crossing 90 degrees from the central meridian south of the equator is cut
// there (its two sides lie at y = -pi/2 and 3 pi/2), north of it joined; the ellipsoidal one is
// cut opposite its central meridian in every turn, and its grid's edge is no cut.
TEST(contours1, TheTransverseMercatorsOwnCuts) {
  struct case_ {
    const char* what;
    int32_t code;
    float lon1, lon2, lat;  // an IGN line of two points
    float w, e;
    std::size_t paths;
  } const cases[] = {
      {"sphere, south across 90 E", 1, 88.0f, 92.0f, -10.0f, -180.0f, 180.0f, 2},
      {"sphere, north across 90 E", 1, 88.0f, 92.0f, 10.0f, -180.0f, 180.0f, 1},
      {"sphere, south across 90 W", 1, -88.0f, -92.0f, -10.0f, -180.0f, 180.0f, 2},
      {"ellipsoid, across 180", 2, 178.0f, -178.0f, -10.0f, 0.0f, 360.0f, 2},
      {"ellipsoid, across 180 a turn on", 2, 538.0f, 542.0f, -10.0f, 0.0f, 360.0f, 2},
      {"ellipsoid, across its grid's edge", 2, -2.0f, 2.0f, -10.0f, 0.0f, 360.0f, 1},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.what);
    line_run r;
    const map_family m{c.what, c.code, 0.0f, 180.0f, 0.0f, 45.0f, true};
    r.map = [&m] { set_family(m); };
    r.run(2, ign(1, 1, c.lon1, c.lat) + ign(1, 1, c.lon2, c.lat), c.w, c.e, -90.0f, 90.0f,
          "10\nn\n");
    const auto got = paths(r.drawing);
    ASSERT_EQ(got.size(), c.paths) << ::testing::PrintToString(points_of(r.drawing));
    // Whole or cut, the line covers its longitudes: its ends are the two points.
    const auto first = point_of(got.front().front()), last = point_of(got.back().back());
    const auto from = page_of(static_cast<double>(c.lon1), static_cast<double>(c.lat));
    const auto to = page_of(static_cast<double>(c.lon2), static_cast<double>(c.lat));
    EXPECT_NEAR(first.first, from.first, 0.02);
    EXPECT_NEAR(first.second, from.second, 0.02);
    EXPECT_NEAR(last.first, to.first, 0.02);
    EXPECT_NEAR(last.second, to.second, 0.02);
    // On the sphere no piece spans more than the step itself (its x is below 0.07 units apart
    // there); the ellipsoid's series is steep so far from its meridian, and is checked at its
    // ends only.
    if (c.code == 1) {
      EXPECT_LE(longest_step(got), 28.35 * 0.07 + 0.02);
    }
  }
}

// Longitude-latitude sides take the short way: a box around Fiji written from 176 to -178 is a
// box of 6 degrees, not 354, on a map centred there as on one across the whole turn.
TEST(contours1, LongitudeLatitudeSidesTakeTheShortWay) {
  const std::string fiji = "4 2 1 10\n176 -20\n-178 -20\n-178 -15\n176 -15\n";
  const double deg_pt = 28.35 * 3.14159265358979 / 180.0;
  for (const float w : {90.0f, -180.0f}) {
    SCOPED_TRACE(w);
    line_run r;
    r.run(6, fiji, w, w + 180.0f + (w < 0.0f ? 180.0f : 0.0f), -45.0f, 0.0f);
    const auto p = paths(r.drawing);
    double west = 1e9, east = -1e9;
    for (const lines_t& q : p) {
      for (const std::string& l : q) {
        west = std::min(west, point_of(l).first);
        east = std::max(east, point_of(l).first);
      }
    }
    if (w > 0.0f) {
      // One map across 180: the box spans 176..182, its 6 degrees.
      EXPECT_EQ(p.size(), 4u);
      EXPECT_NEAR(west, 283.5 + 176.0 * deg_pt, 0.02);
      EXPECT_NEAR(east, 283.5 + 182.0 * deg_pt, 0.02);
    } else {
      // Cut at the map's edges: sides 1 and 3 in two pieces, nothing between -178 and 176.
      EXPECT_EQ(p.size(), 6u);
      for (const lines_t& q : p) {
        for (const std::string& l : q) {
          const double lon = (point_of(l).first - 283.5) / deg_pt;
          EXPECT_TRUE(lon >= 175.9 || lon <= -177.9) << l;
        }
      }
    }
  }
}

TEST(contours1, ShorePolygonsUnclippedInBlocksOfAThousandPoints) {
  struct case_ {
    int np;
    std::vector<std::size_t> sizes;
  };
  // Blocks of 1000 points sharing their ends; the plot file then cuts each polyline into paths
  // of at most 501 points that share their ends too (1000 -> 501 + 500).
  const case_ cases[] = {
      {1000, {501, 500}}, {1001, {501, 500, 2}}, {1999, {501, 500, 501, 500}}, {1, {}}};
  for (const case_& c : cases) {
    SCOPED_TRACE(c.np);
    std::string file = shore_header(7, c.np, 0.0f, 10.0f, 0.0f, 10.0f);
    for (int j = 0; j < c.np; ++j) {
      file += std::to_string(static_cast<float>(j % 100) * 0.1f) + " 1.0\n";
    }
    line_run r;
    r.run(5, file, 0.0f, 10.0f, 0.0f, 10.0f, "10\nn\n");
    const auto p = paths(r.drawing);
    std::vector<std::size_t> sizes;
    for (const auto& q : p) sizes.push_back(q.size());
    EXPECT_EQ(sizes, c.sizes);
    // Consecutive polylines share their end points.
    for (std::size_t i = 1; i < p.size(); ++i) {
      EXPECT_EQ(p[i - 1].back().substr(0, p[i - 1].back().size() - 2),
                p[i].front().substr(0, p[i].front().size() - 2));
    }
  }
}

TEST(contours1, SelectionPolygonWithGreatCircleSides) {
  // 4 vertices closed, great circles, 10 points per degree; sides of about 1.05 degrees.
  const std::string file = "4 1 1 10.0\n0 0\n1.05 0\n1.05 1.05\n0 1.05\n";
  line_run r;
  r.run(6, file, -180.0f, 180.0f, -90.0f, 90.0f, "", true);
  const auto p = paths(r.drawing);
  ASSERT_EQ(p.size(), 4u);
  // A side of 1.05 degrees: k a = 10.5, truncated to 10 points.
  EXPECT_EQ(p[0].size(), 10u);
  EXPECT_TRUE(same_points({p[0].front(), p[0].back(), p[3].back()},
                          {pt(0.0f, 0.0f, 'M'), pt(1.05f, 0.0f, 'L'), pt(0.0f, 0.0f, 'L')}));
  // The trace: rule, title, rule, no heading line, rule, then the side lines.
  const std::string rule = " " + std::string(65, '-');
  const lines_t want = {
      rule, " Selection polygons (no clipping)   ", rule,
      rule, " Boundaries = great circles",          " Side #    1 Angle =     1.0500"};
  auto at = std::find(r.out.begin(), r.out.end(), rule);
  ASSERT_GE(std::distance(at, r.out.end()), std::ptrdiff_t(want.size()));
  EXPECT_EQ(lines_t(at, at + static_cast<std::ptrdiff_t>(want.size())), want);
  EXPECT_NE(std::find(r.out.begin(), r.out.end(), " total nb of plotted curves =       1"),
            r.out.end());
}

TEST(contours1, SelectionPolygonHeaderSetsThePointsPerDegree) {
  line_run r;
  r.run(6, "2 3 0 2.5\n0 0\n1 1\n", -180.0f, 180.0f, -90.0f, 90.0f);
  EXPECT_FLOAT_EQ(contours_points_per_degree(), 2.5f);
  const auto p = paths(r.drawing);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].size(), 2u);
}

TEST(contours1, DegenerateGreatCircleSideIsReportedAndSkipped) {
  line_run r;
  r.run(6, "3 1 0 10.0\n5 5\n5 5\n6 5\n", -180.0f, 180.0f, -90.0f, 90.0f, "", false, "\n");
  EXPECT_NE(std::find(r.out.begin(), r.out.end(), " INCONSISTENT POLYGON CONTOUR:"), r.out.end());
  // The side's number in 6 columns right after its text; the two vertices in degrees.
  const lines_t want = {" Side #      1",
                        " Vertex # longitud latitude",
                        "        1    5.000    5.000",
                        "        2    5.000    5.000",
                        " ||(OV1 x OV2) x OV1|| = 0",
                        " V2 = V1 ?"};
  auto at = std::find(r.out.begin(), r.out.end(), want.front());
  ASSERT_GE(std::distance(at, r.out.end()), std::ptrdiff_t(want.size()));
  EXPECT_EQ(lines_t(at, at + static_cast<std::ptrdiff_t>(want.size())), want);
  EXPECT_NE(std::find(r.out.begin(), r.out.end(), " ==> SKIPPING THIS SIDE"), r.out.end());
  EXPECT_EQ(paths(r.drawing).size(), 1u);
}

// Opposite vertices have no one great circle between them either. In single precision the cross
// product of a vertex with its antipode is a few 1e-7 instead of 0 (the unit vectors carry the
// rounding of cos and sin), so the side must be reported, not drawn along an arbitrary half
// circle. The pairs are antipodes by hand: (lon + 180 or - 180, -lat).
TEST(contours1, AntipodalGreatCircleSideIsReportedAndSkipped) {
  const char* const files[] = {
      "2 1 0 10.0\n0 0\n180 0\n",
      "2 1 0 10.0\n90 0\n-90 0\n",
      "2 1 0 10.0\n37.3 12.1\n-142.7 -12.1\n",
      "2 1 0 10.0\n-120.25 45.5\n59.75 -45.5\n",
      "2 1 0 10.0\n10 89\n-170 -89\n",
  };
  for (const char* file : files) {
    SCOPED_TRACE(file);
    line_run r;
    r.run(6, file, -180.0f, 180.0f, -90.0f, 90.0f, "", false, "\n");
    EXPECT_NE(std::find(r.out.begin(), r.out.end(), " INCONSISTENT POLYGON CONTOUR:"), r.out.end());
    EXPECT_NE(std::find(r.out.begin(), r.out.end(), " ==> SKIPPING THIS SIDE"), r.out.end());
    EXPECT_TRUE(paths(r.drawing).empty());
  }
  // A short side is a side: 0.01 degree at latitude 60 draws its 2 points.
  line_run r;
  r.run(6, "2 1 0 10.0\n20 60\n20.01 60\n", -180.0f, 180.0f, -90.0f, 90.0f);
  EXPECT_EQ(std::find(r.out.begin(), r.out.end(), " INCONSISTENT POLYGON CONTOUR:"), r.out.end());
  const auto p = paths(r.drawing);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].size(), 2u);
}

TEST(contours1, LongGreatCircleSideIsCutToTheBufferWithTheSamplingWarning) {
  // A side of 120 degrees at 10 points per degree asks for 1200 points: 1000 are drawn, from
  // one vertex to the other, after the running point's warning.
  line_run r;
  r.run(6, "2 1 0 10.0\n0 0\n120 0\n", -180.0f, 180.0f, -90.0f, 90.0f, "", false, "\n");
  const auto p = paths(r.drawing);
  std::size_t points = 0;
  for (const auto& q : p) points += q.size();
  // 1000 points in paths of at most 501 sharing their ends: 501 + 500.
  EXPECT_EQ(points, 1001u);
  EXPECT_TRUE(same_points({p.front().front(), p.back().back()},
                          {pt(0.0f, 0.0f, 'M'), pt(120.0f, 0.0f, 'L')}));
  // The warning names the count asked for, then the count kept.
  const lines_t want = {" nb of points =    1200 > plot buffer size =    1000",
                        " ===> reset nb of points =    1000", " ===> WILL NOT PLOT ALL THE DATA"};
  auto at = std::find(r.out.begin(), r.out.end(), want.front());
  ASSERT_GE(std::distance(at, r.out.end()), std::ptrdiff_t(want.size()));
  EXPECT_EQ(lines_t(at, at + static_cast<std::ptrdiff_t>(want.size())), want);
}

// Vertex counts of a selection polygon against the 1000-point buffers. The cut is decided on
// the count as read: nv + 1 for a closed polygon must not wrap in 32 bits (2147483647 + 1 would
// turn negative and skip the cut), and the vertices read never pass the buffer. Straight sides
// (side type 3) draw all kept vertices as one polyline, cut by the plot file into paths of at
// most 501 points that share their ends.
TEST(contours1, SelectionPolygonVertexCountsStayWithinTheBuffers) {
  std::string many;
  for (int j = 0; j < 1500; ++j) {
    many += std::to_string(j % 100) + " " + std::to_string(j % 50) + "\n";
  }
  struct case_ {
    const char* header;
    const char* read_as;  // the warning's "to read" and "to plot" counts as shown (i6)
    const char* plot_as;
    const char* read_now;  // after "=> RESETTING TO:"; nullptr: no warning
    const char* plot_now;
    std::size_t points;  // points drawn
  } const cases[] = {
      {"2147483647 3 1 10", "******", "******", "   999", "  1000", 1000},
      {"2147483647 3 0 10", "******", "******", "  1000", "  1000", 1000},
      {"1000 3 1 10", "  1000", "  1001", "   999", "  1000", 1000},
      {"1000 3 0 10", nullptr, nullptr, nullptr, nullptr, 1000},
      {"-2147483648 3 1 10", nullptr, nullptr, nullptr, nullptr, 0},
      {"0 3 1 10", nullptr, nullptr, nullptr, nullptr, 0},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.header);
    line_run r;
    r.run(6, std::string(c.header) + "\n" + many, -180.0f, 180.0f, -90.0f, 90.0f, "", false,
          c.read_now != nullptr ? "\n" : "");
    const auto has = [&r](const std::string& l) {
      return std::find(r.out.begin(), r.out.end(), l) != r.out.end();
    };
    if (c.read_now != nullptr) {
      const lines_t want = {std::string(" Number of vertices to read     = ") + c.read_as,
                            std::string(" Number of vertices to plot     = ") + c.plot_as,
                            " Max number of vertices to plot =   1000",
                            " => RESETTING TO:",
                            std::string(" Number of vertices to read     = ") + c.read_now,
                            std::string(" Number of vertices to plot     = ") + c.plot_now};
      auto at = std::find(r.out.begin(), r.out.end(), want.front());
      ASSERT_GE(std::distance(at, r.out.end()), std::ptrdiff_t(want.size()));
      EXPECT_EQ(lines_t(at, at + static_cast<std::ptrdiff_t>(want.size())), want);
    } else {
      EXPECT_FALSE(has(" => RESETTING TO:"));
    }
    const auto p = paths(r.drawing);
    std::size_t points = 0;
    for (const auto& q : p) points += q.size();
    // Paths of the plot file share their end points: one point more per further path.
    EXPECT_EQ(points - (p.empty() ? 0 : p.size() - 1), c.points);
    EXPECT_TRUE(has(sfmt("(1x,a,1x,i6)", {"total nb of plotted curves = ", c.points ? 1 : 0})));
    if (c.points != 0 && std::string(c.header).find(" 1 ") != std::string::npos) {
      // Closed: the last point drawn is vertex 1 again.
      EXPECT_EQ(p.front().front().substr(0, p.front().front().size() - 2),
                p.back().back().substr(0, p.back().back().size() - 2));
    }
  }
}

// A count that does not fit 32 bits is a read error of the header, not a count that wraps.
TEST(contours1, SelectionPolygonCountBeyondThirtyTwoBitsIsAReadError) {
  line_run r;
  r.run(6, "2147483648 3 1 10\n0 0\n1 1\n", -180.0f, 180.0f, -90.0f, 90.0f, "", false, "\n\n");
  EXPECT_NE(std::find(r.out.begin(), r.out.end(),
                      " WHILE READING 1st LINE OF FILE lines.txt" + std::string(21, ' ')),
            r.out.end());
  EXPECT_TRUE(paths(r.drawing).empty());
}

TEST(contours1, AfterAPolygonHeaderTheMenuShowsItsPointsPerDegree) {
  line_run r;
  r.run(6, "2 3 0 2.5\n0 0\n1 1\n", -180.0f, 180.0f, -90.0f, 90.0f, "", true);
  EXPECT_NE(std::find(r.out.begin(), r.out.end(), " Nb of points for 1 deg .....11     2.500"),
            r.out.end());
}

// Early ends and counts of nothing, one hand-made file each: the closing each one gets.
TEST(contours1, EarlyEndsAndEmptyCounts) {
  struct case_ {
    const char* what;
    int type;
    std::string file;
    bool read_error;
    int curves;                // for the normal closing
    const char* returns = "";  // the RETURNs of the error frames
  };
  const case_ cases[] = {
      {"empty UTIG file", 1, "", false, 0},
      {"empty IGN file", 2, "", false, 0},
      {"GEBCO count 0, its point group, then a curve", 3, "7 0\n40 10\n8 1\n41 11\n", false, 2},
      // The largest 32-bit count: read point after point until the file ends inside the curve.
      {"GEBCO count 2147483647 with two points", 3, "1 2147483647\n40 10\n41 11\n", true, 0, "\n"},
      {"USGS file ending inside a curve", 4, "  40.00000       10.00000\n", false, 1},
      {"shoreline count 0 is skipped", 5,
       shore_header(1, 0, 0.0f, 1.0f, 0.0f, 1.0f) + shore_header(2, 1, 0.0f, 1.0f, 0.0f, 1.0f) +
           "0.5 0.5\n",
       false, 1},
      {"shoreline ending inside a polygon", 5,
       shore_header(1, 3, 0.0f, 1.0f, 0.0f, 1.0f) + "0.5 0.5\n", true, 0, "\n"},
      // The selection polygon's own report, then the read-error closing: two frames.
      {"polygon file without its header", 6, "", true, 0, "\n\n"},
      {"polygon file ending inside its vertices", 6, "3 3 0 10.0\n0 0\n", true, 0, "\n\n"},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.what);
    line_run r;
    r.run(c.type, c.file, -180.0f, 180.0f, -90.0f, 90.0f, "", false, c.returns);
    if (c.read_error) {
      EXPECT_NE(std::find(r.out.begin(), r.out.end(), read_error_line), r.out.end());
    } else {
      EXPECT_NE(std::find(r.out.begin(), r.out.end(),
                          sfmt("(1x,a,1x,i6)", {"total nb of plotted curves = ", c.curves})),
                r.out.end());
    }
  }
  // The selection polygon's own reports come before the read-error closing.
  line_run h;
  h.run(6, "", -180.0f, 180.0f, -90.0f, 90.0f, "", false, "\n\n");
  EXPECT_NE(std::find(h.out.begin(), h.out.end(),
                      " WHILE READING 1st LINE OF FILE lines.txt" + std::string(21, ' ')),
            h.out.end());
  line_run v;
  v.run(6, "3 3 0 10.0\n0 0\n", -180.0f, 180.0f, -90.0f, 90.0f, "", false, "\n\n");
  EXPECT_NE(std::find(v.out.begin(), v.out.end(), " WHILE READING DATA LINE #     2"), v.out.end());
}

// Every type's read failure shows the line as read and the reason, in the frame that names the
// failure: the read-error closing for types 1 to 5, the selection polygon's own report for type
// 6 (its closing follows without them). Fixed-column records name the field's columns from the
// type's layout (type 1: count i3 in 1-3, latitude f6.1 in 4-9, longitude f7.1 in 10-16; type 2:
// codes i1 in 1 and 2, then 1x and f9.4 in 4-12; type 4: f10.5 in 1-10; type 5: 2x, then the
// code i6 in 3-8); free-form groups name the value that is no number. A TAB is shown by name.
TEST(contours1, ReadFailuresShowTheLineAndTheReason) {
  struct case_ {
    const char* what;
    int type;
    std::string file;
    std::vector<std::string> lines;  // in this order, in the frame
    const char* returns;
  };
  const std::string shore_bad = "  12x456" + shore_header(1, 1, 0.0f, 1.0f, 0.0f, 1.0f).substr(8);
  const std::string shore_tab = shore_header(1, 1, 0.0f, 1.0f, 0.0f, 1.0f).substr(2);
  const case_ cases[] = {
      {"UTIG longitude",
       1,
       "  6   453  -1x0555049500\n",
       {read_error_line, " LINE:   6   453  -1x0555049500",
        " REASON: not a number in line 1, columns 10-16:   -1x05"},
       "\n"},
      {"UTIG continuation record missing",
       1,
       " 36   100    100\n",
       {read_error_line, " REASON: end of file after line 1"},
       "\n"},
      {"IGN code",
       2,
       "1x  10.0000   40.0000\n",
       {read_error_line, " LINE: 1x  10.0000   40.0000",
        " REASON: not a number in line 1, columns 2-2: x"},
       "\n"},
      {"GEBCO count in words, a TAB",
       3,
       "1\ttwo\n",
       {read_error_line, " LINE: 1<TAB>two", " REASON: not an integer in line 1: two"},
       "\n"},
      {"GEBCO curve cut short",
       3,
       "1 3\n40 10\n41 11\n",
       {read_error_line, " REASON: end of file after line 3"},
       "\n"},
      {"USGS latitude",
       4,
       "  40.0x000       10.00000\n",
       {read_error_line, " LINE:   40.0x000       10.00000",
        " REASON: not a number in line 1, columns 1-10:   40.0x000"},
       "\n"},
      // A TAB where the layout skips columns: the fields after it would be read from the
      // wrong columns (a USGS longitude of ".0000", the curve drawn at longitude 0).
      {"USGS fields separated by a TAB",
       4,
       "  40.00000\t-120.0000\n",
       {read_error_line, " LINE:   40.00000<TAB>-120.0000",
        " REASON: a TAB in line 1, columns 11-15: <TAB>-120"},
       "\n"},
      {"IGN codes and longitude separated by a TAB",
       2,
       "11\t  10.0000   40.0000\n",
       {read_error_line, " LINE: 11<TAB>  10.0000   40.0000",
        " REASON: a TAB in line 1, columns 3-3: <TAB>"},
       "\n"},
      {"shoreline header after a TAB",
       5,
       " \t" + shore_tab,
       {read_error_line, " LINE:  <TAB>" + shore_tab.substr(0, shore_tab.size() - 1),
        " REASON: a TAB in line 1, columns 1-2:  <TAB>"},
       "\n"},
      {"shoreline code",
       5,
       shore_bad,
       {read_error_line, " LINE: " + shore_bad.substr(0, shore_bad.size() - 1),
        " REASON: not a number in line 1, columns 3-8: 12x456"},
       "\n"},
      {"polygon header",
       6,
       "2 3 0 ten\n0 0\n1 1\n",
       {" WHILE READING 1st LINE OF FILE lines.txt" + std::string(21, ' '), " LINE: 2 3 0 ten",
        " REASON: not a number in line 1: ten", read_error_line},
       "\n\n"},
      {"polygon vertex",
       6,
       "3 3 0 10.0\n0 0\n1 y\n",
       {" WHILE READING DATA LINE #     2", " IN FILE lines.txt" + std::string(21, ' '),
        " LINE: 1 y", " REASON: not a number in line 3: y", read_error_line},
       "\n\n"},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.what);
    line_run r;
    r.run(c.type, c.file, -180.0f, 180.0f, -90.0f, 90.0f, "", false, c.returns);
    auto at = r.out.begin();
    for (const std::string& l : c.lines) {
      at = std::find(at, r.out.end(), l);
      EXPECT_NE(at, r.out.end()) << l;
    }
    // The closing of a selection polygon file repeats neither line.
    if (c.type == 6) {
      EXPECT_EQ(std::count_if(r.out.begin(), r.out.end(),
                              [](const std::string& l) { return l.starts_with(" REASON:"); }),
                1);
    }
  }
}

// A selection-polygon file of the selection tests, read as a line file of type 6, takes its
// count, side code and first vertex as the header (3, 1, 10, -40: -40 points per degree) and
// ends one vertex short. Nothing of it stays in force: the setting keeps its 10.0, and the
// menu shown after the failure says so.
TEST(contours1, AFailedPolygonFileLeavesThePointsPerDegree) {
  line_run r;
  r.run(6, "3 1\n10 -40\n20 -40\n15 -30\n", -180.0f, 180.0f, -90.0f, 90.0f, "", true, "\n\n");
  EXPECT_FLOAT_EQ(contours_points_per_degree(), 10.0f);
  const auto shown =
      std::find(r.out.rbegin(), r.out.rend(), " Nb of points for 1 deg .....11    10.000");
  EXPECT_NE(shown, r.out.rend());
  EXPECT_EQ(std::find(r.out.begin(), r.out.end(), " Nb of points for 1 deg .....11   -40.000"),
            r.out.end());
}

// A file name holding control bytes (ESC, BEL) is shown with "?" for each in the layer's own
// lines, so that it cannot drive the terminal; the file itself is opened by its real name.
TEST(contours1, ControlBytesOfTheFileNameAreNotEchoed) {
  const std::string name = std::string(
      "li\x1b[2Jn\x07"
      "es.txt");
  const std::string shown = "li?[2Jn?es.txt" + std::string(16, ' ');
  struct case_ {
    const char* what;
    int type;
    std::string file;
    lines_t want;
    const char* returns;
  } const cases[] = {
      {"normal closing",
       4,
       "  40.00000       10.00000\n",
       {" input file " + shown + " closed"},
       ""},
      {"read-error closing",
       3,
       "5 2\n40 10\n",
       {" WHILE READING FILE " + shown, " input file " + shown + " closed"},
       "\n"},
      {"polygon header", 6, "", {" WHILE READING 1st LINE OF FILE " + shown}, "\n\n"},
      {"polygon vertex", 6, "3 3 0 10.0\n0 0\n", {" IN FILE " + shown}, "\n\n"},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.what);
    line_run r;
    r.name = name;
    r.run(c.type, c.file, -180.0f, 180.0f, -90.0f, 90.0f, "", false, c.returns);
    for (const std::string& w : c.want) {
      EXPECT_NE(std::find(r.out.begin(), r.out.end(), w), r.out.end()) << w;
    }
    // No line of the layer's own output holds a control byte.
    for (const std::string& l : r.out) {
      if (l.find("closed") != std::string::npos || l.find("FILE") != std::string::npos) {
        EXPECT_EQ(l.find_first_of("\x1b\x07"), std::string::npos) << l;
      }
    }
  }
}

TEST(contours1, ShorePolygonWithWestBeyondEastIsWarnedAndKept) {
  const std::string file = shore_header(4, 2, 10.0f, 5.0f, 0.0f, 1.0f) + "6 0\n7 1\n";
  line_run r;
  r.run(5, file, 0.0f, 20.0f, -10.0f, 10.0f, "", false, "\n");
  // The report: its first line, then the header as a trace table (counter not yet increased),
  // then the two lines of explanation.
  const std::string rule = " " + std::string(65, '-');
  const lines_t want = {" PROBLEM IN INPUT FILE ?",
                        rule,
                        " | line #|   code|# point|   type|   west|   east|  south|  north|",
                        " |     0 |     4 |      2|     1 |   10.0|    5.0|    0.0|    1.0|",
                        rule,
                        " longitude mini > maxi",
                        " => No global longitude clipping for this polygon"};
  auto at = std::find(r.out.begin(), r.out.end(), want.front());
  ASSERT_GE(std::distance(at, r.out.end()), std::ptrdiff_t(want.size()));
  EXPECT_EQ(lines_t(at, at + static_cast<std::ptrdiff_t>(want.size())), want);
  EXPECT_TRUE(same_points(points_of(r.drawing), {pt(6.0f, 0.0f, 'M'), pt(7.0f, 1.0f, 'L')}));
}

// The count asked for, before the running point cuts it to its buffer: the single-precision
// product k a truncated, at least 2. By hand in single precision: k = 1800 / 3.14159274 =
// 572.957764; 1.05 degrees is 0.0183259 rad, k a = 10.4999 -> 10; 120 degrees is 2.09439516 rad,
// k a rounds to 1200.0 exactly (in double it would be 1199.99997 and truncate to 1199).
TEST(side_point_count, TruncatedAtLeastTwoAndNotCutToTheBuffer) {
  const float k = 180.0f * 10.0f / 3.14159274f;  // 10 points per degree
  struct case_ {
    float a;
    int32_t n;
  } const cases[] = {
      {1.05f * 3.14159274f / 180.0f, 10},
      {0.1f * 3.14159274f / 180.0f, 2},
      {0.0f, 2},
      {120.0f * 3.14159274f / 180.0f, 1200},
      {3.14159274f, 1800},
      {-1.0f, 2},
      {std::nanf(""), 2},
      {1e10f, INT32_MAX},  // beyond 32 bits: held at the largest count, not wrapped
      {std::numeric_limits<float>::infinity(), INT32_MAX},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.a);
    EXPECT_EQ(side_point_count(k, c.a), c.n);
  }
}

}  // namespace
}  // namespace tavrin

namespace tavrin {
namespace {

// The real world coastline file (crude resolution, 2187 polygons in 15744 lines).
std::string world_file() {
  return read_file(std::string(TAVRIN_FIXTURES) + "/lines/coast_world_c.gshhs5");
}

TEST(contours1, WorldCoastClippedToARegionDrawsOnlyItsSegments) {
  // Box of southern California: W -121, E -114, S 32, N 36. The polygons kept by the window
  // rule were counted independently from the headers (a short script applying the rule to
  // columns 34-73): 8 of 2187.
  line_run r;
  r.run(5, world_file(), -121.0f, -114.0f, 32.0f, 36.0f);
  EXPECT_NE(std::find(r.out.begin(), r.out.end(), " total nb of plotted curves =       8"),
            r.out.end());
  // Every drawn segment has at least one end inside the box (bounds included, a little slack
  // for the two decimals of the file).
  auto inside = [](const std::string& l) {
    double x = 0.0, y = 0.0;
    std::sscanf(l.c_str(), "%lf %lf", &x, &y);
    const double lon = (x - 283.5) / 28.35 * 180.0 / 3.14159265358979;
    const double lat =
        std::asin(std::clamp((y - 283.5) / 28.35, -1.0, 1.0)) * 180.0 / 3.14159265358979;
    return lon >= -121.01 && lon <= -113.99 && lat >= 31.99 && lat <= 36.01;
  };
  const auto p = paths(r.drawing);
  ASSERT_FALSE(p.empty());
  std::size_t segments = 0;
  for (const auto& q : p) {
    for (std::size_t i = 1; i < q.size(); ++i) {
      ++segments;
      EXPECT_TRUE(inside(q[i - 1]) || inside(q[i])) << q[i - 1] << " -> " << q[i];
    }
  }
  EXPECT_GT(segments, 10u);
}

TEST(contours1, WorldCoastOverAWholeTurnOfLongitude) {
  // A grid of -30..330 by -80..80 as the map hands it over after the round trip through radians
  // (330 -> 329.999969, +-80 -> +-79.9999924): the window is the whole turn, so a polygon is
  // skipped only for its latitudes. Counted independently from the headers (a short awk script
  // on columns 54-63 and 64-73): 2159 of 2187 polygons reach into -80..80.
  line_run r;
  r.run(5, world_file(), -30.0f, 329.999969f, -79.9999924f, 79.9999924f);
  EXPECT_NE(std::find(r.out.begin(), r.out.end(), " total nb of plotted curves =    2159"),
            r.out.end());
  EXPECT_GE(paths(r.drawing).size(), 2000u);
}

TEST(contours1, WorldCoastUnclippedDrawsEveryPolygon) {
  line_run r;
  r.run(5, world_file(), -180.0f, 180.0f, -90.0f, 90.0f, "10\nn\n");
  EXPECT_NE(std::find(r.out.begin(), r.out.end(), " total nb of plotted curves =    2187"),
            r.out.end());
  // Polygons of one point draw nothing; every other polygon is at least one path.
  EXPECT_GE(paths(r.drawing).size(), 1000u);
}

}  // namespace
}  // namespace tavrin
