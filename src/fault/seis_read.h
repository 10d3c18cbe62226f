#pragma once
// The catalogue reader: fills the event store from one FPFIT or HASH file under the selection
// tests, with the second nodal plane and the date, time and label texts of every kept event.

#include <cstdint>

namespace tavrin {

// islot: the input slot of the file table holding the catalogue (unit 11 for slot 1).
// mode 4 or 5: empty the store and set the default tests silently; any other mode: the dialogue.
void fpsreadex1(int32_t islot, int32_t mode);

}  // namespace tavrin
