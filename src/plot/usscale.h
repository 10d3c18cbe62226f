#pragma once
// Set-up of the user-to-page transform of a subplot: directly as an affine map (sus2cm1) or by
// fitting a user window into a frame on the page (sus2cm3), with their "CONVERSION SET UP"
// dialogues. inter 0,1 the caller's values, 2,3 the stored ones, 4,5 the defaults, 6,7 the
// defaults for all 35 subplots; an even inter runs the dialogue. Each subplot's transform is
// stored through set_subplot_scaling, which derives its device form and its inverse at once,
// whether the plot file is open or not.
//
// The sus2cm1 dialogue refuses values beyond 3.49e6 (cm, or cm per user unit: the plot file's
// largest coordinate) or not a number, which would leave no finite page coordinate, and asks
// again; then it refuses the six values together when they send a corner of the subplot's box
// (the user units its drawing covers) beyond 3.49e6 cm, or when the matrix has no inverse
// (xx yy - xy yx = 0), and asks the six again from the values it started with. sus2cm3 keeps
// the transform the subplot has, with a warning, for a window that is empty or whose fit fails
// the same rule over the window (a window of 1e30 units gives factors whose product, the
// determinant, is 0 in floats).

#include <cstdint>

#include "plot/coord.h"  // page_transform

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

// What the plot file makes of a transform over a box (a pure check; nothing is printed): the
// page coordinates (cm) of the box's corners farthest out on each axis, and the determinant of
// the matrix as the page-to-user inversion forms it. The transform is sound when both reaches
// lie within the plot file's largest coordinate (3.49e6 cm) and the inverse is finite. The
// scaling dialogue, the window fit (sus2cm3) and the map before each drawing apply this one
// rule.
struct page_reach {
  float x = 0.0f, y = 0.0f;  // NaN when a corner has no page coordinate
  float det = 0.0f;
  bool inside = false;   // both reaches within +-3.49e6 cm
  bool inverse = false;  // det nonzero and every quotient of the inverse finite
  bool sound() const { return inside && inverse; }
};
page_reach page_reach_of(const page_transform& t, const user_box& box);

// The lines that say why a transform is not sound (between the caller's head and its
// consequence line): the box and its reaches when it leaves the plot file, the determinant
// when there is no inverse.
void write_page_reach_faults(const page_reach& r, const user_box& box);

// The stored user-to-page transform of subplot k (1..35).
page_transform subplot_transform(int32_t k);

// The six values as one page_transform (in and out), as the modules hold them.
void sus2cm1(page_transform& t, int32_t inter, const user_box& box = unit_box);
void sus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy, int32_t inter,
             const user_box& box = unit_box);
void sus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax,
             float& yumin, float& yumax, int32_t& ixy, int32_t inter);

void mus2cm1(page_transform& t, const user_box& box = unit_box);
void mus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy,
             const user_box& box = unit_box);
void mus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax,
             float& yumin, float& yumax, int32_t& ixy);

}  // namespace tavrin
