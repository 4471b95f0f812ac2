// nilara-cli chart FILE.nlr --kind histogram|dd|options|kd [--item N] [-o OUT]
//                  [--data OUT.csv|OUT.json]
// Drawing needs Qt, which nilara-cli does without: the command hands its
// arguments to nilara-chart beside it (built with the desktop program), which
// reads and checks them. The chart's data are result tables, which nilara-cli
// writes itself.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/ChartHelper.h"
#include "cli/Commands.h"
#include "cli/ProgressLine.h"
#include "cli/RunObjects.h"
#include "cli/TableFile.h"
#include "core/ChartOptions.h"
#include "core/ChartTables.h"
#include "storage/FileKind.h"
#include "storage/ReplaceFile.h"
#include "workflow/AppObjects.h"
#include "workflow/KdWorkflow.h"
#include "workflow/ProjectWorkflow.h"
#include "workflow/StatisticsWorkflow.h"

namespace nilara::cli {

namespace {

constexpr const char* kWho = "nilara-cli chart";

}  // namespace

int Chart(const std::vector<std::string>& args) {
    // The command line, read as nilara-chart reads it.
    std::optional<ChartOptions> parsed;
    try {
        parsed = ParseChartOptions(args);
    } catch (const UsageError&) {
        // The helper says what is wrong itself, and never gets to write; a
        // command line asking for data, which needs no helper, is read here
        // when there is none.
        const bool data = std::find(args.begin(), args.end(), "--data") != args.end();
        if (data && FindChartHelper().empty()) throw;
    }
    if (!parsed || parsed->data.empty())
        return RunChartHelper(kWho, args, "", parsed ? parsed->output : "");
    const ChartOptions& o = *parsed;

    RefuseSameFile(o.file, o.data);
    AppObjects& app = RunObjects();
    OpenProject(app, o.file, RunProgress(o.quiet));
    const StatisticsResult stats = RunStatistics(app, o.thresholds);
    const std::vector<ResultTable> tables =
        *o.kind == ChartKind::DayaSerap
            ? KdChartTables(BuildKdChart(ProjectKdScores(app)))
            : ChartDataTables(*o.kind, app.Skor, app.Mentah, stats, o.thresholds, o.item);

    // The data are put in place only once the chart, if any, is saved, so a
    // failure of either leaves no data file.
    ReplaceFile file(o.data);
    errno = 0;
    const bool ok = WriteTables(file.File(), tables, o.data.ends_with(".json"));
    const int error = ok ? 0 : (errno ? errno : EIO);
    if (!o.output.empty()) {
        const int status = RunChartHelper(kWho, args, "", o.output);
        if (status != kOk) return status;
    }
    file.Commit(error);
    return kOk;
}

}  // namespace nilara::cli
