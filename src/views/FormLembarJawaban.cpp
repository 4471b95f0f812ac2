#include "views/FormLembarJawaban.h"

#include "core/DataMentah.h"
#include "core/DataSkor.h"
#include "core/NumberText.h"
#include "core/PaketSheet.h"
#include "core/PaketSoal.h"
#include "report/CetakSG.h"
#include "views/TableGrid.h"
#include "workflow/AnalysisWorkflow.h"

namespace nilara {

TFLembarJawaban::TFLembarJawaban(const ViewContext& context, const TDataMentah& raw,
                                 const TPaketSoal& forms, const TDataSkor& scores)
    : ResultView(context),
      raw_(raw),
      forms_(forms),
      scores_(scores),
      subjects_(PaketSubjectsTable(TPaketSoal{}, raw, scores)),
      sheet_(PaketSheetTable({})) {
    SetupTableGrid(SGSiswa, subjects_);
    SetupTableGrid(SGLembar, sheet_);
}

void TFLembarJawaban::UpdateView() {
    runner_.BringScoresUpToDate();
    FillGrid();
}

void TFLembarJawaban::FillGrid() {
    subjects_ = PaketSubjectsTable(forms_, raw_, scores_);
    FillTableGrid(SGSiswa, subjects_, global_.DecimalSeparator);
    if (chosen_ >= raw_.Count()) chosen_ = 0;
    FillSheet();
}

void TFLembarJawaban::Choose(int subject) {
    if (subject < 0 || subject >= raw_.Count()) return;
    chosen_ = subject;
    FillSheet();
}

void TFLembarJawaban::CellSelected(const TextGrid& grid, int, int row) {
    if (&grid == &SGSiswa && row >= 1) Choose(row - 1);
}

void TFLembarJawaban::FillSheet() {
    std::vector<PaketSheetLine> sheet;
    LNama = LPaket = LBenar = "";
    if (!forms_.Empty() && chosen_ < raw_.Count()) {
        const std::vector<int> scoreRows = ScoreRowsOf(scores_, raw_);
        const int scoreRow = scoreRows.empty() ? -1 : scoreRows[static_cast<size_t>(chosen_)];
        sheet = PaketSheet(forms_, raw_, chosen_,
                           scoreRow < 0 ? std::string_view() : scores_.Items(scoreRow).SkorButir);
        LNama = raw_.Items(chosen_).Nama;
        LPaket = forms_.Peta.Forms()[forms_.Subyek[static_cast<size_t>(chosen_)]].Paket;
        if (scoreRow >= 0) LBenar = FormatInt(scores_.Items(scoreRow).JumBetul);
    }
    results_.clear();
    for (const PaketSheetLine& line : sheet)
        results_.push_back(line.Status == ItemStatus::Drop || line.Status == ItemStatus::Credit
                               ? 'x'
                               : line.Score);
    sheet_ = PaketSheetTable(sheet);
    FillTableGrid(SGLembar, sheet_, global_.DecimalSeparator);
}

void TFLembarJawaban::BuildReport(bool clearFirst) {
    TCetakSG& builder = cetakSG_;
    builder.Memo = &preview_;
    builder.SetGrid(SGLembar);
    SetPrintWidths(builder, sheet_);
    builder.Header = {"LEMBAR JAWABAN SISWA", "====================", "",
                      "Nama= " + LNama,       "Paket= " + LPaket,     "Jumlah Benar= " + LBenar};
    builder.Footer = sheet_.Notes;
    builder.Build(clearFirst);
}

std::vector<SummaryValue> TFLembarJawaban::Summary() const {
    return {{"Nama =", &LNama, true}, {"Paket =", &LPaket, true}, {"Benar =", &LBenar}};
}

std::vector<std::string> TFLembarJawaban::Legend() const {
    return {"Nomor, jawaban dan kunci menurut paket siswa; baris kuning: jawaban salah"};
}

const ResultTable* TFLembarJawaban::TableOf(const TextGrid& grid) const {
    if (&grid == &SGSiswa) return &subjects_;
    if (&grid == &SGLembar) return &sheet_;
    return nullptr;
}

CellStyle TFLembarJawaban::Style(const TextGrid& grid, int col, int row) const {
    if (row == 0 || col == 0) return styles::Fixed(global_);
    if (&grid == &SGSiswa && col == subjects_.ColumnIndex("answers")) return styles::Text();
    if (&grid == &SGLembar && row <= static_cast<int>(results_.size()) &&
        results_[static_cast<size_t>(row - 1)] == '-')
        return styles::Warning();
    if (&grid == &SGLembar && col == sheet_.ColumnIndex("result")) return styles::Text();
    return styles::Ordinary();
}

}  // namespace nilara
