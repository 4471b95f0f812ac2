#include "core/AnalysisTables.h"

#include "core/DataKesukaran.h"
#include "core/DataKorelasiButir.h"
#include "core/DataPembeda.h"

namespace nilara {

namespace {

using K = ColumnKind;

// A table of a classical analysis: without items its grid has no row
// below the captions.
ResultTable Titled(const char* key, const char* title) {
    ResultTable table = TitledTable(key, title);
    table.GridMinRows = 0;
    return table;
}

// A column of a classical analysis: its key (the analysis's field name),
// the window's caption and width, its width in print; fixed-decimal numbers
// are padded to 4 characters in the window, as the program always showed
// them.
TableColumn Col(const char* key, K kind, const char* header, int gridWidth, int printWidth,
                int decimals = 0) {
    TableColumn column = MakeColumn(key, kind, header, decimals);
    column.GridWidth = gridWidth;
    column.GridPad = 4;
    column.PrintWidth = printWidth;
    return column;
}

}  // namespace

ResultTable DifficultyTable(const std::vector<std::unique_ptr<TItemKesukaran>>& rows) {
    using R = std::unique_ptr<TItemKesukaran>;
    const std::vector<ColumnSpec<R>> columns = {
        {Col("NoButir", K::Integer, "No Butir", 60, 8),
         [](const R& r) { return IntCell(r->NoButir); }},
        {Col("JmlBetul", K::Integer, "Jml Betul", 79, 9),
         [](const R& r) { return IntCell(r->JmlBetul); }},
        {Col("TktKesukaran", K::Number, "Tkt. Kesukaran(%)", 114, 17, 2),
         [](const R& r) { return CellValue(r->TktKesukaran); }},
        {Col("Tafsiran", K::Text, "Tafsiran", 150, 12),
         [](const R& r) { return CellValue(r->Tafsiran); }},
    };
    return MakeTable<R>(Titled("difficulty", "TINGKAT KESUKARAN"), columns, rows);
}

ResultTable DiscriminationTable(const std::vector<std::unique_ptr<TItemPembeda>>& rows) {
    using R = std::unique_ptr<TItemPembeda>;
    const std::vector<ColumnSpec<R>> columns = {
        {Col("NoButir", K::Integer, "No Butir", 60, 8),
         [](const R& r) { return IntCell(r->NoButir); }},
        {Col("KelAtas", K::Number, "Kel. Atas", 71, 9),
         [](const R& r) { return CellValue(r->KelAtas); }},
        {Col("KelBawah", K::Number, "Kel. Bawah", 69, 10),
         [](const R& r) { return CellValue(r->KelBawah); }},
        {Col("Beda", K::Number, "Beda", 67, 5), [](const R& r) { return CellValue(r->Beda); }},
        {Col("IndeksDP", K::Number, "Indeks DP (%)", 94, 14, 2),
         [](const R& r) { return CellValue(r->IndeksDP); }},
    };
    return MakeTable<R>(Titled("discrimination", "DAYA PEMBEDA"), columns, rows);
}

ResultTable CorrelationTable(const std::vector<std::unique_ptr<TitemKorelasiButir>>& rows) {
    using R = std::unique_ptr<TitemKorelasiButir>;
    const std::vector<ColumnSpec<R>> columns = {
        {Col("ItemNumber", K::Integer, "No Butir", 60, 20),
         [](const R& r) { return IntCell(r->ItemNumber); }},
        {Col("Correlation", K::Number, "Korelasi", 81, 20, 3),
         [](const R& r) { return CellValue(r->Correlation); }},
        {Col("Significance", K::Text, "Signifikansi", 164, 20),
         [](const R& r) { return CellValue(r->Significance); }},
    };
    return MakeTable<R>(Titled("correlation", "KORELASI SKOR BUTIR DG SKOR TOTAL"), columns, rows);
}

}  // namespace nilara
