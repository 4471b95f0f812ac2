// Row records of the analysis results and the analysis objects: never
// stored in the project file.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "core/Data.h"
#include "core/ResultTable.h"

namespace nilara {

class TResultRow : public TData {
  public:
    void Reset() override {}
};

// Counts the changes of an analysis's results, each reset and each
// computation. Several commands compute an analysis (its window, the
// statistics windows, a run of every analysis), so a window compares the
// count it last showed to know that its figures are no longer the current
// ones even when nothing needs computing.
class ResultGeneration {
  public:
    std::uint64_t Generation() const { return generation_; }

  protected:
    void Changed() { ++generation_; }

  private:
    std::uint64_t generation_ = 0;
};

// An analysis result object: rows in an owned list, a needs-recalculation
// flag, and no section in the project file.
template <class Row>
class TAnalysisData : public TData, public ResultGeneration {
  public:
    bool NeedsRecalc = false;
    // The rows as the result table the windows, reports and JSON read:
    // filled by the analysis workflow right after each computation, emptied
    // with the rows.
    ResultTable Table;

    void Reset() override {
        items_.Clear();
        Table.Rows.clear();
        NeedsRecalc = true;
        Changed();
    }

    // Takes over the results computed into `fresh`, which gets these: a run
    // of every analysis computes into objects of its own and keeps their
    // results only once it was not stopped. Counts as a change.
    void TakeResults(TAnalysisData& fresh) {
        std::swap(items_.Entries(), fresh.items_.Entries());
        std::swap(Table, fresh.Table);
        NeedsRecalc = fresh.NeedsRecalc;
        Changed();
    }

    int Count() const { return items_.Count(); }
    Row& Items(long long index) const { return items_[index]; }
    const OwnedList<Row>& List() const { return items_; }

  protected:
    OwnedList<Row> items_;
};

// True when item position k of an item score string is "1" (right); a
// position beyond a short string is not.
inline bool IsRight(std::string_view skorButir, size_t k) {
    return k < skorButir.size() && skorButir[k] == '1';
}

}  // namespace nilara
