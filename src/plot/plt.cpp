/*
 * Defines the three shared plot records, zero-filled at start, that the whole plot layer uses.
 */
#include "plot/plt.h"

#include <string>

#include "gral/editfmt.h"
#include "gral/errframe.h"
#include "gral/headtail.h"
#include "gral/sio.h"
#include "gral/units.h"

namespace tavrin {

plt1blk_rec plt1blk;
plt2blk_rec plt2blk;
pltcharblk_rec pltcharblk;

}  // namespace tavrin
