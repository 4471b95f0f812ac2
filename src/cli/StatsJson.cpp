// The JSON document of `nilara-cli stats`: the file, the flag limits, the
// size of the 27 % groups, then one member per table, and the figures per
// paket of a test given as several forms.
#include "cli/StatsOutput.h"
#include "export/JsonWriter.h"
#include "export/TableData.h"

namespace nilara::cli {

bool WriteStatisticsJson(std::FILE* out, const std::string& fileName,
                         const StatisticsResult& result, const FlagThresholds& thresholds,
                         const FormStatistics& forms) {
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
    return std::fputc('\n', out) != EOF && ok;
}

}  // namespace nilara::cli
