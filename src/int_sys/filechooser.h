#pragma once
// The platform's file chooser, behind one narrow function so that tests can replace it.
// The console chooser reads the path as one line from the keyboard; for a file to be written
// it asks before an existing file is replaced. An empty result is a cancelled choice.

#include <functional>
#include <string>

#include "gral/units.h"

namespace tavrin {

// Lets the user pick an existing file (old_file) or name a file to write (new_file, unknown).
// Returns the path as chosen, or an empty text when the choice was cancelled. A path returned
// for new_file or unknown may be replaced by the caller: the chooser has asked about it.
std::string filechooser_pick(open_status status);

// Replaces the chooser (tests); an empty function brings back the console chooser.
void set_filechooser(std::function<std::string(open_status)> chooser);

}  // namespace tavrin
