#pragma once
// The three coordinate systems of a plot: user units of the current subplot, page centimetres
// from the lower-left corner of the page, and device points at 28.35 per centimetre
// (exactly 28.35, not 72/2.54). The transforms live in plt1blk; these routines compute them
// and convert points with them. None of them draws.

#include <cstdint>

namespace tavrin {

// The six values of a user-to-page transform in the order of sus2cm1 and its dialogue: the page
// position (cm) of the user origin, then the matrix (cm per user unit), page x = xcm0 + xx u +
// xy v, page y = ycm0 + yx u + yy v.
struct page_transform {
  float xcm0 = 0.0f, ycm0 = 0.0f, xx = 0.0f, xy = 0.0f, yx = 0.0f, yy = 0.0f;
};

// The one routine that sets a subplot's scaling: stores the user-to-page transform of subplot k
// (1..35) and derives at once, for that subplot, its user-to-device transform (with the
// page-to-device one in force) and its page-to-user inverse, whether the plot file is open or
// not. A stored transform and its derived forms thus never disagree: derived only while the plot
// file was open, a scaling set by hand before the file was opened kept an inverse of zero (the
// map's stress symbols, measured in page cm through cm2us, came out of length 0), and one set
// after a fitted map with the file closed kept the fit's. A singular matrix is reported by the
// inversion and the subplot keeps the inverse it had. The scaling set-up (sus2cm1, sus2cm3, so
// the dialogue, the map's fit and fallback, the modules' start-up, the sheets and the
// plot-parameters reset) stores through it; scm2de renews the device forms of all 35 subplots.
// Nothing else writes us0tocm, ustocm, us0tode, ustode, cm0tous or cmtous.
void set_subplot_scaling(int32_t k, const page_transform& t);

// Makes a subplot current (number in and out). inter 2,3: the current one; 4..7: subplot 1
// announced; even: the subplots panel; a number outside 1..35 goes through the range check.
void ssubplot(int32_t& number, int32_t inter);

// Page-to-device transform: 28.35 points per cm, origin (0,0) for all subplots; the
// user-to-device transforms of all 35 subplots follow it at once.
void scm2de();

// Point converters, n points, outputs first; an output array may be the input array.
void us2de(float* xde, float* yde, const float* xus, const float* yus, int32_t n);
void cm2de(float* xde, float* yde, const float* xcm, const float* ycm, int32_t n);
void cm2us(float* xus, float* yus, const float* xcm, const float* ycm, int32_t n);

void lengthcm2de(float& lde, float lcm);  // length in points = 28.35 x length in cm

}  // namespace tavrin
