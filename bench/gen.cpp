// nilara-gen: writes a realistic, never-scored project file for benchmarks,
// through the program's own save.
//
//   nilara-gen N M OPTIONS OUT.nlr [seed]
//
// Answers follow a simple latent-ability model: every subject has an ability
// theta ~ N(0, 1), every item a difficulty b ~ U(-2, 2) and a discrimination
// a ~ U(0.5, 2); the chance of a right answer is c + (1 - c) / (1 + exp(-1.7 a
// (theta - b))) with c = 1 / OPTIONS. A wrong answer picks a distractor by
// uneven, item-specific weights. About 1 % of the cells are typed blanks "*",
// a few are empty cells "#", and a few subjects have no answers at all.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "core/Limits.h"
#include "workflow/AppObjects.h"
#include "workflow/ProjectWorkflow.h"

namespace {

// splitmix64: small, fast, and the same stream on every platform.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    double Uniform(double low, double high) { return low + (high - low) * Uniform(); }
    int Below(int n) { return static_cast<int>(Uniform() * n); }
    // Box-Muller; one of the pair is enough here.
    double Normal() {
        const double u = 1.0 - Uniform();  // (0, 1]
        return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * Uniform());
    }

  private:
    std::uint64_t state_;
};

struct Item {
    double a, b;
    int key;                         // option index of the right answer
    std::vector<int> distractors;    // the other options
    std::vector<double> cumulative;  // their cumulative weights, last = 1
};

constexpr double kBlank = 0.01;        // typed "*"
constexpr double kEmptyCell = 0.0005;  // "#"
constexpr double kEmptyRow = 0.0001;   // subject without any answer

bool ParseCount(const char* text, long min, long max, long& value) {
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value >= min && value <= max;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: nilara-gen N M OPTIONS OUT.nlr [seed]\n"
                 "  N subjects (0..%d), M items (1..%d), OPTIONS per item (1..5)\n",
                 nilara::kMaxJumSubyek, nilara::kMaxJumButir);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5 || argc > 6) return Usage();
    long subjects, items, options, seed = 1;
    if (!ParseCount(argv[1], 0, nilara::kMaxJumSubyek, subjects) ||
        !ParseCount(argv[2], 1, nilara::kMaxJumButir, items) ||
        !ParseCount(argv[3], 1, 5, options) ||
        (argc == 6 && !ParseCount(argv[5], 0, 1L << 30, seed)))
        return Usage();

    try {
        Random random(static_cast<std::uint64_t>(seed) * 0x100000001B3ULL + 12345);
        std::vector<Item> test(items);
        std::string key(items, 'a');
        for (long i = 0; i < items; ++i) {
            Item& item = test[i];
            item.a = random.Uniform(0.5, 2.0);
            item.b = random.Uniform(-2.0, 2.0);
            item.key = random.Below(options);
            key[i] = static_cast<char>('a' + item.key);
            // Exponential weights normalised: a flat Dirichlet, so some
            // distractors draw many wrong answers and some hardly any.
            double total = 0;
            for (int o = 0; o < options; ++o) {
                if (o == item.key) continue;
                item.distractors.push_back(o);
                total += -std::log(1.0 - random.Uniform());
                item.cumulative.push_back(total);
            }
            for (double& w : item.cumulative) w /= total;
        }
        const double guess = options > 1 ? 1.0 / options : 0.0;

        nilara::AppObjects app;
        nilara::TDataMentah& raw = app.Mentah;
        raw.Reset();
        raw.JumSubyek = static_cast<int>(subjects);
        raw.JumButir = static_cast<int>(items);
        raw.JumPilihan = static_cast<int>(options);
        raw.Kunci = key;

        const int width = static_cast<int>(std::to_string(subjects).size());
        char name[32];
        std::string answers;
        for (long s = 0; s < subjects; ++s) {
            std::snprintf(name, sizeof name, "Peserta %0*ld", width, s + 1);
            answers.clear();
            const double theta = random.Normal();
            if (random.Uniform() >= kEmptyRow) {
                answers.resize(items);
                for (long i = 0; i < items; ++i) {
                    const Item& item = test[i];
                    const double u = random.Uniform();
                    char answer;
                    if (u < kBlank) {
                        answer = '*';
                    } else if (u < kBlank + kEmptyCell) {
                        answer = '#';
                    } else {
                        const double p =
                            guess + (1 - guess) / (1 + std::exp(-1.7 * item.a * (theta - item.b)));
                        if (random.Uniform() < p || item.distractors.empty()) {
                            answer = key[i];
                        } else {
                            const double pick = random.Uniform();
                            size_t d = 0;
                            while (d + 1 < item.cumulative.size() && pick >= item.cumulative[d])
                                ++d;
                            answer = static_cast<char>('a' + item.distractors[d]);
                        }
                    }
                    answers[i] = answer;
                }
            }
            raw.AddJawaban(name, answers);
        }
        raw.MarkChanged();

        nilara::SaveProjectTo(app, argv[4]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "nilara-gen: %s\n", e.what());
        return 1;
    }
    return 0;
}
