// The raw data editor: grid and raw answers, the key rules, cursor movement,
// the row and column commands, paste and copy, printing and its file commands.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Errors.h"
#include "views/FormEditDataMentah.h"
#include "views/FormImporData.h"
#include "views/FormInfoJawaban.h"
#include "views/FormMemoCetak.h"
#include "views/ScriptedPrompts.h"
#include "workflow/AppObjects.h"
#include "workflow/ProjectWorkflow.h"

namespace nilara {
namespace {

using maintest::ProjectXml;
using maintest::ReadText;
using maintest::RowCells;
using maintest::ScratchFolder;
using maintest::ScriptedPrompts;
using maintest::TypeInto;
using maintest::WriteText;
using Cells = std::vector<std::string>;

const std::string kRefusedFor3 = "Data yang dimasukkan salah!, data yang valid adalah huruf a sd c";
const std::string kOneAnswer = "Data masukan salah, hanya boleh satu jawaban untuk setiap soal";

class EditorTest : public ::testing::Test {
  protected:
    void TearDown() override { prompts.ExpectScriptUsed(); }

    // An empty grid for the given counts, flags cleared.
    void Prepare(int subjects, int items, int options) {
        app.Mentah.Reset();
        app.Mentah.JumSubyek = subjects;
        app.Mentah.JumButir = items;
        app.Mentah.JumPilihan = options;
        ed.PrepareGrid();
        ClearFlags();
    }

    // The raw answers as a file would give them, shown in the grid.
    void Load(const std::string& key, int items, int options,
              const std::vector<std::pair<std::string, std::string>>& subjects) {
        TDataMentah& raw = app.Mentah;
        raw.Reset();
        raw.JumSubyek = static_cast<int>(subjects.size());
        raw.JumButir = items;
        raw.JumPilihan = options;
        raw.Kunci = key;
        for (const auto& [nama, jwb] : subjects) raw.AddJawaban(nama, jwb);
        ed.LoadGridFromData();
        ClearFlags();
    }

    void ClearFlags() {
        app.Mentah.Saved();
        app.Mentah.IsNeedRecalc = false;
    }
    bool Marked() const { return app.Mentah.IsModified() && app.Mentah.IsNeedRecalc; }
    Cells Row(int row) const { return RowCells(ed.SG, row); }
    std::pair<int, int> Cursor() const { return {ed.Col, ed.Row}; }
    Cells Subjects() const {
        Cells out;
        for (int i = 0; i < app.Mentah.Count(); ++i)
            out.push_back(std::string(app.Mentah.Items(i).Nama) + ":" +
                          std::string(app.Mentah.Items(i).Jwb));
        return out;
    }
    Cells Grid() const {
        Cells out;
        for (int r = 0; r < ed.SG.RowCount(); ++r) {
            std::string line;
            for (const auto& cell : Row(r)) line += cell + "|";
            out.push_back(line);
        }
        return out;
    }

