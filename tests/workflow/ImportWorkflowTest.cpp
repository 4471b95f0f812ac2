// Importing into the program's objects: all or nothing, under the default
// file name, modified and not yet scored.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Messages.h"
#include "core/Progress.h"
#include "import/ImportMessages.h"
#include "import/ImportTestSupport.h"
#include "workflow/ImportWorkflow.h"
#include "workflow/ProjectWorkflow.h"

namespace nilara {
namespace {

using namespace testing_support;

TEST(ImportWorkflow, ReplacesTheRawAnswersOrNothing) {
    ScratchDir dir;
    AppObjects app;
    WriteFile(dir.File("a.nlr"), ValidProject());
    OpenProject(app, dir.File("a.nlr"));
    const std::string before = RawText(app.Mentah);

    WriteFile(dir.File("bad.csv"), "Nama,1,2\nAdi,A,B\n");  // no key
    EXPECT_THROW(ImportAnswers(app, dir.File("bad.csv"), {}), MissingKeyError);
    EXPECT_EQ(RawText(app.Mentah), before);
    EXPECT_EQ(app.Global.FileName, dir.File("a.nlr"));
    EXPECT_FALSE(app.Mentah.IsModified());

    WriteFile(dir.File("good.csv"), "Nama,1,2,3\nKUNCI,A,B,C\nAdi,A,B,D\n");
    const ImportReport report = ImportAnswers(app, dir.File("good.csv"), {});
    EXPECT_EQ(report.Subjects, 1);
    EXPECT_EQ(RawText(app.Mentah), "abc|Adi:abd");
    EXPECT_EQ(app.Mentah.JumButir, 3);
    EXPECT_EQ(app.Mentah.JumPilihan, 4);
    EXPECT_EQ(app.Global.FileName, msg::kDefaultFileName);
    EXPECT_TRUE(app.Mentah.IsModified());
    EXPECT_TRUE(app.Mentah.IsNeedRecalc);

    // What was imported saves and loads as any project does.
    SaveProjectTo(app, dir.File("b.nlr"));
    AppObjects again;
    OpenProject(again, dir.File("b.nlr"));
    EXPECT_EQ(RawText(again.Mentah), "abc|Adi:abd");
}

// Notes the stages and the fractions told; asks to stop once `stopAfter`
// fractions were told (0: never).
class StopAfter : public Progress {
  public:
    explicit StopAfter(size_t stopAfter) : stopAfter_(stopAfter) {}
    void Stage(const std::string& text) override { stages.push_back(text); }
    void Done(double fraction) override { done.push_back(fraction); }
    std::vector<std::string> stages;
    std::vector<double> done;

  protected:
    bool CancelRequested() const override { return stopAfter_ && done.size() >= stopAfter_; }

  private:
    size_t stopAfter_;
};

// The import tells the reading, then the coding as the rows go; stopped
// after the reading or in the coding, the open project is as it was.
TEST(ImportWorkflow, TellsItsStagesAndStopsLeavingTheProject) {
    ScratchDir dir;
    AppObjects app;
    WriteFile(dir.File("a.nlr"), ValidProject());
    OpenProject(app, dir.File("a.nlr"));
    const std::string before = RawText(app.Mentah);
    std::string csv = "Nama,1,2,3\nKUNCI,A,B,C\n";
    for (int i = 0; i < 10000; ++i) csv += "Peserta " + std::to_string(i) + ",A,B,D\n";
    WriteFile(dir.File("big.csv"), csv);
    const std::vector<std::string> both = {msg::kMembacaBerkas, msg::kMengodeJawaban};

    struct Case {
        size_t stopAfter;
        std::vector<std::string> stages;
    };
    for (const Case& c : {Case{1, {msg::kMembacaBerkas}}, Case{3, both}}) {
        SCOPED_TRACE(c.stopAfter);
        StopAfter stopped(c.stopAfter);
        EXPECT_THROW(ImportAnswers(app, dir.File("big.csv"), {}, stopped), Cancelled);
        EXPECT_EQ(stopped.stages, c.stages);
        EXPECT_EQ(RawText(app.Mentah), before);
        EXPECT_EQ(app.Global.FileName, dir.File("a.nlr"));
        EXPECT_FALSE(app.Mentah.IsModified());
    }

    StopAfter whole(0);
    EXPECT_EQ(ImportAnswers(app, dir.File("big.csv"), {}, whole).Subjects, 10000);
    EXPECT_EQ(whole.stages, both);
    // 0 for each stage's start, the rows coded in between, 1 at the end.
    ASSERT_GE(whole.done.size(), 4u);
    EXPECT_EQ(whole.done.front(), 0);
    EXPECT_EQ(whole.done.back(), 1);
    EXPECT_TRUE(std::is_sorted(whole.done.begin() + 1, whole.done.end()));
    EXPECT_GT(whole.done[2], 0);
    EXPECT_LT(whole.done[2], 1);
    EXPECT_EQ(app.Mentah.Count(), 10000);
}

}  // namespace
}  // namespace nilara
