/*
 * Writes a run stamp at half the current text size. stextsize(s, 3) reads the stored size into s,
 * stextsize(h, 1) sets the half, and stextsize(s, 1) sets the old size back.
 */
#include "plot/runstamp.h"

#include <string>

#include "gral/fmtio.h"
#include "gral/ftext.h"
#include "gral/runinfolib.h"
#include "gral/textlib.h"
#include "plot/setters.h"
#include "plot/text.h"

namespace tavrin {

void cmplotruninfo0(float x, float y, int32_t mode) {
  (void)mode;
  float s = 0.0f;
  stextsize(s, 3);
  float h = 0.5f * s;
  // The half still passes the (0.02, 1000] test: a current size of 0.04 cm or less gives a half
  // that is reset to 0.5 cm.
  stextsize(h, 1);
  const runinfocom_rec& r = runinfocom;
  // The names are trimmed; the versions, dates and times are written whole.
  static constexpr std::string_view f = "(6a)";
  const ftext<60> line1(
      sfmt(f, {"Main program ", trimmed(r.cmainnam.view()), " v", r.cmainver, " on ", r.cmaindat}));
  const ftext<60> line2(
      sfmt(f, {"Subroutine ", trimmed(r.csubnam.view()), " v", r.csubver, " on ", r.csubdat}));
  const ftext<60> line3(
      sfmt(f, {"Run on ", trimmed(r.chostnam.view()), " on ", r.crundat, " at ", r.cruntim}));
  cmtext2(x, y, line1.view());
  cmtext2(x, y - 1.5f * h, line2.view());
  cmtext2(x, y - 3.0f * h, line3.view());
  stextsize(s, 1);
}

void cmplotcharinfo0(std::string_view text, int32_t iline, float x, float y, int32_t mode) {
  (void)mode;
  float s = 0.0f;
  stextsize(s, 3);
  float h = 0.5f * s;
  stextsize(h, 1);
  // Line iline sits 1.5·h·(iline − 1) below y, so iline = 3 lands where cmplotruninfo0 puts its
  // third line.
  cmtext2(x, y - 1.5f * h * static_cast<float>(iline - 1), text);
  stextsize(s, 1);
}

}  // namespace tavrin
