#include <algorithm>

#include "core/StatisticsParts.h"

namespace nilara {

namespace {

bool Below(OptionalValue value, double limit) {
    return value && *value < limit;
}

bool Above(OptionalValue value, double limit) {
    return value && *value > limit;
}

// A distractor that looks more like the right answer than the key: its
// point-biserial is positive and above the key's, or the upper group chooses
// it more often than the key. Of several, the one with the highest
// point-biserial (then the most upper-group choosers, then the first).
// Where several options are keys, a distractor must beat every one of them;
// a keyed option is never suggested.
const OptionStatistics* LikelyKey(const OptionStatistics* first, const OptionStatistics* end) {
    if (std::none_of(first, end, [](const OptionStatistics& o) { return o.IsKey; })) return nullptr;
    const OptionStatistics* best = nullptr;
    for (const OptionStatistics* o = first; o != end; ++o) {
        if (o->IsKey || o->Option == '*') continue;
        bool higherR = Above(o->RPbis, 0), upperPrefers = true;
        for (const OptionStatistics* key = first; key != end; ++key) {
            if (!key->IsKey) continue;
            higherR = higherR && (!key->RPbis || *o->RPbis > *key->RPbis);
            upperPrefers = upperPrefers && o->NUpper > key->NUpper;
        }
        if (!higherR && !upperPrefers) continue;
        const double r = o->RPbis.value_or(-2), bestR = best ? best->RPbis.value_or(-2) : -3;
        if (!best || r > bestR || (r == bestR && o->NUpper > best->NUpper)) best = o;
    }
    return best;
}

}  // namespace

void RaiseFlags(StatisticsResult& result, const FlagThresholds& limits) {
    const size_t perItem = result.Items.empty() ? 0 : result.Options.size() / result.Items.size();
    for (size_t k = 0; k < result.Items.size(); ++k) {
        ItemStatistics& item = result.Items[k];
        OptionStatistics* first = result.Options.data() + k * perItem;
        OptionStatistics* end = first + perItem;
        if (item.Voided != ItemVoid::None) continue;  // no figures, so nothing to flag
        for (OptionStatistics* o = first; o != end; ++o) {
            if (o->IsKey || o->Option == '*' || !o->P) continue;
            o->Functioning = *o->P >= limits.Functioning;
            if (!*o->Functioning) o->Flags.Add(StatFlag::Nonfunctioning);
        }
        // Scoring takes the key's letter as right even where no option has it.
        if (item.Key && std::none_of(first, end, [](const OptionStatistics& o) { return o.IsKey; }))
            item.Flags.Add(StatFlag::KeyBeyondOptions);
        if (const OptionStatistics* suggested = LikelyKey(first, end)) {
            item.Flags.Add(StatFlag::WrongKey);
            item.SuggestedKey = suggested->Option;
            first[suggested - first].Flags.Add(StatFlag::WrongKey);
        }
        if (Below(item.RRest, 0)) item.Flags.Add(StatFlag::NegativeR);
        if (Below(item.D, limits.LowD)) item.Flags.Add(StatFlag::LowD);
        if (Below(item.P, limits.Hard)) item.Flags.Add(StatFlag::Hard);
        if (Above(item.P, limits.Easy)) item.Flags.Add(StatFlag::Easy);
        if (Above(item.BlankShare, limits.Blanks)) item.Flags.Add(StatFlag::Blanks);
    }
}

}  // namespace nilara
