#include "core/RaschTables.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <numeric>

#include "core/DataSkor.h"

namespace nilara {

namespace {

using K = ColumnKind;

CellValue Figure(double value) {
    return std::isfinite(value) ? CellValue(value) : CellValue();
}

TableColumn Line(const char* key, K kind, const char* header, int decimals) {
    TableColumn column = MakeColumn(key, kind, header, decimals);
    column.ReportHeader = header;
    column.ReportWidth = 46;
    return column;
}

TableColumn Col(const char* key, K kind, const char* header, int gridWidth, int printWidth,
                int reportWidth, int decimals = 3) {
    return SizedColumn(key, kind, header, decimals, gridWidth, printWidth, header, reportWidth);
}

std::string DroppedText(const std::vector<int>& dropped) {
    std::string text;
    for (int column : dropped) text += (text.empty() ? "" : ", ") + std::to_string(column + 1);
    return text.empty() ? "-" : text;
}

ResultTable SummaryTable(const RaschResult& r, const RaschOptions& options) {
    using R = RaschResult;
    const double offset = options.ExtremeOffset;
    const std::vector<ColumnSpec<R>> columns = {
        {Line("N", K::Integer, "Jumlah subyek (N)", 0), [](const R& r) { return IntCell(r.N); }},
        {Line("k", K::Integer, "Jumlah butir yang diestimasi (k)", 0),
         [](const R& r) { return IntCell(r.K); }},
        {Line("in_fit", K::Integer, "Subyek dengan skor tidak ekstrem", 0),
         [](const R& r) { return IntCell(r.InFit); }},
        {Line("loglik", K::Number, "Log-likelihood bersyarat", 3),
         [](const R& r) { return Figure(r.LogLik); }},
        {Line("person_separation_reliability", K::Number, "Reliabilitas separasi subyek", 3),
         [](const R& r) { return Figure(r.PersonReliability); }},
        {Line("item_separation_reliability", K::Number, "Reliabilitas separasi butir", 3),
         [](const R& r) { return Figure(r.ItemReliability); }},
        {Line("extreme_offset", K::Number, "Skor pengganti skor ekstrem (0 + r, k - r)", -1),
         [offset](const R&) { return CellValue(offset); }},
        {Line("dropped_items", K::Text, "Butir yang tidak diestimasi", 0),
         [](const R& r) { return CellValue(DroppedText(r.Dropped)); }},
    };
    ResultTable table = TitledTable("rasch_summary", "RINGKASAN MODEL RASCH (CML)");
    table.Notes = {"Tingkat kesukaran dan ukuran dalam logit; rata-rata kesukaran butir = 0."};
    table.Record = true;
    table.RecordHeaders = {"No", "Ukuran", "Nilai"};
    table.RecordWidths = {40, 330, 120};
    table.RecordPrintWidths = {4, 46, 16};
    return MakeTable<R>(std::move(table), columns, {r});
}

ResultTable ItemTable(const std::vector<RaschItem>& items) {
    using I = RaschItem;
    const std::vector<ColumnSpec<I>> columns = {
        {Col("item", K::Integer, "No Butir", 60, 8, 5),
         [](const I& i) { return IntCell(i.Item + 1); }},
        {Col("p", K::Number, "p", 60, 6, 8), [](const I& i) { return Figure(i.P); }},
        {Col("difficulty", K::Number, "Kesukaran", 80, 9, 11),
         [](const I& i) { return Figure(i.Difficulty); }},
        {Col("se", K::Number, "SE", 60, 7, 8), [](const I& i) { return Figure(i.Se); }},
        {Col("infit_msq", K::Number, "Infit MNSQ", 80, 8, 12),
         [](const I& i) { return Figure(i.Fit.InfitMsq); }},
        {Col("outfit_msq", K::Number, "Outfit MNSQ", 85, 8, 13),
         [](const I& i) { return Figure(i.Fit.OutfitMsq); }},
        {Col("infit_t", K::Number, "Infit t", 60, 7, 9, 2),
         [](const I& i) { return Figure(i.Fit.InfitT); }},
        {Col("outfit_t", K::Number, "Outfit t", 60, 7, 10, 2),
         [](const I& i) { return Figure(i.Fit.OutfitT); }},
        {Col("flags", K::Flags, "Tanda", 330, 40, -1),
         [](const I& i) { return CellValue(RaschFlagList(i.Flags)); }},
    };
    return MakeTable<I>(TitledTable("rasch_items", "BUTIR: KESUKARAN (LOGIT) DAN KESESUAIAN"),
                        columns, items);
}

ResultTable ScoreTable(const RaschResult& r) {
    using S = RaschScoreRow;
    std::vector<ColumnSpec<S>> columns = {
        {Col("score", K::Integer, "Skor", 60, 6, 5), [](const S& s) { return IntCell(s.Score); }},
        {Col("measure", K::Number, "Ukuran", 80, 8, 9),
         [](const S& s) { return Figure(s.Measure); }},
        {Col("se", K::Number, "SE", 60, 7, 7), [](const S& s) { return Figure(s.Se); }},
        {Col("extreme", K::Bool, "Ekstrem", 70, 8, 9),
         [](const S& s) { return CellValue(s.Extreme); }},
    };
    if (r.Scaled) {
        const LinearScale scale = r.Scale;
        columns.push_back({Col("scaled", K::Number, "Nilai skala", 90, 9, 13, 1),
                           [scale](const S& s) { return Figure(scale(s.Measure)); }});
        columns.push_back({Col("scaled_se", K::Number, "SE skala", 70, 8, 10, 1),
                           [scale](const S& s) { return Figure(scale.Slope * s.Se); }});
    }
    return MakeTable<S>(TitledTable("rasch_score_table", "TABEL SKOR KE UKURAN (LOGIT)"), columns,
                        r.ScoreTable);
}

ResultTable PersonTable(const RaschResult& r, const ScoreColumns& rows) {
    ResultTable table = TitledTable("rasch_persons", "SUBYEK: UKURAN DAN KESESUAIAN");
    table.Columns = {
        Col("subject", K::Integer, "No", 60, 7, 7),
        Col("name", K::Text, "Nama", 200, 24, -1),
        Col("score", K::Integer, "Skor", 60, 6, 5),
        Col("measure", K::Number, "Ukuran", 80, 8, 9),
        Col("se", K::Number, "SE", 60, 7, 8),
        Col("infit_msq", K::Number, "Infit MNSQ", 80, 8, 12),
        Col("outfit_msq", K::Number, "Outfit MNSQ", 85, 8, 13),
        Col("infit_t", K::Number, "Infit t", 60, 7, 9, 2),
        Col("outfit_t", K::Number, "Outfit t", 60, 7, 10, 2),
    };
    if (r.Scaled) {
        table.Columns.push_back(Col("scaled", K::Number, "Nilai skala", 90, 9, 13, 1));
        table.Columns.push_back(Col("scaled_se", K::Number, "SE skala", 70, 8, 10, 1));
    }
    // The name goes last in the report, after the figures.
    std::rotate(table.Columns.begin() + 1, table.Columns.begin() + 2, table.Columns.end());
    auto order = std::make_shared<std::vector<size_t>>(RawOrder(rows));
    table.SourceRows = order->size();
    table.RowSource = [&r, &rows, order](size_t row, std::vector<CellValue>& cells) {
        const size_t v = (*order)[row];
        const int score = r.PersonScore[v];
        const RaschScoreRow& at = r.ScoreTable[score];
        const RaschFit& fit = r.PersonFit[v];
        if (r.Scaled)
            SetRow(cells, IntCell(rows.UrutanAwal()[v] + 1), IntCell(score), Figure(at.Measure),
                   Figure(at.Se), Figure(fit.InfitMsq), Figure(fit.OutfitMsq), Figure(fit.InfitT),
                   Figure(fit.OutfitT), Figure(r.Scale(at.Measure)), Figure(r.Scale.Slope * at.Se),
                   rows.Names()[v]);
        else
            SetRow(cells, IntCell(rows.UrutanAwal()[v] + 1), IntCell(score), Figure(at.Measure),
                   Figure(at.Se), Figure(fit.InfitMsq), Figure(fit.OutfitMsq), Figure(fit.InfitT),
                   Figure(fit.OutfitT), rows.Names()[v]);
    };
    return table;
}

}  // namespace

FlagList RaschFlagList(unsigned flags) {
    FlagList list;
    for (unsigned bit = 0; bit < std::size(kRaschFlagTexts); ++bit)
        if (flags & (1u << bit))
            list.push_back({kRaschFlagTexts[bit].Code, kRaschFlagTexts[bit].Label, ""});
    return list;
}

std::vector<size_t> RawOrder(const ScoreColumns& rows) {
    std::vector<size_t> order(static_cast<size_t>(rows.Count()));
    std::iota(order.begin(), order.end(), size_t{0});
    const auto& raw = rows.UrutanAwal();
    if (!std::is_sorted(raw.begin(), raw.end()))
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return raw[a] < raw[b]; });
    return order;
}

std::vector<ResultTable> BuildRaschTables(const RaschResult& result, const ScoreColumns& rows,
                                          const RaschOptions& options) {
    std::vector<ResultTable> tables;
    tables.push_back(SummaryTable(result, options));
    if (!result.Message.empty()) {
        tables.back().Notes = {result.Message};
        return tables;
    }
    tables.push_back(ItemTable(result.Items));
    tables.push_back(ScoreTable(result));
    tables.push_back(PersonTable(result, rows));
    return tables;
}

}  // namespace nilara
