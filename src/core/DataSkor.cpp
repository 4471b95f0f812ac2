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

SubjectScore ScoreColumns::operator[](long long index) const {
    if (index < 0 || index >= Count()) throw ListIndexError(index);
    const auto i = static_cast<size_t>(index);
    SubjectScore row;
    row.UrutanAwal = urutanAwal_[i];
    row.Nama = (*names_)[i];
    row.JumBetul = jumBetul_[i];
    row.JumSalah = jumSalah_[i];
    row.JumBlank = jumBlank_[i];
    row.SkorDibobot = skorDibobot_[i];
    row.SkorAkhir = skorAkhir_[i];
    row.SkorButir = marks_[i];
    return row;
}

void ScoreColumns::Add(const SubjectScore& row) {
    names_.Edit().Append(row.Nama);
    marks_.Append(row.SkorButir);
    urutanAwal_.push_back(row.UrutanAwal);
    jumBetul_.push_back(row.JumBetul);
    jumSalah_.push_back(row.JumSalah);
    jumBlank_.push_back(row.JumBlank);
    skorDibobot_.push_back(row.SkorDibobot);
    skorAkhir_.push_back(row.SkorAkhir);
}

void ScoreColumns::Set(long long index, const SubjectScore& row) {
    (void)(*this)[index];
    const auto i = static_cast<size_t>(index);
    names_.Edit().Replace(i, row.Nama);
    marks_.Replace(i, row.SkorButir);
    urutanAwal_[i] = row.UrutanAwal;
    jumBetul_[i] = row.JumBetul;
    jumSalah_[i] = row.JumSalah;
    jumBlank_[i] = row.JumBlank;
    skorDibobot_[i] = row.SkorDibobot;
    skorAkhir_[i] = row.SkorAkhir;
}