    AppObjects app;
    ScriptedPrompts prompts;
    TFInfoJawaban info;
    TFMemoCetak memo{app.Global};
    ProjectSession session{app};
    TFImporData importer{app.Global};
    TFEditDatamEntah ed{
        {app.Mentah, app.Global, app.CetakSG, session, prompts}, info, memo, importer};
};

TEST_F(EditorTest, PrepareGridSizesAndNumbersAnEmptyGrid) {
    EXPECT_EQ(Grid(), (Cells{"No.Urut|Kode/Nama Subyek||", "KUNCI->|||", "|||", "|||"}));
    EXPECT_EQ(ed.LJumSubyek, "XX");

    Load("abc", 3, 4, {{"Ani", "abc"}, {"Budi", "cba"}, {"Cici", "aaa"}});
    Prepare(2, 3, 4);  // the old answers must not survive
    EXPECT_EQ(Grid(), (Cells{"No.Urut|Kode/Nama Subyek|1|2|3|", "KUNCI->|KUNCI ->||||", "1|||||",
                             "2|||||"}));
    EXPECT_EQ(ed.LJumSubyek + "/" + ed.LJumButir + "/" + ed.LJumPilihanJwb, "2/3/4");
}

TEST_F(EditorTest, GridAndRawAnswersConvertBothWays) {
    // A short string leaves cells empty, a long one loses what does not fit,
    // "#" is an empty cell, the key is read the same way.
    Load("ab", 3, 3,
         {{"Ani", "a#C"}, {"Budi", "abca"}, {"Cici", ""}, {"Dodi", "*"}, {"Eka", "###"}});
    EXPECT_EQ(Cursor(), std::make_pair(2, 1));
    EXPECT_EQ(Row(1), (Cells{"KUNCI->", "KUNCI ->", "a", "b", ""}));
    EXPECT_EQ(Row(2), (Cells{"1", "Ani", "a", "", "C"}));
    EXPECT_EQ(Row(3), (Cells{"2", "Budi", "a", "b", "c"}));
    EXPECT_EQ(Row(4), (Cells{"3", "Cici", "", "", ""}));
    EXPECT_EQ(Row(5), (Cells{"4", "Dodi", "*", "", ""}));
    EXPECT_EQ(Row(6), (Cells{"5", "Eka", "", "", ""}));

    ed.SG.SetCell(2, 4, "b");  // Cici answers item 1 only
    ed.StoreGridToData();
    EXPECT_EQ(app.Mentah.Kunci, "ab#");
    EXPECT_EQ(Subjects(), (Cells{"Ani:a#C", "Budi:abc", "Cici:b##", "Dodi:*##", "Eka:"}));
    EXPECT_EQ(app.Mentah.JumSubyek, 5);
    EXPECT_TRUE(app.Mentah.IsNeedRecalc);

    // An empty key row stores the empty key.
    for (int c = 2; c <= 4; ++c) ed.SG.SetCell(c, 1, "");
    EXPECT_EQ(ed.GridRowToAnswers(1), "");
    ed.StoreGridToData();
    EXPECT_EQ(app.Mentah.Kunci, "");
}

TEST_F(EditorTest, AnswerCellsTakeOnlyOptionLettersAndTheAsterisk) {
    struct Case {
        int options;
        int col, row;
        std::string key;
        bool accepted;
    };
    const std::vector<Case> cases{
        {3, 2, 2, "d", false},
        {3, 2, 2, "D", false},
        {3, 2, 2, "1", false},
        {3, 2, 2, " ", false},
        {3, 2, 2, "#", false},
        {3, 2, 2, "\x1b", false},
        {3, 2, 2, "\xc3\xa9", false},  // a letter outside a..z
        {3, 3, 1, "d", false},         // the key row follows the same rules
        {3, 2, 2, "a", true},
        {3, 2, 2, "C", true},
        {3, 2, 2, "*", true},
        {3, 3, 1, "c", true},
        {5, 2, 2, "e", true},
        {5, 2, 2, "f", false},
        {1, 2, 2, "A", true},
        {1, 2, 2, "b", false},
        // The name column takes anything.
        {3, 1, 2, "1", true},
        {3, 1, 2, " ", true},
        {3, 1, 2, "\xc3\xa9", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.options) + " options, '" + c.key + "' at " +
                     std::to_string(c.col) + "," + std::to_string(c.row));
        Prepare(1, 2, c.options);
        ed.SG.SetCell(c.col, c.row, "b");
        prompts.messages.clear();
        prompts.beeps = 0;
        ASSERT_TRUE(ed.MoveTo(c.col, c.row));

        EXPECT_EQ(ed.KeyPress(c.key), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(ed.SG.Cell(c.col, c.row), c.key);  // replaces the text there
            EXPECT_TRUE(prompts.messages.empty());
            EXPECT_EQ(prompts.beeps, 0);
            EXPECT_TRUE(Marked());
        } else {
            const std::string last(1, static_cast<char>('a' + c.options - 1));
            EXPECT_EQ(
                prompts.messages,
                Cells{"Data yang dimasukkan salah!, data yang valid adalah huruf a sd " + last});
            EXPECT_EQ(prompts.beeps, 1);
            EXPECT_EQ(ed.SG.Cell(c.col, c.row), "b");
            EXPECT_FALSE(app.Mentah.IsModified());
            EXPECT_FALSE(app.Mentah.IsNeedRecalc);
        }
    }
}

TEST_F(EditorTest, KeyReleaseCutsACellToOneAnswerAndMarksTheData) {
    Prepare(1, 2, 3);
    ASSERT_TRUE(ed.MoveTo(2, 2));
    ed.KeyPress("a");
    ed.KeyPress("b");
    EXPECT_EQ(ed.SG.Cell(2, 2), "ab");
    ed.KeyUp();
    EXPECT_EQ(ed.SG.Cell(2, 2), "a");
    EXPECT_EQ(prompts.messages, Cells{kOneAnswer});
    EXPECT_EQ(prompts.beeps, 1);

    // Backspace empties the cell; the release of any key there (an arrow
    // included) marks the data as changed, but not in the name column.
    ed.KeyPress(std::string(1, TFEditDatamEntah::kBackspace));
    EXPECT_EQ(ed.SG.Cell(2, 2), "");
    ClearFlags();
    ed.KeyUp();
    EXPECT_TRUE(Marked());
    ClearFlags();
    ASSERT_TRUE(ed.MoveTo(1, 2));
    ed.KeyUp();
    EXPECT_FALSE(app.Mentah.IsModified());
    EXPECT_EQ(prompts.messages.size(), 1u);
}

TEST_F(EditorTest, EnterMovesRightThenToTheNextNameAndAppendsAfterTheLastSubject) {
    struct Case {
        int subjects;
        std::pair<int, int> from, to;
        int subjectsAfter;
    };
    // 3 items: columns 2..4 are the answers.
    const std::vector<Case> cases{
        {2, {2, 1}, {3, 1}, 2},                          // along the key
        {2, {4, 1}, {1, 2}, 2},                          // end of the key: the first subject's name
        {2, {1, 2}, {2, 2}, 2},                          // from the name to the first answer
        {2, {4, 2}, {1, 3}, 2}, {2, {4, 3}, {1, 4}, 3},  // end of the last subject: a new subject
        {0, {4, 1}, {1, 2}, 1},                          // no subject yet: subject 1 is appended
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.subjects) + " subjects, from " +
                     std::to_string(c.from.first) + "," + std::to_string(c.from.second));
        Prepare(c.subjects, 3, 3);
        ASSERT_TRUE(ed.MoveTo(c.from.first, c.from.second));
        EXPECT_TRUE(ed.KeyPress(std::string(1, TFEditDatamEntah::kEnter)));
        EXPECT_EQ(Cursor(), c.to);
        EXPECT_TRUE(Marked());
        EXPECT_EQ(ed.SubjectsInGrid(), c.subjectsAfter);
        EXPECT_EQ(ed.SG.RowCount(), c.subjectsAfter + 2);
        EXPECT_EQ(ed.LJumSubyek, std::to_string(c.subjectsAfter));
        EXPECT_EQ(ed.SG.Cell(0, c.subjectsAfter + 1), std::to_string(c.subjectsAfter));
    }
}

