// nilara-cli rescore FILE.nlr [-o OUT.nlr] [--weights RIGHT,WRONG]
//   [--void ITEM:credit|drop]... [--unvoid ITEM]... [--keys ITEM=A/C]...
#include <functional>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/ProgressLine.h"
#include "cli/RunObjects.h"
#include "core/ItemRules.h"
#include "core/NumberText.h"
#include "workflow/AnalysisWorkflow.h"
#include "workflow/AppObjects.h"
#include "workflow/KeyWorkflow.h"
#include "workflow/ProjectWorkflow.h"

namespace nilara::cli {

namespace {

void ParseWeights(const std::string& text, int& right, int& wrong) {
    const auto comma = text.find(',');
    if (comma == std::string::npos || !ParseInt(text.substr(0, comma), right) ||
        !ParseInt(text.substr(comma + 1), wrong))
        throw UsageError{"--weights needs two whole numbers, RIGHT,WRONG (for example 4,-1)"};
}

// "7:credit" for --void, "12=A/C" for --keys: the item and the rest.
int ItemBefore(const std::string& text, char separator, std::string& rest,
               const std::string& message) {
    const auto at = text.find(separator);
    int item = 0;
    if (at == std::string::npos || !ParseInt(text.substr(0, at), item)) throw UsageError{message};
    rest = text.substr(at + 1);
    return item;
}

constexpr const char* kVoidUsage = "--void needs ITEM:credit or ITEM:drop (for example 7:drop)";
constexpr const char* kUnvoidUsage = "--unvoid needs an item number (for example 7)";
constexpr const char* kKeysUsage =
    "--keys needs ITEM=LETTERS, two letters or more (for example 12=A/C)";

}  // namespace

int Rescore(const std::vector<std::string>& args) {
    std::string out;
    bool weighted = false, quiet = false;
    int right = 1, wrong = 0;
    // The item changes, in the order given, once the project is open.
    std::vector<std::function<void(AppObjects&)>> changes;
    auto voidItem = [&](const std::string& value) {
        std::string how;
        const int item = ItemBefore(value, ':', how, kVoidUsage);
        ItemRule rule;
        if ((how != "credit" && how != "drop") || !ParseRule(how, rule))
            throw UsageError{kVoidUsage};
        changes.push_back([item, rule](AppObjects& app) { ChangeItemRule(app, item, rule); });
    };
    auto unvoidItem = [&](const std::string& value) {
        int item = 0;
        if (!ParseInt(value, item)) throw UsageError{kUnvoidUsage};
        changes.push_back([item](AppObjects& app) { UnvoidItem(app, item); });
    };
    auto keyItem = [&](const std::string& value) {
        std::string letters;
        const int item = ItemBefore(value, '=', letters, kKeysUsage);
        ItemRule rule;
        if (letters == "credit" || letters == "drop" || !ParseRule(letters, rule) ||
            rule.Keys.empty())
            throw UsageError{kKeysUsage};
        changes.push_back([item, rule](AppObjects& app) { ChangeItemRule(app, item, rule); });
    };
    const std::string file = ParseCommandLine(
        args,
        ProjectFileSyntax("rescore",
                          {OutputOption(out),
                           ValueOption({"--weights"},
                                       [&](const std::string& value) {
                                           ParseWeights(value, right, wrong);
                                           weighted = true;
                                       }),
                           ValueOption({"--void"}, voidItem), ValueOption({"--unvoid"}, unvoidItem),
                           ValueOption({"--keys"}, keyItem), QuietOption(quiet)}))[0];
    if (out.empty()) out = file;

    AppObjects& app = RunObjects();
    OpenProject(app, file, RunProgress(quiet));
    RescoreFromAnswers(app);
    for (const auto& change : changes) change(app);
    if (weighted) ChangeWeights(app, right, wrong);
    SaveProjectTo(app, out);
    return kOk;
}

}  // namespace nilara::cli
