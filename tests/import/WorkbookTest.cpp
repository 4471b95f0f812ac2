// XLSX and ODS workbooks, zipped at test time from small XML texts: how
// cells are found, and the archives that are refused.
#include <gtest/gtest.h>

#include <string>

#include "import/CellReader.h"
#include "import/ImportTestSupport.h"

namespace nilara {
namespace {

using namespace testing_support;

std::string Dump(const CellGrid& grid) {
    std::string text;
    for (size_t r = 0; r < grid.RowCount(); ++r) {
        std::string line;
        grid.ForEachCell(r, [&](size_t c, std::string_view cell) {
            line += (c ? "|" : "") + std::string(cell);
        });
        text += line + "\n";
    }
    return text;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

constexpr const char* kShared =
    R"(<?xml version="1.0"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
    R"(<si><t>Nama</t></si><si><r><t>Adi </t></r><r><rPr><b/></rPr><t>Nugroho</t></r>)"
    R"(<rPh><t>x</t></rPh></si><si><t>KUNCI</t></si></sst>)";

// Shared strings with rich-text runs, an inline string, a formula string,
// a boolean, a number; cells skipping columns, a cell and a row without "r".
constexpr const char* kSheet =
    R"(<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
    R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="C1" t="inlineStr"><is><t>S1</t></is></c></row>)"
    R"(<row r="3"><c r="A3" t="s"><v>2</v></c><c t="str"><v>b</v></c><c><v>3</v></c></row>)"
    R"(<row><c r="A4" t="s"><v>1</v></c><c r="B4" t="b"><v>1</v></c><c r="D4" s="1"/></row>)"
    R"(</sheetData></worksheet>)";

constexpr const char* kExpected = "Nama||S1\n\nKUNCI|b|3\nAdi Nugroho|TRUE\n";

TEST(Xlsx, ReadsEveryKindOfCell) {
    ScratchDir dir;
    WriteZip(dir.File("a.xlsx"), XlsxParts(kSheet, kShared));
    const ReadCellsResult read = ReadCells(dir.File("a.xlsx"), {});
    EXPECT_EQ(read.Kind, InputKind::Xlsx);
    EXPECT_EQ(Dump(read.Cells), kExpected);
}

TEST(Xlsx, FollowsAbsoluteAndRelativeTargetsAndPrefixedElements) {
    ScratchDir dir;
    WriteZip(dir.File("abs.xlsx"),
             XlsxParts(kSheet, kShared, "/xl/data/first.xml", "xl/data/first.xml"));
    EXPECT_EQ(Dump(ReadCells(dir.File("abs.xlsx"), {}).Cells), kExpected);
    WriteZip(dir.File("rel.xlsx"),
             XlsxParts(kSheet, kShared, "./sheets/../worksheets/s.xml", "xl/worksheets/s.xml"));
    EXPECT_EQ(Dump(ReadCells(dir.File("rel.xlsx"), {}).Cells), kExpected);
    // A worksheet written with a namespace prefix.
    std::string prefixed = kSheet;
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{"<worksheet xmlns=", "<x:worksheet xmlns:x="},
          {"</worksheet>", "</x:worksheet>"},
          {"sheetData>", "x:sheetData>"},
          {"<row", "<x:row"},
          {"</row>", "</x:row>"},
          {"<c ", "<x:c "},
          {"<c>", "<x:c>"},
          {"</c>", "</x:c>"},
          {"<v>", "<x:v>"},
          {"</v>", "</x:v>"},
          {"<is>", "<x:is>"},
          {"</is>", "</x:is>"},
          {"<t>", "<x:t>"},
          {"</t>", "</x:t>"}})
        prefixed = ReplaceAll(prefixed, from, to);
    WriteZip(dir.File("x.xlsx"), XlsxParts(prefixed, kShared));
    EXPECT_EQ(Dump(ReadCells(dir.File("x.xlsx"), {}).Cells), kExpected);
}

TEST(Xlsx, ChoosesTheNamedSheet) {
    ScratchDir dir;
    Parts parts = XlsxParts(kSheet, kShared);
    parts[2].second = Replace(
        parts[2].second, R"(<sheet name="Nilai" sheetId="1" r:id="rId1"/>)",
        R"(<sheet name="Nilai" sheetId="1" r:id="rId1"/><sheet name="Kedua" sheetId="2" r:id="rId9"/>)");
    parts[3].second = Replace(
        parts[3].second, "</Relationships>",
        R"(<Relationship Id="rId9" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/two.xml"/></Relationships>)");
    parts.push_back(
        {"xl/worksheets/two.xml",
         R"(<worksheet><sheetData><row><c t="inlineStr"><is><t>dua</t></is></c></row></sheetData></worksheet>)"});
    WriteZip(dir.File("two.xlsx"), parts);
    ImportOptions options;
    options.Sheet = "Kedua";
    EXPECT_EQ(Dump(ReadCells(dir.File("two.xlsx"), options).Cells), "dua\n");
    options.Sheet = "Ketiga";
    EXPECT_EQ(ImportErrorOf(dir.File("two.xlsx"), options),
              "Lembar \"Ketiga\" tidak ada. Lembar yang ada: Nilai, Kedua");
}