TEST_F(EditorTest, SisipkanSubyekInsertsAnEmptyRowAtTheCursor) {
    struct Case {
        int cursorRow;
        Cells names;  // column 1 of rows 2.. after the insert
    };
    for (const Case& c : {Case{1, {"", "Ani", "Budi"}},  // from the key row: before subject 1
                          Case{3, {"Ani", "", "Budi"}}}) {
        SCOPED_TRACE(c.cursorRow);
        Load("ab", 2, 3, {{"Ani", "ab"}, {"Budi", "ba"}});
        ASSERT_TRUE(ed.MoveTo(2, c.cursorRow));
        ed.SisipkanSubyek();
        EXPECT_EQ(ed.Row, c.cursorRow == 1 ? 2 : c.cursorRow);
        Cells names, numbers;
        for (int r = 2; r < ed.SG.RowCount(); ++r) {
            names.emplace_back(ed.SG.Cell(1, r));
            numbers.emplace_back(ed.SG.Cell(0, r));
        }
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(numbers, (Cells{"1", "2", "3"}));
        EXPECT_EQ(Row(1), (Cells{"KUNCI->", "KUNCI ->", "a", "b"}));
        EXPECT_EQ(ed.SubjectsInGrid(), 3);
        EXPECT_EQ(ed.LJumSubyek, "3");
        EXPECT_TRUE(Marked());
        ed.StoreGridToData();
        EXPECT_EQ(Subjects().size(), 3u);
        EXPECT_EQ(Subjects()[ed.Row - 2], ":");
    }
}

TEST_F(EditorTest, HapusSubyekAsksByNameAndRemovesTheRow) {
    Load("ab", 2, 3, {{"Ani", "ab"}, {"Budi", "ba"}, {"Cici", "aa"}});
    const Cells before = Grid();

    // In the key row: refused without a question.
    ASSERT_TRUE(ed.MoveTo(2, 1));
    ed.HapusSubyek();
    EXPECT_EQ(prompts.messages, Cells{"Anda tidak bisa menghapus kunci"});
    EXPECT_TRUE(prompts.confirmTexts.empty());

    // "TIDAK" keeps everything.
    ASSERT_TRUE(ed.MoveTo(2, 3));
    prompts.confirmAnswers.push_back(false);
    ed.HapusSubyek();
    EXPECT_EQ(Grid(), before);
    EXPECT_FALSE(app.Mentah.IsModified());

    prompts.confirmAnswers.push_back(true);
    ed.HapusSubyek();
    EXPECT_EQ(prompts.confirmTexts,
              Cells(2,
                    "Anda yakin akan menghapus subyek Budi? Data yang terhapus tidak bisa "
                    "di-undo"));
    EXPECT_EQ(Row(2), (Cells{"1", "Ani", "a", "b"}));
    EXPECT_EQ(Row(3), (Cells{"2", "Cici", "a", "a"}));
    EXPECT_EQ(ed.SG.RowCount(), 4);
    EXPECT_EQ(ed.LJumSubyek, "2");
    EXPECT_TRUE(Marked());
    // The raw answers follow when the grid is stored: count and rows agree.
    EXPECT_EQ(app.Mentah.JumSubyek, 3);
    ed.Closing();
    EXPECT_EQ(app.Mentah.JumSubyek, 2);
    EXPECT_EQ(app.Mentah.Count(), 2);
    EXPECT_EQ(app.Mentah.Items(1).Nama, "Cici");
    ed.StoreGridToData();
    EXPECT_EQ(Subjects(), (Cells{"Ani:ab", "Cici:aa"}));

    // Deleting the last row leaves the cursor on a row that exists.
    prompts.confirmAnswers.push_back(true);
    ASSERT_TRUE(ed.MoveTo(2, 3));
    ed.HapusSubyek();
    EXPECT_EQ(ed.SG.RowCount(), 3);
    EXPECT_EQ(ed.Row, 2);
}

