/*
 * Draws marker symbols. make_shape turns the magnitude of plt2blk.symboltype into offsets around a
 * centre, with radius r equal to half of plt2blk.symbolsize in device points. ussymbol converts
 * each user point to device units and adds the offsets in the device buffers of pltbuff1, which
 * serve as scratch space. The outline goes to depolygon when the type is negative and the shape
 * can be filled, and otherwise to deline. Each bar is drawn as a separate 2-point line.
 */
#include "plot/symbol.h"

#include <cmath>
#include <cstdint>

#include "gral/farray.h"
#include "math/anglelib.h"
#include "plot/coord.h"
#include "plot/path.h"
#include "plot/plt.h"
#include "plot/polygon.h"

namespace tavrin {

namespace {

// Offsets of one shape: a closed outline (xs1, ys1) and up to four stroked pieces of 2 points.
struct shape {
  // The outline offsets are 1-based; circle20 uses all 20 slots, and the last point repeats the
  // first to close the outline.
  farray<float, 20> xs1;
  farray<float, 20> ys1;
  int32_t n1 = 0;         // points of the outline, 0 for none
  bool fillable = false;  // the outline may go through the polygon call
  farray<float, 10> xs2;  // bars: pairs (2k-1, 2k)
  farray<float, 10> ys2;
  // Type 17 uses all 10 entries of xs2 and ys2 with its 5 bars.
  int32_t nbars = 0;
};

// Bar number nbars (counting from 0) takes entries 2k+1 and 2k+2; for example, the second bar
// fills entries 3 and 4.
void add_bar(shape& s, float x1, float y1, float x2, float y2) {
  const int32_t k = 2 * s.nbars;
  s.xs2(k + 1) = x1;
  s.ys2(k + 1) = y1;
  s.xs2(k + 2) = x2;
  s.ys2(k + 2) = y2;
  ++s.nbars;
}

void circle20(shape& s, float r) {
  // The step is 360/19 degrees, so point 20 lies at 360° on top of point 1 and closes the circle.
  const float step = rad(360.0f / 19.0f);
  for (int32_t k = 1; k <= 20; ++k) {
    const float a = static_cast<float>(k - 1) * step;
    s.xs1(k) = r * std::cos(a);
    s.ys1(k) = r * std::sin(a);
  }
  s.n1 = 20;
  s.fillable = true;
}

shape make_shape(int32_t t, float r) {
  shape s;
  // c is r·cos 45° for the diagonals; sx and hr are r·cos 30° and r·sin 30° for spokes at ±30°
  // from the horizontal.
  const float c = 0.70710677f * r;
  const float sx = 0.8660254f * r;
  const float hr = 0.5f * r;
  // A regular polygon with t corners, the first at the top, and t + 1 points. For example, t = 4
  // puts corners at 90°, 180°, 270°, 360° and repeats 90°, so the square stands on a corner.
  if (t >= 3 && t <= 9) {
    const float a0 = rad(90.0f);
    const float step = rad(360.0f / static_cast<float>(t));
    for (int32_t k = 1; k <= t + 1; ++k) {
      const float a = a0 + static_cast<float>(k - 1) * step;
      s.xs1(k) = r * std::cos(a);
      s.ys1(k) = r * std::sin(a);
    }
    s.n1 = t + 1;
    s.fillable = true;
  } else if (t == 10) {
    // A bar of zero length at the centre.
    add_bar(s, 0.0f, 0.0f, 0.0f, 0.0f);
  } else if (t == 11) {
    add_bar(s, -r, 0.0f, r, 0.0f);
  } else if (t == 12) {
    add_bar(s, 0.0f, -r, 0.0f, r);
  } else if (t == 13) {
    add_bar(s, -r, 0.0f, r, 0.0f);
    add_bar(s, 0.0f, -r, 0.0f, r);
  } else if (t == 14) {
    add_bar(s, c, c, -c, -c);
    add_bar(s, -c, c, c, -c);
  } else if (t == 15) {
    // Three lines through the centre at 30°, 90° and 150°.
    add_bar(s, sx, hr, -sx, -hr);
    add_bar(s, 0.0f, r, 0.0f, -r);
    add_bar(s, -sx, hr, sx, -hr);
  } else if (t == 16) {
    // Three spokes from the centre pointing at −30°, 90° and 210°.
    add_bar(s, 0.0f, 0.0f, sx, -hr);
    add_bar(s, 0.0f, 0.0f, 0.0f, r);
    add_bar(s, 0.0f, 0.0f, -sx, -hr);
  } else if (t == 17) {
    const float c54 = r * std::cos(rad(54.0f));
    const float s54 = r * std::sin(rad(54.0f));
    const float c18 = r * std::cos(rad(18.0f));
    const float s18 = r * std::sin(rad(18.0f));
    // Five spokes 72° apart, at −54°, 18°, 90°, 162° and 234°.
    add_bar(s, 0.0f, 0.0f, c54, -s54);
    add_bar(s, 0.0f, 0.0f, c18, s18);
    add_bar(s, 0.0f, 0.0f, 0.0f, r);
    add_bar(s, 0.0f, 0.0f, -c18, s18);
    add_bar(s, 0.0f, 0.0f, -c54, -s54);
  } else if (t >= 20 && t <= 23) {
    circle20(s, r);
    if (t == 20) add_bar(s, 0.0f, 0.0f, 0.0f, 0.0f);
    if (t == 22 || t == 23) add_bar(s, 0.0f, -r, 0.0f, r);
    if (t == 21 || t == 23) add_bar(s, -r, 0.0f, r, 0.0f);
  } else if (t == 40) {
    // An upright square whose half side is r/√2, which puts its corners on the circle of radius r.
    const float d = r / 1.4142135f;
    const float xs[5] = {d, -d, -d, d, d};
    const float ys[5] = {d, d, -d, -d, d};
    for (int32_t k = 1; k <= 5; ++k) {
      s.xs1(k) = xs[k - 1];
      s.ys1(k) = ys[k - 1];
    }
    s.n1 = 5;
    s.fillable = true;
  } else {
    // Every other magnitude, including 0, 1, 2, 18, 19 and anything above 40, draws a circle.
    circle20(s, r);
  }
  return s;
}

}  // namespace

void ussymbol(const float* x, const float* y, int32_t n) {
  if (n <= 0) return;
  const int32_t type = plt2blk.symboltype;
  // The magnitude picks the shape. -2^31 has none in 32 bits: it is an unknown shape like any
  // other large type, the circle (0), still filled for its sign.
  const int32_t t = type == INT32_MIN ? 0 : (type < 0 ? -type : type);
  float diam = 0.0f;
  lengthcm2de(diam, plt2blk.symbolsize);
  // For example, a size of 0.4 cm gives a diameter of about 11.3 points and r of about 5.7.
  const float r = 0.5f * diam;
  const shape s = make_shape(t, r);
  // At most 20 outline points or 2 bar points are written per call, starting at index 0.
  float* xb = pltbuff1.xdevbuff.data();
  float* yb = pltbuff1.ydevbuff.data();
  for (int32_t i = 0; i < n; ++i) {
    float xc = 0.0f;
    float yc = 0.0f;
    // Only the centre is converted from user units; the offsets are added afterwards, so the size
    // stays the same on the page in every subplot.
    us2de(&xc, &yc, &x[i], &y[i], 1);
    if (s.n1 > 0) {
      for (int32_t k = 1; k <= s.n1; ++k) {
        xb[k - 1] = xc + s.xs1(k);
        yb[k - 1] = yc + s.ys1(k);
      }
      // A negative type fills outlines only; the circles of types 20..23 are filled, while their
      // bars are still stroked.
      if (s.fillable && type < 0) {
        depolygon(xb, yb, s.n1);
      } else {
        deline(xb, yb, s.n1);
      }
    }
    // Bars and marks are always stroked, whatever the sign of the type.
    for (int32_t b = 0; b < s.nbars; ++b) {
      xb[0] = xc + s.xs2(2 * b + 1);
      yb[0] = yc + s.ys2(2 * b + 1);
      xb[1] = xc + s.xs2(2 * b + 2);
      yb[1] = yc + s.ys2(2 * b + 2);
      deline(xb, yb, 2);
    }
  }
}

}  // namespace tavrin
