#include "plot/polygon.h"

#include <string>

#include "gral/editfmt.h"
#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/sio.h"
#include "gral/units.h"
#include "plot/coord.h"
#include "plot/path.h"
#include "plot/plt.h"
#include "plot/psdevice.h"

namespace tavrin {

namespace {

constexpr routine_id uspolygon_id{"uspolygon  ", " 3.1", "16-03-2009"};

// The colour fill line made last, and what it was made from: a sheet fills thousands of
// quadrants in one colour, and editing three numbers costs more than the rest of the polygon.
struct fill_line_memo {
  float rgb[3] = {-1.0f, -1.0f, -1.0f};
  bool compressed = false;
  std::string line;
};

const std::string& colour_fill_line(float r, float g, float b, bool compressed) {
  static fill_line_memo memo;
  // A NaN never compares equal: such a line is made anew each time, as before.
  if (memo.line.empty() || memo.rgb[0] != r || memo.rgb[1] != g || memo.rgb[2] != b ||
      memo.compressed != compressed) {
    std::string fill;
    for (float c : {r, g, b}) fill += fmt_f(c / 100.0f, 6, 3) + " ";
    fill += compressed ? "setrgbcolor fill gr" : "setrgbcolor fill grestore";
    memo = {{r, g, b}, compressed, std::move(fill)};
  }
  return memo.line;
}

}  // namespace

void uspolygon(const float* x, const float* y, int32_t n) {
  float* xb = pltbuff1.xdevbuff.data();
  float* yb = pltbuff1.ydevbuff.data();
  int32_t i = 1;
  // With no vertex the chunker reports once and nothing is drawn (stepping on would never end).
  while (true) {
    int32_t nout = 0;
    if (!buffer2(xb, yb, pltbuff_size, nout, x, y, n, i)) return;
    us2de(xb, yb, xb, yb, nout);
    depolygon(xb, yb, nout);
    if (i == n) return;
    warninghead(uspolygon_id, frame_site{"==> Decomposing in smaller polygons"});
    wrfmt(iocom.isou, "(1x,a,i12)",
          {"Polygone vertices =", n, "Plot buffer size  =", pltbuff_size});
    wrfmt(iocom.isou, "(1x,a)", {"==> Decomposing in smaller polygons"});
    warningtail00();
  }
}

void depolygon(float* x, float* y, int32_t n) {
  if (n < 1) return;
  psmoveto(x[0], y[0], 1);
  pslineto(x + 1, y + 1, n - 1);

  const bool filled = plt2blk.fillstyle == 1;
  const int32_t type = psparams.ipstype;
  if (type == 3) {
    // "b" closes, fills and strokes; "s" closes and strokes: no colour line, no stroke word.
    ps_line(filled ? "b" : "s");
    psparams.lpspath = false;
    return;
  }
  const bool compressed = type == 1;
  if (!filled) {
    ps_line(compressed ? "cp" : "closepath");
  } else {
    ps_line(compressed ? "cp gs" : "closepath gsave");
    // Set inside the saved graphics state: the colour in force stays the line colour.
    if (plt2blk.lcolorplot != 0) {
      const int32_t k = plt2blk.fillcolor;
      const auto idx = static_cast<std::size_t>(k >= 0 && k <= max_colors ? k : 1);
      ps_line(
          colour_fill_line(plt2blk.red[idx], plt2blk.green[idx], plt2blk.blue[idx], compressed));
    } else {
      ps_line(fmt_f(0.5f, 6, 3) + (compressed ? " stg fill gr" : " setgray fill grestore"));
    }
  }
  psstrokepath();
}

}  // namespace tavrin
