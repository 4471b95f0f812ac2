#include "core/DataSkor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/AnalButirSoal.h"
#include "core/DataMentah.h"
#include "core/Limits.h"
#include "core/Messages.h"
#include "core/ResultRow.h"
#include "core/TwoHalves.h"

namespace nilara {

void TItemSkor::Reset() {
    Nama.clear();
    SkorButir.clear();
    SkorAkhir = 0;
}

TDataSkor::TDataSkor() {
    OrderNumber = 1;
    Reset();
}

void TDataSkor::Reset() {
    items_.Clear();
    Rata2 = 0;
    SD = 0;
    IsUrutkanBerdSkor = false;
    JumButir = 0;
    BobotBetul = 1;
    BobotSalah = 0;
}

std::unique_ptr<TData> TDataSkor::NewEmpty() const {
    return std::make_unique<TDataSkor>();
}

void TDataSkor::TakeFrom(TData& loaded) {
    auto& other = dynamic_cast<TDataSkor&>(loaded);
    Rata2 = other.Rata2;
    SD = other.SD;
    IsUrutkanBerdSkor = other.IsUrutkanBerdSkor;
    JumButir = other.JumButir;
    BobotBetul = other.BobotBetul;
    BobotSalah = other.BobotSalah;
    std::swap(items_, other.items_);
}

namespace {

// One subject's row: each answer against the key (upper case) or its
// lower-case form.
std::unique_ptr<TItemSkor> ScoreSubject(const TJawaban& answers, int k, const std::string& key,
                                        const std::string& keyLower) {
    const size_t items = key.size();
    auto row = std::make_unique<TItemSkor>();
    row->Nama = answers.Nama;
    row->UrutanAwal = k;
    row->SkorButir.resize(items);
    const std::string& jwb = answers.Jwb;
    char* marks = row->SkorButir.data();
    int right = 0, blank = 0;
    if (jwb.size() >= items) {
        // Without branches: right and wrong answers follow no
        // pattern, so a branch per answer would often be mispredicted.
        // The mark is "-" moved on to "1" for right, to "*" for blank.
        const char* given = jwb.data();
        const char* upper = key.data();
        const char* lower = keyLower.data();
        for (size_t i = 0; i < items; ++i) {
            const char answer = given[i];
            const int isRight = (answer == upper[i]) | (answer == lower[i]);
            const int isBlank = (1 - isRight) & ((answer == '*') | (answer == '#'));
            marks[i] = static_cast<char>('-' + isRight * ('1' - '-') + isBlank * ('*' - '-'));
            right += isRight;
            blank += isBlank;
        }
    } else {
        // An empty row stands for a blank on every item.
        const bool allBlank = jwb.empty();
        for (size_t i = 0; i < items; ++i) {
            const char answer = allBlank ? '*' : AnswerAt(jwb, i);
            if (UpperAscii(answer) == key[i]) {
                marks[i] = '1';
                ++right;
            } else if (answer == '*' || answer == '#') {
                marks[i] = '*';
                ++blank;
            } else {
                marks[i] = '-';
            }
        }
    }
    row->JumBetul = right;
    row->JumSalah = static_cast<int>(items) - right - blank;
    row->JumBlank = blank;
    row->SkorAkhir = right;
    return row;
}

}  // namespace

void TDataSkor::Calculate(TDataMentah& raw, TAnalButirSoal& analyses) {
    if (!raw.IsNeedRecalc) return;
    Reset();
    raw.IsNeedRecalc = false;
    analyses.SetNeedRecalc(true);
    try {
        if (raw.Kunci.empty()) throw CalculationError(msg::kKunciBelumDiisi);
        JumButir = raw.JumButir;
        const size_t items = static_cast<size_t>(std::max(JumButir, 0));

        // The key in upper case once, so the inner loop is a plain compare.
        std::string key(items, '#');
        for (size_t i = 0; i < items; ++i) key[i] = UpperAscii(AnswerAt(raw.Kunci, i));
        // The other answer that matches: the lower-case form of a key letter.
        std::string keyLower(key);
        for (char& c : keyLower) c = LowerAscii(c);

        // Every subject is scored on its own, so a long list is scored in two
        // halves side by side and the rows are added in raw order.
        const int subjects = std::clamp(raw.JumSubyek, 0, raw.Count());
        std::vector<std::unique_ptr<TItemSkor>> rows(static_cast<size_t>(subjects));
        auto scoreRange = [&](int first, int end) {
            for (int k = first; k < end; ++k)
                rows[k] = ScoreSubject(raw.Items(k), k, key, keyLower);
        };
        RunInTwoHalves(subjects, scoreRange);
        items_.Reserve(rows.size());
        for (auto& row : rows) items_.Add(std::move(row));
        // A count beyond the rows fails where a loop over it would.
        if (raw.JumSubyek > subjects) throw ListIndexError(subjects);
        ApplyWeights(raw.JumSubyek);
        ComputeMeanAndSD();
    } catch (...) {
        // A failed scoring leaves no scores that could pass for up to date.
        raw.IsNeedRecalc = true;
        throw;
    }
}

void TDataSkor::ApplyWeights(int subjects) {
    for (int k = 0; k < subjects; ++k) {
        TItemSkor& row = Items(k);
        // 32-bit integer arithmetic, as the weights and counts are; wrapping
        // is done in unsigned to stay defined.
        const auto weighted = static_cast<std::int32_t>(
            static_cast<std::uint32_t>(BobotBetul) * static_cast<std::uint32_t>(row.JumBetul) +
            static_cast<std::uint32_t>(BobotSalah) * static_cast<std::uint32_t>(row.JumSalah));
        row.SkorDibobot = weighted;
    }
}

void TDataSkor::ComputeMeanAndSD() {
    const auto& rows = items_.Entries();
    scoreCopy_.resize(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) scoreCopy_[i] = rows[i]->SkorAkhir;
    const size_t n = scoreCopy_.size();
    if (n == 0) throw CalculationError(msg::kInvalidFloatOp);  // 0 / 0
    if (n == 1) {
        Rata2 = scoreCopy_[0];
        SD = scoreCopy_[0];
        return;
    }
    long double sum = 0;
    for (double x : scoreCopy_) sum += x;
    Rata2 = sum / static_cast<long double>(n);
    long double squares = 0;
    for (double x : scoreCopy_) squares += (Rata2 - x) * (Rata2 - x);
    SD = std::sqrt(squares / static_cast<long double>(n - 1));
    // The copy is rebuilt by every computation: do not hold 8 bytes per
    // subject in between.
    std::vector<double>().swap(scoreCopy_);
}

namespace {

// Score order by counting, for the usual case of a list in raw-data order
// (UrutanAwal strictly ascending) whose scores are whole numbers from 0 to
// kMaxJumButir, as scoring leaves it. The order is then the same as the
// comparison sort's: scores descending, equal scores in their present,
// ascending UrutanAwal order. It needs no comparison that reads two rows
// scattered in memory. Returns false, with the list untouched, when the
// list does not qualify.
bool CountingSortByScore(std::vector<std::unique_ptr<TItemSkor>>& rows) {
    const size_t n = rows.size();
    std::vector<std::uint32_t> place(n);  // each row's score
    std::vector<std::uint32_t> start(kMaxJumButir + 1, 0);
    for (size_t i = 0; i < n; ++i) {
        const TItemSkor& row = *rows[i];
        if (i > 0 && row.UrutanAwal <= rows[i - 1]->UrutanAwal) return false;
        const double score = row.SkorAkhir;
        if (!(score >= 0 && score <= kMaxJumButir) || score != std::floor(score)) return false;
        place[i] = static_cast<std::uint32_t>(score);
        ++start[place[i]];
    }
    std::uint32_t next = 0;  // the highest score first
    for (int score = kMaxJumButir; score >= 0; --score) {
        const std::uint32_t count = start[score];
        start[score] = next;
        next += count;
    }
    // Every row straight to its place in a new list: one read in order and
    // one write each, where following the permutation's cycles jumped around.
    std::vector<std::unique_ptr<TItemSkor>> sorted(n);
    for (size_t i = 0; i < n; ++i) sorted[start[place[i]]++] = std::move(rows[i]);
    rows.swap(sorted);
    return true;
}

}  // namespace

void TDataSkor::Sort(bool rawOrder) {
    auto& rows = items_.Entries();
    if (rawOrder) {
        std::sort(rows.begin(), rows.end(),
                  [](const auto& a, const auto& b) { return a->UrutanAwal < b->UrutanAwal; });
    } else if (!CountingSortByScore(rows)) {
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            if (a->SkorAkhir != b->SkorAkhir) return a->SkorAkhir > b->SkorAkhir;
            return a->UrutanAwal < b->UrutanAwal;
        });
    }
}

void RightAnswerBlock::Add(const std::string& marks) {
    const size_t items = counts_.size();
    unsigned char* __restrict counts = counts_.data();
    if (marks.size() >= items) {
        const char* __restrict m = marks.data();
        for (size_t k = 0; k < items; ++k) counts[k] += m[k] == '1';
    } else {
        for (size_t k = 0; k < items; ++k) counts[k] += IsRight(marks, k);
    }
    ++rows_;
}

std::vector<long long> RightAnswersPerItem(const TDataSkor& scores, int first, int end) {
    const int items = std::max(scores.JumButir, 0);
    std::vector<long long> right(items, 0);
    const auto& rows = scores.List().Entries();
    end = std::min(end, static_cast<int>(rows.size()));
    RightAnswerBlock block(items);
    auto handOn = [&right](size_t k, unsigned count) { right[k] += count; };
    for (int p = std::max(first, 0); p < end; ++p) {
        PrefetchRowsAhead(rows, p);
        block.Add(rows[p]->SkorButir);
        if (block.Full()) block.Flush(handOn);
    }
    block.Flush(handOn);
    return right;
}

}  // namespace nilara
