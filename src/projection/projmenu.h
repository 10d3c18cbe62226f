#pragma once
// The map projection set-up: the grouped menu of the 25 codes of projlln, and for the code
// chosen its ellipsoid, parameter dialogues, constants and last the origin.

#include <cstdint>

namespace tavrin {

// iproj in/out: on entry the caller's code, used only when inter is not 2..5; on return the
// code stored in projtype (always 1..25). inter 4, 5 restore code 15 and every default
// (printing the initialisation lines); even values show the menu and the dialogues.
void sprojll2(int32_t& iproj, int32_t inter);

// The text drawing of a sphere projected onto a plane.
void screenproj();

}  // namespace tavrin
