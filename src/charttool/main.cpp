// nilara-chart: the drawing half of nilara-cli chart. It links Qt GUI, so it
// is built with the desktop program only; nilara-cli runs it, and itself
// starts without Qt for every other command.
#include <sys/prctl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/ChartData.h"
#include "core/ChartKinds.h"
#include "core/ChartOptions.h"
#include "core/CommandLine.h"
#include "core/Errors.h"
#include "core/Global.h"
#include "core/NumberText.h"
#include "core/SummaryTables.h"
#include "render/ChartFile.h"
#include "render/ChartPainter.h"
#include "render/RenderMessages.h"
#include "render/ReportPdf.h"
#include "render/SummaryPdf.h"
#include "report/ReportText.h"
#include "storage/FileKind.h"
#include "workflow/AppObjects.h"
#include "workflow/KdWorkflow.h"
#include "workflow/ProjectWorkflow.h"
#include "workflow/StatisticsWorkflow.h"

namespace {

// "%s": the chart kinds.
constexpr const char* kUsage =
    "Usage: nilara-chart FILE.nlr --kind %s [--item N]\n"
    "                    [--decimal-separator SEP] [--low-d D] [--hard P] [--easy P]\n"
    "                    [--functioning P] [--blanks P] -o OUT.png|OUT.svg|OUT.pdf\n"
    "       nilara-chart FILE.nlr --report [--decimal-separator SEP] -o OUT.pdf\n"
    "                    (the report text on standard input, after a line with its\n"
    "                    length in bytes; then every chart)\n"
    "       nilara-chart FILE.nlr --summary-report [--decimal-separator SEP] -o OUT.pdf\n"
    "                    (the summary report: heading, test, histogram, items)\n"
    "       --parent PID: run for that process, and end with it\n"
    "       --data FILE.csv|FILE.json: taken for nilara-cli chart, which writes the\n"
    "                    chart's data itself\n";

// The report's text as nilara-cli sends it: a line with its length in bytes,
// then the text. A text cut short (nilara-cli was killed while writing it) is
// refused, so no report is ever saved from part of its text.
nilara::ReportText ReadReport(const std::string& output) {
    using namespace nilara;
    std::string header;
    for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar())
        header += static_cast<char>(c);
    unsigned long long length = 0;
    const auto [end, error] = std::from_chars(header.data(), header.data() + header.size(), length);
    const bool announced =
        !header.empty() && error == std::errc() && end == header.data() + header.size();
    ReportText report;
    unsigned long long received = 0;
    std::string line;
    char buffer[1 << 16];
    while (announced && received < length) {
        const size_t got = std::fread(
            buffer, 1,
            static_cast<size_t>(std::min<unsigned long long>(sizeof buffer, length - received)),
            stdin);
        if (got == 0) break;
        received += got;
        std::string_view chunk(buffer, got);
        for (size_t at; (at = chunk.find('\n')) != std::string_view::npos;
             chunk.remove_prefix(at + 1)) {
            report.Add(line.append(chunk.substr(0, at)));
            line.clear();
        }
        line.append(chunk);
    }
    if (!announced || received != length)
        throw InputError(FormatMessage(
            msg::kReportTextIncomplete,
            {FormatInt(static_cast<long long>(received)), announced ? header : "?", output}));
    if (!line.empty()) report.Add(line);
    return report;
}

int Run(const nilara::ChartOptions& o) {
    using namespace nilara;
    RefuseSameFile(o.file, o.output);
    AppObjects app;
    const char separator = o.separator ? *o.separator : UserDecimalSeparator();
    const FlagThresholds& thresholds = o.thresholds;
    const ReportText report = o.report ? ReadReport(o.output) : ReportText();
    OpenProject(app, o.file);
    const StatisticsResult stats = RunStatistics(app, thresholds);
    if (o.summary) {
        SaveSummaryPdf({BuildSummaryTables(app.Kop, stats), BuildHistogram(stats)}, separator,
                       o.output);
        return 0;
    }
    if (o.report) {
        std::vector<OptionPlotData> plots = BuildOptionPlots(app.Skor, app.Mentah, stats);
        AddOptionTexts(plots, app.TeksPilihan);
        SaveReportPdf(report, {BuildHistogram(stats), BuildDDMap(stats, thresholds), plots},
                      separator, o.output);
        return 0;
    }
    std::vector<ChartPaint> pages;
    QSize size = kChartFileSize;
    if (o.kind == ChartKind::Histogram) {
        const HistogramData data = BuildHistogram(stats);
        pages.push_back(
            [=](QPainter& p, const QRectF& r) { PaintHistogram(p, r, data, separator); });
    } else if (o.kind == ChartKind::DDMap) {
        const DDMapData data = BuildDDMap(stats, thresholds);
        size = kMapFileSize;
        pages.push_back([=](QPainter& p, const QRectF& r) { PaintDDMap(p, r, data, separator); });
    } else if (o.kind == ChartKind::DayaSerap) {
        const KdChartData data = BuildKdChart(ProjectKdScores(app));
        pages.push_back([=](QPainter& p, const QRectF& r) { PaintKdChart(p, r, data, separator); });
    } else {
        std::vector<OptionPlotData> plots = BuildOptionPlots(app.Skor, app.Mentah, stats);
        AddOptionTexts(plots, app.TeksPilihan);
        KeepItem(plots, o.item);
        for (const OptionPlotData& plot : plots)
            pages.push_back([plot, separator](QPainter& p, const QRectF& r) {
                PaintOptionPlot(p, r, plot, separator);
            });
    }
    SaveCharts(pages, size, o.output);
    return 0;
}

// Qt warns on every start without XDG_RUNTIME_DIR (a cron job, a container,
// su), though drawing into files never uses that folder: that one warning is
// dropped, every other message goes on as before.
QtMessageHandler qtMessages = nullptr;
void DropRuntimeDirWarning(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg &&
        text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    qtMessages(type, context, text);
}

}  // namespace

int main(int argc, char** argv) {
    // Drawing needs no display.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    nilara::ChartOptions options;
    try {
        options = nilara::ParseChartOptions(std::vector<std::string>(argv + 1, argv + argc));
        // Data alone are nilara-cli's to write; the helper only draws.
        if (options.output.empty()) throw nilara::UsageError{"chart needs -o OUT"};
    } catch (const nilara::UsageError& e) {
        std::fprintf(stderr, "nilara-chart: %s\n\n", e.message.c_str());
        std::fprintf(stderr, kUsage, nilara::ChartKindNames("|", "|").c_str());
        return 2;
    }
    if (options.parent) {
        // Killed with the process it runs for, and not started at all when
        // that one is already gone: a report nobody waits for is not saved.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != options.parent) return 1;
    }
    qtMessages = qInstallMessageHandler(DropRuntimeDirWarning);
    QGuiApplication app(argc, argv);
    try {
        return Run(options);
    } catch (const nilara::NilaraError& e) {
        std::fprintf(stderr, "%s\n", e.what());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    return 1;
}
