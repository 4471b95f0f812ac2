#include "views/FormPetaPaket.h"

#include <algorithm>
#include <cstddef>

#include "core/NumberText.h"
#include "core/TextGrid.h"
#include "export/CsvExport.h"

namespace nilara {

void TFPetaPaket::IsiDari(const std::vector<std::string>& pakets, int items) {
    Rows.clear();
    for (const std::string& paket : pakets)
        for (int nomor = 1; nomor <= items; ++nomor)
            Rows.push_back({paket, FormatInt(nomor), FormatInt(nomor), {}});
}

void TFPetaPaket::TambahBaris(size_t at) {
    Rows.insert(Rows.begin() + static_cast<std::ptrdiff_t>(std::min(at, Rows.size())), Row{});
}

void TFPetaPaket::HapusBaris(size_t at) {
    if (at < Rows.size()) Rows.erase(Rows.begin() + static_cast<std::ptrdiff_t>(at));
}

FormMap TFPetaPaket::Periksa() const {
    std::vector<FormMapRow> rows;
    rows.reserve(Rows.size());
    long long line = 1;
    for (const Row& row : Rows) {
        ++line;
        // A file leaves its empty rows out, and so does the grid.
        if (row == Row{}) continue;
        rows.push_back({line, row.Paket, row.Nomor, row.Induk, row.Opsi});
    }
    return FormMap::FromRows(rows);
}

void TFPetaPaket::SimpanCsv(const std::string& path, char decimalSeparator) const {
    TextGrid grid;
    grid.SetColCount(4);
    grid.SetRowCount(static_cast<int>(Rows.size()) + 1);
    for (int c = 0; c < 4; ++c) grid.SetCell(c, 0, kHeader[c]);
    for (size_t i = 0; i < Rows.size(); ++i) {
        const Row& row = Rows[i];
        const int r = static_cast<int>(i) + 1;
        grid.SetCell(0, r, row.Paket);
        grid.SetCell(1, r, row.Nomor);
        grid.SetCell(2, r, row.Induk);
        grid.SetCell(3, r, row.Opsi);
    }
    SaveCsv(grid, decimalSeparator, path);
}

}  // namespace nilara
