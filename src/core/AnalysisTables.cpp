/*
 * Builds the tables of the classical item analyses (difficulty, discrimination, item-total
 * correlation and distractors) from each analysis's rows. Each builder lists column specs that
 * pair a column description (key, kind, grid caption and width, print width, decimals) with a
 * getter reading one row's cell. MakeTable then turns the specs and rows into a ResultTable under
 * a key and title. The distractor table's columns depend on the option count: three per option,
 * then one for blanks.
 */
#include "core/AnalysisTables.h"

#include <algorithm>
#include <string>

#include "core/DataKesukaran.h"
#include "core/DataKorelasiButir.h"
#include "core/DataPembeda.h"
#include "core/DataPengecoh.h"
#include "core/Messages.h"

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
TableColumn Col(std::string key, K kind, std::string header, int gridWidth, int printWidth,
                int decimals = 0) {
    TableColumn column = MakeColumn(std::move(key), kind, std::move(header), decimals);
    column.GridWidth = gridWidth;
    column.GridPad = 4;
    column.PrintWidth = printWidth;
    return column;
}

}  // namespace

ResultTable DifficultyTable(const std::vector<std::unique_ptr<TItemKesukaran>>& rows) {
    using R = std::unique_ptr<TItemKesukaran>;
    // Only NoButir and JmlBetul are whole numbers; TktKesukaran shows 2 decimals and Tafsiran is
    // text.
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
         [](const R& r) {
             // A voided item shows the message text in place of its index, so this Number column
             // can hold text cells.
             return r->Dianulir ? CellValue(std::string(msg::kDianulir)) : CellValue(r->IndeksDP);
         }},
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

ResultTable DistractorTable(const std::vector<std::unique_ptr<TitemPengecoh>>& rows, int options) {
    using R = std::unique_ptr<TitemPengecoh>;
    // Shared by every option column and the blank column.
    constexpr int kOptionWidth = 50;
    // An option's figure of a row, none where the row has fewer options.
    auto at = [](const auto& values, size_t i) -> const auto* {
        // A bounds-checked lookup. A row with fewer figures than the table's option count gives
        // null, which the getters turn into an empty cell. For example, options = 5 and a row with
        // 4 counts leaves column e empty.
        return i < values.size() ? &values[i] : nullptr;
    };
    std::vector<ColumnSpec<R>> columns = {
        {Col("NoButir", K::Integer, "No Butir", 60, 8),
         [](const R& r) { return IntCell(r->NoButir); }},
        {DataColumn("JmlBetul", K::Integer), [](const R& r) { return IntCell(r->JmlBetul); }},
    };
    // A negative option count is treated as zero and adds no option columns. Letters start at 'a',
    // so options = 4 gives a, b, c and d.
    for (size_t i = 0; i < static_cast<size_t>(std::max(options, 0)); ++i) {
        const std::string letter(1, static_cast<char>('a' + i));
        // The count of choices, with the option's mark in the window.
        TableColumn chosen = Col("JmlPemilih_" + letter, K::Integer, letter, kOptionWidth, 5);
        // Refers to this option's mark column by key, so the string must match the "Tanda_" key
        // built below.
        chosen.GridSuffixKey = "Tanda_" + letter;
        chosen.JsonArray = "JmlPemilih";
        TableColumn index = DataColumn("IndeksPengecoh_" + letter, K::Number);
        index.JsonArray = "IndeksPengecoh";
        TableColumn mark = DataColumn("Tanda_" + letter, K::Text);
        mark.JsonArray = "Tanda";
        // i is captured by value, so each getter keeps its own option index after the loop moves
        // on.
        columns.push_back({chosen, [at, i](const R& r) {
                               const int* n = at(r->JmlPemilih, i);
                               return n ? IntCell(*n) : CellValue();
                           }});
        columns.push_back({index, [at, i](const R& r) {
                               const double* v = at(r->IndeksPengecoh, i);
                               return v ? CellValue(*v) : CellValue();
                           }});
        columns.push_back({mark, [at, i](const R& r) {
                               const std::string* s = at(r->Tanda, i);
                               return s ? CellValue(*s) : CellValue();
                           }});
    }
    // Pushed after every option column, so in the column list it always follows them.
    TableColumn blank = Col("JmlKosong", K::Integer, "*", kOptionWidth, 5);
    blank.JsonAfter = "JmlBetul";
    columns.push_back({blank, [](const R& r) { return IntCell(r->JmlKosong); }});

    // The seventh column of the grid has always printed 1 wide: the blank
    // column with five options.
    for (size_t c = 0, shown = 0; c < columns.size(); ++c)
        if (columns[c].Column.InGrid && shown++ == 6) columns[c].Column.PrintWidth = 1;
    // The width override above is positional: it narrows whichever column is seventh in the grid,
    // not the blank column as such.
    return MakeTable<R>(Titled("distractors", "KUALITAS PENGECOH"), columns, rows);
}

}  // namespace nilara
