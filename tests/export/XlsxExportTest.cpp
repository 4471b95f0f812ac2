// The workbook's pieces that decide what a spreadsheet gets: the sheet names
// and no file on failure. The workbook
// itself is read back with openpyxl in tests/cli/export_test.sh.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/RecordingProgress.h"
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

std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The writing tells each sheet and the rows written; stopped before the
// first sheet or among the rows, the file there keeps its bytes and nothing
// else is left in its folder.
TEST(XlsxExportTest, AStopLeavesTheOldFile) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "nilara-xlsx-berhenti";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path path = dir / "buku.xlsx";
    TextGrid small(3, 2), big(4, 10000);
    const std::vector<WorkbookSheet> sheets = {{"kecil", &small}, {"besar", &big}};

    testing_support::RecordingProgress whole;
    EXPECT_EQ(SaveWorkbook(sheets, path.string(), whole), "");
    EXPECT_EQ(whole.Stages, (std::vector<std::string>{"Menulis lembar kecil (1 dari 2)...",
                                                      "Menulis lembar besar (2 dari 2)..."}));
    // Every 4096 rows of the 10,002, then the end.
    EXPECT_EQ(whole.Fractions, (std::vector<double>{4096 / 10002.0, 8192 / 10002.0, 1}));

    {
        std::ofstream old(path, std::ios::binary | std::ios::trunc);
        old << "buku kerja lama";
    }
    for (size_t stopAfter : {size_t{0}, size_t{1}, size_t{2}}) {
        testing_support::RecordingProgress progress(stopAfter);
        EXPECT_THROW(SaveWorkbook(sheets, path.string(), progress), Cancelled) << stopAfter;
        EXPECT_EQ(Bytes(path), "buku kerja lama") << stopAfter;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir),
                                std::filesystem::directory_iterator()),
                  1)
            << stopAfter;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace nilara
