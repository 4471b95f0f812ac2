// "Anulir Soal...", "Kunci Ganda..." and "Riwayat Perubahan..." from
// Statistik Butir and from the editor's key row: what each asks, the rule
// and the log they leave, and the window of the scores before and after.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "ViewTestSupport.h"
#include "core/DataSkor.h"
#include "core/ItemRules.h"
#include "core/NumberText.h"
#include "views/DialogMessages.h"
#include "views/ItemRuleMessages.h"
#include "views/Windows.h"
#include "workflow/AnalysisWorkflow.h"
#include "workflow/WorkflowMessages.h"

namespace nilara::viewtest {
namespace {

// Five subjects, four items; key "abcd": totals 4, 3, 3, 2, 1.
const std::vector<std::string> kSmall = {"abcd", "abca", "bbcd", "ab*a", "cdc*"};

struct RulesWorld {
    AppObjects app;
    ScriptedPrompts prompts;
    Windows windows{app, prompts};
    TFStatistikButir& items = windows.Results.StatistikButir;
    TFPerubahanSkor& changes = windows.Results.PerubahanSkor;

    RulesWorld() {
        prompts.preview = &windows.Results.MemoCetak.MCetak;
        ViewWorld::FillRaw(app.Mentah, "abcd", 4, ViewWorld::Named(kSmall));
        items.UpdateView();
    }

    // Each subject's total, in raw order.
    std::vector<double> Totals() const {
        std::vector<double> totals(static_cast<size_t>(app.Skor.Count()));
        for (int i = 0; i < app.Skor.Count(); ++i) {
            const SubjectScore row = app.Skor.Items(i);
            totals.at(static_cast<size_t>(row.UrutanAwal)) = row.SkorAkhir;
        }
        return totals;
    }

    // The before/after window's grid, one row per subject.
    std::vector<std::vector<std::string>> ChangeRows() const {
        std::vector<std::vector<std::string>> rows;
        for (int r = 1; r < changes.SG.RowCount(); ++r) rows.push_back(RowOf(changes.SG, r));
        return rows;
    }
};

enum class Command { Anulir, KunciGanda };

struct CommandCase {
    const char* name;
    Command command;
    int row;                             // chosen in Statistik Butir
    std::optional<int> choice;           // "Anulir Soal...": the answer picked
    std::optional<std::string> letters;  // "Kunci Ganda...": the letters ticked
    const char* confirm;                 // the confirmation's first line
    const char* rule;                    // the item's rule afterwards (RuleText)
    std::vector<double> totals;          // afterwards, raw order
    const char* counted;                 // "Butir Soal =" of Statistik Butir afterwards
    const char* keyCell;                 // the item's "Kunci" in Statistik Butir afterwards
};

void PrintTo(const CommandCase& c, std::ostream* out) {
    *out << c.name;
}

class StatistikButirRuleTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(StatistikButirRuleTest, ChangesTheRuleLogsItAndShowsTheScoresBeforeAndAfter) {
    const CommandCase& c = GetParam();
    RulesWorld world;
    world.items.CellSelected(world.items.SG, 2, c.row);
    world.prompts.confirmAnswer = true;
    if (c.choice) world.prompts.choiceAnswers.push_back(*c.choice);
    world.prompts.keyLettersAnswer = c.letters;
    const std::vector<std::string> links = world.items.MoreLinks();
    ASSERT_EQ(links, (std::vector<std::string>{msg::kAnulirSoal, msg::kKunciGanda,
                                               msg::kRiwayatPerubahan}));
    world.items.MoreLinkClicked(c.command == Command::Anulir ? 0 : 1);

    ASSERT_EQ(world.prompts.confirmTexts.size(), 1u);
    EXPECT_EQ(world.prompts.confirmTexts[0].substr(0, world.prompts.confirmTexts[0].find('\n')),
              c.confirm);
    const int item = c.row;
    EXPECT_EQ(RuleText(world.app.Mentah.Rules.Of(item)), c.rule);
    EXPECT_EQ(ChangeNotes(world.app.Mentah.Rules),
              std::vector<std::string>{std::string(c.confirm, strlen(c.confirm) - 1)});
    EXPECT_EQ(world.Totals(), c.totals);
    // Statistik Butir shows the change before the scores' window opens.
    EXPECT_EQ(world.items.LButirSoal, c.counted);
    EXPECT_EQ(world.items.SG.Cell(1, c.row), c.keyCell);
    ASSERT_EQ(world.prompts.viewsShown, std::vector<ResultView*>{&world.changes});

