#pragma once
// Helpers shared by the plot tests: a clean plot state, a plot stream on unit 50 in a fresh
// directory, and searches for runs of console lines.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "gral/sio.h"
#include "gral/units.h"
#include "plot/plt.h"
#include "plot/psdevice.h"
#include "support/console.h"
#include "support/device_reset.h"

namespace tavrin {

inline void clear_plot_state() {
  plt1blk.clear();
  plt2blk.clear();
  pltcharblk.clear();
  psparams.clear();
  reset_plot_device();
}

// A plot file "t.ps" open on unit 50 in the given dialect, with the plot marked open.
class plot_stream {
 public:
  explicit plot_stream(int32_t type) {
    psparams.ipsunit = ps_plot_unit;
    psparams.ipstype = type;
    psparams.lpspath = false;
    unit_open(ps_plot_unit, "t.ps", open_status::unknown);
    iocom.lplotf = true;
  }
  ~plot_stream() {
    if (unit_is_open(ps_plot_unit)) unit_close(ps_plot_unit);
    iocom.lplotf = false;
  }
  // Closes the file and returns its lines.
  std::vector<std::string> lines() {
    unit_close(ps_plot_unit);
    std::vector<std::string> out;
    const std::string all = read_file("t.ps");
    std::size_t start = 0;
    while (start < all.size()) {
      const std::size_t end = all.find('\n', start);
      out.push_back(all.substr(start, end - start));
      if (end == std::string::npos) break;
      start = end + 1;
    }
    return out;
  }

 private:
  test_dir dir_;
};

// Position of the first run of consecutive lines equal to want, or -1.
inline long find_run(const std::vector<std::string>& lines, const std::vector<std::string>& want) {
  if (want.empty() || want.size() > lines.size()) return want.empty() ? 0 : -1;
  for (std::size_t i = 0; i + want.size() <= lines.size(); ++i) {
    if (std::equal(want.begin(), want.end(), lines.begin() + static_cast<long>(i))) {
      return static_cast<long>(i);
    }
  }
  return -1;
}

inline long count_of(const std::vector<std::string>& lines, const std::string& line) {
  return std::count(lines.begin(), lines.end(), line);
}

inline bool contains_text(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

}  // namespace tavrin
