// The writers of result tables know no particular table: a column added to a
// table's definition appears in the window's grid, the fixed-width report,
// CSV and JSON, each in its own notation, and a column's own way of showing
// itself (a mark, a pair, upper-case letters) follows the column.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/ResultTable.h"
#include "export/JsonWriter.h"
#include "export/TableData.h"
#include "report/ReportText.h"
#include "report/TableReport.h"
#include "views/TableGrid.h"

namespace nilara {
namespace {

// One subject's figures for the test table; an empty optional is an absent figure, which the
// expectations below show as "-" in the grid and report, an empty field in CSV and null in JSON.
struct Row {
    int item;
    char key;
    bool isKey;
    std::optional<double> p, lower, upper, omega;
};

// The report header is set to the column key, not the grid header, so the report shows "item"
// where the grid shows "No". A report width of 0 is given to columns that the expected report
// leaves out.
TableColumn Column(const char* key, ColumnKind kind, const char* header, int reportWidth,
                   int decimals = 3) {
    TableColumn column = MakeColumn(key, kind, header, decimals);
    column.ReportHeader = key;
    column.ReportWidth = reportWidth;
    return column;
}

// The key letter is upper-cased in the grid and marked when its row's is_key is true. lower and
// upper form one pair, "ci", and withOmega adds a single column at the end without touching any
// writer.
ResultTable Table(bool withOmega) {
    TableColumn key = Column("key", ColumnKind::Letter, "Kunci", 6);
    key.GridUpper = true;
    key.MarkKey = "is_key";
    key.GridMark = " (kunci)";
    key.ReportMark = "**";
    key.ReportPad = 3;
    // Width 0 and an empty header keep is_key out of the report, and InGrid false hides it from
    // the grid, but CSV and JSON still write it.
    TableColumn isKey = Column("is_key", ColumnKind::Bool, "", 0);
    isKey.InGrid = false;
    // JsonAfter places the "ci" pair after "p" in JSON, even though p comes later in the column
    // list.
    TableColumn lower = Column("lower", ColumnKind::Number, "Selang", 14, 2);
    lower.PairKey = "ci";
    lower.GridJoin = " s.d. ";
    lower.ReportJoin = " sd ";
    lower.JsonAfter = "p";
    // PairSecond joins upper into lower's cell, so grid and report have no column of their own for
    // it.
    TableColumn upper = Column("upper", ColumnKind::Number, "", 0, 2);
    upper.PairSecond = true;

    std::vector<ColumnSpec<Row>> columns = {
        {Column("item", ColumnKind::Integer, "No", 4),
         [](const Row& r) { return IntCell(r.item); }},
        {key, [](const Row& r) { return LetterCell(r.key); }},
        {isKey, [](const Row& r) { return BoolCell(r.isKey); }},
        {lower, [](const Row& r) { return NumberCell(r.lower); }},
        {upper, [](const Row& r) { return NumberCell(r.upper); }},
        {Column("p", ColumnKind::Number, "p", 8), [](const Row& r) { return NumberCell(r.p); }},
    };
    // A new statistic: one line here, one where it is computed (Row::omega).
    if (withOmega)
        columns.push_back({Column("omega", ColumnKind::Number, "Omega", 8),
                           [](const Row& r) { return NumberCell(r.omega); }});
    ResultTable table;
    table.Key = "items";
    table.Title = "BUTIR";
    // Row 2 has lower 0.5 but no upper, so the pair shows "-" in the grid and report and null in
    // JSON, while CSV still writes 0.5 and leaves upper empty.
    const std::vector<Row> rows = {{1, 'a', true, 0.5, 0.25, 0.75, 0.125},
                                   {2, 'c', false, std::nullopt, 0.5, std::nullopt, 1.0 / 3}};
    return MakeTable<Row>(std::move(table), columns, rows);
}

// The separator is the decimal mark for numbers ("0,25"). Row 0 is the header row, and every cell,
// including the last, is followed by '|'.
std::string GridRows(const ResultTable& table, char separator) {
    TextGrid grid;
    SetupTableGrid(grid, table);
    FillTableGrid(grid, table, separator);
    std::string text;
    for (int r = 0; r < grid.RowCount(); ++r) {
        for (int c = 0; c < grid.ColCount(); ++c) text.append(grid.Cell(c, r)).append("|");
        text += '\n';
    }
    return text;
}

// Report lines joined with a newline after each one, including the title line.
std::string Report(const ResultTable& table, char separator) {
    ReportText lines;
    AddTableReport(table, separator, lines);
    std::string text;
    for (int i = 0; i < lines.Count(); ++i) text.append(lines.LineText(i)).append("\n");
    return text;
}

std::string Csv(const ResultTable& table) {
    std::string text;
    AppendTableCsv(table, text);
    return text;
}

// JsonWriter writes to a FILE*, so the output goes to a temporary file and is read back. The inner
// scope ends the writer's life before ftell measures the bytes written.
std::string Json(const ResultTable& table) {
    std::FILE* file = std::tmpfile();
    EXPECT_NE(file, nullptr);
    {
        JsonWriter j(file);
        j.BeginObject();
        WriteTableJson(j, table);
        j.EndObject();
    }
    std::string out(static_cast<size_t>(std::ftell(file)), '\0');
    std::rewind(file);
    // The string is resized to the count actually read, in case fread returns fewer bytes than
    // ftell reported.
    out.resize(std::fread(out.data(), 1, out.size(), file));
    std::fclose(file);
    return out;
}

// The same table gives different notations per writer. The grid uses the separator and column
// decimals (0.5 becomes "0,500"). CSV always uses '.', prints the shortest form (0.5) and writes
// every column, including hidden ones, in list order.
TEST(TableWriters, EveryWriterShowsTheColumnsInItsOwnNotation) {
    const ResultTable table = Table(false);
    EXPECT_EQ(GridRows(table, ','),
              "No|Kunci|Selang|p|\n"
              "1|A (kunci)|0,25 s.d. 0,75|0,500|\n"
              "2|C|-|-|\n");
    EXPECT_EQ(Report(table, '.'),
              "BUTIR\n"
              "item   key         lower       p\n"
              "   1   a**  0.25 sd 0.75   0.500\n"
              "   2   c               -       -\n");
    EXPECT_EQ(Csv(table),
              "[items]\n"
              "item,key,is_key,lower,upper,p\n"
              "1,a,true,0.25,0.75,0.5\n"
              "2,c,false,0.5,,\n");
    EXPECT_EQ(Json(table),
              R"({"items":[{"item":1,"key":"a","is_key":true,"p":0.5,"ci":[0.25,0.75]},)"
              R"({"item":2,"key":"c","is_key":false,"p":null,"ci":null}]})");
}

// Each writer's "before" text must not contain "mega" and its "after" text must contain the
// fragment. In the grid, 0.125 shows with 3 decimals as "0,125", while CSV writes 1/3 at full
// precision.
TEST(TableWriters, ANewColumnReachesEveryWriter) {
    const ResultTable before = Table(false), after = Table(true);
    const struct {
        const char* writer;
        std::string before, after, expected;
    } cases[] = {
        {"grid", GridRows(before, ','), GridRows(after, ','),
         "Omega|\n1|A (kunci)|0,25 s.d. 0,75|0,500|0,125|"},
        {"report", Report(before, ','), Report(after, ','),
         "   omega\n   1   a**  0,25 sd 0,75   0,500   0,125\n"},
        {"csv", Csv(before), Csv(after),
         ",omega\n1,a,true,0.25,0.75,0.5,0.125\n2,c,false,0.5,,,0.3333333333333333\n"},
        {"json", Json(before), Json(after), R"("ci":[0.25,0.75],"omega":0.125})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.before.find("mega"), std::string::npos) << c.writer;
        EXPECT_NE(c.after.find(c.expected), std::string::npos) << c.writer << "\n" << c.after;
    }
    // The workbook: the new figure is a number cell with the window's decimals.
    EXPECT_FALSE(GridNumbers(&before)(4, 1));
    const std::optional<ShownNumber> omega = GridNumbers(&after)(4, 1);
    ASSERT_TRUE(omega);
    EXPECT_EQ(omega->value, 0.125);
    EXPECT_EQ(omega->decimals, 3);
}

// GridPad 4 right-aligns "3" as "   3". Hidden x is dropped from both the grid and the print
// widths. q with 1 decimal turns 0.25 into "0,3".
TEST(TableWriters, TheWindowsPaddingAndPrintWidthsAreTheColumns) {
    TableColumn padded = Column("n", ColumnKind::Number, "n", 0, 0);
    padded.GridPad = 4;
    padded.PrintWidth = 9;
    TableColumn hidden = Column("x", ColumnKind::Number, "x", 0);
    hidden.InGrid = false;
    TableColumn share = Column("p", ColumnKind::Number, "p", 0, 2);
    share.GridPad = 4;
    share.PrintWidth = 17;
    ResultTable table;
    table.Columns = {padded, hidden, share, Column("q", ColumnKind::Number, "q", 0, 1)};
    table.Rows = {{3.0, 1.0, 15.0, 2.5}, {-12.0, 1.0, 100.0, 0.25}};
    EXPECT_EQ(GridRows(table, ','),
              "n|p|q|\n"
              "   3|15,00|2,5|\n"
              " -12|100,00|0,3|\n");
    // The printed copy takes the widths of the grid's columns, default 10.
    EXPECT_EQ(TablePrintWidths(table), (std::vector<int>{9, 17, 10}));
    // A table marked as a record gets no print widths at all.
    table.Record = true;
    EXPECT_TRUE(TablePrintWidths(table).empty());
}

// The count shows with its mark text appended ("3**"). The two counts are gathered into "counts"
// and their marks into "marks", and blank is placed right after item.
TEST(TableWriters, ACountShowsItsMarkAndJsonGathersListsOfColumns) {
    // Per option a count shown with its mark; JSON: the blank count after
    // the item, then the list of counts and the list of marks.
    ResultTable table = TitledTable("options", "PILIHAN");
    table.Columns = {Column("item", ColumnKind::Integer, "No", 4)};
    for (const char* letter : {"a", "b"}) {
        TableColumn count = Column(letter, ColumnKind::Integer, letter, 4);
        count.GridSuffixKey = std::string("mark_") + letter;
        count.JsonArray = "counts";
        TableColumn mark = DataColumn(std::string("mark_") + letter, ColumnKind::Text);
        mark.JsonArray = "marks";
        table.Columns.push_back(count);
        table.Columns.push_back(mark);
    }
    TableColumn blank = Column("blank", ColumnKind::Integer, "*", 4);
    blank.JsonAfter = "item";
    table.Columns.push_back(blank);
    // CellValue() is an empty cell: "-" in the grid, null in JSON, an empty field in CSV. An empty
    // string mark stays "" in JSON.
    table.Rows = {
        {IntCell(1), IntCell(3), std::string("**"), IntCell(0), std::string("--"), IntCell(2)},
        {IntCell(2), IntCell(5), std::string(""), CellValue(), CellValue(), IntCell(0)}};
    EXPECT_EQ(GridRows(table, '.'),
              "No|a|b|*|\n"
              "1|3**|0--|2|\n"
              "2|5|-|0|\n");
    EXPECT_EQ(Json(table), R"({"options":[{"item":1,"blank":2,"counts":[3,0],"marks":["**","--"]},)"
                           R"({"item":2,"blank":0,"counts":[5,null],"marks":["",null]}]})");
    EXPECT_EQ(Csv(table), "[options]\nitem,a,mark_a,b,mark_b,blank\n1,3,**,0,--,2\n2,5,,,,0\n");
}

// The grid has max(minimum, rows) data rows plus the header row, so an empty table still shows
// minimum blank rows. Refilling the same grid with one row gives max(minimum, 1) data rows.
TEST(TableWriters, AnEmptyTableKeepsItsMinimumOfGridRows) {
    for (int minimum : {0, 1, 3}) {
        ResultTable table = TitledTable("t", "T");
        table.Columns = {Column("n", ColumnKind::Integer, "n", 4)};
        table.GridMinRows = minimum;
        TextGrid grid;
        SetupTableGrid(grid, table);
        FillTableGrid(grid, table, '.');
        EXPECT_EQ(grid.RowCount(), minimum + 1) << minimum;
        table.Rows = {{IntCell(7)}};
        FillTableGrid(grid, table, '.');
        EXPECT_EQ(grid.RowCount(), std::max(minimum, 1) + 1) << minimum;
        EXPECT_EQ(grid.Cell(0, 1), "7") << minimum;
    }
}

// The rows exist only through RowSource, which is called by index as writers read. Spread 3 gives
// marks three grid columns headed 1 to 3.
TEST(TableWriters, RowsMadeWhenReadAndAValueSpreadOverColumns) {
    // A list of subjects: the rows come from the results when a writer
    // reads them; the marks and the counts spread a column per item.
    ResultTable table = TitledTable("list", "DAFTAR");
    TableColumn marks = Column("marks", ColumnKind::Text, "", 0);
    marks.Spread = 3;
    marks.SpreadBlank = '#';
    table.Columns = {Column("name", ColumnKind::Text, "Nama", 6), marks};
    const std::vector<std::vector<CellValue>> source = {{std::string("98765"), std::string("1-#")},
                                                        {std::string("Jml"), CountList{4, 0, 12}},
                                                        {std::string("Sari"), std::string("1")}};
    int made = 0;
    table.SourceRows = source.size();
    // The lambda holds source and made by reference, so both must outlive every use of table
    // below.
    table.RowSource = [&](size_t r, std::vector<CellValue>& cells) {
        ++made;
        cells = source[r];
    };
    // A string mark spreads one character per column, and '#' (SpreadBlank) becomes an empty cell.
    // A count list gives one count per column, and a short value leaves the rest empty.
    EXPECT_EQ(GridRows(table, ','),
              "Nama|1|2|3|\n"
              "98765|1|-||\n"
              "Jml|4|0|12|\n"
              "Sari|1|||\n");
    // Without spreading, CSV writes the mark string as it is and joins a count list with spaces,
    // while JSON writes the list as an array.
    EXPECT_EQ(Csv(table), "[list]\nname,marks\n98765,1-#\nJml,4 0 12\nSari,1\n");
    EXPECT_EQ(Json(table), R"({"list":[{"name":"98765","marks":"1-#"},)"
                           R"({"name":"Jml","marks":[4,0,12]},{"name":"Sari","marks":"1"}]})");
    // The workbook's numbers come from the values, a row made once for all
    // its cells: the name stays text, a mark "1" and a count are numbers.
    made = 0;
    const CellNumbers numbers = GridNumbers(&table);
    const struct {
        int col, row;
        std::optional<double> number;
    } cells[] = {{0, 1, std::nullopt}, {1, 1, 1.0},  {2, 1, std::nullopt}, {3, 1, std::nullopt},
                 {1, 2, 4.0},          {3, 2, 12.0}, {2, 3, std::nullopt}, {0, 0, std::nullopt}};
    for (const auto& c : cells) {
        const std::optional<ShownNumber> n = numbers(c.col, c.row);
        EXPECT_EQ(n.has_value(), c.number.has_value()) << c.col << "," << c.row;
        if (n && c.number) {
            EXPECT_EQ(n->value, *c.number) << c.col << "," << c.row;
        }
    }
    EXPECT_EQ(made, 3);
    // Without items the grid keeps one empty column.
    table.Columns[1].Spread = 0;
    table.SourceRows = 1;
    EXPECT_EQ(GridRows(table, '.'), "Nama||\n98765||\n");
}

}  // namespace
}  // namespace nilara
