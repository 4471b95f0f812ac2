// The main window's menu state and command flow, driven through its menu
// with a scripted user.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "views/ScriptedPrompts.h"
#include "views/Windows.h"
#include "workflow/AppObjects.h"

namespace nilara {
namespace {

using maintest::ProjectXml;
using maintest::ReadText;
using maintest::RowCells;
using maintest::ScratchFolder;
using maintest::ScriptedPrompts;
using maintest::TypeInto;
using maintest::WriteText;
using Button = ScriptedPrompts::Button;
using Names = std::vector<std::string>;

// With no data loaded, only these four entries are enabled.
const Names kStartEntries{"Buat File Baru", "Baca File yg Ada", "Impor Data...",
                          "Keluar dari Nilara"};
// Enabled once data exists but its scores are out of date, listed in menu order, column by column.
const Names kFileAndScoring{"Edit Data Mentah",   "Buat File Baru",  "Baca File yg Ada",
                            "Impor Data...",      "Simpan",          "Simpan dg Nama Lain",
                            "Keluar dari Nilara", "Penyekoran Data", "Skor Dibobot",
                            "Olah Semua Otomatis"};
// Enabled only after scoring. They come after kFileAndScoring because they sit in a later menu
// column.
const Names kAnalysisEntries{"Reliabilitas",
                             "Kel. Unggul dan Asor",
                             "Daya Pembeda",
                             "Tingkat Kesukaran",
                             "Korelasi Skor Butir dg Skor Tot",
                             "Kualitas Pengecoh"};

// a is taken by value, so the copy is extended and returned; b's entries follow a's, matching the
// menu order.
Names Concat(Names a, const Names& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The exact text shown when scoring is asked for while the key is empty.
const std::string kKeyError =
    "Ada sedikit masalah, kunci belum diisi. Mohon isi kunci terlebih dahulu. Untuk mengisinya, "
    "pilih \"Edit Data Mentah\" selanjutnya isi baris pertama";

class MainWindowTest : public ::testing::Test {
  protected:
    // Fails the test if any queued scripted answer was never used, so a command that skips a
    // dialog the test expects is caught.
    void TearDown() override { prompts.ExpectScriptUsed(); }

    // The enabled menu entries, top to bottom and column by column.
    Names Enabled() const {
        // Walks kMenu in order and keeps the text of each entry that utama reports as enabled.
        Names names;
        for (const auto& column : kMenu)
            for (const MenuItem& item : column)
                if (utama.Enabled(item.entry)) names.emplace_back(item.text);
        return names;
    }

    // "Buat File Baru" with the three dialog texts; `inEditor` runs while
    // the editor is shown.
    void NewData(std::string subjects, std::string items, std::string options,
                 std::function<void()> inEditor = {}) {
        // The three texts answer the next info dialog. onEditor is set only for this click and
        // reset afterwards, so later editor showings do nothing.
        prompts.QueueInfo(std::move(subjects), std::move(items), std::move(options));
        prompts.onEditor = std::move(inEditor);
        utama.Click(MenuEntry::BuatFile);
        prompts.onEditor = nullptr;
    }

    // A new data set of 2 subjects and 2 items with 3 options whose key and
    // answers were typed in the editor: unsaved.
    void TypedData() {
        // Row 1 is the key row and column 1 holds names: the key is "ab", Ani answers "ab" and
        // Budi answers "ba".
        NewData("2", "2", "3", [&] {
            TypeInto(editor, 2, 1, "a");
            TypeInto(editor, 3, 1, "b");
            TypeInto(editor, 1, 2, "Ani");
            TypeInto(editor, 2, 2, "a");
            TypeInto(editor, 3, 2, "b");
            TypeInto(editor, 1, 3, "Budi");
            TypeInto(editor, 2, 3, "b");
            TypeInto(editor, 3, 3, "a");
        });
    }

    // "Baca File yg Ada" on a file holding `xml`.
    void OpenText(const std::string& path, const std::string& xml,
                  std::function<void()> inEditor = {}) {
        // The file is written first, then its path is queued as the open dialog's answer.
        WriteText(path, xml);
        prompts.openAnswers.push_back(path);
        prompts.onEditor = std::move(inEditor);
        utama.Click(MenuEntry::BacaFile);
        prompts.onEditor = nullptr;
    }

    // Everything a command could change, to compare before and after.
    std::string State() const {
        // Joins every field a command could change, including counts, flags, subjects, file name,
        // the shown name line, the enabled menu and the editor grid; an equal string before and
        // after means nothing changed.
        const TDataMentah& raw = app.Mentah;
        std::string s = raw.Kunci + "|" + std::to_string(raw.JumSubyek) + "|" +
                        std::to_string(raw.JumButir) + "|" + std::to_string(raw.JumPilihan) +
                        "|mod " + std::to_string(raw.IsModified()) + "|recalc " +
                        std::to_string(raw.IsNeedRecalc) + "|";
        for (int i = 0; i < raw.Count(); ++i)
            s += std::string(raw.Items(i).Nama) + ":" + std::string(raw.Items(i).Jwb) + ",";
        s += "|file " + app.Global.FileName + "|line " + utama.LNamaFile + "|menu ";
        for (const auto& name : Enabled()) s += name + ",";
        s += "|grid " + std::to_string(editor.SG.ColCount()) + "x" +
             std::to_string(editor.SG.RowCount()) + ":";
        // Row 0 is the header row, so the grid is read from row 1.
        for (int r = 1; r < editor.SG.RowCount(); ++r)
            for (const auto& cell : RowCells(editor.SG, r)) s += cell + ",";
        return s;
    }

    // The raw answers of a project file, read by a second program run.
    static std::string KeyInFile(const std::string& path) {
        // A separate AppObjects loads the file, so the result reflects only what is on disk, not
        // the test's in-memory data.
        AppObjects other;
        other.Engine.Load(path);
        return other.Mentah.Kunci;
    }

    // Declared in this order because windows binds app and prompts, and utama and editor refer
    // into windows.
    AppObjects app;
    ScriptedPrompts prompts;
    Windows windows{app, prompts};
    TFUtama& utama = windows.Utama;
    TFEditDatamEntah& editor = windows.Editor;
    ScratchFolder dir;
};

TEST_F(MainWindowTest, StartsWithOnlyNewOpenAndExitEnabled) {
    EXPECT_EQ(Enabled(), kStartEntries);
    EXPECT_EQ(utama.LNamaFile, "");
    // Disabled entries ignore clicks: no key error, no save dialog.
    utama.Click(MenuEntry::Penyekoran);
    utama.Click(MenuEntry::Simpan);
    utama.Click(MenuEntry::DayaPembeda);
    EXPECT_TRUE(prompts.errors.empty());
    EXPECT_TRUE(prompts.saveRequests.empty());
    EXPECT_TRUE(prompts.viewsShown.empty());
}

TEST_F(MainWindowTest, NewDataTakesTheDialogCountsAndOpensThePreparedEditor) {
    // Leftovers of earlier data that the new data set must drop.
    app.Mentah.Kunci = "abc";
    app.Mentah.IsNeedRecalc = false;
    app.Global.FileName = dir.File("old.nlr");
    app.PetaKd.Baris = {{1, "3.1", "Bilangan"}};
    app.PetaKd.Kkm = 60;

    Names inEditor;
    // For 10 subjects and 20 items the grid is 22 columns (number, name, 20 items) by 12 rows
    // (header, key, 10 subjects); Cell(0,11) numbers the last subject and Cell(21,0) heads the
    // last item.
    NewData("10", "20", "4", [&] {
        inEditor = {editor.Caption,
                    std::to_string(editor.SG.ColCount()),
                    std::to_string(editor.SG.RowCount()),
                    editor.LJumSubyek + "/" + editor.LJumButir + "/" + editor.LJumPilihanJwb,
                    std::string(editor.SG.Cell(0, 11)),
                    std::string(editor.SG.Cell(21, 0))};
    });

    EXPECT_EQ(prompts.saveFirstAsked, 0);  // nothing unsaved
    EXPECT_EQ(prompts.editorShown, 1);
    EXPECT_EQ(inEditor,
              (Names{"Edit Data Mentah: Belum_ada_nama.nlr", "22", "12", "10/20/4", "10", "20"}));
    EXPECT_EQ(app.Mentah.JumSubyek, 10);
    EXPECT_EQ(app.Mentah.JumButir, 20);
    EXPECT_EQ(app.Mentah.JumPilihan, 4);
    EXPECT_EQ(app.Mentah.Kunci, "");
    EXPECT_TRUE(app.PetaKd.Empty());  // a new test has no kisi-kisi yet
    EXPECT_EQ(app.Global.FileName, "Belum_ada_nama.nlr");
    EXPECT_EQ(utama.LNamaFile, "Belum_ada_nama.nlr");
    // Scores are out of date: no analysis yet.
    EXPECT_TRUE(app.Mentah.IsNeedRecalc);
    EXPECT_EQ(Enabled(), kFileAndScoring);
}

TEST_F(MainWindowTest, NewDataDialogNotEndingWithOkChangesNothing) {
    OpenText(dir.File("a.nlr"), ProjectXml());
    // Each case is a sequence of dialog attempts: the texts to type (nullopt keeps the texts
    // shown) and the button that ends that attempt. In the third case, the close box with an empty
    // item count brings a message and the dialog stays open until Batal.
    const std::vector<std::vector<ScriptedPrompts::InfoAttempt>> cases{
        {{{{"abc", "x", "9"}}, Button::Batal}},   // "Batal" skips the checks
        {{{{"3", "4", "5"}}, Button::CloseBox}},  // the close box counts as cancel
        {{{{"3", "", "5"}}, Button::CloseBox}, {std::nullopt, Button::Batal}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        // Taken again for each case, and messages are cleared, so only this case's effects are
        // compared.
        const std::string before = State();
        const int editorShown = prompts.editorShown;
        prompts.messages.clear();
        prompts.infoScripts.push_back(cases[i]);
        utama.Click(MenuEntry::BuatFile);
        EXPECT_EQ(State(), before);
        EXPECT_EQ(prompts.editorShown, editorShown);
        // Only the invalid texts behind the close box were checked.
        EXPECT_EQ(prompts.messages, i == 2 ? Names{"Ada kesalahan untuk Jumlah Butir"} : Names{});
    }
}

TEST_F(MainWindowTest, NewDataDialogKeepsItsTextsBetweenUses) {
    NewData("10", "20", "4");
    // nullopt accepts the texts as shown. The first use showed the defaults "1", "1", "5"; the
    // second shows the "10", "20", "4" typed before.
    prompts.infoScripts.push_back({{std::nullopt, Button::Ok}});  // OK on the texts shown
    utama.Click(MenuEntry::BuatFile);
    ASSERT_EQ(prompts.infoSeen.size(), 2u);
    EXPECT_EQ(prompts.infoSeen[0], (std::array<std::string, 3>{"1", "1", "5"}));
    EXPECT_EQ(prompts.infoSeen[1], (std::array<std::string, 3>{"10", "20", "4"}));
    EXPECT_EQ(app.Mentah.JumButir, 20);
}

// The save-first question in front of "Buat File Baru", "Baca File yg Ada"
// and closing the window.
enum class Guarded { New, Open, Close };

// One row of the save-first table: whether the data is unsaved, the answer to the question,
// whether the save dialog picks a file, and whether the command should go on and a file be
// written.
struct SaveFirstCase {
    const char* name;
    bool modified;
    std::optional<SaveFirstAnswer> answer;  // nothing: no question expected
    bool chooseFile;                        // the save dialog after "&YA"
    bool goesOn;
    bool saved;
};

class MainWindowSaveFirstTest
    : public MainWindowTest,
      public ::testing::WithParamInterface<std::tuple<Guarded, SaveFirstCase>> {};

TEST_P(MainWindowSaveFirstTest, AsksOnlyForUnsavedDataAndGoesOnAsAnswered) {
    const auto [command, c] = GetParam();
    // TypedData leaves edits unsaved. NewData with nothing typed gives unmodified data, which the
    // next line asserts.
    if (c.modified) {
        TypedData();
    } else {
        NewData("2", "2", "3");
    }
    ASSERT_EQ(app.Mentah.IsModified(), c.modified);
    const std::string kunci = app.Mentah.Kunci;
    const std::string target = dir.File("saved.nlr");
    // An answer is queued only when a question is expected. After "Yes" the save dialog returns
    // either the target or nullopt for a cancelled save.
    if (c.answer) prompts.saveFirstAnswers.push_back(*c.answer);
    if (c.answer == SaveFirstAnswer::Yes)
        prompts.saveAnswers.push_back(c.chooseFile ? std::optional<std::string>(target)
                                                   : std::nullopt);

    bool wentOn = false;
    switch (command) {
        case Guarded::New:
            // Going on means a second info dialog appears (the setup made the first); Batal then
            // ends it.
            if (c.goesOn) prompts.QueueInfo("1", "1", "5", Button::Batal);
            utama.Click(MenuEntry::BuatFile);
            wentOn = prompts.infoSeen.size() == 2;
            break;
        case Guarded::Open:
            // Going on means the open dialog is reached; nullopt cancels it there.
            if (c.goesOn) prompts.openAnswers.push_back(std::nullopt);
            utama.Click(MenuEntry::BacaFile);
            wentOn = prompts.openRequests.size() == 1;
            break;
        case Guarded::Close:
            // Closing is checked through CanClose directly.
            wentOn = utama.CanClose();
            break;
    }

    EXPECT_EQ(prompts.saveFirstAsked, c.answer ? 1 : 0);
    EXPECT_EQ(wentOn, c.goesOn);
    EXPECT_EQ(std::filesystem::exists(target), c.saved);
    if (c.saved) {
        // The saved file holds the key typed in TypedData, and it becomes the current file.
        EXPECT_EQ(KeyInFile(target), "ab");
        EXPECT_EQ(app.Global.FileName, target);
    }
    // Unless saved, the typed answers are still there and still unsaved.
    EXPECT_EQ(app.Mentah.Kunci, kunci);
    // Data stays modified only when it was modified and not saved.
    EXPECT_EQ(app.Mentah.IsModified(), c.modified && !c.saved);
    EXPECT_TRUE(prompts.errors.empty());
}

std::string SaveFirstCaseName(
    const ::testing::TestParamInfo<std::tuple<Guarded, SaveFirstCase>>& info) {
    // Indexed by Guarded's underlying value, so it must keep the enum's order: New, Open, Close.
    static const char* const kCommands[] = {"New", "Open", "Close"};
    return std::string(kCommands[static_cast<int>(std::get<0>(info.param))]) +
           std::get<1>(info.param).name;
}

// Every case runs under each of the three commands, giving 15 tests named by command and case,
// such as "OpenYaSaved".
INSTANTIATE_TEST_SUITE_P(
    MainWindow, MainWindowSaveFirstTest,
    ::testing::Combine(
        ::testing::Values(Guarded::New, Guarded::Open, Guarded::Close),
        ::testing::Values(
            SaveFirstCase{"NotModified", false, std::nullopt, false, true, false},
            SaveFirstCase{"Batal", true, SaveFirstAnswer::Cancel, false, false, false},
            SaveFirstCase{"Tidak", true, SaveFirstAnswer::No, false, true, false},
            // The unsaved answers stay: the command stops as after "BATAL".
            SaveFirstCase{"YaSaveCancelled", true, SaveFirstAnswer::Yes, false, false, false},
            SaveFirstCase{"YaSaved", true, SaveFirstAnswer::Yes, true, true, true})),
    SaveFirstCaseName);

TEST_F(MainWindowTest, SimpanAsksForANameOnlyWhileTheFileNameIsTheDefaultName) {
    struct Case {
        std::string fileName;
        bool asks;
        std::optional<std::string> chosen;
        std::string writtenTo;  // "" when nothing is written
    };
    // A subfolder file that carries the default name still makes Simpan ask, so the name part
    // alone decides. The end of the test checks nothing is written there.
    const std::string other = dir.File("sub/Belum_ada_nama.nlr");
    const std::vector<Case> cases{
        {"Belum_ada_nama.nlr", true, dir.File("a.nlr"), dir.File("a.nlr")},
        {"Belum_ada_nama.nlr", true, std::nullopt, ""},
        {other, true, dir.File("b.nlr"), dir.File("b.nlr")},
        // The name is compared case-sensitively.
        {dir.File("belum_ada_nama.nlr"), false, std::nullopt, dir.File("belum_ada_nama.nlr")},
        {dir.File("data.nlr"), false, std::nullopt, dir.File("data.nlr")},
    };
    TypedData();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        app.Global.FileName = c.fileName;
        const std::string shownName = utama.LNamaFile;
        prompts.saveRequests.clear();
        // A nullopt answer cancels: nothing is written and the file name is kept.
        if (c.asks) prompts.saveAnswers.push_back(c.chosen);
        utama.Click(MenuEntry::Simpan);

        ASSERT_EQ(prompts.saveRequests.size(), c.asks ? 1u : 0u);
        if (c.asks) {
            EXPECT_EQ(prompts.saveRequests[0].preset, c.fileName);
            EXPECT_EQ(prompts.saveRequests[0].owner, DialogOwner::MainWindow);
        }
        EXPECT_EQ(app.Global.FileName, c.writtenTo.empty() ? c.fileName : c.writtenTo);
        if (!c.writtenTo.empty()) {
            EXPECT_EQ(KeyInFile(c.writtenTo), "ab");
        }
        if (c.asks) {
            // When asked, the preset path itself is never written.
            EXPECT_FALSE(std::filesystem::exists(c.fileName));
        }
        // The file-name line waits for the next menu refresh.
        EXPECT_EQ(utama.LNamaFile, shownName);
    }
    EXPECT_FALSE(std::filesystem::exists(other));
    EXPECT_TRUE(prompts.errors.empty());
}

TEST_F(MainWindowTest, SimpanWritesBackToTheOpenedFile) {
    const std::string path = dir.File("ujian.nlr");
    OpenText(path, ProjectXml());
    // Changes the key's first letter in the editor that EditDataMentah shows, making the key "cb".
    prompts.onEditor = [&] { TypeInto(editor, 2, 1, "c"); };
    utama.Click(MenuEntry::EditDataMentah);
    utama.Click(MenuEntry::Simpan);
    // The opened file's name is not the default, so no save dialog appears.
    EXPECT_TRUE(prompts.saveRequests.empty());
    EXPECT_EQ(KeyInFile(path), "cb");
    EXPECT_FALSE(app.Mentah.IsModified());
}

TEST_F(MainWindowTest, SimpanDgNamaLainAlwaysAsksWithoutPreset) {
    const std::string path = dir.File("ujian.nlr");
    OpenText(path, ProjectXml());
    const std::string original = ReadText(path);

    // The first Save As is cancelled and the file name stays.
    prompts.saveAnswers.push_back(std::nullopt);
    utama.Click(MenuEntry::SaveAs);
    EXPECT_EQ(app.Global.FileName, path);

    const std::string copy = dir.File("salinan.nlr");
    prompts.saveAnswers.push_back(copy);
    utama.Click(MenuEntry::SaveAs);
    ASSERT_EQ(prompts.saveRequests.size(), 2u);
    EXPECT_EQ(prompts.saveRequests[1].preset, "");
    EXPECT_EQ(app.Global.FileName, copy);
    EXPECT_EQ(KeyInFile(copy), "ab");
    // Save As writes only the copy; the opened file is untouched.
    EXPECT_EQ(ReadText(path), original);
}

TEST_F(MainWindowTest, ScoringWithAnEmptyKeyShowsTheKeyErrorAndLeavesTheMenu) {
    // No editor actions, so the key stays empty.
    NewData("2", "2", "3");  // the editor closed without a key
    for (MenuEntry entry : {MenuEntry::Penyekoran, MenuEntry::SkorDibobot}) {
        SCOPED_TRACE(static_cast<int>(entry));
        prompts.errors.clear();
        // A menu refresh would show this name, so the unchanged name line proves the refused
        // command did not refresh the menu.
        app.Global.FileName = dir.File("renamed.nlr");  // a menu refresh would show it
        const Names enabled = Enabled();
        utama.Click(entry);
        EXPECT_EQ(prompts.errors, Names{kKeyError});
        EXPECT_TRUE(prompts.viewsShown.empty());
        EXPECT_EQ(utama.LNamaFile, "Belum_ada_nama.nlr");
        EXPECT_EQ(Enabled(), enabled);
    }
}

TEST_F(MainWindowTest, ScoringEnablesTheAnalysesAndAnEditDisablesThemAgain) {
    TypedData();
    EXPECT_EQ(Enabled(), kFileAndScoring);

    utama.Click(MenuEntry::Penyekoran);
    ASSERT_EQ(prompts.viewsShown.size(), 1u);
    EXPECT_EQ(prompts.viewsShown[0], &windows.Results.Skor);
    EXPECT_FALSE(app.Mentah.IsNeedRecalc);
    ASSERT_EQ(app.Skor.Count(), 2);
    // Ani answers "ab" against key "ab" for 2; Budi answers "ba" and gets 0.
    EXPECT_EQ(app.Skor.Items(0).SkorAkhir, 2);  // Ani: a b against key a b
    EXPECT_EQ(app.Skor.Items(1).SkorAkhir, 0);
    EXPECT_EQ(Enabled(), Concat(kFileAndScoring, kAnalysisEntries));

    utama.Click(MenuEntry::DayaPembeda);
    ASSERT_EQ(prompts.viewsShown.size(), 2u);
    EXPECT_EQ(prompts.viewsShown[1], &windows.Results.DayaPembeda);

    // Editing one answer makes scores out of date again, which hides the analyses.
    prompts.onEditor = [&] { TypeInto(editor, 2, 2, "c"); };
    utama.Click(MenuEntry::EditDataMentah);
    EXPECT_EQ(app.Mentah.Items(0).Jwb, "cb");
    EXPECT_EQ(Enabled(), kFileAndScoring);
    EXPECT_TRUE(prompts.errors.empty());
}

TEST_F(MainWindowTest, OpeningKeepsStoredScoresAndFollowsTheStoredRecalcFlag) {
    struct Case {
        const char* isNeedRecalc;
        Names enabled;
    };
    // A stored flag of "0" enables the analyses on opening; "-1" leaves them disabled.
    for (const Case& c :
         {Case{"0", Concat(kFileAndScoring, kAnalysisEntries)}, Case{"-1", kFileAndScoring}}) {
        SCOPED_TRACE(c.isNeedRecalc);
        const std::string path = dir.File(std::string("recalc") + c.isNeedRecalc + ".nlr");
        Names inEditor;
        OpenText(path, ProjectXml(c.isNeedRecalc), [&] {
            inEditor = Concat(RowCells(editor.SG, 1), RowCells(editor.SG, 2));
            inEditor.push_back(editor.Caption);
        });
        // Row 1 is the key row with its two labels and key letters; row 2 is the first subject's
        // number, name and answers.
        EXPECT_EQ(inEditor, (Names{"KUNCI->", "KUNCI ->", "a", "b", "1", "Ani", "a", "b",
                                   "Edit Data Mentah: " + path}));
        EXPECT_EQ(app.Global.FileName, path);
        EXPECT_EQ(utama.LNamaFile, path);
        EXPECT_FALSE(app.Mentah.IsModified());
        EXPECT_EQ(Enabled(), c.enabled);
        // The score view shows the stored score, not a recomputed one.
        EXPECT_EQ(windows.Results.Skor.SG.Cell(2, 1), "7");
    }
    EXPECT_TRUE(prompts.errors.empty());
}

TEST_F(MainWindowTest, ABrokenFileLeavesDataNameAndMenuAsTheyWere) {
    const std::string good = dir.File("good.nlr");
    OpenText(good, ProjectXml());
    struct Case {
        const char* name;
        std::string content;  // "" for a file that does not exist
        std::string error;    // "" when only some error is expected
    };
    // The bad-count case passes "dua" as the count, so the loader's exact integer error is
    // checked.
    const std::vector<Case> cases{
        {"not xml", "this is not a project", ""},
        {"cut short", ProjectXml().substr(0, 120), ""},
        {"bad count", ProjectXml("0", "dua"), "'dua' is not a valid integer value"},
        {"missing", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string broken = dir.File(std::string(c.name) + ".nlr");
        // The "missing" case writes no file, so the open fails on a path that does not exist.
        if (!c.content.empty()) WriteText(broken, c.content);
        const std::string before = State();
        const int editorShown = prompts.editorShown;
        prompts.errors.clear();
        prompts.openAnswers.push_back(broken);
        utama.Click(MenuEntry::BacaFile);

        ASSERT_EQ(prompts.errors.size(), 1u);
        EXPECT_FALSE(prompts.errors[0].empty());
        if (!c.error.empty()) {
            EXPECT_EQ(prompts.errors[0], c.error);
        }
        // A failed open changes no data, file name, name line, menu or grid.
        EXPECT_EQ(State(), before);
        EXPECT_EQ(prompts.editorShown, editorShown);

        // "Simpan" still writes to the good file, never over the broken one.
        utama.Click(MenuEntry::Simpan);
        EXPECT_EQ(KeyInFile(good), "ab");
        // ReadText gives "<missing>" for an absent file, so the missing case must still not exist
        // after Simpan.
        EXPECT_EQ(ReadText(broken), c.content.empty() ? "<missing>" : c.content);
    }
}

TEST_F(MainWindowTest, FirstShowJoinsTheArgumentsAndOpensTheFile) {
    const std::string path = dir.File("ujian akhir.nlr");
    WriteText(path, ProjectXml());
    // Splits the path at its first space, so FirstShow gets it as two arguments and must join them
    // with a single space.
    const std::string head = path.substr(0, path.find(' '));
    std::string caption;
    prompts.onEditor = [&] { caption = editor.Caption; };

    utama.FirstShow({head, "akhir.nlr"});
    EXPECT_EQ(prompts.editorShown, 1);
    EXPECT_EQ(caption, "Edit Data Mentah: " + path);
    EXPECT_EQ(app.Global.FileName, path);
    EXPECT_EQ(app.Mentah.Items(1).Nama, "Budi");
    EXPECT_FALSE(utama.IsFirstShow);
    EXPECT_EQ(Enabled(), Concat(kFileAndScoring, kAnalysisEntries));

    // IsFirstShow is now false, so a second call opens nothing.
    utama.FirstShow({head, "akhir.nlr"});  // only the first showing opens it
    EXPECT_EQ(prompts.editorShown, 1);
    EXPECT_TRUE(prompts.errors.empty());
}

TEST_F(MainWindowTest, FirstShowWithoutOrWithABadFileLeavesTheStartState) {
    utama.FirstShow({});
    EXPECT_TRUE(prompts.errors.empty());

    // The joined path does not exist: one error, and the window keeps its start state with
    // IsFirstShow still true.
    utama.FirstShow({dir.File("no"), "such.nlr"});
    EXPECT_EQ(prompts.errors.size(), 1u);
    EXPECT_EQ(prompts.editorShown, 0);
    EXPECT_TRUE(utama.IsFirstShow);
    EXPECT_EQ(Enabled(), kStartEntries);
    EXPECT_EQ(utama.LNamaFile, "");
    EXPECT_EQ(app.Global.FileName, "Belum_ada_nama.nlr");
}

// The file manager passes the file as one argument (Exec=nilara %f).
TEST_F(MainWindowTest, FirstShowOpensOneArgumentWithSpacesAndLetters) {
    // One argument holding spaces and non-ASCII letters must open as given.
    const std::string path = dir.File("Ujian Akhir Kelas Ⅹ-A é.nlr");
    WriteText(path, ProjectXml());
    utama.FirstShow({path});
    EXPECT_TRUE(prompts.errors.empty());
    EXPECT_EQ(app.Global.FileName, path);
    EXPECT_EQ(utama.LNamaFile, path);
}

TEST_F(MainWindowTest, RecentFilesFollowEveryOpenAndSave) {
    int stored = 0;
    // Counts each time the recent list is stored: one for the open and one for the Save As, none
    // for the failed open.
    windows.Session.RecentChanged = [&](const RecentFiles&) { ++stored; };
    const std::string first = dir.File("a.nlr"), second = dir.File("b.nlr");
    OpenText(first, ProjectXml());
    prompts.saveAnswers.push_back(second);
    utama.Click(MenuEntry::SaveAs);
    // The newest file comes first.
    EXPECT_EQ(utama.RecentFiles(), (Names{second, first}));
    EXPECT_EQ(windows.Session.Recent.LastFolder, std::filesystem::path(first).parent_path());

    // Cut-off XML fails to load and is not added to the list.
    OpenText(dir.File("rusak.nlr"), "<?xml version=\"1.0\"?><NILARA");  // fails: not kept
    EXPECT_EQ(prompts.errors.size(), 1u);
    EXPECT_EQ(utama.RecentFiles(), (Names{second, first}));
    EXPECT_EQ(stored, 2);
}

TEST_F(MainWindowTest, ARecentFileOpensAfterTheSaveFirstQuestion) {
    const std::string path = dir.File("kelas.nlr");
    WriteText(path, ProjectXml());
    windows.Session.Recent.Add(path);
    TypedData();
    const std::string before = State();

    // Cancel at the save-first question leaves everything as it was.
    prompts.saveFirstAnswers.push_back(SaveFirstAnswer::Cancel);
    utama.ClickRecent(0);
    EXPECT_EQ(State(), before);

    // "No" discards the typed data and opens the recent file directly, without an open dialog.
    prompts.saveFirstAnswers.push_back(SaveFirstAnswer::No);
    utama.ClickRecent(0);
    // With one recent file, index 1 is ignored and asks no question, so saveFirstAsked stays 2.
    utama.ClickRecent(1);  // past the list: nothing
    EXPECT_EQ(prompts.saveFirstAsked, 2);
    EXPECT_TRUE(prompts.openRequests.empty());
    EXPECT_TRUE(prompts.errors.empty());
    EXPECT_EQ(app.Global.FileName, path);
    EXPECT_EQ(app.Mentah.Items(1).Nama, "Budi");
}

// A recent file that is gone is named, not opened, and leaves the list when
// the user agrees; the save-first question is not asked for nothing.
TEST_F(MainWindowTest, AMissingRecentFileIsNamedAndOfferedForRemoval) {
    // gone is never written, so it is missing when clicked.
    const std::string kept = dir.File("kelas.nlr"), gone = dir.File("dipindah.nlr");
    WriteText(kept, ProjectXml());
    windows.Session.Recent.Add(kept);
    windows.Session.Recent.Add(gone);  // newest: index 0
    int stored = 0;
    windows.Session.RecentChanged = [&](const RecentFiles&) { ++stored; };
    TypedData();
    const std::string before = State();
    const std::string question =
        "File \"" + gone +
        "\" tidak ditemukan; mungkin sudah dipindah, diganti namanya atau dihapus.\n"
        "Hapus file ini dari daftar \"File terakhir\"?";
    // Declined first, so both files stay and nothing is stored; then accepted, so gone leaves the
    // list and the list is stored once.
    for (const bool remove : {false, true}) {
        prompts.confirmAnswers.push_back(remove);
        utama.ClickRecent(0);
        ASSERT_FALSE(prompts.confirmTexts.empty());
        EXPECT_EQ(prompts.confirmTexts.back(), question);
        EXPECT_EQ(utama.RecentFiles(), remove ? Names{kept} : (Names{gone, kept}));
        EXPECT_EQ(stored, remove ? 1 : 0);
    }
    // The file cannot be opened, so the save-first question is never asked.
    EXPECT_EQ(prompts.saveFirstAsked, 0);
    EXPECT_TRUE(prompts.errors.empty());
    EXPECT_EQ(State(), before);
}

// Running out of memory in "Buat File Baru" or in opening a file shows a
// clear message and changes nothing. Each case runs in a child process whose
// address space is capped just above what it already uses.
#if !defined(__SANITIZE_ADDRESS__)
int ChildUnderMemoryCap(const std::function<bool()>& body) {
    // The child runs body under a capped address space and reports through its exit code; the
    // parent waits for it.
    const pid_t child = fork();
    if (child == 0) {
        // The first field of /proc/self/statm is the total program size in pages; if it cannot be
        // read, pages stays 0 and the cap is just 128 MiB.
        long pages = 0;  // the address space in use now
        if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
            std::fclose(statm);
        }
        // The cap is the current size in bytes plus 128 MiB (128 << 20); for example, 50000 pages
        // of 4096 bytes gives about 195 MiB + 128 MiB.
        const rlim_t cap = static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE) + (128u << 20);
        const rlimit limit{cap, cap};
        // Soft and hard limits are set alike.
        setrlimit(RLIMIT_AS, &limit);
        // _exit ends the child without running exit handlers or static destructors copied from the
        // test process; only the status carries the result.
        _exit(body() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A normal exit gives its code; a kill by signal gives 128 plus the signal number, which is
    // never 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST_F(MainWindowTest, OutOfMemoryIsShownAndChangesNothing) {
    // Shadows the fixture's folder, so this test's files live in their own folder.
    ScratchFolder dir;
    OpenText(dir.File("a.nlr"), ProjectXml());
    // A project whose subjects alone are far more than the capped memory
    // holds (its text is never held whole).
    std::string big =
        "<?xml version=\"1.0\"?><NILARA file_version=\"4.0.1\"><Data_Mentah>"
        "<Kunci>" +
        std::string(100, 'a') +
        "</Kunci><JumSubyek>1500000</JumSubyek>"
        "<JumButir>100</JumButir><JumPilihan>5</JumPilihan>"
        "<IsNeedRecalc>-1</IsNeedRecalc><Jawaban><JumItem>1500000</JumItem>";
    // Each subject element is 148 characters, so 1.5 million of them are about 222 million
    // characters of answers.
    for (int i = 0; i < 1500000; ++i)
        big += "<Subyek><Nama>Peserta</Nama><Jwb>" + std::string(100, 'b') + "</Jwb></Subyek>";
    big +=
        "</Jawaban></Data_Mentah><Data_Skor><Rata2>0</Rata2><SD>0</SD>"
        "<IsUrutkanBerdSkor>0</IsUrutkanBerdSkor><JumButir>0</JumButir><BobotBetul>1"
        "</BobotBetul><BobotSalah>0</BobotSalah><Skor><JumItem>0</JumItem></Skor></Data_Skor>"
        "</NILARA>";
    WriteText(dir.File("besar.nlr"), big);
    // Asks to release the large string's buffer before forking, so the child's measured size does
    // not include it.
    big.clear();
    big.shrink_to_fit();

    const std::string before = State();
    const int status = ChildUnderMemoryCap([&] {
        // Ten million subjects by 1000 items cannot be allocated under the cap.
        prompts.QueueInfo("10000000", "1000", "5");
        utama.Click(MenuEntry::BuatFile);
        // Each command must show exactly "Out of memory" and leave State unchanged.
        const bool newDataRefused = prompts.errors == Names{"Out of memory"} && State() == before;
        if (!newDataRefused) std::fprintf(stderr, "new data: %zu errors\n", prompts.errors.size());
        prompts.errors.clear();
        prompts.openAnswers.push_back(dir.File("besar.nlr"));
        utama.Click(MenuEntry::BacaFile);
        const bool openRefused = prompts.errors == Names{"Out of memory"} && State() == before;
        if (!newDataRefused || !openRefused)
            for (const auto& e : prompts.errors) std::fprintf(stderr, "shown: %s\n", e.c_str());
        return newDataRefused && openRefused;
    });
    EXPECT_EQ(status, 0);
    // The child used the queued answers only in its own copy of memory, so the parent clears its
    // copies for TearDown's check.
    prompts.infoScripts.clear();  // the child used them
    prompts.openAnswers.clear();
}
#endif

}  // namespace
}  // namespace nilara
