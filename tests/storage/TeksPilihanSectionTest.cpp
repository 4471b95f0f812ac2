// The option texts in the project file: a project without them is written
// byte for byte as before, one with them gets the Teks_Pilihan section after
// the report's heading and reads it back whole and in blocks, and a letter
// out of range is refused.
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
using testing_support::ScratchDir;
using testing_support::ValidProject;
using testing_support::WriteFile;

constexpr const char* kTexts =
    "<Teks_Pilihan><Pilihan><Butir>1</Butir><Huruf>a</Huruf><Teks>Bandung</Teks></Pilihan>"
    "<Pilihan><Butir>1</Butir><Huruf>b</Huruf><Teks>Jakarta &amp; sekitarnya</Teks></Pilihan>"
    "<Pilihan><Butir>2</Butir><Huruf>c</Huruf><Teks>\xC3\x89tude</Teks></Pilihan>"
    "</Teks_Pilihan>";

std::string WithSection(const std::string& section) {
    std::string project = ValidProject();
    project.insert(project.size() - std::string(kFooter).size(), section);
    return project;
}

TEST(TeksPilihanSection, AProjectWithoutTextsSavesItsOldBytes) {
    ScratchDir dir;
    WriteFile(dir.File("old.nlr"), ValidProject());
    AppObjects app;
    app.Engine.Load(dir.File("old.nlr"));
    EXPECT_TRUE(app.TeksPilihan.Empty());
    // Items whose texts are all empty are no texts either.
    app.TeksPilihan.Butir = {{}, {"", ""}};
    app.Engine.Save(dir.File("again.nlr"));
    EXPECT_EQ(ReadFile(dir.File("again.nlr")), ValidProject());
}

TEST(TeksPilihanSection, IsWrittenLastAndReadBackWholeAndInBlocks) {
    ScratchDir dir;
    WriteFile(dir.File("old.nlr"), ValidProject());
    AppObjects app;
    app.Engine.Load(dir.File("old.nlr"));
    app.TeksPilihan.Butir = {{"Bandung", "Jakarta & sekitarnya"}, {"", "", "\xC3\x89tude"}};
    app.Engine.Save(dir.File("teks.nlr"));
    EXPECT_EQ(ReadFile(dir.File("teks.nlr")), WithSection(kTexts));

    for (const size_t block : {size_t{0}, size_t{64}, size_t{100}, size_t{4096}}) {
        SCOPED_TRACE(block);
        AppObjects again;
        again.TeksPilihan.Butir = {{"lama"}};  // replaced whole by the load
        if (block == 0)
            again.Engine.LoadWhole(dir.File("teks.nlr"));
        else
            ASSERT_TRUE(again.Engine.LoadInBlocks(dir.File("teks.nlr"), block));
        EXPECT_EQ(Describe(again), Describe(app));
        EXPECT_EQ(again.TeksPilihan.Text(2, 'c'), "\xC3\x89tude");
        EXPECT_EQ(again.TeksPilihan.ItemLine(1), "a = Bandung; b = Jakarta & sekitarnya");
    }
    // A file without the section leaves no texts behind.
    AppObjects held;
    held.TeksPilihan.Butir = {{"lama"}};
    held.Engine.Load(dir.File("old.nlr"));
    EXPECT_TRUE(held.TeksPilihan.Empty());
}

TEST(TeksPilihanSection, AnItemOrLetterOutOfRangeIsRefusedAndChangesNothing) {
    ScratchDir dir;
    for (const char* bad :
         {"<Butir>0</Butir><Huruf>a</Huruf>", "<Butir>1001</Butir><Huruf>a</Huruf>",
          "<Butir>1</Butir><Huruf>f</Huruf>", "<Butir>1</Butir><Huruf>ab</Huruf>",
          "<Butir>1</Butir><Huruf>A</Huruf>"}) {
        SCOPED_TRACE(bad);
        WriteFile(dir.File("bad.nlr"), WithSection(std::string("<Teks_Pilihan><Pilihan>") + bad +
                                                   "<Teks>x</Teks></Pilihan></Teks_Pilihan>"));
        AppObjects app;
        app.TeksPilihan.Butir = {{"tetap"}};
        EXPECT_THROW(app.Engine.Load(dir.File("bad.nlr")), FileFormatError);
        EXPECT_EQ(app.TeksPilihan.Text(1, 'a'), "tetap");
    }
}

}  // namespace
}  // namespace nilara
