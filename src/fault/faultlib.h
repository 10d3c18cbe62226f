#pragma once
// Fault-plane mechanics: the second nodal plane of a focal mechanism and the principal axes of a
// plane and its slip. Conventions (Aki and Richards): north-east-down frame; strike clockwise
// from north with the plane dipping to its right; dip from the horizontal; rake in the plane from
// the strike direction to the slip vector, positive toward up-dip. Need trigoset to have run.

namespace tavrin {

// Radians. strike2 in (-pi, pi], dip2 in [0, pi/2], rake2 in [-pi, pi) (single-precision ends of
// the polar angle aside). Inputs are taken by value, so an output may be the caller's input.
void nodalpladrrad(float& strike2, float& dip2, float& rake2, float strike1, float dip1,
                   float rake1);
// The same in degrees; strike2 is not reduced into [0, 360).
void nodalpladrdeg(float& strike2, float& dip2, float& rake2, float strike1, float dip1,
                   float rake1);

// Azimuths azsr(3) in (-pi, pi] and plunges plsr(3) in [-pi/2, pi/2] (not turned into the lower
// hemisphere) of s1, s2, s3; with phi = 0 these are the P, null and T axes. Radians.
void fsadr2steff(float* azsr, float* plsr, float strike, float dip, float rake, float phi);
// The older form of the same; bit-identical for phi = 0.
void seffapfadrrad(float* azsr, float* plsr, float strike, float dip, float rake, float phi);

}  // namespace tavrin
