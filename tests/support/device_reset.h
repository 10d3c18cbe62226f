#pragma once
// The one reset of the plot device's state that lives outside the records: no drawing or reading
// open and no frame counted, no path broken by a dropped point, the map's last sound scaling
// back to the start-up one. The records' listener calls it around every test and the plot
// fixture calls it as it starts, so that a test stopped inside a drawing (an assertion, an
// exception) leaves no later test of the process counting its frames.

namespace tavrin {

void reset_plot_device();

}  // namespace tavrin
