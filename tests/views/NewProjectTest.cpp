// New data and an import start a new project: saved, it holds what a freshly
// started program saves after the same steps, nothing of the class that was
// open before (its scores, weights, order or results).
#include <gtest/gtest.h>

#include <string>

#include "views/FormImporData.h"
#include "views/ScriptedPrompts.h"
#include "views/Windows.h"
#include "workflow/AnalysisWorkflow.h"
#include "workflow/AppObjects.h"

namespace nilara {
namespace {

using maintest::ReadText;
using maintest::ScratchFolder;
using maintest::ScriptedPrompts;
using maintest::TypeInto;
using maintest::WriteText;

// Six subjects (Ani, Budi, Citra, ...), five items, scored when opened.
const std::string kPrevious = std::string(NILARA_TEST_DATA) + "/reports/enam-subyek.nlr";

enum class Start { NewData, Import };

struct Program {
    AppObjects app;
    ScriptedPrompts prompts;
    Windows windows{app, prompts};
    TFUtama& utama = windows.Utama;

    ~Program() { prompts.ExpectScriptUsed(); }

    // "Buat File Baru" with two subjects typed in, or "Impor Data..." of
    // `csv`; then "Simpan" to `path`. Returns the saved file.
    std::string StartAndSave(Start start, const std::string& csv, const std::string& path) {
        if (start == Start::NewData) {
            prompts.QueueInfo("2", "2", "3");
            prompts.onEditor = [this] {
                TFEditDatamEntah& editor = windows.Editor;
                TypeInto(editor, 2, 1, "a");
                TypeInto(editor, 3, 1, "b");
                TypeInto(editor, 1, 2, "Wati");
                TypeInto(editor, 2, 2, "a");
                TypeInto(editor, 3, 2, "c");
                TypeInto(editor, 1, 3, "Yudi");
                TypeInto(editor, 2, 3, "b");
                TypeInto(editor, 3, 3, "b");
            };
            utama.Click(MenuEntry::BuatFile);
            prompts.onEditor = nullptr;
        } else {
            prompts.importScript = [csv](TFImporData& wizard) {
                return wizard.Open(csv) && wizard.Ready();
            };
            utama.Click(MenuEntry::ImporData);
        }
        prompts.saveAnswers.push_back(path);
        utama.Click(MenuEntry::Simpan);
        EXPECT_TRUE(prompts.errors.empty()) << prompts.errors.front();
        return ReadText(path);
    }
};

class NewProjectTest : public ::testing::TestWithParam<Start> {
  protected:
    ScratchFolder dir;
};

TEST_P(NewProjectTest, SavesWhatAFreshProgramSaves) {
    const std::string csv = dir.File("kelas-b.csv");
    WriteText(csv, "Nama,1,2,3\nKUNCI,A,B,C\nWati,A,B,D\nYudi,C,B,C\n");

    Program fresh;
    const std::string expected = fresh.StartAndSave(GetParam(), csv, dir.File("fresh.nlr"));

    // The previous class: opened, every analysis run, other weights.
    Program used;
    used.utama.OpenFile(kPrevious);
    used.utama.Click(MenuEntry::OlahSemua);
    ChangeWeights(used.app, 4, -1);
    ASSERT_EQ(used.app.Skor.Count(), 6);
    const std::string saved = used.StartAndSave(GetParam(), csv, dir.File("used.nlr"));

    EXPECT_EQ(saved.find("Citra"), std::string::npos);
    EXPECT_NE(saved.find("<Nama>Yudi</Nama>"), std::string::npos);
    EXPECT_EQ(saved, expected);

    // The previous results are gone too: every analysis empty, to be computed.
    const AppObjects& app = used.app;
    EXPECT_EQ(app.Reliabilitas.Count() + app.Pembeda.Count() + app.Kesukaran.Count() +
                  app.Korelasi.Count() + app.Pengecoh.Count(),
              0);
    EXPECT_TRUE(app.Reliabilitas.NeedsRecalc && app.Pembeda.NeedsRecalc &&
                app.Kesukaran.NeedsRecalc && app.Korelasi.NeedsRecalc && app.Pengecoh.NeedsRecalc);
}

INSTANTIATE_TEST_SUITE_P(NewDataAndImport, NewProjectTest,
                         ::testing::Values(Start::NewData, Start::Import));

}  // namespace
}  // namespace nilara
