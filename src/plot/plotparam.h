#pragma once
// The plot-parameters reset and the "SETTING PLOT ATTRIBUTES" menu.
//
// inter 0,2: menu from the stored values; 1,3: nothing; 4: reset everything, then the menu
// from the defaults; 5: the same reset without the menu; 6/7: reset the scale, the device
// transforms of all subplots (user scaling and colour table kept) and the attributes, with/
// without the menu; 8/9: reset scale, user scaling and colour table, attributes kept, with/
// without the menu; other even values: the menu from the defaults; other odd values: nothing.

#include <cstdint>

namespace tavrin {

void splotparam2(int32_t inter);

}  // namespace tavrin
