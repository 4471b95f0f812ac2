#include "report/StatisticsReport.h"

#include "core/NumberText.h"
#include "report/ReportText.h"
#include "report/TextWidth.h"

namespace nilara {

namespace {

std::string Right(std::string text, int width) {
    const int length = static_cast<int>(CharCount(text));
    if (length < width) text.insert(0, width - length, ' ');
    return text;
}

std::string Left(std::string text, int width) {
    const int length = static_cast<int>(CharCount(text));
    if (length < width) text.append(width - length, ' ');
    return text;
}

class Columns {
  public:
    explicit Columns(char separator) : separator_(separator) {}

    Columns& Text(std::string_view text, int width) {
        line_ += Right(std::string(text), width);
        return *this;
    }
    Columns& Fixed(OptionalValue value, int width, int decimals) {
        return Text(value ? FormatFixed(*value, width, decimals, separator_) : "-", width);
    }
    Columns& General(double value, int width) {
        return Text(FormatGeneral(value, separator_), width);
    }
    Columns& Int(long long value, int width) { return Text(FormatInt(value), width); }
    Columns& Tail(std::string_view text) {
        if (!text.empty()) line_.append("  ").append(text);
        return *this;
    }
    std::string Take() { return std::move(line_); }

  private:
    char separator_;
    std::string line_;
};

void AddSummary(const TestSummary& test, char sep, ReportText& out) {
    const auto row = [&](std::string_view label, std::string value) {
        out.Add(Left("  " + std::string(label), 40) + ": " + value);
    };
    const auto fixed = [&](OptionalValue value, int decimals) {
        return value ? FormatFixed(*value, 0, decimals, sep) : std::string("-");
    };
    const auto general = [&](OptionalValue value) {
        return value ? FormatGeneral(*value, sep) : std::string("-");
    };
    out.Add("RINGKASAN TES");
    row("Jumlah subyek (N)", FormatInt(test.N));
    row("Jumlah butir (k)", FormatInt(test.K));
    row("Rata-rata", fixed(test.Mean, 2));
    row("Simpangan baku (SD)", fixed(test.Sd, 2));
    row("Skor terendah", general(test.Min));
    row("Skor tertinggi", general(test.Max));
    row("Median", general(test.Median));
    row("Kemencengan (skewness)", fixed(test.Skewness, 3));
    row("Keruncingan (kurtosis ekses)", fixed(test.Kurtosis, 3));
    row("Reliabilitas KR-20", fixed(test.Kr20, 3));
    row("Interval kepercayaan 95% KR-20",
        test.Kr20Lower && test.Kr20Upper
            ? fixed(test.Kr20Lower, 3) + " sd " + fixed(test.Kr20Upper, 3)
            : std::string("-"));
    row("Reliabilitas KR-21", fixed(test.Kr21, 3));
    row("Kesalahan baku pengukuran (SEM)", fixed(test.Sem, 2));
    row("Reliabilitas belah dua (ganjil-genap)", fixed(test.SplitHalf, 3));
}

void AddItems(const StatisticsResult& result, char sep, ReportText& out) {
    out.Add("STATISTIK BUTIR");
    out.Add("Butir Kunci       p       D  r_pbis  r_rest   r_bis  alpha-h  kosong  Tanda");
    for (const ItemStatistics& item : result.Items) {
        Columns c(sep);
        c.Int(item.Item, 5).Text(item.Key ? std::string(1, item.Key) : "-", 6);
        c.Fixed(item.P, 8, 3).Fixed(item.D, 8, 3).Fixed(item.RPbis, 8, 3);
        c.Fixed(item.RRest, 8, 3).Fixed(item.RBis, 8, 3).Fixed(item.AlphaIfDeleted, 9, 3);
        c.Fixed(item.BlankShare, 8, 3).Tail(FlagText(item.Flags, item.SuggestedKey));
        out.Add(c.Take());
    }
}

void AddOptions(const StatisticsResult& result, char sep, ReportText& out) {
    out.Add("STATISTIK PILIHAN JAWABAN (** kunci, * kosong)");
    out.Add(
        "Butir Pilihan       n       p  p-atas p-tengah p-bawah  rerata  r_pbis  berfungsi"
        "  Tanda");
    for (const OptionStatistics& option : result.Options) {
        Columns c(sep);
        const std::string name =
            Left(std::string(1, option.Option) + (option.IsKey ? "**" : ""), 3);
        c.Int(option.Item, 5).Text(name, 8).Int(option.N, 8);
        c.Fixed(option.P, 8, 3).Fixed(option.PUpper, 8, 3).Fixed(option.PMiddle, 9, 3);
        c.Fixed(option.PLower, 8, 3).Fixed(option.MeanScore, 8, 2).Fixed(option.RPbis, 8, 3);
        c.Text(option.Functioning ? (*option.Functioning ? "ya" : "tidak") : "-", 11);
        c.Tail(FlagText(option.Flags));
        out.Add(c.Take());
    }
}

void AddDistribution(const StatisticsResult& result, char sep, ReportText& out) {
    out.Add("DISTRIBUSI SKOR");
    out.Add(" Skor       n   persen  pers.kum  peringkat-pers.       z       T  stanine");
    for (const DistributionRow& row : result.Distribution) {
        Columns c(sep);
        c.General(row.Score, 5).Int(row.N, 8).Fixed(row.Percent, 9, 2);
        c.Fixed(row.CumPercent, 10, 2).Fixed(row.PercentileRank, 17, 2);
        c.Fixed(row.Z, 8, 2).Fixed(row.T, 8, 2).Int(row.Stanine, 9);
        out.Add(c.Take());
    }
}

}  // namespace

std::string FlagText(StatFlagSet flags, char suggestedKey) {
    std::string text;
    for (StatFlag flag : kAllStatFlags) {
        if (!flags.Has(flag)) continue;
        if (!text.empty()) text += ", ";
        text.append(FlagLabel(flag));
        if (flag == StatFlag::WrongKey && suggestedKey)
            text += std::string(" (") + suggestedKey + ")";
    }
    return text;
}

void BuildStatisticsReport(const StatisticsResult& result, const std::string& fileName,
                           char separator, ReportText& out) {
    out.Add("STATISTIK TES, BUTIR DAN PILIHAN JAWABAN");
    out.Add("Nama berkas: " + fileName);
    out.Add("");
    AddSummary(result.Test, separator, out);
    out.Add("");
    AddItems(result, separator, out);
    out.Add("");
    AddOptions(result, separator, out);
    out.Add("");
    AddDistribution(result, separator, out);
}

}  // namespace nilara
