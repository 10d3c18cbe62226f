#pragma once
// Focal-mechanism sheets: one stereonet per stored event, in columns (fpsseis3) or 20 to a page
// (fpsbchbll). Arrays are the event store's columns (degrees unless angle_unit says radians).

#include <cstdint>

#include "gral/ftext.h"

namespace tavrin {

void fpsseis3(const float* azd1, const float* dipd1, const float* rakd1, const float* azd2,
              const float* dipd2, const float* rakd2, const ftext<16>* label0, int32_t ndim,
              int32_t ndata, int32_t isub, int32_t inter);

void fpsbchbll(const float* azd1, const float* dipd1, const float* rakd1, const float* azd2,
               const float* dipd2, const float* rakd2, const ftext<16>* label0, int32_t ndim,
               int32_t ndata, int32_t isub, int32_t iunit, int32_t inter);

}  // namespace tavrin
