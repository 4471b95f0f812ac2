// TGlobal: the settings of the run (current file name, grid colours, header
// font size) and two small grid helpers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Messages.h"

namespace nilara {

class TextGrid;

// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;

namespace colors {
inline constexpr Rgb kHighlight = 0xBDD6FF;
inline constexpr Rgb kHeader = 0x81A9E2;
inline constexpr Rgb kMoneyGreen = 0xC0DCC0;
inline constexpr Rgb kSkyBlue = 0xA6CAF0;
inline constexpr Rgb kMaroon = 0x800000;
inline constexpr Rgb kNavy = 0x000080;
inline constexpr Rgb kWhite = 0xFFFFFF;
inline constexpr Rgb kBlack = 0x000000;
inline constexpr Rgb kYellow = 0xFFFF00;
inline constexpr Rgb kRed = 0xFF0000;
inline constexpr Rgb kMainBackground = 0x4E6FD6;
}  // namespace colors

class TGlobal {
  public:
    const Rgb HighlightColor = colors::kHighlight;
    const Rgb HeaderColor = colors::kHeader;
    const int HeaderFontSize = 8;
    std::string FileName = msg::kDefaultFileName;
    // The decimal separator of the user's regional settings, for numbers in
    // windows and reports (project files always use ".").
    char DecimalSeparator = '.';

    // (space - extent) / 2, truncated toward zero.
    static int CenterOffset(int space, int extent) { return (space - extent) / 2; }

    // Writes one character per cell into `row` from `startCol` on; "#" empties
    // its cell. An empty text changes nothing.
    static void StringToGridRow(std::string_view text, TextGrid& grid, int row, int startCol);
    // The cells StringToGridRow writes, appended to `cells` (views into
    // `text`), for callers that write a whole row in one step.
    static void AppendCharCells(std::string_view text, std::vector<std::string_view>& cells);

    // True while the data have never been saved or loaded under a name of
    // their own: the file-name part of FileName is the default name.
    bool HasDefaultName() const;
};

// The decimal separator of a locale name as found in LC_ALL, LC_NUMERIC or
// LANG ("id_ID.UTF-8" gives ","; "C", "POSIX" and unknown names give ".").
char DecimalSeparatorOfLocale(std::string_view localeName);
// The separator of the user's locale: the first non-empty of LC_ALL,
// LC_NUMERIC and LANG.
char UserDecimalSeparator();

// The file-name part of a path, without its folder.
std::string_view BaseName(std::string_view path);

}  // namespace nilara
