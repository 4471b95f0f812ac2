#include "core/ChartTables.h"

#include <algorithm>
#include <string>

#include "core/StatisticsTables.h"

namespace nilara {

namespace {

using K = ColumnKind;

ResultTable Record(ResultTable table) {
    table.Record = true;
    table.RecordHeaders = {"No", "Ukuran", "Nilai"};
    return table;
}

// One column per score group, lowest first, gathered into one list in JSON.
template <class Row>
void GroupColumns(std::vector<ColumnSpec<Row>>& columns, const char* key, const char* header,
                  const char* array, K kind, CellValue (*value)(const Row&, int group)) {
    for (int g = 0; g < kScoreGroups; ++g) {
        const std::string number = std::to_string(g + 1);
        std::string caption = std::string(header) + " kel. " + number;
        if (g == 0) caption += " (terendah)";
        if (g == kScoreGroups - 1) caption += " (tertinggi)";
        TableColumn column = MakeColumn(key + number, kind, caption, kind == K::Number ? 3 : 0);
        column.JsonArray = array;
        columns.push_back(
            {std::move(column), [value, g](const Row& row) { return value(row, g); }});
    }
}

}  // namespace

std::vector<ResultTable> HistogramTables(const HistogramData& histogram) {
    using B = HistogramBin;
    const std::vector<ColumnSpec<B>> bins = {
        {MakeColumn("from", K::Number, "Skor dari", -1),
         [](const B& b) { return CellValue(b.From); }},
        {MakeColumn("to", K::Number, "Sampai kurang dari", -1),
         [](const B& b) { return CellValue(b.To); }},
        {MakeColumn("n", K::Integer, "Frekuensi", 0), [](const B& b) { return IntCell(b.N); }},
    };
    using H = HistogramData;
    const std::vector<ColumnSpec<H>> summary = {
        {MakeColumn("n", K::Integer, "Jumlah subyek (N)", 0),
         [](const H& h) { return IntCell(h.N); }},
        {MakeColumn("mean", K::Number, "Rata-rata skor", 3),
         [](const H& h) { return NumberCell(h.Mean); }},
        {MakeColumn("sd", K::Number, "Simpang baku (SD)", 3),
         [](const H& h) { return NumberCell(h.Sd); }},
        {MakeColumn("bin_width", K::Number, "Lebar kelas", -1),
         [](const H& h) { return h.Bins.empty() ? CellValue() : CellValue(h.Width); }},
    };
    std::vector<ResultTable> tables;
    tables.push_back(
        MakeTable<B>(TitledTable("histogram", "DISTRIBUSI SKOR TOTAL"), bins, histogram.Bins));
    tables.push_back(MakeTable<H>(Record(TitledTable("histogram_summary", "RINGKASAN HISTOGRAM")),
                                  summary, {histogram}));
    return tables;
}

std::vector<ResultTable> DDMapTables(const DDMapData& map) {
    // An unplotted item is a point without p, D or flags.
    struct Row {
        int Item;
        CellValue P, D, Flags;
    };
    std::vector<Row> rows;
    for (const DDPoint& point : map.Points)
        rows.push_back({point.Item, point.P, point.D, FlagsOf(point.Flags)});
    for (int item : map.Unplotted) rows.push_back({item, {}, {}, {}});
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.Item < b.Item; });

    const std::vector<ColumnSpec<Row>> items = {
        {MakeColumn("item", K::Integer, "No Butir", 0),
         [](const Row& r) { return IntCell(r.Item); }},
        {MakeColumn("p", K::Number, "Tingkat kesukaran (p)", 3), [](const Row& r) { return r.P; }},
        {MakeColumn("d", K::Number, "Daya pembeda (D)", 3), [](const Row& r) { return r.D; }},
        {MakeColumn("flags", K::Flags, "Tanda", 0), [](const Row& r) { return r.Flags; }},
    };
    using M = DDMapData;
    const std::vector<ColumnSpec<M>> limits = {
        {MakeColumn("hard", K::Number, "p di bawah ini: terlalu sukar", -1),
         [](const M& m) { return CellValue(m.Hard); }},
        {MakeColumn("easy", K::Number, "p di atas ini: terlalu mudah", -1),
         [](const M& m) { return CellValue(m.Easy); }},
        {MakeColumn("low_d", K::Number, "D di bawah ini: daya beda rendah", -1),
         [](const M& m) { return CellValue(m.LowD); }},
    };
    std::vector<ResultTable> tables;
    tables.push_back(MakeTable<Row>(TitledTable("dd_map", "PETA TINGKAT KESUKARAN - DAYA PEMBEDA"),
                                    items, rows));
    tables.push_back(
        MakeTable<M>(Record(TitledTable("dd_limits", "BATAS TANDA PADA PETA")), limits, {map}));
    return tables;
}

