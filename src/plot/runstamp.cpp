#include "plot/runstamp.h"

#include <string>

#include "gral/ftext.h"
#include "gral/runinfolib.h"
#include "gral/textlib.h"
#include "plot/setters.h"
#include "plot/text.h"

namespace tavrin {

namespace {

std::string trim(std::string_view t) {
  int32_t first = 0;
  int32_t last = 0;
  textlen(first, last, t);
  if (last < first) return {};
  return std::string(
      t.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1)));
}

}  // namespace

void cmplotruninfo0(float x, float y, int32_t mode) {
  (void)mode;
  float s = 0.0f;
  stextsize(s, 3);
  float h = 0.5f * s;
  stextsize(h, 1);
  const runinfocom_rec& r = runinfocom;
  const ftext<60> line1("Main program " + trim(r.cmainnam.view()) + " v" +
                        std::string(r.cmainver.view()) + " on " + std::string(r.cmaindat.view()));
  const ftext<60> line2("Subroutine " + trim(r.csubnam.view()) + " v" +
                        std::string(r.csubver.view()) + " on " + std::string(r.csubdat.view()));
  const ftext<60> line3("Run on " + trim(r.chostnam.view()) + " on " +
                        std::string(r.crundat.view()) + " at " + std::string(r.cruntim.view()));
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
  cmtext2(x, y - 1.5f * h * static_cast<float>(iline - 1), text);
  stextsize(s, 1);
}

}  // namespace tavrin
