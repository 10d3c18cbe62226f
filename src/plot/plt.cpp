#include "plot/plt.h"

namespace tavrin {

plt1blk_rec plt1blk;
plt2blk_rec plt2blk;
pltcharblk_rec pltcharblk;

}  // namespace tavrin
