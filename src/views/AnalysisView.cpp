/*
 * UpdateView and ShowComputed both rebuild through Refill. Each compares the analysis's generation
 * with shown_ to skip the work when the grid already shows those results, and only UpdateView can
 * recompute. PrintTable writes the report through the view's shared cetakSG_ builder into
 * preview_.
 */
#include "views/AnalysisView.h"

#include "report/CetakSG.h"
#include "report/TextWidth.h"
#include "views/TableGrid.h"

namespace nilara {

void AnalysisView::UpdateView() {
    // A pending recalculation refills even when the generation already matches.
    const bool recompute = NeedsRecalc();
    if (!recompute && Generation() == shown_) return;
    Refill(recompute);
}

void AnalysisView::ShowComputed() {
    if (Generation() != shown_) Refill(false);
}

void AnalysisView::Refill(bool recompute) {
    BlankLabels();
    TextGrid& grid = Grid();
    {
        GridUpdate update(grid);
        ClearGridCells(grid);
        // The GridUpdate scope closes before PrepareGrid runs.
        grid.SetRowCount(2);
    }
    PrepareGrid();
    if (recompute) Recompute();
    SetLabels();
    FillGrid();
    // Read after Recompute, so shown_ holds the generation that calculation produced.
    shown_ = Generation();
}

void AnalysisView::PrintTable(const ResultTable& table, const std::vector<std::string>& lines,
                              std::vector<std::string> footer, bool clearFirst) {
    TCetakSG& builder = cetakSG_;
    builder.SetGrid(Grid());
    SetPrintWidths(builder, table, &Grid());
    // The underline has one '=' per character of the title, counted by CharCount: "Analisis" gets
    // eight.
    builder.Header = {table.Title, std::string(CharCount(table.Title), '='), ""};
    builder.Header.insert(builder.Header.end(), lines.begin(), lines.end());
    // The changed items' note, only where there are changes, so that the
    // reports of other projects stay as they were.
    if (!table.Notes.empty()) {
        // A blank line separates the caller's footer from the notes.
        footer.push_back("");
        footer.insert(footer.end(), table.Notes.begin(), table.Notes.end());
    }
    builder.Footer = std::move(footer);
    builder.Memo = &preview_;
    builder.Build(clearFirst);
}

}  // namespace nilara
