#include "gral/sio.h"

namespace tavrin {

iocom_rec iocom;

}  // namespace tavrin
