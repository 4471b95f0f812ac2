// The Rasch estimation against figures recorded once from an independent
// conditional-ML fit in R, the degenerate data sets, and the fit sums
// against the plain residual formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numeric>
#include <ostream>
#include <random>

#include "core/Fixtures.h"
#include "core/Rasch.h"

using namespace nilara;
using nilara::test::FillScores;

namespace {

// 0/1 rows to item score strings ("1" right, "-" wrong).
std::vector<std::string> Marks(const std::vector<std::string>& binary) {
    std::vector<std::string> marks = binary;
    for (std::string& row : marks)
        for (char& c : row)
            if (c == '0') c = '-';
    return marks;
}

std::vector<std::string> ReadRows(const std::string& name) {
    std::ifstream in(std::string(NILARA_TEST_DATA) + "/rasch/" + name);
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) rows.push_back(line);
    return rows;
}

// The LSAT section 6 responses (1000 x 5) from their pattern frequencies.
std::vector<std::string> Lsat6() {
    const std::pair<const char*, int> patterns[] = {
        {"00000", 3},  {"00001", 6},   {"00010", 2},  {"00011", 11}, {"00100", 1},  {"00101", 1},
        {"00110", 3},  {"00111", 4},   {"01000", 1},  {"01001", 8},  {"01011", 16}, {"01101", 3},
        {"01110", 2},  {"01111", 15},  {"10000", 10}, {"10001", 29}, {"10010", 14}, {"10011", 81},
        {"10100", 3},  {"10101", 28},  {"10110", 15}, {"10111", 80}, {"11000", 16}, {"11001", 56},
        {"11010", 21}, {"11011", 173}, {"11100", 11}, {"11101", 61}, {"11110", 28}, {"11111", 298}};
    std::vector<std::string> rows;
    for (const auto& [pattern, count] : patterns) rows.insert(rows.end(), count, pattern);
    return rows;
}

RaschResult Fit(const std::vector<std::string>& binary, const RaschOptions& options = {}) {
    TDataSkor scores;
    const int items = static_cast<int>(binary.front().size());
    FillScores(scores, items, Marks(binary));
    return EstimateRasch(scores.List(), items, {}, options);
}

struct Reference {
    const char* name;
    std::vector<std::string> (*rows)();
    double loglik;
    std::vector<double> difficulty, se, measure, measureSe, outfit, infit, outfitT, infitT;
    double personReliability;
    // the first three subjects with a non-extreme score: their row index
    // and outfit, infit, outfit t, infit t
    std::vector<int> subjects;
    std::vector<std::vector<double>> subjectFit;
};

std::vector<std::string> Simulated() {
    return ReadRows("sim-150x8.txt");
}

const Reference kReferences[] = {
    {"simulated",
     Simulated,
     -381.3911169892,
     {-2.0139507015, -1.1424459043, -0.4093433117, -0.1007096627, 0.4123730446, 0.7709957422,
      0.8838173624, 1.5992634310},
     {0.2272743774, 0.1905248995, 0.1770531938, 0.1752929450, 0.1775444637, 0.1830893952,
      0.1855189912, 0.2088428217},
     {-2.3846538363, -1.3601057515, -0.6140307285, 0.0369861473, 0.6736441702, 1.3768337064,
      2.3325157033},
     {1.1523721015, 0.9136472683, 0.8258542311, 0.7951915937, 0.8082913581, 0.8820976004,
      1.1175060873},
     {0.9475134625, 0.7787825339, 1.0273107181, 1.0544521398, 1.1529559838, 0.6907048775,
      0.7588820086, 0.9005458448},
     {0.9429561979, 0.8208776169, 0.9575698509, 1.0420957326, 1.0843388000, 0.8552659365,
      0.8772214808, 0.9359020995},
     {-0.0597622158, -1.1475091406, 0.2394592663, 0.4483040757, 1.0645507705, -2.0223016544,
      -1.4261813977, -0.3033628878},
     {-0.3831750001, -1.8611863996, -0.4750011864, 0.5277939741, 0.9873178087, -1.6137556834,
      -1.3082461407, -0.4969635087},
     0.5340286964,
     {0, 1, 2},
     {{0.7227990014, 0.8748248615, -0.4427828356, -0.2184664607},
      {0.7100864763, 0.8716524813, -0.1564971086, -0.1172495598},
      {1.0591474059, 1.2174647149, 0.2902059984, 0.7549222603}}},
    {"lsat6",
     Lsat6,
     -1091.5696899823,
     {-1.2561279640, 0.4749071475, 1.2359806127, 0.1684100717, -0.6231698680},
     {0.1044056934, 0.0699170675, 0.0687776912, 0.0726194448, 0.0859174137},
     {-1.6015333704, -0.4743284230, 0.4808631440, 1.5999474182},
     {1.1810378998, 0.9897951432, 0.9873672460, 1.1768087028},
     {0.8007543460, 0.9577207047, 0.9494238868, 0.9437630777, 0.8720786720},
     {0.8277195224, 0.9679956539, 0.9727980268, 0.9540929674, 0.8952980072},
     {-1.8203439602, -1.1155285518, -1.2520326359, -1.2483065362, -1.6919312968},
     {-2.2933727265, -0.9918370746, -1.0325318955, -1.2358079283, -1.9035361342},
     -0.6646649488,
     {3, 4, 5},
     {{0.7444644269, 1.0276072652, 0.0694084970, 0.2565145143},
      {0.7444644269, 1.0276072652, 0.0694084970, 0.2565145143},
      {0.7444644269, 1.0276072652, 0.0694084970, 0.2565145143}}},
};

