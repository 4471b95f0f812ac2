// One grid as CSV: the byte order mark, the delimiter that goes with the
// decimal separator, quoting, and saving without leaving a partial file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/Errors.h"
#include "core/TextGrid.h"
#include "export/CsvExport.h"

namespace nilara {
namespace {

namespace fs = std::filesystem;

// A header row and two rows whose cells need quoting under one delimiter or
// the other.
TextGrid Sample() {
    TextGrid grid(3, 3);
    grid.SetCells(0, 0, {"No.", "Nama", "Skor"});
    grid.SetCells(1, 0, {"1", "Ani; \"Sari\"", "0,75"});
    grid.SetCells(2, 0, {"2", "Budi, A.\nkelas 9", "12.5"});
    return grid;
}

TEST(CsvExportTest, DelimiterAndQuotingFollowTheDecimalSeparator) {
    const struct {
        char decimal;
        std::string text;
    } cases[] = {
        {',',
         "\xEF\xBB\xBFNo.;Nama;Skor\r\n1;\"Ani; \"\"Sari\"\"\";0,75\r\n"
         "2;\"Budi, A.\nkelas 9\";12.5\r\n"},
        {'.',
         "\xEF\xBB\xBFNo.,Nama,Skor\r\n1,\"Ani; \"\"Sari\"\"\",\"0,75\"\r\n"
         "2,\"Budi, A.\nkelas 9\",12.5\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(CsvText(Sample(), c.decimal), c.text) << c.decimal;
    EXPECT_EQ(CsvText(TextGrid(2, 0), ','), "\xEF\xBB\xBF");
}

class CsvSaveTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "nilara-csv-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    fs::path dir_;
};

TEST_F(CsvSaveTest, ReplacesAnOldFile) {
    const fs::path file = dir_ / "tabel.csv";
    std::ofstream(file) << "lama, lebih panjang dari yang baru sekali pun\n";
    SaveCsv(Sample(), ',', file.string());
    EXPECT_EQ(Read(file), CsvText(Sample(), ','));
}

TEST_F(CsvSaveTest, AFolderThatCannotTakeTheFileFailsAndLeavesNothing) {
    EXPECT_THROW(SaveCsv(Sample(), ',', (dir_ / "tidak-ada" / "tabel.csv").string()), NilaraError);
    if (geteuid() != 0) {  // root writes into a read-only folder all the same
        fs::permissions(dir_, fs::perms::owner_write, fs::perm_options::remove);
        EXPECT_THROW(SaveCsv(Sample(), ',', (dir_ / "tabel.csv").string()), NilaraError);
        fs::permissions(dir_, fs::perms::owner_write, fs::perm_options::add);
    }
    EXPECT_TRUE(fs::is_empty(dir_));
}

}  // namespace
}  // namespace nilara
