// nilara-cli rescore FILE.nlr [-o OUT.nlr] [--weights RIGHT,WRONG]
#include <string>

#include "cli/Commands.h"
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
    std::string file, out;
    bool weighted = false;
    int right = 1, wrong = 0;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if ((arg == "-o" || arg == "--output") && i + 1 < args.size()) {
            out = args[++i];
        } else if (arg == "--weights" && i + 1 < args.size()) {
            ParseWeights(args[++i], right, wrong);
            weighted = true;
        } else if (!arg.empty() && arg[0] == '-') {
            throw UsageError{"unknown or incomplete option: " + arg};
        } else if (file.empty()) {
            file = arg;
        } else {
            throw UsageError{"rescore takes one project file"};
        }
    }
    if (file.empty()) throw UsageError{"rescore needs a project file"};
    if (out.empty()) out = file;

    AppObjects& app = RunObjects();
    OpenProject(app, file);
    RescoreFromAnswers(app);
    if (weighted) ChangeWeights(app, right, wrong);
    SaveProjectTo(app, out);
    return kOk;
}

}  // namespace nilara::cli
