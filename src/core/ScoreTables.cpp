#include "core/ScoreTables.h"

#include <memory>

#include "core/DataReliabilitas.h"
#include "core/DataSkor.h"

namespace nilara {

namespace {

using K = ColumnKind;

constexpr const char* kRightPerItem = "Jml Jwb Benar";

TableColumn Col(std::string key, K kind, std::string header, int gridWidth, int printWidth,
                int decimals = -1) {
    TableColumn column = MakeColumn(std::move(key), kind, std::move(header), decimals);
    column.GridWidth = gridWidth;
    column.PrintWidth = printWidth;
    return column;
}

// One mark per item, a column each in the window; "#" (no answer
// expected) shows as an empty cell.
TableColumn MarksColumn(int items) {
    TableColumn column = Col("butir", K::Text, "", 30, 2);
    column.Spread = items;
    column.SpreadBlank = '#';
    return column;
}

// A list of subjects: two blank rows in its window before the first fill.
ResultTable SubjectTable(const char* key, const char* title) {
    ResultTable table = TitledTable(key, title);
    table.GridBlankRows = 2;
    return table;
}

// Rows [first, first + count) of the list in its order of this moment.
struct RowOrder {
    std::shared_ptr<const ScoreColumns> rows;
    int first = 0;
    size_t count = 0;
    SubjectScore operator[](size_t r) const { return (*rows)[first + static_cast<long long>(r)]; }
    size_t size() const { return count; }
};

RowOrder CurrentOrder(const TDataSkor& scores, int first, int count) {
    // A range beyond the rows fails now, where a loop over it would.
    if (count > 0) {
        (void)scores.Items(first);
        (void)scores.Items(first + count - 1);
    }
    return {scores.Snapshot(), first, static_cast<size_t>(std::max(count, 0))};
}

// Subjects [first, first + count) of the list, numbered from 1, with their
// score and marks; `last`, when given, is one more row after them.
ResultTable MarksTable(ResultTable table, const TDataSkor& scores, int first, int count,
                       int scoreWidth, std::vector<CellValue> last = {}) {
    table.Columns = {Col("no", K::Integer, "No.Urut", 60, 7),
                     Col("nama", K::Text, "Kode/Nama Subyek", 126, 16),
                     Col("skor", K::Number, "Skor", scoreWidth, 4), MarksColumn(scores.JumButir)};
    const RowOrder order = CurrentOrder(scores, first, count);
    auto after = std::make_shared<const std::vector<CellValue>>(std::move(last));
    table.SourceRows = order.size() + (after->empty() ? 0 : 1);
    table.RowSource = [order, after](size_t r, std::vector<CellValue>& cells) {
        if (r == order.size()) {
            cells = *after;
            return;
        }
        const SubjectScore row = order[r];
        SetRow(cells, IntCell(static_cast<long long>(r) + 1), row.Nama, row.SkorAkhir,
               row.SkorButir);
    };
    return table;
}

}  // namespace

ResultTable ScoreTable(const TDataSkor& scores) {
    return MarksTable(SubjectTable("skor", "SKOR DATA"), scores, 0, scores.Count(), 38);
}

ResultTable WeightedScoreTable(const TDataSkor& scores) {
    ResultTable table = SubjectTable("skor_dibobot", "SKOR DATA DIBOBOT");
    table.Columns = {Col("no", K::Integer, "No ", 60, 3),
                     Col("nama", K::Text, "Kode/Nama", 126, 13),
                     Col("benar", K::Integer, "Benar", 67, 5),
                     Col("salah", K::Integer, "Salah", 71, 5),
                     Col("kosong", K::Integer, "Kosong", 67, 7),
                     Col("skor_asli", K::Number, "Skr Asli", 86, 8),
                     Col("skor_bobot", K::Number, "Skr Bobot", 89, 9)};
    const RowOrder order = CurrentOrder(scores, 0, scores.Count());
    table.SourceRows = order.size();
    table.RowSource = [order](size_t r, std::vector<CellValue>& cells) {
        const SubjectScore row = order[r];
        SetRow(cells, IntCell(static_cast<long long>(r) + 1), row.Nama, IntCell(row.JumBetul),
               IntCell(row.JumSalah), IntCell(row.JumBlank), row.SkorAkhir, row.SkorDibobot);
    };
    return table;
}

ResultTable SplitHalfTable(const TDataReliabilitas& halves) {
    ResultTable table = TitledTable("belah_dua", "RELIABILITAS TES");
    table.GridMinRows = 0;
    auto score = [](const char* key, const char* header, int width) {
        TableColumn column = Col(key, K::Number, header, width, 11, 0);
        column.GridPad = 4;
        return column;
    };
    table.Columns = {Col("no", K::Integer, "No.Urut", 60, 7),
                     Col("nama", K::Text, "Kode/Nama Subyek", 126, 16),
                     score("skor_ganjil", "Skor Ganjil", 88), score("skor_genap", "Skor Genap", 86),
                     score("skor_total", "Skor Total", 86)};
    table.SourceRows = static_cast<size_t>(halves.Count());
    table.RowSource = [&halves, columns = table.Columns.size()](size_t r,
                                                                std::vector<CellValue>& cells) {
        // A copy of the table may outlive a recomputation: its rows are then
        // absent rather than read beyond the results.
        if (r >= static_cast<size_t>(halves.Count())) {
            cells.assign(columns, CellValue());
            return;
        }
        const TItemReliabilitas row = halves.Items(static_cast<long long>(r));
        SetRow(cells, IntCell(static_cast<long long>(r) + 1), row.SubjectName, row.OddScore,
               row.EvenScore, row.TotalScore);
    };
    return table;
}

ResultTable GroupTable(const TDataSkor& scores, int first, int count, bool upper) {
    ResultTable table = upper ? SubjectTable("kelompok_unggul", "Kelompok Unggul")
                              : SubjectTable("kelompok_asor", "Kelompok Asor");
    const std::vector<long long> right = RightAnswersPerItem(scores, first, first + count);
    return MarksTable(std::move(table), scores, first, count, 30,
                      {std::string(), std::string(kRightPerItem), std::string(), right});
}

}  // namespace nilara
