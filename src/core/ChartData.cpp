#include "core/ChartData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "core/DataMentah.h"
#include "core/DataSkor.h"
#include "core/Errors.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "core/TeksPilihan.h"

namespace nilara {

namespace {

// Scores are sums of weights, so a score that should sit on a bin edge may
// lie a rounding error below it.
constexpr double kEdgeSlack = 1e-9;

int BinOf(double score, double start, double width) {
    return static_cast<int>(std::floor((score - start) / width + kEdgeSlack));
}

// The smallest round width (1, 2 or 5 times a power of ten) at which the
// scores from `lo` to `hi` need no more than `maxBins` bins; never below 1
// when every score is whole.
double RoundWidth(double lo, double hi, int maxBins, bool whole) {
    const double range = hi - lo;
    if (range <= 0) return 1;
    int exponent = static_cast<int>(std::floor(std::log10(range / maxBins))) - 1;
    if (whole) exponent = std::max(exponent, 0);
    for (;; ++exponent) {
        for (const double step : {1.0, 2.0, 5.0}) {
            const double width = step * std::pow(10.0, exponent);
            const double start = std::floor(lo / width + kEdgeSlack) * width;
            if (BinOf(hi, start, width) + 1 <= maxBins) return width;
        }
    }
}

}  // namespace

HistogramData BuildHistogram(const StatisticsResult& stats, int maxBins) {
    HistogramData histogram;
    histogram.Mean = stats.Test.Mean;
    histogram.Sd = stats.Test.Sd;
    const auto& rows = stats.Distribution;
    if (rows.empty()) return histogram;
    const double lo = rows.front().Score, hi = rows.back().Score;
    const bool whole = std::all_of(rows.begin(), rows.end(), [](const DistributionRow& row) {
        return row.Score == std::floor(row.Score);
    });
    const double width = RoundWidth(lo, hi, std::max(maxBins, 1), whole);
    const double start = std::floor(lo / width + kEdgeSlack) * width;
    const int bins = BinOf(hi, start, width) + 1;
    histogram.Width = width;
    histogram.Bins.resize(bins);
    for (int i = 0; i < bins; ++i) {
        histogram.Bins[i].From = start + i * width;
        histogram.Bins[i].To = start + (i + 1) * width;
    }
    for (const DistributionRow& row : rows) {
        histogram.Bins[std::clamp(BinOf(row.Score, start, width), 0, bins - 1)].N += row.N;
        histogram.N += row.N;
    }
    return histogram;
}

DDMapData BuildDDMap(const StatisticsResult& stats, const FlagThresholds& thresholds) {
    DDMapData map;
    map.Hard = thresholds.Hard;
    map.Easy = thresholds.Easy;
    map.LowD = thresholds.LowD;
    for (const ItemStatistics& item : stats.Items) {
        if (item.P && item.D)
            map.Points.push_back({item.Item, *item.P, *item.D, item.Flags});
        else
            map.Unplotted.push_back(item.Item);
    }
    return map;
}

std::vector<OptionPlotData> BuildOptionPlots(const TDataSkor& scores, const TDataMentah& raw,
                                             const StatisticsResult& stats) {
    // (total score, raw row) ascending: the rank of each subject.
    std::vector<std::pair<double, int>> ranked;
    ranked.reserve(scores.Count());
    std::vector<bool> placed(raw.Count(), false);
    for (int i = 0; i < scores.Count(); ++i) {
        const int at = scores.List().UrutanAwal()[i];
        if (at < 0 || at >= raw.Count() || placed[at]) throw CalculationError(msg::kSkorTidakCocok);
        placed[at] = true;
        ranked.emplace_back(scores.List().SkorAkhir()[i], at);
    }
    std::sort(ranked.begin(), ranked.end());

    const int items = std::max(scores.JumButir, 0);
    const int letters = std::clamp(raw.JumPilihan, 0, 26);
    const size_t columns = static_cast<size_t>(letters) + 1;  // the blanks last
    // The column of each answer character; -1 for one that is neither.
    std::array<int, 256> columnOf;
    columnOf.fill(-1);
    for (int i = 0; i < letters; ++i) columnOf['a' + i] = columnOf['A' + i] = i;
    columnOf['*'] = columnOf['#'] = letters;

    std::array<long long, kScoreGroups> groupN{};
    std::vector<std::uint32_t> count(static_cast<size_t>(items) * columns * kScoreGroups, 0);
    const size_t n = ranked.size();
    for (size_t r = 0; r < n; ++r) {
        const size_t group = r * kScoreGroups / n;
        ++groupN[group];
        const std::string_view answers = raw.Items(ranked[r].second).Jwb;
        for (size_t k = 0; k < static_cast<size_t>(items); ++k) {
            const int column = columnOf[static_cast<unsigned char>(AnswerAt(answers, k))];
            if (column >= 0) ++count[(k * columns + column) * kScoreGroups + group];
        }
    }

    std::vector<OptionPlotData> plots(items);
    for (int k = 0; k < items; ++k) {
        OptionPlotData& plot = plots[k];
        plot.Item = k + 1;
        plot.GroupN = groupN;
        if (static_cast<size_t>(k) < stats.Items.size()) {
            const ItemStatistics& item = stats.Items[k];
            plot.Key = item.Key;
            plot.P = item.P;
            plot.D = item.D;
            plot.Flags = item.Flags;
        }
        plot.Lines.resize(columns);
        for (size_t i = 0; i < columns; ++i) {
            OptionLine& line = plot.Lines[i];
            line.Option = i == static_cast<size_t>(letters) ? '*' : static_cast<char>('a' + i);
            // Each key of an item with several.
            line.IsKey = line.Option == plot.Key ||
                         (static_cast<size_t>(k) < stats.Items.size() && line.Option != '*' &&
                          stats.Items[k].Keys.find(line.Option) != std::string::npos);
            for (int g = 0; g < kScoreGroups; ++g) {
                if (groupN[g] == 0) continue;
                line.Share[g] = static_cast<double>(count[(k * columns + i) * kScoreGroups + g]) /
                                static_cast<double>(groupN[g]);
            }
        }
    }
    return plots;
}

void AddOptionTexts(std::vector<OptionPlotData>& plots, const TTeksPilihan& texts) {
    for (OptionPlotData& plot : plots)
        for (OptionLine& line : plot.Lines) line.Text = texts.Text(plot.Item, line.Option);
}

void KeepItem(std::vector<OptionPlotData>& plots, int item) {
    if (item > static_cast<int>(plots.size()))
        throw InputError(
            FormatMessage(msg::kPlotButirTidakAda,
                          {FormatInt(item), FormatInt(static_cast<long long>(plots.size()))}));
    if (item > 0) plots = {plots[item - 1]};
}

}  // namespace nilara
