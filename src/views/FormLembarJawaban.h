// TFLembarJawaban: "Lembar Jawaban Siswa", for a test given as several
// pakets. The answers are kept in master order, which is not what a student
// wrote: this window lists every subject with their paket and their answers
// in their own paket's numbering, and for the subject chosen in that list
// their sheet line by line (the paket's number, the letter marked, the
// master item, the key as the paket prints it, right or wrong), so that one
// sheet can be checked against the printed paket. "Cetak" prints that
// sheet.
#pragma once

#include "core/ResultTable.h"
#include "views/ResultView.h"

namespace nilara {

class TDataMentah;
class TDataSkor;
class TPaketSoal;

class TFLembarJawaban : public ResultView {
  public:
    TFLembarJawaban(const ViewContext& context, const TDataMentah& raw, const TPaketSoal& forms,
                    const TDataSkor& scores);

    TextGrid SGSiswa;
    TextGrid SGLembar;
    std::string LNama = kUnfilled;
    std::string LPaket = kUnfilled;
    std::string LBenar = kUnfilled;

    // The scores brought up to date, then both lists; the subject chosen
    // stays chosen while there is one.
    void UpdateView() override;
    void FillGrid() override;
    void BuildReport(bool clearFirst) override;
    // A row of the subjects' list chooses whose sheet is shown.
    void CellSelected(const TextGrid& grid, int col, int row) override;
    // The subject whose sheet is shown (0-based in the raw answers).
    int Chosen() const { return chosen_; }
    void Choose(int subject);

    std::string Caption() const override { return "Lembar Jawaban Siswa"; }
    std::string Title() const override { return "Lembar Jawaban Siswa"; }
    std::vector<SummaryValue> Summary() const override;
    std::vector<std::string> Legend() const override;
    std::vector<TextGrid*> Grids() override { return {&SGSiswa, &SGLembar}; }
    std::vector<std::string> GridCaptions() const override {
        return {"Siswa (klik satu baris untuk melihat lembarnya)", "Lembar Jawaban"};
    }
    const ResultTable* TableOf(const TextGrid& grid) const override;
    CellStyle Style(const TextGrid& grid, int col, int row) const override;
    bool ListsSubjects() const override { return true; }

  private:
    void FillSheet();

    const TDataMentah& raw_;
    const TPaketSoal& forms_;
    const TDataSkor& scores_;
    ResultTable subjects_;
    ResultTable sheet_;
    std::vector<char> results_;  // per sheet line: its item score, for the colours
    int chosen_ = 0;
};

}  // namespace nilara
