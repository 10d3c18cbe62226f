/*
 * Writes the console lines of the set-up protocol: the announcement under the routine's heading,
 * the warning frame closed by its pause, the report of an unhandled inter, and the refusal of a
 * non-finite real. Every line goes to iocom.isou with one leading blank.
 */
#include "gral/setup.h"

#include <cmath>
#include <string>

#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/sio.h"

namespace tavrin {

void setup_announce(const routine_id& id, std::initializer_list<std::string_view> lines) {
  submenuhead(id);
  for (std::string_view l : lines) wrfmt(iocom.isou, "(1x,a)", {l});
}

void setup_warning(const routine_id& id, std::span<const std::string_view> lines, frame_site site) {
  warninghead(id, site);
  for (std::string_view l : lines) wrfmt(iocom.isou, "(1x,a)", {l});
  warningtail00();
}

void setup_warning(const routine_id& id, std::initializer_list<std::string_view> lines,
                   frame_site site) {
  // The list is viewed in place as a span, so both overloads print through one body.
  setup_warning(id, std::span<const std::string_view>(lines.begin(), lines.size()), site);
}

void setup_no_action(const routine_id& id, int32_t inter) {
  setup_warning(id, {sfmt("(a,i6)", {"inter =", inter}), "===> NO ACTION"});
}

bool setup_refuse_nonfinite(const routine_id& id, float& value, float stored) {
  // NaN and both infinities are refused. The frame shows the refused value before it is
  // overwritten: inf with stored 2.5 prints inf, sets value to 2.5 and returns true.
  if (std::isfinite(value)) return false;
  setup_warning(id, {sfmt("(a,g12.5)", {"value =", value}), "is not a finite number",
                     sfmt("(a,g12.5)", {"===> RESET to stored value =", stored})});
  value = stored;
  return true;
}

}  // namespace tavrin
