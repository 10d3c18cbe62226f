#include "fault/faultlib.h"

#include <cmath>

#include "math/anglelib.h"
#include "math/euler.h"
#include "math/matrix.h"

namespace tavrin {

namespace {

// sg0 = Rz(strike) . (Rx(dip) . (Rz(-rake) . Ry(beta))), innermost product first. The first
// three factors are the plane's frame (slip, third axis, normal as columns); Ry(beta) turns slip
// and normal about the third axis, which stays as s2.
void axes_matrix(float* sg0, float strike, float dip, float rake, float beta) {
  float rzr[9], rxd[9], rzs[9], ryb[9];
  zrot(rzr, -rake);
  xrot(rxd, dip);
  zrot(rzs, strike);
  yrot(ryb, beta);
  m33x33(sg0, rzr, ryb);
  m33x33(sg0, rxd, sg0);
  m33x33(sg0, rzs, sg0);
}

}  // namespace

void nodalpladrrad(float& strike2, float& dip2, float& rake2, float strike1, float dip1,
                   float rake1) {
  const float psi1 = -rake1;
  float eg1[9];
  eu2se123(eg1, &strike1, &dip1, &psi1, 1, 1);
  // Columns of eg1: slip vector, third axis, normal. Plane 2 swaps slip and normal, turning the
  // new normal downward (eg2(3,3) >= 0); the third axis changes sign so that eg2 stays a rotation.
  float eg2[9];
  const bool down = eg1[2] >= 0.0f;  // eg1(3,1); -0 counts as >= 0, a NaN does not
  for (int r = 0; r < 3; ++r) {
    eg2[3 + r] = -eg1[3 + r];
    if (down) {
      eg2[r] = eg1[6 + r];
      eg2[6 + r] = eg1[r];
    } else {
      eg2[r] = -eg1[6 + r];
      eg2[6 + r] = -eg1[r];
    }
  }
  float psi2 = 0.0f;
  se1232eu(&strike2, &dip2, &psi2, eg2, 1, 1);
  rake2 = -psi2;
}

void nodalpladrdeg(float& strike2, float& dip2, float& rake2, float strike1, float dip1,
                   float rake1) {
  float s = rad(strike1);
  float d = rad(dip1);
  float r = rad(rake1);
  nodalpladrrad(s, d, r, s, d, r);
  strike2 = deg(s);
  dip2 = deg(d);
  rake2 = deg(r);
}

void fsadr2steff(float* azsr, float* plsr, float strike, float dip, float rake, float phi) {
  const float beta = 0.5f * phi - anglerad.pio4;
  float sg0[9];
  axes_matrix(sg0, strike, dip, rake, beta);
  for (int k = 0; k < 3; ++k) {
    xy2t(&azsr[k], &sg0[3 * k], &sg0[3 * k + 1], 1);
    plsr[k] = std::asin(sg0[3 * k + 2]);
  }
}

void seffapfadrrad(float* azsr, float* plsr, float strike, float dip, float rake, float phi) {
  const float beta = (0.5f * phi + trig.pio4) - trig.pio2;
  float sg0[9];
  axes_matrix(sg0, strike, dip, rake, beta);
  for (int k = 0; k < 3; ++k) {
    azsr[k] = panglerad(sg0[3 * k], sg0[3 * k + 1]);
    plsr[k] = std::asin(sg0[3 * k + 2]);
  }
}

}  // namespace tavrin
