// nilara-cli stats FILE.nlr [--format text|json|csv] [--output OUT] [thresholds]
#include <cerrno>
#include <cstdio>
#include <optional>

#include "cli/Commands.h"
#include "cli/StatsOutput.h"
#include "core/NumberText.h"
#include "report/AppObjects.h"
#include "report/ReportText.h"
#include "report/StatisticsReport.h"
#include "storage/ReplaceFile.h"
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
};

// A share between 0 and 1, "." as separator whatever the locale.
double ParseShare(const std::string& option, const std::string& text) {
    long double value = 0;
    if (!ParseDecimal(text, value) || value < 0 || value > 1)
        throw UsageError{option + " takes a proportion from 0 to 1 (for example 0.2)"};
    return static_cast<double>(value);
}

StatsOptions ParseOptions(const std::vector<std::string>& args) {
    StatsOptions o;
    const struct {
        const char* name;
        double FlagThresholds::*field;
    } shares[] = {{"--low-d", &FlagThresholds::LowD},
                  {"--hard", &FlagThresholds::Hard},
                  {"--easy", &FlagThresholds::Easy},
                  {"--functioning", &FlagThresholds::Functioning},
                  {"--blanks", &FlagThresholds::Blanks}};
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        bool share = false;
        for (const auto& s : shares) {
            if (arg == s.name && hasValue) {
                o.thresholds.*s.field = ParseShare(arg, args[++i]);
                share = true;
            }
        }
        if (share) continue;
        if (arg == "--format" && hasValue) {
            const std::string& name = args[++i];
            if (name == "text")
                o.format = Format::Text;
            else if (name == "json")
                o.format = Format::Json;
            else if (name == "csv")
                o.format = Format::Csv;
            else
                throw UsageError{"unknown format: " + name};
        } else if ((arg == "--output" || arg == "-o") && hasValue) {
            o.output = args[++i];
        } else if (arg == "--decimal-separator" && hasValue) {
            const std::string& sep = args[++i];
            if (sep.size() != 1) throw UsageError{"--decimal-separator takes one character"};
            o.separator = sep[0];
        } else if (!arg.empty() && arg[0] == '-') {
            throw UsageError{"unknown or incomplete option: " + arg};
        } else if (o.file.empty()) {
            o.file = arg;
        } else {
            throw UsageError{"stats takes one project file"};
        }
    }
    if (o.file.empty()) throw UsageError{"stats needs a project file"};
    return o;
}

bool WriteText(std::FILE* out, const StatisticsResult& result, const std::string& fileName,
               char separator) {
    ReportText report;
    BuildStatisticsReport(result, fileName, separator, report);
    bool ok = true;
    for (int i = 0; i < report.Count(); ++i) {
        const std::string_view line = report.Line(i);
        ok = std::fwrite(line.data(), 1, line.size(), out) == line.size() && ok;
        ok = std::fputc('\n', out) != EOF && ok;
    }
    return ok;
}

}  // namespace

int Stats(const std::vector<std::string>& args) {
    const StatsOptions o = ParseOptions(args);
    AppObjects app;
    OpenProject(app, o.file);
    const StatisticsResult result = RunStatistics(app, o.thresholds);

    // Nothing is written unless every figure was computed.
    const auto write = [&](std::FILE* out) {
        switch (o.format) {
            case Format::Json:
                return WriteStatisticsJson(out, app.Global.FileName, result, o.thresholds);
            case Format::Csv:
                return WriteStatisticsCsv(out, result);
            case Format::Text:
                break;
        }
        return WriteText(out, result, app.Global.FileName,
                         o.separator ? *o.separator : UserDecimalSeparator());
    };
    if (o.output.empty()) {
        const bool ok = write(stdout);
        return std::fflush(stdout) == 0 && ok ? kOk : kFailed;
    }
    ReplaceFile file(o.output);
    errno = 0;
    const bool ok = write(file.File());
    file.Commit(ok ? 0 : (errno ? errno : EIO));
    return kOk;
}

}  // namespace nilara::cli
