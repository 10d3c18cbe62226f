#pragma once
// The current map projection: the code, the origin with its projected offsets, the eight
// projection parameters, the reference ellipsoid and the constants of the modified polyconic.
// Every geographic point goes through projlln (projection/projlln.h), which reads them.
//
// Angles are radians in every record; the dialogues show degrees. None of the records has a
// start value of its own: the projection menu's initialisation (sprojll2 with inter 5) fills
// them. Until then iproj is 0, which projlln reports as no such projection.

#include <cstdint>

#include "gral/farray.h"

namespace tavrin {

struct projtype_rec {
  int32_t iproj = 0;  // projection code 1..25 (projlln's table); 15 after start-up
  void clear() { *this = projtype_rec{}; }
};

// The origin and its projection under the code and parameters in force when sllorig ran, as
// given; a map whose grid's turn moves the origin or the central meridian subtracts the offsets
// of the origin in that turn instead (projlln).
struct llorig_rec {
  float x0 = 0.0f;  // projected origin, subtracted from every projected point
  float y0 = 0.0f;
  float lon0 = 0.0f;  // origin longitude, radians
  float lat0 = 0.0f;  // origin latitude, radians
  void clear() { *this = llorig_rec{}; }
};

// The eight parameter words, 1-based as they are named everywhere (llpparam.w(3) is phi1).
//   1 central longitude lambda0            5..7 derived constants of the current code:
//   2 second longitude (code 14)                3 slcc2, 4 slcce2: n, F
//   3 first latitude phi1                       11, 12 spers2: sin(a/2), cos(a/2)
//   4 second latitude phi2                      19 salbesph2: n = sin phi1, cos phi1, 1 + n^2
//   8 central angle alpha                       20 sbonnesph2: cot phi1, phi1 + cot phi1
// Whichever constant routine ran last owns words 5 to 7.
struct llpparam_rec {
  farray<float, 8> w;
  void clear() { *this = llpparam_rec{}; }
};

// The reference ellipsoid; lengths in metres, the formulas work in units of a.
struct ellipsoid_rec {
  float a = 0.0f;   // equatorial radius
  float b = 0.0f;   // polar radius
  float e = 0.0f;   // first eccentricity
  float e2 = 0.0f;  // 1 - b^2/a^2
  float e4 = 0.0f;
  float e6 = 0.0f;
  float ep2 = 0.0f;  // second eccentricity squared, e2 / (1 - e2)
  float m0 = 0.0f;   // coefficients of the meridian arc (lat2disel)
  float m2 = 0.0f;
  float m4 = 0.0f;
  float m6 = 0.0f;
  void clear() { *this = ellipsoid_rec{}; }
};

// Constants of the modified polyconic (code 14), written by simwpoly2.
struct forimwpoly_rec {
  farray<float, 2> lat00;  // the standard parallels, southern first, radians
  float xint = 0.0f;       // the true-scale meridian as a line of the meridian arc M:
  float xslope = 0.0f;     //   x = xint + xslope M, y = yint + yslope M
  float yint = 0.0f;
  float yslope = 0.0f;
  farray<float, 2> r00;  // N cot phi of each standard parallel (0 at a pole)
  float yoff = 0.0f;     // y offset of the second standard parallel's frame
  void clear() { *this = forimwpoly_rec{}; }
};

// The last standard parallels (radians) whose constants could serve, for each code with two of
// them. Parallels whose constants cannot serve (a cone constant of 0, parallels of equal
// meridian arc) are replaced by these, or by the latitude dialogues' defaults (30 and 60
// degrees) while the code never had usable ones, so that the constants in force always belong
// to the code in force and every point of its map has a value.
struct parallel_pair {
  bool known = false;
  float phi1 = 0.0f;
  float phi2 = 0.0f;
};
struct usable_parallels_rec {
  parallel_pair lcc;   // code 3, slcc2
  parallel_pair lcce;  // code 4, slcce2
  parallel_pair imw;   // code 14, simwpoly2
  void clear() { *this = usable_parallels_rec{}; }
};

// The parameter words and the origin's longitude in the degrees they were given in (the
// dialogues', the callers', the defaults). The radians of llpparam and llorig are not exactly
// those degrees: deg(rad(-170)) is -169.999985. Read back through deg, a silent pass of the set-up
// stored each word again one float step away, and a longitude brought into the grid's turn from
// it landed one step from the same meridian given in that turn (-170 turned to 190 gave a map that
// differed from the one of 190). stored_degrees gives the degrees to read back.
struct given_degrees_rec {
  farray<float, 8> w;  // llpparam words 1 to 4 and 8; 5 to 7 are never given
  float lon0 = 0.0f;   // llorig.lon0
  void clear() { *this = given_degrees_rec{}; }
};

// The degrees of a stored angle: `given` while its radians are still `radians` (rad(given) ==
// radians, bit for bit), else deg(radians): a word set some other way is read from the record.
float stored_degrees(float radians, float given);

extern projtype_rec projtype;
extern llorig_rec llorig;
extern llpparam_rec llpparam;
extern ellipsoid_rec ellipsoid;
extern forimwpoly_rec forimwpoly;
extern usable_parallels_rec usable_parallels;
extern given_degrees_rec given_degrees;

}  // namespace tavrin
