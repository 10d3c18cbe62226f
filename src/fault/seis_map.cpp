#include "fault/seis_map.h"

#include "gral/fmtio.h"
#include "gral/headtail.h"
#include "gral/setup.h"
#include "gral/sio.h"

namespace tavrin {

namespace {

constexpr routine_id id_mapseis{"mapseis    ", " 7.0", "01-06-2010"};

// Saved setting: the name proposed when the map opens the plot file.
ftext<50> mapseis_plotnam{"seis.map.ps"};

}  // namespace

// Only the set-up (inter 4 and 5) stands so far; the map menu, its drawing and the stress-axis
// table come with the map subsystem, so any other inter returns at once and writes nothing
// (xd, yd and the table file stay as they are).
void mapseis4(farray<float, fps_ndim>& /*xd*/, farray<float, fps_ndim>& /*yd*/,
              const farray<float, fps_ndim>& /*rlong*/, const farray<float, fps_ndim>& /*rlat*/,
              const farray<float, fps_ndim>& /*depth*/,
              const farray<ftext<10>, fps_ndim>& /*date1*/,
              const farray<ftext<5>, fps_ndim>& /*time1*/, fspan<const float> /*azd1*/,
              fspan<const float> /*dipd1*/, fspan<const float> /*rakd1*/,
              int32_t /*n*/, int32_t /*nmax*/, int32_t /*iout*/, bool /*lsish*/, int32_t /*isub*/,
              int32_t inter) {
  if (!inter_from_defaults(inter)) return;
  submenuhead(id_mapseis);
  wrfmt(iocom.isou, "(1x,a)", {"INITIALIZING MAP PARAMETERS"});
  mapseis_plotnam = "seis.map.ps";
}

}  // namespace tavrin
