#include "core/SummaryTables.h"

#include <string_view>

#include "core/ItemAdvice.h"
#include "core/KopLaporan.h"
#include "core/StatisticsTables.h"

namespace nilara {

namespace {

using K = ColumnKind;

// A line of a record: its caption in the window and in the report.
TableColumn Line(const char* key, const char* header) {
    TableColumn column = MakeColumn(key, K::Text, header, 0);
    column.ReportHeader = header;
    column.ReportWidth = 20;
    return column;
}

ResultTable HeadingTable(const TKopLaporan& kop) {
    using T = TKopLaporan;
    const std::vector<ColumnSpec<T>> columns = {
        {Line("sekolah", "Sekolah"), [](const T& t) { return CellValue(t.Sekolah); }},
        {Line("mata_pelajaran", "Mata pelajaran"),
         [](const T& t) { return CellValue(t.MataPelajaran); }},
        {Line("kelas", "Kelas"), [](const T& t) { return CellValue(t.Kelas); }},
        {Line("tanggal_ujian", "Tanggal ujian"),
         [](const T& t) { return CellValue(t.TanggalUjian); }},
        {Line("guru", "Guru"), [](const T& t) { return CellValue(t.Guru); }},
    };
    ResultTable table = TitledTable("heading", "LAPORAN RINGKAS ANALISIS BUTIR SOAL");
    table.Record = true;
    table.RecordHeaders = {"No", "Kop", "Isi"};
    table.RecordWidths = {40, 150, 330};
    table.RecordPrintWidths = {4, 20, 40};
    return MakeTable<T>(std::move(table), columns, {kop});
}

// The lines of the statistics' test summary a teacher hands in, as that
// table defines them.
ResultTable TestTable(const ResultTable& test) {
    static constexpr std::string_view kKept[] = {
        "N", "k", "mean", "sd", "kr20", "kr20_ci95_lower", "kr20_ci95_upper", "sem"};
    ResultTable table = TitledTable("test", "RINGKASAN TES");
    table.Record = true;
    table.RecordHeaders = test.RecordHeaders;
    table.RecordWidths = test.RecordWidths;
    table.RecordPrintWidths = test.RecordPrintWidths;
    std::vector<int> from;
    for (std::string_view key : kKept) {
        const int column = test.ColumnIndex(key);
        if (column < 0) continue;
        from.push_back(column);
        table.Columns.push_back(test.Columns[static_cast<size_t>(column)]);
        table.Columns.back().JsonAfter.clear();
    }
    for (size_t r = 0; r < test.RowCount(); ++r) {
        std::vector<CellValue> buffer;
        const std::vector<CellValue>& cells = test.Row(r, buffer);
        std::vector<CellValue>& row = table.Rows.emplace_back();
        for (int column : from) row.push_back(cells[static_cast<size_t>(column)]);
    }
    return table;
}

// A column of the item lines: window caption, width in pixels and in the
// printed copy, report caption and width.
TableColumn Col(const char* key, K kind, const char* header, int gridWidth, int printWidth,
                const char* reportHeader, int reportWidth, int decimals = 2) {
    return SizedColumn(key, kind, header, decimals, gridWidth, printWidth, reportHeader,
                       reportWidth);
}

struct ItemLine {
    const ItemStatistics* item;
    ItemAdvice advice;
};

ResultTable ItemTable(const std::vector<ItemStatistics>& items) {
    TableColumn key = Col("key", K::Letter, "Kunci", 45, 6, "Kunci", 6);
    key.GridUpper = true;
    TableColumn advice = Col("advice_text", K::Text, "Saran", 180, 26, "Saran", -1);
    using L = ItemLine;
    const std::vector<ColumnSpec<L>> columns = {
        {Col("item", K::Integer, "No Butir", 66, 8, "Butir", 5),
         [](const L& l) { return IntCell(l.item->Item); }},
        {key, [](const L& l) { return LetterCell(l.item->Key); }},
        {Col("p", K::Number, "p", 45, 6, "p", 7), [](const L& l) { return NumberCell(l.item->P); }},
        {Col("d", K::Number, "D", 45, 6, "D", 7), [](const L& l) { return NumberCell(l.item->D); }},
        {Col("r_rest", K::Number, "r butir-sisa", 80, 7, "r_rest", 8),
         [](const L& l) { return NumberCell(l.item->RRest); }},
        {Col("flags", K::Flags, "Tanda", 260, 34, "Tanda", -1),
         [](const L& l) { return FlagsOf(l.item->Flags, l.item->SuggestedKey); }},
        {DataColumn("suggested_key", K::Letter),
         [](const L& l) { return LetterCell(l.item->SuggestedKey); }},
        {DataColumn("advice", K::Text),
         [](const L& l) {
             const std::string_view code = AdviceCode(l.advice.advice);
             return code.empty() ? CellValue() : CellValue(std::string(code));
         }},
        {advice,
         [](const L& l) {
             std::string text = AdviceText(l.advice);
             return text.empty() ? CellValue() : CellValue(std::move(text));
         }},
    };
    std::vector<ItemLine> lines;
    lines.reserve(items.size());
    for (const ItemStatistics& item : items) lines.push_back({&item, AdviseItem(item)});
    return MakeTable<L>(TitledTable("items", "BUTIR SOAL"), columns, lines);
}

}  // namespace

std::vector<ResultTable> BuildSummaryTables(const TKopLaporan& kop,
                                            const StatisticsResult& statistics) {
    std::vector<ResultTable> tables;
    tables.push_back(HeadingTable(kop));
    tables.push_back(TestTable(statistics.Tables.size() > kTestTable
                                   ? statistics.Tables[kTestTable]
                                   : BuildStatisticsTables(statistics)[kTestTable]));
    tables.push_back(ItemTable(statistics.Items));
    return tables;
}

}  // namespace nilara
