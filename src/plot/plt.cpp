#include "plot/plt.h"

#include <string>

#include "gral/editfmt.h"
#include "gral/errframe.h"
#include "gral/headtail.h"
#include "gral/sio.h"
#include "gral/units.h"

namespace tavrin {

plt1blk_rec plt1blk;
plt2blk_rec plt2blk;
pltcharblk_rec pltcharblk;

namespace {

void write_lines(std::initializer_list<std::string_view> lines) {
  for (std::string_view l : lines) message_line(iocom.isou, l);
}

}  // namespace

void setter_announce(const routine_id& id, std::initializer_list<std::string_view> lines) {
  submenuhead(id.name, id.version, id.date);
  write_lines(lines);
}

void setter_warning(const routine_id& id, std::initializer_list<std::string_view> lines) {
  warninghead(id.name, id.version, id.date);
  write_lines(lines);
  warningtail00();
}

void setter_no_action(const routine_id& id, int32_t inter) {
  const std::string l = "inter =" + fmt_i(inter, 6);
  setter_warning(id, {l, "===> NO ACTION"});
}

bool setter_refuse_nonfinite(const routine_id& id, float& value, float stored) {
  if (std::isfinite(value)) return false;
  // Only finite numbers may reach the record: they end up in the plot file.
  const std::string l1 = "value =" + fmt_g(value, 12, 5);
  const std::string l3 = "===> RESET to stored value =" + fmt_g(stored, 12, 5);
  setter_warning(id, {l1, "is not a finite number", l3});
  value = stored;
  return true;
}

}  // namespace tavrin
