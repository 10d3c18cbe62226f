#pragma once
// The event store: the catalogue of focal mechanisms currently loaded, one global record in
// static storage. Event k is entry k of every array, k = 1..ndata; entries above ndata hold
// leftovers of earlier readings and are never read. Only the catalogue reader writes it (the
// map module writes xd and yd); the writer and the listing read it directly, and the sheet and
// map modules receive its arrays with the capacity and the count.

#include <cstdint>

#include "gral/farray.h"
#include "gral/ftext.h"
#include "gral/ftext_array.h"

namespace tavrin {

inline constexpr int32_t fps_ndim = 60000;  // capacity of the store

struct fpsblk_rec {
  int32_t ndata = 0;   // number of stored events, 0..fps_ndim
  int32_t idtype = 0;  // data type of the stored events: 0 none, 1 FPFIT, 2 HASH
  farray<int32_t, fps_ndim> iyear1;
  farray<int32_t, fps_ndim> imonth1;
  farray<int32_t, fps_ndim> iday1;
  farray<int32_t, fps_ndim> ihour1;
  farray<int32_t, fps_ndim> imn1;
  farray<int32_t, fps_ndim> isp1;    // FPFIT count of readings
  farray<int32_t, fps_ndim> ipick1;  // number of polarities
  farray<int32_t, fps_ndim> ipick2;  // HASH number of S/P ratios
  farray<int32_t, fps_ndim> id1;     // event identifier
  farray<float, fps_ndim> sec1;
  farray<float, fps_ndim> ratio1;  // FPFIT ratio; HASH S/P misfit
  farray<float, fps_ndim> rlat1;   // decimal degrees, north positive
  farray<float, fps_ndim> rlong1;  // decimal degrees, east positive
  farray<float, fps_ndim> depth1;  // km, positive downward
  farray<float, fps_ndim> rmag1;
  farray<float, fps_ndim> azgap1;
  farray<float, fps_ndim> dnst1;
  farray<float, fps_ndim> rmstt;
  // Nodal planes, degrees: column 1 the record's fault plane (an FPFIT strike is its dip
  // direction - 90, not reduced modulo 360), column 2 the computed auxiliary plane.
  farray2<float, fps_ndim, 2> strike1;
  farray2<float, fps_ndim, 2> dip1;
  farray2<float, fps_ndim, 2> rake1;
  farray<float, fps_ndim> estrike1;
  farray<float, fps_ndim> edip1;
  farray<float, fps_ndim> erake1;
  farray<float, fps_ndim> exy1;
  farray<float, fps_ndim> ez1;
  farray<float, fps_ndim> qual1;
  farray<float, fps_ndim> qual2;
  farray<float, fps_ndim> qual3;
  farray<float, fps_ndim> xd;  // projected map positions, written by the map module only
  farray<float, fps_ndim> yd;
  farray<char, fps_ndim> cmtyp1;  // FPFIT magnitude type
  farray<char, fps_ndim> cflag1;  // FPFIT convergence flag, HASH quality letter
  farray<char, fps_ndim> cflag2;  // FPFIT multiple-solution flag
  // The texts read blank until an event is stored in their slot (see ftext_array).
  ftext_array<10, fps_ndim> cdate1;    // yyyy-mm-dd
  ftext_array<5, fps_ndim> ctime1;     // hh:mm
  ftext_array<16, fps_ndim> fpslabel;  // date, one blank, time

  // Back to the start-up state field by field (never through a whole temporary record, which
  // would not fit on the stack).
  void clear();
};

extern fpsblk_rec fpsblk;

// Builds cdate1(k), ctime1(k) and fpslabel(k) from the date and time fields of entry k, in
// that order. A value that does not fit its place fills it with asterisks.
void fps_event_texts(int32_t k);

}  // namespace tavrin
