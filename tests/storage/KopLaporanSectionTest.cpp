// The summary report's heading in the project file: a project without one is
// written byte for byte as before, one with it gets the Kop_Laporan section
// and reads it back whole and in blocks, and an older program's file reads
// as no heading.
#include <gtest/gtest.h>

#include <string>

#include "core/Errors.h"
#include "storage/StorageTestSupport.h"
#include "workflow/AppObjects.h"

namespace nilara {
namespace {

using testing_support::Describe;
using testing_support::kFooter;
using testing_support::ReadFile;
using testing_support::Replace;
using testing_support::ScratchDir;
using testing_support::ValidProject;
using testing_support::WriteFile;

constexpr const char* kKop =
    "<Kop_Laporan><Sekolah>SMA Negeri 1 &amp; Co</Sekolah><MataPelajaran>Biologi</MataPelajaran>"
    "<Kelas>XI IPA 2</Kelas><TanggalUjian>4 Mei 2026</TanggalUjian>"
    "<Guru>Dra. \xC3\x89lodie S.</Guru></Kop_Laporan>";

TEST(KopLaporanSection, AProjectWithoutItSavesItsOldBytes) {
    ScratchDir dir;
    WriteFile(dir.File("old.nlr"), ValidProject());
    AppObjects app;
    app.Engine.Load(dir.File("old.nlr"));
    EXPECT_TRUE(app.Kop.Empty());
    app.Engine.Save(dir.File("again.nlr"));
    EXPECT_EQ(ReadFile(dir.File("again.nlr")), ValidProject());
}

TEST(KopLaporanSection, IsWrittenAfterTheScoresAndReadBackWholeAndInBlocks) {
    ScratchDir dir;
    WriteFile(dir.File("old.nlr"), ValidProject());
    AppObjects app;
    app.Engine.Load(dir.File("old.nlr"));
    app.Kop.Sekolah = "SMA Negeri 1 & Co";
    app.Kop.MataPelajaran = "Biologi";
    app.Kop.Kelas = "XI IPA 2";
    app.Kop.TanggalUjian = "4 Mei 2026";
    app.Kop.Guru = "Dra. \xC3\x89lodie S.";
    app.Kop.MarkChanged();
    app.Engine.Save(dir.File("kop.nlr"));
    EXPECT_FALSE(app.Kop.IsModified());  // saved

    std::string expected = ValidProject();
    expected.insert(expected.size() - std::string(kFooter).size(), kKop);
    EXPECT_EQ(ReadFile(dir.File("kop.nlr")), expected);

    for (const size_t block : {size_t{0}, size_t{64}, size_t{100}, size_t{4096}}) {
        SCOPED_TRACE(block);
        AppObjects again;
        // A blank heading beforehand: the load replaces it whole.
        again.Kop.Kelas = "lama";
        if (block == 0)
            again.Engine.LoadWhole(dir.File("kop.nlr"));
        else
            ASSERT_TRUE(again.Engine.LoadInBlocks(dir.File("kop.nlr"), block));
        EXPECT_EQ(Describe(again), Describe(app));
        EXPECT_FALSE(again.Kop.IsModified());
    }
}

TEST(KopLaporanSection, AFileWithoutItClearsTheHeadingHeld) {
    ScratchDir dir;
    WriteFile(dir.File("old.nlr"), ValidProject());
    AppObjects app;
    app.Kop.Guru = "Pak Budi";
    app.Engine.Load(dir.File("old.nlr"));
    EXPECT_TRUE(app.Kop.Empty());
}

TEST(KopLaporanSection, LineBreaksBecomeSpacesAndAFailedLoadKeepsTheHeading) {
    ScratchDir dir;
    std::string project = ValidProject();
    project.insert(project.size() - std::string(kFooter).size(),
                   "<Kop_Laporan><Guru>Bu\nSari\tW.</Guru></Kop_Laporan>");
    WriteFile(dir.File("p.nlr"), project);
    AppObjects app;
    app.Engine.Load(dir.File("p.nlr"));
    EXPECT_EQ(app.Kop.Guru, "Bu Sari W.");

    // The scores' JumButir is not a number: nothing changes, the heading neither.
    const std::string broken = Replace(project, "<JumButir>2</JumButir><BobotBetul>",
                                       "<JumButir>x</JumButir><BobotBetul>");
    WriteFile(dir.File("broken.nlr"), broken);
    EXPECT_THROW(app.Engine.Load(dir.File("broken.nlr")), NilaraError);
    EXPECT_EQ(app.Kop.Guru, "Bu Sari W.");
}

}  // namespace
}  // namespace nilara
