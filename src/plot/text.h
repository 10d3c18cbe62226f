#pragma once
// Texts on the plot, with the current size, angle, alignment code, font and colour, in the
// dialect of the open plot file. The interpreter measures the text for centring; we never do.

#include <string>
#include <string_view>

namespace tavrin {

void detext2(float x, float y, std::string_view text);  // position in points
void ustext2(float x, float y, std::string_view text);  // user units of the current subplot
void cmtext2(float x, float y, std::string_view text);  // page centimetres

}  // namespace tavrin
