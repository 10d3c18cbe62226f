#pragma once
// Fixed-size matrix kernels and rotation builders. Matrices are column-major blocks of floats:
// element (i, j) of an r-row matrix at [(j-1)*r + (i-1)]. Every product routine builds its
// result in a local matrix before storing it, so the output may be any of the inputs.

namespace tavrin {

void m33x33(float* a, const float* b, const float* c);  // a = b . c, 3 x 3
void m22x22(float* a, const float* b, const float* c);  // a = b . c, 2 x 2
void m22x21(float* a, const float* b, const float* c);  // a = b . c, 2 x 2 times a 2-vector
void mtrans(float* a, const float* b);                  // a = transpose of b, 3 x 3
// a = inverse of b, 2 x 2. A zero determinant shows an error frame and the stop decision; if the
// run goes on the inverse is completed with the zero determinant (infinities and NaNs).
void minv2d(float* a, const float* b);

// Rotations by +angle (radians), counter-clockwise seen from the tip of the axis in a
// right-handed frame; applied as matrix . vector they turn the vector.
void matrot2drad(float* matrix, float angle);  // 2 x 2
void xrot(float* matrix, float angle);
void yrot(float* matrix, float angle);
void zrot(float* matrix, float angle);

}  // namespace tavrin