TEST_F(EditorTest, HapusButirSoalShiftsTheLaterItemsLeftInEveryRow) {
    Load("abcde", 5, 5, {{"Ani", "edcba"}, {"Budi", "a#c#e"}});

    ASSERT_TRUE(ed.MoveTo(1, 2));
    ed.HapusButirSoal();
    EXPECT_EQ(prompts.messages, Cells{"Tidak ada butir yang dipilih"});

    ASSERT_TRUE(ed.MoveTo(3, 2));
    prompts.confirmAnswers.push_back(false);
    ed.HapusButirSoal();
    EXPECT_EQ(ed.SG.ColCount(), 7);
    EXPECT_FALSE(app.Mentah.IsModified());

    prompts.confirmAnswers.push_back(true);
    ed.HapusButirSoal();
    EXPECT_EQ(prompts.confirmTexts,
              Cells(2,
                    "Anda yakin akan menghapus butir 2? Data yang terhapus tidak bisa "
                    "di-undo"));
    EXPECT_EQ(Grid(), (Cells{"No.Urut|Kode/Nama Subyek|1|2|3|4|", "KUNCI->|KUNCI ->|a|c|d|e|",
                             "1|Ani|e|c|b|a|", "2|Budi|a|c||e|"}));
    EXPECT_EQ(ed.ItemsInGrid(), 4);
    EXPECT_EQ(ed.LJumButir, "4");
    EXPECT_TRUE(Marked());
    ed.StoreGridToData();
    EXPECT_EQ(app.Mentah.JumButir, 4);
    EXPECT_EQ(app.Mentah.Kunci, "acde");
    EXPECT_EQ(Subjects(), (Cells{"Ani:ecba", "Budi:ac#e"}));
}

