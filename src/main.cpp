// tavrin: focal-mechanism catalogues at the console.
#include <cstdio>
#include <exception>
#include <iostream>

#include "fault/seis_main.h"
#include "gral/sio.h"
#include "gral/units.h"
#include "int_sys/platform.h"
#include "plot/plfile.h"

int main() {
  // A console that goes away (the reading end of a pipe closed) is a failed write, reported
  // and ended as a forced stop with every file flushed and closed, not a silent kill; a file
  // that reaches the size limit is a failed write like one on a full disk.
  tavrin::ignore_write_signals();
  // The console is written in large blocks and flushed before every keyboard read.
  std::ios::sync_with_stdio(false);
  int status = 0;
  try {
    status = tavrin::seis_main_run();
  } catch (const tavrin::run_stop& stop) {
    status = stop.status;
    // A stopped run still leaves a plot file that shows what was drawn: its page and trailer
    // are written before every unit is closed.
    tavrin::close_plot_file_at_stop();
  } catch (const std::exception& e) {
    tavrin::unit_close_all();
    std::fprintf(stderr, "tavrin: internal error: %s\n", e.what());
    return 1;
  }
  tavrin::unit_close_all();
  // The console is the run's record: if it could not be written, the run did not succeed.
  std::cout.flush();
  if (!std::cout && status == 0) {
    std::fprintf(stderr, "tavrin: the console output could not be written\n");
    status = 1;
  }
  // Nor did a run that leaves a file cut, however it ended: each file that could not be written
  // whole was reported on the console when its write failed.
  if (tavrin::unit_output_lost() && status == 0) status = 1;
  return status;
}
