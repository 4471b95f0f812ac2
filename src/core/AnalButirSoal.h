// The analysis registry: marks every analysis, and the upper and lower
// groups, as out of date after rescoring or opening a file, and empties them
// for new data.
#pragma once

#include "core/Subscription.h"

namespace nilara {

class TDataReliabilitas;
class TDataPembeda;
class TDataKesukaran;
class TDataKorelasiButir;
class TDataPengecoh;

class TAnalButirSoal {
  public:
    TAnalButirSoal(TDataReliabilitas& reliabilitas, TDataPembeda& pembeda,
                   TDataKesukaran& kesukaran, TDataKorelasiButir& korelasi,
                   TDataPengecoh& pengecoh);

    // Sets every analysis's NeedsRecalc; with true also tells whoever keeps
    // the upper and lower groups (the group view) that they are stale.
    void SetNeedRecalc(bool value);
    // Empties every analysis (each then needs recalculation) and tells
    // whoever keeps the groups that they are stale.
    void ResetAll();

    // Called when the groups go stale; ends with the returned token.
    [[nodiscard]] Subscription OnGroupsInvalidated(std::function<void()> listener) {
        return groupsInvalidated_.Connect(std::move(listener));
    }

  private:
    TDataReliabilitas& reliabilitas_;
    TDataPembeda& pembeda_;
    TDataKesukaran& kesukaran_;
    TDataKorelasiButir& korelasi_;
    TDataPengecoh& pengecoh_;
    Signal groupsInvalidated_;
};

}  // namespace nilara
