#pragma once
// Selection tests of the catalogue reader: bounds on latitude, longitude and depth, a polygon
// of 3 to 9 vertices with great-circle or straight sides, and three rake intervals.

#include <cstdint>

#include "gral/farray.h"

namespace tavrin {

inline constexpr int32_t seis_max_vertices = 9;

// Zero at program start; setseistest6 with mode 4 or 5 sets the defaults.
struct seistest2_rec {
  int32_t nfreemin = 0;                  // Frohlich test parameter: stored, shown and edited only
  int32_t nvrtx = 0;                     // polygon vertices in use
  float latmin = 0.0f, latmax = 0.0f;    // degrees, north positive
  float longmin = 0.0f, longmax = 0.0f;  // degrees, east positive
  float depmin = 0.0f, depmax = 0.0f;    // km, positive down
  float rakmin1 = 0.0f, rakmax1 = 0.0f;
  float rakmin2 = 0.0f, rakmax2 = 0.0f;
  float rakmin3 = 0.0f, rakmax3 = 0.0f;
  farray<float, seis_max_vertices> vrtxlat;   // degrees
  farray<float, seis_max_vertices> vrtxlong;  // degrees
  // Unit vector of each vertex (great-circle sides only) and the normal of each edge j -> j+1
  // (the last edge closes on vertex 1), refreshed only by spolygontst.
  farray2<float, 3, seis_max_vertices> vrtx1;
  farray2<float, 3, seis_max_vertices> vnrm1;
  float fclvdmax = 0.0f;   // Frohlich test parameter: stored, shown and edited only
  float errmijmax = 0.0f;  // Frohlich test parameter: stored, shown and edited only
  bool ltest = false;      // general switch: off keeps every event
  bool ltestlat = false;
  bool ltestlong = false;
  bool ltestdep = false;
  bool ltestpoly = false;
  bool lpolygc = false;   // great-circle sides; false: straight sides in longitude-latitude
  bool lrakboth = false;  // rake test on both planes ("1 AND 2"), else on either ("1 OR 2")
  bool ltestrak1 = false;
  bool ltestrak2 = false;
  bool ltestrak3 = false;
  bool ltestfro = false;  // Frohlich tests requested: no data of this system allows them
  // The vertices were given by the user, read from a polygon file or typed in the menu, rather
  // than left as the start-up triangle: a polygon file that fails to read keeps them in force.
  bool polygon_given = false;

  void clear() { *this = seistest2_rec{}; }
};

extern seistest2_rec seistest2;

// Mode 4 or 5 sets the defaults and the polygon's normals; an even mode then runs the menu,
// an odd mode goes straight to the exit check on the polygon.
void setseistest6(int32_t mode);

// The six bounds, for the map module's grid.
void gscseistest(float& latmin, float& latmax, float& longmin, float& longmax, float& depmin,
                 float& depmax);

// Fills vrtx1 and vnrm1 from the vertices. ierr 0: every edge sound; 10: a great-circle edge
// with a zero normal; 20: a straight edge of zero length (each such edge is reported).
// mode is not used.
void spolygontst(int32_t& ierr, int32_t mode);

// The polygon test on an epicentre (degrees): inside when it lies to the left of, or on,
// every directed edge, with the normals of the last spolygontst. A NaN never rejects.
bool seis_polygon_inside(float rlong, float rlat);

// Reads the polygon from a file (the menu's item 252): unit 61, name asked. A file that fails
// to read leaves no polygon in force that it did not give whole: the polygon given before it
// (polygon_given) is restored, or else the polygon test is switched off; its frame says which,
// with the line read and the reason. A vertex count below 3 fails the file: no region.
void seis_polygon_file();

// Rake intervals of the active switches, on one or both planes (the caller has checked that
// ltest and ltestrak1 are on).
bool seis_rake_passes(float rake_p1, float rake_p2);

}  // namespace tavrin
