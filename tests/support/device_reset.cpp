/*
 * Clears the plot device's state, then the map's last scaling.
 */
#include "support/device_reset.h"

#include "fault/seis_map.h"
#include "plot/psdevice.h"

namespace tavrin {

void reset_plot_device() {
  ps_state_reset();
  map_scaling_reset();
}

}  // namespace tavrin
