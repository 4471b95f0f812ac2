// The workbook's pieces that decide what a spreadsheet gets: the sheet names
// and no file on failure. The workbook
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
    EXPECT_THROW(SaveWorkbook({{"a", &grid}}, (dir / "buku.xlsx").string()), NilaraError);
    EXPECT_FALSE(std::filesystem::exists(dir));
}

}  // namespace
}  // namespace nilara
