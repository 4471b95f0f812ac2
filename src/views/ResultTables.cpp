#include "views/ResultTables.h"

#include "views/ResultWindows.h"

namespace nilara {

std::vector<ResultTable> ResultTables(ResultWindows& windows) {
    std::vector<ResultTable> tables;
    for (const ResultWindows::NamedView& named : windows.All()) {
        const std::vector<TextGrid*> grids = named.view->Grids();
        const std::vector<std::string> captions = named.view->GridCaptions();
        for (size_t i = 0; i < grids.size(); ++i) {
            ResultTable table{std::string(named.name), named.view->Caption(), named.view, grids[i]};
            if (grids.size() > 1) table.name += "-" + std::to_string(i + 1);
            if (i < captions.size()) table.caption += " - " + captions[i];
            tables.push_back(std::move(table));
        }
    }
    return tables;
}

void UpdateTable(ResultWindows& windows, const ResultTable& table) {
    if (table.view != &windows.Skor && table.view != &windows.SkorDibobot)
        windows.SkorDibobot.UpdateView();
    table.view->UpdateView();
}

}  // namespace nilara
