#include "views/FormSkordiBobot.h"

#include "core/DataSkor.h"
#include "core/NumberText.h"
#include "core/ScoreTables.h"
#include "report/CetakSG.h"
#include "views/FormEditBobot.h"
#include "views/TableGrid.h"
#include "views/UserPrompts.h"
#include "views/ViewMessages.h"
#include "workflow/AnalysisWorkflow.h"

namespace nilara {

TFSkorDibobot::TFSkorDibobot(const ViewContext& context, TDataSkor& skor, TFEditBobot& editBobot)
    : ScoreListView(context, skor), editBobot_(editBobot), table_(WeightedScoreTable(skor)) {
    SetupTableGrid(SG, table_);
}

void TFSkorDibobot::FillGrid() {
    const TDataSkor& skor = skor_;
    table_ = WeightedScoreTable(skor);
    FillTableGrid(SG, table_, global_.DecimalSeparator);
    LjumSubyek = FormatInt(skor.Count());
    LButirSoal = FormatInt(skor.JumButir);
    Lbobotbenar = FormatInt(skor.BobotBetul);
    LbobotSalah = FormatInt(skor.BobotSalah);
    sortChecked_ = skor.IsUrutkanBerdSkor;
}

void TFSkorDibobot::BuildReport(bool /*clearFirst*/) {
    TCetakSG& builder = cetakSG_;
    builder.SetGrid(SG);
    SetPrintWidths(builder, table_);
    builder.Header = {"SKOR DATA DIBOBOT",
                      "=================",
                      "",
                      "Jumlah Subyek   = " + LjumSubyek,
                      "Jumlah butir    = " + LButirSoal,
                      "Bobot jwb benar = " + Lbobotbenar,
                      "Bobot jwb salah = " + LbobotSalah};
    // The note on the list's order goes with the list.
    if (sortChecked_ && !builder.GridLeftOut) builder.Header.push_back(msg::kKeterangan);
    builder.Memo = &preview_;
    builder.Build(true);
}

void TFSkorDibobot::GantiBobot() {
    editBobot_.BobotBetul = skor_.BobotBetul;
    editBobot_.BobotSalah = skor_.BobotSalah;
    prompts_.ShowEditBobot(editBobot_);
    if (editBobot_.Cancelled) return;
    runner_.ChangeWeights(editBobot_.BobotBetul, editBobot_.BobotSalah);
    FillGrid();
}

std::vector<SummaryValue> TFSkorDibobot::Summary() const {
    return {{"Jml Subyek=", &LjumSubyek},
            {"Butir Soal =", &LButirSoal},
            {"Bobot utk jwban benar=", &Lbobotbenar},
            {"Bobot utk jwban salah=", &LbobotSalah}};
}

CellStyle TFSkorDibobot::Style(const TextGrid&, int col, int row) const {
    const TGlobal& g = global_;
    if (row == 0 || col == 0) return styles::Fixed(g);
    if (col == 1) return styles::Label(g);
    if (col == 5) return styles::Emphasised(colors::kYellow, false);
    if (col == 6) return styles::Emphasised(colors::kMoneyGreen, false);
    return styles::Ordinary();
}

}  // namespace nilara
