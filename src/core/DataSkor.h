// The scoring result: one row per subject with its right, wrong and blank
// counts, item score string ("1" right, "-" wrong, "*" blank, "x" a dropped
// item, which is none of the three), raw and
// weighted score, and the mean and standard deviation of the raw scores.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Data.h"
#include "core/ItemRules.h"
#include "core/TextColumn.h"

namespace nilara {

class TDataMentah;
class TAnalButirSoal;

// The item score of a dropped item: neither right, wrong nor blank.
inline constexpr char kDroppedMark = 'x';

// One subject's scoring row, as read from the columns.
struct SubjectScore {
    int UrutanAwal = 0;  // index in the raw answer set; restores raw order
    std::string_view Nama;
    int JumBetul = 0;
    int JumSalah = 0;
    int JumBlank = 0;
    double SkorDibobot = 0;
    double SkorAkhir = 0;
    std::string_view SkorButir;
};

// Every subject's scoring row in columns, in the list's order: the item
// scores one block of subjects x items characters, the names one block of
// text, the counts and scores one array each.
class ScoreColumns {
  public:
    int Count() const { return static_cast<int>(urutanAwal_.size()); }
    SubjectScore operator[](long long index) const;
    void Add(const SubjectScore& row);
    void Set(long long index, const SubjectScore& row);
    void Append(const ScoreColumns& rows);
    void ReserveLike(const ScoreColumns& sample, size_t rows, size_t bytes);
    void Clear();
    // Row p becomes the row that was at order[p].
    void Reorder(const std::vector<uint32_t>& order);

    const TextColumn& Names() const { return *names_; }
    const SharedColumn& SharedNames() const { return names_; }
    const TextColumn& Marks() const { return marks_; }
    const ColumnVector<int>& UrutanAwal() const { return urutanAwal_; }
    const ColumnVector<double>& SkorAkhir() const { return skorAkhir_; }

  private:
    friend class TDataSkor;  // scoring writes the columns in place
    SharedColumn names_;
    TextColumn marks_;
    ColumnVector<int> urutanAwal_;
    ColumnVector<int> jumBetul_;
    ColumnVector<int> jumSalah_;
    ColumnVector<int> jumBlank_;
    ColumnVector<double> skorDibobot_;
    ColumnVector<double> skorAkhir_;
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
    // Which items the scores counted: set by Calculate from the raw answer
    // set's rules, and read by every analysis.
    ItemCounting Counting;

    void Reset() override;
    std::unique_ptr<TData> NewEmpty() const override;
    void TakeFrom(TData& loaded) override;

    int AddItem(const SubjectScore& row) {
        items_->Add(row);
        return items_->Count() - 1;
    }
    SubjectScore Items(long long index) const { return (*items_)[index]; }
    int Count() const { return items_->Count(); }
    const ScoreColumns& List() const { return *items_; }
    ScoreColumns& List() { return *items_; }
    // The rows as they are now, for a table that must keep its order
    // whatever later sorts or rescoring do to the list.
    std::shared_ptr<const ScoreColumns> Snapshot() const { return items_; }

    // Rescores every subject when the raw answers say so; otherwise only the
    // item counting is taken again from the rules. On success the rows are in raw-data order.
    void Calculate(TDataMentah& raw, TAnalButirSoal& analyses);
    // SkorDibobot = BobotBetul * JumBetul + BobotSalah * JumSalah for the
    // first `subjects` rows (the raw answer set's JumSubyek).
    void ApplyWeights(int subjects);
    void ComputeMeanAndSD();
    // True: raw-data order (UrutanAwal ascending). False: score order
    // (SkorAkhir descending, equal scores by UrutanAwal ascending).
    void Sort(bool rawOrder);

  private:
    // Shared with the snapshots a table may hold: a sort while one is held
    // puts the list into new columns and leaves the snapshot as it was.
    std::shared_ptr<ScoreColumns> items_ = std::make_shared<ScoreColumns>();
};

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
    void Add(std::string_view marks);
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
