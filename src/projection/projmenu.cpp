#include "projection/projmenu.h"

#include "math/anglelib.h"
#include "projection/projlln.h"
#include "projection/projstate.h"

namespace tavrin {

void sprojll2(int32_t& iproj, int32_t inter) {
  (void)inter;
  iproj = 15;
  projtype.iproj = 15;
  llpparam.clear();
  llpparam.w(3) = rad(30.0f);
  llpparam.w(4) = rad(60.0f);
  llpparam.w(8) = rad(180.0f);
  llorig.clear();
  llorig.lat0 = rad(45.0f);
  float x = llorig.lon0;
  float y = llorig.lat0;
  projlln(&x, &y, &x, &y, 1);
  llorig.x0 = x;
  llorig.y0 = y;
}

void screenproj() {}

}  // namespace tavrin
