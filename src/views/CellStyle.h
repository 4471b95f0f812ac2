// How one grid cell is drawn: the views decide, the desktop layer paints.
#pragma once

#include "core/Global.h"

namespace nilara {

enum class CellAlign { Center, Left };

struct CellStyle {
    Rgb background = colors::kWhite;
    Rgb text = colors::kBlack;
    bool bold = false;
    CellAlign align = CellAlign::Center;
    int indent = 0;    // pixels from the left edge when left-aligned
    int fontSize = 0;  // points; 0 for the grid's own font
};

namespace styles {

// Row 0 / column 0: header colour, black bold header-size text, centred.
inline CellStyle Fixed(const TGlobal& g) {
    return {g.HeaderColor, colors::kBlack, true, CellAlign::Center, 0, g.HeaderFontSize};
}
// The name column: highlight colour, maroon bold, 5 px indent.
inline CellStyle Label(const TGlobal& g) {
    return {g.HighlightColor, colors::kMaroon, true, CellAlign::Left, 5, 0};
}
inline CellStyle Ordinary() {
    return {};
}
inline CellStyle Emphasised(Rgb background, bool bold) {
    return {background, colors::kBlack, bold, CellAlign::Center, 0, 0};
}
// A left-aligned text cell, such as a list of flags.
inline CellStyle Text() {
    return {colors::kWhite, colors::kBlack, false, CellAlign::Left, 5, 0};
}
// A figure past its flag threshold.
inline CellStyle Warning() {
    return Emphasised(colors::kYellow, true);
}
// A key that is probably wrong, and the option that probably is the key.
inline CellStyle WrongKey() {
    return {colors::kRed, colors::kWhite, true, CellAlign::Center, 0, 0};
}
// A KD (or the whole test) a subject or the class has not reached the KKM in.
inline CellStyle NotReached() {
    return {colors::kRed, colors::kWhite, true, CellAlign::Center, 0, 0};
}
// `style` in the colours and weight of `tint`, keeping its alignment.
inline CellStyle Tinted(CellStyle style, const CellStyle& tint) {
    style.background = tint.background;
    style.text = tint.text;
    style.bold = tint.bold;
    return style;
}

}  // namespace styles

}  // namespace nilara
