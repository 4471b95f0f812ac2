// The grid report builders: blocks of columns, the lines around them, cell
// shortening and character (not byte) widths.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/Global.h"
#include "core/TextGrid.h"
#include "report/CetakSG.h"
#include "report/ReportText.h"
#include "report/TextWidth.h"

namespace nilara {
namespace {

std::string Sp(int n) {
    return std::string(n, ' ');
}

std::vector<std::string> LinesOf(const ReportText& text) {
    std::vector<std::string> lines;
    for (int i = 0; i < text.Count(); ++i) lines.emplace_back(text.LineText(i));
    return lines;
}

TextGrid GridOf(const std::vector<std::vector<std::string>>& rows) {
    TextGrid grid(static_cast<int>(rows.at(0).size()), static_cast<int>(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            grid.SetCell(static_cast<int>(c), static_cast<int>(r), rows[r][c]);
    return grid;
}

void SetWidths(TCetakSG& builder, const std::vector<int>& widths) {
    for (size_t c = 0; c < widths.size(); ++c) builder.SetWidth(static_cast<int>(c), widths[c]);
}

TEST(CetakSG, SixColumnsSplitIntoTwoBlocksWithTheirEmptyLines) {
    TGlobal global;
    global.FileName = "/data/ujian/kelas-xa.nlr";
    const TextGrid grid =
        GridOf({{"No", "Nama", "A", "B", "C", "D"}, {"1", "Ani", "10", "20", "30", "40"}});
    ReportText memo;
    TCetakSG builder(global);
    builder.SetGrid(grid);
    SetWidths(builder, {7, 16, 11, 11, 11, 11});
    builder.Header = {"JUDUL", "=====", ""};
    builder.Footer = {"catatan"};
    builder.Memo = &memo;
    builder.Build(true);

    // 7 + 16 = 23; column 2 is taken, 34 takes column 3, 45 takes column 4,
    // 56 leaves column 5 for the second block.
    const std::vector<std::string> expected = {
        "JUDUL",
        "=====",
        "",
        "Nama berkas: /DATA/UJIAN/KELAS-XA.NLR",
        "",
        Sp(6) + "No " + Sp(13) + "Nama " + Sp(11) + "A " + Sp(11) + "B " + Sp(11) + "C ",
        Sp(7) + "1 " + Sp(14) + "Ani " + Sp(10) + "10 " + Sp(10) + "20 " + Sp(10) + "30 ",
        "",
        "",
        Sp(6) + "No " + Sp(13) + "Nama " + Sp(11) + "D ",
        Sp(7) + "1 " + Sp(14) + "Ani " + Sp(10) + "40 ",
        "",
        "",
        "",
        "catatan",
    };
    EXPECT_EQ(LinesOf(memo), expected);
    EXPECT_EQ(expected[5].size(), 66u);
    EXPECT_EQ(expected[9].size(), 40u);
    EXPECT_TRUE(builder.Header.empty());
    EXPECT_TRUE(builder.Footer.empty());
}

// Which columns land in which block, for a one-row grid whose cells name
// their column.
struct BlockCase {
    const char* name;
    std::vector<int> widths;
    std::vector<std::vector<int>> blocks;
};

void PrintTo(const BlockCase& c, std::ostream* os) {
    *os << c.name;
}

class CetakSGBlocks : public testing::TestWithParam<BlockCase> {};

TEST_P(CetakSGBlocks, ColumnsPerBlockAndLineLength) {
    const BlockCase& c = GetParam();
    std::vector<std::string> cells;
    for (size_t i = 0; i < c.widths.size(); ++i) cells.push_back("c" + std::to_string(i));
    const TextGrid grid = GridOf({cells});
    TGlobal global;
    ReportText memo;
    TCetakSG builder(global);
    builder.SetGrid(grid);
    SetWidths(builder, c.widths);
    builder.Memo = &memo;
    builder.Build(true);

    // The file name line and one empty line, then per block its one line and
    // two empty lines, then the closing empty line.
    const std::vector<std::string> lines = LinesOf(memo);
    ASSERT_EQ(lines.size(), 2 + 3 * c.blocks.size() + 1);
    for (size_t b = 0; b < c.blocks.size(); ++b) {
        const std::string& line = lines[2 + 3 * b];
        std::istringstream words(line);
        std::vector<int> columns;
        size_t length = 0;
        for (std::string word; words >> word;) {
            columns.push_back(std::stoi(word.substr(1)));
            length += c.widths[columns.back()] + 2;
        }
        EXPECT_EQ(columns, c.blocks[b]) << "block " << b;
        EXPECT_EQ(line.size(), length) << "block " << b;
        EXPECT_EQ(lines[3 + 3 * b], "");
        EXPECT_EQ(lines[4 + 3 * b], "");
    }
    EXPECT_EQ(lines.back(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Widths, CetakSGBlocks,
    testing::Values(BlockCase{"Example", {7, 16, 11, 11, 11, 11}, {{0, 1, 2, 3, 4}, {0, 1, 5}}},
                    BlockCase{"ThreeOfTwenty", {20, 20, 20}, {{0, 1, 2}}},
                    // The first paged column's width never counts; 45 itself still fits.
                    BlockCase{"ExactlyFortyFive", {7, 16, 30, 22, 2}, {{0, 1, 2, 3}, {0, 1, 4}}},
                    BlockCase{"FortySix", {7, 16, 30, 23, 2}, {{0, 1, 2}, {0, 1, 3, 4}}},
                    BlockCase{"RepeatedFillFortyFive", {20, 25, 5, 5}, {{0, 1, 2}, {0, 1, 3}}},
                    BlockCase{"ThreeBlocks", {5, 5, 40, 40, 40}, {{0, 1, 2}, {0, 1, 3}, {0, 1, 4}}},
                    BlockCase{"OnlyRepeatedColumns", {7, 16}, {{0, 1}}}),
    [](const testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

TEST(CetakSG, ClearFirstFalseAppendsAndHeaderFooterDoNotCarryOver) {
    TGlobal global;
    const TextGrid grid = GridOf({{"a", "b", "c"}});
    ReportText memo;
    memo.Add("vorher");
    TCetakSG builder(global);
    builder.SetGrid(grid);
    builder.SetAllWidths(3);
    builder.Header = {"KOP"};
    builder.Footer = {"kaki"};
    builder.Memo = &memo;
    builder.Build(false);
    const std::string row = Sp(3) + "a " + Sp(3) + "b " + Sp(3) + "c ";
    EXPECT_EQ(LinesOf(memo),
              (std::vector<std::string>{"vorher", "KOP", "Nama berkas: BELUM_ADA_NAMA.NLR", "", row,
                                        "", "", "", "kaki"}));

    // The header and footer of the last report are gone; clear-first empties.
    builder.Build(true);
    EXPECT_EQ(LinesOf(memo),
              (std::vector<std::string>{"Nama berkas: BELUM_ADA_NAMA.NLR", "", row, "", "", ""}));
}

TEST(ShortenText, CutsToWidthMinusThreeAndDots) {
    struct Case {
        const char* text;
        int width;
        const char* expected;
    };
    const Case cases[] = {
        {"abcdef", 6, "abcdef"},
        {"abcdefg", 6, "abc..."},
        {"100", 3, "100"},
        {"100", 2, "..."},
        {"1000", 3, "..."},
        {"", 0, ""},
        {"ab", 0, "..."},
        {"abcd", 4, "abcd"},
        {"abcde", 4, "a..."},
        // Characters, not bytes: "É" and "é" are two bytes each.
        {"Élodie Kusumawati", 16, "Élodie Kusuma..."},
        {"José", 4, "José"},
        {"Joséphine", 5, "Jo..."},
        {"éééé", 3, "..."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShortenText(c.text, c.width), c.expected) << c.text << " in " << c.width;
}

TEST(CetakSG, ShortensCellsAndCountsCharactersNotBytes) {
    TGlobal global;
    // Width 2 for the item numbers: "100" becomes "..." and takes 5
    // characters instead of 4.
    const TextGrid grid = GridOf({{"No", "Nama", "99", "100"},
                                  {"1", "Élodie Kusumawati", "1", "-"},
                                  {"2", "José", "*", "1"}});
    ReportText memo;
    TCetakSG builder(global);
    builder.SetGrid(grid);
    builder.SetAllWidths(2);
    builder.SetWidth(0, 3);
    builder.SetWidth(1, 16);
    builder.Memo = &memo;
    builder.Build(true);
    const std::vector<std::string> lines = LinesOf(memo);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[2], Sp(2) + "No " + Sp(13) + "Nama " + " 99 " + " ... ");
    EXPECT_EQ(lines[3], Sp(3) + "1 " + " Élodie Kusuma... " + "  1 " + "  - ");
    EXPECT_EQ(lines[4], Sp(3) + "2 " + Sp(13) + "José " + "  * " + "  1 ");
    EXPECT_EQ(CharCount(lines[3]), 5u + 18 + 4 + 4);
    EXPECT_EQ(CharCount(lines[4]), 5u + 18 + 4 + 4);
}

TEST(CetakMultiSG, WritesSlotOneCompletelyBeforeSlotTwoAndKeepsPagedCellsWhole) {
    TGlobal global;
    global.FileName = "ujian.nlr";
    const TextGrid upper = GridOf({{"No", "Nama panjang", "123456"}});
    const TextGrid lower = GridOf({{"2", "Eko", "7"}});
    ReportText memo;
    memo.Add("lama");
    TCetakMultiSG builder(global);
    builder.SetGrid(1, upper);
    builder.SetGrid(2, lower);
    builder.SetWidth(0, 3);
    builder.SetWidth(1, 4);
    builder.SetWidth(2, 2);
    builder.Header[0] = {"H1"};
    builder.Footer[0] = {"F1"};
    builder.Header[1] = {"H2"};
    builder.Footer[1] = {"F2"};
    builder.Memo = &memo;
    builder.Build(true);
    // The repeated "Nama panjang" is shortened to 4, the paged "123456" is
    // written whole and widens its line.
    const std::vector<std::string> expected = {
        "H1", "Nama berkas: UJIAN.NLR", "", "  No  N...  123456 ", "", "", "", "F1",
        "H2", "Nama berkas: UJIAN.NLR", "", "   2   Eko   7 ",     "", "", "", "F2",
    };
    EXPECT_EQ(LinesOf(memo), expected);
    for (int slot = 0; slot < 2; ++slot) {
        EXPECT_TRUE(builder.Header[slot].empty());
        EXPECT_TRUE(builder.Footer[slot].empty());
    }
}

// Limits the callers are meant to keep; broken, the builders must still end
// and print no column the grid does not have (the sanitizer build checks the
// reads).
TEST(CetakSG, BrokenLimitsEndWithTheFooter) {
    TGlobal global;
    struct Case {
        const char* name;
        TextGrid grid;
        std::vector<int> widths;
        int lastRepeated;
    };
    TextGrid noRows(3, 0);
    TextGrid noCols(0, 2);
    Case cases[] = {
        {"no rows", noRows, {5, 5, 5}, 1},
        {"no columns", noCols, {}, 1},
        {"one column", GridOf({{"x"}, {"y"}}), {4}, 1},
        {"repeated beyond the grid", GridOf({{"a", "b", "c"}}), {4, 4, 4}, 5},
        {"repeated wider than 45", GridOf({{"a", "b", "c", "d"}}), {30, 20, 5, 5}, 1},
    };
    for (Case& c : cases) {
        ReportText memo;
        TCetakSG builder(global);
        builder.SetGrid(c.grid);
        SetWidths(builder, c.widths);
        builder.SetWidth(9, 3);  // no such column: ignored
        builder.LastRepeatedCol = c.lastRepeated;
        builder.Footer = {"ende"};
        builder.Memo = &memo;
        builder.Build(true);
        const std::vector<std::string> lines = LinesOf(memo);
        ASSERT_FALSE(lines.empty()) << c.name;
        EXPECT_EQ(lines.back(), "ende") << c.name;
        EXPECT_LT(lines.size(), 20u) << c.name;
        for (const auto& line : lines) EXPECT_LE(line.size(), 80u) << c.name;
    }
}

TEST(CetakMultiSG, UnequalGridsEndWithBothFooters) {
    TGlobal global;
    const TextGrid wide = GridOf({{"a", "b", "c", "d", "e", "f"}, {"1", "2", "3", "4", "5", "6"}});
    const TextGrid narrow = GridOf({{"x", "y", "z"}});
    for (bool wideFirst : {true, false}) {
        ReportText memo;
        TCetakMultiSG builder(global);
        builder.SetGrid(1, wideFirst ? wide : narrow);
        builder.SetGrid(2, wideFirst ? narrow : wide);
        builder.SetAllWidths(4);
        builder.Footer[0] = {"F1"};
        builder.Footer[1] = {"F2"};
        builder.Memo = &memo;
        builder.Build(true);
        const std::vector<std::string> lines = LinesOf(memo);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "F2");
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "F1"), 1);
        EXPECT_LT(lines.size(), 40u);
    }
}

}  // namespace
}  // namespace nilara
