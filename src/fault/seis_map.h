#pragma once
// Seismotectonic map of the stored events under one nodal plane.

#include <cstdint>
#include <string>

#include "fault/seis.h"
#include "gral/farray.h"
#include "gral/ftext.h"

namespace tavrin {

// The store's arrays as the main program passes them, with the count n of events in use and
// the capacity nmax: the map indexes them 1-based with their bounds checked, and writes only xd
// and yd. azd1, dipd1 and rakd1 are one column (one nodal plane) of the store's plane arrays,
// each an array of the capacity's length. inter 4 or 5: the set-up only.
void mapseis4(farray<float, fps_ndim>& xd, farray<float, fps_ndim>& yd,
              const farray<float, fps_ndim>& rlong, const farray<float, fps_ndim>& rlat,
              const farray<float, fps_ndim>& depth, const ftext_array<10, fps_ndim>& date1,
              const ftext_array<5, fps_ndim>& time1, fspan<const float> azd1,
              fspan<const float> dipd1, fspan<const float> rakd1, int32_t n, int32_t nmax,
              int32_t iout, bool lsish, int32_t isub, int32_t inter);

// The two lines of the stress-axis table, 109 columns each: the header that opens every map
// run, and one event (the values as the map received them, degrees and km; azsr and plsr the
// three principal axes in radians, s1 first; isv the regime index's magnitude; sh the SHmax
// azimuth in radians, written in degrees rounded to 0.1 and then reduced modulo 180).
std::string sish_header_line();
std::string sish_event_line(const ftext<10>& date, const ftext<5>& time, float lat, float lon,
                            float depth, float strike, float dip, float rake, const float* azsr,
                            const float* plsr, int32_t isv, float sh);

}  // namespace tavrin
