#pragma once
// Location points of the seismotectonic map: one typed point, or the longitude-latitude pairs
// of a column data file (read on unit 12 into the shared curve buffer cc2dbuff), drawn with the
// layer's own symbol and colours, projected with the current map projection or taken as user
// units of the current subplot, and listed on the console as plotted.

#include <cstdint>

namespace tavrin {

// lproj: the caller's projection switch, shown and changed by item 13 (never by the set-up).
// mode 4 or 5: the heading, "INITIALIZING PARAMETERS" and the layer's defaults; neither lproj
// nor the plot is touched. Any other mode: the layer's menu on the open plot until 99; the
// plot's line colour, fill colour, symbol type and size are the layer's during the call and
// the caller's again afterwards.
void mappoint(bool& lproj, int32_t mode);

}  // namespace tavrin
