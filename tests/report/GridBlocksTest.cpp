// A grid's printed lines are made when they are read: they stay those of
// the grid as it was written, whatever happens to the grid afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/TextGrid.h"
#include "report/GridBlocks.h"
#include "report/ReportText.h"
#include "report/TextWidth.h"

namespace nilara {
namespace {

std::vector<std::string> LinesOf(const ReportText& text) {
    std::vector<std::string> lines;
    for (int i = 0; i < text.Count(); ++i) lines.emplace_back(text.LineText(i));
    return lines;
}

int WidestOf(const std::vector<std::string>& lines) {
    size_t widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, CharCount(line));
    return static_cast<int>(widest);
}

// Rows enough for several of the text's line blocks, names some of which
// are shortened, and now and then a cell wider than its column, in
// characters that take more than one byte.
std::unique_ptr<TextGrid> GeneratedGrid() {
    const int rows = 5000, cols = 14;
    auto grid = std::make_unique<TextGrid>(cols, rows);
    for (int r = 0; r < rows; ++r) {
        std::vector<std::string> cells{std::to_string(r),
                                       r % 7 == 0 ? "Siswa Ñandú Éléonore " + std::to_string(r)
                                                  : "Siswa " + std::to_string(r)};
        for (int c = 2; c < cols; ++c)
            cells.push_back(r % 501 == c ? "ééééééééé" : std::to_string((r * c) % 97));
        grid->SetCells(r, 0, std::vector<std::string_view>(cells.begin(), cells.end()));
    }
    return grid;
}

TEST(GridBlocks, LinesStayThoseWrittenWhenTheGridChangesOrGoes) {
    struct Case {
        const char* name;
        std::function<void(std::unique_ptr<TextGrid>&)> change;
    };
    const std::vector<Case> cases = {
        {"unchanged", [](auto&) {}},
        {"cell", [](auto& g) { g->SetCell(3, 10, "zz"); }},
        {"row of cells",
         [](auto& g) {
             g->SetCells(20, 0, {"x", "y", "z"});
         }},
        {"fewer rows", [](auto& g) { g->SetRowCount(100); }},
        {"more rows", [](auto& g) { g->SetRowCount(6000); }},
        {"fewer columns", [](auto& g) { g->SetColCount(4); }},
        {"row emptied", [](auto& g) { g->ClearRow(7); }},
        {"row inserted", [](auto& g) { g->InsertRow(0); }},
        {"row deleted", [](auto& g) { g->DeleteRow(0); }},
        {"assigned", [](auto& g) { *g = TextGrid(3, 3); }},
        {"moved from",
         [](auto& g) {
             TextGrid other = std::move(*g);
             other.SetCell(2, 2, "moved");
             *g = std::move(other);
         }},
        {"gone", [](auto& g) { g.reset(); }},
    };
    for (const bool shortenPaged : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (shortenPaged ? ", shortened" : ", whole"));
            std::unique_ptr<TextGrid> grid = GeneratedGrid();
            const std::vector<int> widths = {5, 12, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
            // Two reports of one grid, one after other lines.
            ReportText first, second;
            second.Add("judul");
            WriteGridBlocks(*grid, widths, 1, shortenPaged, first);
            WriteGridBlocks(*grid, widths, 1, shortenPaged, second);
            const std::vector<std::string> before = LinesOf(first);
            // Two blocks: columns 2-9 and 10-13 after the first two.
            ASSERT_EQ(first.Count(), 2 * (5000 + 2));
            // The first block's line is 7 + 14 + 4 + 7 * 6 characters. A cell
            // of nine characters adds seven in the column of two, five in one
            // of four; shortened, it is "..." in the column of two (one more)
            // and four characters in the others.
            EXPECT_EQ(first.WidestLine(), shortenPaged ? 68 : 74);
            EXPECT_EQ(first.WidestLine(), WidestOf(before));

            c.change(grid);
            EXPECT_EQ(LinesOf(first), before);
            std::vector<std::string> after = LinesOf(second);
            ASSERT_FALSE(after.empty());
            EXPECT_EQ(after.front(), "judul");
            after.erase(after.begin());
            EXPECT_EQ(after, before);
            EXPECT_EQ(first.WidestLine(), WidestOf(before));
        }
    }
}

}  // namespace
}  // namespace nilara
