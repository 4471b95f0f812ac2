// Voided items (credited or dropped) and items with several keys: scoring by
// hand on a small set, and every analysis of a voided item against the same
// answers without the item.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/AnalysisTables.h"
#include "core/DataPembeda.h"
#include "core/Fixtures.h"
#include "core/Messages.h"
#include "core/Statistics.h"

namespace nilara {
namespace {

using test::CoreObjects;
using test::FillRaw;

// Five subjects, four items, four options; key "abcd".
const std::vector<std::string> kSmall = {"abcd", "abca", "bbcd", "ab*a", "cdc*"};

// One hand-worked scenario on kSmall. It lists the rule changes, applied in order with 1-based
// item numbers, and whether the last change is undone. Then come the expected per-subject marks
// and counts. The cases show '1' for right, '-' for wrong, '*' for blank and 'x' for a dropped
// item.
struct ScoringCase {
    const char* name;
    std::vector<std::pair<int, ItemRule>> changes;  // in order
    bool undoLast;
    std::vector<std::string> marks;
    // Each holds one count per subject. The right counts are also the expected SkorAkhir, because
    // the final score checked below is unweighted.
    std::vector<int> right, wrong, blank;
    // Each entry is 2 x right minus wrong, with blanks adding nothing: subject 2 in the plain case
    // has 3 right and 1 wrong, giving 6 - 1 = 5.
    std::vector<double> weighted;  // BobotBetul 2, BobotSalah -1
    // Compared with both Counting.Counted and the test summary's K: a credited or dropped item
    // leaves the count, while an item with several keys stays in it.
    int k;                         // items that count
};

ItemRule Credit() {
    return {"", ItemVoid::Credit};
}
ItemRule Drop() {
    return {"", ItemVoid::Drop};
}
// Letters may come separated and in either case; ChangesAreLoggedAndUndoneLatestFirst shows "c,A"
// stored as "AC".
ItemRule Keys(const char* letters) {
    return {letters, ItemVoid::None};
}

// In "credit", item 4 turns right for every subject, even subject 5's blank, so that subject goes
// from 1 to 2 right and from 0 to 2 weighted points. In "keys", a and d both count on item 4, so
// subject 2's 'a' turns right while subject 5's blank stays blank. In "keys then drop", item 1 is
// dropped, which removes subject 3's only wrong answer.
const ScoringCase kScoringCases[] = {
    {"plain",
     {},
     false,
     {"1111", "111-", "-111", "11*-", "--1*"},
     {4, 3, 3, 2, 1},
     {0, 1, 1, 1, 2},
     {0, 0, 0, 1, 1},
     {8, 5, 5, 3, 0},
     4},
    {"credit",
     {{4, Credit()}},
     false,
     {"1111", "1111", "-111", "11*1", "--11"},
     {4, 4, 3, 3, 2},
     {0, 0, 1, 0, 2},
     {0, 0, 0, 1, 0},
     {8, 8, 5, 6, 2},
     3},
    {"drop",
     {{4, Drop()}},
     false,
     {"111x", "111x", "-11x", "11*x", "--1x"},
     {3, 3, 2, 2, 1},
     {0, 0, 1, 0, 2},
     {0, 0, 0, 1, 0},
     {6, 6, 3, 4, 0},
     3},
    {"keys",
     {{4, Keys("a/D")}},
     false,
     {"1111", "1111", "-111", "11*1", "--1*"},
     {4, 4, 3, 3, 1},
     {0, 0, 1, 0, 2},
     {0, 0, 0, 1, 1},
     {8, 8, 5, 6, 0},
     4},
    {"keys then drop",
     {{4, Keys("AD")}, {1, Drop()}},
     false,
     {"x111", "x111", "x111", "x1*1", "x-1*"},
     {3, 3, 3, 2, 1},
     {0, 0, 0, 0, 1},
     {0, 0, 0, 1, 1},
     {6, 6, 6, 4, 1},
     3},
    {"credit undone",
     {{4, Credit()}},
     true,
     {"1111", "111-", "-111", "11*-", "--1*"},
     {4, 3, 3, 2, 1},
     {0, 1, 1, 1, 2},
     {0, 0, 0, 1, 1},
     {8, 5, 5, 3, 0},
     4},
};

class ItemRulesScoring : public ::testing::TestWithParam<ScoringCase> {};

TEST_P(ItemRulesScoring, ScoresAndCountsByHand) {
    const ScoringCase& c = GetParam();
    CoreObjects o;
    FillRaw(o.Mentah, "abcd", 4, kSmall);
    // Every change here alters a rule, so each must report true; a call that changes nothing
    // returns false.
    for (const auto& [item, rule] : c.changes) EXPECT_TRUE(o.Mentah.Rules.Change(item, rule));
    if (c.undoLast) {
        // Undo takes an index into the log. Undoing the only entry must leave no rules, so this
        // case scores exactly like "plain".
        EXPECT_TRUE(o.Mentah.Rules.Undo(o.Mentah.Rules.Log().size() - 1));
        EXPECT_TRUE(o.Mentah.Rules.Empty());
    }
    // The weights are set after Calculate and applied through ApplyWeights over JumSubyek
    // subjects. SkorAkhir still has to equal the plain right count.
    o.Skor.Calculate(o.Mentah, o.Analyses);
    o.Skor.BobotBetul = 2;
    o.Skor.BobotSalah = -1;
    o.Skor.ApplyWeights(o.Mentah.JumSubyek);
    ASSERT_EQ(o.Skor.Count(), 5);
    for (int s = 0; s < 5; ++s) {
        const SubjectScore row = o.Skor.Items(s);
        EXPECT_EQ(row.SkorButir, c.marks[s]) << "subject " << s + 1;
        EXPECT_EQ(row.JumBetul, c.right[s]) << "subject " << s + 1;
        EXPECT_EQ(row.SkorAkhir, c.right[s]) << "subject " << s + 1;
        EXPECT_EQ(row.JumSalah, c.wrong[s]) << "subject " << s + 1;
        EXPECT_EQ(row.JumBlank, c.blank[s]) << "subject " << s + 1;
        EXPECT_EQ(row.SkorDibobot, c.weighted[s]) << "subject " << s + 1;
    }
    EXPECT_EQ(o.Skor.Counting.Counted(4), c.k);
    EXPECT_EQ(ComputeStatistics(o.Skor, o.Mentah).Test.K, c.k);
    // A voided item's difficulty and correlation read "dianulir".
    o.Kesukaran.Calculate(o.Skor);
    o.Korelasi.Calculate(o.Skor);
    // Difficulty and correlation must read kDianulir for exactly the items Counting reports as
    // voided, and for no other item.
    for (int k = 0; k < 4; ++k) {
        const bool voided = o.Skor.Counting.Voided(static_cast<size_t>(k));
        EXPECT_EQ(o.Kesukaran.Items(k).Tafsiran == msg::kDianulir, voided) << "item " << k + 1;
        EXPECT_EQ(o.Korelasi.Items(k).Significance == msg::kDianulir, voided) << "item " << k + 1;
    }
    // ... and so does its discrimination index, the others staying figures.
    o.Pembeda.Calculate(o.Skor);
    // The discrimination column is found by name. A voided item's cell must render as kDianulir
    // text, while every other item keeps a double.
    const ResultTable dp = DiscriminationTable(o.Pembeda.List().Entries());
    const int index = dp.ColumnIndex("IndeksDP");
    ASSERT_GE(index, 0);
    for (int k = 0; k < 4; ++k) {
        const CellValue& cell = dp.Rows.at(static_cast<size_t>(k)).at(static_cast<size_t>(index));
        if (o.Skor.Counting.Voided(static_cast<size_t>(k)))
            EXPECT_EQ(CellText(cell, {}, '.'), msg::kDianulir) << "item " << k + 1;
        else
            EXPECT_TRUE(std::holds_alternative<double>(cell)) << "item " << k + 1;
    }
}

// gtest takes only letters, digits and underscores in parameter names, so spaces become
// underscores: "keys then drop" runs as keys_then_drop.
INSTANTIATE_TEST_SUITE_P(HandWorked, ItemRulesScoring, ::testing::ValuesIn(kScoringCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (ch == ' ') ch = '_';
                             return name;
                         });

TEST(ItemRulesTest, ChangesAreLoggedAndUndoneLatestFirst) {
    ItemRules rules;
    EXPECT_TRUE(rules.Change(7, Credit()));
    // Setting the rule an item already has changes nothing, so no log entry is added; three calls
    // do change a rule, so the log holds three entries.
    EXPECT_FALSE(rules.Change(7, Credit()));  // no change, no entry
    EXPECT_TRUE(rules.Change(2, Keys("c,A")));
    EXPECT_TRUE(rules.Change(7, Drop()));
    // The key letters "c,A" are kept uppercase, in letter order and without the separator.
    EXPECT_EQ(rules.Of(2).Keys, "AC");
    ASSERT_EQ(rules.Log().size(), 3u);
    // ChangeNotes gives one note per log entry, oldest first, so item 7 appears twice: once for
    // the credit and once for the drop.
    EXPECT_EQ(ChangeNotes(rules), (std::vector<std::string>{
                                      "Butir 7 dianulir: semua peserta dianggap benar",
                                      "Butir 2: kunci A/C, salah satu dianggap benar",
                                      "Butir 7 dianulir: tidak dihitung dalam skor dan analisis"}));
    // Entry 0, the credit on item 7, has a later entry for the same item (the drop), so it cannot
    // be undone out of turn.
    EXPECT_FALSE(rules.Undo(0));  // item 7 changed again since
    // Undoing the latest entry for item 7 restores the rule it replaced, the credit.
    EXPECT_TRUE(rules.Undo(2));
    EXPECT_EQ(rules.Of(7).Void, ItemVoid::Credit);
    // With entry 2 gone, entry 0 is again item 7's latest entry and can be undone, leaving item
    // 2's keys.
    EXPECT_TRUE(rules.Undo(0));
    EXPECT_TRUE(rules.Of(7).Plain());
    EXPECT_FALSE(rules.Empty());
    // Removed entries shift the log down, so item 2's entry now sits at index 0.
    EXPECT_TRUE(rules.Undo(0));
    EXPECT_TRUE(rules.Empty());
    EXPECT_TRUE(ChangeNotes(rules).empty());
    // A single key is no rule of its own.
    EXPECT_FALSE(rules.Change(3, Keys("b")));
    EXPECT_TRUE(rules.Empty());
}

// 24 subjects, 7 items, 4 options, key "bdacbda" (made once at random with
// ability, as a test would look).
const std::vector<std::string> kLarger = {
    "adaccd*", "dadcc*d", "bbddacd", "adbbbcb", "baacbda", "babdcb*", "bdacbd*", "bddcbdc",
    "aaacadb", "bdccbaa", "cdbccca", "caabaad", "bcccabb", "caddddb", "ccacaab", "bbd*caa",
    "bdacbdd", "*b*dcab", "aabbdbc", "cbacc*a", "aacdddb", "bda*cda", "bdacddd", "ccaabdb"};
const std::string kLargerKey = "bdacbda";

// Results of one full run: final scores in raw subject order, the statistics summary, the
// split-half figure, and one text row per item for difficulty, discrimination and correlation.
struct Analysed {
    std::vector<double> totals;  // raw order
    StatisticsResult stats;
    double splitHalf = 0;
    std::vector<std::string> difficulty, discrimination, correlation;  // rows as text
};

// NaN never equals itself, so it is written as "nan" to let rows holding it compare equal as text.
// std::to_string keeps six decimals, so rows compare at that precision.
std::string Text(double v) {
    return std::isnan(v) ? "nan" : std::to_string(v);
}

// Applies the rules without checking their results, scores once, then runs every analysis on those
// same scores. The text rows follow Kesukaran's item order.
Analysed Analyse(const std::vector<std::string>& answers, const std::string& key,
                 const std::vector<std::pair<int, ItemRule>>& rules = {}) {
    CoreObjects o;
    FillRaw(o.Mentah, key, 4, answers);
    for (const auto& [item, rule] : rules) o.Mentah.Rules.Change(item, rule);
    o.Skor.Calculate(o.Mentah, o.Analyses);
    Analysed run;
    for (int s = 0; s < o.Skor.Count(); ++s) run.totals.push_back(o.Skor.Items(s).SkorAkhir);
    o.Reliabilitas.Calculate(o.Skor);
    run.splitHalf = o.Reliabilitas.Reliability;
    o.Kesukaran.Calculate(o.Skor);
    o.Pembeda.Calculate(o.Skor);
    o.Korelasi.Calculate(o.Skor);
    for (int k = 0; k < o.Kesukaran.Count(); ++k) {
        run.difficulty.push_back(Text(o.Kesukaran.Items(k).TktKesukaran) + " " +
                                 o.Kesukaran.Items(k).Tafsiran);
        run.discrimination.push_back(Text(o.Pembeda.Items(k).IndeksDP));
        run.correlation.push_back(Text(o.Korelasi.Items(k).Correlation) + " " +
                                  o.Korelasi.Items(k).Significance);
    }
    run.stats = ComputeStatistics(o.Skor, o.Mentah);
    return run;
}

// Each row is copied and loses the character at k; rows no longer than k are kept whole. The key
// goes through the same path by being wrapped in a one-element vector.
std::vector<std::string> WithoutItem(const std::vector<std::string>& rows, size_t k) {
    std::vector<std::string> out;
    for (std::string row : rows) {
        if (row.size() > k) row.erase(k, 1);
        out.push_back(row);
    }
    return out;
}

// Requires both values present or both absent, then equal within 1e-12. ASSERT_EQ in a void helper
// returns only from this helper, so a presence mismatch skips the dereference. Callers may pass
// plain doubles, which arrive as present values.
void ExpectSame(OptionalValue a, OptionalValue b, const std::string& what) {
    ASSERT_EQ(a.has_value(), b.has_value()) << what;
    if (a) {
        EXPECT_NEAR(*a, *b, 1e-12) << what;
    }
}

// Dropping item 3 or crediting it leaves every consistency figure and every
// other item's statistics as they are for the answers without item 3; the
// drop also leaves the totals so, the credit adds 1 to each.
TEST(ItemRulesTest, VoidedItemAnalysesEqualThoseWithoutIt) {
    // The zero-based index of item 3, the item the rule names by its 1-based number.
    constexpr size_t kGone = 2;
    const Analysed without =
        Analyse(WithoutItem(kLarger, kGone), WithoutItem({kLargerKey}, kGone)[0]);
    for (const ItemVoid how : {ItemVoid::Drop, ItemVoid::Credit}) {
        const std::string at = how == ItemVoid::Drop ? "drop" : "credit";
        const Analysed voided = Analyse(kLarger, kLargerKey, {{3, {"", how}}});
        // A credit makes the item right for every subject, adding exactly 1 to each total; a drop
        // adds nothing.
        const double shift = how == ItemVoid::Credit ? 1 : 0;
        ASSERT_EQ(voided.totals.size(), without.totals.size());
        for (size_t s = 0; s < without.totals.size(); ++s)
            EXPECT_EQ(voided.totals[s], without.totals[s] + shift) << at << " subject " << s;
        const TestSummary& t = voided.stats.Test;
        const TestSummary& w = without.stats.Test;
        EXPECT_EQ(t.K, 6) << at;
        ExpectSame(t.Kr20, w.Kr20, at + " KR-20");
        ExpectSame(t.Kr21, w.Kr21, at + " KR-21");
        ExpectSame(t.Sem, w.Sem, at + " SEM");
        // SD is compared unshifted because adding the same constant to every total leaves its
        // spread unchanged; only the mean takes the shift.
        ExpectSame(t.Sd, w.Sd, at + " SD");
        ExpectSame(t.Kr20Lower, w.Kr20Lower, at + " KR-20 lower");
        ExpectSame(t.Mean, *w.Mean + shift, at + " mean");
        EXPECT_NEAR(voided.splitHalf, without.splitHalf, 1e-12) << at;
        // k walks the voided run's seven items and o the reference's six. o advances only past
        // items other than kGone, so item 4 of the voided run meets item 3 of the reference.
        for (size_t k = 0, o = 0; k < 7; ++k) {
            const ItemStatistics& item = voided.stats.Items[k];
            if (k == kGone) {
                EXPECT_EQ(item.Voided, how) << at;
                // The voided item must have no value at all for P, D, RPbis or AlphaIfDeleted.
                EXPECT_FALSE(item.P || item.D || item.RPbis || item.AlphaIfDeleted) << at;
                EXPECT_TRUE(item.Flags.Empty()) << at;
                // Eight is the length of "dianulir", so the difficulty text must end with it.
                EXPECT_EQ(voided.difficulty[k].substr(voided.difficulty[k].size() - 8), "dianulir");
                continue;
            }
            const ItemStatistics& other = without.stats.Items[o];
            const std::string what = at + " item " + std::to_string(k + 1);
            // Pointers to members let one ExpectSame call cover six optional fields.
            for (auto field :
                 {&ItemStatistics::P, &ItemStatistics::D, &ItemStatistics::RPbis,
                  &ItemStatistics::RRest, &ItemStatistics::RBis, &ItemStatistics::AlphaIfDeleted})
                ExpectSame(item.*field, other.*field, what);
            EXPECT_EQ(voided.difficulty[k], without.difficulty[o]) << what;
            EXPECT_EQ(voided.discrimination[k], without.discrimination[o]) << what;
            EXPECT_EQ(voided.correlation[k], without.correlation[o]) << what;
            ++o;
        }
    }
}

// KR-20 after the drop against R psych::alpha(raw_alpha, alpha.drop) on the
// 0/1 scores of the other six items (for right/wrong items alpha is KR-20).
TEST(ItemRulesTest, DroppedItemKr20MatchesPsychAlpha) {
    const Analysed run = Analyse(kLarger, kLargerKey, {{3, Drop()}});
    ASSERT_TRUE(run.stats.Test.Kr20);
    EXPECT_NEAR(*run.stats.Test.Kr20, 0.63195691202872528, 1e-12);
    // One reference value per remaining item, in item order, indexed by o.
    const double alphaDrop[] = {0.57274247491638797, 0.50724637681159424, 0.59253246753246769,
                                0.54765886287625409, 0.62306501547987625, 0.66323024054982804};
    const double itemRest[] = {0.40139733013338696, 0.55950288494418843, 0.35260489962464525,
                               0.47182498175875803, 0.27452552562330768, 0.13622298275594999};
    for (size_t k = 0, o = 0; k < 7; ++k) {
        if (k == 2) continue;
        ExpectSame(run.stats.Items[k].AlphaIfDeleted, alphaDrop[o], "alpha if deleted");
        ExpectSame(run.stats.Items[k].RRest, itemRest[o], "item-rest");
        ++o;
    }
}

// Twelve subjects whose able ones choose b on item 5, keyed "a": the
// wrong-key flag suggests b, until b is a key as well.
TEST(ItemRulesTest, WrongKeyFlagNeverFiresOnAKeyedOption) {
    // Item 5 is keyed a. The empty row and the two-letter row have no answer at item 5.
    const std::vector<std::string> answers = {"abcdb", "abcdb", "abcab", "abDdb", "accda", "bbc*b",
                                              "adcba", "cbada", "aabcc", "bc*aa", "",      "da"};
    for (const bool severalKeys : {false, true}) {
        CoreObjects o;
        FillRaw(o.Mentah, "abcda", 4, answers);
        // Adds b as a second key on item 5, so the flag's suggestion becomes a key.
        if (severalKeys) o.Mentah.Rules.Change(5, Keys("A/B"));
        o.Skor.Calculate(o.Mentah, o.Analyses);
        const StatisticsResult r = ComputeStatistics(o.Skor, o.Mentah);
        const ItemStatistics& item = r.Items[4];
        // The item-level wrong-key flag must be raised with the single key and cleared once b is
        // keyed; ItemStatistics lists keys in lowercase.
        EXPECT_EQ(item.Flags.Has(StatFlag::WrongKey), !severalKeys);
        EXPECT_EQ(item.Keys, severalKeys ? "ab" : "a");
        std::string keyed, flagged;
        // Options holds option rows for every item; only item 5's rows are kept, and their letters
        // are collected by key status and flag.
        for (const OptionStatistics& option : r.Options) {
            if (option.Item != 5) continue;
            if (option.IsKey) keyed += option.Option;
            if (option.Flags.Has(StatFlag::WrongKey)) flagged += option.Option;
        }
        EXPECT_EQ(keyed, severalKeys ? "ab" : "a");
        EXPECT_EQ(flagged, severalKeys ? "" : "b");
        // The distractor analysis marks each key and counts a right answer on either.
        o.Pengecoh.Calculate(o.Mentah);
        const TitemPengecoh& row = o.Pengecoh.Items(4);
        // Index 0 is option a and index 1 option b; "**" marks a key.
        EXPECT_EQ(row.Tanda[0], "**");
        EXPECT_EQ(row.Tanda[1] == "**", severalKeys);
        // With a alone, four subjects answered a on item 5. With b as well, five more answered b,
        // giving 9. The two short rows count toward neither.
        EXPECT_EQ(row.JmlBetul, severalKeys ? 9 : 4);
        long long right = 0;
        // Cross-checks the distractor count against each subject's scored mark at item index 4.
        for (int s = 0; s < o.Skor.Count(); ++s) right += IsRight(o.Skor.Items(s).SkorButir, 4);
        EXPECT_EQ(row.JmlBetul, right);
    }
}

}  // namespace
}  // namespace nilara
