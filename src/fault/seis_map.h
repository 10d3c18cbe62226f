#pragma once
// Seismotectonic map of the stored events under one nodal plane.

#include <cstdint>
#include <string>

#include "fault/seis.h"
#include "gral/farray.h"
#include "gral/ftext.h"
#include "gral/ftext_array.h"

namespace tavrin {

// The store's arrays as the main program passes them, with the count n of events in use and
// the capacity nmax: the map indexes them 1-based with their bounds checked, and writes only xd
// and yd. azd1, dipd1 and rakd1 are one column (one nodal plane) of the store's plane arrays,
// each an array of the capacity's length. inter 4 or 5: the set-up only.
void mapseis4(farray<float, fps_ndim>& xd, farray<float, fps_ndim>& yd,
              const farray<float, fps_ndim>& rlong, const farray<float, fps_ndim>& rlat,
              const farray<float, fps_ndim>& depth, ftext_array<10, fps_ndim>& date1,
              ftext_array<5, fps_ndim>& time1, fspan<const float> azd1, fspan<const float> dipd1,
              fspan<const float> rakd1, int32_t n, int32_t nmax, int32_t iout, bool lsish,
              int32_t isub, int32_t inter);

// ---- the module over one struct, in phases --------------------------------------------------

// The event columns one map reads and writes: the store's arrays with their capacity, indexed 1
// to n through fspan, so every index is checked where it is used. Only xd and yd are written.
struct map_events {
  fspan<float> xd, yd;                    // projected positions, user units of the map
  fspan<const float> rlong, rlat;         // epicentres, decimal degrees, east and north positive
  fspan<const float> depth;               // km
  fspan<const ftext<10>> date1;           // yyyy-mm-dd
  fspan<const ftext<5>> time1;            // hh:mm
  fspan<const float> azd1, dipd1, rakd1;  // the chosen nodal plane, degrees
  int32_t n = 0;                          // events 1..n (at most every column's length)
  int32_t nmax = 0;                       // the capacity the menu shows
};

// mapseis4 checks its counts, then runs one of these two: the start-up (inter 4 or 5: the map's
// settings, its subplot transform, and the grid, projection, location-point and stress-symbol
// set-ups with the same inter), or the map menu until 99. iout: output slot of the stress-axis
// table; lsish: write it; isub: the map's subplot.
void map_setup(int32_t isub, int32_t inter);
void map_menu(const map_events& ev, int32_t iout, bool lsish, int32_t isub);

// One map run (menu choice 1000, on the open plot), then its phases in their order. plmin: the
// plunge threshold of the regime index, radians. The page header needs the open plot; the fit
// and the projection of the epicentres do not. map_replace_unfit_scaling: the scaling of
// subplot isub (the current one) checked against the grid about to be drawn, with the scaling
// dialogue's rule; one that fails is replaced, with a warning that names what is taken, by the
// last one a map was drawn with (or the start-up one when that fails for this grid too, and the
// start-up one does not). Each layer (grid, location points, epicentres, stress symbols, line
// files) is one drawing of the plot device: its frames are shown once per kind and counted.
void map_run(const map_events& ev, int32_t iout, bool lsish, int32_t isub, float plmin);
void map_page_header(int32_t n);
void map_fit_grid();
void map_replace_unfit_scaling(int32_t isub);
void map_project_epicentres(const map_events& ev);
void map_draw_epicentres(const map_events& ev);
void map_stress_layer(const map_events& ev, int32_t iout, bool lsish, float plmin);
void map_line_files();

// The last scaling a map was drawn with back to the start-up one, as a run begins.
void map_scaling_reset();

// The two lines of the stress-axis table, 109 columns each: the header that opens every map
// run, and one event (the values as the map received them, degrees and km; azsr and plsr the
// three principal axes in radians, s1 first; isv the regime index's magnitude; sh the SHmax
// azimuth in radians, written in degrees rounded to 0.1 and then reduced modulo 180).
std::string sish_header_line();
std::string sish_event_line(const ftext<10>& date, const ftext<5>& time, float lat, float lon,
                            float depth, float strike, float dip, float rake, const float* azsr,
                            const float* plsr, int32_t isv, float sh);

}  // namespace tavrin
