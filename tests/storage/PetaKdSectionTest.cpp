// The KD map in the project file: a project without one (and with the
// default KKM) is written byte for byte as before; one with a map or a KKM
// of its own gets the Peta_KD section last and reads it back whole and in
// blocks; a broken section is refused and changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "core/Errors.h"
#include "storage/StorageTestSupport.h"
#include "workflow/AppObjects.h"

namespace nilara {
namespace {

using testing_support::kFooter;
using testing_support::ReadFile;
using testing_support::ScratchDir;
using testing_support::ValidProject;
using testing_support::WriteFile;

std::string WithSection(const std::string& section) {
    std::string project = ValidProject();
    project.insert(project.size() - std::string(kFooter).size(), section);
    return project;
}

TEST(PetaKdSection, AProjectWithoutAMapSavesItsOldBytes) {
    ScratchDir dir;
    WriteFile(dir.File("old.nlr"), ValidProject());
    AppObjects app;
    app.Engine.Load(dir.File("old.nlr"));
    EXPECT_TRUE(app.PetaKd.Empty());
    app.Engine.Save(dir.File("again.nlr"));
    EXPECT_EQ(ReadFile(dir.File("again.nlr")), ValidProject());
}

TEST(PetaKdSection, IsWrittenLastAndReadBackWholeAndInBlocks) {
    ScratchDir dir;
    WriteFile(dir.File("old.nlr"), ValidProject());
    AppObjects app;
    app.Engine.Load(dir.File("old.nlr"));
    app.PetaKd.Kkm = 72.5;
    app.PetaKd.Baris = {{2, "3.1", "Bilangan & pecahan"}, {1, "3.2", ""}};
    app.Engine.Save(dir.File("kd.nlr"));
    EXPECT_EQ(ReadFile(dir.File("kd.nlr")),
              WithSection("<Peta_KD><KKM>72.5</KKM>"
                          "<ButirKD><Butir>2</Butir><KD>3.1</KD><Nama>Bilangan &amp; "
                          "pecahan</Nama></ButirKD>"
                          "<ButirKD><Butir>1</Butir><KD>3.2</KD><Nama/></ButirKD>"
                          "</Peta_KD>"));

    for (const size_t block : {size_t{0}, size_t{64}, size_t{4096}}) {
        SCOPED_TRACE(block);
        AppObjects again;
        again.PetaKd.Baris = {{9, "lama", ""}};  // replaced whole by the load
        if (block == 0)
            again.Engine.LoadWhole(dir.File("kd.nlr"));
        else
            ASSERT_TRUE(again.Engine.LoadInBlocks(dir.File("kd.nlr"), block));
        EXPECT_EQ(again.PetaKd.Kkm, 72.5);
        ASSERT_EQ(again.PetaKd.Baris.size(), 2u);
        EXPECT_EQ(again.PetaKd.Baris[0].Butir, 2);
        EXPECT_EQ(again.PetaKd.Baris[0].Kode, "3.1");
        EXPECT_EQ(again.PetaKd.Baris[0].Nama, "Bilangan & pecahan");
        EXPECT_EQ(again.PetaKd.Baris[1].Kode, "3.2");
    }
    // A KKM of its own is kept without a map; a file without the section
    // reads as the default.
    app.PetaKd.Baris.clear();
    app.Engine.Save(dir.File("kkm.nlr"));
    EXPECT_EQ(ReadFile(dir.File("kkm.nlr")), WithSection("<Peta_KD><KKM>72.5</KKM></Peta_KD>"));
    AppObjects held;
    held.PetaKd.Kkm = 60;
    held.Engine.Load(dir.File("old.nlr"));
    EXPECT_TRUE(held.PetaKd.Empty());
}

TEST(PetaKdSection, ABrokenSectionIsRefusedAndChangesNothing) {
    ScratchDir dir;
    const std::string row2 = "<ButirKD><Butir>2</Butir><KD>K</KD></ButirKD>";
    for (const std::string& bad :
         {std::string("<KKM>101</KKM>"), std::string("<KKM>-1</KKM>"),
          std::string("<ButirKD><Butir>0</Butir><KD>K</KD></ButirKD>"),
          std::string("<ButirKD><Butir>1001</Butir><KD>K</KD></ButirKD>"),
          std::string("<ButirKD><Butir>1</Butir><KD></KD></ButirKD>"), row2 + row2}) {
        SCOPED_TRACE(bad);
        WriteFile(dir.File("bad.nlr"), WithSection("<Peta_KD>" + bad + "</Peta_KD>"));
        AppObjects app;
        app.PetaKd.Baris = {{1, "tetap", ""}};
        EXPECT_THROW(app.Engine.Load(dir.File("bad.nlr")), FileFormatError);
        ASSERT_EQ(app.PetaKd.Baris.size(), 1u);
        EXPECT_EQ(app.PetaKd.Baris[0].Kode, "tetap");
    }
}

}  // namespace
}  // namespace nilara
