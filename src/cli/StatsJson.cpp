// The JSON document of `nilara-cli stats`: absent values are null.
#include "cli/JsonWriter.h"
#include "cli/StatsOutput.h"

namespace nilara::cli {

namespace {

void Value(JsonWriter& j, const char* key, OptionalValue value) {
    j.Key(key);
    if (value)
        j.Number(*value);
    else
        j.Null();
}

void Bool(JsonWriter& j, const char* key, std::optional<bool> value) {
    j.Key(key);
    if (value)
        j.Bool(*value);
    else
        j.Null();
}

void Letter(JsonWriter& j, const char* key, char letter) {
    j.Key(key);
    if (letter)
        j.String(std::string(1, letter));
    else
        j.Null();
}

void Flags(JsonWriter& j, StatFlagSet flags) {
    j.Key("flags");
    j.BeginArray();
    for (std::string_view code : FlagCodes(flags)) j.String(code);
    j.EndArray();
}

void WriteTest(JsonWriter& j, const TestSummary& test) {
    j.Key("test");
    j.BeginObject();
    j.Key("N"), j.Integer(test.N);
    j.Key("k"), j.Integer(test.K);
    Value(j, "mean", test.Mean);
    Value(j, "sd", test.Sd);
    Value(j, "min", test.Min);
    Value(j, "max", test.Max);
    Value(j, "median", test.Median);
    Value(j, "skewness", test.Skewness);
    Value(j, "kurtosis", test.Kurtosis);
    Value(j, "kr20", test.Kr20);
    Value(j, "kr21", test.Kr21);
    j.Key("kr20_ci95");
    if (test.Kr20Lower && test.Kr20Upper) {
        j.BeginArray();
        j.Number(*test.Kr20Lower);
        j.Number(*test.Kr20Upper);
        j.EndArray();
    } else {
        j.Null();
    }
    Value(j, "sem", test.Sem);
    Value(j, "split_half", test.SplitHalf);
    j.EndObject();
}

}  // namespace

std::vector<std::string_view> FlagCodes(StatFlagSet flags) {
    std::vector<std::string_view> codes;
    for (StatFlag flag : kAllStatFlags)
        if (flags.Has(flag)) codes.push_back(FlagCode(flag));
    return codes;
}

bool WriteStatisticsJson(std::FILE* out, const std::string& fileName,
                         const StatisticsResult& result, const FlagThresholds& thresholds) {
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
    WriteTest(j, result.Test);

    j.Key("items");
    j.BeginArray();
    for (const ItemStatistics& item : result.Items) {
        j.BeginObject();
        j.Key("item"), j.Integer(item.Item);
        Letter(j, "key", item.Key);
        Value(j, "p", item.P);
        Value(j, "d", item.D);
        Value(j, "r_pbis", item.RPbis);
        Value(j, "r_rest", item.RRest);
        Value(j, "r_bis", item.RBis);
        Value(j, "alpha_if_deleted", item.AlphaIfDeleted);
        Value(j, "blank", item.BlankShare);
        Letter(j, "suggested_key", item.SuggestedKey);
        Flags(j, item.Flags);
        j.EndObject();
    }
    j.EndArray();

    j.Key("options");
    j.BeginArray();
    for (const OptionStatistics& option : result.Options) {
        j.BeginObject();
        j.Key("item"), j.Integer(option.Item);
        j.Key("option"), j.String(std::string(1, option.Option));
        j.Key("is_key"), j.Bool(option.IsKey);
        j.Key("n"), j.Integer(option.N);
        Value(j, "p", option.P);
        Value(j, "p_upper", option.PUpper);
        Value(j, "p_middle", option.PMiddle);
        Value(j, "p_lower", option.PLower);
        Value(j, "mean_score", option.MeanScore);
        Value(j, "r_pbis", option.RPbis);
        Bool(j, "functioning", option.Functioning);
        Flags(j, option.Flags);
        j.EndObject();
    }
    j.EndArray();

    j.Key("distribution");
    j.BeginArray();
    for (const DistributionRow& row : result.Distribution) {
        j.BeginObject();
        j.Key("score"), j.Number(row.Score);
        j.Key("n"), j.Integer(row.N);
        j.Key("percent"), j.Number(row.Percent);
        j.Key("cum_percent"), j.Number(row.CumPercent);
        j.Key("percentile_rank"), j.Number(row.PercentileRank);
        Value(j, "z", row.Z);
        Value(j, "t", row.T);
        j.Key("stanine"), j.Integer(row.Stanine);
        j.EndObject();
    }
    j.EndArray();
    j.EndObject();
    const bool ok = j.Flush();
    return std::fputc('\n', out) != EOF && ok;
}

}  // namespace nilara::cli
