#include "core/Rasch.h"

#include <Eigen/Cholesky>
#include <Eigen/Core>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <numeric>

#include "core/DataSkor.h"
#include "core/Errors.h"

namespace nilara {
namespace {

using Real = long double;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Elementary symmetric functions gamma_0 ... gamma_k of eps by the summation
// algorithm, leaving out the items `skipA` and `skipB` (or none: -1). Every
// term is positive, so nothing cancels; long double's exponent range keeps
// gamma finite for thousands of items.
std::vector<Real> Esf(const std::vector<Real>& eps, int skipA = -1, int skipB = -1) {
    std::vector<Real> g(eps.size() + 1, 0.0L);
    g[0] = 1.0L;
    size_t used = 0;
    for (size_t m = 0; m < eps.size(); ++m) {
        if (static_cast<int>(m) == skipA || static_cast<int>(m) == skipB) continue;
        ++used;
        for (size_t r = used; r >= 1; --r) g[r] += eps[m] * g[r - 1];
    }
    return g;
}

// One pass over the rows: every row's score over `cols` and, per score,
// how many of its subjects got each column right.
struct ScoreCounts {
    std::vector<long long> Subjects;  // per score 0 ... k
    std::vector<long long> Right;     // (k + 1) x k, row = score
    long long Right1(int score, int item, int k) const {
        return Right[static_cast<size_t>(score) * k + item];
    }
};

ScoreCounts CountScores(const TextColumn& marks, const std::vector<int>& cols,
                        ColumnVector<int>& scores) {
    const int k = static_cast<int>(cols.size());
    ScoreCounts counts;
    counts.Subjects.assign(k + 1, 0);
    counts.Right.assign(static_cast<size_t>(k + 1) * k, 0);
    std::vector<int> right(k);
    const size_t rows = marks.Count();
    scores.resize(rows);
    for (size_t v = 0; v < rows; ++v) {
        const std::string_view row = marks[v];
        int score = 0;
        for (int j = 0; j < k; ++j) {
            const size_t c = static_cast<size_t>(cols[j]);
            if (c < row.size() && row[c] == '1') right[score++] = j;
        }
        scores[v] = score;
        ++counts.Subjects[score];
        long long* line = counts.Right.data() + static_cast<size_t>(score) * k;
        for (int i = 0; i < score; ++i) ++line[right[i]];
    }
    return counts;
}

struct Estimate {
    std::vector<double> Difficulty;
    std::vector<double> Se;
    double LogLik = 0;
};

// Newton on the conditional likelihood. The information matrix has the
// all-ones vector as its null space; adding 1 1' makes it positive definite
// without changing the step (the gradient sums to 0), and the covariance
// under the sum-to-zero constraint is then (I + 1 1')^-1 - 1 1' / k^2.
Estimate ConditionalML(const std::vector<long long>& right, const std::vector<long long>& nr) {
    // The sums are taken in long double; the information matrix, well
    // conditioned once 1 1' is added, is factored in double.
    using Matrix = Eigen::MatrixXd;
    using Vector = Eigen::VectorXd;
    const int k = static_cast<int>(right.size());
    long long n = 0;
    for (int r = 1; r < k; ++r) n += nr[r];

    std::vector<Real> b(k);
    for (int j = 0; j < k; ++j)
        b[j] = std::log(static_cast<Real>(n - right[j]) / static_cast<Real>(right[j]));
    const Real mean0 = std::accumulate(b.begin(), b.end(), 0.0L) / k;
    for (Real& x : b) x -= mean0;

    // Items with the same total have the same estimate: they share one
    // group, whose first-order gamma is computed once and whose members'
    // estimates are kept exactly equal.
    std::vector<int> group(k), first;
    for (int j = 0; j < k; ++j) {
        int g = 0;
        while (g < static_cast<int>(first.size()) && right[first[g]] != right[j]) ++g;
        if (g == static_cast<int>(first.size())) first.push_back(j);
        group[j] = g;
    }
    const int groups = static_cast<int>(first.size());
    std::vector<int> members(groups, 0);
    for (int j = 0; j < k; ++j) ++members[group[j]];

    Matrix info(k, k);
    Vector grad(k);
    std::vector<Real> eps(k), gamma, u(groups), sameGroup(groups);
    std::vector<std::vector<Real>> without(groups);
    Eigen::MatrixXd weighted(std::max(k - 1, 1), k);
    const auto evaluate = [&] {
        for (int j = 0; j < k; ++j) eps[j] = std::exp(-b[j]);
        gamma = Esf(eps);
        for (int g = 0; g < groups; ++g) {
            without[g] = Esf(eps, first[g]);
            // sum over scores of n_r gamma^(i)_(r-1) / gamma_r: the pair
            // terms of two groups follow from these by one difference
            u[g] = 0;
            for (int r = 2; r < k; ++r) u[g] += nr[r] * without[g][r - 1] / gamma[r];
            sameGroup[g] = 0;
            if (members[g] > 1) {
                int other = 0;
                while (other == first[g] || group[other] != g) ++other;
                const std::vector<Real> both = Esf(eps, first[g], other);
                for (int r = 2; r < k; ++r) sameGroup[g] += nr[r] * both[r - 2] / gamma[r];
            }
        }
        for (int i = 0; i < k; ++i) {
            Real g = -static_cast<Real>(right[i]), variance = 0;
            for (int r = 1; r < k; ++r) {
                const Real pi = eps[i] * without[group[i]][r - 1] / gamma[r];
                g += nr[r] * pi;
                variance += nr[r] * pi * (1 - pi);
                weighted(r - 1, i) = static_cast<double>(std::sqrt(static_cast<Real>(nr[r])) * pi);
            }
            grad(i) = static_cast<double>(g);
            info(i, i) = static_cast<double>(variance);
        }
        // Cov(x_i, x_j | r) = eps_i eps_j gamma^(ij)_(r-2) / gamma_r - pi_ri pi_rj;
        // gamma^(i)_m - gamma^(j)_m = (eps_j - eps_i) gamma^(ij)_(m-1).
        const Eigen::MatrixXd products = weighted.transpose() * weighted;
        for (int i = 0; i < k; ++i) {
            for (int j = i + 1; j < k; ++j) {
                const int gi = group[i], gj = group[j];
                Real both;
                if (gi == gj) {
                    both = eps[i] * eps[j] * sameGroup[gi];
                } else {
                    const Real gap = eps[j] - eps[i];
                    if (std::fabs(gap) > 1e-7L * std::max(eps[i], eps[j])) {
                        both = eps[i] * eps[j] * (u[gi] - u[gj]) / gap;
                    } else {
                        const std::vector<Real> pair = Esf(eps, i, j);
                        both = 0;
                        for (int r = 2; r < k; ++r) both += nr[r] * pair[r - 2] / gamma[r];
                        both *= eps[i] * eps[j];
                    }
                }
                info(i, j) = info(j, i) = static_cast<double>(both) - products(i, j);
            }
        }
        info.array() += 1.0;
    };

    // Near the answer each step squares the error: after a step below 1e-8
    // the next would be below 1e-15, so the information and gamma of this
    // point serve the SEs and the log-likelihood.
    bool converged = false;
    for (int iteration = 0; iteration < 200 && !converged; ++iteration) {
        evaluate();
        Vector step = info.llt().solve(grad);
        Real largest = step.cwiseAbs().maxCoeff();
        if (!std::isfinite(static_cast<double>(largest))) break;
        // Far from the answer a full step can overshoot; a logit at a time
        // keeps the iteration in the region where Newton converges.
        const Real scale = largest > 1 ? 1 / largest : 1;
        std::vector<Real> sum(groups, 0.0L);
        for (int j = 0; j < k; ++j) sum[group[j]] += b[j] + scale * step(j);
        for (int j = 0; j < k; ++j) b[j] = sum[group[j]] / members[group[j]];
        converged = largest < 1e-8L;
    }
    if (!converged) throw CalculationError("Estimasi model Rasch tidak konvergen.");

    Estimate e;
    const Matrix cov = info.llt().solve(Matrix::Identity(k, k));
    const Real mean = std::accumulate(b.begin(), b.end(), 0.0L) / k;
    Real loglik = 0;
    for (int j = 0; j < k; ++j) {
        e.Difficulty.push_back(static_cast<double>(b[j] - mean));
        e.Se.push_back(std::sqrt(cov(j, j) - 1.0 / (double(k) * k)));
        loglik -= right[j] * b[j];
    }
    for (int r = 1; r < k; ++r) loglik -= nr[r] * std::log(gamma[r]);
    e.LogLik = static_cast<double>(loglik);
    return e;
}

// Wilson-Hilferty: a mean square with the given variance to a unit normal.
double CubeRootT(double msq, double variance) {
    if (!(variance > 0) || !std::isfinite(msq)) return kNaN;
    const double q = std::sqrt(variance);
    return (std::cbrt(msq) - 1) * (3 / q) + q / 3;
}

// (variance - mean squared SE) / variance over weighted values.
double SeparationReliability(const std::vector<double>& value, const std::vector<double>& se,
                             const std::vector<long long>& weight) {
    long double n = 0, sum = 0, sumSe = 0;
    for (size_t i = 0; i < value.size(); ++i) {
        n += weight[i];
        sum += weight[i] * static_cast<long double>(value[i]);
        sumSe += weight[i] * static_cast<long double>(se[i]) * se[i];
    }
    if (n < 2) return kNaN;
    const long double mean = sum / n;
    long double ss = 0;
    for (size_t i = 0; i < value.size(); ++i) {
        const long double d = value[i] - mean;
        ss += weight[i] * d * d;
    }
    const long double variance = ss / (n - 1);
    if (!(variance > 0)) return kNaN;
    return static_cast<double>((variance - sumSe / n) / variance);
}

// The user scale over the score table; false without one (or when the
// measures do not spread).
bool ScaleOf(const RaschResult& r, const std::vector<long long>& subjects, const RaschScale& scale,
             LinearScale& out) {
    const std::vector<RaschScoreRow>& table = r.ScoreTable;
    double from = 0, spread = 0;
    switch (scale.Type) {
        case RaschScale::Kind::None:
            return false;
        case RaschScale::Kind::Range:
            from = table.front().Measure;
            spread = table.back().Measure - from;
            if (!(spread > 0)) return false;
            out.Slope = (scale.B - scale.A) / spread;
            out.Intercept = scale.A - out.Slope * from;
            return true;
        case RaschScale::Kind::MeanSd:
            break;
    }
    // Every subject, the extreme ones at their rule's measure.
    long double n = 0, sum = 0, squares = 0;
    for (size_t s = 0; s < table.size(); ++s) {
        n += subjects[s];
        sum += subjects[s] * static_cast<long double>(table[s].Measure);
    }
    if (n < 2) return false;
    const long double mean = sum / n;
    for (size_t s = 0; s < table.size(); ++s)
        squares += subjects[s] * (table[s].Measure - mean) * (table[s].Measure - mean);
    spread = static_cast<double>(std::sqrt(squares / (n - 1)));
    if (!(spread > 0)) return false;
    out.Slope = scale.B / spread;
    out.Intercept = scale.A - out.Slope * static_cast<double>(mean);
    return true;
}

}  // namespace

unsigned RaschFlags(const RaschFit& fit, const RaschOptions& o) {
    unsigned flags = 0;
    const auto outside = [&](double msq) { return msq < o.MnsqLow || msq > o.MnsqHigh; };
    if (outside(fit.InfitMsq)) flags |= kRaschInfitMsq;
    if (outside(fit.OutfitMsq)) flags |= kRaschOutfitMsq;
    if (std::fabs(fit.InfitT) > o.TLimit) flags |= kRaschInfitT;
    if (std::fabs(fit.OutfitT) > o.TLimit) flags |= kRaschOutfitT;
    return flags;
}

std::vector<std::string> RaschFlagNames(unsigned flags) {
    std::vector<std::string> names;
    for (unsigned bit = 0; bit < std::size(kRaschFlagTexts); ++bit)
        if (flags & (1u << bit)) names.emplace_back(kRaschFlagTexts[bit].Code);
    return names;
}

RaschMeasure MeasureOfScore(const std::vector<double>& difficulties, double score) {
    const double k = static_cast<double>(difficulties.size());
    const double mean = std::accumulate(difficulties.begin(), difficulties.end(), 0.0) / k;
    double theta = std::log(score / (k - score)) + mean;
    double information = 0;
    for (int iteration = 0; iteration < 200; ++iteration) {
        double expected = 0;
        information = 0;
        for (double b : difficulties) {
            const double p = 1 / (1 + std::exp(b - theta));
            expected += p;
            information += p * (1 - p);
        }
        const double step = std::clamp((score - expected) / information, -1.0, 1.0);
        theta += step;
        if (std::fabs(step) < 1e-13) break;
    }
    information = 0;
    for (double b : difficulties) {
        const double p = 1 / (1 + std::exp(b - theta));
        information += p * (1 - p);
    }
    return {theta, 1 / std::sqrt(information)};
}

RaschResult EstimateRasch(const ScoreColumns& rows, int items, const std::vector<int>& columns,
                          const RaschOptions& options) {
    RaschResult result;
    result.N = rows.Count();
    std::vector<int> cols = columns;
    if (cols.empty()) {
        cols.resize(std::max(items, 0));
        std::iota(cols.begin(), cols.end(), 0);
    }
    std::sort(cols.begin(), cols.end());
    cols.erase(std::unique(cols.begin(), cols.end()), cols.end());
    cols.erase(std::remove_if(cols.begin(), cols.end(), [&](int c) { return c < 0 || c >= items; }),
               cols.end());

    const TextColumn& marks = rows.Marks();
    ScoreCounts counts = CountScores(marks, cols, result.PersonScore);
    // The share right over every subject, before any column is dropped.
    std::vector<double> share(items, 0.0);
    for (size_t j = 0; j < cols.size(); ++j) {
        long long right = 0;
        const int k = static_cast<int>(cols.size());
        for (int r = 0; r <= k; ++r) right += counts.Right1(r, static_cast<int>(j), k);
        share[cols[j]] = result.N > 0 ? static_cast<double>(right) / result.N : kNaN;
    }

    std::vector<long long> right;
    long long inFit = 0;
    for (;;) {
        const int k = static_cast<int>(cols.size());
        inFit = 0;
        for (int r = 1; r < k; ++r) inFit += counts.Subjects[r];
        right.assign(k, 0);
        std::vector<int> kept;
        for (int j = 0; j < k; ++j) {
            for (int r = 1; r < k; ++r) right[j] += counts.Right1(r, j, k);
            if (inFit > 0 && (right[j] == 0 || right[j] == inFit))
                result.Dropped.push_back(cols[j]);
            else
                kept.push_back(cols[j]);
        }
        if (static_cast<int>(kept.size()) == k || kept.size() < 2) {
            if (kept.size() < 2) cols.clear();
            break;
        }
        cols = kept;
        counts = CountScores(marks, cols, result.PersonScore);
    }
    std::sort(result.Dropped.begin(), result.Dropped.end());

    const int k = static_cast<int>(cols.size());
    if (k < 2) {
        result.Message = "Kurang dari dua butir yang dapat diestimasi: model Rasch tidak dihitung.";
        result.PersonScore.clear();
        return result;
    }
    if (inFit == 0) {
        result.Message =
            "Semua subyek mendapat skor ekstrem (nol atau penuh): model Rasch tidak dihitung.";
        result.PersonScore.clear();
        return result;
    }
    result.K = k;
    result.InFit = inFit;

    const Estimate est = ConditionalML(right, counts.Subjects);
    result.LogLik = est.LogLik;

    // The score-to-measure table.
    for (int r = 0; r <= k; ++r) {
        const bool extreme = r == 0 || r == k;
        const double at = r == 0 ? options.ExtremeOffset : r == k ? k - options.ExtremeOffset : r;
        const RaschMeasure m = MeasureOfScore(est.Difficulty, at);
        result.ScoreTable.push_back({r, m.Measure, m.Se, extreme});
    }

    // Per score r and item j: the model's P, its variance W, and the
    // fourth central moment C, for the residual sums.
    const size_t cells = static_cast<size_t>(k + 1) * k;
    std::vector<double> prob(cells), var(cells), moment4(cells);
    for (int r = 1; r < k; ++r) {
        for (int j = 0; j < k; ++j) {
            const double p = 1 / (1 + std::exp(est.Difficulty[j] - result.ScoreTable[r].Measure));
            const size_t c = static_cast<size_t>(r) * k + j;
            prob[c] = p;
            var[c] = p * (1 - p);
            moment4[c] = var[c] * (p * p * p + (1 - p) * (1 - p) * (1 - p));
        }
    }

    // Items: a subject's squared residual is x (1 - 2P) + P^2, so the sums
    // over subjects need only the right answers per score.
    const double n = static_cast<double>(inFit);
    for (int j = 0; j < k; ++j) {
        double squares = 0, standardised = 0, variance = 0, outfitVar = 0, infitVar = 0;
        for (int r = 1; r < k; ++r) {
            const size_t c = static_cast<size_t>(r) * k + j;
            const double nr = static_cast<double>(counts.Subjects[r]);
            const double x = static_cast<double>(counts.Right1(r, j, k));
            const double sq = x * (1 - 2 * prob[c]) + nr * prob[c] * prob[c];
            squares += sq;
            standardised += sq / var[c];
            variance += nr * var[c];
            outfitVar += nr * moment4[c] / (var[c] * var[c]);
            infitVar += nr * (moment4[c] - var[c] * var[c]);
        }
        RaschItem item;
        item.Item = cols[j];
        item.P = share[cols[j]];
        item.Difficulty = est.Difficulty[j];
        item.Se = est.Se[j];
        item.Fit.OutfitMsq = standardised / n;
        item.Fit.InfitMsq = squares / variance;
        item.Fit.OutfitT = CubeRootT(item.Fit.OutfitMsq, outfitVar / (n * n) - 1 / n);
        item.Fit.InfitT = CubeRootT(item.Fit.InfitMsq, infitVar / (variance * variance));
        item.Flags = RaschFlags(item.Fit, options);
        result.Items.push_back(item);
    }

    // Subjects: per score the parts every subject with it shares; per row
    // only the right answers add.
    struct ScoreParts {
        double SumP2 = 0, SumP2OverW = 0, SumW = 0, OutfitVar = 0, InfitVar = 0;
    };
    std::vector<ScoreParts> parts(k + 1);
    std::vector<double> rightTerm(cells), rightTermOverW(cells);
    for (int r = 1; r < k; ++r) {
        ScoreParts& s = parts[r];
        for (int j = 0; j < k; ++j) {
            const size_t c = static_cast<size_t>(r) * k + j;
            s.SumP2 += prob[c] * prob[c];
            s.SumP2OverW += prob[c] * prob[c] / var[c];
            s.SumW += var[c];
            s.OutfitVar += moment4[c] / (var[c] * var[c]);
            s.InfitVar += moment4[c] - var[c] * var[c];
            rightTerm[c] = 1 - 2 * prob[c];
            rightTermOverW[c] = rightTerm[c] / var[c];
        }
        s.OutfitVar = s.OutfitVar / (double(k) * k) - 1.0 / k;
        s.InfitVar /= s.SumW * s.SumW;
    }
    const size_t subjects = marks.Count();
    result.PersonFit.assign(subjects, RaschFit{kNaN, kNaN, kNaN, kNaN});
    for (size_t v = 0; v < subjects; ++v) {
        const int r = result.PersonScore[v];
        if (r == 0 || r == k) continue;
        const std::string_view row = marks[v];
        double squares = parts[r].SumP2, standardised = parts[r].SumP2OverW;
        const size_t base = static_cast<size_t>(r) * k;
        for (int j = 0; j < k; ++j) {
            const size_t c = static_cast<size_t>(cols[j]);
            if (c < row.size() && row[c] == '1') {
                squares += rightTerm[base + j];
                standardised += rightTermOverW[base + j];
            }
        }
        RaschFit& fit = result.PersonFit[v];
        fit.OutfitMsq = standardised / k;
        fit.InfitMsq = squares / parts[r].SumW;
        fit.OutfitT = CubeRootT(fit.OutfitMsq, parts[r].OutfitVar);
        fit.InfitT = CubeRootT(fit.InfitMsq, parts[r].InfitVar);
    }

    std::vector<double> measures, ses;
    std::vector<long long> weights;
    for (int r = 1; r < k; ++r) {
        measures.push_back(result.ScoreTable[r].Measure);
        ses.push_back(result.ScoreTable[r].Se);
        weights.push_back(counts.Subjects[r]);
    }
    result.PersonReliability = SeparationReliability(measures, ses, weights);
    result.ItemReliability =
        SeparationReliability(est.Difficulty, est.Se, std::vector<long long>(k, 1));
    result.Scaled = ScaleOf(result, counts.Subjects, options.Scale, result.Scale);
    return result;
}

}  // namespace nilara
