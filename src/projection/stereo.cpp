#include "projection/stereo.h"

#include <string>

#include "gral/editfmt.h"
#include "gral/headtail.h"
#include "gral/sio.h"
#include "gral/units.h"

namespace tavrin {

sprojtype_rec sprojtype;

// Only the set-up modes stand so far: 4 to 7 choose the default Schmidt net with retrograde
// axes, 2 and 3 take the stored code, any other mode keeps the code passed. The projection
// menu comes with the stereonet drawing.
void sspro(int32_t& iproj, int32_t inter) {
  if (inter == 2 || inter == 3) {
    iproj = sprojtype.iproj;
  } else if (inter >= 4 && inter <= 7) {
    iproj = 4;
    submenuhead(routine_id{"sspro      ", " 5.3", "07-10-2009"});
    wline(iocom.isou, " INITIALIZING STEREOGRAPHIC PROJECTION");
    std::string s = " projection number = ";
    put_i(s, iproj, 4);
    wline(iocom.isou, s);
    wline(iocom.isou, " projection = Schmidt, retrograde X,Y axis");
  }
  sprojtype.iproj = iproj;
}

}  // namespace tavrin
