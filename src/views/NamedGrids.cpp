#include "views/NamedGrids.h"

#include "export/AnswerSheet.h"
#include "export/CsvExport.h"
#include "export/XlsxExport.h"
#include "report/ReportFile.h"
#include "views/ResultWindows.h"
#include "views/TableGrid.h"
#include "views/ViewMessages.h"

namespace nilara {

std::vector<NamedGrid> NamedGrids(ResultWindows& windows) {
    std::vector<NamedGrid> tables;
    for (const ResultWindows::NamedView& named : windows.All()) {
        const std::vector<TextGrid*> grids = named.view->Grids();
        const std::vector<std::string> captions = named.view->GridCaptions();
        for (size_t i = 0; i < grids.size(); ++i) {
            NamedGrid table{std::string(named.name), named.view->Caption(), named.view, grids[i]};
            if (grids.size() > 1) table.name.append(1, '-').append(std::to_string(i + 1));
            if (i < captions.size()) table.caption += " - " + captions[i];
            tables.push_back(std::move(table));
        }
    }
    // Only a project with a kisi-kisi has these tables: the exports of the
    // others stay as they were.
    if (windows.HasKdMap()) {
        tables.push_back({kAnalisisKdTable, windows.AnalisisKd.Caption(), &windows.AnalisisKd,
                          &windows.AnalisisKd.SG});
        tables.push_back({kKetuntasanSiswaTable, windows.KetuntasanSiswa.Caption(),
                          &windows.KetuntasanSiswa, &windows.KetuntasanSiswa.SG});
    }
    return tables;
}

void UpdateTable(ResultWindows& windows, const NamedGrid& table) {
    if (table.view != &windows.Skor && table.view != &windows.SkorDibobot)
        windows.SkorDibobot.UpdateView();
    table.view->UpdateView();
}

std::string ExportFileName(const std::string& projectFileName, const std::string& suffix) {
    std::string name = ReportFileName(projectFileName);
    name.erase(name.size() - 4);  // ".txt"
    return name + suffix;
}

std::string SaveTables(ResultWindows& windows, const std::vector<NamedGrid>& tables,
                       const TDataMentah* raw, bool csv, char decimalSeparator,
                       const std::string& path, ReportScope scope) {
    const bool withoutLists = scope == ReportScope::WithoutSubjectLists;
    windows.CollectReports(scope);
    std::vector<WorkbookSheet> sheets;
    for (const NamedGrid& table : tables) {
        if (withoutLists && table.view->ListsSubjects()) continue;
        UpdateTable(windows, table);
        sheets.push_back({table.name, table.grid, GridNumbers(table.view->TableOf(*table.grid))});
    }
    // The whole workbook of a test given as several pakets: their tables
    // too (a project without pakets writes the workbook it always did).
    if (raw && windows.AnalisisPaket.HasPakets()) {
        TFAnalisisPaket& pakets = windows.AnalisisPaket;
        pakets.UpdateView();
        const std::vector<TextGrid*> grids = pakets.Grids();
        for (size_t i = 0; i < grids.size(); ++i)
            sheets.push_back({kPaketSheets[i], grids[i], GridNumbers(pakets.TableOf(*grids[i]))});
    }
    StackedTables summary;
    if (raw) {
        summary = StackTables(windows.SummaryTables(), decimalSeparator);
        sheets.push_back({kSummarySheet, &summary.grid, summary.typed, summary.boldRows});
    }
    // The writing, and the answers' grid made for it, are long work: the
    // windows wait while it reads their grids.
    std::string warning;
    windows.RunLong([&](Progress& progress) {
        if (raw && !withoutLists) progress.Stage(msg::kMenyiapkanJawaban);
        const TextGrid answers = raw && !withoutLists ? AnswerGrid(*raw) : TextGrid();
        if (raw && !withoutLists) sheets.push_back({"jawaban", &answers});
        if (csv)
            SaveCsv(*sheets.front().grid, decimalSeparator, path);
        else
            warning = SaveWorkbook(sheets, path, progress);
    });
    return warning;
}

}  // namespace nilara