namespace {

template <class T>
void AppendAll(ColumnVector<T>& to, const ColumnVector<T>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

template <class T>
void Gather(ColumnVector<T>& column, const std::vector<uint32_t>& order) {
    ColumnVector<T> out(order.size());
    for (size_t p = 0; p < order.size(); ++p) out[p] = column[order[p]];
    column.swap(out);
}

}  // namespace

void ScoreColumns::Append(const ScoreColumns& rows) {
    names_.Edit().Append(*rows.names_);
    marks_.Append(rows.marks_);
    AppendAll(urutanAwal_, rows.urutanAwal_);
    AppendAll(jumBetul_, rows.jumBetul_);
    AppendAll(jumSalah_, rows.jumSalah_);
    AppendAll(jumBlank_, rows.jumBlank_);
    AppendAll(skorDibobot_, rows.skorDibobot_);
    AppendAll(skorAkhir_, rows.skorAkhir_);
}

void ScoreColumns::ReserveLike(const ScoreColumns& sample, size_t rows, size_t bytes) {
    names_.Edit().ReserveLike(*sample.names_, rows, bytes);
    marks_.ReserveLike(sample.marks_, rows, bytes);
    for (auto* column : {&urutanAwal_, &jumBetul_, &jumSalah_, &jumBlank_}) column->reserve(rows);
    for (auto* column : {&skorDibobot_, &skorAkhir_}) column->reserve(rows);
}

void ScoreColumns::Clear() {
    *this = ScoreColumns();
}

void ScoreColumns::Reorder(const std::vector<uint32_t>& order) {
    // One column at a time, so that at most one column is held twice (the
    // item scores, the largest, are permuted in place).
    TextColumn names = names_->Gathered(order);
    names_.Reset();
    names_.Edit() = std::move(names);
    marks_.Reorder(order);
    for (auto* column : {&urutanAwal_, &jumBetul_, &jumSalah_, &jumBlank_}) Gather(*column, order);
    for (auto* column : {&skorDibobot_, &skorAkhir_}) Gather(*column, order);
}

TDataSkor::TDataSkor() {
    OrderNumber = 1;
    Reset();
}

void TDataSkor::Reset() {
    if (items_.use_count() > 1)
        items_ = std::make_shared<ScoreColumns>();
    else
        items_->Clear();
    Rata2 = 0;
    SD = 0;
    IsUrutkanBerdSkor = false;
    JumButir = 0;
    BobotBetul = 1;
    BobotSalah = 0;
    Counting = {};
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
    Counting = other.Counting;
    std::swap(items_, other.items_);
}

namespace {

// One subject's item scores into `marks` (the key's length): each answer
// against the key (upper case) or its lower-case form. Returns the right and
// blank counts.
std::pair<int, int> ScoreSubject(std::string_view jwb, const std::string& key,
                                 const std::string& keyLower, char* marks) {
    const size_t items = key.size();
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
    return {right, blank};
}

// An item whose rule overrides its key: the marks of these few items are
// set again after the plain scoring.
struct RuledItem {
    size_t k = 0;
    ItemStatus status = ItemStatus::Key;
    std::string keys;  // upper case, for ItemStatus::Keys
};

std::vector<RuledItem> RuledItems(const ItemRules& rules, const ItemCounting& counting,
                                  size_t items) {
    std::vector<RuledItem> ruled;
    for (size_t k = 0; k < items; ++k) {
        const ItemStatus status = counting.Of(k);
        if (status != ItemStatus::Key)
            ruled.push_back({k, status, rules.Of(static_cast<int>(k + 1)).Keys});
    }
    return ruled;
}

// Sets the marks of the ruled items and moves the counts with them.
void ApplyRules(const std::vector<RuledItem>& ruled, std::string_view jwb, char* marks, int& right,
                int& blank, int& dropped) {
    for (const RuledItem& item : ruled) {
        char& mark = marks[item.k];
        right -= mark == '1';
        blank -= mark == '*';
        switch (item.status) {
            case ItemStatus::Credit:
                mark = '1';
                break;
            case ItemStatus::Drop:
                mark = kDroppedMark;
                break;
            default: {
                const char answer = jwb.empty() ? '*' : AnswerAt(jwb, item.k);
                const char upper = UpperAscii(answer);
                if (upper >= 'A' && upper <= 'Z' && item.keys.find(upper) != std::string::npos)
                    mark = '1';
                else
                    mark = (answer == '*' || answer == '#') ? '*' : '-';
            }
        }
        right += mark == '1';
        blank += mark == '*';
        dropped += mark == kDroppedMark;
    }
}

}  // namespace

void TDataSkor::Calculate(TDataMentah& raw, TAnalButirSoal& analyses) {
    if (!raw.IsNeedRecalc) {
        Counting = raw.Rules.Counting(JumButir);
        return;
    }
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
        Counting = raw.Rules.Counting(JumButir);
        const std::vector<RuledItem> ruled = RuledItems(raw.Rules, Counting, items);

        // Every subject is scored on its own, straight into the columns, so
        // a long list is scored in two halves side by side, in raw order.
        const int subjects = std::clamp(raw.JumSubyek, 0, raw.Count());
        const auto n = static_cast<size_t>(subjects);
        ScoreColumns& c = *items_;
        // The names are the answers' own, shared until either list changes.
        c.names_.ShareFrom(raw.List().SharedNames());
        if (n < static_cast<size_t>(raw.Count())) c.names_.Edit().Truncate(n);
        c.marks_ = TextColumn::Fixed(items);
        char* const marks = c.marks_.AppendFixed(n);
        c.urutanAwal_.resize(n);
        c.jumBetul_.resize(n);
        c.jumSalah_.resize(n);
        c.jumBlank_.resize(n);
        c.skorDibobot_.resize(n);
        c.skorAkhir_.resize(n);
        const TextColumn& answers = raw.List().Answers();
        auto scoreRange = [&](long long first, long long end) {
            for (auto k = static_cast<size_t>(first); k < static_cast<size_t>(end); ++k) {
                auto [right, blank] = ScoreSubject(answers[k], key, keyLower, marks + k * items);
                int dropped = 0;
                if (!ruled.empty())
                    ApplyRules(ruled, answers[k], marks + k * items, right, blank, dropped);
                c.urutanAwal_[k] = static_cast<int>(k);
                c.jumBetul_[k] = right;
                c.jumSalah_[k] = static_cast<int>(items) - right - blank - dropped;
                c.jumBlank_[k] = blank;
                c.skorAkhir_[k] = right;
            }
        };
        RunInTwoHalves(subjects, scoreRange);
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
    ScoreColumns& c = *items_;
    const auto rows = static_cast<size_t>(std::clamp(subjects, 0, Count()));
    for (size_t k = 0; k < rows; ++k) {
        // 32-bit integer arithmetic, as the weights and counts are; wrapping
        // is done in unsigned to stay defined.
        const auto weighted = static_cast<std::int32_t>(
            static_cast<std::uint32_t>(BobotBetul) * static_cast<std::uint32_t>(c.jumBetul_[k]) +
            static_cast<std::uint32_t>(BobotSalah) * static_cast<std::uint32_t>(c.jumSalah_[k]));
        c.skorDibobot_[k] = weighted;
    }
    // A count beyond the rows fails where a loop over it would.
    if (subjects > Count()) throw ListIndexError(Count());
}

void TDataSkor::ComputeMeanAndSD() {
    const ColumnVector<double>& scores = items_->SkorAkhir();
    const size_t n = scores.size();
    if (n == 0) throw CalculationError(msg::kInvalidFloatOp);  // 0 / 0
    if (n == 1) {
        Rata2 = scores[0];
        SD = scores[0];
        return;
    }
    long double sum = 0;
    for (double x : scores) sum += x;
    Rata2 = sum / static_cast<long double>(n);
    long double squares = 0;
    for (double x : scores) squares += (Rata2 - x) * (Rata2 - x);
    SD = std::sqrt(squares / static_cast<long double>(n - 1));
}

namespace {

// Score order by counting, for the usual case of a list in raw-data order
// (UrutanAwal strictly ascending) whose scores are whole numbers from 0 to
// kMaxJumButir, as scoring leaves it. The order is then the same as the
// comparison sort's: scores descending, equal scores in their present,
// ascending UrutanAwal order. Returns false, with `order` untouched, when
// the list does not qualify.
bool CountingSortByScore(const ScoreColumns& rows, std::vector<uint32_t>& order) {
    const size_t n = static_cast<size_t>(rows.Count());
    const ColumnVector<int>& urutan = rows.UrutanAwal();
    const ColumnVector<double>& scores = rows.SkorAkhir();
    std::vector<std::uint32_t> place(n);  // each row's score
    std::vector<std::uint32_t> start(kMaxJumButir + 1, 0);
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && urutan[i] <= urutan[i - 1]) return false;
        const double score = scores[i];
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
    order.resize(n);
    for (size_t i = 0; i < n; ++i) order[start[place[i]]++] = static_cast<uint32_t>(i);
    return true;
}

}  // namespace

