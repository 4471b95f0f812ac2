/*
 * Runs and shows a Rasch estimation in four grids, keeping the last run in run_ with the raw-order
 * index order_. UpdateView scores the data and estimates again only when the score snapshot or the
 * extreme-score offset differs from the run's. FillGrid fills each grid from the matching table,
 * or empties it. BatasKesesuaian edits Options; when only the fit limits change, it rebuilds flags
 * and tables from the kept measures. Style colours fit cells from flag bits recomputed under the
 * current Options.
 */
#include "views/FormAnalisisRasch.h"

#include "core/Global.h"
#include "core/NumberText.h"
#include "core/RaschTables.h"
#include "report/RaschReport.h"
#include "report/ReportText.h"
#include "views/TableGrid.h"
#include "views/UserPrompts.h"
#include "workflow/AnalysisWorkflow.h"
#include "workflow/AppObjects.h"
#include "workflow/RaschWorkflow.h"

namespace nilara {

namespace {
// The grids in the order of the tables BuildRaschTables makes.
enum Grid { kRingkasan, kButir, kSkor, kSubyek, kGrids };
// The fit columns of the item and subject tables, in the order of their flag bits.
constexpr int kFirstFit = 4, kLastFit = 7;
// Column of the item grid that holds the flags as text.
constexpr int kItemFlags = 8;
}  // namespace

TFAnalisisRasch::TFAnalisisRasch(const ViewContext& context, AppObjects& app)
    : ResultView(context), app_(app) {}

TFAnalisisRasch::~TFAnalisisRasch() = default;

void TFAnalisisRasch::Estimate() {
    std::unique_ptr<RaschRun> run;
    const auto work = [&](Progress& progress) {
        progress.Stage("Menghitung model Rasch...");
        run = RunRasch(app_, Options);
    };
    // Work size is subjects times items: 400 subjects by 50 items gives 20000 cells, below the
    // default 200000, so it runs at once without a dialog.
    const long long cells = static_cast<long long>(app_.Skor.Count()) * app_.Skor.JumButir;
    if (cells >= LongWorkCells)
        RunLong(work);
    else
        work(NoProgress());
    run_ = std::move(run);
    // order_ is rebuilt from the new run's rows, so subject grid rows follow the new estimation.
    order_ = RawOrder(*run_->Rows);
}

void TFAnalisisRasch::UpdateView() {
    // The scores are brought up to date here, where the windows wait; the
    // estimation alone runs as long work.
    BringScoresUpToDate(app_);
    // A run is stale when none exists, when the score snapshot it used is not the current one, or
    // when its extreme-score offset differs. New fit limits alone never make it stale.
    const bool stale = !run_ || run_->Rows != app_.Skor.Snapshot() ||
                       run_->Options.ExtremeOffset != Options.ExtremeOffset;
    if (stale) {
        run_.reset();
        FillGrid();  // nothing stays on show from another estimation
        Estimate();
    }
    FillGrid();
    // The message shows only after a fresh estimation, so calling UpdateView again on an unchanged
    // run does not repeat it.
    if (stale && !run_->Result.Message.empty()) prompts_.ShowMessage(run_->Result.Message);
}

void TFAnalisisRasch::FillGrid() {
    TextGrid* grids[kGrids] = {&SGRingkasan, &SGButir, &SGSkor, &SGSubyek};
    const char separator = global_.DecimalSeparator;
    for (int g = 0; g < kGrids; ++g) {
        // Grid g takes table g, so the kGrids order must match the tables BuildRaschTables makes;
        // a grid without a table is emptied.
        const ResultTable* table = run_ && g < static_cast<int>(run_->Tables.size())
                                       ? &run_->Tables[static_cast<size_t>(g)]
                                       : nullptr;
        GridUpdate update(*grids[g]);
        if (table) {
            // A record's grid takes its captions and widths from the setup.
            if (table->Record) SetupTableGrid(*grids[g], *table);
            FillTableGrid(*grids[g], *table, separator);
        } else if (grids[g]->RowCount() > 1) {
            // No figures: the header row and one empty row.
            grids[g]->SetRowCount(2);
            for (int c = 0; c < grids[g]->ColCount(); ++c) grids[g]->SetCell(c, 1, "");
        }
    }
    if (!run_) {
        // With no run the labels are blanked, so no count from another estimation remains.
        LjumSubyek = LButir = LDalamFit = "";
        return;
    }
    const RaschResult& r = run_->Result;
    LjumSubyek = FormatInt(r.N);
    LButir = FormatInt(r.K);
    LDalamFit = FormatInt(r.InFit);
}

void TFAnalisisRasch::BuildReport(bool clearFirst) {
    // The preview is cleared before the run check, so with clearFirst and no run it ends up empty.
    if (clearFirst) preview_.Clear();
    if (!run_) return;
    BuildRaschReport(run_->Tables, global_.FileName, global_.DecimalSeparator, preview_);
}

void TFAnalisisRasch::BatasKesesuaian() {
    RaschOptions limits = Options;
    if (!prompts_.EditRaschLimits(limits)) return;
    Options = limits;
    // No run yet, or a changed extreme-score rule, needs a full estimation through UpdateView.
    if (!run_ || run_->Options.ExtremeOffset != Options.ExtremeOffset) {
        UpdateView();
        return;
    }
    // The same measures and fit: only the flags follow the new limits.
    run_->Options = Options;
    // Each item's flags are recomputed from its kept fit; subjects' flags are derived in Style
    // through Flagged.
    for (RaschItem& item : run_->Result.Items) item.Flags = RaschFlags(item.Fit, Options);
    // The tables are rebuilt so that the flag text in the grids follows the new limits.
    run_->Tables = BuildRaschTables(run_->Result, *run_->Rows, Options);
    FillGrid();
}

std::vector<SummaryValue> TFAnalisisRasch::Summary() const {
    return {{"Jml Subyek=", &LjumSubyek},
            {"Butir diestimasi =", &LButir},
            {"Subyek tidak ekstrem =", &LDalamFit, true}};
}

std::vector<std::string> TFAnalisisRasch::Legend() const {
    // The window draws its legend once, so it names no limit that may change.
    return {"Sel kuning: MNSQ atau t di luar Batas Kesesuaian"};
}

std::vector<std::string> TFAnalisisRasch::GridCaptions() const {
    return {"Ringkasan", "Butir", "Subyek", "Tabel Skor ke Ukuran"};
}

const ResultTable* TFAnalisisRasch::TableOf(const TextGrid& grid) const {
    if (!run_) return nullptr;
    const TextGrid* grids[kGrids] = {&SGRingkasan, &SGButir, &SGSkor, &SGSubyek};
    for (size_t g = 0; g < run_->Tables.size() && g < kGrids; ++g)
        if (grids[g] == &grid) return &run_->Tables[g];
    return nullptr;
}

bool TFAnalisisRasch::Flagged(const RaschFit& fit, int col) const {
    // Column col reads bit col - kFirstFit, so column 6 reads bit 2 of the flags.
    return (RaschFlags(fit, Options) >> (col - kFirstFit)) & 1u;
}

CellStyle TFAnalisisRasch::Style(const TextGrid& grid, int col, int row) const {
    if (row == 0 || col == 0) return styles::Fixed(global_);
    if (&grid == &SGRingkasan) return col == 1 ? styles::Label(global_) : styles::Ordinary();
    if (!run_) return styles::Ordinary();
    const RaschResult& r = run_->Result;
    const size_t at = static_cast<size_t>(row - 1);
    // Item rows map directly, row r to Items[r - 1].
    if (&grid == &SGButir && at < r.Items.size()) {
        const RaschItem& item = r.Items[at];
        if (col == kItemFlags) {
            CellStyle text = styles::Text();
            // The flags text cell turns yellow when any flag bit is set.
            if (item.Flags) text.background = colors::kYellow;
            return text;
        }
        if (col >= kFirstFit && col <= kLastFit && Flagged(item.Fit, col)) return styles::Warning();
    }
    // Subject rows go through order_ to find that subject's fit in PersonFit.
    if (&grid == &SGSubyek && at < order_.size() && col >= kFirstFit && col <= kLastFit &&
        Flagged(r.PersonFit[order_[at]], col))
        return styles::Warning();
    return styles::Ordinary();
}

ExtraButtonSpec TFAnalisisRasch::ExtraButton() const {
    return {"Batas Kesesuaian...", 13, true};
}

}  // namespace nilara
