#pragma once
// Vector kernels on n vectors per call and 2-D affine maps of n plane points (x and y arrays).
// A set of n vectors of dimension ndim is column-major: component i of vector j at
// [(j-1)*ndim + (i-1)]. Counts are read once; n <= 0 does nothing.
//
// Aliasing: vsum, vecprod3d, transl2d1, rot2daff and homot02d1 may write over their inputs.
// scalprodn and vecnorm clear s(j) before reading vector j: s must not overlap the vectors.

#include <cstdint>

namespace tavrin {

void vecnorm(float* lengths, const float* vectors, int32_t ndim, int32_t n);
void scalprodn(float* s, const float* ua, const float* va, int32_t ndim, int32_t n);
void vsum(float* w, const float* u, const float* v, int32_t n);
void vecprod3d(float* wa, const float* ua, const float* va, int32_t n);

void transl2d1(float* xout, float* yout, const float* xin, const float* yin, int32_t n, float dx,
               float dy);
// Each point turned counter-clockwise by angle (radians) about (xc, yc), y to the left of x.
void rot2daff(float* xout, float* yout, const float* xin, const float* yin, int32_t n, float xc,
              float yc, float angle);
// Scaling by k about the origin.
void homot02d1(float* xout, float* yout, const float* xin, const float* yin, int32_t n, float k);

}  // namespace tavrin
