#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Global.h"
#include "core/TextGrid.h"

namespace nilara {
namespace {

// Fills every cell with its own text "c<col>r<row>".
void FillAll(TextGrid& grid) {
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColCount(); ++c)
            grid.SetCell(c, r, "c" + std::to_string(c) + "r" + std::to_string(r));
}

std::string Own(int col, int row) {
    return "c" + std::to_string(col) + "r" + std::to_string(row);
}

TEST(TextGridTest, CellsKeepTheirTextWhateverItsLength) {
    TextGrid grid(4, 3);
    const std::string name = "Ni Luh Ayu Ñandú 李小龙 – Über";  // multi-byte UTF-8
    const std::string long1(300, 'x');                          // length needs two bytes
    const std::string long2(20000, 'y');                        // three bytes
    grid.SetCell(1, 1, name);
    grid.SetCell(2, 1, long1);
    grid.SetCell(3, 1, "z");
    EXPECT_EQ(grid.Cell(1, 1), name);
    EXPECT_EQ(grid.Cell(2, 1), long1);
    EXPECT_EQ(grid.Cell(3, 1), "z");
    EXPECT_EQ(grid.Cell(0, 1), "");

    // Replacing a long cell by a longer and then a short one leaves its
    // neighbours intact on both sides.
    grid.SetCell(2, 1, long2);
    EXPECT_EQ(grid.Cell(2, 1), long2);
    EXPECT_EQ(grid.Cell(1, 1), name);
    EXPECT_EQ(grid.Cell(3, 1), "z");
    grid.SetCell(2, 1, "k");
    EXPECT_EQ(grid.Cell(2, 1), "k");
    EXPECT_EQ(grid.Cell(3, 1), "z");
    grid.SetCell(1, 1, "");
    EXPECT_EQ(grid.Cell(1, 1), "");
    EXPECT_EQ(grid.Cell(2, 1), "k");

    const std::vector<std::string_view> row = grid.RowCells(1);
    ASSERT_EQ(row.size(), 4u);
    EXPECT_EQ(row[0], "");
    EXPECT_EQ(row[2], "k");
    EXPECT_EQ(row[3], "z");
    // Other rows never see the text.
    for (int c = 0; c < 4; ++c) EXPECT_EQ(grid.Cell(c, 0), "") << c;
}

TEST(TextGridTest, OutsideTheGridReadsEmptyAndIgnoresWrites) {
    TextGrid grid(3, 2);
    FillAll(grid);
    for (auto [c, r] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}}) {
        grid.SetCell(c, r, "bad");
        EXPECT_EQ(grid.Cell(c, r), "");
    }
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(grid.Cell(c, r), Own(c, r));
}

TEST(TextGridTest, SetCellsWritesARunAndDropsCellsPastTheLastColumn) {
    TextGrid grid(5, 2);
    FillAll(grid);
    grid.SetCells(1, 2, {"p", "", "q", "dropped"});
    EXPECT_EQ(grid.Cell(0, 1), Own(0, 1));
    EXPECT_EQ(grid.Cell(1, 1), Own(1, 1));
    EXPECT_EQ(grid.Cell(2, 1), "p");
    EXPECT_EQ(grid.Cell(3, 1), "");
    EXPECT_EQ(grid.Cell(4, 1), "q");
    for (int c = 0; c < 5; ++c) EXPECT_EQ(grid.Cell(c, 0), Own(c, 0));
    EXPECT_EQ(grid.RowCells(1).size(), 5u);
}

