// The JSON document of `nilara-cli stats`: the file, the flag limits, the
// size of the 27 % groups, then one member per table, the sub-scores per KD
// and the figures per paket of a test given as several forms.
#include <type_traits>

#include "cli/StatsOutput.h"
#include "export/JsonWriter.h"
#include "export/TableData.h"

namespace nilara::cli {

namespace {

// Writes null for an empty optional. A bool becomes a JSON boolean and any other type becomes a
// number, chosen at compile time so Number is never instantiated for bool.
template <class T>
void Optional(JsonWriter& j, const std::optional<T>& value) {
    if (!value)
        j.Null();
    else if constexpr (std::is_same_v<T, bool>)
        j.Bool(*value);
    else
        j.Number(*value);
}

// The KDs in the map's order; each subject's lists follow that order.
void WriteSubscores(JsonWriter& j, const KdResult& r) {
    // The caller has the top-level object open, so this member needs its key. One object then
    // holds the KKM, the KD list, the subject list and the unmapped items.
    j.Key("subscores");
    j.BeginObject();
    j.Key("kkm"), j.Number(r.Kkm);
    j.Key("kd");
    j.BeginArray();
    for (const KdFigures& kd : r.Kd) {
        j.BeginObject();
        j.Key("code"), j.String(kd.Kode);
        j.Key("name"), j.String(kd.Nama);
        j.Key("items");
        j.BeginArray();
        // The KD's item numbers, in the order the KD keeps them.
        for (int item : kd.Butir) j.Integer(item);
        j.EndArray();
        j.Key("k"), j.Integer(kd.K);
        j.Key("mean"), Optional(j, kd.Mean);
        j.Key("sd"), Optional(j, kd.Sd);
        j.Key("mean_percent"), Optional(j, kd.MeanPercent);
        j.Key("kr20"), Optional(j, kd.Kr20);
        j.Key("mastered"), Optional(j, kd.Mastered);
        j.EndObject();
    }
    j.EndArray();
    j.Key("subjects");
    j.BeginArray();
    // Each subject's scores, percent and mastered arrays hold one entry per KD, at the same index
    // as that KD in the "kd" array above, so a reader pairs them by position.
    const size_t kds = r.Kd.size();
    for (size_t s = 0; s < r.Subjects(); ++s) {
        j.BeginObject();
        j.Key("subject"), j.Integer(r.Subject(s));
        j.Key("name"), j.String(r.Name(s));
        j.Key("scores");
        j.BeginArray();
        for (size_t kd = 0; kd < kds; ++kd) j.Integer(r.Score(s, kd));
        j.EndArray();
        j.Key("percent");
        j.BeginArray();
        // A missing percent or mastered value for a subject and KD is written as null rather than
        // skipped, so every array's length stays equal to the KD count.
        for (size_t kd = 0; kd < kds; ++kd) Optional(j, r.Percent(s, kd));
        j.EndArray();
        j.Key("mastered");
        j.BeginArray();
        for (size_t kd = 0; kd < kds; ++kd) Optional(j, r.Mastered(s, kd));
        j.EndArray();
        j.Key("nilai"), Optional(j, r.Nilai(s));
        j.Key("tuntas"), Optional(j, r.Tuntas(s));
        j.EndObject();
    }
    j.EndArray();
    j.Key("unmapped_items");
    j.BeginArray();
    for (int item : r.Unmapped) j.Integer(item);
    j.EndArray();
    j.EndObject();
}

}  // namespace

bool WriteStatisticsJson(std::FILE* out, const std::string& fileName,
                         const StatisticsResult& result, const FlagThresholds& thresholds,
                         const KdResult* subscores, const FormStatistics& forms) {
    // Members go in a fixed order: file, thresholds, group_size, the statistics tables, then
    // subscores and forms when present.
    JsonWriter j(out);
    j.BeginObject();
    j.Key("file"), j.String(fileName);
    j.Key("thresholds");
    j.BeginObject();
    j.Key("low_d"), j.Number(thresholds.LowD);
    j.Key("hard"), j.Number(thresholds.Hard);
    j.Key("easy"), j.Number(thresholds.Easy);
    j.Key("functioning"), j.Number(thresholds.Functioning);
    j.Key("blanks"), j.Number(thresholds.Blanks);
    j.EndObject();
    j.Key("group_size"), j.Integer(result.GroupSize);
    for (const ResultTable& table : result.Tables) WriteTableJson(j, table);
    if (subscores) WriteSubscores(j, *subscores);
    // The forms member appears only when there are per-paket tables.
    if (!forms.Tables.empty()) {
        j.Key("forms");
        j.BeginObject();
        j.Key("test"), j.String("mantel-haenszel");
        j.Key("chi2_limit"), j.Number(kPaketChi2Limit);
        j.Key("delta_limit"), j.Number(kPaketDeltaLimit);
        for (const ResultTable& table : forms.Tables) WriteTableJson(j, table);
        j.EndObject();
    }
    j.EndObject();
    const bool ok = j.Flush();
    // Both the flush and the trailing newline decide the result. The newline is still written
    // after a failed flush, and either failure gives false.
    return std::fputc('\n', out) != EOF && ok;
}

}  // namespace nilara::cli
