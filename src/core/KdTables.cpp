// The sub-scores per KD as two result tables: the KDs, then one row per
// subject (its nilai and ketuntasan, then per KD its score, percent and
// whether it reached the KKM, and the KDs to remediate).
#include <algorithm>

#include "core/KdScores.h"
#include "core/NumberText.h"
#include "core/Utf8Text.h"

namespace nilara {

namespace {

using K = ColumnKind;

TableColumn Col(std::string key, K kind, std::string header, int decimals, int gridWidth,
                std::string reportHeader, int reportWidth) {
    return SizedColumn(std::move(key), kind, std::move(header), decimals, gridWidth,
                       std::max(reportWidth, 8), std::move(reportHeader), reportWidth);
}

std::string ItemList(const std::vector<int>& items) {
    std::string text;
    for (int item : items) {
        if (!text.empty()) text += ", ";
        text += FormatInt(item);
    }
    return text;
}

std::string KkmNote(double kkm, char separator) {
    std::string text = FormatShortest(kkm);
    std::replace(text.begin(), text.end(), '.', separator);
    return "KKM: " + text;
}

}  // namespace

std::vector<ResultTable> KdResult::Tables(char separator) const {
    std::vector<ResultTable> tables;

    ResultTable kd = TitledTable("kd", "Analisis per KD");
    kd.Notes.push_back(KkmNote(Kkm, separator));
    if (!Unmapped.empty()) kd.Notes.push_back("Butir tanpa KD: " + ItemList(Unmapped));
    kd.Columns = {
        Col("code", K::Text, "KD", 0, 64, "KD", 10),
        Col("k", K::Integer, "k", 0, 40, "k", 5),
        Col("mean", K::Number, "Rata-rata", 2, 72, "Rata2", 9),
        Col("sd", K::Number, "SD", 2, 64, "SD", 8),
        Col("mean_percent", K::Number, "Daya serap (%)", 2, 96, "Serap%", 9),
        Col("kr20", K::Number, "KR-20", 3, 64, "KR-20", 8),
        Col("mastered", K::Number, "Proporsi tuntas", 3, 104, "P.tuntas", 9),
        Col("items", K::Text, "Butir", 0, 120, "Butir", -1),
        Col("name", K::Text, "Nama KD", 0, 200, "Nama KD", -1),
    };
    for (const KdFigures& f : Kd)
        kd.Rows.push_back({f.Kode, IntCell(f.K), NumberCell(f.Mean), NumberCell(f.Sd),
                           NumberCell(f.MeanPercent), NumberCell(f.Kr20), NumberCell(f.Mastered),
                           ItemList(f.Butir), f.Nama});
    tables.push_back(std::move(kd));

    ResultTable subjects = TitledTable("ketuntasan", "Ketuntasan Siswa");
    subjects.Notes.push_back(KkmNote(Kkm, separator));
    // The text report names each subject by its place in the raw data; the
    // window, CSV and JSON carry the name.
    subjects.Columns = {
        Col("subject", K::Integer, "No.", 0, 48, "No.", 6),
        Col("name", K::Text, "Nama", 0, 160, "Nama", 0),
        Col("nilai", K::Number, "Nilai", 2, 64, "Nilai", 8),
        Col("tuntas", K::Bool, "Tuntas", 0, 56, "Tuntas", 7),
    };
    for (const KdFigures& f : Kd) {
        const int width = std::max(9, static_cast<int>(CharCount(f.Kode)) + 2);
        subjects.Columns.push_back(DataColumn("score_" + f.Kode, K::Integer));
        subjects.Columns.push_back(
            Col("percent_" + f.Kode, K::Number, f.Kode + " (%)", 2, 80, f.Kode + "%", width));
        subjects.Columns.push_back(DataColumn("tuntas_" + f.Kode, K::Bool));
    }
    subjects.Columns.push_back(Col("remedial", K::Text, "KD belum tuntas", 0, 160, "Remedial", -1));
    subjects.SourceRows = Subjects();
    subjects.RowSource = [this](size_t s, std::vector<CellValue>& cells) {
        const size_t kds = Kd.size();
        cells.resize(4 + 3 * kds + 1);
        AssignCell(cells[0], IntCell(Subject(s)));
        AssignCell(cells[1], Name(s));
        cells[2] = NumberCell(Nilai(s));
        cells[3] = BoolCell(Tuntas(s));
        std::string remedial;
        for (size_t kd = 0; kd < kds; ++kd) {
            cells[4 + 3 * kd] = IntCell(Score(s, kd));
            cells[5 + 3 * kd] = NumberCell(Percent(s, kd));
            cells[6 + 3 * kd] = BoolCell(Mastered(s, kd));
            if (Mastered(s, kd) == false) {
                if (!remedial.empty()) remedial += ", ";
                remedial += Kd[kd].Kode;
            }
        }
        AssignCell(cells[4 + 3 * kds], remedial);
    };
    tables.push_back(std::move(subjects));
    return tables;
}

}  // namespace nilara
