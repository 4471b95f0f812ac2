// nilara-cli rescore FILE.nlr [-o OUT.nlr] [--weights RIGHT,WRONG]
#include <string>

#include "cli/Commands.h"
#include "cli/ProgressLine.h"
#include "cli/RunObjects.h"
#include "core/NumberText.h"
#include "workflow/AnalysisWorkflow.h"
#include "workflow/AppObjects.h"
#include "workflow/ProjectWorkflow.h"

namespace nilara::cli {

namespace {

void ParseWeights(const std::string& text, int& right, int& wrong) {
    const auto comma = text.find(',');
    if (comma == std::string::npos || !ParseInt(text.substr(0, comma), right) ||
        !ParseInt(text.substr(comma + 1), wrong))
        throw UsageError{"--weights needs two whole numbers, RIGHT,WRONG (for example 4,-1)"};
}

}  // namespace

int Rescore(const std::vector<std::string>& args) {
    std::string out;
    bool weighted = false, quiet = false;
    int right = 1, wrong = 0;
    const std::string file = ParseCommandLine(
        args, ProjectFileSyntax("rescore", {OutputOption(out),
                                            ValueOption({"--weights"},
                                                        [&](const std::string& value) {
                                                            ParseWeights(value, right, wrong);
                                                            weighted = true;
                                                        }),
                                            QuietOption(quiet)}))[0];
    if (out.empty()) out = file;

    AppObjects& app = RunObjects();
    OpenProject(app, file, RunProgress(quiet));
    RescoreFromAnswers(app);
    if (weighted) ChangeWeights(app, right, wrong);
    SaveProjectTo(app, out);
    return kOk;
}

}  // namespace nilara::cli
