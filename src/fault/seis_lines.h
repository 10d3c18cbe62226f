#pragma once
// Console lines shared by the reader and the selection tests: every line a blank, then its
// items, each after a blank.

#include <cstdint>
#include <string>
#include <string_view>

#include "gral/editfmt.h"
#include "gral/sio.h"
#include "gral/units.h"

namespace tavrin {

// (1x,a)
inline void seis_line(std::string_view text) { wline(iocom.isou, std::string(" ").append(text)); }

// (1x,a,1x,i6,1x,a): a text, a count in 6 columns, and an optional text after it.
inline void seis_line_i6(std::string_view text, int32_t v, std::string_view after = {}) {
  std::string s(" ");
  s.append(text);
  put_x(s);
  put_i(s, v, 6);
  if (!after.empty()) s.append(" ").append(after);
  wline(iocom.isou, s);
}

}  // namespace tavrin
