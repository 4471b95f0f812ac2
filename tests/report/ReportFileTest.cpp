// "Cetak ke file": appending a report to a text file with CR LF line ends,
// and the file name it proposes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/Errors.h"
#include "report/ReportFile.h"
#include "report/ReportText.h"
#include "storage/StorageTestSupport.h"

namespace nilara {
namespace {

namespace fs = std::filesystem;

class ReportFileTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "nilara-report-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Write(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    fs::path dir_;
};

ReportText ReportOf(std::initializer_list<const char*> lines) {
    ReportText report;
    for (const char* line : lines) report.Add(line);
    return report;
}

TEST_F(ReportFileTest, AppendsBelowExistingTextWithoutSeparator) {
    const fs::path file = dir_ / "laporan.txt";
    Write(file, "vorher\r\n");
    AppendReportToFile(file.string(), ReportOf({"SKOR DATA", "", "  1  Ani"}));
    EXPECT_EQ(Read(file), "vorher\r\nSKOR DATA\r\n\r\n  1  Ani\r\n");
    // The same report again goes below the first copy.
    AppendReportToFile(file.string(), ReportOf({"x"}));
    EXPECT_EQ(Read(file), "vorher\r\nSKOR DATA\r\n\r\n  1  Ani\r\nx\r\n");
}

TEST_F(ReportFileTest, CreatesAMissingFileAndAnEmptyReportWritesNothing) {
    const fs::path file = dir_ / "baru.txt";
    AppendReportToFile(file.string(), ReportOf({"a", "b"}));
    EXPECT_EQ(Read(file), "a\r\nb\r\n");

    const fs::path empty = dir_ / "kosong.txt";
    AppendReportToFile(empty.string(), ReportText());
    ASSERT_TRUE(fs::exists(empty));
    EXPECT_EQ(fs::file_size(empty), 0u);
    AppendReportToFile(file.string(), ReportText());
    EXPECT_EQ(Read(file), "a\r\nb\r\n");
}

TEST_F(ReportFileTest, UnwritableTargetThrows) {
    // A missing folder stops even a process running as root.
    const fs::path file = dir_ / "tidak-ada" / "laporan.txt";
    EXPECT_THROW(AppendReportToFile(file.string(), ReportOf({"a"})), NilaraError);
    EXPECT_FALSE(fs::exists(file));
    // A folder is not a file either.
    EXPECT_THROW(AppendReportToFile(dir_.string(), ReportOf({"a"})), NilaraError);
}

// A write that fails half way (a full disk) leaves the file exactly as it
// was: its old text, or no file when the append would have created it.
TEST_F(ReportFileTest, FailedWriteRestoresTheFile) {
    ReportText big;
    for (int i = 0; i < 2000; ++i) big.Add("  1  Ani Budi Cici Dodi Eka Fajar Gita Hadi");
    const fs::path old = dir_ / "lama.txt";
    Write(old, "vorher\r\n");
    const fs::path fresh = dir_ / "baru.txt";
    {
        testing_support::FileSizeCap cap(8192);
        EXPECT_THROW(AppendReportToFile(old.string(), big), NilaraError);
        EXPECT_THROW(AppendReportToFile(fresh.string(), big), NilaraError);
    }
    EXPECT_EQ(Read(old), "vorher\r\n");
    EXPECT_FALSE(fs::exists(fresh));
}

TEST(ReportFileName, DropsTheFolderAndReplacesTheExtension) {
    EXPECT_EQ(ReportFileName("Belum_ada_nama.nlr"), "Belum_ada_nama.txt");
    EXPECT_EQ(ReportFileName("/home/guru/ujian/kelas.xa.nlr"), "kelas.xa.txt");
    EXPECT_EQ(ReportFileName("C:\\Data\\Ujian Akhir.nlr"), "Ujian Akhir.txt");
    // A dot in a folder name is not the extension.
    EXPECT_EQ(ReportFileName("/data/v1.0/proyek"), "proyek.txt");
}

}  // namespace
}  // namespace nilara
