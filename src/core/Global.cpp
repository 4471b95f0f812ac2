#include "core/Global.h"

#include <vector>

#include "core/TextGrid.h"

namespace nilara {

void TGlobal::StringToGridRow(std::string_view text, TextGrid& grid, int row, int startCol) {
    if (text.empty()) return;
    std::vector<std::string_view> cells;
    cells.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        cells.push_back(text[i] == '#' ? std::string_view() : text.substr(i, 1));
    grid.SetCells(row, startCol, cells);
}

bool TGlobal::HasDefaultName() const { return BaseName(FileName) == msg::kDefaultFileName; }

std::string_view BaseName(std::string_view path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace nilara