TEST(TextGridTest, AWholeRowRewrittenFromItsOwnCellsKeepsTheirText) {
    // Rows short enough to live inside the row and long enough to need a
    // two-byte length; each rewritten with its cells rotated and then with
    // fewer and shorter cells.
    const std::vector<std::vector<std::string>> rows = {
        {"a", "bc", "d"},
        {"Ani", std::string(200, 'n'), "", "7"},
        {std::string(40, 'p'), "q", std::string(130, 'r'), "s"}};
    TextGrid grid(4, 3);
    for (int r = 0; r < 3; ++r) {
        std::vector<std::string_view> cells(rows[r].begin(), rows[r].end());
        cells.resize(4);
        grid.SetCells(r, 0, cells);
    }
    for (int r = 0; r < 3; ++r) {
        std::vector<std::string_view> cells = grid.RowCells(r);
        std::rotate(cells.begin(), cells.begin() + 1, cells.end());
        grid.SetCells(r, 0, cells);
        std::vector<std::string> rotated = rows[r];
        rotated.resize(4);
        std::rotate(rotated.begin(), rotated.begin() + 1, rotated.end());
        for (int c = 0; c < 4; ++c) EXPECT_EQ(grid.Cell(c, r), rotated[c]) << c << "," << r;

        grid.SetCells(r, 0, {"x", "", "", ""});
        EXPECT_EQ(grid.Cell(0, r), "x");
        for (int c = 1; c < 4; ++c) EXPECT_EQ(grid.Cell(c, r), "") << c << "," << r;
    }
}

TEST(TextGridTest, ShrinkingDropsCellsThatGrowingDoesNotBringBack) {
    TextGrid grid(4, 3);
    FillAll(grid);
    grid.SetColWidth(3, 120);
    grid.SetColCount(2);
    grid.SetRowCount(2);
    EXPECT_EQ(grid.Cell(2, 0), "");
    EXPECT_EQ(grid.Cell(0, 2), "");
    grid.SetColCount(5);
    grid.SetRowCount(4);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 5; ++c) {
            const bool kept = c < 2 && r < 2;
            EXPECT_EQ(grid.Cell(c, r), kept ? Own(c, r) : "") << c << "," << r;
        }
    }
    // New columns have the default width, not the width of a dropped one.
    EXPECT_EQ(grid.ColWidth(3), grid.DefaultColWidth());
}

TEST(TextGridTest, RowsInsertDeleteAndClearShiftTheRightRows) {
    TextGrid grid(2, 3);
    FillAll(grid);
    grid.InsertRow(1);
    ASSERT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.Cell(0, 0), Own(0, 0));
    EXPECT_EQ(grid.Cell(0, 1), "");
    EXPECT_EQ(grid.Cell(1, 2), Own(1, 1));
    EXPECT_EQ(grid.Cell(1, 3), Own(1, 2));
    grid.DeleteRow(0);
    ASSERT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.Cell(0, 1), Own(0, 1));
    grid.ClearRow(1);
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.Cell(0, 1), "");
    EXPECT_EQ(grid.Cell(1, 1), "");
    EXPECT_EQ(grid.Cell(1, 2), Own(1, 2));
}

