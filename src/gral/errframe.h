#pragma once
// Error and warning frames: heads, tails, the RETURN pause and the stop decision.
//
// Heads, tails, pause lines and decision lines go to iocom.ieou; the pause RETURN and the
// STOP/RESUME answers are read from iocom.ieiu, which stays the keyboard under a command file.
// The reporting routine writes its own lines between head and tail (as a rule on iocom.isou).
// A decision to end the run throws run_stop: status 0 when the user chose it (or let the default
// choose it), 1 when the program forces it (errorstop level 2).

#include <cstdint>
#include <string_view>

#include "gral/headtail.h"

namespace tavrin {

// The reporting routine's identity (routine_id of the headings). Only the name is printed.
void errorhead(const routine_id& id);
void warninghead(const routine_id& id);

// A message line of a frame: one blank, then the text (whose items carry their own blanks).
void message_line(int32_t unit, std::string_view text);

// Plain tails: pause for RETURN when iocom.lpause, then the closing star (slash) line.
void errortail00();
void warningtail00();

// Deciding tail: ilevel 0 advises resuming (default no stop), any other level advises stopping.
void errortail01(int32_t ilevel);

// Stop decision by level (0 ask RESUME, 1 ask STOP, 2 stop unasked, other: nothing).
// Writes no head and no closing line: the caller closes the frame, as a rule with errortail00.
void errorstop(int32_t ilevel);

// True when the last plain tail took no input: its pause found the error input ended, or it made
// no pause. A caller that retries a failed read after a frame uses it so that it never retries
// without consuming input.
bool pause_met_end();

// Outdated tails: a notice figure, then errortail00 / warningtail00.
void errortail0();
void warningtail0();

}  // namespace tavrin
