#include "core/Groups.h"

#include <cmath>

#include "core/DataSkor.h"

namespace nilara {

int GroupSize(int subjects) {
    const long long product = 27LL * subjects;
    const long double share = static_cast<long double>(product) / 100.0L;
    return static_cast<int>(std::nearbyint(share));  // the default mode rounds ties to even
}

void BringIntoScoreOrder(TDataSkor& scores) {
    if (scores.IsUrutkanBerdSkor) return;
    scores.IsUrutkanBerdSkor = true;
    scores.Sort(false);
}

int SelectGroups(TDataSkor& scores) {
    BringIntoScoreOrder(scores);
    return GroupSize(scores.Count());
}

}  // namespace nilara
