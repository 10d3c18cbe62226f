#pragma once
// Planes and axes of a focal mechanism on a stereonet already framed and scaled (the net is the
// unit circle in user units): lower-hemisphere great circles of planes given by strike and dip,
// and axes given by azimuth and plunge marked by a symbol, a radial line or a radial arrow.
// Radians; every point goes through the current stereonet projection.

#include <cstdint>

namespace tavrin {

struct dspgcbk_rec {
  int32_t npgc = 0;  // points per great circle
  void clear() { npgc = 0; }
};
struct dspaxbk_rec {
  int32_t istd = 0;  // type of an axis pointing down or horizontal: symbol, 100 line, 101 arrow
  int32_t ialt = 0;  // symbol type of an axis pointing up, drawn at its antipode
  void clear() { *this = dspaxbk_rec{}; }
};
extern dspgcbk_rec dspgcbk;
extern dspaxbk_rec dspaxbk;

// Points per great circle (in/out): 2,3 stored; 4,5 40 announced; even the menu; always stored
// (0 and 1 without a range check).
void sdspgc(int32_t& npgc, int32_t inter);
// The great circles of n planes, each one polyline through the shared curve buffers. A plane
// whose strike or dip is not finite draws nothing.
void dspgcfadn(const float* strike, const float* dip, int32_t n);
// Axis symbols (in/out): 0 and 200 first reset out-of-range values with a warning; 2,3 stored;
// 4,5 defaults (1, -1) announced; even the menu; stored except for 200.
void sdspaxsymb(int32_t& istd, int32_t& ialt, int32_t inter);
// n axes with the stored symbols; an upward axis is drawn at its antipode. An axis whose
// azimuth or plunge is not finite draws nothing. The symbol type is given back as found.
void dspaxfapn2(const float* az, const float* pl, int32_t n);

}  // namespace tavrin
