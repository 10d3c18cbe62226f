#include "fault/seis_fm.h"

#include "gral/headtail.h"
#include "gral/sio.h"
#include "gral/units.h"
#include "projection/stereo.h"

namespace tavrin {

namespace {

// Saved settings of the two sheets: the name proposed when a sheet opens the plot file.
ftext<50> fpsseis_plotnam{"seis.fm.ps"};
ftext<50> fpsbchbll_plotnam{"fps_bb.ps"};

}  // namespace

// Only the set-up (modes 4 and 5) stands so far; the sheet menu and its drawing come with the
// stereonet subsystem, so any other mode returns at once and leaves the plot file as it is.
void fpsseis3(const float* /*azd1*/, const float* /*dipd1*/, const float* /*rakd1*/,
              const float* /*azd2*/, const float* /*dipd2*/, const float* /*rakd2*/,
              const ftext<16>* /*label0*/, int32_t /*ndim*/, int32_t /*ndata*/, int32_t /*isub*/,
              int32_t inter) {
  if (inter != 4 && inter != 5) return;
  submenuhead(routine_id{"fpsseis    ", " 4.0", "24-03-2010"});
  wline(iocom.isou, " INITIALIZING FPS PLOT PARAMETERS");
  fpsseis_plotnam = "seis.fm.ps";
  int32_t iproj = 4;
  sspro(iproj, inter);
}

void fpsbchbll(const float* /*azd1*/, const float* /*dipd1*/, const float* /*rakd1*/,
               const float* /*azd2*/, const float* /*dipd2*/, const float* /*rakd2*/,
               const ftext<16>* /*label0*/, int32_t /*ndim*/, int32_t /*ndata*/, int32_t /*isub*/,
               int32_t /*iunit*/, int32_t inter) {
  if (inter != 4 && inter != 5) return;
  submenuhead(routine_id{"fpsbchbll  ", " 7.0", "01-05-2010"});
  wline(iocom.isou, " INITIALIZING FPS PLOT PARAMETERS");
  fpsbchbll_plotnam = "fps_bb.ps";
}

}  // namespace tavrin
