#pragma once
// The console record: every routine that prints or reads at the console takes its units and
// output switches from here. Filled by initsio at the start of a run.

#include <cstdint>

#include "gral/farray.h"

namespace tavrin {

struct iocom_rec {
  int32_t isiu = 5;     // answers of the dialogue (the command file's unit while one is read)
  int32_t isou = 6;     // dialogue output
  int32_t ieiu = 5;     // pauses and STOP/RESUME answers: stays the keyboard under a command file
  int32_t ieou = 6;     // frame heads, tails and decisions
  bool lplotf = false;  // a plot file is open
  bool lcomf = false;   // a command file is being read
  bool lpause = true;   // pause for RETURN after a warning or error frame
  farray<bool, 3> lwito{{true, true, false}};  // output levels: minimum, more, maximum

  void clear() { *this = iocom_rec{}; }
};

extern iocom_rec iocom;

// Sets the console record to its start values and lists them on isou. Called once, first.
void initsio();

// The one way a run ends before the main menu's quit returns: thrown, caught in main,
// which flushes and closes every unit and returns the status.
struct run_stop {
  int status;  // 0: the user chose to stop; 1: the program forced it
};

}  // namespace tavrin
