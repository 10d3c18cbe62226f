#pragma once
// Setters of the line, text, fill and symbol attributes (plt2blk), with the device side of
// the line width and the text size. Each follows the set-up rule of plt.h on `inter`:
// 0,1 the caller's value, 2,3 the stored one, 4,5 the default; 0, 2, 4 ask; 5 announces;
// 0..5 store; any other value reports "===> NO ACTION" and stores nothing.

#include <cstdint>
#include <string>

namespace tavrin {

// Line thickness in cm, accepted in (0.01, 1000]; a stored width goes to the plot file at once.
void slinewidth(float& width, int32_t inter);
// Writes the width (points) into the plot file, after stroking the open path.
void intslinewidth(float w);
// There are no line styles: accepts its arguments and does nothing.
void slinestyle(int32_t& value, int32_t inter);

// Text height in cm, accepted in (0.02, 1000]; told to the device only while the plot is open.
void stextsize(float& txtheight, int32_t inter);
void intstextsize(float txtheight);             // device text size in points
void stextfont(int32_t& ifont, int32_t inter);  // 1..16
void stextalign(int32_t& just, int32_t inter);  // code in [-11, 11], never h = 0
void stextangle(float& angle, int32_t inter);   // degrees, any finite angle

// Polygon interior: 0 hollow, 1 filled.
void sfillstyle(int32_t& style, int32_t inter);

// Symbol type (negative: filled); besides 0..5 it takes 102 (catalogue only) and 200 (ask
// without storing), and asks for every even inter.
void ssymboltype(int32_t& itype, int32_t inter);
void ssymbolsize(float& size, int32_t inter);  // cm, stored without a test

// Fixed point with d decimals in w columns, widened to the digits the value needs instead of
// asterisks (the setters' messages and the rotation lines of texts).
std::string fmt_f_wide(float x, int w, int d);

}  // namespace tavrin
