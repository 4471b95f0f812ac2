#include "export/AnswerSheet.h"

#include <string>

#include "core/DataMentah.h"

namespace nilara {

namespace {

// An answer character as the import reads it back: letters in either case,
// and anything else ("*", "#", a short row) a blank.
std::string_view AnswerText(char answer, std::string& one) {
    const char letter = UpperAscii(answer);
    if (letter < 'A' || letter > 'Z') return "-";
    one.assign(1, letter);
    return one;
}

void FillRow(TextGrid& grid, int row, std::string_view name, std::string_view answers, int items) {
    grid.SetCell(0, row, name);
    std::string one;
    for (int k = 0; k < items; ++k) grid.SetCell(k + 1, row, AnswerText(AnswerAt(answers, k), one));
}

}  // namespace

TextGrid AnswerGrid(const TDataMentah& raw) {
    const int items = std::max(raw.JumButir, 0);
    TextGrid grid(items + 1, raw.Count() + 2);
    grid.SetFixed(0, 1);
    grid.BeginUpdate();
    grid.SetCell(0, 0, "Nama");
    for (int k = 0; k < items; ++k) grid.SetCell(k + 1, 0, std::to_string(k + 1));
    FillRow(grid, 1, "KUNCI", raw.Kunci, items);
    for (int s = 0; s < raw.Count(); ++s)
        FillRow(grid, s + 2, raw.Items(s).Nama, raw.Items(s).Jwb, items);
    grid.EndUpdate();
    return grid;
}

}  // namespace nilara
