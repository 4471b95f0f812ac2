// Importing into the program's objects: all or nothing, under the default
// file name, modified and not yet scored.
#include <gtest/gtest.h>

#include "core/Messages.h"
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

}  // namespace
}  // namespace nilara
