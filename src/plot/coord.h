#pragma once
// The three coordinate systems of a plot: user units of the current subplot, page centimetres
// from the lower-left corner of the page, and device points at 28.35 per centimetre
// (exactly 28.35, not 72/2.54). The transforms live in plt1blk; these routines compute them
// and convert points with them. None of them draws.

#include <cstdint>

namespace tavrin {

// Makes a subplot current (number in and out). inter 2,3: the current one; 4..7: subplot 1
// announced; even: the subplots panel; a number outside 1..35 goes through the range check.
void ssubplot(int32_t& number, int32_t inter);

void scm2de();  // page-to-device transform: 28.35 points per cm, origin (0,0) for all subplots
void sus2de();  // user-to-device transform of the current subplot from its user-to-page one
void scm2us();  // page-to-user transform of the current subplot (inverse of user-to-page)

// Point converters, n points, outputs first; an output array may be the input array.
void us2de(float* xde, float* yde, const float* xus, const float* yus, int32_t n);
void cm2de(float* xde, float* yde, const float* xcm, const float* ycm, int32_t n);
void cm2us(float* xus, float* yus, const float* xcm, const float* ycm, int32_t n);

void lengthcm2de(float& lde, float lcm);  // length in points = 28.35 x length in cm

}  // namespace tavrin
