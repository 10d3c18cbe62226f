#pragma once
// The latitude-longitude grid of the seismotectonic map: meridians and parallels between set
// bounds, drawn through the current map projection (projlln) with ticks and degree labels on
// the four edges, and the projected extent of its corners.

#include <cstdint>

namespace tavrin {

// Angles in radians. No start values of its own: the map module's start-up (sllgrid3 with 5)
// fills it, once the angle records are set.
struct gridll_rec {
  float latmin = 0.0f;
  float latmax = 0.0f;
  float lonmin = 0.0f;
  float lonmax = 0.0f;
  float latinc = 0.0f;   // requested spacing of the parallels
  float loninc = 0.0f;   // requested spacing of the meridians
  float ticsize = 0.0f;  // tick length, as an angle along its meridian or parallel
  int32_t npgrid = 0;    // straight steps per meridian or parallel
  int32_t nptick = 0;    // straight steps per tick
  int32_t gridtype = 0;  // 0 none, 1 regular, 2 ticks out (frame only), 3 ticks in (frame only)
  int32_t ndec = 0;      // decimals of the labels, 0..4

  void clear() { *this = gridll_rec{}; }
};

extern gridll_rec gridll;

// The set-up of gridll; the seven reals in degrees (ticsize is the eighth argument). inter 2,3
// load the stored values, 4,5 the defaults, any other value keeps the caller's; an even inter
// runs the menu; every inter but 3 then stores. Odd values print nothing. At the menu a zero
// increment is refused (the value before stays) and the point counts are asked inside
// [1, 10000].
void sllgrid3(float& latmin, float& latmax, float& lonmin, float& lonmax, float& latinc,
              float& loninc, int32_t& npgrid, float& ticsize, int32_t& nptick, int32_t& gridtype,
              int32_t& ndec, int32_t inter);

// Draws the grid of gridll on the open plot in user units of the current subplot, in the
// current line and text attributes; leaves the text alignment at -7 after a grid of type 1..3.
// Latitudes past a pole land on it (projlln takes them as the pole: the ticks and labels beyond a
// grid that ends at a pole stand there); under the Mercator codes 15 and 16, whose pole is at
// infinity, they stop at 89.999 degrees. More than 1000 lines in one direction are cut to
// 1000 with a warning; stored point counts are taken inside [1, 10000]. The lines and ticks of
// one direction draw at most 100000 points: beyond, the steps a tick and then the steps a line
// are cut, with a warning that gives the points asked and the steps drawn.
void drawllgrid();

// Longitudes in degrees (n of them, in place) brought into the turn centred on the middle
// meridian of the longitudes w..e (degrees), [(w + e)/2 - 180, (w + e)/2 + 180): each point
// lands at its representation nearest the box, so on a map whose box crosses +-180 a point given
// with either sign of longitude lands where it lies on the map, and one beyond an edge of the box
// stays beside that edge. A box without a longitude range (e not above w, or a bound that is not
// a number) leaves them as given.
void window_longitudes(float* lon, int32_t n, float w, float e);

// The west edge of that turn, (w + e)/2 - 180, for whoever must know where it starts (the line
// files lift their pen there); false, and nothing written, for a box without a longitude range.
bool window_west_edge(float w, float e, float& edge);

// window_longitudes over the grid's own bounds: the epicentres and the location points, and the
// central meridian and the origin as projlln takes them. The line files take the same turn over
// the box they are handed (the grid's bounds on a map).
void grid_window_longitudes(float* lon, int32_t n);

// The smallest and largest projected x and y of the grid's four corners (user units).
void extrllgrid(float& xmin, float& ymin, float& xmax, float& ymax);

}  // namespace tavrin
