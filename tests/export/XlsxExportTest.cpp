// The workbook's pieces that decide what a spreadsheet gets: which cell texts
// become numbers (with how many decimals) and the sheet names. The workbook
// itself is read back with openpyxl in tests/cli/export_test.sh.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/TextGrid.h"
#include "export/XlsxExport.h"

namespace nilara {
namespace {

TEST(XlsxExportTest, ShownNumbersAndTexts) {
    const struct {
        const char* text;
        char separator;
        bool number;
        double value;
        int decimals;
    } cases[] = {
        {"12", ',', true, 12, 0},
        {"  0,75 ", ',', true, 0.75, 2},
        {"-1,250", ',', true, -1.25, 3},
        {"0", ',', true, 0, 0},
        {"3.5", '.', true, 3.5, 1},
        {"3.5", ',', false, 0, 0},  // the other separator: text
        {"1.234,5", ',', false, 0, 0},
        {"01", ',', false, 0, 0},  // a code with a leading zero keeps it
        {"12,", ',', false, 0, 0},
        {",5", ',', false, 0, 0},
        {"-", ',', false, 0, 0},
        {"", ',', false, 0, 0},
        {"NaN", ',', false, 0, 0},
        {"1E5", '.', false, 0, 0},
        {"S1", ',', false, 0, 0},
        {"0,5 *", ',', false, 0, 0},
    };
    for (const auto& c : cases) {
        const auto number = ReadShownNumber(c.text, c.separator);
        ASSERT_EQ(number.has_value(), c.number) << '"' << c.text << '"';
        if (!number) continue;
        EXPECT_DOUBLE_EQ(number->value, c.value) << c.text;
        EXPECT_EQ(number->decimals, c.decimals) << c.text;
    }
}

TEST(XlsxExportTest, SheetNamesFollowExcelsRules) {
    const std::string longName = "Kelompok Unggul dan Asor - Kelompok Unggul";
    const struct {
        std::string wanted;
        std::vector<std::string> taken;
        std::string name;
    } cases[] = {
        {"skor", {}, "skor"},
        {"a/b:c[1]*?\\", {}, "a_b_c_1____"},
        {longName, {}, "Kelompok Unggul dan Asor - Kelo"},
        {"skor", {"SKOR"}, "skor (2)"},
        {"skor", {"skor", "skor (2)"}, "skor (3)"},
        {longName, {"Kelompok Unggul dan Asor - Kelo"}, "Kelompok Unggul dan Asor - (2)"},
        // 31 characters, not bytes; a bad byte is dropped.
        {std::string(30, 'x') + "\xC3\xA9\xC3\xA9", {}, std::string(30, 'x') + "\xC3\xA9"},
        {"\xFF", {}, "Tabel"},
        {"", {}, "Tabel"},
    };
    for (const auto& c : cases) EXPECT_EQ(SheetName(c.wanted, c.taken), c.name) << c.wanted;
}

TEST(XlsxExportTest, AFolderThatDoesNotExistFailsAndLeavesNothing) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "nilara-xlsx-tidak-ada";
    std::filesystem::remove_all(dir);
    TextGrid grid(2, 2);
    EXPECT_THROW(SaveWorkbook({{"a", &grid}}, ',', (dir / "buku.xlsx").string()), NilaraError);
    EXPECT_FALSE(std::filesystem::exists(dir));
}

}  // namespace
}  // namespace nilara
