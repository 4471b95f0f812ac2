// nilara-cli report FILE.nlr [--view NAME] [--decimal-separator SEP] [--output OUT.txt]
#include <cstdio>
#include <optional>

#include "cli/CliPrompts.h"
#include "cli/Commands.h"
#include "core/Errors.h"
#include "report/AppObjects.h"
#include "views/Windows.h"

namespace nilara::cli {

namespace {

bool IsAnalysisView(std::string_view name) {
    return name != "skor" && name != "skor-dibobot";
}

}  // namespace

int Report(const std::vector<std::string>& args) {
    std::string file, view, output;
    std::optional<char> separator;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--view" && hasValue) {
            view = args[++i];
        } else if (arg == "--decimal-separator" && hasValue) {
            const std::string& sep = args[++i];
            if (sep.size() != 1) throw UsageError{"--decimal-separator takes one character"};
            separator = sep[0];
        } else if ((arg == "--output" || arg == "-o") && hasValue) {
            output = args[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            throw UsageError{"unknown or incomplete option: " + arg};
        } else if (file.empty()) {
            file = arg;
        } else {
            throw UsageError{"report takes one project file"};
        }
    }
    if (file.empty()) throw UsageError{"report needs a project file"};

    AppObjects app;
    app.Global.DecimalSeparator = separator ? *separator : UserDecimalSeparator();
    CliPrompts prompts(output);
    Windows all(app, prompts);
    ResultWindows& windows = all.Results;
    ResultView* single = nullptr;
    if (!view.empty()) {
        single = windows.ByName(view);
        if (!single) throw UsageError{"unknown view: " + view};
    }

    // Exactly as "Baca File yg Ada": load, show the stored scores as they
    // are, the editor opens and closes unchanged.
    all.Utama.OpenFile(file);

    if (!single) {
        windows.OlahSemuaOtomatis();
    } else {
        if (IsAnalysisView(view)) windows.SkorDibobot.UpdateView();
        single->UpdateView();  // what showing the window runs first
        single->BuildReport(true);
    }

    const ReportText& report = windows.MemoCetak.MCetak;
    if (!output.empty()) {
        windows.MemoCetak.CetakKeFile(prompts);
        return kOk;
    }
    for (int i = 0; i < report.Count(); ++i) {
        const std::string_view line = report.Line(i);
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
    }
    return std::fflush(stdout) == 0 ? kOk : kFailed;
}

}  // namespace nilara::cli
