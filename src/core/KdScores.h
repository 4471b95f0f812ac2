// Sub-scores per KD: for each KD of the map its items, the mean and spread
// of the KD score, the class's daya serap (mean percent), KR-20 and the
// share of subjects who reached the KKM; for each subject the score,
// percent and ketuntasan per KD and the nilai (0-100) of the whole test.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/PetaKd.h"
#include "core/ResultTable.h"

namespace nilara {

class ScoreColumns;

// How an item counts: a voided item is left out everywhere, a credited one
// is right for every subject.
struct KdItemRule {
    bool Counts = true;
    bool Credited = false;
};

struct KdFigures {
    std::string Kode, Nama;
    std::vector<int> Butir;             // the map's items, ascending
    int K = 0;                          // of them, the items that count
    std::optional<double> Mean;         // of the KD score; absent without subjects
    std::optional<double> Sd;           // N - 1; absent for fewer than two subjects
    std::optional<double> MeanPercent;  // daya serap; absent when k = 0
    // k/(k-1) (1 - sum pq / variance), the variance over N as the test's
    // KR-20 takes it; absent for k < 2 or no variance.
    std::optional<double> Kr20;
    std::optional<double> Mastered;  // share (0-1) of subjects at or above the KKM
};

struct KdSubjectInput {
    int BobotBetul = 1;
    int BobotSalah = 0;
    std::vector<KdItemRule> Rules;  // per item; missing items count, uncredited
};

class KdResult {
  public:
    double Kkm = kDefaultKkm;
    std::vector<KdFigures> Kd;
    std::vector<int> Unmapped;  // items in no KD, ascending

    // Subjects in the raw data's order.
    size_t Subjects() const { return order_.size(); }
    int Subject(size_t s) const;  // 1-based place in the raw data
    std::string_view Name(size_t s) const;
    int Score(size_t s, size_t kd) const { return scores_[s * Kd.size() + kd]; }
    std::optional<double> Percent(size_t s, size_t kd) const;
    std::optional<bool> Mastered(size_t s, size_t kd) const;
    // The KDs (indices) the subject has not reached.
    std::vector<size_t> Remedial(size_t s) const;
    std::optional<double> Nilai(size_t s) const;
    std::optional<bool> Tuntas(size_t s) const;

    // The tables the windows, reports and files show: kKdTable, then
    // kKetuntasanTable (one row per subject, made as it is read from this
    // result, which it must not outlive). The notes write the KKM with
    // `separator`.
    std::vector<ResultTable> Tables(char separator = '.') const;

  private:
    friend KdResult ComputeKdScores(std::shared_ptr<const ScoreColumns> rows, int items,
                                    const std::vector<KdItem>& map, double kkm,
                                    const KdSubjectInput& input);
    std::shared_ptr<const ScoreColumns> rows_;
    std::vector<uint32_t> order_;  // raw place -> row of rows_
    std::vector<int> scores_;      // subject x KD
    // The nilai as a fraction num / den (den > 0), so that the KKM is met
    // exactly when 100 num >= KKM den; den 0: no nilai.
    std::vector<double> nilaiNum_;
    double nilaiDen_ = 0;
};

enum KdTableIndex { kKdTable, kKetuntasanTable };

// Throws CalculationError when the map names an item beyond `items`.
KdResult ComputeKdScores(std::shared_ptr<const ScoreColumns> rows, int items,
                         const std::vector<KdItem>& map, double kkm,
                         const KdSubjectInput& input = {});

}  // namespace nilara
