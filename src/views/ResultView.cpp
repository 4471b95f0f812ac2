#include "views/ResultView.h"

#include "core/Errors.h"
#include "core/Global.h"
#include "core/NumberText.h"
#include "export/CsvExport.h"
#include "export/XlsxExport.h"
#include "views/DialogMessages.h"
#include "views/NamedGrids.h"
#include "views/TableGrid.h"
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
    } catch (const UserCancel&) {
        throw;  // "Batal" on long work: the window is not opened
    } catch (const NilaraError& e) {
        prompts_.ShowError(e.what());
    }
}

void ResultView::Cetak() {
    BuildReport(true);
    prompts_.ShowPreview();
}

namespace {

bool HasExtension(const std::string& path, std::string_view extension) {
    if (path.size() < extension.size()) return false;
    for (size_t i = 0; i < extension.size(); ++i) {
        const char c = path[path.size() - extension.size() + i];
        if ((c >= 'A' && c <= 'Z' ? c + 32 : c) != extension[i]) return false;
    }
    return true;
}

}  // namespace

void ResultView::Ekspor() {
    const auto path =
        prompts_.AskExportFile(ExportKind::Table, ExportFileName(global_.FileName, ".xlsx"));
    if (!path) return;
    const std::vector<TextGrid*> grids = Grids();
    const char decimal = global_.DecimalSeparator;
    std::string written = *path;
    if (HasExtension(*path, ".csv")) {
        const std::string stem = path->substr(0, path->size() - 4),
                          extension = path->substr(stem.size());
        for (size_t i = 0; i < grids.size(); ++i) {
            const std::string file =
                i == 0 ? *path : stem + "-" + std::to_string(i + 1) + extension;
            SaveCsv(*grids[i], decimal, file);
            if (i > 0) written += "\n" + file;
        }
    } else if (HasExtension(*path, ".xlsx")) {
        const std::vector<std::string> captions = GridCaptions();
        std::vector<WorkbookSheet> sheets;
        for (size_t i = 0; i < grids.size(); ++i)
            sheets.push_back({i < captions.size() ? captions[i] : Caption(), grids[i],
                              GridNumbers(TableOf(*grids[i]))});
        const std::string warning = SaveWorkbook(sheets, *path);
        if (!warning.empty()) prompts_.ShowMessage(ShownMessage(warning));
    } else {
        throw InputError(FormatMessage(msg::kJenisEksporTabel, *path));
    }
    prompts_.ShowFileWritten(FormatMessage(msg::kEksporSelesai, written), *path);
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
