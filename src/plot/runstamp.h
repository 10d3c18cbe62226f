#pragma once
// The run-information stamp on a plot: which program and module made it, where and when, at
// half the current text size, in page centimetres. The text size is given back afterwards.

#include <cstdint>
#include <string_view>

namespace tavrin {

// Three lines from the run record, line 1 at (x, y) cm. mode is not read.
void cmplotruninfo0(float x, float y, int32_t mode);
// One text as line iline (1 = top) of such a block whose line 1 is at (x, y) cm.
void cmplotcharinfo0(std::string_view text, int32_t iline, float x, float y, int32_t mode);

}  // namespace tavrin
