// The scoring result: one row per subject with its right, wrong and blank
// counts, item score string ("1" right, "-" wrong, "*" blank), raw and
// weighted score, and the mean and standard deviation of the raw scores.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/Data.h"

namespace nilara {

class TDataMentah;
class TAnalButirSoal;

class TItemSkor : public TData {
  public:
    int UrutanAwal = 0;  // index in the raw answer set; restores raw order
    std::string Nama;
    int JumBetul = 0;
    int JumSalah = 0;
    int JumBlank = 0;
    double SkorDibobot = 0;
    double SkorAkhir = 0;
    std::string SkorButir;

    void Reset() override;
};

class TDataSkor : public TData {
  public:
    TDataSkor();

    long double Rata2 = 0;
    long double SD = 0;
    bool IsUrutkanBerdSkor = false;
    int JumButir = 0;
    int BobotBetul = 1;
    int BobotSalah = 0;

    void Reset() override;
    std::unique_ptr<TData> NewEmpty() const override;
    void TakeFrom(TData& loaded) override;

    int AddItem(std::unique_ptr<TItemSkor> row) { return items_.Add(std::move(row)); }
    TItemSkor& Items(long long index) const { return items_[index]; }
    int Count() const { return items_.Count(); }
    const OwnedList<TItemSkor>& List() const { return items_; }

    // Rescores every subject when the raw answers say so; otherwise nothing
    // changes. On success the rows are in raw-data order.
    void Calculate(TDataMentah& raw, TAnalButirSoal& analyses);
    // SkorDibobot = BobotBetul * JumBetul + BobotSalah * JumSalah for the
    // first `subjects` rows (the raw answer set's JumSubyek).
    void ApplyWeights(int subjects);
    void ComputeMeanAndSD();
    // True: raw-data order (UrutanAwal ascending). False: score order
    // (SkorAkhir descending, equal scores by UrutanAwal ascending).
    void Sort(bool rawOrder);

  private:
    std::vector<double> scoreCopy_;  // working copy for the mean and SD
    OwnedList<TItemSkor> items_;
};

// The rows lie wherever they were allocated, so a loop over a list in score
// order jumps around memory. Loops that read every row's SkorButir call this
// at row i to have the rows a little further on fetched meanwhile.
inline void PrefetchRowsAhead(const std::vector<std::unique_ptr<TItemSkor>>& rows, size_t i) {
    constexpr size_t kRowAhead = 16, kMarksAhead = 8;
    if (i + kRowAhead < rows.size()) {
        const TItemSkor* row = rows[i + kRowAhead].get();
        __builtin_prefetch(row);
        __builtin_prefetch(&row->SkorButir);
    }
    if (i + kMarksAhead < rows.size()) {
        const char* marks = rows[i + kMarksAhead]->SkorButir.data();
        __builtin_prefetch(marks);
        __builtin_prefetch(marks + 64);
    }
}

// Right answers per item of a block of rows, in byte counters: a row costs
// one compare and one add per sixteen items or so. A block holds at most
// kRows rows, so that no counter overflows; Flush hands the counts on and
// starts the next block.
class RightAnswerBlock {
  public:
    static constexpr int kRows = 255;

    explicit RightAnswerBlock(int items) : counts_(static_cast<size_t>(std::max(items, 0))) {}

    // One row's item score string ("1" right; a short string's missing
    // items are not right).
    void Add(const std::string& marks);
    bool Full() const { return rows_ == kRows; }
    bool Empty() const { return rows_ == 0; }
    // handOn(k, count) for every item, then the block is empty again.
    template <class HandOn>
    void Flush(HandOn handOn) {
        for (size_t k = 0; k < counts_.size(); ++k) handOn(k, counts_[k]);
        std::fill(counts_.begin(), counts_.end(), 0);
        rows_ = 0;
    }

  private:
    std::vector<unsigned char> counts_;
    int rows_ = 0;
};

// Per item, how many subjects at positions [first, end) of the score list
// answered it right (a "1" in SkorButir). Used wherever a result counts right
// answers per item: difficulty, discrimination, the group view.
std::vector<long long> RightAnswersPerItem(const TDataSkor& scores, int first, int end);

}  // namespace nilara
