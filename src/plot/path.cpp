#include "plot/path.h"

#include <string>

#include "gral/editfmt.h"
#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/setup.h"
#include "gral/sio.h"
#include "gral/units.h"
#include "plot/coord.h"
#include "plot/psdevice.h"

namespace tavrin {

pltbuff1_rec pltbuff1;

namespace {

constexpr routine_id buffer2_id{"buffer2    ", " 2.3", "16-03-2009"};

bool zero_length(const float* x, const float* y, int32_t n) {
  for (int32_t i = 1; i < n; ++i) {
    if (x[i] != x[0] || y[i] != y[0]) return false;
  }
  return true;
}

// The line-cap words of the dialect: Illustrator has its own operator.
std::string cap_line(int cap) {
  return std::to_string(cap) + (psparams.ipstype == 3 ? " J" : " setlinecap");
}

}  // namespace

void deline(float* x, float* y, int32_t n) {
  if (n < 1) return;
  psmoveto(x[0], y[0], 1);
  if (n == 1) {
    pslineto(x, y, 1);  // the single point again: a path of zero length
  } else {
    pslineto(x + 1, y + 1, n - 1);
  }
  // With the default butt caps a stroke of zero length paints nothing: a dot needs round caps.
  const bool dot = psparams.lpspath && zero_length(x, y, n);
  if (dot) ps_line(cap_line(1));
  psstrokepath();
  if (dot) ps_line(cap_line(0));
}

void deplot(float x, float y, int32_t ipen) {
  if (ipen == 0) {
    psmoveto(x, y, 1);
  } else if (ipen == 1) {
    if (psparams.lpspath) {
      pslineto(&x, &y, 1);
      return;
    }
    // A line-to without a current point is an error in every interpreter: the draw starts
    // the path at its point instead, still reported as the line-to primitive reports it.
    setup_warning(pslineto_id, {"Path begins with Draw instead of Move"}, draw_without_move);
    psmoveto(x, y, 1);
  }
}

void usplot(float x, float y, int32_t ipen) {
  float xd = 0.0f;
  float yd = 0.0f;
  us2de(&xd, &yd, &x, &y, 1);
  deplot(xd, yd, ipen);
}

bool buffer2(float* xbuf, float* ybuf, int32_t nbufmax, int32_t& nout, const float* x,
             const float* y, int32_t n, int32_t& istart) {
  if (n < istart) {
    errorhead(buffer2_id, frame_site{"is > nx: attempt to read past array"});
    wrfmt(iocom.isou, "(1x,a,i12,a,i12)", {"is = ", istart, " > nx =", n});
    wrfmt(iocom.isou, "(1x,a)", {"attempt to read past array"});
    errortail00();
    return false;
  }
  const int32_t iend = istart + nbufmax - 1 < n ? istart + nbufmax - 1 : n;
  nout = iend - istart + 1;
  for (int32_t k = 0; k < nout; ++k) {
    xbuf[k] = x[istart - 1 + k];
    ybuf[k] = y[istart - 1 + k];
  }
  istart = iend;
  return true;
}

void usline(const float* x, const float* y, int32_t n) {
  float* xb = pltbuff1.xdevbuff.data();
  float* yb = pltbuff1.ydevbuff.data();
  int32_t istart = 1;
  do {
    int32_t nout = 0;
    if (!buffer2(xb, yb, pltbuff_size, nout, x, y, n, istart)) return;
    us2de(xb, yb, xb, yb, nout);
    deline(xb, yb, nout);
  } while (n > istart);
}

}  // namespace tavrin
