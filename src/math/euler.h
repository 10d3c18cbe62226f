#pragma once
// Euler angles (theta, phi, psi) <-> rotation matrix se = Rz(theta) . Rx(phi) . Rz(psi), for n
// triples per call. se is a stack of column-major 3 x 3 matrices, nine floats each; angles are
// radians. n is read once; n <= 0 does nothing. ndim is the arrays' declared extent (>= n).

#include <cstdint>

namespace tavrin {

void eu2se123(float* se, const float* theta, const float* phi, const float* psi, int32_t n,
              int32_t ndim);

// phi in [0, pi], theta and psi in (-pi, pi]. An element se(3,3) a little outside [-1, 1] is
// reset to +-1 in the caller's array, with a warning frame (within 2^-20) or an error frame
// (beyond it); neither stops the run.
void se1232eu(float* theta, float* phi, float* psi, float* se, int32_t n, int32_t ndim);

}  // namespace tavrin
