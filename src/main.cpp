// tavrin: focal-mechanism catalogues at the console.
#include <cstdio>
#include <exception>
#include <iostream>

#include "gral/runinfolib.h"
#include "gral/sio.h"
#include "gral/units.h"

namespace {

constexpr std::string_view progname = "tavrin     ";
constexpr std::string_view progver = " 2.0";
constexpr std::string_view progdate = "01-06-2010";

}  // namespace

int main() {
  // The console is written in large blocks and flushed before every keyboard read.
  std::ios::sync_with_stdio(false);
  int status = 0;
  try {
    tavrin::initsio();
    tavrin::progheadbc(progname, progver, progdate);
    tavrin::smaininfo(progname, progver, progdate, 0);
    tavrin::maintail(progname, progver, progdate);
  } catch (const tavrin::run_stop& stop) {
    status = stop.status;
  } catch (const std::exception& e) {
    tavrin::unit_close_all();
    std::fprintf(stderr, "tavrin: internal error: %s\n", e.what());
    return 1;
  }
  tavrin::unit_close_all();
  return status;
}
