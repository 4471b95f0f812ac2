#include "core/FormStatistics.h"

#include <algorithm>
#include <cmath>

#include "core/DataMentah.h"
#include "core/DataSkor.h"
#include "core/Messages.h"
#include "core/PaketSoal.h"

namespace nilara {

namespace {

using K = ColumnKind;

// The subjects of one paket as a test of their own.
TestSummary AnalysePaket(const TDataSkor& scores, const TDataMentah& raw, const TPaketSoal& forms,
                         uint16_t paket, const FlagThresholds& thresholds,
                         std::vector<ItemStatistics>& items) {
    TDataSkor sub;
    sub.JumButir = scores.JumButir;
    sub.BobotBetul = scores.BobotBetul;
    sub.BobotSalah = scores.BobotSalah;
    TDataMentah subRaw;
    subRaw.Kunci = raw.Kunci;
    subRaw.JumButir = raw.JumButir;
    subRaw.JumPilihan = raw.JumPilihan;
    for (int i = 0; i < scores.Count(); ++i) {
        SubjectScore row = scores.Items(i);
        if (forms.Subyek[static_cast<size_t>(row.UrutanAwal)] != paket) continue;
        const SubjectAnswers answers = raw.Items(row.UrutanAwal);
        row.UrutanAwal = subRaw.AddJawaban(answers.Nama, answers.Jwb);
        sub.AddItem(row);
    }
    subRaw.JumSubyek = subRaw.Count();
    if (sub.Count() == 0) {
        items.clear();
        return TestSummary{0, scores.JumButir, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
    }
    StatisticsResult result = ComputeStatistics(sub, subRaw, thresholds);
    items = std::move(result.Items);
    return result.Test;
}

// What the comparisons need of each subject: its paket and item scores.
struct Subjects {
    std::vector<uint16_t> Paket;
    std::vector<std::string_view> Marks;  // valid while the score list is
};

Subjects SubjectsOf(const TDataSkor& scores, const TPaketSoal& forms) {
    Subjects s;
    for (int i = 0; i < scores.Count(); ++i) {
        const SubjectScore row = scores.Items(i);
        s.Paket.push_back(forms.Subyek[static_cast<size_t>(row.UrutanAwal)]);
        s.Marks.push_back(row.SkorButir);
    }
    return s;
}

bool Right(std::string_view marks, size_t k) {
    return AnswerAt(marks, k) == '1';
}

// Each paket against all the others on every item, within groups of equal
// matching score: the right answers on the items `matching` holds, and on
// the item studied.
void CompareItems(const Subjects& s, size_t pakets, size_t items, const std::vector<bool>& matching,
                  std::vector<PaketFigures>& figures) {
    std::vector<int> base(s.Marks.size(), 0);
    for (size_t i = 0; i < s.Marks.size(); ++i)
        for (size_t k = 0; k < items; ++k) base[i] += matching[k] && Right(s.Marks[i], k);
    const size_t levels = items + 1;
    std::vector<long long> n(pakets * levels), r(pakets * levels);
    for (size_t k = 0; k < items; ++k) {
        std::ranges::fill(n, 0);
        std::ranges::fill(r, 0);
        for (size_t i = 0; i < s.Marks.size(); ++i) {
            const bool right = Right(s.Marks[i], k);
            const size_t level = static_cast<size_t>(base[i]) + (!matching[k] && right);
            ++n[s.Paket[i] * levels + level];
            r[s.Paket[i] * levels + level] += right;
        }
        for (size_t focal = 0; focal < pakets; ++focal) {
            long double sumA = 0, sumE = 0, sumV = 0, num = 0, den = 0;
            for (size_t level = 0; level < levels; ++level) {
                long double nF = 0, nR = 0, rF = 0, rR = 0;
                for (size_t p = 0; p < pakets; ++p) {
                    (p == focal ? nF : nR) += static_cast<long double>(n[p * levels + level]);
                    (p == focal ? rF : rR) += static_cast<long double>(r[p * levels + level]);
                }
                const long double t = nF + nR;
                if (nF == 0 || nR == 0) continue;
                const long double m1 = rF + rR, m0 = t - m1;
                sumA += rF;
                sumE += nF * m1 / t;
                sumV += nF * nR * m1 * m0 / (t * t * (t - 1));
                num += rF * (nR - rR) / t;
                den += (nF - rF) * rR / t;
            }
            PaketItem& item = figures[focal].Items[k];
            item.Chi2.reset();
            item.Delta.reset();
            if (sumV > 0) {
                const long double gap = std::max<long double>(std::fabs(sumA - sumE) - 0.5L, 0);
                item.Chi2 = static_cast<double>(gap * gap / sumV);
            }
            // The odds ratio of the others against the paket, on the delta
            // scale: negative when the item is harder on the paket at equal
            // score.
            if (num > 0 && den > 0) item.Delta = static_cast<double>(-2.35L * std::log(den / num));
            item.Flag = item.Chi2 && *item.Chi2 >= kPaketChi2Limit &&
                        (!item.Delta || std::fabs(*item.Delta) >= kPaketDeltaLimit);
        }
    }
}

ResultTable PaketTable(const std::vector<PaketFigures>& pakets) {
    using P = PaketFigures;
    const std::vector<ColumnSpec<P>> columns = {
        {SizedColumn("paket", K::Text, "Paket", 0, 70, 8, "Paket", 8),
         [](const P& p) { return CellValue(p.Paket); }},
        {SizedColumn("n", K::Integer, "N", 0, 60, 7, "N", 7),
         [](const P& p) { return IntCell(p.Test.N); }},
        {SizedColumn("mean", K::Number, "Rata-rata", 3, 80, 9, "Rata-rata", 10),
         [](const P& p) { return NumberCell(p.Test.Mean); }},
        {SizedColumn("sd", K::Number, "SD", 3, 70, 8, "SD", 9),
         [](const P& p) { return NumberCell(p.Test.Sd); }},
        {SizedColumn("kr20", K::Number, "KR-20", 3, 70, 8, "KR-20", 9),
         [](const P& p) { return NumberCell(p.Test.Kr20); }},
    };
    return MakeTable<P>(TitledTable("paket", "RINGKASAN PER PAKET"), columns, pakets);
}

struct PaketItemRow {
    const PaketFigures* Paket;
    const PaketItem* Item;
};

ResultTable PaketItemTable(const std::vector<PaketFigures>& pakets) {
    std::vector<PaketItemRow> rows;
    const size_t items = pakets.empty() ? 0 : pakets.front().Items.size();
    for (size_t k = 0; k < items; ++k)
        for (const PaketFigures& p : pakets) rows.push_back({&p, &p.Items[k]});
    using R = PaketItemRow;
    TableColumn flag = SizedColumn("flag", K::Bool, "Berbeda", 0, 70, 8, "Beda", 6);
    const std::vector<ColumnSpec<R>> columns = {
        {SizedColumn("item", K::Integer, "Butir Induk", 0, 80, 8, "Butir", 6),
         [](const R& r) { return IntCell(r.Item->Item); }},
        {SizedColumn("paket", K::Text, "Paket", 0, 70, 8, "Paket", 8),
         [](const R& r) { return CellValue(r.Paket->Paket); }},
        {SizedColumn("position", K::Integer, "Nomor", 0, 60, 7, "Nomor", 6),
         [](const R& r) { return IntCell(r.Item->Position); }},
        {SizedColumn("p", K::Number, "p", 3, 60, 7, "p", 8),
         [](const R& r) { return NumberCell(r.Item->P); }},
        {SizedColumn("d", K::Number, "D", 3, 60, 7, "D", 8),
         [](const R& r) { return NumberCell(r.Item->D); }},
        {SizedColumn("mh_chi2", K::Number, "Khi-kuadrat MH", 3, 110, 9, "Khi2 MH", 9),
         [](const R& r) { return NumberCell(r.Item->Chi2); }},
        {SizedColumn("mh_delta", K::Number, "Delta MH", 3, 80, 9, "Delta MH", 9),
         [](const R& r) { return NumberCell(r.Item->Delta); }},
        {flag, [](const R& r) { return BoolCell(r.Item->Flag); }},
    };
    ResultTable table = MakeTable<R>(TitledTable("paket_butir", "BUTIR PER PAKET"), columns, rows);
    table.Notes.push_back(
        "Berbeda: khi-kuadrat Mantel-Haenszel paket itu terhadap paket lain dalam kelompok skor "
        "total yang sama >= 6,635 (p < 0,01) dan |delta MH| >= 1,5");
    return table;
}

}  // namespace

std::vector<ResultTable> BuildFormTables(const std::vector<PaketFigures>& pakets) {
    return {PaketTable(pakets), PaketItemTable(pakets)};
}

FormStatistics ComputeFormStatistics(const TDataSkor& scores, const TDataMentah& raw,
                                     const TPaketSoal& forms, const FlagThresholds& thresholds) {
    FormStatistics result;
    if (forms.Empty()) return result;
    if (forms.Subyek.size() != static_cast<size_t>(raw.Count()) ||
        forms.Peta.Items() != scores.JumButir)
        throw CalculationError(msg::kPaketTidakCocok);
    for (int i = 0; i < scores.Count(); ++i)
        if (static_cast<size_t>(scores.Items(i).UrutanAwal) >= forms.Subyek.size())
            throw CalculationError(msg::kSkorTidakCocok);

    const std::vector<Form>& map = forms.Peta.Forms();
    const size_t pakets = map.size();
    const int items = forms.Peta.Items();
    for (size_t f = 0; f < pakets; ++f) {
        PaketFigures& figures = result.Pakets.emplace_back();
        figures.Paket = map[f].Paket;
        std::vector<ItemStatistics> itemStats;
        figures.Test =
            AnalysePaket(scores, raw, forms, static_cast<uint16_t>(f), thresholds, itemStats);
        figures.Items.resize(static_cast<size_t>(items));
        for (size_t p = 0; p < map[f].Slots.size(); ++p)
            figures.Items[static_cast<size_t>(map[f].Slots[p].Item - 1)].Position =
                static_cast<int>(p + 1);
        for (size_t k = 0; k < figures.Items.size(); ++k) {
            PaketItem& item = figures.Items[k];
            item.Item = static_cast<int>(k + 1);
            if (k < itemStats.size()) item.P = itemStats[k].P, item.D = itemStats[k].D;
        }
    }
    // Two stages: an item that differs also shifts the total scores the
    // others are matched on, so the second matches on the items the first
    // left unflagged.
    const Subjects subjects = SubjectsOf(scores, forms);
    const size_t k = static_cast<size_t>(items);
    std::vector<bool> matching(k, true);
    CompareItems(subjects, pakets, k, matching, result.Pakets);
    for (const PaketFigures& figures : result.Pakets)
        for (size_t i = 0; i < k; ++i)
            if (figures.Items[i].Flag) matching[i] = false;
    if (std::ranges::count(matching, false) > 0 && std::ranges::count(matching, true) > 0)
        CompareItems(subjects, pakets, k, matching, result.Pakets);
    result.Tables = BuildFormTables(result.Pakets);
    return result;
}

}  // namespace nilara
