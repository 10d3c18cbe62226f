#pragma once
// Expected console texts of the error and warning frames, built from their documented layout
// (one leading blank, 43 characters of frame), and small helpers for the frame tests.

#include <functional>
#include <string>

#include "gral/figures.h"
#include "gral/sio.h"
#include "support/console.h"

namespace tavrin::frame_expect {

inline const std::string star = " " + std::string(43, '*');
inline const std::string slash = " " + std::string(43, '/');
inline const std::string err_blank = " ***" + std::string(37, ' ') + "***";
inline const std::string dots = " " + std::string(42, '.');
inline const std::string pause_tail = " ===> HIT RETURN TO CONTINUE\n";
inline const std::string twilight =
    " ENTERING THE TWILIGHT ZONE OF COMPUTING !\n"
    " THE VALIDITY OF WHAT FOLLOWS IS QUESTIONABLE\n";

// Error head for an 11-character name: seven blanks, "subroutine", the name, six blanks.
inline std::string head(const std::string& name11) {
  return star + "\n" + star + "\n" + err_blank + "\n ***        subroutine " + name11 +
         "       ***\n" + err_blank + "\n ***" + std::string(16, ' ') + "ERROR" +
         std::string(16, ' ') + "***\n" + err_blank + "\n" + star + "\n" + star + "\n";
}

inline std::string whead(const std::string& name11) {
  return slash + "\n ///        subroutine " + name11 + "       ///\n ///" + std::string(15, ' ') +
         "WARNING" + std::string(15, ' ') + "///\n" + slash + "\n";
}

// The STOP/RESUME question on the error units: dot lines once, explanation lines always.
inline std::string question(const std::string& q, const std::string& def, const std::string& echo) {
  return dots + "\n " + q + " ?\n Enter (0/1)(n/y)(N/Y)\n" +
         " or return for default value or h for help\n Default = " + def + "\n" +
         " New value =  " + echo + "\n" + dots + "\n";
}

// Right-justified in w columns.
inline std::string pad(const std::string& s, std::size_t w) {
  return std::string(w - s.size(), ' ') + s;
}

// Everything written so far, forgotten once taken.
inline std::string take(console_capture& con) {
  std::string s = con.output();
  con.clear_output();
  return s;
}

// The sad face as its own routine writes it: only its place in a frame is checked.
inline std::string sorry(console_capture& con) {
  sorryface();
  return take(con);
}

// The exit status of the run stop that f throws, or -1 when it returns.
inline int stop_status(const std::function<void()>& f) {
  try {
    f();
  } catch (const run_stop& s) {
    return s.status;
  }
  return -1;
}

}  // namespace tavrin::frame_expect
