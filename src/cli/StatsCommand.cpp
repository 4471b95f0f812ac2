// nilara-cli stats FILE.nlr [--format text|json|csv] [--output OUT] [thresholds]
//                  [--kd MAP.csv] [--kkm P]
#include <cstdio>
#include <optional>

#include "cli/Commands.h"
#include "cli/ProgressLine.h"
#include "cli/RunObjects.h"
#include "cli/StatsOutput.h"
#include "cli/TableFile.h"
#include "core/NumberText.h"
#include "core/PetaKd.h"
#include "core/ThresholdOptions.h"
#include "import/KdMapFile.h"
#include "report/ReportText.h"
#include "report/StatisticsReport.h"
#include "report/TableReport.h"
#include "storage/FileKind.h"
#include "workflow/AppObjects.h"
#include "workflow/KdWorkflow.h"
#include "workflow/ProjectWorkflow.h"
#include "workflow/StatisticsWorkflow.h"

namespace nilara::cli {

namespace {

enum class Format { Text, Json, Csv };

struct StatsOptions {
    std::string file, output;
    Format format = Format::Text;
    std::optional<char> separator;
    FlagThresholds thresholds;
    bool quiet = false;
    std::string kdMap;  // overrides the project's map
    std::optional<double> kkm;
};

StatsOptions ParseOptions(const std::vector<std::string>& args) {
    StatsOptions o;
    std::vector<CommandOption> options = ThresholdOptions(o.thresholds);
    options.push_back(ValueOption({"--format"}, [&o](const std::string& name) {
        if (name == "text")
            o.format = Format::Text;
        else if (name == "json")
            o.format = Format::Json;
        else if (name == "csv")
            o.format = Format::Csv;
        else
            throw UsageError{"unknown format: " + name};
    }));
    options.push_back(SeparatorOption(o.separator));
    options.push_back(OutputOption(o.output));
    options.push_back(QuietOption(o.quiet));
    options.push_back(ValueOption({"--kd"}, o.kdMap));
    options.push_back(ValueOption({"--kkm"}, [&o](const std::string& value) {
        try {
            o.kkm = ParseKkm(value);
        } catch (const InputError&) {
            throw UsageError{"--kkm needs a percentage from 0 to 100"};
        }
    }));
    o.file = ParseCommandLine(args, ProjectFileSyntax("stats", std::move(options)))[0];
    return o;
}

bool WriteText(std::FILE* out, const StatisticsResult& result, const KdResult* subscores,
               const std::string& fileName, char separator) {
    ReportText report;
    BuildStatisticsReport(result, fileName, separator, report);
    if (subscores) {
        for (const ResultTable& table : subscores->Tables(separator)) {
            report.Add("");
            AddTableReport(table, separator, report);
            for (const std::string& note : table.Notes) report.Add(note);
        }
    }
    return WriteReportLines(out, report);
}

}  // namespace

int Stats(const std::vector<std::string>& args) {
    const StatsOptions o = ParseOptions(args);
    if (!o.output.empty()) RefuseSameFile(o.file, o.output);
    if (!o.output.empty() && !o.kdMap.empty()) RefuseSameFile(o.kdMap, o.output);
    AppObjects& app = RunObjects();
    Progress& progress = RunProgress(o.quiet);
    OpenProject(app, o.file, progress);
    const StatisticsResult result = RunStatistics(app, o.thresholds, progress);
    // Sub-scores when the project or the command line gives a map or a KKM.
    std::optional<KdResult> subscores;
    if (!o.kdMap.empty() || o.kkm || !app.PetaKd.Empty()) {
        const std::vector<KdItem> map =
            o.kdMap.empty() ? app.PetaKd.Baris : ReadKdMapFile(o.kdMap, app.Mentah.JumButir);
        subscores = RunKdScores(app, map, o.kkm ? *o.kkm : app.PetaKd.Kkm);
    }
    const KdResult* kd = subscores ? &*subscores : nullptr;
    const FormStatistics forms =
        o.format == Format::Json ? RunFormStatistics(app, o.thresholds) : FormStatistics{};

    // Nothing is written unless every figure was computed.
    const auto write = [&](std::FILE* out) {
        switch (o.format) {
            case Format::Json:
                return WriteStatisticsJson(out, app.Global.FileName, result, o.thresholds, kd,
                                           forms);
            case Format::Csv:
                return WriteStatisticsCsv(out, result, kd);
            case Format::Text:
                break;
        }
        return WriteText(out, result, kd, app.Global.FileName,
                         o.separator ? *o.separator : UserDecimalSeparator());
    };
    return WriteOutput(o.output, write) ? kOk : kFailed;
}

}  // namespace nilara::cli
