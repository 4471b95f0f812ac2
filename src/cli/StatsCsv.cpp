// The CSV form of `nilara-cli stats`: one section per table, each a line
// "[name]", a header line and its rows, a blank line between sections.
// Numbers in shortest round-trip form with "." as separator; an absent value
// is an empty field; flags are their codes separated by spaces.
#include <initializer_list>

#include "cli/StatsOutput.h"
#include "core/NumberText.h"

namespace nilara::cli {

namespace {

class CsvRow {
  public:
    CsvRow& Field(std::string_view text) {
        if (!first_) line_ += ',';
        first_ = false;
        line_.append(text);
        return *this;
    }
    CsvRow& Number(OptionalValue value) { return Field(value ? FormatShortest(*value) : ""); }
    CsvRow& Int(long long value) { return Field(FormatInt(value)); }
    CsvRow& Letter(char letter) { return Field(letter ? std::string(1, letter) : ""); }
    CsvRow& Bool(std::optional<bool> value) {
        return Field(value ? (*value ? "true" : "false") : "");
    }
    CsvRow& Flags(StatFlagSet flags) {
        std::string codes;
        for (std::string_view code : FlagCodes(flags)) {
            if (!codes.empty()) codes += ' ';
            codes.append(code);
        }
        return Field(codes);
    }
    std::string Line() const { return line_ + '\n'; }

  private:
    std::string line_;
    bool first_ = true;
};

void Section(std::string& out, const char* name, const char* header) {
    if (!out.empty()) out += '\n';
    out.append("[").append(name).append("]\n").append(header).append("\n");
}

}  // namespace

bool WriteStatisticsCsv(std::FILE* file, const StatisticsResult& result) {
    std::string out;
    const TestSummary& t = result.Test;
    Section(out, "test",
            "N,k,mean,sd,min,max,median,skewness,kurtosis,kr20,kr20_ci95_lower,"
            "kr20_ci95_upper,kr21,sem,split_half");
    out += CsvRow()
               .Int(t.N)
               .Int(t.K)
               .Number(t.Mean)
               .Number(t.Sd)
               .Number(t.Min)
               .Number(t.Max)
               .Number(t.Median)
               .Number(t.Skewness)
               .Number(t.Kurtosis)
               .Number(t.Kr20)
               .Number(t.Kr20Lower)
               .Number(t.Kr20Upper)
               .Number(t.Kr21)
               .Number(t.Sem)
               .Number(t.SplitHalf)
               .Line();

    Section(out, "items",
            "item,key,p,d,r_pbis,r_rest,r_bis,alpha_if_deleted,blank,suggested_key,flags");
    for (const ItemStatistics& i : result.Items)
        out += CsvRow()
                   .Int(i.Item)
                   .Letter(i.Key)
                   .Number(i.P)
                   .Number(i.D)
                   .Number(i.RPbis)
                   .Number(i.RRest)
                   .Number(i.RBis)
                   .Number(i.AlphaIfDeleted)
                   .Number(i.BlankShare)
                   .Letter(i.SuggestedKey)
                   .Flags(i.Flags)
                   .Line();

    Section(out, "options",
            "item,option,is_key,n,p,p_upper,p_middle,p_lower,mean_score,r_pbis,functioning,flags");
    for (const OptionStatistics& o : result.Options)
        out += CsvRow()
                   .Int(o.Item)
                   .Letter(o.Option)
                   .Bool(o.IsKey)
                   .Int(o.N)
                   .Number(o.P)
                   .Number(o.PUpper)
                   .Number(o.PMiddle)
                   .Number(o.PLower)
                   .Number(o.MeanScore)
                   .Number(o.RPbis)
                   .Bool(o.Functioning)
                   .Flags(o.Flags)
                   .Line();

    Section(out, "distribution", "score,n,percent,cum_percent,percentile_rank,z,t,stanine");
    for (const DistributionRow& d : result.Distribution)
        out += CsvRow()
                   .Number(d.Score)
                   .Int(d.N)
                   .Number(d.Percent)
                   .Number(d.CumPercent)
                   .Number(d.PercentileRank)
                   .Number(d.Z)
                   .Number(d.T)
                   .Int(d.Stanine)
                   .Line();
    return std::fwrite(out.data(), 1, out.size(), file) == out.size();
}

}  // namespace nilara::cli
