#include "core/WrightMap.h"

#include <algorithm>

namespace nilara {

WrightMapData BuildWrightMap(const RaschResult& result) {
    WrightMapData map;
    if (!result.Message.empty() || result.ScoreTable.empty()) return map;
    std::vector<long long> counts(result.ScoreTable.size(), 0);
    for (size_t v = 0; v < result.PersonScore.size(); ++v)
        ++counts[static_cast<size_t>(result.PersonScore[v])];
    for (const RaschScoreRow& row : result.ScoreTable)
        if (const long long n = counts[static_cast<size_t>(row.Score)]; n > 0)
            map.Persons.push_back({row.Score, row.Measure, n, row.Extreme});
    for (const RaschItem& item : result.Items)
        map.Items.push_back({item.Item + 1, item.Difficulty});
    std::sort(map.Items.begin(), map.Items.end(), [](const WrightItem& a, const WrightItem& b) {
        return a.Difficulty != b.Difficulty ? a.Difficulty < b.Difficulty : a.Item < b.Item;
    });
    bool first = true;
    const auto extend = [&](double value) {
        map.Low = first ? value : std::min(map.Low, value);
        map.High = first ? value : std::max(map.High, value);
        first = false;
    };
    for (const WrightScoreBar& bar : map.Persons) extend(bar.Measure);
    for (const WrightItem& item : map.Items) extend(item.Difficulty);
    return map;
}

}  // namespace nilara