TEST(Ods, RepeatsCostNothingWhenEmptyAndExpandWhenFilled) {
    ScratchDir dir;
    // A header, a row whose cell repeats, a spanned cell, paragraphs and
    // spaces, then the empty rows and columns spreadsheet programs write.
    const std::string table =
        R"(<table:table table:name="Lembar1"><table:table-column table:number-columns-repeated="16384"/>)"
        R"(<table:table-row><table:table-cell><text:p>Nama</text:p></table:table-cell>)"
        R"(<table:table-cell table:number-columns-repeated="3"><text:p>S</text:p></table:table-cell>)"
        R"(<table:table-cell table:number-columns-repeated="16380"/></table:table-row>)"
        R"(<table:table-row table:number-rows-repeated="2"><table:table-cell table:number-columns-spanned="2"><text:p>Ani<text:s text:c="2"/>Budi</text:p><text:p>dua</text:p></table:table-cell>)"
        R"(<table:covered-table-cell/><table:table-cell office:value-type="float" office:value="4"><text:p>4</text:p></table:table-cell></table:table-row>)"
        R"(<table:table-row table:number-rows-repeated="1048570"><table:table-cell table:number-columns-repeated="16384"/></table:table-row>)"
        R"(</table:table><table:table table:name="Lain"><table:table-row><table:table-cell><text:p>lain</text:p></table:table-cell></table:table-row></table:table>)";
    WriteZip(dir.File("a.ods"), OdsParts(table));
    const ReadCellsResult read = ReadCells(dir.File("a.ods"), {});
    EXPECT_EQ(read.Kind, InputKind::Ods);
    EXPECT_EQ(Dump(read.Cells), "Nama|S|S|S\nAni  Budi\ndua||4\nAni  Budi\ndua||4\n");
    EXPECT_EQ(read.Cells.RowCount(), 3u);

    ImportOptions other;
    other.Sheet = "Lain";
    EXPECT_EQ(Dump(ReadCells(dir.File("a.ods"), other).Cells), "lain\n");

    // A filled cell repeated past the last column is refused, not expanded.
    WriteZip(
        dir.File("wide.ods"),
        OdsParts(
            R"(<table:table table:name="A"><table:table-row><table:table-cell table:number-columns-repeated="1000000000"><text:p>x</text:p></table:table-cell></table:table-row></table:table>)"));
    EXPECT_NE(ImportErrorOf(dir.File("wide.ods")).find("Lembar terlalu lebar"), std::string::npos);
}

struct ExpansionCase {
    const char* name;
    std::string tables;
};

class OdsExpansion : public ::testing::TestWithParam<ExpansionCase> {};

