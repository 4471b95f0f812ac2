// The pakets of a test given as several forms in the project file: a project
// without them is written byte for byte as before, one with them gets the
// Paket_Soal section last and reads it back whole and in blocks, and a map
// that fails its check or a subject's paket outside it is refused.
#include <gtest/gtest.h>

#include <string>

#include "core/Errors.h"
#include "core/Fixtures.h"
#include "core/ItemRules.h"
#include "core/PetaKd.h"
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

std::string Slot(const char* paket, int nomor, int induk, const char* opsi) {
    const std::string o = *opsi ? std::string("<Opsi>") + opsi + "</Opsi>" : "<Opsi/>";
    return std::string("<Peta><Paket>") + paket + "</Paket><Nomor>" + std::to_string(nomor) +
           "</Nomor><Induk>" + std::to_string(induk) + "</Induk>" + o + "</Peta>";
}

// Two pakets of the valid project's two items, B with both swapped.
const std::string kSection = "<Paket_Soal>" + Slot("A", 1, 1, "") + Slot("A", 2, 2, "") +
                             Slot("B", 1, 2, "BCA") + Slot("B", 2, 1, "") +
                             "<PaketSubyek>2 1</PaketSubyek></Paket_Soal>";

FormMap TwoPakets() {
    return FormMap::FromRows({{2, "A", "1", "1", ""},
                              {3, "A", "2", "2", ""},
                              {4, "B", "1", "2", "bca"},
                              {5, "B", "2", "1", ""}});
}

TEST(PaketSoalSection, AProjectWithoutPaketsSavesItsOldBytes) {
    ScratchDir dir;
    WriteFile(dir.File("old.nlr"), ValidProject());
    AppObjects app;
    app.Engine.Load(dir.File("old.nlr"));
    EXPECT_TRUE(app.PaketSoal.Empty());
    app.Engine.Save(dir.File("again.nlr"));
    EXPECT_EQ(ReadFile(dir.File("again.nlr")), ValidProject());
}

// The optional sections of one project (the KD map, the pakets, the item
// rules) each keep their own place in the reader: none hides another.
TEST(PaketSoalSection, StandsBesideTheOtherOptionalSections) {
    ScratchDir dir;
    WriteFile(dir.File("old.nlr"), ValidProject());
    AppObjects app;
    app.Engine.Load(dir.File("old.nlr"));
    app.PaketSoal.Peta = TwoPakets();
    app.PaketSoal.Subyek = {1, 0};
    app.PetaKd.Baris = {{1, "3.1", "Bilangan"}, {2, "3.2", "Pecahan"}};
    app.PetaKd.Kkm = 70;
    ItemRule credit;
    credit.Void = ItemVoid::Credit;
    ASSERT_TRUE(app.Mentah.Rules.Change(2, credit));
    app.Engine.Save(dir.File("all.nlr"));
    const std::string saved = ReadFile(dir.File("all.nlr"));

    for (const size_t block : {size_t{0}, size_t{64}, size_t{4096}}) {
        SCOPED_TRACE(block);
        AppObjects again;
        if (block == 0)
            again.Engine.LoadWhole(dir.File("all.nlr"));
        else
            ASSERT_TRUE(again.Engine.LoadInBlocks(dir.File("all.nlr"), block));
        EXPECT_EQ(again.PaketSoal.Peta, app.PaketSoal.Peta);
        EXPECT_EQ(again.PaketSoal.Subyek, app.PaketSoal.Subyek);
        EXPECT_EQ(again.PetaKd.Baris.size(), 2u);
        EXPECT_EQ(again.PetaKd.Kkm, 70);
        EXPECT_EQ(again.Mentah.Rules.Of(2).Void, ItemVoid::Credit);
        again.Engine.Save(dir.File("again.nlr"));
        EXPECT_EQ(ReadFile(dir.File("again.nlr")), saved);
    }
}

TEST(PaketSoalSection, IsWrittenLastAndReadBackWholeAndInBlocks) {
    ScratchDir dir;
    WriteFile(dir.File("old.nlr"), ValidProject());
    AppObjects app;
    app.Engine.Load(dir.File("old.nlr"));
    app.PaketSoal.Peta = TwoPakets();
    app.PaketSoal.Subyek = {1, 0};
    app.Engine.Save(dir.File("paket.nlr"));
    EXPECT_EQ(ReadFile(dir.File("paket.nlr")), WithSection(kSection));

    for (const size_t block : {size_t{0}, size_t{64}, size_t{100}, size_t{4096}}) {
        SCOPED_TRACE(block);
        AppObjects again;
        again.PaketSoal.Subyek = {0, 0, 0};  // replaced whole by the load
        if (block == 0)
            again.Engine.LoadWhole(dir.File("paket.nlr"));
        else
            ASSERT_TRUE(again.Engine.LoadInBlocks(dir.File("paket.nlr"), block));
        EXPECT_EQ(again.PaketSoal.Peta, app.PaketSoal.Peta);
        EXPECT_EQ(again.PaketSoal.Subyek, app.PaketSoal.Subyek);
    }
    // A file without the section leaves no pakets behind.
    AppObjects held;
    held.PaketSoal.Peta = TwoPakets();
    held.Engine.Load(dir.File("old.nlr"));
    EXPECT_TRUE(held.PaketSoal.Empty());
    EXPECT_TRUE(held.PaketSoal.Subyek.empty());
}

TEST(PaketSoalSection, ABrokenSectionIsRefusedAndChangesNothing) {
    struct Case {
        std::string Section;
        std::string Message;
    } cases[] = {
        {"<Paket_Soal>" + Slot("A", 1, 1, "") + Slot("A", 1, 2, "") + "</Paket_Soal>",
         "Berkas rusak: peta paket tidak sah (Paket A: nomor 1 dipakai dua kali (butir induk 1 "
         "dan 2))"},
        {"<Paket_Soal>" + Slot("A", 1, 1, "AA") + "</Paket_Soal>",
         "Berkas rusak: peta paket tidak sah (Paket A nomor 1 (butir induk 1): opsi \"AA\" bukan "
         "permutasi huruf pilihan A sampai B)"},
        {"<Paket_Soal>" + Slot("A", 1, 1, "") + "<PaketSubyek>1 2</PaketSubyek></Paket_Soal>",
         "Berkas rusak: paket subyek ke-2 (\"2\") tidak ada di peta paket"},
        {"<Paket_Soal>" + Slot("A", 1, 1, "") + "<PaketSubyek>1 x</PaketSubyek></Paket_Soal>",
         "Berkas rusak: paket subyek ke-2 (\"x\") tidak ada di peta paket"},
    };
    ScratchDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Section);
        WriteFile(dir.File("bad.nlr"), WithSection(c.Section));
        AppObjects app;
        app.PaketSoal.Peta = TwoPakets();
        EXPECT_EQ(test::ErrorOf([&] { app.Engine.Load(dir.File("bad.nlr")); }), c.Message);
        EXPECT_EQ(app.PaketSoal.Peta, TwoPakets());
    }
}

}  // namespace
}  // namespace nilara
