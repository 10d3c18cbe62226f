#pragma once
// The one control point of all curve parameters: fixed parameters, level curves and the running
// point. inter 5 resets them to their defaults; 4 resets with every setter's dialogue, then runs
// the menu; 6 prints a summary; any other even value runs the "CURVES PARAMETERS" menu; any other
// odd value does nothing.

#include <cstdint>

namespace tavrin {

void scall(int32_t inter);

}  // namespace tavrin
