#include "math/matrix.h"

#include <cmath>

#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/sio.h"
#include "gral/units.h"

namespace tavrin {

namespace {

// Row i, column j (1-based) of a column-major matrix with r rows.
constexpr int at(int i, int j, int r) { return (j - 1) * r + (i - 1); }

// a = b . c for r x k times k x m; the sum starts at 0 and takes the products for k in order.
template <int R, int K, int M>
void product(float* a, const float* b, const float* c) {
  float aa[R * M];
  for (int i = 1; i <= R; ++i) {
    for (int j = 1; j <= M; ++j) {
      float s = 0.0f;
      for (int k = 1; k <= K; ++k) s = s + b[at(i, k, R)] * c[at(k, j, K)];
      aa[at(i, j, R)] = s;
    }
  }
  for (int e = 0; e < R * M; ++e) a[e] = aa[e];
}

}  // namespace

void m33x33(float* a, const float* b, const float* c) { product<3, 3, 3>(a, b, c); }

void m22x22(float* a, const float* b, const float* c) { product<2, 2, 2>(a, b, c); }

void m22x21(float* a, const float* b, const float* c) { product<2, 2, 1>(a, b, c); }

void mtrans(float* a, const float* b) {
  float aa[9];
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) aa[at(i, j, 3)] = b[at(j, i, 3)];
  for (int e = 0; e < 9; ++e) a[e] = aa[e];
}

void minv2d(float* a, const float* b) {
  const float det = b[at(2, 2, 2)] * b[at(1, 1, 2)] - b[at(1, 2, 2)] * b[at(2, 1, 2)];
  if (det == 0.0f) {
    constexpr routine_id id_minv2d{"minv2d     ", " 1.2", "05-12-2005"};
    errorhead(id_minv2d, frame_each_time);
    wrfmt(iocom.isou, "(5(1x,a,1x,g15.3))", {"det(B) =", det});
    wrfmt(iocom.isou, "(5(1x,a,1x,g15.3))",
          {"b(1,1) =", b[at(1, 1, 2)], "b(1,2) =", b[at(1, 2, 2)]});
    wrfmt(iocom.isou, "(5(1x,a,1x,g15.3))",
          {"b(2,1) =", b[at(2, 1, 2)], "b(2,2) =", b[at(2, 2, 2)]});
    wrfmt(iocom.isou, "(5(1x,a))", {"=> Cannot Invert B"});
    // A singular user-to-centimetre map leaves nothing sound to draw: stopping is advised.
    errorstop(1);
  }
  float aa[4];
  aa[at(1, 1, 2)] = b[at(2, 2, 2)];
  aa[at(2, 1, 2)] = -b[at(2, 1, 2)];
  aa[at(1, 2, 2)] = -b[at(1, 2, 2)];
  aa[at(2, 2, 2)] = b[at(1, 1, 2)];
  for (int e = 0; e < 4; ++e) a[e] = aa[e] / det;
}

// The cosine is stored once for both diagonal places and the sine once with its negation, so
// every matrix is exactly antisymmetric off the diagonal (a zero angle gives -0 there).
void matrot2drad(float* matrix, float angle) {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  matrix[at(1, 1, 2)] = c;
  matrix[at(2, 1, 2)] = s;
  matrix[at(1, 2, 2)] = -s;
  matrix[at(2, 2, 2)] = c;
}

void xrot(float* matrix, float angle) {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  const float m[9] = {1.0f, 0.0f, 0.0f, 0.0f, c, s, 0.0f, -s, c};
  for (int e = 0; e < 9; ++e) matrix[e] = m[e];
}

void yrot(float* matrix, float angle) {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  const float m[9] = {c, 0.0f, -s, 0.0f, 1.0f, 0.0f, s, 0.0f, c};
  for (int e = 0; e < 9; ++e) matrix[e] = m[e];
}

void zrot(float* matrix, float angle) {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  const float m[9] = {c, s, 0.0f, -s, c, 0.0f, 0.0f, 0.0f, 1.0f};
  for (int e = 0; e < 9; ++e) matrix[e] = m[e];
}

}  // namespace tavrin
