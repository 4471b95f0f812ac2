// The item rules in the project file: a project without them (or whose every
// change was undone) is written byte for byte as before, one with them gets
// the Aturan_Butir section last and reads it back whole and in blocks, and a
// rule the program never writes is refused.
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

constexpr const char* kRules =
    "<Aturan_Butir><Butir><No>1</No><Aturan>drop</Aturan></Butir>"
    "<Butir><No>2</No><Aturan>A/C</Aturan></Butir>"
    "<Perubahan><No>2</No><Sebelum/><Sesudah>credit</Sesudah></Perubahan>"
    "<Perubahan><No>1</No><Sebelum/><Sesudah>drop</Sesudah></Perubahan>"
    "<Perubahan><No>2</No><Sebelum>credit</Sebelum><Sesudah>A/C</Sesudah></Perubahan>"
    "</Aturan_Butir>";

std::string WithSection(const std::string& section) {
    std::string project = ValidProject();
    project.insert(project.size() - std::string(kFooter).size(), section);
    return project;
}

// The rules and the log, one line each.
std::string RulesOf(const ItemRules& rules) {
    std::string out;
    for (const auto& [item, rule] : rules.All())
        out += std::to_string(item) + "=" + RuleText(rule) + "\n";
    for (const ItemRuleChange& change : rules.Log())
        out += std::to_string(change.Item) + ":" + RuleText(change.Before) + ">" +
               RuleText(change.After) + "\n";
    return out;
}

TEST(AturanButirSection, AProjectWithoutRulesOrWithEveryChangeUndoneSavesItsOldBytes) {
    ScratchDir dir;
    WriteFile(dir.File("old.nlr"), ValidProject());
    AppObjects app;
    app.Engine.Load(dir.File("old.nlr"));
    EXPECT_TRUE(app.Mentah.Rules.Empty());
    app.Engine.Save(dir.File("again.nlr"));
    EXPECT_EQ(ReadFile(dir.File("again.nlr")), ValidProject());
    app.Mentah.Rules.Change(1, {"", ItemVoid::Credit});
    app.Mentah.Rules.Undo(0);
    app.Engine.Save(dir.File("undone.nlr"));
    EXPECT_EQ(ReadFile(dir.File("undone.nlr")), ValidProject());
}

TEST(AturanButirSection, IsWrittenLastAndReadBackWholeAndInBlocks) {
    ScratchDir dir;
    WriteFile(dir.File("old.nlr"), ValidProject());
    AppObjects app;
    app.Engine.Load(dir.File("old.nlr"));
    app.Mentah.Rules.Change(2, {"", ItemVoid::Credit});
    app.Mentah.Rules.Change(1, {"", ItemVoid::Drop});
    app.Mentah.Rules.Change(2, {"c/a", ItemVoid::None});
    app.Engine.Save(dir.File("rules.nlr"));
    EXPECT_EQ(ReadFile(dir.File("rules.nlr")), WithSection(kRules));

    for (const size_t block : {size_t{0}, size_t{64}, size_t{100}, size_t{4096}}) {
        SCOPED_TRACE(block);
        AppObjects again;
        again.Mentah.Rules.Change(3, {"", ItemVoid::Drop});  // replaced whole by the load
        if (block == 0)
            again.Engine.LoadWhole(dir.File("rules.nlr"));
        else
            ASSERT_TRUE(again.Engine.LoadInBlocks(dir.File("rules.nlr"), block));
        EXPECT_EQ(RulesOf(again.Mentah.Rules), RulesOf(app.Mentah.Rules));
        EXPECT_EQ(again.Mentah.Kunci, "ab");
    }
    // A file without the section leaves no rules behind.
    AppObjects held;
    held.Mentah.Rules.Change(1, {"", ItemVoid::Drop});
    held.Engine.Load(dir.File("old.nlr"));
    EXPECT_TRUE(held.Mentah.Rules.Empty());
}

TEST(AturanButirSection, ARuleTheProgramNeverWritesIsRefusedAndChangesNothing) {
    ScratchDir dir;
    for (const char* bad :
         {"<Butir><No>0</No><Aturan>drop</Aturan></Butir>",
          "<Butir><No>1001</No><Aturan>drop</Aturan></Butir>",
          "<Butir><No>1</No><Aturan>hapus</Aturan></Butir>",
          "<Butir><No>1</No><Aturan>A/1</Aturan></Butir>",
          "<Perubahan><No>1</No><Sebelum>x</Sebelum><Sesudah></Sesudah></Perubahan>"}) {
        SCOPED_TRACE(bad);
        WriteFile(dir.File("bad.nlr"),
                  WithSection(std::string("<Aturan_Butir>") + bad + "</Aturan_Butir>"));
        AppObjects app;
        app.Mentah.Rules.Change(2, {"", ItemVoid::Credit});
        EXPECT_THROW(app.Engine.Load(dir.File("bad.nlr")), FileFormatError);
        EXPECT_EQ(app.Mentah.Rules.Of(2).Void, ItemVoid::Credit);
    }
}

}  // namespace
}  // namespace nilara