    // The window: each subject's name, old and new total and the change.
    const std::vector<double> before = {4, 3, 3, 2, 1};
    std::vector<std::vector<std::string>> expected;
    int moved = 0;
    for (size_t s = 0; s < before.size(); ++s) {
        const double change = c.totals[s] - before[s];
        moved += change != 0;
        expected.push_back({"S" + std::to_string(s + 1),
                            FormatInt(static_cast<long long>(before[s])),
                            FormatInt(static_cast<long long>(c.totals[s])),
                            FormatInt(static_cast<long long>(change))});
    }
    EXPECT_EQ(world.ChangeRows(), expected);
    EXPECT_EQ(world.changes.LPerubahan, ChangeNotes(world.app.Mentah.Rules).back());
    EXPECT_EQ(world.changes.LSkorBerubah, FormatInt(moved));
    // Cetak: the report holds the change and the rows.
    world.changes.Cetak();
    const std::vector<std::string> report =
        ViewWorld::Lines(world.windows.Results.MemoCetak.MCetak);
    ASSERT_GE(report.size(), 4u);
    EXPECT_EQ(report[0], "PERUBAHAN SKOR");
    EXPECT_EQ(report[3], world.changes.LPerubahan);
    // Ekspor: the same rows as CSV (lines end in CR LF).
    const std::string csv = ::testing::TempDir() + "perubahan-skor-" + c.name + ".csv";
    world.prompts.exportPath = csv;
    world.changes.Ekspor();
    std::ifstream in(csv);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::remove(csv.c_str());
    ASSERT_EQ(lines.size(), expected.size() + 1);
    for (size_t s = 0; s < expected.size(); ++s) {
        const std::vector<std::string>& row = expected[s];
        EXPECT_EQ(lines[s + 1], row[0] + "," + row[1] + "," + row[2] + "," + row[3] + "\r");
    }
    EXPECT_TRUE(world.prompts.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    HandWorked, StatistikButirRuleTest,
    ::testing::Values(CommandCase{"Credit",
                                  Command::Anulir,
                                  4,
                                  0,
                                  std::nullopt,
                                  "Butir 4 dianulir: semua peserta dianggap benar.",
                                  "credit",
                                  {4, 4, 3, 3, 2},
                                  "3",
                                  "D"},
                      CommandCase{"Drop",
                                  Command::Anulir,
                                  4,
                                  1,
                                  std::nullopt,
                                  "Butir 4 dianulir: tidak dihitung dalam skor dan analisis.",
                                  "drop",
                                  {3, 3, 2, 2, 1},
                                  "3",
                                  "D"},
                      CommandCase{"SeveralKeys",
                                  Command::KunciGanda,
                                  1,
                                  std::nullopt,
                                  "CA",
                                  "Butir 1: kunci A/C, salah satu dianggap benar.",
                                  "A/C",
                                  {4, 3, 3, 2, 2},
                                  "4",
                                  "A/C"}),
    [](const auto& info) { return std::string(info.param.name); });

// What is offered, and what the teacher's answers that change nothing do.
TEST(StatistikButirRules, AsksAboutTheChosenItemAndChangesNothingWithoutAChange) {
    RulesWorld world;
    world.prompts.confirmAnswer = true;
    // No row chosen: the teacher is told to choose one.
    world.items.AnulirSoal();
    EXPECT_EQ(world.prompts.messages, std::vector<std::string>{msg::kPilihButirDulu});
    EXPECT_TRUE(world.prompts.choiceQuestions.empty());

    world.items.CellSelected(world.items.SG, 2, 2);
    world.items.AnulirSoal();  // "Batal"
    ASSERT_EQ(world.prompts.choiceQuestions.size(), 1u);
    const ChoiceQuestion& question = world.prompts.choiceQuestions[0];
    EXPECT_EQ(question.Text, "Butir 2 dianulir. Bagaimana butir ini dinilai?");
    EXPECT_EQ(question.Choices,
              (std::vector<std::string>{msg::kAnulirBenar, msg::kAnulirTidakDihitung}));

    // Kunci Ganda offers every option letter, the key ticked; one letter
    // other than the key is refused, the key alone changes nothing.
    for (const char* letters : {"C", "", "B"}) {
        world.prompts.keyLettersAnswer = letters;
        world.items.KunciGanda();
    }
    ASSERT_EQ(world.prompts.keyLettersQuestions.size(), 3u);
    const KeyLettersQuestion& keys = world.prompts.keyLettersQuestions[0];
    EXPECT_EQ(keys.Letters, (std::vector<char>{'A', 'B', 'C', 'D'}));
    EXPECT_EQ(keys.Ticked, "B");
    EXPECT_EQ(keys.Text,
              "Butir 2: kunci sekarang B.\nCentang semua jawaban yang dianggap benar (paling "
              "sedikit dua).\nUntuk kembali ke satu kunci, centang B saja.");
    EXPECT_EQ(world.prompts.messages,
              (std::vector<std::string>{msg::kPilihButirDulu, msg::kKunciGandaKurang,
                                        msg::kKunciGandaKurang}));
    EXPECT_TRUE(world.prompts.confirmTexts.empty());
    EXPECT_TRUE(world.app.Mentah.Rules.Empty());
    EXPECT_TRUE(world.prompts.viewsShown.empty());
}

// A voided item offers the other way and taking the voiding back; several
// keys go back to the key row's letter; the log lists each change and undoes
// the one chosen, unless a later change of its item stands in the way.
TEST(StatistikButirRules, VoidedItemsGoBackAndTheLogUndoesAChange) {
    RulesWorld world;
    world.prompts.confirmAnswer = true;
    const std::vector<double> plain = world.Totals();
    world.items.CellSelected(world.items.SG, 2, 4);
    world.prompts.choiceAnswers = {0, 1};  // credit, then back to the key
    world.items.AnulirSoal();
    world.items.AnulirSoal();
    ASSERT_EQ(world.prompts.choiceQuestions.size(), 2u);
    const ChoiceQuestion& voided = world.prompts.choiceQuestions[1];
    EXPECT_EQ(voided.Text.substr(0, voided.Text.find('\n')),
              "Butir 4 sudah dianulir: semua peserta dianggap benar.");
    EXPECT_EQ(voided.Choices,
              (std::vector<std::string>{msg::kAnulirTidakDihitung, msg::kBatalkanAnulir}));
    EXPECT_EQ(voided.Proposed, 1);
    // Taking the voiding back undid it: nothing left in the log.
    EXPECT_TRUE(world.app.Mentah.Rules.Empty());
    EXPECT_EQ(world.Totals(), plain);
    EXPECT_EQ(world.changes.LPerubahan,
              "Dibatalkan: Butir 4 dianulir: semua peserta dianggap benar");

    // Two changes of item 1, one of item 3.
    world.items.CellSelected(world.items.SG, 2, 1);
    world.prompts.keyLettersAnswer = "AC";
    world.items.KunciGanda();
    world.items.CellSelected(world.items.SG, 2, 3);
    world.prompts.choiceAnswers = {1};
    world.items.AnulirSoal();
    world.items.CellSelected(world.items.SG, 2, 1);
    world.prompts.keyLettersAnswer = "A";  // the key alone: back to one key
    world.items.KunciGanda();
    ASSERT_EQ(world.app.Mentah.Rules.Log().size(), 3u);
    EXPECT_EQ(world.Totals(), (std::vector<double>{3, 2, 2, 2, 0}));

    // The first change of item 1 cannot go before the later one.
    world.prompts.choiceQuestions.clear();
    world.prompts.messages.clear();
    world.prompts.choiceAnswers = {0};
    world.items.RiwayatPerubahan();
    ASSERT_EQ(world.prompts.choiceQuestions.size(), 1u);
    EXPECT_EQ(
        world.prompts.choiceQuestions[0].Choices,
        (std::vector<std::string>{"1. Butir 1: kunci A/C, salah satu dianggap benar",
                                  "2. Butir 3 dianulir: tidak dihitung dalam skor dan analisis",
                                  "3. Butir 1: kembali dinilai dengan kunci semula"}));
    EXPECT_EQ(world.prompts.choiceQuestions[0].Proposed, 2);
    EXPECT_EQ(world.prompts.messages, std::vector<std::string>{msg::kPerubahanTidakBisaDibatalkan});
    EXPECT_EQ(world.app.Mentah.Rules.Log().size(), 3u);

    // Undoing item 3's voiding.
    const size_t shown = world.prompts.viewsShown.size();
    world.prompts.choiceAnswers = {1};
    world.items.RiwayatPerubahan();
    EXPECT_EQ(world.prompts.confirmTexts.back(),
              "Batalkan perubahan \"Butir 3 dianulir: tidak dihitung dalam skor dan analisis\"?"
              "\nSkor dan semua hasil analisis dihitung ulang seperti sebelum perubahan itu.");
    EXPECT_EQ(world.app.Mentah.Rules.Log().size(), 2u);
    EXPECT_EQ(world.Totals(), plain);
    EXPECT_EQ(world.prompts.viewsShown.size(), shown + 1);
    EXPECT_EQ(world.items.LButirSoal, "4");
    EXPECT_TRUE(world.prompts.errors.empty());
}

TEST(StatistikButirRules, AnEmptyLogIsSaidSo) {
    RulesWorld world;
    world.items.RiwayatPerubahan();
    EXPECT_EQ(world.prompts.messages, std::vector<std::string>{msg::kRiwayatKosong});
    EXPECT_TRUE(world.prompts.choiceQuestions.empty());
}

// The editor's key row: the item under the cursor; refused while the grid
// holds an edit not stored, which moving about is not.
TEST(EditorRules, ActOnTheKeyRowItemUnlessTheGridHoldsAnEdit) {
    RulesWorld world;
    TFEditDatamEntah& editor = world.windows.Editor;
    world.prompts.confirmAnswer = true;
    editor.LoadGridFromData();
    ASSERT_TRUE(editor.MoveTo(3, 2));
    world.prompts.choiceAnswers = {0};
    editor.AnulirSoal();  // not on the key row
    EXPECT_EQ(world.prompts.messages, std::vector<std::string>{msg::kTidakAdaButir});
    EXPECT_FALSE(editor.OnKeyRowItem(3, 2));
    EXPECT_FALSE(editor.OnKeyRowItem(1, 1));
    EXPECT_TRUE(editor.OnKeyRowItem(3, 1));

    // Moving with Enter and the arrow keys edits nothing.
    ASSERT_TRUE(editor.MoveTo(2, 1));
    editor.KeyPress(std::string(1, TFEditDatamEntah::kEnter));
    editor.KeyUp();
    EXPECT_EQ(editor.Col, 3);
    editor.AnulirSoal();
    EXPECT_EQ(RuleText(world.app.Mentah.Rules.Of(2)), "credit");
    EXPECT_EQ(world.Totals(), (std::vector<double>{4, 3, 3, 2, 2}));
    EXPECT_EQ(world.prompts.viewsShown, std::vector<ResultView*>{&world.changes});

    // An answer typed: refused with the reason until the grid is stored.
    ASSERT_TRUE(editor.MoveTo(2, 6));
    ASSERT_TRUE(editor.KeyPress("a"));
    editor.KeyUp();
    world.prompts.messages.clear();
    ASSERT_TRUE(editor.MoveTo(3, 1));
    editor.KunciGanda();
    editor.RiwayatPerubahan();
    EXPECT_EQ(world.prompts.messages,
              (std::vector<std::string>{msg::kSimpanDuluAturan, msg::kSimpanDuluAturan}));
    EXPECT_TRUE(world.prompts.keyLettersQuestions.empty());
    EXPECT_EQ(world.prompts.choiceQuestions.size(), 1u);

    editor.StoreGridToData();
    world.prompts.choiceAnswers = {0};
    editor.RiwayatPerubahan();
    EXPECT_TRUE(world.app.Mentah.Rules.Empty());
    EXPECT_EQ(world.Totals(), (std::vector<double>{4, 3, 3, 2, 2}));  // S5's item 1 typed
    EXPECT_EQ(world.prompts.viewsShown.size(), 2u);
    EXPECT_TRUE(world.prompts.errors.empty());
}

}  // namespace
}  // namespace nilara::viewtest
