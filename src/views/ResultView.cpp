#include "views/ResultView.h"

#include "core/Errors.h"
#include "core/Global.h"
#include "core/NumberText.h"
#include "views/UserPrompts.h"

namespace nilara {

ResultView::ResultView(const ViewContext& context)
    : global_(context.global),
      cetakSG_(context.cetakSG),
      preview_(context.preview),
      prompts_(context.prompts),
      runner_(context.runner) {}

void ResultView::Showing() {
    try {
        UpdateView();
    } catch (const NilaraError& e) {
        prompts_.ShowError(e.what());
    }
}

void ResultView::Cetak() {
    BuildReport(true);
    prompts_.ShowPreview();
}

void ResultView::SetupGrid(TextGrid& grid, int cols, int rows,
                           const std::vector<std::string>& headers, const std::vector<int>& widths,
                           int defaultWidth) {
    GridUpdate update(grid);
    grid.SetColCount(cols);
    grid.SetRowCount(rows);
    grid.SetFixed(1, 1);
    grid.SetDefaultColWidth(defaultWidth);
    for (size_t c = 0; c < widths.size(); ++c) grid.SetColWidth(static_cast<int>(c), widths[c]);
    for (size_t c = 0; c < headers.size(); ++c) grid.SetCell(static_cast<int>(c), 0, headers[c]);
}

std::string ResultView::Number(long double value) const {
    return FormatGeneral(value, global_.DecimalSeparator);
}

std::string ResultView::Fixed(long double value, int decimals) const {
    return FormatFixed(value, 4, decimals, global_.DecimalSeparator);
}

}  // namespace nilara
