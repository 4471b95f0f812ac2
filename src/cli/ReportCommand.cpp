// nilara-cli report FILE.nlr [--view NAME] [--decimal-separator SEP] [--output OUT.txt]
// nilara-cli report FILE.nlr --pdf OUT.pdf
#include <cstdio>
#include <optional>

#include "cli/ChartHelper.h"
#include "cli/CliPrompts.h"
#include "cli/Commands.h"
#include "cli/RunObjects.h"
#include "core/Errors.h"
#include "storage/FileKind.h"
#include "views/ResultWindows.h"
#include "workflow/AppObjects.h"
#include "workflow/ProjectWorkflow.h"

namespace nilara::cli {

namespace {

bool IsAnalysisView(std::string_view name) {
    return name != "skor" && name != "skor-dibobot";
}

}  // namespace

int Report(const std::vector<std::string>& args) {
    std::string view, pdf, output;
    std::optional<char> separator;
    const std::string file = ParseCommandLine(
        args,
        ProjectFileSyntax("report", {ValueOption({"--view"}, view), ValueOption({"--pdf"}, pdf),
                                     SeparatorOption(separator), OutputOption(output)}))[0];
    if (!pdf.empty() && (!view.empty() || !output.empty()))
        throw UsageError{"--pdf writes the whole report: no --view, no --output"};
    for (const std::string& target : {pdf, output})
        if (!target.empty()) RefuseSameFile(file, target);

    AppObjects& app = RunObjects();
    app.Global.DecimalSeparator = separator ? *separator : UserDecimalSeparator();
    CliPrompts prompts(output);
    ResultWindows windows(app, prompts);
    ResultView* single = nullptr;
    if (!view.empty()) {
        single = windows.ByName(view);
        if (!single) throw UsageError{"unknown view: " + view};
    }

    // As "Baca File yg Ada": load and show the stored scores as they are.
    OpenProject(app, file);
    windows.ProjectOpened();

    if (!single) {
        windows.OlahSemuaOtomatis();
    } else {
        if (IsAnalysisView(view)) windows.SkorDibobot.UpdateView();
        single->UpdateView();  // what showing the window runs first
        single->BuildReport(true);
    }

    const ReportText& report = windows.MemoCetak.MCetak;
    if (!pdf.empty()) {
        // The text as printed here, then the charts: drawn by nilara-chart.
        std::string text;
        for (int i = 0; i < report.Count(); ++i) (text += report.Line(i)) += '\n';
        return RunChartHelper("nilara-cli report --pdf",
                              {file, "--report", "--decimal-separator",
                               std::string(1, app.Global.DecimalSeparator), "-o", pdf},
                              text, pdf);
    }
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
