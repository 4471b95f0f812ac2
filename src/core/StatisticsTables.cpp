/*
 * Turns a finished StatisticsResult into four ResultTables for the windows, reports and files: the
 * test summary as a record, then the items, the options and the score distribution. Each table is
 * a list of ColumnSpec entries that pair a column's captions, widths and decimals with a lambda
 * reading one cell from a row struct, and MakeTable builds the table from those specs and the
 * rows. FlagsOf turns a flag set into the list shown in the flags columns. BuildStatisticsTables
 * is the single entry point and only reads the result.
 */
#include "core/StatisticsTables.h"

namespace nilara {

namespace {

using K = ColumnKind;

// A column of a record: its caption in the window and in the report, the
// decimals of each.
TableColumn Line(const char* key, K kind, const char* header, int decimals,
                 const char* reportHeader, int reportDecimals) {
    // Line builds the columns of the test record, where each measure is a row, so it takes
    // decimals for the window and the report separately.
    TableColumn column = MakeColumn(key, kind, header, decimals);
    column.ReportHeader = reportHeader;
    // Every record column gets the same report width of 40, which matches the 40 given to the
    // caption column in TestTable's RecordPrintWidths.
    column.ReportWidth = 40;
    column.ReportDecimals = reportDecimals;
    return column;
}

ResultTable TestTable(const TestSummary& test) {
    // Only the lower bound carries the pair's key, its joining text for the window and the report,
    // and its JSON placement after kr21.
    TableColumn lower = Line("kr20_ci95_lower", K::Number, "Selang kepercayaan 95% KR-20 (Feldt)",
                             3, "Interval kepercayaan 95% KR-20", 3);
    lower.PairKey = "kr20_ci95";
    lower.GridJoin = " s.d. ";
    lower.ReportJoin = " sd ";
    lower.JsonAfter = "kr21";
    // The upper bound has empty captions and is marked only as the second of the pair.
    TableColumn upper = Line("kr20_ci95_upper", K::Number, "", 3, "", 3);
    upper.PairSecond = true;

    using T = TestSummary;
    // Each entry pairs a column with the lambda that reads its cell from the one TestSummary;
    // optional values go through NumberCell.
    const std::vector<ColumnSpec<T>> columns = {
        {Line("N", K::Integer, "Jumlah subyek (N)", 0, "Jumlah subyek (N)", 0),
         [](const T& t) { return IntCell(t.N); }},
        {Line("k", K::Integer, "Jumlah butir soal (k)", 0, "Jumlah butir (k)", 0),
         [](const T& t) { return IntCell(t.K); }},
        {Line("mean", K::Number, "Rata-rata skor", 3, "Rata-rata", 2),
         [](const T& t) { return NumberCell(t.Mean); }},
        {Line("sd", K::Number, "Simpang baku (SD)", 3, "Simpangan baku (SD)", 2),
         [](const T& t) { return NumberCell(t.Sd); }},
        {Line("min", K::Number, "Skor terendah", 0, "Skor terendah", -1),
         [](const T& t) { return NumberCell(t.Min); }},
        {Line("max", K::Number, "Skor tertinggi", 0, "Skor tertinggi", -1),
         [](const T& t) { return NumberCell(t.Max); }},
        {Line("median", K::Number, "Median", 1, "Median", -1),
         [](const T& t) { return NumberCell(t.Median); }},
        {Line("skewness", K::Number, "Kemencengan (skewness)", 3, "Kemencengan (skewness)", 3),
         [](const T& t) { return NumberCell(t.Skewness); }},
        {Line("kurtosis", K::Number, "Keruncingan (kurtosis lebih)", 3,
              "Keruncingan (kurtosis ekses)", 3),
         [](const T& t) { return NumberCell(t.Kurtosis); }},
        {Line("kr20", K::Number, "Reliabilitas KR-20 (alfa)", 3, "Reliabilitas KR-20", 3),
         [](const T& t) { return NumberCell(t.Kr20); }},
        {lower, [](const T& t) { return NumberCell(t.Kr20Lower); }},
        {upper, [](const T& t) { return NumberCell(t.Kr20Upper); }},
        {Line("kr21", K::Number, "Reliabilitas KR-21", 3, "Reliabilitas KR-21", 3),
         [](const T& t) { return NumberCell(t.Kr21); }},
        {Line("sem", K::Number, "Galat baku pengukuran (SEM)", 3, "Kesalahan baku pengukuran (SEM)",
              2),
         [](const T& t) { return NumberCell(t.Sem); }},
        {Line("split_half", K::Number, "Reliabilitas belah dua (ganjil-genap)", 3,
              "Reliabilitas belah dua (ganjil-genap)", 3),
         [](const T& t) { return NumberCell(t.SplitHalf); }},
    };
    ResultTable table = TitledTable("test", "RINGKASAN TES");
    // As a record, the single TestSummary is shown with one line per column, under the three
    // headers below. The grid widths are in pixels and the print widths in characters.
    table.Record = true;
    table.RecordHeaders = {"No", "Ukuran", "Nilai"};
    table.RecordWidths = {40, 330, 120};
    table.RecordPrintWidths = {4, 40, 16};
    // The record table is built from a one-element row list holding the summary.
    return MakeTable<T>(std::move(table), columns, {test});
}

// A column of a list: window caption, width in pixels and in the printed
// copy, report caption and width.
TableColumn Col(const char* key, K kind, const char* header, int gridWidth, int printWidth,
                const char* reportHeader, int reportWidth, int decimals = 3) {
    // Decimals default to 3; mean_score, the percentages, T and the score pass 2 or 0 instead.
    return SizedColumn(key, kind, header, decimals, gridWidth, printWidth, reportHeader,
                       reportWidth);
}

// The statistics keep lower-case letters; this only switches on the column's GridUpper setting for
// the window.
TableColumn Letters(TableColumn column) {
    column.GridUpper = true;
    return column;
}

// A member of the JSON document alone.
TableColumn JsonOnly(const char* key, K kind, bool letterList = false) {
    // These columns have no window or report caption. The item table uses them for the full key
    // list, marked as a letter list, and for the voiding state.
    TableColumn column = DataColumn(key, kind);
    column.JsonOnly = true;
    column.JsonLetterList = letterList;
    return column;
}

CellValue VoidedCell(ItemVoid voided) {
    // A voided item is written as "credit" or "drop". ItemVoid::None yields an empty cell, so an
    // item that counts has no voided value.
    if (voided == ItemVoid::Credit) return std::string("credit");
    if (voided == ItemVoid::Drop) return std::string("drop");
    return {};
}

ResultTable ItemTable(const std::vector<ItemStatistics>& items) {
    using I = ItemStatistics;
    // suggested_key is a data column without captions. The same letter also reaches the flags
    // column, where FlagsOf attaches it to the WrongKey flag.
    const std::vector<ColumnSpec<I>> columns = {
        {Col("item", K::Integer, "No Butir", 60, 8, "Butir", 5),
         [](const I& i) { return IntCell(i.Item); }},
        {Letters(Col("key", K::Letter, "Kunci", 50, 6, "Kunci", 6)),
         [](const I& i) { return LetterCell(i.Key); }},
        {JsonOnly("keys", K::Text, true), [](const I& i) { return CellValue(i.Keys); }},
        {JsonOnly("voided", K::Text), [](const I& i) { return VoidedCell(i.Voided); }},
        {Col("p", K::Number, "p", 60, 6, "p", 8), [](const I& i) { return NumberCell(i.P); }},
        {Col("d", K::Number, "D", 60, 6, "D", 8), [](const I& i) { return NumberCell(i.D); }},
        {Col("r_pbis", K::Number, "r pbis", 60, 7, "r_pbis", 8),
         [](const I& i) { return NumberCell(i.RPbis); }},
        {Col("r_rest", K::Number, "r butir-sisa", 90, 7, "r_rest", 8),
         [](const I& i) { return NumberCell(i.RRest); }},
        {Col("r_bis", K::Number, "r bis", 60, 7, "r_bis", 8),
         [](const I& i) { return NumberCell(i.RBis); }},
        {Col("alpha_if_deleted", K::Number, "Alfa jk dihapus", 110, 8, "alpha-h", 9),
         [](const I& i) { return NumberCell(i.AlphaIfDeleted); }},
        {Col("blank", K::Number, "Kosong", 60, 7, "kosong", 8),
         [](const I& i) { return NumberCell(i.BlankShare); }},
        {DataColumn("suggested_key", K::Letter),
         [](const I& i) { return LetterCell(i.SuggestedKey); }},
        {Col("flags", K::Flags, "Tanda", 330, 40, "Tanda", -1),
         [](const I& i) { return FlagsOf(i.Flags, i.SuggestedKey); }},
    };
    return MakeTable<I>(TitledTable("items", "STATISTIK BUTIR"), columns, items);
}

ResultTable OptionTable(const std::vector<OptionStatistics>& options) {
    // The option letter is marked as the key through the is_key column, with " (kunci)" in the
    // window and "**" in the report. The "**" matches the legend in the table's title, where "*"
    // is the blanks row.
    TableColumn letter = Letters(Col("option", K::Letter, "Pilihan", 80, 9, "Pilihan", 8));
    letter.MarkKey = "is_key";
    letter.GridMark = " (kunci)";
    letter.ReportMark = "**";
    letter.ReportPad = 3;

    using O = OptionStatistics;
    const std::vector<ColumnSpec<O>> columns = {
        {Col("item", K::Integer, "No Butir", 60, 8, "Butir", 5),
         [](const O& o) { return IntCell(o.Item); }},
        {letter, [](const O& o) { return LetterCell(o.Option); }},
        {DataColumn("is_key", K::Bool), [](const O& o) { return BoolCell(o.IsKey); }},
        {Col("n", K::Integer, "n", 60, 7, "n", 8), [](const O& o) { return IntCell(o.N); }},
        {Col("p", K::Number, "p", 60, 6, "p", 8), [](const O& o) { return NumberCell(o.P); }},
        {Col("p_upper", K::Number, "Kel. Atas", 70, 6, "p-atas", 8),
         [](const O& o) { return NumberCell(o.PUpper); }},
        {Col("p_middle", K::Number, "Kel. Tengah", 80, 6, "p-tengah", 9),
         [](const O& o) { return NumberCell(o.PMiddle); }},
        {Col("p_lower", K::Number, "Kel. Bawah", 75, 6, "p-bawah", 8),
         [](const O& o) { return NumberCell(o.PLower); }},
        {Col("mean_score", K::Number, "Rata2 Skor", 80, 8, "rerata", 8, 2),
         [](const O& o) { return NumberCell(o.MeanScore); }},
        {Col("r_pbis", K::Number, "r pbis", 60, 7, "r_pbis", 8),
         [](const O& o) { return NumberCell(o.RPbis); }},
        {Col("functioning", K::Bool, "Berfungsi", 70, 9, "berfungsi", 11),
         [](const O& o) { return BoolCell(o.Functioning); }},
        {Col("flags", K::Flags, "Tanda", 200, 26, "Tanda", -1),
         [](const O& o) { return FlagsOf(o.Flags); }},
    };
    // The options table keeps the order of result.Options: per item, the letters, then '*'.
    return MakeTable<O>(TitledTable("options", "STATISTIK PILIHAN JAWABAN (** kunci, * kosong)"),
                        columns, options);
}

ResultTable DistributionTable(const std::vector<DistributionRow>& rows) {
    // Scores are shown without decimals in the window. The z column keeps the default 3 decimals
    // in the window and uses 2 in the report.
    TableColumn score = Col("score", K::Number, "Skor", 60, 6, "Skor", 5, 0);
    score.ReportDecimals = -1;
    TableColumn z = Col("z", K::Number, "Skor z", 70, 8, "z", 8);
    z.ReportDecimals = 2;

    using D = DistributionRow;
    // Score, Percent, CumPercent and PercentileRank are plain doubles and become cells directly. Z
    // and T are optional and go through NumberCell.
    const std::vector<ColumnSpec<D>> columns = {
        {score, [](const D& d) { return CellValue(d.Score); }},
        {Col("n", K::Integer, "Frekuensi", 80, 8, "n", 8), [](const D& d) { return IntCell(d.N); }},
        {Col("percent", K::Number, "Persen", 70, 8, "persen", 9, 2),
         [](const D& d) { return CellValue(d.Percent); }},
        {Col("cum_percent", K::Number, "Persen Kum.", 90, 9, "pers.kum", 10, 2),
         [](const D& d) { return CellValue(d.CumPercent); }},
        {Col("percentile_rank", K::Number, "Peringkat Persentil", 140, 11, "peringkat-pers.", 17,
             2),
         [](const D& d) { return CellValue(d.PercentileRank); }},
        {z, [](const D& d) { return NumberCell(d.Z); }},
        {Col("t", K::Number, "Skor T", 70, 8, "T", 8, 2),
         [](const D& d) { return NumberCell(d.T); }},
        {Col("stanine", K::Integer, "Stanin", 60, 7, "stanine", 9),
         [](const D& d) { return IntCell(d.Stanine); }},
    };
    return MakeTable<D>(TitledTable("distribution", "DISTRIBUSI SKOR"), columns, rows);
}

}  // namespace

// Flags are listed in the order of kAllStatFlags, whatever order they were added in. For example,
// a set holding Hard and WrongKey with suggested key 'c' gives wrong_key with note "c", then hard
// with an empty note.
FlagList FlagsOf(StatFlagSet flags, char suggestedKey) {
    FlagList list;
    for (StatFlag flag : kAllStatFlags) {
        if (!flags.Has(flag)) continue;
        std::string note;
        // Only WrongKey gets a note, and only when a suggested key letter is nonzero. The option
        // table passes no key, so its WrongKey entry has no note.
        if (flag == StatFlag::WrongKey && suggestedKey) note.assign(1, suggestedKey);
        list.push_back({FlagCode(flag), FlagLabel(flag), std::move(note)});
    }
    return list;
}

std::vector<ResultTable> BuildStatisticsTables(const StatisticsResult& result) {
    // Always four tables in this fixed order: test, items, options, distribution.
    std::vector<ResultTable> tables;
    tables.push_back(TestTable(result.Test));
    tables.push_back(ItemTable(result.Items));
    tables.push_back(OptionTable(result.Options));
    tables.push_back(DistributionTable(result.Distribution));
    return tables;
}

}  // namespace nilara
