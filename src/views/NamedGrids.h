// Every table of the result windows under a name a command line can give, for
// the exports: a window with one grid lends its own name to it, a window with
// several grids names them NAME-1, NAME-2, ...
#pragma once

#include <string>
#include <vector>

#include "views/ReportScope.h"

namespace nilara {

class ResultView;
class ResultWindows;
class TDataMentah;
class TextGrid;

struct NamedGrid {
    std::string name;
    std::string caption;  // the window's title bar, and the grid's caption
    ResultView* view;
    TextGrid* grid;
};

// In the order the windows are made; the KD windows' last, only when the
// project has a kisi-kisi.
std::vector<NamedGrid> NamedGrids(ResultWindows& windows);

// Brings a table's window up to date as showing it does; the analyses first
// take the weighted scores, as their windows do. Errors propagate.
void UpdateTable(ResultWindows& windows, const NamedGrid& table);

// The name an export proposes: the project's file name without folder and
// extension, then `suffix` ("-histogram.png").
std::string ExportFileName(const std::string& projectFileName, const std::string& suffix);

// The workbook of "Ekspor Buku Kerja..." and nilara-cli export: every result
// brought up to date as "Olah Semua Otomatis" does (so a table reads the same
// alone, in the workbook and in the report), each of `tables` as showing its
// window does, a sheet each; with `raw` (the whole workbook), then the
// tables per paket when the project has pakets (kPaketSheets), the
// summary report's sheet (kSummarySheet) and a last sheet of the answers
// that nilara-cli import reads back. Without the per-subject lists, the
// tables of the windows that list the subjects and the answers are left out.
// `csv` writes the first table alone as CSV. Errors propagate; a failed
// write leaves no file. Returns the workbook's warning of texts cut to fit a
// cell (empty when none).
std::string SaveTables(ResultWindows& windows, const std::vector<NamedGrid>& tables,
                       const TDataMentah* raw, bool csv, char decimalSeparator,
                       const std::string& path, ReportScope scope = ReportScope::Full);

// The sheets of the tables per paket in the whole workbook.
inline constexpr const char* kPaketSheets[] = {"paket", "paket-butir"};
// The KD windows' tables, in the exports of a project with a kisi-kisi.
inline constexpr const char* kAnalisisKdTable = "analisis-kd";
inline constexpr const char* kKetuntasanSiswaTable = "ketuntasan-siswa";

// The summary report's sheet in the whole workbook.
inline constexpr const char* kSummarySheet = "laporan-ringkas";

}  // namespace nilara
