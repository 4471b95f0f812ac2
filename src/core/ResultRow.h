// Row records of the analysis results and the analysis objects: never
// stored in the project file.
#pragma once

#include "core/Data.h"

namespace nilara {

class TResultRow : public TData {
  public:
    void Reset() override {}
};

// An analysis result object: rows in an owned list, a needs-recalculation
// flag, and no section in the project file.
template <class Row>
class TAnalysisData : public TData {
  public:
    bool NeedsRecalc = false;

    void Reset() override {
        items_.Clear();
        NeedsRecalc = true;
    }

    int Count() const { return items_.Count(); }
    Row& Items(long long index) const { return items_[index]; }
    const OwnedList<Row>& List() const { return items_; }

  protected:
    OwnedList<Row> items_;
};

// True when item position k of an item score string is "1" (right); a
// position beyond a short string is not.
inline bool IsRight(const std::string& skorButir, size_t k) {
    return k < skorButir.size() && skorButir[k] == '1';
}

}  // namespace nilara
