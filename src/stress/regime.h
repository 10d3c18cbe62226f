#pragma once
// Stress regime and SHmax azimuth of events, from the three principal axes s1, s2, s3 of a
// nodal plane (azimuth clockwise from north, plunge positive downward, radians, as
// fsadr2steff gives them), and the console table of the events whose vertical axis is not
// identified. No state is kept between calls; arrays hold n events, event i at [i-1].

#include <cstdint>

namespace tavrin {

// isv(i): 1, 2 or 3 for the steepest axis (s1 before s2 before s3 among equal plunges, equal
// meaning within 1e-5 rad; the flattest axis is chosen by the same rule),
// negated when plmin (radians) is strictly greater than that plunge, 0 when no axis is steeper
// than horizontal. sh(i): SHmax azimuth in [0, 2pi), or NaN when the axes give none (plunges
// that are not numbers): an event never inherits the value sh(i) held on entry.
// Plunge magnitudes above pi/2 + 1e-5 are reported and taken as that bound. The axis arrays
// are only read.
void siap2sv(float* sh, int32_t* isv, const float* az1, const float* pl1, const float* az2,
             const float* pl2, const float* az3, const float* pl3, float plmin, int32_t n);

// The table on unit iunit: on unit 6 the header between two rules with "|" between fields, on
// any other unit only the header with TABs; then one row per event whose isv is outside 1..3,
// angles in degrees. Changes nothing.
void writepbsv(const float* sh, const int32_t* isv, const float* az1, const float* pl1,
               const float* az2, const float* pl2, const float* az3, const float* pl3, int32_t n,
               int32_t iunit);

// The two halves of writepbsv, for a caller that feeds the table one event at a time: the
// header (with its rules on unit 6) once, then the rows of each call, numbered nbefore + i so
// that "data nb" names the event in the caller's own count.
void writepbsv_header(int32_t iunit);
void writepbsv_rows(const float* sh, const int32_t* isv, const float* az1, const float* pl1,
                    const float* az2, const float* pl2, const float* az3, const float* pl3,
                    int32_t n, int32_t iunit, int32_t nbefore);

}  // namespace tavrin
