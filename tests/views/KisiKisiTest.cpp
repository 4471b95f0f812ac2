// "Kisi-kisi / KD...": a broken map, typed or read from a file, is refused
// with nilara-cli's message and leaves the project as it was; a good one is
// kept in the project as an unsaved change that Simpan writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "views/ScriptedPrompts.h"
#include "views/Windows.h"
#include "workflow/AppObjects.h"

namespace nilara::maintest {
namespace {

// Each test gets fresh application objects, scripted prompts, windows bound to both, a scratch
// folder, and p.nlr already opened.
struct KisiWorld {
    AppObjects app;
    ScriptedPrompts prompts;
    // Windows takes app and prompts, so it is declared after them.
    Windows windows{app, prompts};
    ScratchFolder dir;
    // Uses dir, so it is declared after it.
    std::string project = dir.File("p.nlr");

    // The two-item project of ProjectXml, opened.
    KisiWorld() {
        WriteText(project, ProjectXml());
        // Queued before the click so the open dialog answers with this path.
        prompts.openAnswers.push_back(project);
        windows.Utama.Click(MenuEntry::BacaFile);
    }
};

// One refused case: the typed rows, or, when rows is empty, CSV text that BacaCsv reads; then the
// KKM text and the exact message expected.
struct BrokenMap {
    std::vector<TFKisiKisi::Row> rows;  // typed; empty: read from `file`
    std::string file;
    std::string kkm;
    std::string message;
};

TEST(KisiKisi, RefusesABrokenMapWithTheMessageOfTheCommandLine) {
    const BrokenMap cases[] = {
        {{{"", "Bilangan"}, {}}, "", "75", "Peta KD baris 2: kode KD kosong"},
        {{{"3.1", "Bilangan"}, {"3.1", "Aljabar"}},
         "",
         "75",
         "Peta KD baris 3: KD \"3.1\" sudah bernama \"Bilangan\" di baris 2"},
        {{{"3.1", ""}, {}}, "", "101", "KKM harus berupa angka 0 sampai 100: 101"},
        {{{"3.1", ""}, {}}, "", "tujuh", "KKM harus berupa angka 0 sampai 100: tujuh"},
        {{},
         "butir,kd\n3,3.1\n",
         "75",
         "Peta KD baris 2: butir \"3\" tidak ada (soal punya 2 butir)"},
        {{}, "butir;kd\n1;a\n1;b\n", "75", "Peta KD baris 3: butir 1 sudah dipetakan di baris 2"},
        {{},
         "nomor,kode\n1,a\n",
         "75",
         "Peta KD: baris pertama harus berisi judul kolom butir,kd,nama (atau item,kd,name)"},
    };
    for (const BrokenMap& c : cases) {
        SCOPED_TRACE(c.message);
        // A fresh world for each case, so a refused map from one case cannot carry into the next.
        KisiWorld world;
        std::vector<std::string> shown;
        // Runs while the dialog is shown; it fills the dialog the way a user would.
        world.prompts.kisiScript = [&](TFKisiKisi& dialog) {
            EXPECT_EQ(dialog.Rows.size(), 2u);  // one row per item
            try {
                if (c.rows.empty()) {
                    const std::string path = world.dir.File("peta.csv");
                    WriteText(path, c.file);
                    dialog.BacaCsv(path);
                } else {
                    dialog.Rows = c.rows;
                }
                dialog.EKkm = c.kkm;
                dialog.Ok();
            } catch (const NilaraError& error) {
                shown.push_back(error.what());
            }
            return false;
        };
        world.windows.Utama.Click(MenuEntry::KisiKisi);
        EXPECT_EQ(shown, std::vector<std::string>{c.message});
        // A refused map leaves no kisi-kisi in the project and no unsaved change.
        EXPECT_TRUE(world.app.PetaKd.Empty());
        EXPECT_FALSE(world.windows.Session.HasUnsavedChanges());
    }
}

TEST(KisiKisi, KeepsAGoodMapAsAnUnsavedChangeThatSimpanWrites) {
    KisiWorld world;
    world.prompts.kisiScript = [&](TFKisiKisi& dialog) {
        // The dialog starts with the project's KKM.
        EXPECT_EQ(dialog.EKkm, "75");
        const std::string path = world.dir.File("peta.csv");
        // The header is semicolon-separated with the item,kd,name names and maps only item 2, so
        // row 0 keeps an empty KD.
        WriteText(path, "item;kd;name\n2;3.2;Aljabar\n");
        dialog.BacaCsv(path);
        EXPECT_EQ(dialog.Rows[0].Kd, "");
        EXPECT_EQ(dialog.Rows[1].Kd, "3.2");
        // Row 0 is typed by hand alongside the row read from the file.
        dialog.Rows[0] = {"3.1", "Bilangan"};
        dialog.EKkm = "72,5";  // typed with the decimal comma
        dialog.Ok();
        return true;
    };
    world.windows.Utama.Click(MenuEntry::KisiKisi);
    ASSERT_TRUE(world.prompts.errors.empty());
    ASSERT_EQ(world.app.PetaKd.Baris.size(), 2u);
    EXPECT_EQ(world.app.PetaKd.Baris[0].Butir, 1);
    EXPECT_EQ(world.app.PetaKd.Baris[1].Kode, "3.2");
    EXPECT_EQ(world.app.PetaKd.Baris[1].Nama, "Aljabar");
    // The decimal comma in "72,5" is read as 72.5.
    EXPECT_EQ(world.app.PetaKd.Kkm, 72.5);
    EXPECT_TRUE(world.windows.Session.HasUnsavedChanges());

    // p.nlr was opened from a file, so Simpan writes there and clears the unsaved flag.
    world.windows.Utama.Click(MenuEntry::Simpan);
    EXPECT_FALSE(world.windows.Session.HasUnsavedChanges());
    EXPECT_NE(ReadText(world.project).find("Peta_KD"), std::string::npos);

    // Shown again, the dialog starts from the kept map.
    world.prompts.kisiScript = [&](TFKisiKisi& dialog) {
        EXPECT_EQ(dialog.Rows[0].Nama, "Bilangan");
        // The kept KKM comes back with a decimal point.
        EXPECT_EQ(dialog.EKkm, "72.5");
        dialog.Ok();  // nothing changed: nothing to save
        return true;
    };
    world.windows.Utama.Click(MenuEntry::KisiKisi);
    EXPECT_FALSE(world.windows.Session.HasUnsavedChanges());
}

}  // namespace
}  // namespace nilara::maintest
