// nilara-cli rasch FILE.nlr [--format text|json|csv] [--extreme R] [--scale S] [--output OUT]
#include <cstdio>
#include <optional>

#include "cli/Commands.h"
#include "cli/ProgressLine.h"
#include "cli/RunObjects.h"
#include "cli/TableFile.h"
#include "core/Errors.h"
#include "core/NumberText.h"
#include "core/RaschTables.h"
#include "export/JsonWriter.h"
#include "export/TableData.h"
#include "report/RaschReport.h"
#include "report/ReportText.h"
#include "storage/FileKind.h"
#include "workflow/AppObjects.h"
#include "workflow/ProjectWorkflow.h"
#include "workflow/RaschWorkflow.h"

namespace nilara::cli {

namespace {

enum class Format { Text, Json, Csv };

struct RaschCommandOptions {
    std::string file, output;
    Format format = Format::Text;
    std::optional<char> separator;
    RaschOptions model;
    bool quiet = false;
};

RaschCommandOptions ParseOptions(const std::vector<std::string>& args) {
    RaschCommandOptions o;
    std::vector<CommandOption> options;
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
    options.push_back(ValueOption({"--extreme"}, [&o](const std::string& value) {
        long double offset = 0;
        if (!ParseDecimal(value, offset) || !(offset > 0) || !(offset < 1))
            throw UsageError{"--extreme takes a score between 0 and 1 (for example 0.3)"};
        o.model.ExtremeOffset = static_cast<double>(offset);
    }));
    options.push_back(ValueOption({"--scale"}, [&o](const std::string& value) {
        // range:LOW:HIGH or mean:MEAN:SD
        const size_t first = value.find(':'), second = value.find(':', first + 1);
        long double a = 0, b = 0;
        const std::string kind = value.substr(0, first);
        const bool ok = first != std::string::npos && second != std::string::npos &&
                        (kind == "range" || kind == "mean") &&
                        ParseDecimal(value.substr(first + 1, second - first - 1), a) &&
                        ParseDecimal(value.substr(second + 1), b) &&
                        (kind == "range" ? a != b : b > 0);
        if (!ok)
            throw UsageError{
                "--scale is range:LOW:HIGH or mean:MEAN:SD (for example range:0:100 or "
                "mean:500:100)"};
        o.model.Scale.Type = kind == "range" ? RaschScale::Kind::Range : RaschScale::Kind::MeanSd;
        o.model.Scale.A = static_cast<double>(a);
        o.model.Scale.B = static_cast<double>(b);
    }));
    options.push_back(SeparatorOption(o.separator));
    options.push_back(OutputOption(o.output));
    options.push_back(QuietOption(o.quiet));
    o.file = ParseCommandLine(args, ProjectFileSyntax("rasch", std::move(options)))[0];
    return o;
}

void WriteFit(JsonWriter& j, const RaschFit& fit) {
    j.Key("infit_msq"), j.Number(fit.InfitMsq);
    j.Key("outfit_msq"), j.Number(fit.OutfitMsq);
}

// The user scale's value of a measure and its SE, when one was asked for.
void WriteScaled(JsonWriter& j, const RaschResult& r, const RaschScoreRow& row) {
    if (!r.Scaled) return;
    j.Key("scaled"), j.Number(r.Scale(row.Measure));
    j.Key("scaled_se"), j.Number(r.Scale.Slope * row.Se);
}

bool WriteJson(std::FILE* out, const RaschRun& run) {
    const RaschResult& r = run.Result;
    JsonWriter j(out);
    j.BeginObject();
    j.Key("N"), j.Integer(r.N);
    j.Key("k"), j.Integer(r.K);
    j.Key("loglik"), j.Number(r.LogLik);
    j.Key("person_separation_reliability"), j.Number(r.PersonReliability);
    j.Key("item_separation_reliability"), j.Number(r.ItemReliability);
    j.Key("dropped_items");
    j.BeginArray();
    for (int column : r.Dropped) j.Integer(column + 1);
    j.EndArray();
    j.Key("items");
    j.BeginArray();
    for (const RaschItem& item : r.Items) {
        j.BeginObject();
        j.Key("item"), j.Integer(item.Item + 1);
        j.Key("p"), j.Number(item.P);
        j.Key("difficulty"), j.Number(item.Difficulty);
        j.Key("se"), j.Number(item.Se);
        WriteFit(j, item.Fit);
        j.Key("infit_t"), j.Number(item.Fit.InfitT);
        j.Key("outfit_t"), j.Number(item.Fit.OutfitT);
        j.Key("flags");
        j.BeginArray();
        for (const std::string& flag : RaschFlagNames(item.Flags)) j.String(flag);
        j.EndArray();
        j.EndObject();
    }
    j.EndArray();
    j.Key("score_table");
    j.BeginArray();
    for (const RaschScoreRow& row : r.ScoreTable) {
        j.BeginObject();
        j.Key("score"), j.Integer(row.Score);
        j.Key("measure"), j.Number(row.Measure);
        j.Key("se"), j.Number(row.Se);
        j.Key("extreme"), j.Bool(row.Extreme);
        WriteScaled(j, r, row);
        j.EndObject();
    }
    j.EndArray();
    j.Key("persons");
    j.BeginArray();
    const ScoreColumns& rows = *run.Rows;
    for (size_t v : RawOrder(rows)) {
        const RaschScoreRow& at = r.ScoreTable[r.PersonScore[v]];
        j.BeginObject();
        j.Key("subject"), j.Integer(rows.UrutanAwal()[v] + 1);
        j.Key("name"), j.String(rows.Names()[v]);
        j.Key("score"), j.Integer(at.Score);
        j.Key("measure"), j.Number(at.Measure);
        j.Key("se"), j.Number(at.Se);
        WriteFit(j, r.PersonFit[v]);
        WriteScaled(j, r, at);
        j.EndObject();
    }
    j.EndArray();
    if (r.Scaled) {
        j.Key("scale");
        j.BeginObject();
        j.Key("kind"),
            j.String(run.Options.Scale.Type == RaschScale::Kind::Range ? "range" : "mean");
        j.Key("a"), j.Number(run.Options.Scale.A);
        j.Key("b"), j.Number(run.Options.Scale.B);
        j.Key("intercept"), j.Number(r.Scale.Intercept);
        j.Key("slope"), j.Number(r.Scale.Slope);
        j.EndObject();
    }
    j.EndObject();
    const bool ok = j.Flush();
    return std::fputc('\n', out) != EOF && ok;
}

bool WriteText(std::FILE* out, const RaschRun& run, const std::string& fileName, char separator) {
    ReportText report;
    BuildRaschReport(run.Tables, fileName, separator, report);
    return WriteReportLines(out, report);
}

bool WriteCsv(std::FILE* out, const RaschRun& run) {
    std::string text;
    for (const ResultTable& table : run.Tables) AppendTableCsv(table, text);
    return std::fwrite(text.data(), 1, text.size(), out) == text.size();
}

}  // namespace

int Rasch(const std::vector<std::string>& args) {
    const RaschCommandOptions o = ParseOptions(args);
    if (!o.output.empty()) RefuseSameFile(o.file, o.output);
    AppObjects& app = RunObjects();
    OpenProject(app, o.file, RunProgress(o.quiet));
    const std::unique_ptr<RaschRun> run = RunRasch(app, o.model);
    if (!run->Result.Message.empty()) throw CalculationError(run->Result.Message);

    // Nothing is written unless every figure was computed.
    const auto write = [&](std::FILE* out) {
        switch (o.format) {
            case Format::Json:
                return WriteJson(out, *run);
            case Format::Csv:
                return WriteCsv(out, *run);
            case Format::Text:
                break;
        }
        return WriteText(out, *run, app.Global.FileName,
                         o.separator ? *o.separator : UserDecimalSeparator());
    };
    return WriteOutput(o.output, write) ? kOk : kFailed;
}

}  // namespace nilara::cli