void TDataSkor::Sort(bool rawOrder) {
    const ColumnVector<int>& urutan = items_->UrutanAwal();
    const ColumnVector<double>& scores = items_->SkorAkhir();
    std::vector<uint32_t> order;
    if (rawOrder) {
        if (std::is_sorted(urutan.begin(), urutan.end())) return;
        order.resize(urutan.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<uint32_t>(i);
        std::sort(order.begin(), order.end(),
                  [&](uint32_t a, uint32_t b) { return urutan[a] < urutan[b]; });
    } else if (!CountingSortByScore(*items_, order)) {
        order.resize(urutan.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<uint32_t>(i);
        std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
            if (scores[a] != scores[b]) return scores[a] > scores[b];
            return urutan[a] < urutan[b];
        });
    }
    // A snapshot keeps the columns it has; the list goes on in new ones.
    if (items_.use_count() > 1) items_ = std::make_shared<ScoreColumns>(*items_);
    items_->Reorder(order);
}

void RightAnswerBlock::Add(std::string_view marks) {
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
    const TextColumn& marks = scores.List().Marks();
    end = std::min(end, scores.Count());
    RightAnswerBlock block(items);
    auto handOn = [&right](size_t k, unsigned count) { right[k] += count; };
    for (int p = std::max(first, 0); p < end; ++p) {
        block.Add(marks[static_cast<size_t>(p)]);
        if (block.Full()) block.Flush(handOn);
    }
    block.Flush(handOn);
    return right;
}

}  // namespace nilara
