// Opening a project tells how far the reading got, block by block, and stops
// when asked, with every object as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/RecordingProgress.h"
#include "storage/StorageTestSupport.h"
#include "workflow/AppObjects.h"
#include "workflow/ProjectWorkflow.h"

namespace nilara {
namespace {

using testing_support::Describe;
using testing_support::kFooter;
using testing_support::kHeader;
using testing_support::RecordingProgress;
using testing_support::ScratchDir;
using testing_support::ValidProject;
using testing_support::WriteFile;

// Raw answers of `rows` subjects, never scored: some 85 bytes a row, so
// 120,000 rows span a few of the reader's blocks.
std::string ManyRows(int rows) {
    std::string doc(kHeader);
    doc += "<Data_Mentah><Kunci>abcde</Kunci><JumSubyek>" + std::to_string(rows) +
           "</JumSubyek><JumButir>5</JumButir><JumPilihan>5</JumPilihan>"
           "<IsNeedRecalc>1</IsNeedRecalc><Jawaban><JumItem>" +
           std::to_string(rows) + "</JumItem>";
    for (int i = 0; i < rows; ++i)
        doc += "<Subyek><Nama>Peserta nomor " + std::to_string(i) +
               " dari kelas yang panjang</Nama><Jwb>abcde</Jwb></Subyek>";
    return doc +
           "</Jawaban></Data_Mentah><Data_Skor><Rata2>0</Rata2><SD>0</SD>"
           "<IsUrutkanBerdSkor>0</IsUrutkanBerdSkor><JumButir>5</JumButir><BobotBetul>1</"
           "BobotBetul>"
           "<BobotSalah>0</BobotSalah><Skor><JumItem>0</JumItem></Skor></Data_Skor>" +
           std::string(kFooter);
}

TEST(LoadProgress, TellsTheShareReadBlockByBlock) {
    ScratchDir dir;
    WriteFile(dir.File("big.nlr"), ManyRows(120000));
    AppObjects app;
    RecordingProgress progress;
    OpenProject(app, dir.File("big.nlr"), progress);
    EXPECT_EQ(app.Mentah.JumSubyek, 120000);
    ASSERT_EQ(progress.Stages, std::vector<std::string>{"Membaca file proyek..."});
    const std::vector<double>& f = progress.Fractions;
    EXPECT_TRUE(std::is_sorted(f.begin(), f.end()));
    EXPECT_EQ(f.back(), 1.0);
    EXPECT_GE(std::count_if(f.begin(), f.end(), [](double x) { return x > 0 && x < 1; }), 2);
}

struct StopCase {
    const char* name;
    std::string (*make)();
    size_t stopAfter;
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadStopped : public ::testing::TestWithParam<StopCase> {};

TEST_P(LoadStopped, KeepsEveryObjectAndTheFileName) {
    ScratchDir dir;
    AppObjects app;
    WriteFile(dir.File("old.nlr"), ValidProject());
    OpenProject(app, dir.File("old.nlr"));
    const std::string before = Describe(app);
    WriteFile(dir.File("new.nlr"), GetParam().make());
    RecordingProgress progress(GetParam().stopAfter);
    EXPECT_THROW(OpenProject(app, dir.File("new.nlr"), progress), Cancelled);
    // Stopped where asked, not at some later check.
    EXPECT_EQ(progress.Fractions.size(), GetParam().stopAfter);
    EXPECT_EQ(Describe(app), before);
    EXPECT_EQ(app.Global.FileName, dir.File("old.nlr"));
}

INSTANTIATE_TEST_SUITE_P(Storage, LoadStopped,
                         ::testing::Values(
                             // At the second block, with rows of the first read and more to come.
                             StopCase{"InBlocks", [] { return ManyRows(120000); }, 3},
                             // A file the blocks leave to the whole reading (a document type).
                             StopCase{"Whole",
                                      [] {
                                          const std::string declaration = "<?xml version=\"1.0\"?>";
                                          return declaration + "<!DOCTYPE NILARA>" +
                                                 ValidProject().substr(declaration.size());
                                      },
                                      3}));

}  // namespace
}  // namespace nilara