TEST_F(EditorTest, DeletingTheLastItemOrSubjectNeverLeavesTheCursorOnTheKeyLabel) {
    struct Case {
        const char* name;
        int items, subjects;
        std::pair<int, int> from;
        bool item;  // delete the item, else the subject
        std::pair<int, int> to;
    };
    const std::vector<Case> cases{
        {"last item from the key row", 1, 1, {2, 1}, true, {1, 2}},
        {"only subject from its name", 2, 1, {1, 2}, false, {2, 1}},
        {"last item, no subject left", 1, 0, {2, 1}, true, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare(c.subjects, c.items, 3);
        ASSERT_TRUE(ed.MoveTo(c.from.first, c.from.second));
        prompts.confirmAnswers.push_back(true);
        c.item ? ed.HapusButirSoal() : ed.HapusSubyek();
        EXPECT_EQ(Cursor(), c.to);
        // Nothing is left to select here: typing must not reach the label.
        ed.KeyPress("x");
        EXPECT_EQ(ed.SG.Cell(1, 1), "KUNCI ->");
    }
}

// A name never takes what a project file cannot carry, nor a line break that
// would split a report row.
TEST_F(EditorTest, NamesDropControlCharactersTypedOrPasted) {
    Load("", 1, 1, {{"", ""}});
    ASSERT_TRUE(ed.MoveTo(1, 2));
    EXPECT_TRUE(ed.KeyPress("A"));
    EXPECT_FALSE(ed.KeyPress("\x01"));
    EXPECT_FALSE(ed.KeyPress("\xef\xbf\xbf"));
    EXPECT_TRUE(ed.KeyPress("\xc3\xa9"));
    EXPECT_EQ(ed.SG.Cell(1, 2), "A\xc3\xa9");
    ed.Paste("B\x02u\rdi\x1b\ta");
    EXPECT_EQ(Row(2), (Cells{"1", "Bu di", "a"}));
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(EditorTest, PasteChecksEveryAnswerAndAddsSubjectsPastTheEnd) {
    Load("", 3, 3, {{"", ""}, {"", "a"}});
    ASSERT_TRUE(ed.MoveTo(1, 2));
    ed.Paste(
        "Ani\ta\tb\tc\tc\r\n"  // the fifth field has no column
        "Budi\td\tB\t*\r\n"    // "d" is refused: the old "a" stays
        "Cici\t\ta\tx\n");     // a third subject; "x" refused too
    EXPECT_EQ(Row(2), (Cells{"1", "Ani", "a", "b", "c"}));
    EXPECT_EQ(Row(3), (Cells{"2", "Budi", "a", "B", "*"}));
    EXPECT_EQ(Row(4), (Cells{"3", "Cici", "", "a", ""}));
    EXPECT_EQ(ed.SG.ColCount(), 5);
    EXPECT_EQ(ed.SubjectsInGrid(), 3);
    EXPECT_EQ(prompts.messages, Cells{kRefusedFor3});  // reported once
    EXPECT_EQ(prompts.beeps, 1);
    EXPECT_EQ(Cursor(), std::make_pair(1, 2));
    EXPECT_TRUE(Marked());

    // Into the key row; the key label cell is left alone.
    ASSERT_TRUE(ed.MoveTo(2, 1));
    ed.Paste("c\tb\ta");
    EXPECT_EQ(Row(1), (Cells{"KUNCI->", "KUNCI ->", "c", "b", "a"}));

    EXPECT_EQ(ed.Copy(1, 2, 3, 3), "Ani\ta\tb\nBudi\ta\tB\n");
    EXPECT_EQ(ed.Copy(3, 3, 1, 2), "Ani\ta\tb\nBudi\ta\tB\n");
}

// Each subject's paket stands by its place in the list: with pakets, every
// command that would add, move or delete a subject or an item is refused
// with the reason and leaves the grid alone; answers are still edited.
TEST_F(EditorTest, WithPaketsTheListOfSubjectsAndItemsStaysAsImported) {
    struct Case {
        const char* command;
        std::function<void(TFEditDatamEntah&)> run;
    };
    const std::vector<Case> cases = {
        {"tambah", [](TFEditDatamEntah& e) { e.TambahSubyek(); }},
        {"sisipkan", [](TFEditDatamEntah& e) { e.SisipkanSubyek(); }},
        {"hapus subyek", [](TFEditDatamEntah& e) { e.HapusSubyek(); }},
        {"hapus butir", [](TFEditDatamEntah& e) { e.HapusButirSoal(); }},
        {"enter at the end",
         [](TFEditDatamEntah& e) {
             ASSERT_TRUE(e.MoveTo(3, 3));
             e.KeyPress("\r");
         }},
        {"paste past the end", [](TFEditDatamEntah& e) { e.Paste("a\tb\nb\ta\nb\tb\n"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Load("ab", 2, 3, {{"Ani", "ab"}, {"Budi", "ba"}});
        app.PaketSoal.Peta = FormMap::FromRows({{0, "A", "1", "1", ""},
                                                {0, "A", "2", "2", ""},
                                                {0, "B", "1", "2", ""},
                                                {0, "B", "2", "1", ""}});
        app.PaketSoal.Subyek = {0, 1};
        prompts.messages.clear();
        ASSERT_TRUE(ed.MoveTo(2, 2));
        c.run(ed);
        EXPECT_EQ(ed.SubjectsInGrid(), 2);
        EXPECT_EQ(ed.SG.ColCount(), 4);
        EXPECT_EQ(Row(2), (Cells{"1", "Ani", "a", "b"}));
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_NE(prompts.messages.front().find("beberapa paket soal"), std::string::npos);
    }
    // An answer is still typed.
    ASSERT_TRUE(ed.MoveTo(2, 3));
    EXPECT_TRUE(ed.KeyPress("a"));
    EXPECT_EQ(ed.SG.Cell(2, 3), "a");
}

TEST_F(EditorTest, CetakPrintsTheGridAsTypedInBlocksOfTwelveItems) {
    Prepare(1, 14, 4);
    app.Global.FileName = "/data/ujian akhir.nlr";
    TypeInto(ed, 1, 2, "Muhammad Abdullah Yusuf");
    const std::string key = "abcdabcdabcdab";
    for (int i = 0; i < 14; ++i) TypeInto(ed, i + 2, 1, key.substr(i, 1));
    TypeInto(ed, 2, 2, "a");
    TypeInto(ed, 15, 2, "d");
    ed.Cetak();

    // Widths 7, 16 and 2: the repeated columns take 23, so a block holds
    // the items while 23 plus the widths after its first item stay <= 45.
    const std::string number = " No.Urut  Kode/Nama Subyek ";
    const std::string kunci = " KUNCI->          KUNCI -> ";
    const std::string subject = "       1  Muhammad Abdu... ";
    const Cells expected{
        "DATA MENTAH",
        "===========",
        "",
        "Jumlah Subyek= 1",
        "Jumlah Butir Soal= 14",
        "Jumlah Pilihan Jawaban= 4",
        "Nama berkas: /DATA/UJIAN AKHIR.NLR",
        "",
        number + "  1   2   3   4   5   6   7   8   9  10  11  12 ",
        kunci + "  a   b   c   d   a   b   c   d   a   b   c   d ",
        subject + "  a " + std::string(11 * 4, ' '),
        "",
        "",
        number + " 13  14 ",
        kunci + "  a   b ",
        subject + "      d ",
        "",
        "",
        "",
    };
    Cells lines;
    for (int i = 0; i < memo.MCetak.Count(); ++i) lines.emplace_back(memo.MCetak.LineText(i));
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(prompts.previews, 1);
    EXPECT_EQ(app.Mentah.Kunci, "");  // printed, not stored
}

TEST_F(EditorTest, ClosingStoresTheGridOnlyAfterAChange) {
    Load("ab", 2, 3, {{"Ani", "ab"}});
    ed.SG.SetCell(2, 1, "c");  // not through the keys: the data count as unchanged
    ed.Closing();
    EXPECT_EQ(app.Mentah.Kunci, "ab");

    TypeInto(ed, 3, 1, "a");
    ed.Closing();
    EXPECT_EQ(app.Mentah.Kunci, "ca");
    EXPECT_EQ(Subjects(), Cells{"Ani:ab"});
    EXPECT_TRUE(app.Mentah.IsModified());  // the main window still offers to save
}

TEST_F(EditorTest, ShowingSetsTheCaptionAndLeavesTheKeyLabelCell) {
    Prepare(2, 2, 3);
    app.Global.FileName = "/data/ujian.nlr";
    ed.Col = 1;
    ed.Row = 1;
    ed.Showing();
    EXPECT_EQ(ed.Caption, "Edit Data Mentah: /data/ujian.nlr");
    EXPECT_EQ(Cursor(), std::make_pair(2, 2));
    EXPECT_FALSE(ed.MoveTo(1, 1));
    EXPECT_FALSE(ed.MoveTo(0, 2));
}

TEST_F(EditorTest, CellsAreDrawnAsHeaderLabelOrAnswer) {
    Prepare(2, 2, 3);
    struct Case {
        int col, row;
        Rgb background, text;
        bool bold;
        CellAlign align;
        int indent;
    };
    const Rgb header = 0x81A9E2, highlight = 0xBDD6FF, maroon = 0x800000;
    const std::vector<Case> cases{
        {0, 0, header, 0x000000, true, CellAlign::Center, 0},
        {0, 2, header, 0x000000, true, CellAlign::Center, 0},
        {3, 0, header, 0x000000, true, CellAlign::Center, 0},
        {1, 1, highlight, maroon, true, CellAlign::Left, 5},
        {1, 3, highlight, maroon, true, CellAlign::Left, 5},
        {3, 1, highlight, maroon, true, CellAlign::Left, 5},
        {2, 2, 0xFFFFFF, 0x000000, false, CellAlign::Left, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.col) + "," + std::to_string(c.row));
        const CellStyle s = ed.Style(c.col, c.row);
        EXPECT_EQ(s.background, c.background);
        EXPECT_EQ(s.text, c.text);
        EXPECT_EQ(s.bold, c.bold);
        EXPECT_EQ(s.align, c.align);
        if (c.align == CellAlign::Left) {
            EXPECT_EQ(s.indent, c.indent);
        }
    }
    EXPECT_EQ(ed.Style(0, 0).fontSize, 8);
}

TEST_F(EditorTest, TheGridShowsTheAnswersItReadUntilLoadedAgain) {
    // Changing or replacing the raw answers leaves the rows the grid reads.
    Load("ab", 2, 3, {{"Ani", "ab"}, {"Budi", "b#"}});
    const Cells before = Grid();
    app.Mentah.List().Set(1, "Zed", "cc");
    EXPECT_EQ(Grid(), before);
    app.Mentah.Reset();
    app.Mentah.AddJawaban("Yan", "ca");
    app.Mentah.AddJawaban("Xia", "aa");
    EXPECT_EQ(Grid(), before);
    ed.LoadGridFromData();
    EXPECT_EQ(Row(2), (Cells{"1", "Yan", "c", "a"}));
    EXPECT_EQ(Row(3), (Cells{"2", "Xia", "a", "a"}));
}

class EditorFileTest : public EditorTest {
  protected:
    ScratchFolder dir;
};

TEST_F(EditorFileTest, SimpanStoresTheGridAndAsksForANameOnlyForTheDefaultName) {
    struct Case {
        std::string fileName;
        bool asks;
        std::optional<std::string> chosen;
    };
    const std::vector<Case> cases{
        {"Belum_ada_nama.nlr", true, std::nullopt},  // cancelled: nothing stored
        {"Belum_ada_nama.nlr", true, dir.File("a.nlr")},
        {dir.File("lain/Belum_ada_nama.nlr"), true, dir.File("b.nlr")},
        {dir.File("c.nlr"), false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        Prepare(1, 2, 3);
        app.Global.FileName = c.fileName;
        TypeInto(ed, 2, 1, "a");
        prompts.saveRequests.clear();
        if (c.asks) prompts.saveAnswers.push_back(c.chosen);

        const bool saved = ed.Simpan();
        ASSERT_EQ(prompts.saveRequests.size(), c.asks ? 1u : 0u);
        if (c.asks) {
            EXPECT_EQ(prompts.saveRequests[0].preset, c.fileName);
            EXPECT_EQ(prompts.saveRequests[0].owner, DialogOwner::Editor);
        }
        const std::string target = c.asks ? c.chosen.value_or("") : c.fileName;
        EXPECT_EQ(saved, !target.empty());
        if (target.empty()) {
            EXPECT_EQ(app.Mentah.Kunci, "");
            EXPECT_TRUE(app.Mentah.IsModified());
            EXPECT_EQ(app.Global.FileName, c.fileName);
            continue;
        }
        EXPECT_EQ(app.Global.FileName, target);
        if (c.asks) {
            EXPECT_EQ(ed.Caption, "Edit Data Mentah: " + target);
        }
        EXPECT_EQ(app.Mentah.Kunci, "a#");
        EXPECT_FALSE(app.Mentah.IsModified());
        AppObjects other;
        other.Engine.Load(target);
        EXPECT_EQ(other.Mentah.Kunci, "a#");
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("lain/Belum_ada_nama.nlr")));
}

TEST_F(EditorFileTest, BacaFileLoadsTheGridAndABrokenFileLeavesItAlone) {
    const std::string good = dir.File("good.nlr");
    WriteText(good, ProjectXml());
    const std::string broken = dir.File("broken.nlr");
    WriteText(broken, ProjectXml().substr(0, 150));

    Load("ca", 2, 3, {{"Zed", "cc"}});
    app.Global.FileName = dir.File("old.nlr");
    const Cells before = Grid();
    prompts.openAnswers.push_back(broken);
    ed.Caption = "";
    EXPECT_THROW(ed.BacaFile(), NilaraError);
    EXPECT_EQ(prompts.openRequests, std::vector<DialogOwner>{DialogOwner::Editor});
    EXPECT_EQ(Grid(), before);
    EXPECT_EQ(app.Global.FileName, dir.File("old.nlr"));
    EXPECT_EQ(ed.Caption, "Edit Data Mentah: " + dir.File("old.nlr"));

    app.Analyses.SetNeedRecalc(false);
    prompts.openAnswers.push_back(good);
    ed.BacaFile();
    EXPECT_EQ(Row(1), (Cells{"KUNCI->", "KUNCI ->", "a", "b"}));
    EXPECT_EQ(Row(3), (Cells{"2", "Budi", "b", "*"}));
    EXPECT_EQ(app.Global.FileName, good);
    EXPECT_EQ(ed.Caption, "Edit Data Mentah: " + good);
    EXPECT_TRUE(app.Pembeda.NeedsRecalc);
    EXPECT_FALSE(app.Mentah.IsModified());
}

TEST_F(EditorFileTest, UnsavedDataAreKeptWhenTheSaveFirstQuestionEndsTheCommand) {
    // "BATAL", or "&YA" with a cancelled save dialog: neither the open nor
    // the new-data dialog appears and the typed key stays in the grid.
    for (const bool viaYes : {false, true}) {
        for (const bool open : {false, true}) {
            SCOPED_TRACE(std::string(viaYes ? "YA" : "BATAL") + (open ? " open" : " new"));
            Prepare(1, 2, 3);
            TypeInto(ed, 2, 1, "b");
            prompts.saveFirstAnswers.push_back(viaYes ? SaveFirstAnswer::Yes
                                                      : SaveFirstAnswer::Cancel);
            if (viaYes) prompts.saveAnswers.push_back(std::nullopt);
            open ? ed.BacaFile() : ed.BuatFileBaru();
            EXPECT_TRUE(prompts.openRequests.empty());
            EXPECT_TRUE(prompts.infoSeen.empty());
            EXPECT_EQ(ed.SG.Cell(2, 1), "b");
            EXPECT_TRUE(app.Mentah.IsModified());
        }
    }
}

TEST_F(EditorFileTest, BuatFileBaruPreparesTheGridForTheDialogCounts) {
    Load("ab", 2, 3, {{"Ani", "ab"}});
    app.Global.FileName = dir.File("old.nlr");
    const Cells before = Grid();

    prompts.QueueInfo("5", "5", "5", ScriptedPrompts::Button::Batal);
    ed.BuatFileBaru();
    EXPECT_EQ(Grid(), before);
    EXPECT_EQ(app.Global.FileName, dir.File("old.nlr"));

    // "&TIDAK" goes on without saving.
    TypeInto(ed, 2, 1, "c");
    prompts.saveFirstAnswers.push_back(SaveFirstAnswer::No);
    prompts.QueueInfo("3", "4", "2");
    ed.BuatFileBaru();
    EXPECT_EQ(ed.SG.ColCount(), 6);
    EXPECT_EQ(ed.SG.RowCount(), 5);
    EXPECT_EQ(Row(1), (Cells{"KUNCI->", "KUNCI ->", "", "", "", ""}));
    EXPECT_EQ(app.Mentah.JumSubyek, 3);
    EXPECT_EQ(app.Mentah.JumButir, 4);
    EXPECT_EQ(app.Mentah.JumPilihan, 2);
    EXPECT_EQ(app.Mentah.Kunci, "");
    EXPECT_EQ(app.Global.FileName, "Belum_ada_nama.nlr");
    EXPECT_EQ(ed.Caption, "Edit Data Mentah: Belum_ada_nama.nlr");
    EXPECT_FALSE(std::filesystem::exists(dir.File("old.nlr")));
}

// An editor of its own, beside the fixture's.
struct EditorSet {
    AppObjects app;
    ScriptedPrompts prompts;
    TFInfoJawaban info;
    TFMemoCetak memo{app.Global};
    ProjectSession session{app};
    TFImporData importer{app.Global};
    TFEditDatamEntah ed{
        {app.Mentah, app.Global, app.CetakSG, session, prompts}, info, memo, importer};
};

TEST_F(EditorFileTest, EditsOnRowsReadFromTheColumnsSaveWhatAGridHoldingEveryRowSaves) {
    // The fixture's editor reads the subjects' rows from the answer columns;
    // the other one's grid holds a copy of every row, as the grid always did.
    EditorSet held;
    const auto load = [](TDataMentah& raw, TFEditDatamEntah& editor) {
        raw.Reset();
        raw.JumSubyek = 5;
        raw.JumButir = 3;
        raw.JumPilihan = 3;
        raw.Kunci = "ab";
        for (const auto& [nama, jwb] : std::vector<std::pair<std::string, std::string>>{
                 {"Ani", "a#C"}, {"Budi", "abca"}, {"Cici", ""}, {"Dodi", "*"}, {"Eka", "###"}})
            raw.AddJawaban(nama, jwb);
        editor.LoadGridFromData();
    };
    load(app.Mentah, ed);
    load(held.app.Mentah, held.ed);
    app.Global.FileName = dir.File("columns.nlr");
    held.app.Global.FileName = dir.File("held.nlr");
    const auto holdEveryRow = [&] {
        held.ed.SG.SetRowSource(nullptr, 0, 0, 0);
        ASSERT_EQ(held.ed.SG.SourceRow(2), -1);
    };
    holdEveryRow();
    ASSERT_EQ(ed.SG.SourceRow(2), 0);
    ASSERT_EQ(ed.SG.SourceRow(6), 4);
    const auto gridOf = [](const TextGrid& grid) {
        std::vector<Cells> rows;
        for (int r = 0; r < grid.RowCount(); ++r) rows.push_back(RowCells(grid, r));
        return rows;
    };

    using Step = std::function<void(TFEditDatamEntah&, ScriptedPrompts&)>;
    const std::vector<std::pair<std::string, Step>> steps{
        {"an answer typed", [](auto& e, auto&) { TypeInto(e, 3, 2, "c"); }},
        {"a name typed", [](auto& e, auto&) { TypeInto(e, 1, 3, "X"); }},
        {"the key typed", [](auto& e, auto&) { TypeInto(e, 4, 1, "c"); }},
        {"a block pasted past the last subject",
         [](auto& e, auto&) {
             ASSERT_TRUE(e.MoveTo(2, 6));  // Dodi's short row above stays as read
             e.Paste("b\t\tA\nc\td\n*\ta\tb\tc\n");
         }},
        {"Enter after the last cell",
         [](auto& e, auto&) {
             ASSERT_TRUE(e.MoveTo(4, e.SG.RowCount() - 1));
             e.KeyPress("\r");
             TypeInto(e, 1, e.Row, "Baru");
         }},
        {"saved", [](auto& e, auto&) { ASSERT_TRUE(e.Simpan()); }},
        {"a subject inserted",
         [](auto& e, auto&) {
             ASSERT_TRUE(e.MoveTo(2, 3));
             e.SisipkanSubyek();
             TypeInto(e, 2, 3, "a");
         }},
        {"a subject deleted",
         [](auto& e, auto& p) {
             ASSERT_TRUE(e.MoveTo(2, 5));
             p.confirmAnswers.push_back(true);
             e.HapusSubyek();
         }},
        {"saved again", [](auto& e, auto&) { ASSERT_TRUE(e.Simpan()); }},
        {"typed after saving", [](auto& e, auto&) { TypeInto(e, 2, 6, "b"); }},
        {"an item deleted",
         [](auto& e, auto& p) {
             ASSERT_TRUE(e.MoveTo(3, 2));
             p.confirmAnswers.push_back(true);
             e.HapusButirSoal();
         }},
        {"two letters in a cell",
         [](auto& e, auto&) { e.SG.SetCell(2, 4, "ab"); }},  // as no key can type them
        {"saved at last", [](auto& e, auto&) { ASSERT_TRUE(e.Simpan()); }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        const TextColumn* answersBefore = &app.Mentah.List().Answers();
        step(ed, prompts);
        step(held.ed, held.prompts);
        EXPECT_EQ(gridOf(ed.SG), gridOf(held.ed.SG));
        EXPECT_EQ(Cursor(), std::make_pair(held.ed.Col, held.ed.Row));
        EXPECT_EQ(ed.LJumSubyek + "/" + ed.LJumButir, held.ed.LJumSubyek + "/" + held.ed.LJumButir);
        EXPECT_EQ(prompts.messages, held.prompts.messages);
        if (name.starts_with("saved")) {
            EXPECT_EQ(ReadText(dir.File("columns.nlr")), ReadText(dir.File("held.nlr")));
            // The saved rows are read from the columns again, unless a cell
            // holds what one answer character cannot give back. Rows still
            // in their places are written into the same columns.
            EXPECT_EQ(ed.SG.SourceRow(2), name == "saved at last" ? -1 : 0);
            EXPECT_EQ(&app.Mentah.List().Answers() == answersBefore, name == "saved");
            holdEveryRow();
        }
    }
    EXPECT_EQ(app.Mentah.Count(), 8);  // five, two pasted, one by Enter, one inserted, one deleted
    held.prompts.ExpectScriptUsed();
}

}  // namespace
}  // namespace nilara