void PrintTo(const Reference& reference, std::ostream* os) {
    *os << reference.name;
}

class RaschReference : public ::testing::TestWithParam<Reference> {};

TEST_P(RaschReference, AgreesWithTheRecordedFit) {
    const Reference& ref = GetParam();
    const RaschResult r = Fit(ref.rows());
    ASSERT_EQ(r.Message, "");
    ASSERT_EQ(r.Items.size(), ref.difficulty.size());
    EXPECT_TRUE(r.Dropped.empty());
    EXPECT_NEAR(r.LogLik, ref.loglik, 1e-4);
    for (size_t j = 0; j < ref.difficulty.size(); ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(r.Items[j].Item, static_cast<int>(j));
        EXPECT_NEAR(r.Items[j].Difficulty, ref.difficulty[j], 1e-4);
        EXPECT_NEAR(r.Items[j].Se, ref.se[j], 2e-4);
        EXPECT_NEAR(r.Items[j].Fit.OutfitMsq, ref.outfit[j], 2e-4);
        EXPECT_NEAR(r.Items[j].Fit.InfitMsq, ref.infit[j], 2e-4);
        EXPECT_NEAR(r.Items[j].Fit.OutfitT, ref.outfitT[j], 2e-3);
        EXPECT_NEAR(r.Items[j].Fit.InfitT, ref.infitT[j], 2e-3);
    }
    ASSERT_EQ(r.ScoreTable.size(), ref.measure.size() + 2);
    for (size_t s = 0; s < ref.measure.size(); ++s) {
        SCOPED_TRACE(s + 1);
        EXPECT_FALSE(r.ScoreTable[s + 1].Extreme);
        EXPECT_NEAR(r.ScoreTable[s + 1].Measure, ref.measure[s], 1e-4);
        EXPECT_NEAR(r.ScoreTable[s + 1].Se, ref.measureSe[s], 2e-4);
    }
    EXPECT_NEAR(r.PersonReliability, ref.personReliability, 2e-4);
    for (size_t i = 0; i < ref.subjects.size(); ++i) {
        const RaschFit& fit = r.PersonFit[ref.subjects[i]];
        EXPECT_NEAR(fit.OutfitMsq, ref.subjectFit[i][0], 2e-4);
        EXPECT_NEAR(fit.InfitMsq, ref.subjectFit[i][1], 2e-4);
        EXPECT_NEAR(fit.OutfitT, ref.subjectFit[i][2], 2e-3);
        EXPECT_NEAR(fit.InfitT, ref.subjectFit[i][3], 2e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(Rasch, RaschReference, ::testing::ValuesIn(kReferences),
                         [](const auto& info) { return std::string(info.param.name); });

// Simulated 0/1 rows: persons N(0, 1), difficulties evenly over [-2, 2].
std::vector<std::string> Simulate(int persons, int items, unsigned seed) {
    std::mt19937 gen(seed);
    std::normal_distribution<double> ability(0, 1);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<std::string> rows(persons, std::string(items, '0'));
    for (std::string& row : rows) {
        const double theta = ability(gen);
        for (int j = 0; j < items; ++j) {
            const double b = items == 1 ? 0 : -2 + 4.0 * j / (items - 1);
            if (unit(gen) < 1 / (1 + std::exp(b - theta))) row[j] = '1';
        }
    }
    return rows;
}

struct Degenerate {
    const char* name;
    std::vector<std::string> rows;
    std::vector<int> dropped;
    bool numbers;
};

TEST(Rasch, DegenerateData) {
    std::vector<std::string> allRight = Simulate(60, 6, 7);
    for (std::string& row : allRight) row[2] = '1';
    std::vector<std::string> noneRight = Simulate(60, 6, 8);
    for (std::string& row : noneRight) row[4] = '0';
    const Degenerate cases[] = {
        {"item right for all", allRight, {2}, true},
        {"item right for none", noneRight, {4}, true},
        {"every subject extreme", {"111", "000", "111", "000"}, {}, false},
        {"one item left", {"10", "10", "11", "00"}, {0, 1}, false},
        {"two items", {"10", "01", "10", "11", "00", "10"}, {}, true},
        {"600 items", Simulate(200, 600, 9), {}, true},
    };
    for (const Degenerate& c : cases) {
        SCOPED_TRACE(c.name);
        const RaschResult r = Fit(c.rows);
        EXPECT_EQ(r.Dropped, c.dropped);
        if (!c.numbers) {
            EXPECT_NE(r.Message, "");
            EXPECT_TRUE(r.Items.empty());
            EXPECT_TRUE(r.ScoreTable.empty());
            EXPECT_TRUE(r.PersonFit.empty());
            continue;
        }
        ASSERT_EQ(r.Message, "");
        double sum = 0;
        for (const RaschItem& item : r.Items) {
            EXPECT_TRUE(std::isfinite(item.Difficulty) && std::isfinite(item.Se));
            EXPECT_TRUE(std::isfinite(item.Fit.InfitMsq) && std::isfinite(item.Fit.OutfitMsq));
            EXPECT_EQ(std::count(c.dropped.begin(), c.dropped.end(), item.Item), 0);
            sum += item.Difficulty;
        }
        EXPECT_EQ(r.K + c.dropped.size(), c.rows.front().size());
        EXPECT_NEAR(sum, 0, 1e-9);
        for (const RaschScoreRow& row : r.ScoreTable)
            EXPECT_TRUE(std::isfinite(row.Measure) && std::isfinite(row.Se));
    }
    // Two items: the one answered right more often is the easier by
    // log(right1 / right2) among the subjects with score 1.
    const RaschResult two = Fit(cases[4].rows);
    EXPECT_NEAR(two.Items[1].Difficulty - two.Items[0].Difficulty, std::log(3.0), 1e-9);
}

// 5 subjects (one with a full score) x 3 items: the fit of items and subjects from the residual of
// every cell, against the per-score sums the estimation uses; the extreme
// scores' measures at the chosen fractional score.
TEST(Rasch, FitSumsAgreeWithTheCellResiduals) {
    const std::vector<std::string> rows = {"110", "100", "011", "111", "010"};
    for (double offset : {0.3, 0.5}) {
        RaschOptions options;
        options.ExtremeOffset = offset;
        const RaschResult r = Fit(rows, options);
        ASSERT_EQ(r.Message, "");
        ASSERT_EQ(r.K, 3);
        EXPECT_EQ(r.InFit, 4);
        std::vector<double> outfit(3), squares(3), variance(3);
        for (size_t v = 0; v < rows.size(); ++v) {
            const int score = static_cast<int>(std::count(rows[v].begin(), rows[v].end(), '1'));
            ASSERT_EQ(r.PersonScore[v], score);
            if (score == 3) {
                EXPECT_TRUE(std::isnan(r.PersonFit[v].InfitMsq));
                continue;
            }
            const double theta = r.ScoreTable[score].Measure;
            double personOut = 0, personSq = 0, personVar = 0;
            for (int j = 0; j < 3; ++j) {
                const double p = 1 / (1 + std::exp(r.Items[j].Difficulty - theta));
                const double x = rows[v][j] == '1' ? 1 : 0;
                const double w = p * (1 - p);
                outfit[j] += (x - p) * (x - p) / w / 4;
                squares[j] += (x - p) * (x - p);
                variance[j] += w;
                personOut += (x - p) * (x - p) / w / 3;
                personSq += (x - p) * (x - p);
                personVar += w;
            }
            EXPECT_NEAR(r.PersonFit[v].OutfitMsq, personOut, 1e-12);
            EXPECT_NEAR(r.PersonFit[v].InfitMsq, personSq / personVar, 1e-12);
        }
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(r.Items[j].Fit.OutfitMsq, outfit[j], 1e-12);
            EXPECT_NEAR(r.Items[j].Fit.InfitMsq, squares[j] / variance[j], 1e-12);
        }
        for (int score : {0, 3}) {
            const RaschScoreRow& row = r.ScoreTable[score];
            EXPECT_TRUE(row.Extreme);
            double expected = 0;
            for (const RaschItem& item : r.Items)
                expected += 1 / (1 + std::exp(item.Difficulty - row.Measure));
            EXPECT_NEAR(expected, score == 0 ? offset : 3 - offset, 1e-9);
        }
    }
}

// The columns given are the only ones used: leaving one out is the same as
// a data set without it.
TEST(Rasch, UsesOnlyTheColumnsGiven) {
    const std::vector<std::string> rows = Simulate(80, 5, 11);
    std::vector<std::string> without;
    for (std::string row : rows) without.push_back(row.erase(1, 1));
    TDataSkor scores;
    FillScores(scores, 5, Marks(rows));
    const RaschResult some = EstimateRasch(scores.List(), 5, {0, 2, 3, 4});
    const RaschResult reference = Fit(without);
    ASSERT_EQ(some.Items.size(), 4u);
    const int columns[] = {0, 2, 3, 4};
    for (size_t j = 0; j < 4; ++j) {
        EXPECT_EQ(some.Items[j].Item, columns[j]);
        EXPECT_NEAR(some.Items[j].Difficulty, reference.Items[j].Difficulty, 1e-12);
        EXPECT_NEAR(some.Items[j].Fit.InfitMsq, reference.Items[j].Fit.InfitMsq, 1e-12);
    }
    EXPECT_NEAR(some.LogLik, reference.LogLik, 1e-9);
}

TEST(Rasch, FlagsFollowTheLimits) {
    RaschFit fit{1.6, 1.0, 0.5, -2.5};
    struct Case {
        double low, high, t;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {0.5, 1.5, 2.0, {"infit_msq", "outfit_t"}},
        {0.5, 1.7, 2.0, {"outfit_t"}},
        {1.1, 1.7, 3.0, {"outfit_msq"}},
    };
    for (const Case& c : cases) {
        RaschOptions o;
        o.MnsqLow = c.low;
        o.MnsqHigh = c.high;
        o.TLimit = c.t;
        EXPECT_EQ(RaschFlagNames(RaschFlags(fit, o)), c.names);
    }
}

}  // namespace

namespace {

// The user scale: a range puts scores 0 and k at its ends; a mean and SD
// are those of every subject's scaled measure.
TEST(Rasch, UserScale) {
    const std::vector<std::string> rows = Simulate(90, 7, 21);
    struct Case {
        RaschScale::Kind kind;
        double a, b;
    };
    for (const Case& c :
         {Case{RaschScale::Kind::Range, 0, 100}, Case{RaschScale::Kind::Range, 10, 40},
          Case{RaschScale::Kind::MeanSd, 500, 100}}) {
        RaschOptions options;
        options.Scale = {c.kind, c.a, c.b};
        const RaschResult r = Fit(rows, options);
        ASSERT_TRUE(r.Scaled);
        if (c.kind == RaschScale::Kind::Range) {
            EXPECT_NEAR(r.Scale(r.ScoreTable.front().Measure), c.a, 1e-9);
            EXPECT_NEAR(r.Scale(r.ScoreTable.back().Measure), c.b, 1e-9);
            continue;
        }
        double sum = 0, squares = 0;
        for (int score : r.PersonScore) sum += r.Scale(r.ScoreTable[score].Measure);
        const double mean = sum / rows.size();
        for (int score : r.PersonScore)
            squares += std::pow(r.Scale(r.ScoreTable[score].Measure) - mean, 2);
        EXPECT_NEAR(mean, c.a, 1e-9);
        EXPECT_NEAR(std::sqrt(squares / (rows.size() - 1)), c.b, 1e-9);
    }
    EXPECT_FALSE(Fit(rows).Scaled);
}

}  // namespace
