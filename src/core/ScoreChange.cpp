#include "core/ScoreChange.h"

#include <stdexcept>

#include "core/DataSkor.h"

namespace nilara {

ScoreBefore TakeScores(const TDataSkor& scores) {
    ScoreBefore before;
    const size_t n = static_cast<size_t>(scores.Count());
    before.Names.resize(n);
    before.Totals.resize(n);
    for (int i = 0; i < scores.Count(); ++i) {
        const SubjectScore row = scores.Items(i);
        const size_t at = static_cast<size_t>(row.UrutanAwal);
        before.Names.at(at) = std::string(row.Nama);
        before.Totals.at(at) = row.SkorAkhir;
    }
    return before;
}

std::vector<ScoreChangeRow> CompareScores(const ScoreBefore& before, const TDataSkor& after) {
    // A rule changes no subject's place in the raw answers: the same
    // subjects, matched by that place.
    if (static_cast<size_t>(after.Count()) != before.Totals.size())
        throw std::logic_error("score list changed its size with an item's rule");
    std::vector<ScoreChangeRow> rows(before.Totals.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].Nama = before.Names[i];
        rows[i].Lama = before.Totals[i];
    }
    for (int i = 0; i < after.Count(); ++i) {
        const SubjectScore row = after.Items(i);
        rows.at(static_cast<size_t>(row.UrutanAwal)).Baru = row.SkorAkhir;
    }
    return rows;
}

ResultTable ScoreChangeTable(const std::vector<ScoreChangeRow>& rows, const std::string& title) {
    using R = ScoreChangeRow;
    using K = ColumnKind;
    const std::vector<ColumnSpec<R>> columns = {
        {SizedColumn("Nama", K::Text, "Nama", 0, 200, 25, "Nama", 25),
         [](const R& r) { return CellValue(r.Nama); }},
        {SizedColumn("SkorLama", K::Number, "Skor Lama", -1, 80, 10, "Skor Lama", 10),
         [](const R& r) { return CellValue(r.Lama); }},
        {SizedColumn("SkorBaru", K::Number, "Skor Baru", -1, 80, 10, "Skor Baru", 10),
         [](const R& r) { return CellValue(r.Baru); }},
        {SizedColumn("Selisih", K::Number, "Selisih", -1, 80, 10, "Selisih", 10),
         [](const R& r) { return CellValue(r.Baru - r.Lama); }},
    };
    return MakeTable<R>(TitledTable("score_change", title), columns, rows);
}

}  // namespace nilara
