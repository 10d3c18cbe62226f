#pragma once
// Set-ups of the projection parameters, the map origin and the oblique centre (records llpparam,
// llorig of projection/projstate.h and a2b of math/coordchge.h). Values are degrees in the
// arguments and dialogues, radians in the records.
//
// inter 0, 1 start from the caller's value, 2, 3 from the stored one, 4, 5 from the default
// (announced at every output level); even values run the dialogue; every value stores. On
// return the arguments hold the values set, in degrees.

#include <cstdint>

namespace tavrin {

// The map origin (default 0 E, 45 N); stores its projection under the code and parameters in
// force as the offsets x0, y0, so the origin lands on (0, 0). An origin at which the projection
// has no finite value is refused: a typed one is asked again; one the set-up starts from (the
// stored origin after a change of code, a caller's value) gives way to a regular origin of the
// code in force (the previous origin, the start-up origin or the code's centre), named in a
// warning frame, so that the offsets in force always belong to the code in force. The typed
// latitude lies in [-90, 90].
void sllorig(float& lon, float& lat, int32_t inter);

void slong1(float& v, int32_t inter);  // word 1, central longitude (default 0)
void slong2(float& v, int32_t inter);  // word 2, second longitude (default 0)
void slat1(float& v, int32_t inter);   // word 3, first latitude (default 30)
void slat2(float& v, int32_t inter);   // word 4, second latitude (default 60)
// Word 8, central angle (default 180). Under the perspective codes 11 and 12 the dialogue takes
// an angle of view only inside (0, 180) degrees.
void sangle1(float& v, int32_t inter);

// The centre of the oblique projections (default 0 E, 45 N, a typed latitude in [-90, 90]),
// kept between calls; the matrix ab is rebuilt at every call so that the centre becomes the pole
// of the turned frame, its meridian toward the south longitude 0 and the east longitude 90
// degrees.
void soblique(float& lon, float& lat, int32_t inter);

}  // namespace tavrin
