// nilara-cli json FILE.nlr: every computed figure as one JSON document.
#include <cstdio>

#include "cli/Commands.h"
#include "cli/ProgressLine.h"
#include "cli/RunObjects.h"
#include "core/Groups.h"
#include "export/JsonWriter.h"
#include "export/TableData.h"
#include "workflow/AnalysisWorkflow.h"
#include "workflow/AppObjects.h"
#include "workflow/ProjectWorkflow.h"

namespace nilara::cli {

namespace {

void WriteScores(JsonWriter& j, const TDataSkor& skor) {
    j.Key("scores");
    j.BeginObject();
    j.Key("JumButir"), j.Integer(skor.JumButir);
    j.Key("Rata2"), j.Number(static_cast<double>(skor.Rata2));
    j.Key("SD"), j.Number(static_cast<double>(skor.SD));
    j.Key("IsUrutkanBerdSkor"), j.Bool(skor.IsUrutkanBerdSkor);
    j.Key("BobotBetul"), j.Integer(skor.BobotBetul);
    j.Key("BobotSalah"), j.Integer(skor.BobotSalah);
    j.Key("rows");
    j.BeginArray();
    WriteElementsSideBySide(j, static_cast<long long>(skor.Count()),
                            [&](JsonWriter& out, long long i) {
                                const SubjectScore row = skor.Items(i);
                                out.BeginObject();
                                out.Key("UrutanAwal"), out.Integer(row.UrutanAwal);
                                out.Key("Nama"), out.String(row.Nama);
                                out.Key("SkorButir"), out.String(row.SkorButir);
                                out.Key("JumBetul"), out.Integer(row.JumBetul);
                                out.Key("JumSalah"), out.Integer(row.JumSalah);
                                out.Key("JumBlank"), out.Integer(row.JumBlank);
                                out.Key("SkorAkhir"), out.Number(row.SkorAkhir);
                                out.Key("SkorDibobot"), out.Number(row.SkorDibobot);
                                out.EndObject();
                            });
    j.EndArray();
    j.EndObject();
}

// The groups are the ends of the score list, which is in score order once
// the analyses ran.
void WriteGroups(JsonWriter& j, const TDataSkor& skor) {
    const int size = GroupSize(skor.Count());
    j.Key("groups");
    j.BeginObject();
    j.Key("n"), j.Integer(size);
    const ColumnVector<int>& rows = skor.List().UrutanAwal();
    const int count = static_cast<int>(rows.size());
    j.Key("upper");
    j.BeginArray();
    for (int p = 0; p < size; ++p) j.Integer(rows[p]);
    j.EndArray();
    j.Key("lower");
    j.BeginArray();
    for (int p = count - size; p < count; ++p) j.Integer(rows[p]);
    j.EndArray();
    j.EndObject();
}

void WriteAnalyses(JsonWriter& j, const AppObjects& app) {
    j.Key("reliability");
    j.BeginObject();
    j.Key("CorrelationXY"), j.Number(app.Reliabilitas.CorrelationXY);
    j.Key("Reliability"), j.Number(app.Reliabilitas.Reliability);
    j.Key("rows");
    j.BeginArray();
    WriteElementsSideBySide(j, app.Reliabilitas.Count(), [&](JsonWriter& out, long long i) {
        const TItemReliabilitas row = app.Reliabilitas.Items(i);
        out.BeginObject();
        out.Key("SubjectName"), out.String(row.SubjectName);
        out.Key("OddScore"), out.Number(row.OddScore);
        out.Key("EvenScore"), out.Number(row.EvenScore);
        out.Key("TotalScore"), out.Number(row.TotalScore);
        out.EndObject();
    });
    j.EndArray();
    j.EndObject();

    // The item analyses: their rows from their tables, the discrimination's
    // group size before them.
    const struct {
        const char* key;
        const ResultTable& table;
        const int* groupSize;
    } analyses[] = {{"discrimination", app.Pembeda.Table, &app.Pembeda.JumKel},
                    {"difficulty", app.Kesukaran.Table, nullptr},
                    {"correlation", app.Korelasi.Table, nullptr},
                    {"distractors", app.Pengecoh.Table, nullptr}};
    for (const auto& analysis : analyses) {
        j.Key(analysis.key);
        j.BeginObject();
        if (analysis.groupSize) j.Key("JumKel"), j.Integer(*analysis.groupSize);
        j.Key("rows"), WriteTableJsonValue(j, analysis.table);
        j.EndObject();
    }
}

}  // namespace

int Json(const std::vector<std::string>& args) {
    // One argument, whatever it is, unless it looks like an option.
    bool quiet = false;
    CommandSyntax syntax;
    syntax.options = {QuietOption(quiet)};
    syntax.missing = syntax.surplus = syntax.unknownOption = "json takes exactly one project file";
    syntax.emptyNamesNothing = false;
    const std::string file = ParseCommandLine(args, syntax)[0];
    AppObjects& app = RunObjects();
    Progress& progress = RunProgress(quiet);
    OpenProject(app, file, progress);
    BringScoresUpToDate(app);  // only when the file asks for it
    RunEveryAnalysis(app, OnError::Stop, {}, progress);

    // Nothing is printed unless every analysis succeeded.
    JsonWriter j(stdout);
    j.BeginObject();
    j.Key("file"), j.String(app.Global.FileName);
    j.Key("raw");
    j.BeginObject();
    j.Key("JumSubyek"), j.Integer(app.Mentah.JumSubyek);
    j.Key("JumButir"), j.Integer(app.Mentah.JumButir);
    j.Key("JumPilihan"), j.Integer(app.Mentah.JumPilihan);
    j.Key("Kunci"), j.String(app.Mentah.Kunci);
    j.EndObject();
    WriteScores(j, app.Skor);
    WriteGroups(j, app.Skor);
    WriteAnalyses(j, app);
    j.EndObject();
    std::string newline = "\n";
    j.Flush();
    std::fputs(newline.c_str(), stdout);
    return std::fflush(stdout) == 0 ? kOk : kFailed;
}

}  // namespace nilara::cli
