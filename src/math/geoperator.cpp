/*
 * Small vector operations on packed arrays of n vectors, and 2-D point transforms (translation,
 * rotation about a centre, scaling about the origin) applied point by point.
 */
#include "math/geoperator.h"

#include <cmath>

#include "math/anglelib.h"
#include "math/matrix.h"

namespace tavrin {

void scalprodn(float* s, const float* ua, const float* va, int32_t ndim, int32_t n) {
  // Vector j starts at j*ndim, and the offset is taken in 64 bits so it cannot overflow. A
  // negative ndim is clamped to 0; with ndim <= 0 the inner loop is skipped and every s[j] is 0.
  const int32_t lead = ndim > 0 ? ndim : 0;
  for (int32_t j = 0; j < n; ++j) {
    s[j] = 0.0f;
    for (int32_t i = 0; i < ndim; ++i) {
      const int64_t e = static_cast<int64_t>(j) * lead + i;
      s[j] = s[j] + va[e] * ua[e];
    }
  }
}

void vecnorm(float* lengths, const float* vectors, int32_t ndim, int32_t n) {
  scalprodn(lengths, vectors, vectors, ndim, n);
  for (int32_t j = 0; j < n; ++j) lengths[j] = std::sqrt(lengths[j]);
}

void vsum(float* w, const float* u, const float* v, int32_t n) {
  for (int32_t i = 0; i < n; ++i) w[i] = u[i] + v[i];
}

void vecprod3d(float* wa, const float* ua, const float* va, int32_t n) {
  for (int32_t j = 0; j < n; ++j) {
    const float* u = &ua[3 * static_cast<int64_t>(j)];
    const float* v = &va[3 * static_cast<int64_t>(j)];
    float w1[3];
    // moduri wraps i+1 and i+2 into 1..3. For i = 2, {3,4} becomes {3,1}, giving w2 = u3*v1 -
    // u1*v3.
    for (int32_t i = 1; i <= 3; ++i) {
      const int32_t next[2] = {i + 1, i + 2};
      int32_t succ[2];
      moduri(succ, next, 3, 2);
      const int32_t i1 = succ[0] - 1;
      const int32_t i2 = succ[1] - 1;
      w1[i - 1] = u[i1] * v[i2] - u[i2] * v[i1];
    }
    float* w = &wa[3 * static_cast<int64_t>(j)];
    // The product is copied only after all three components are done, so wa may alias ua or va.
    for (int i = 0; i < 3; ++i) w[i] = w1[i];
  }
}

void transl2d1(float* xout, float* yout, const float* xin, const float* yin, int32_t n, float dx,
               float dy) {
  for (int32_t i = 0; i < n; ++i) {
    xout[i] = xin[i] + dx;
    yout[i] = yin[i] + dy;
  }
}

void rot2daff(float* xout, float* yout, const float* xin, const float* yin, int32_t n, float xc,
              float yc, float angle) {
  float rot[4];
  matrot2drad(rot, angle);
  // Translation part of the affine map: the centre minus its rotated image.
  const float t1 = (xc - rot[0] * xc) - rot[2] * yc;
  const float t2 = (yc - rot[1] * xc) - rot[3] * yc;
  // Each point is read into p before q is written, so outputs may be the input arrays.
  for (int32_t i = 0; i < n; ++i) {
    const float p[2] = {xin[i], yin[i]};
    float q[2];
    m22x21(q, rot, p);
    xout[i] = t1 + q[0];
    yout[i] = t2 + q[1];
  }
}

void homot02d1(float* xout, float* yout, const float* xin, const float* yin, int32_t n, float k) {
  for (int32_t i = 0; i < n; ++i) {
    xout[i] = k * xin[i];
    yout[i] = k * yin[i];
  }
}

}  // namespace tavrin
