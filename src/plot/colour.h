#pragma once
// The colour table (13 entries, 0 the background) with its number of colours in use, the
// line, fill and text colour indices, and the device routine that writes a colour line only
// when the colour in force changes.

#include <cstdint>
#include <span>
#include <string_view>

namespace tavrin {

// The lines of the colour-table listings: the header (a first text, then "name" in 10 columns
// and the three percentages' titles) and one entry (index, name in 10 columns, percentages).
inline constexpr std::string_view colour_table_header = "(1x,a,a10,'|',3(1x,a6,' |'))";
inline constexpr std::string_view colour_table_row = "(1x,'| ',i3,' |',a10,'|',3(1x,f6.1,' |'))";

void scolornb(int32_t& nb, int32_t inter);
// name: a text of any length (only its first 8 characters are stored).
void scolorrgb(int32_t& index, std::span<char> name, float& red, float& green, float& blue,
               int32_t inter);
void scolortable(int32_t inter);

void slinecolor(int32_t& index, int32_t inter);
void sfillcolor(int32_t& index, int32_t inter);
void stextcolor(int32_t& index, int32_t inter);

// kind -1: colour 1, always; 0: the colour in force again; 1 line, 2 fill, 3 text colour,
// only when it differs from the one in force. Nothing at all in a black-and-white plot.
void psrgbcolor(int32_t kind);

}  // namespace tavrin
