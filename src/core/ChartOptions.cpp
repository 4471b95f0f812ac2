#include "core/ChartOptions.h"

#include "core/CommandLine.h"
#include "core/NumberText.h"
#include "core/ThresholdOptions.h"

namespace nilara {

ChartOptions ParseChartOptions(const std::vector<std::string>& args) {
    ChartOptions o;
    std::vector<CommandOption> options = ThresholdOptions(o.thresholds);
    options.push_back(ValueOption({"--parent"}, [&o](const std::string& value) {
        int pid = 0;
        if (!ParseWholeNumber(value, pid) || pid < 1)
            throw UsageError{"--parent takes a process id"};
        if (o.parent == 0) o.parent = pid;  // nilara-cli's comes first
    }));
    options.push_back(FlagOption({"--report"}, [&o]() { o.report = true; }));
    options.push_back(FlagOption({"--summary-report"}, [&o]() { o.summary = true; }));
    options.push_back(ValueOption({"--kind"}, [&o](const std::string& value) {
        o.kind = ParseChartKind(value);
        if (!o.kind) throw UsageError{"--kind is " + ChartKindNames(", ", " or ")};
    }));
    options.push_back(ValueOption({"--item"}, [&o](const std::string& value) {
        if (!ParseWholeNumber(value, o.item) || o.item < 1)
            throw UsageError{"--item takes an item number from 1"};
    }));
    options.push_back(ValueOption({"--data"}, [&o](const std::string& value) {
        if (!value.ends_with(".csv") && !value.ends_with(".json"))
            throw UsageError{"--data takes FILE.csv or FILE.json"};
        o.data = value;
    }));
    options.push_back(SeparatorOption(o.separator));
    options.push_back(OutputOption(o.output));
    options.push_back(QuietOption(o.quiet));
    o.file = ParseCommandLine(args, ProjectFileSyntax("chart", std::move(options)))[0];

    if (o.report && o.summary)
        throw UsageError{"--report and --summary-report are two reports: one of them"};
    if (o.report || o.summary) {
        const std::string name = o.report ? "--report" : "--summary-report";
        if (o.kind) throw UsageError{name + " goes without --kind"};
        if (!o.data.empty()) throw UsageError{name + " goes without --data"};
        if (o.output.empty()) throw UsageError{name + " needs -o OUT.pdf"};
        return o;
    }
    if (!o.kind) throw UsageError{"chart needs --kind"};
    if (o.output.empty() && o.data.empty()) throw UsageError{"chart needs -o OUT"};
    if (o.item > 0 && o.kind != ChartKind::OptionPlots)
        throw UsageError{"--item goes with --kind " +
                         std::string(ChartKindEntryOf(ChartKind::OptionPlots).Key)};
    return o;
}

}  // namespace nilara
