// The analysis registry: marks every analysis, and the upper and lower
// groups, as out of date after rescoring or opening a file.
#pragma once

#include <functional>
#include <vector>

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

    using GroupsInvalidated = std::function<void()>;
    void OnGroupsInvalidated(GroupsInvalidated listener) {
        groupListeners_.push_back(std::move(listener));
    }

private:
    TDataReliabilitas& reliabilitas_;
    TDataPembeda& pembeda_;
    TDataKesukaran& kesukaran_;
    TDataKorelasiButir& korelasi_;
    TDataPengecoh& pengecoh_;
    std::vector<GroupsInvalidated> groupListeners_;
};

}  // namespace nilara
