// "Lembar Jawaban Siswa": a test given as several pakets, imported from the
// teachers' file, shows every student's answers in their own paket's
// numbering and letters, exactly as the file holds them, and each sheet line
// by line with that paket's own key and whether the answer is right; its
// report is the sheet of the student chosen.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "import/FormMapReader.h"
#include "views/ScriptedPrompts.h"
#include "views/ViewTestSupport.h"
#include "views/Windows.h"
#include "workflow/ImportWorkflow.h"

namespace nilara::viewtest {
namespace {

// The file's rows as written: name, paket, then the answers on that paket.
struct SheetRow {
    std::string name, paket, answers;
};

std::vector<SheetRow> RowsOf(const std::string& path) {
    std::ifstream in(path);
    std::vector<SheetRow> rows;
    std::string line;
    std::getline(in, line);  // the header
    while (std::getline(in, line)) {
        std::stringstream cells(line);
        SheetRow row;
        std::getline(cells, row.name, ',');
        std::getline(cells, row.paket, ',');
        for (std::string cell; std::getline(cells, cell, ',');) row.answers += cell;
        rows.push_back(row);
    }
    return rows;
}

TEST(LembarJawaban, EachSheetInItsPaketsNumberingAsTheFileHoldsIt) {
    AppObjects app;
    ScriptedPrompts prompts;
    Windows windows{app, prompts};
    prompts.preview = &windows.Results.MemoCetak.MCetak;
    const std::string csv = NILARA_TEST_DATA "/import/paket-tiga.csv";
    ImportOptions options;
    options.Forms = ReadFormMap(NILARA_TEST_DATA "/import/paket-tiga-peta.csv");
    ImportAnswers(app, csv, options);
    // Opened from "Analisis per Paket", the window a project with pakets has.
    windows.Utama.UpdateMenuState();
    windows.Utama.Click(MenuEntry::AnalisisPaket);
    EXPECT_EQ(windows.Results.AnalisisPaket.ExtraButton().text, "Lembar Jawaban Siswa");
    windows.Results.AnalisisPaket.ExtraButtonClicked();
    ASSERT_TRUE(prompts.errors.empty()) << prompts.errors.front();
    ASSERT_TRUE(prompts.messages.empty()) << prompts.messages.front();

    // The key rows first (one per paket), then the students.
    std::vector<SheetRow> keys, students;
    for (const SheetRow& row : RowsOf(csv)) (row.name == "KUNCI" ? keys : students).push_back(row);
    ASSERT_EQ(keys.size(), 3u);
    TFLembarJawaban& view = windows.Results.LembarJawaban;
    ASSERT_EQ(view.SGSiswa.RowCount(), static_cast<int>(students.size()) + 1);
    for (size_t s = 0; s < students.size(); ++s) {
        const SheetRow& student = students[s];
        SCOPED_TRACE(student.name);
        const int r = static_cast<int>(s) + 1;
        EXPECT_EQ(view.SGSiswa.Cell(1, r), student.name);
        EXPECT_EQ(view.SGSiswa.Cell(2, r), student.paket);
        EXPECT_EQ(view.SGSiswa.Cell(3, r), student.answers);

        // Chosen in the list: the sheet against the paket's own key row.
        view.CellSelected(view.SGSiswa, 1, r);
        EXPECT_EQ(view.LNama, student.name);
        EXPECT_EQ(view.LPaket, student.paket);
        const std::string& key = std::find_if(keys.begin(), keys.end(), [&](const SheetRow& k) {
                                     return k.paket == student.paket;
                                 })->answers;
        ASSERT_EQ(view.SGLembar.RowCount(), static_cast<int>(key.size()) + 1);
        int right = 0;
        for (size_t p = 0; p < key.size(); ++p) {
            const int line = static_cast<int>(p) + 1;
            EXPECT_EQ(view.SGLembar.Cell(0, line), std::to_string(p + 1));
            EXPECT_EQ(view.SGLembar.Cell(1, line), std::string(1, student.answers[p]));
            EXPECT_EQ(view.SGLembar.Cell(3, line), std::string(1, key[p]));
            const bool isRight = student.answers[p] == key[p];
            right += isRight;
            EXPECT_EQ(view.SGLembar.Cell(4, line), isRight ? "Benar" : "Salah");
        }
        EXPECT_EQ(view.LBenar, std::to_string(right));
    }

    // Paket B's first number holds master item 3, its second master item 1
    // with the options shuffled: Budi's sheet says so.
    view.CellSelected(view.SGSiswa, 1, 2);
    EXPECT_EQ(view.SGLembar.Cell(2, 1), "3");
    EXPECT_EQ(view.SGLembar.Cell(2, 2), "1");

    // "Cetak": the chosen student's sheet.
    view.Cetak();
    ASSERT_FALSE(prompts.previewTexts.empty());
    const std::vector<std::string>& printed = prompts.previewTexts.back();
    const auto has = [&](const std::string& text) {
        return std::ranges::any_of(
            printed, [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("LEMBAR JAWABAN SISWA"));
    EXPECT_TRUE(has("Nama= Budi"));
    EXPECT_TRUE(has("Paket= B"));
}

// Several keys and a voided item, as each paket prints them: master item 1
// taken right as A or C is paket B's number 2 with its options shuffled
// (BADC: the master's A is B there, its C is D) and paket C's number 3.
TEST(LembarJawaban, SeveralKeysInThePaketsLettersAndAVoidedItem) {
    AppObjects app;
    ScriptedPrompts prompts;
    Windows windows{app, prompts};
    ImportOptions options;
    options.Forms = ReadFormMap(NILARA_TEST_DATA "/import/paket-tiga-peta.csv");
    ImportAnswers(app, NILARA_TEST_DATA "/import/paket-tiga.csv", options);
    ASSERT_TRUE(app.Mentah.Rules.Change(1, {"AC", ItemVoid::None}));
    ASSERT_TRUE(app.Mentah.Rules.Change(3, {"", ItemVoid::Credit}));
    app.Mentah.MarkChanged();
    windows.Utama.UpdateMenuState();
    windows.Utama.Click(MenuEntry::AnalisisPaket);
    windows.Results.AnalisisPaket.ExtraButtonClicked();
    ASSERT_TRUE(prompts.errors.empty()) << prompts.errors.front();

    TFLembarJawaban& view = windows.Results.LembarJawaban;
    struct Line {
        int student, position;
        const char *item, *keys, *result;
    };
    const Line lines[] = {{2, 2, "1", "B/D", "Benar"},    // Budi marked B
                          {2, 1, "3", "C", "Dianulir"},   // master item 3, voided with credit
                          {3, 3, "1", "A/C", "Benar"},    // Citra marked A
                          {5, 2, "1", "B/D", "Salah"},    // Eko marked A: the master's B there
                          {6, 4, "3", "B", "Dianulir"}};  // Fajar marked A there
    for (const Line& line : lines) {
        SCOPED_TRACE(line.student * 10 + line.position);
        view.CellSelected(view.SGSiswa, 1, line.student);
        EXPECT_EQ(view.SGLembar.Cell(2, line.position), line.item);
        EXPECT_EQ(view.SGLembar.Cell(3, line.position), line.keys);
        EXPECT_EQ(view.SGLembar.Cell(4, line.position), line.result);
    }
}

}  // namespace
}  // namespace nilara::viewtest
