#include "core/KdScores.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/DataSkor.h"
#include "core/Messages.h"
#include "core/NumberText.h"

namespace nilara {

namespace {

// A figure that overflowed or divided by zero is no figure.
std::optional<double> Finite(long double value) {
    return std::isfinite(value) ? std::optional<double>(static_cast<double>(value)) : std::nullopt;
}

// Reached: 100 score / k >= KKM, decided on the fraction itself.
bool Reached(long double num, long double den, double kkm) {
    return 100 * num >= static_cast<long double>(kkm) * den;
}

}  // namespace

int KdResult::Subject(size_t s) const {
    return (*rows_)[order_[s]].UrutanAwal + 1;
}

std::string_view KdResult::Name(size_t s) const {
    return (*rows_)[order_[s]].Nama;
}

std::optional<double> KdResult::Percent(size_t s, size_t kd) const {
    const int k = Kd[kd].K;
    if (k == 0) return std::nullopt;
    return static_cast<double>(100.0L * Score(s, kd) / k);
}

std::optional<bool> KdResult::Mastered(size_t s, size_t kd) const {
    const int k = Kd[kd].K;
    if (k == 0) return std::nullopt;
    return Reached(Score(s, kd), k, Kkm);
}

std::vector<size_t> KdResult::Remedial(size_t s) const {
    std::vector<size_t> kds;
    for (size_t kd = 0; kd < Kd.size(); ++kd)
        if (Mastered(s, kd) == false) kds.push_back(kd);
    return kds;
}

std::optional<double> KdResult::Nilai(size_t s) const {
    if (nilaiDen_ <= 0) return std::nullopt;
    return static_cast<double>(100.0L * nilaiNum_[s] / nilaiDen_);
}

std::optional<bool> KdResult::Tuntas(size_t s) const {
    if (nilaiDen_ <= 0) return std::nullopt;
    return Reached(nilaiNum_[s], nilaiDen_, Kkm);
}

KdResult ComputeKdScores(std::shared_ptr<const ScoreColumns> rows, int items,
                         const std::vector<KdItem>& map, double kkm, const KdSubjectInput& input) {
    KdResult result;
    result.Kkm = kkm;
    result.rows_ = rows;
    const std::vector<KdGroup> groups = GroupByKd(map);
    const size_t kds = groups.size();

    // Per item: its KD (or -1), whether it counts, whether it is credited.
    const size_t n = static_cast<size_t>(std::max(items, 0));
    std::vector<int> kdOf(n, -1);
    std::vector<char> counts(n, 1), credited(n, 0);
    for (size_t i = 0; i < n && i < input.Rules.size(); ++i) {
        counts[i] = input.Rules[i].Counts;
        credited[i] = input.Rules[i].Counts && input.Rules[i].Credited;
    }
    for (size_t g = 0; g < kds; ++g) {
        KdFigures figures;
        figures.Kode = groups[g].Kode;
        figures.Nama = groups[g].Nama;
        figures.Butir = groups[g].Butir;
        for (int item : groups[g].Butir) {
            if (item < 1 || item > items)
                throw CalculationError(
                    FormatMessage(msg::kKdItemBeyondTest, {FormatInt(item), FormatInt(items)}));
            kdOf[static_cast<size_t>(item - 1)] = static_cast<int>(g);
            figures.K += counts[static_cast<size_t>(item - 1)];
        }
        result.Kd.push_back(std::move(figures));
    }
    for (size_t i = 0; i < n; ++i)
        if (kdOf[i] < 0) result.Unmapped.push_back(static_cast<int>(i + 1));

    const ScoreColumns& list = *rows;
    const size_t subjects = static_cast<size_t>(list.Count());
    result.order_.resize(subjects);
    std::iota(result.order_.begin(), result.order_.end(), 0u);
    std::stable_sort(result.order_.begin(), result.order_.end(), [&](uint32_t a, uint32_t b) {
        return list.UrutanAwal()[a] < list.UrutanAwal()[b];
    });

    // The nilai: right answers over the items that count, or with weights
    // set the weighted score over its maximum.
    const bool weighted = input.BobotBetul != 1 || input.BobotSalah != 0;
    const long long counted = std::count(counts.begin(), counts.end(), 1);
    result.nilaiDen_ = static_cast<double>(weighted ? input.BobotBetul * counted : counted);
    result.nilaiNum_.resize(subjects);
    result.scores_.assign(subjects * kds, 0);
    std::vector<long long> rightPerItem(n, 0);
    for (size_t s = 0; s < subjects; ++s) {
        const std::string_view marks = list[result.order_[s]].SkorButir;
        long long right = 0, wrong = 0;
        int* scores = result.scores_.data() + s * kds;
        for (size_t i = 0; i < n; ++i) {
            if (!counts[i]) continue;
            const char mark = i < marks.size() ? marks[i] : '*';
            const bool isRight = credited[i] || mark == '1';
            right += isRight;
            wrong += !isRight && mark == '-';
            rightPerItem[i] += isRight;
            if (kdOf[i] >= 0) scores[kdOf[i]] += isRight;
        }
        result.nilaiNum_[s] = static_cast<double>(
            weighted ? input.BobotBetul * right + input.BobotSalah * wrong : right);
    }

    const long double count = static_cast<long double>(subjects);
    for (size_t g = 0; g < kds; ++g) {
        KdFigures& kd = result.Kd[g];
        if (subjects == 0) continue;
        long double sum = 0;
        long long reached = 0;
        for (size_t s = 0; s < subjects; ++s) {
            const int score = result.scores_[s * kds + g];
            sum += score;
            reached += Reached(score, kd.K, kkm);
        }
        const long double mean = sum / count;
        long double m2 = 0;
        for (size_t s = 0; s < subjects; ++s) {
            const long double d = result.scores_[s * kds + g] - mean;
            m2 += d * d;
        }
        kd.Mean = Finite(mean);
        if (subjects >= 2) kd.Sd = Finite(std::sqrt(m2 / (count - 1)));
        if (kd.K == 0) continue;
        kd.MeanPercent = Finite(100 * mean / kd.K);
        kd.Mastered = Finite(reached / count);
        const long double variance = m2 / count;
        if (kd.K >= 2 && variance > 0) {
            long double sumPQ = 0;
            for (int item : kd.Butir) {
                const size_t i = static_cast<size_t>(item - 1);
                if (!counts[i]) continue;
                const long double p = rightPerItem[i] / count;
                sumPQ += p * (1 - p);
            }
            const long double k = kd.K;
            kd.Kr20 = Finite(k / (k - 1) * (1 - sumPQ / variance));
        }
    }
    return result;
}

}  // namespace nilara
