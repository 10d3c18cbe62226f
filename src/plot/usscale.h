#pragma once
// Set-up of the user-to-page transform of a subplot: directly as an affine map (sus2cm1) or by
// fitting a user window into a frame on the page (sus2cm3), with their "CONVERSION SET UP"
// dialogues. inter 0,1 the caller's values, 2,3 the stored ones, 4,5 the defaults, 6,7 the
// defaults for all 35 subplots; an even inter runs the dialogue. While the plot file is open
// the derived transforms of the current subplot are recomputed. The sus2cm1 dialogue refuses
// values beyond 3.49e6 (cm, or cm per user unit: the plot file's largest coordinate) or not a
// number, which would leave no finite page coordinate, and asks again; then it refuses the six
// values together when they send a corner of the subplot's box (the user units its drawing
// covers) beyond 3.49e6 cm, or when the matrix has no inverse (xx yy - xy yx = 0), and asks the
// six again from the values it started with.

#include <cstdint>

namespace tavrin {

// The user units a subplot's drawing covers, as its caller knows them.
struct user_box {
  float xmin = -1.0f;
  float xmax = 1.0f;
  float ymin = -1.0f;
  float ymax = 1.0f;
};
// One user unit around the user origin: the box of a caller that declares none.
inline constexpr user_box unit_box{};

void sus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy, int32_t inter,
             const user_box& box = unit_box);
void sus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax,
             float& yumin, float& yumax, int32_t& ixy, int32_t inter);

void mus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy,
             const user_box& box = unit_box);
void mus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax,
             float& yumin, float& yumax, int32_t& ixy);

}  // namespace tavrin
