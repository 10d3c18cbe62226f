#pragma once
// Forward map projection: longitude and latitude (radians, east and north positive) to map
// coordinates under the code in projtype (projection/projstate.h).
//
// Map coordinates carry no scale: the unit sphere, or units of the equatorial radius for the
// ellipsoidal codes 2, 4, 14 and 16. The projected origin (llorig.x0, llorig.y0) is subtracted
// from every point, so the origin lands on (0, 0); the caller fits the result to the page.
//
// Every routine takes (x, y, lon, lat, n), reads n once, does nothing for n < 1 and finishes
// point i (both inputs read, both outputs written) before point i+1: x may be lon and y may be
// lat. Singular points give the sentinel 1e20 with the sign of the side they lie on, or the
// special cases named beside each formula; nothing is clipped here.
//
//  code  projection                         routine       family file
//   1    transverse Mercator, sphere        tm2           cylindrical.cpp
//   2    transverse Mercator, ellipsoid     tme2          cylindrical.cpp
//   3    Lambert conformal conic, sphere    lcc2          conic.cpp
//   4    Lambert conformal conic, ellipsoid lcce2         conic.cpp
//   5/6  Lambert azimuthal equal area       lazea2        azimuthal.cpp  (6: oblique)
//   7/8  stereographic                      inverspsll    azimuthal.cpp  (8: oblique)
//   9/10 orthographic                       orthogpsll, orthobl2         azimuthal.cpp
//  11/12 perspective                        perspvpsll2, persobl2        azimuthal.cpp
//  13    polyconic                          polyco2       polyconic.cpp
//  14    modified polyconic (IMW)           imwpoly2      polyconic.cpp
//  15    Mercator, sphere                   mersphe2      cylindrical.cpp
//  16    Mercator, ellipsoid                merel2        cylindrical.cpp
//  17/18 gnomonic                           gnomopsll     azimuthal.cpp  (18: oblique)
//  19    Albers equal area, one parallel    albesph2      conic.cpp
//  20    Bonne                              bonnesph2     pseudoconic.cpp
//  21    Werner                             wernesphe2    pseudoconic.cpp
//  22    Sanson-Flamsteed (sinusoidal)      sanflamsph2   pseudocylindrical.cpp
//  23    Lambert cylindrical equal area     lcnesphe2     cylindrical.cpp
//  24    Mollweide                          mollw2        pseudocylindrical.cpp
//  25    Van der Grinten                    grinte2       vandergrinten.cpp
// The oblique codes 6, 8, 10, 12 and 18 turn the sphere first with the matrix of a2b
// (math/coordchge.h), which soblique fills so that the chosen centre becomes the pole.

#include <cstdint>
#include <functional>
#include <string>

namespace tavrin {

// The value of a point at infinity (gnomonic equator, transverse Mercator at 90 degrees on the
// equator, Mercator and Lambert conic at a pole), with the sign of its side.
inline constexpr float proj_infinity = 1e20f;

// A latitude past a pole is taken as the pole (single-precision pi/2), under every code, so
// every code has a finite value for a finite longitude and latitude. A code outside 1..25 (the
// state never set): an error report, the projection set-up sprojll2(code, 4), and the dispatch
// again with the code chosen there.
// The points of a map lie in the grid's turn (window_longitudes in projection/llgrid.h); under
// the codes with a central meridian (1 to 4, 13, 14, 24, 25) the central meridian and the origin
// are taken in that turn too, each at its value + 360 k degrees nearest the grid's middle, and
// the origin's offsets are those of the origin there. While nothing moves (no grid yet, or both
// given in the turn) the stored values serve as they are.
void projlln(float* x, float* y, const float* lon, const float* lat, int32_t n);

// projlln with the central meridian and the origin as they are stored, whatever the grid: the
// origin set-up projects its origin with it, so that the offsets in llorig are those of the
// values as given.
void projlln_as_given(float* x, float* y, const float* lon, const float* lat, int32_t n);

// Formula routines, each reading llorig and llpparam (and ellipsoid, forimwpoly) itself.
void tm2(float* x, float* y, const float* lon, const float* lat, int32_t n);
void lcc2(float* x, float* y, const float* lon, const float* lat, int32_t n);
void lazea2(float* x, float* y, const float* lon, const float* lat, int32_t n);
void orthobl2(float* x, float* y, const float* lon, const float* lat, int32_t n);
void persobl2(float* x, float* y, const float* lon, const float* lat, int32_t n);
void polyco2(float* x, float* y, const float* lon, const float* lat, int32_t n);
void mersphe2(float* x, float* y, const float* lon, const float* lat, int32_t n);
void albesph2(float* x, float* y, const float* lon, const float* lat, int32_t n);
void bonnesph2(float* x, float* y, const float* lon, const float* lat, int32_t n);
void wernesphe2(float* x, float* y, const float* lon, const float* lat, int32_t n);
void sanflamsph2(float* x, float* y, const float* lon, const float* lat, int32_t n);
void lcnesphe2(float* x, float* y, const float* lon, const float* lat, int32_t n);
void mollw2(float* x, float* y, const float* lon, const float* lat, int32_t n);
void grinte2(float* x, float* y, const float* lon, const float* lat, int32_t n);
void tme2(float* x, float* y, const float* lon, const float* lat, int32_t n);
void lcce2(float* x, float* y, const float* lon, const float* lat, int32_t n);
void imwpoly2(float* x, float* y, const float* lon, const float* lat, int32_t n);
void merel2(float* x, float* y, const float* lon, const float* lat, int32_t n);

// Polar azimuthal routines with their parameters passed: alpha the largest angle from the pole
// drawn (farther points land on its circle), (x0, y0) the offsets to subtract.
void inverspsll(float* x, float* y, const float* lon, const float* lat, int32_t n, float alpha,
                float x0, float y0);
void orthogpsll(float* x, float* y, const float* lon, const float* lat, int32_t n, float alpha,
                float x0, float y0);
void perspvpsll2(float* x, float* y, const float* lon, const float* lat, int32_t n, float cosa2,
                 float sina2, float x0, float y0);
void gnomopsll(float* x, float* y, const float* lon, const float* lat, int32_t n, float x0,
               float y0);

// Constant routines: read the parameter words (and the ellipsoid), write words 5 to 7 of
// llpparam, or forimwpoly. The projection menu runs the one of the chosen code after the
// parameter dialogues. slcc2, slcce2 and simwpoly2 refuse parallels whose constants cannot
// serve: with a warning they put the code's last usable parallels (usable_parallels in
// projstate.h), or 30 and 60 degrees, into words 3 and 4 and compute the constants from them.
void slcc2();
void slcce2();
void spers2();
void salbesph2();
void sbonnesph2();
void simwpoly2();

struct parallel_pair;
// The parallels that replace refused ones: the code's last usable pair, else 30 and 60 degrees.
// Writes them into words 3 and 4, runs constants_serve (the code's constants from words 3 and 4,
// true when they can serve) until a pair serves or the defaults are in, and returns the lines
// that tell the user which were taken.
struct parallels_taken {
  std::string what, first, second;
};
parallels_taken take_usable_parallels(const parallel_pair& last,
                                      const std::function<bool()>& constants_serve);

// The Mollweide table: auxiliary angle theta in degrees (one decimal) of latitude 0..90 degrees,
// entry 91 repeating entry 90.
float rmolle(int32_t i);

}  // namespace tavrin
