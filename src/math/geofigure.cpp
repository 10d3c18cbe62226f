#include "math/geofigure.h"

#include <algorithm>

#include "gral/check.h"

namespace tavrin {

namespace {

// Correctly rounded quotients of exact operands: the singles nearest the fractions of 14.
constexpr float f6o14 = 6.0f / 14.0f;
constexpr float f5o14 = 5.0f / 14.0f;
constexpr float f3o14 = 3.0f / 14.0f;
constexpr float f1o14 = 1.0f / 14.0f;
constexpr float f15o14 = 1.5f / 14.0f;

// Checks the capacity and stores the first min(count, n) points of the outline. np ends as
// the number of points stored: a caller that goes on past the stop decision must never be
// told of points beyond the end of its arrays.
void store_outline(float* x1, float* y1, int32_t& np, int32_t n, const float* x, const float* y,
                   int32_t count, std::string_view name) {
  np = count;
  int32_t ierr = 0;
  cinmax(np, n, name, "plot array dimension", ierr);
  const int32_t m = std::max(0, std::min(count, n));
  for (int32_t i = 0; i < m; ++i) {
    x1[i] = x[i];
    y1[i] = y[i];
  }
  np = m;
}

}  // namespace

void arrow2d(float* x1, float* y1, int32_t& np, int32_t n) {
  float x[7] = {0.0f, f6o14, f5o14, 1.0f};
  float y[7] = {0.0f, f3o14, f1o14, f15o14};
  for (int i = 5; i <= 7; ++i) {  // points 5..7 mirror points 4..2 in the x axis
    x[i - 1] = x[9 - i - 1];
    y[i - 1] = -y[9 - i - 1];
  }
  store_outline(x1, y1, np, n, x, y, 7, "arrow2d    ");
}

void rectangle1(float* x1, float* y1, int32_t& np, int32_t n) {
  float x[4] = {0.0f, 1.0f};
  float y[4] = {-f15o14};
  y[1] = y[0];
  x[2] = x[1];
  y[2] = -y[1];
  x[3] = x[0];
  y[3] = -y[0];
  store_outline(x1, y1, np, n, x, y, 4, "rectangle1 ");
}

}  // namespace tavrin
