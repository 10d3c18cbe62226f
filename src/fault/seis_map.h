#pragma once
// Seismotectonic map of the stored events under one nodal plane.

#include <cstdint>

#include "gral/ftext.h"

namespace tavrin {

void mapseis4(float* xd, float* yd, const float* rlong, const float* rlat, const float* depth,
              const ftext<10>* date1, const ftext<5>* time1, const float* azd1, const float* dipd1,
              const float* rakd1, int32_t n, int32_t nmax, int32_t iout, bool lsish, int32_t isub,
              int32_t inter);

}  // namespace tavrin