TEST(TextGridTest, ABulkUpdateNotifiesOnceAtItsEnd) {
    TextGrid grid(6, 4);
    int calls = 0;
    int lastCol = 0, lastRow = 0;
    grid.SetListener([&](int col, int row) {
        ++calls;
        lastCol = col;
        lastRow = row;
    });

    grid.SetCell(1, 1, "a");
    EXPECT_EQ(calls, 1);
    // A single cell names itself; anything larger is reported as a whole.
    EXPECT_EQ(lastCol, 1);
    EXPECT_EQ(lastRow, 1);
    // One step per row, however many cells it writes.
    TGlobal::StringToGridRow("abcd", grid, 2, 1);
    EXPECT_EQ(calls, 2);

    calls = 0;
    {
        GridUpdate update(grid);
        for (int r = 0; r < 4; ++r) TGlobal::StringToGridRow("xyz", grid, r, 2);
        grid.SetColCount(5);
        grid.SetRowCount(6);
        grid.BeginUpdate();  // nested: still one notification, at the outer end
        grid.SetCell(0, 0, "n");
        grid.EndUpdate();
        EXPECT_EQ(calls, 0);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(lastCol, -1);
    EXPECT_EQ(lastRow, -1);

    calls = 0;
    { GridUpdate idle(grid); }
    EXPECT_EQ(calls, 0);
}

TEST(GlobalTest, CenterOffsetTruncatesTowardZero) {
    const struct {
        int space, extent, offset;
    } cases[] = {{20, 13, 3}, {13, 20, -3}, {10, 10, 0}, {7, 0, 3}, {0, 7, -3}, {21, 13, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(TGlobal::CenterOffset(c.space, c.extent), c.offset) << c.space << "," << c.extent;
}

TEST(GlobalTest, StringToGridRowWritesOneCellPerCharacterAndNoOther) {
    TextGrid grid(6, 3);
    FillAll(grid);
    TGlobal::StringToGridRow("a#c", grid, 1, 2);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 6; ++c) {
            std::string expected = Own(c, r);
            if (r == 1 && c == 2) expected = "a";
            if (r == 1 && c == 3) expected = "";
            if (r == 1 && c == 4) expected = "c";
            EXPECT_EQ(grid.Cell(c, r), expected) << c << "," << r;
        }
    }

    // An empty text changes nothing; characters past the last column are lost.
    TGlobal::StringToGridRow("", grid, 1, 2);
    EXPECT_EQ(grid.Cell(2, 1), "a");
    TGlobal::StringToGridRow("*1-9", grid, 0, 4);
    EXPECT_EQ(grid.Cell(3, 0), Own(3, 0));
    EXPECT_EQ(grid.Cell(4, 0), "*");
    EXPECT_EQ(grid.Cell(5, 0), "1");
}

TEST(GlobalTest, FileNameStartsAsTheBareDefaultName) {
    TGlobal global;
    EXPECT_EQ(global.FileName, "Belum_ada_nama.nlr");
    EXPECT_TRUE(global.HasDefaultName());

    const struct {
        const char* path;
        bool isDefault;
    } cases[] = {{"C:\\Data\\Belum_ada_nama.nlr", true},
                 {"/home/guru/Belum_ada_nama.nlr", true},
                 {"/home/guru/Belum_ada_nama.NLR", false},
                 {"/home/guru/ujian.nlr", false},
                 {"Belum_ada_nama.nlr/ujian.nlr", false}};
    for (const auto& c : cases) {
        global.FileName = c.path;
        EXPECT_EQ(global.HasDefaultName(), c.isDefault) << c.path;
    }
}

// Rows of text held outside the grid.
class TestSource : public GridRowSource {
  public:
    explicit TestSource(std::vector<std::vector<std::string>> rows) : rows_(std::move(rows)) {}
    std::string_view Cell(size_t index, int col) const override {
        const auto& row = rows_.at(index);
        return static_cast<size_t>(col) < row.size() ? std::string_view(row[col]) : "";
    }
    void Cells(size_t index, int first, std::vector<std::string_view>& cells) const override {
        for (size_t c = first; c < cells.size(); ++c) cells[c] = Cell(index, static_cast<int>(c));
    }

  private:
    std::vector<std::vector<std::string>> rows_;
};

std::vector<std::vector<std::string>> AllCells(const TextGrid& grid) {
    std::vector<std::vector<std::string>> out;
    for (int r = 0; r < grid.RowCount(); ++r) {
        out.emplace_back();
        for (int c = 0; c < grid.ColCount(); ++c) out.back().emplace_back(grid.Cell(c, r));
        std::vector<std::string> whole;
        for (std::string_view cell : grid.RowCells(r)) whole.emplace_back(cell);
        EXPECT_EQ(whole, out.back()) << "row " << r;
    }
    return out;
}

TEST(TextGridTest, RowsReadFromASourceBehaveAsRowsHoldingTheSameCells) {
    // Rows 1..3 read columns 1.. from source rows 0..2; the source's third
    // row is longer than the grid, its first shorter. Every edit below gives
    // the same cells as on a grid holding all its cells.
    const std::vector<std::vector<std::string>> source{
        {"-", "Ani", "a"}, {"-", "Budi", "b", "c", "d"}, {"-", "Cici", "Ñ", "e", "f", "g"}};
    using Edit = std::function<void(TextGrid&)>;
    const std::vector<std::pair<std::string, Edit>> edits{
        {"nothing", [](TextGrid&) {}},
        {"one cell", [](TextGrid& g) { g.SetCell(2, 2, "zz"); }},
        {"an own cell", [](TextGrid& g) { g.SetCell(0, 2, "9"); }},
        {"a run",
         [](TextGrid& g) {
             g.SetCells(3, 2, {"p", "q"});
         }},
        {"a whole row",
         [](TextGrid& g) {
             g.SetCells(1, 0, {"n", "m", "", "", "x"});
         }},
        {"a row cleared", [](TextGrid& g) { g.ClearRow(2); }},
        {"a row inserted", [](TextGrid& g) { g.InsertRow(2); }},
        {"a row deleted", [](TextGrid& g) { g.DeleteRow(1); }},
        {"rows added", [](TextGrid& g) { g.SetRowCount(6); }},
        {"rows dropped", [](TextGrid& g) { g.SetRowCount(2); }},
        {"columns dropped", [](TextGrid& g) { g.SetColCount(3); }},
        {"columns added", [](TextGrid& g) { g.SetColCount(7); }},
        {"cells cleared", [](TextGrid& g) { ClearGridCells(g); }},
    };
    for (const auto& [name, edit] : edits) {
        SCOPED_TRACE(name);
        TextGrid held(5, 5), read(5, 5);
        for (TextGrid* g : {&held, &read}) {
            g->SetCell(1, 0, "head");
            for (int r = 1; r <= 4; ++r) g->SetCell(0, r, std::to_string(r));
        }
        for (int r = 1; r <= 3; ++r) {
            const std::string number = std::to_string(r);
            std::vector<std::string_view> cells(source[r - 1].begin(), source[r - 1].end());
            cells[0] = number;
            cells.resize(std::max<size_t>(cells.size(), 5));
            held.SetCells(r, 0, cells);
        }
        held.SetCell(1, 4, "own");
        read.SetCell(1, 4, "own");
        read.SetRowSource(std::make_shared<TestSource>(source), 1, 1, 3);
        ASSERT_EQ(read.SourceRow(3), 2);
        ASSERT_EQ(read.SourceRow(4), -1);
        ASSERT_EQ(AllCells(read), AllCells(held));

        edit(held);
        edit(read);
        EXPECT_EQ(AllCells(read), AllCells(held));
        EXPECT_EQ(read.RowCount(), held.RowCount());
        // The rows edited and the rows still reading agree on their text
        // once the source is gone as well.
        const auto before = AllCells(read);
        read.SetRowSource(nullptr, 0, 0, 0);
        for (int r = 0; r < read.RowCount(); ++r) EXPECT_EQ(read.SourceRow(r), -1);
        EXPECT_EQ(AllCells(read), before);
    }
}

TEST(TextGridTest, DroppingTheSourceEmptiesOnlyTheCellsItGave) {
    TextGrid grid(4, 4);
    grid.SetCell(0, 1, "1");
    grid.SetCell(0, 2, "2");
    grid.SetCell(3, 3, "own");
    int changes = 0;
    grid.SetListener([&](int, int) { ++changes; });
    grid.SetRowSource(std::make_shared<TestSource>(std::vector<std::vector<std::string>>{
                          {"x", "Ani", "a", "b"}, {"x", "Budi", "c", "d"}}),
                      1, 1, 2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(grid.SourceRow(2), 1);
    EXPECT_EQ(grid.SourceRow(3), -1);
    EXPECT_EQ(grid.RowCells(1), (std::vector<std::string_view>{"1", "Ani", "a", "b"}));
    grid.SetCell(2, 2, "z");  // row 2 takes its own copy
    EXPECT_EQ(grid.SourceRow(2), -1);
    grid.DropRowSource();
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(grid.RowCells(1), (std::vector<std::string_view>{"1", "", "", ""}));
    EXPECT_EQ(grid.RowCells(2), (std::vector<std::string_view>{"2", "Budi", "z", "d"}));
    EXPECT_EQ(grid.Cell(3, 3), "own");
}

}  // namespace
}  // namespace nilara
