// nilara-cli report FILE.nlr [--view NAME] [--decimal-separator SEP] [--output OUT.txt]
// nilara-cli report FILE.nlr --pdf OUT.pdf [--summary]
// nilara-cli report FILE.nlr [--summary-pdf OUT.pdf] [--summary-data OUT.csv|OUT.json]
#include <cerrno>
#include <cstdio>
#include <optional>

#include "cli/ChartHelper.h"
#include "cli/CliPrompts.h"
#include "cli/Commands.h"
#include "cli/ProgressLine.h"
#include "cli/RunObjects.h"
#include "cli/TableFile.h"
#include "core/Errors.h"
#include "core/SummaryTables.h"
#include "storage/FileKind.h"
#include "storage/ReplaceFile.h"
#include "views/ResultWindows.h"
#include "workflow/AppObjects.h"
#include "workflow/ProjectWorkflow.h"
#include "workflow/StatisticsWorkflow.h"

namespace nilara::cli {

namespace {

bool IsAnalysisView(std::string_view name) {
    return name != "skor" && name != "skor-dibobot";
}

// The summary report (Laporan Ringkas): its tables as data, its PDF drawn by
// nilara-chart. The data are put in place only once the PDF, if any, is
// saved, so a failure of either leaves no data file.
int SummaryReport(const std::string& file, const std::string& pdf, const std::string& data,
                  char separator, Progress& progress) {
    AppObjects& app = RunObjects();
    OpenProject(app, file, progress);
    std::optional<ReplaceFile> staged;
    int error = 0;
    if (!data.empty()) {
        const StatisticsResult stats = RunStatistics(app, {}, progress);
        staged.emplace(data);
        errno = 0;
        const bool ok = WriteTables(staged->File(), BuildSummaryTables(app.Kop, stats),
                                    data.ends_with(".json"));
        error = ok ? 0 : (errno ? errno : EIO);
    }
    if (!pdf.empty()) {
        const int status = RunChartHelper(
            "nilara-cli report --summary-pdf",
            {file, "--summary-report", "--decimal-separator", std::string(1, separator), "-o", pdf},
            "", pdf);
        if (status != kOk) return status;
    }
    if (staged) staged->Commit(error);
    return kOk;
}

}  // namespace

int Report(const std::vector<std::string>& args) {
    std::string view, pdf, output, summaryPdf, summaryData;
    bool withoutLists = false, quiet = false;
    std::optional<char> separator;
    const std::string file = ParseCommandLine(
        args,
        ProjectFileSyntax(
            "report", {ValueOption({"--view"}, view), ValueOption({"--pdf"}, pdf),
                       FlagOption({"--summary"}, [&] { withoutLists = true; }),
                       ValueOption({"--summary-pdf"}, summaryPdf),
                       ValueOption({"--summary-data"},
                                   [&](const std::string& value) {
                                       if (!value.ends_with(".csv") && !value.ends_with(".json"))
                                           throw UsageError{
                                               "--summary-data takes FILE.csv or FILE.json"};
                                       summaryData = value;
                                   }),
                       SeparatorOption(separator), OutputOption(output), QuietOption(quiet)}))[0];
    if (!pdf.empty() && (!view.empty() || !output.empty()))
        throw UsageError{"--pdf writes the whole report: no --view, no --output"};
    if (withoutLists && pdf.empty())
        throw UsageError{"--summary leaves the lists out of the PDF report: it goes with --pdf"};
    const bool summaryReport = !summaryPdf.empty() || !summaryData.empty();
    if (summaryReport && (!pdf.empty() || !view.empty() || !output.empty()))
        throw UsageError{
            "--summary-pdf and --summary-data write the summary report: no --pdf, --view or "
            "--output"};
    if (!summaryPdf.empty() && summaryPdf == summaryData)
        throw UsageError{"--summary-pdf and --summary-data name the same file"};
    for (const std::string& target : {pdf, output, summaryPdf, summaryData})
        if (!target.empty()) RefuseSameFile(file, target);
    if (summaryReport)
        return SummaryReport(file, summaryPdf, summaryData,
                             separator ? *separator : UserDecimalSeparator(), RunProgress(quiet));

    AppObjects& app = RunObjects();
    app.Global.DecimalSeparator = separator ? *separator : UserDecimalSeparator();
    CliPrompts prompts(output, RunProgress(quiet));
    ResultWindows windows(app, prompts);
    ResultView* single = nullptr;
    if (!view.empty()) {
        single = windows.ByName(view);
        if (!single) throw UsageError{"unknown view: " + view};
    }

    // As "Baca File yg Ada": load and show the stored scores as they are.
    Progress& progress = RunProgress(quiet);
    OpenProject(app, file, progress);
    windows.ProjectOpened();

    if (withoutLists) {
        windows.CollectReports(ReportScope::WithoutSubjectLists, progress);
    } else if (!single) {
        windows.OlahSemuaOtomatis(progress);
    } else {
        if (IsAnalysisView(view)) windows.SkorDibobot.UpdateView();
        single->UpdateView();  // what showing the window runs first
        single->BuildReport(true);
    }

    const ReportText& report = windows.MemoCetak.MCetak;
    if (!pdf.empty()) {
        // The text as printed here, then the charts: drawn by nilara-chart.
        std::string text, buffer;
        for (int i = 0; i < report.Count(); ++i) (text += report.Line(i, buffer)) += '\n';
        return RunChartHelper("nilara-cli report --pdf",
                              {file, "--report", "--decimal-separator",
                               std::string(1, app.Global.DecimalSeparator), "-o", pdf},
                              text, pdf);
    }
    if (!output.empty()) {
        windows.MemoCetak.CetakKeFile(prompts);
        return kOk;
    }
    std::string buffer;
    for (int i = 0; i < report.Count(); ++i) {
        const std::string_view line = report.Line(i, buffer);
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
    }
    return std::fflush(stdout) == 0 ? kOk : kFailed;
}

}  // namespace nilara::cli