std::vector<ResultTable> KdChartTables(const KdChartData& chart) {
    using B = KdChartBar;
    const std::vector<ColumnSpec<B>> bars = {
        {MakeColumn("code", K::Text, "KD", 0), [](const B& b) { return CellValue(b.Kode); }},
        {MakeColumn("name", K::Text, "Nama KD", 0), [](const B& b) { return CellValue(b.Nama); }},
        {MakeColumn("mean_percent", K::Number, "Daya serap (%)", 2),
         [](const B& b) { return NumberCell(b.Percent); }},
    };
    using C = KdChartData;
    const std::vector<ColumnSpec<C>> kkm = {
        {MakeColumn("kkm", K::Number, "KKM", -1), [](const C& c) { return CellValue(c.Kkm); }},
    };
    std::vector<ResultTable> tables;
    tables.push_back(MakeTable<B>(TitledTable("kd_chart", "DAYA SERAP PER KD"), bars, chart.Bars));
    tables.push_back(MakeTable<C>(Record(TitledTable("kd_chart_kkm", "KKM")), kkm, {chart}));
    return tables;
}

ResultTable OptionPlotTable(const std::vector<OptionPlotData>& plots) {
    struct Row {
        const OptionPlotData* Plot;
        const OptionLine* Line;
    };
    std::vector<Row> rows;
    for (const OptionPlotData& plot : plots)
        for (const OptionLine& line : plot.Lines) rows.push_back({&plot, &line});

    std::vector<ColumnSpec<Row>> columns = {
        {MakeColumn("item", K::Integer, "No Butir", 0),
         [](const Row& r) { return IntCell(r.Plot->Item); }},
        {MakeColumn("option", K::Letter, "Pilihan (* kosong)", 0),
         [](const Row& r) { return LetterCell(r.Line->Option); }},
        {MakeColumn("is_key", K::Bool, "Kunci", 0),
         [](const Row& r) { return BoolCell(r.Line->IsKey); }},
    };
    GroupColumns<Row>(columns, "share_group", "Proporsi pemilih", "shares", K::Number,
                      [](const Row& r, int g) { return NumberCell(r.Line->Share[g]); });
    GroupColumns<Row>(columns, "n_group", "Jumlah subyek", "group_n", K::Integer,
                      [](const Row& r, int g) { return IntCell(r.Plot->GroupN[g]); });
    return MakeTable<Row>(TitledTable("option_plots", "GRAFIK PILIHAN JAWABAN"), columns, rows);
}

std::vector<ResultTable> ChartDataTables(ChartKind kind, const TDataSkor& scores,
                                         const TDataMentah& raw, const StatisticsResult& stats,
                                         const FlagThresholds& thresholds, int item) {
    switch (kind) {
        case ChartKind::Histogram:
            return HistogramTables(BuildHistogram(stats));
        case ChartKind::DDMap:
            return DDMapTables(BuildDDMap(stats, thresholds));
        case ChartKind::OptionPlots:
            break;
        case ChartKind::WrightMap:
        case ChartKind::DayaSerap:
            return {};  // from a Rasch fit or the KD map, not from these statistics
    }
    std::vector<OptionPlotData> plots = BuildOptionPlots(scores, raw, stats);
    KeepItem(plots, item);
    return {OptionPlotTable(plots)};
}

}  // namespace nilara
