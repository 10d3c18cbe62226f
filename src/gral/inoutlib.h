#pragma once
// Files of the dialogue: the file opener, the file table of the catalogue functions, and the
// command files that answer the dialogue in place of the keyboard.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "gral/farray.h"
#include "gral/ftext.h"

namespace tavrin {

// ---- file opener ---------------------------------------------------------------------------
// Opens a text file on iunit with status "old", "new" or "unknown". imode 0 asks for the file
// (the file chooser from the keyboard, the next answer of a command file) and asks again after
// a failure; imode 1 opens fname and stops the run when that fails; any other imode opens
// fname and falls back to asking when that fails. A name asked for is kept in fname: one that
// fname cannot hold is refused with a frame and asked again (cut, it would name another file).
// fname receives the name opened; opened, when given, receives it trimmed. Every failure frame
// says why the file did not open.
void opef2(std::span<char> fname, std::string_view expl, int32_t iunit, std::string_view status,
           int32_t imode, std::string* opened = nullptr);

// ---- file table ----------------------------------------------------------------------------
struct fiocom_rec {
  int32_t ninf = 0;   // input slots in use (0 or 1)
  int32_t noutf = 0;  // output slots in use (0, 1 or 2)
  farray<int32_t, 1> iinf{{11}};
  farray<int32_t, 2> iouf{{21, 22}};
  farray<bool, 1> iopin{{false}};
  farray<bool, 2> iopou{{false, false}};
  farray<ftext<40>, 1> infnam;
  farray<ftext<40>, 2> oufnam;
  farray<ftext<40>, 1> infexpl;
  farray<ftext<40>, 2> oufexpl;

  void clear() { *this = fiocom_rec{}; }
};

extern fiocom_rec fiocom;

void initfio(int32_t nin, int32_t nout, int32_t imode);
void listfio();
void opefin(int32_t i, std::string_view expl, int32_t imode);
void opefou(int32_t i, std::string_view expl, int32_t imode);
void clofin(int32_t i, int32_t imode);
void clofou(int32_t i, int32_t imode);

// ---- command files -------------------------------------------------------------------------
// The command-file menu (5001 start, 5002 end, 5003 end and quit: irep becomes 9999, 99 back).
void altsio(int32_t iunit, std::span<char> cfile, int32_t& irep, int32_t imode);
void beginaltsi(int32_t iunit, std::span<char> cfile, int32_t imode);
void endaltsi(int32_t iunit, std::string_view cfile, int32_t imode);

}  // namespace tavrin
