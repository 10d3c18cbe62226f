#include "plot/text.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "gral/conversion.h"
#include "gral/editfmt.h"
#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/ftext.h"
#include "gral/sio.h"
#include "gral/textlib.h"
#include "gral/units.h"
#include "math/anglelib.h"
#include "plot/colour.h"
#include "plot/coord.h"
#include "plot/plt.h"
#include "plot/psdevice.h"
#include "plot/setters.h"

namespace tavrin {

namespace {

constexpr routine_id detext2_id{"detext2    ", " 1.0", "12-12-2026"};

// The angle of a rotation line: F7.2, widened rather than starred.
std::string angle_text(float a) { return fmt_f_wide(a, 7, 2); }

// An x or y of the Illustrator matrix in 8 columns with 1 decimal, widened rather than starred.
// A value that fills its field (or needs more) would run into the number before it
// ("1.000-10000.0" is one token): one blank then keeps them apart.
std::string matrix_coordinate(float v) {
  std::string s = fmt_f_wide(v, 8, 1);
  if (!s.empty() && s[0] != ' ') s.insert(0, 1, ' ');
  return s;
}

std::string int_text(int32_t v) {
  ftext<12> t;
  int32_t n = 0;
  intg2char(t, n, 10, v);
  return std::string(t.view().substr(0, static_cast<std::size_t>(n)));
}

}  // namespace

void detext2(float x, float y, std::string_view text) {
  const int32_t just = plt2blk.textalign;
  std::string_view field = text;
  if (just < 0) {
    int32_t first = 0;
    int32_t last = 0;
    textlen(first, last, text);
    field = last >= first ? text.substr(static_cast<std::size_t>(first - 1),
                                        static_cast<std::size_t>(last - first + 1))
                          : std::string_view{};
  }
  const std::string body = "(" + ps_outside_text(field, ps_place::string) + ")";

  const float p = psparams.pstextsize;
  // Cut toward zero; a font size of 0 fails in every interpreter, so the least size is 1.
  int32_t isize = std::isfinite(p) && p < 2.0e9f ? static_cast<int32_t>(p) : 1;
  if (isize < 1) isize = 1;
  const std::string s = int_text(isize);
  const int32_t ifont = psparams.ipsfont >= 1 && psparams.ipsfont <= 16 ? psparams.ipsfont : 1;
  const std::string f(trimmed(psparams.fonts(ifont).view()));

  float angle = plt2blk.textangle;
  if (!std::isfinite(angle)) {
    // Never reaches the file: such a text is written unrotated.
    warninghead(detext2_id, frame_site{"===> text written without rotation"});
    wrfmt(iocom.isou, "(1x,a,f8.3)", {"text angle = ", angle});
    wrfmt(iocom.isou, "(1x,a)", {"===> text written without rotation"});
    warningtail00();
    angle = 0.0f;
  }
  const float a = rad(angle);
  const int32_t ajust = just < 0 ? -just : just;
  const int32_t h = ajust % 4;
  const int32_t v = ajust / 4;

  if (psparams.ipstype == 3) {
    psstrokepath();
    if (ps_point_not_finite(x, y)) return;
    int32_t k = 0;
    if (h == 2) k = 1;
    if (h == 3) k = 2;
    ftext<10> lt;
    int32_t nl = 0;
    real2charf1(lt, nl, 2, 10, 1.64f * p);  // the leading comes from the size before the cut
    const float ca = std::cos(a);
    const float sa = std::sin(a);
    ps_line("/_" + f + " " + s + " " +
            std::string(lt.view().substr(0, static_cast<std::size_t>(nl))) + " 0" + fmt_i(k, 2) +
            " z [" + fmt_f(ca, 7, 3) + fmt_f(sa, 7, 3) + fmt_f(-sa, 7, 3) + fmt_f(ca, 7, 3) +
            matrix_coordinate(x) + matrix_coordinate(y) + "]e");
    ps_line(body + "t T");
    return;
  }

  const bool compressed = psparams.ipstype == 1;
  float xm = x;
  float ym = y;
  if (v != 0) {
    // The baseline moves down perpendicular to itself, so the offset turns with the text.
    const float d = static_cast<float>(v) * p / 2.0f;
    xm = x + d * std::sin(a);
    ym = y - d * std::cos(a);
  }
  psmoveto(xm, ym, 0);
  // Without its move the text would be shown at no current point: the file would fail.
  if (ps_point_dropped()) return;
  const bool rotated = angle != 0.0f;
  if (rotated) ps_line(angle_text(angle) + " rotate");
  ps_line(s + " " + f + (compressed ? " sym" : " findfont exch scalefont setfont"));
  psrgbcolor(3);
  if (h == 2 || h == 3) {
    const std::string kk = fmt_i(h - 4, 2);
    ps_line(body);
    ps_line(compressed ? "sl " + kk + " div 0 G" : "dup stringwidth pop " + kk + " div 0 rmoveto");
    ps_line("show");
  } else {
    ps_line(body + " show");
  }
  if (rotated) ps_line(angle_text(-angle) + " rotate");
}

void ustext2(float x, float y, std::string_view text) {
  float xd = 0.0f;
  float yd = 0.0f;
  us2de(&xd, &yd, &x, &y, 1);
  detext2(xd, yd, text);
}

void cmtext2(float x, float y, std::string_view text) {
  float xd = 0.0f;
  float yd = 0.0f;
  cm2de(&xd, &yd, &x, &y, 1);
  detext2(xd, yd, text);
}

}  // namespace tavrin
