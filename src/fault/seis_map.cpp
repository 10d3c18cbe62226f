#include "fault/seis_map.h"

#include "gral/headtail.h"
#include "gral/sio.h"
#include "gral/units.h"

namespace tavrin {

namespace {

// Saved setting: the name proposed when the map opens the plot file.
ftext<50> mapseis_plotnam{"seis.map.ps"};

}  // namespace

// Only the set-up (modes 4 and 5) stands so far; the map menu, its drawing and the stress-axis
// table come with the map subsystem, so any other mode returns at once and writes nothing
// (xd, yd and the table file stay as they are).
void mapseis4(float* /*xd*/, float* /*yd*/, const float* /*rlong*/, const float* /*rlat*/,
              const float* /*depth*/, const ftext<10>* /*date1*/, const ftext<5>* /*time1*/,
              const float* /*azd1*/, const float* /*dipd1*/, const float* /*rakd1*/, int32_t /*n*/,
              int32_t /*nmax*/, int32_t /*iout*/, bool /*lsish*/, int32_t /*isub*/, int32_t inter) {
  if (inter != 4 && inter != 5) return;
  submenuhead("mapseis    ", " 7.0", "01-06-2010");
  wline(iocom.isou, " INITIALIZING MAP PARAMETERS");
  mapseis_plotnam = "seis.map.ps";
}

}  // namespace tavrin
