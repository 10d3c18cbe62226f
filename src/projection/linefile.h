#pragma once
// The map layer of geographic line files: coastlines, borders, bathymetric contours, shoreline
// polygons and selection polygons read from text files on unit 2, projected with the current
// map projection and drawn on the open plot, clipped against the grid's box when asked.
//
// The caller has opened the plot, selected the map's subplot and set the projection; none of
// that is checked here.

#include <cstdint>

namespace tavrin {

// w, e, s, n: the grid's box in degrees (minimum and maximum longitude, minimum and maximum
// latitude), read only. inter 4 or 5 initialises the two settings (clipping on, 10 points per
// degree) with their heading and line and returns; any other value runs the menu until 99.
void contours1(float w, float e, float s, float n, int32_t inter);

// The longitude window of the shoreline polygons: origin, west and east edges (degrees) from
// the box's minimum and maximum longitude. Warns "INCONSISTENT BOUNDS" for an empty box.
struct lon_window {
  float origin = 0.0f;
  float west = 0.0f;
  float east = 0.0f;
};
lon_window longitude_window(float w, float e);

// Points of a sampled polygon side: k points per radian over a radians, truncated, at least 2.
// The count asked for, beyond the curve buffer too (held within 32 bits), for the running point
// to cut with its warning.
int32_t side_point_count(float k, float a);

// The two settings kept between calls (clipping switch, points per degree).
bool contours_clipping();
float contours_points_per_degree();

}  // namespace tavrin