// Repeats that would make far more cell text than the part's XML are refused
// before they are expanded, with the default limits: the floor plus four
// bytes per byte of XML.
TEST_P(OdsExpansion, IsRefusedBeforeExpanding) {
    ScratchDir dir;
    const Parts parts = OdsParts(GetParam().tables);
    WriteZip(dir.File("a.ods"), parts);
    const long long allowed = (64ll << 20) + 4 * static_cast<long long>(parts[1].second.size());
    EXPECT_EQ(ImportErrorOf(dir.File("a.ods")),
              "Berkas \"" + dir.File("a.ods") +
                  "\" ditolak: pengulangan di bagian content.xml menjadi lebih dari " +
                  std::to_string(allowed) + " byte teks sel");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OdsExpansion,
    ::testing::Values(
        // Ten million rows of 16,383 filled cells, within the row and column limits.
        ExpansionCase{
            "rows_of_filled_columns",
            R"(<table:table table:name="A"><table:table-row table:number-rows-repeated="9999990">)"
            R"(<table:table-cell table:number-columns-repeated="16383"><text:p>x</text:p>)"
            R"(</table:table-cell></table:table-row></table:table>)"},
        // The empty cells between two filled ones are stored too.
        ExpansionCase{
            "rows_of_empty_cells_between",
            R"(<table:table table:name="A"><table:table-row table:number-rows-repeated="100000">)"
            R"(<table:table-cell><text:p>a</text:p></table:table-cell>)"
            R"(<table:table-cell table:number-columns-repeated="10000"/>)"
            R"(<table:table-cell><text:p>b</text:p></table:table-cell>)"
            R"(</table:table-row></table:table>)"},
        // A billion spaces in one cell.
        ExpansionCase{
            "spaces",
            R"(<table:table table:name="A"><table:table-row><table:table-cell><text:p>)"
            R"(a<text:s text:c="1000000000"/>b</text:p></table:table-cell></table:table-row>)"
            R"(</table:table>)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a floor, cells spelled out in the XML still read: their text is
// shorter than their XML. A shared string used again and again is counted
// each time.
TEST(Workbook, CellTextWithinTheXmlRead) {
    ScratchDir dir;
    ImportOptions options;
    options.Grid.CellTextFloor = 0;
    WriteZip(dir.File("a.xlsx"), XlsxParts(kSheet, kShared));
    EXPECT_EQ(Dump(ReadCells(dir.File("a.xlsx"), options).Cells), kExpected);
    WriteZip(dir.File("a.ods"),
             OdsParts(R"(<table:table table:name="A"><table:table-row><table:table-cell>)"
                      R"(<text:p>Ani<text:s text:c="2"/>Budi</text:p></table:table-cell>)"
                      R"(<table:table-cell table:number-columns-repeated="2"><text:p>A</text:p>)"
                      R"(</table:table-cell></table:table-row></table:table>)"));
    EXPECT_EQ(Dump(ReadCells(dir.File("a.ods"), options).Cells), "Ani  Budi|A|A\n");

    const std::string shared = "<sst><si><t>" + std::string(600, 'x') + "</t></si></sst>";
    std::string sheet = "<worksheet><sheetData>";
    for (int i = 0; i < 10; ++i) sheet += R"(<row><c t="s"><v>0</v></c></row>)";
    sheet += "</sheetData></worksheet>";
    WriteZip(dir.File("reused.xlsx"), XlsxParts(sheet, shared));
    options.Grid.CellTextFloor = 1000;
    EXPECT_EQ(ImportErrorOf(dir.File("reused.xlsx"), options),
              "Berkas \"" + dir.File("reused.xlsx") +
                  "\" ditolak: pengulangan di bagian xl/worksheets/sheet1.xml menjadi lebih dari " +
                  std::to_string(1000 + 4 * sheet.size()) + " byte teks sel");
}

TEST(Workbook, RefusedArchives) {
    ScratchDir dir;
    WriteFile(dir.File("secret.xlsx"), std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + "rest");
    EXPECT_NE(ImportErrorOf(dir.File("secret.xlsx")).find("dilindungi kata sandi"),
              std::string::npos);

    WriteFile(dir.File("broken.xlsx"), std::string("PK\x03\x04", 4) + "not a zip at all");
    EXPECT_NE(ImportErrorOf(dir.File("broken.xlsx")).find("rusak: arsip ZIP"), std::string::npos);

    WriteZip(dir.File("other.xlsx"), {{"readme.txt", "hello"}});
    EXPECT_NE(ImportErrorOf(dir.File("other.xlsx")).find("bukan buku kerja XLSX atau ODS"),
              std::string::npos);

    // A text file named as a workbook.
    WriteFile(dir.File("text.xlsx"), "Nama,1\nKUNCI,A\n");
    EXPECT_EQ(ImportErrorOf(dir.File("text.xlsx")),
              "Berkas \"" + dir.File("text.xlsx") +
                  "\" bernama .xlsx, tetapi isinya bukan buku kerja (XLSX atau ODS)");

    // Binary bytes are no text.
    WriteFile(dir.File("image.csv"), std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    EXPECT_NE(ImportErrorOf(dir.File("image.csv")).find("bukan berkas teks"), std::string::npos);
}

TEST(Workbook, OversizedPartsAreRefusedBeforeUnpacking) {
    ScratchDir dir;
    // The sheet unpacks to more than the limit the options set; the
    // directory's size is checked before anything is unpacked.
    const std::string sheet =
        std::string(kSheet).insert(40, "<!--" + std::string(5000, ' ') + "-->");
    WriteZip(dir.File("big.xlsx"), XlsxParts(sheet, kShared));
    ImportOptions options;
    options.Zip.MaxStreamedPart = 4096;
    const std::string error = ImportErrorOf(dir.File("big.xlsx"), options);
    EXPECT_NE(error.find("bagian xl/worksheets/sheet1.xml berukuran"), std::string::npos) << error;
    EXPECT_NE(error.find("melebihi batas 4096 byte"), std::string::npos) << error;

    options = {};
    options.Zip.MaxTotal = 2000;
    EXPECT_NE(ImportErrorOf(dir.File("big.xlsx"), options).find("isi arsipnya"), std::string::npos);

    options = {};
    options.Zip.MaxWholePart = 100;  // the workbook itself is larger
    EXPECT_NE(ImportErrorOf(dir.File("big.xlsx"), options).find("melebihi batas 100 byte"),
              std::string::npos);
}

struct LongElementCase {
    const char* name;
    bool ods;
    std::string xml;  // the sheet, or the ODS tables
    std::string part;
};

class LongElements : public ::testing::TestWithParam<LongElementCase> {};

// A row (or comment) longer than a row may be is refused, not held to the
// end of the part.
TEST_P(LongElements, AreRefused) {
    ScratchDir dir;
    const std::string file = dir.File(GetParam().ods ? "a.ods" : "a.xlsx");
    WriteZip(file, GetParam().ods ? OdsParts(GetParam().xml) : XlsxParts(GetParam().xml, kShared));
    ImportOptions options;
    options.Grid.MaxRowBytes = 256;
    EXPECT_EQ(ImportErrorOf(file, options),
              "Berkas \"" + file + "\" ditolak: bagian " + GetParam().part +
                  " memuat satu baris atau unsur XML yang lebih panjang dari 256 byte");
}

const std::string kLong(1000, 'x');
const std::string kSheetBody =
    std::string(kSheet).substr(0, std::string(kSheet).find("</sheetData>"));

INSTANTIATE_TEST_SUITE_P(
    Cases, LongElements,
    ::testing::Values(
        LongElementCase{"row_never_closed", false,
                        kSheetBody + R"(<row r="5"><c t="inlineStr"><is><t>)" + kLong,
                        "xl/worksheets/sheet1.xml"},
        LongElementCase{"comment_never_closed", false, kSheetBody + "<!-- " + kLong,
                        "xl/worksheets/sheet1.xml"},
        LongElementCase{
            "ods_row_never_closed", true,
            R"(<table:table table:name="A"><table:table-row><table:table-cell><text:p>)" + kLong,
            "content.xml"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Xlsx, RowsShorterThanTheCapAreRead) {
    ScratchDir dir;
    WriteZip(dir.File("a.xlsx"), XlsxParts(kSheet, kShared));
    ImportOptions options;
    options.Grid.MaxRowBytes = 256;
    EXPECT_EQ(Dump(ReadCells(dir.File("a.xlsx"), options).Cells), kExpected);
}

enum class TextHome { SharedString, InlineString, OdsSpan };

struct NestingCase {
    const char* name;
    TextHome home;
    std::string part;
};

class NestedText : public ::testing::TestWithParam<NestingCase> {};

// A cell's text nested a few levels deep is read; nested thousands deep (a
// few kilobytes zipped) it is refused, not followed until the stack runs out.
TEST_P(NestedText, IsReadShallowAndRefusedDeep) {
    const auto workbook = [&](const std::string& file, int depth) {
        const auto nest = [&](const std::string& open, const std::string& close,
                              const std::string& inner) {
            std::string text;
            for (int i = 0; i < depth; ++i) text += open;
            text += inner;
            for (int i = 0; i < depth; ++i) text += close;
            return text;
        };
        const std::string runs = nest("<r>", "</r>", "<t>tepat</t>");
        switch (GetParam().home) {
            case TextHome::SharedString:
                WriteZip(file, XlsxParts(R"(<worksheet><sheetData><row><c t="s"><v>0</v></c></row>)"
                                         R"(</sheetData></worksheet>)",
                                         "<sst><si>" + runs + "</si></sst>"));
                break;
            case TextHome::InlineString:
                WriteZip(file, XlsxParts(R"(<worksheet><sheetData><row><c t="inlineStr"><is>)" +
                                         runs + "</is></c></row></sheetData></worksheet>"));
                break;
            case TextHome::OdsSpan:
                WriteZip(file, OdsParts(R"(<table:table table:name="A"><table:table-row>)"
                                        "<table:table-cell><text:p>" +
                                        nest("<text:span>", "</text:span>", "tepat") +
                                        "</text:p></table:table-cell></table:table-row>"
                                        "</table:table>"));
                break;
        }
    };
    ScratchDir dir;
    workbook(dir.File("shallow"), 20);
    EXPECT_EQ(Dump(ReadCells(dir.File("shallow"), {}).Cells), "tepat\n");
    workbook(dir.File("deep"), 60000);
    EXPECT_EQ(ImportErrorOf(dir.File("deep")),
              "Berkas \"" + dir.File("deep") + "\" ditolak: teks sel di bagian " + GetParam().part +
                  " bersarang lebih dari 100 tingkat");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NestedText,
    ::testing::Values(NestingCase{"shared_string", TextHome::SharedString, "xl/sharedStrings.xml"},
                      NestingCase{"inline_string", TextHome::InlineString,
                                  "xl/worksheets/sheet1.xml"},
                      NestingCase{"ods_span", TextHome::OdsSpan, "content.xml"}),
    [](const auto& info) { return std::string(info.param.name); });

// Shared strings are read a batch at a time; a sheet finds each by its
// number across the batches.
TEST(Xlsx, SharedStringsAcrossBatches) {
    constexpr int kStrings = 100'000;  // some 3 MB of XML
    std::string shared = R"(<?xml version="1.0"?><x:sst xmlns:x="urn:x">)";
    for (int i = 0; i < kStrings; ++i)
        shared += "<x:si><x:t>Siswa " + std::to_string(i) + "</x:t></x:si>";
    shared += "</x:sst>";
    std::string sheet = "<worksheet><sheetData>";
    for (int i : {0, 40'000, kStrings - 1})
        sheet += R"(<row><c t="s"><v>)" + std::to_string(i) + "</v></c></row>";
    sheet += "</sheetData></worksheet>";
    ScratchDir dir;
    WriteZip(dir.File("a.xlsx"), XlsxParts(sheet, shared));
    EXPECT_EQ(Dump(ReadCells(dir.File("a.xlsx"), {}).Cells), "Siswa 0\nSiswa 40000\nSiswa 99999\n");
}

// How many shared strings a workbook may hold, and their bytes, is bounded.
TEST(Xlsx, SharedStringsWithinTheirBudget) {
    ScratchDir dir;
    // Nama, Adi Nugroho, KUNCI: 3 strings of 20 bytes.
    WriteZip(dir.File("a.xlsx"), XlsxParts(kSheet, kShared));
    ImportOptions options;
    options.Grid.MaxSharedStrings = 3;
    options.Grid.MaxSharedTextBytes = 20;
    EXPECT_EQ(Dump(ReadCells(dir.File("a.xlsx"), options).Cells), kExpected);
    const std::string refused = "Berkas \"" + dir.File("a.xlsx") + "\" ditolak: ";
    options.Grid.MaxSharedStrings = 2;
    EXPECT_EQ(ImportErrorOf(dir.File("a.xlsx"), options),
              refused + "bagian xl/sharedStrings.xml memuat lebih dari 2 teks bersama");
    options.Grid.MaxSharedStrings = 3;
    options.Grid.MaxSharedTextBytes = 19;
    EXPECT_EQ(ImportErrorOf(dir.File("a.xlsx"), options),
              refused + "teks bersama di bagian xl/sharedStrings.xml lebih dari 19 byte");
}

// A part that unpacks to more than its directory entry says is damaged,
// whatever the limits allow.
TEST(Workbook, PartLargerThanItsEntryIsDamage) {
    ScratchDir dir;
    const std::string sheet =
        std::string(kSheet).insert(40, "<!--" + std::string(5000, ' ') + "-->");
    WriteZip(dir.File("a.xlsx"), XlsxParts(sheet, kShared));
    // The sheet's uncompressed size, in its local header (offset 22) and in
    // the central directory (offset 24), made smaller than it is.
    std::string bytes = ReadFile(dir.File("a.xlsx"));
    const std::string name = "xl/worksheets/sheet1.xml";
    const auto patch = [&](std::string_view signature, size_t sizeAt, size_t nameAt) {
        for (size_t at = bytes.find(signature); at != std::string::npos;
             at = bytes.find(signature, at + 1)) {
            if (bytes.compare(at + nameAt, name.size(), name) != 0) continue;
            bytes.replace(at + sizeAt, 4, std::string("\x64\0\0\0", 4));  // 100
            return;
        }
        FAIL() << "no header of the sheet";
    };
    patch(std::string_view("PK\3\4", 4), 22, 30);
    patch(std::string_view("PK\1\2", 4), 24, 46);
    WriteFile(dir.File("a.xlsx"), bytes);
    EXPECT_EQ(ImportErrorOf(dir.File("a.xlsx")),
              "Berkas \"" + dir.File("a.xlsx") +
                  "\" rusak: bagian xl/worksheets/sheet1.xml lebih besar daripada ukuran yang "
                  "tercatat di arsipnya (100 byte).");
}

}  // namespace
}  // namespace nilara
