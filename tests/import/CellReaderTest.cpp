// Reading cells: delimited text (delimiters, quoting, line ends), encodings,
// fixed-width text, and the grid's handling of ragged and very wide rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "import/CellReader.h"
#include "import/DelimitedReader.h"
#include "import/FixedWidthReader.h"
#include "import/ImportMessages.h"
#include "import/ImportTestSupport.h"
#include "import/TextDecoding.h"

namespace nilara {
namespace {

using namespace testing_support;

// Rows as "a|b|c" lines.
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

struct DelimitedCase {
    const char* name;
    std::string text;
    std::string cells;
};

class Delimited : public ::testing::TestWithParam<DelimitedCase> {};

TEST_P(Delimited, ReadsTheCells) {
    EXPECT_EQ(Dump(ReadDelimited(GetParam().text)), GetParam().cells);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Delimited,
    ::testing::Values(DelimitedCase{"comma_lf", "a,b,c\n1,2,3\n", "a|b|c\n1|2|3\n"},
                      DelimitedCase{"semicolon_crlf", "a;b,c;d\r\n1;2;3\r\n", "a|b,c|d\n1|2|3\n"},
                      DelimitedCase{"tab", "a\tb\tc\n1\t2\t3", "a|b|c\n1|2|3\n"},
                      DelimitedCase{"pipe", "a|b|c\n1|2|3\n", "a|b|c\n1|2|3\n"},
                      // Quoted delimiters, doubled quotes and a line break inside quotes.
                      DelimitedCase{"quoting",
                                    "\"x, y\",\"say \"\"hi\"\"\",\"two\nlines\"\n1,2,3\n",
                                    "x, y|say \"hi\"|two\nlines\n1|2|3\n"},
                      // Ragged rows keep their own length; trailing empty cells and rows
                      // are not stored; empty rows in between are.
                      DelimitedCase{"ragged", "a,b,c,,\n1\n\n2,3\n\n\n", "a|b|c\n1\n\n2|3\n"},
                      DelimitedCase{"empty_cells_kept_inside", ",,x\n", "||x\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file is read a piece at a time: wherever a piece ends (inside a quoted
// field, between the quotes of "", between CR and LF), the cells are those
// of the whole text.
TEST(DelimitedReader, PiecesGiveTheCellsOfTheWhole) {
    const std::string text =
        "Nama,1,2\r\n\"Adi \"\"A\"\"\nNugroho\",a,\"b,c\"\r\n\r\nAyu,,d\r\nEnd";
    const std::string whole = Dump(ReadDelimited(text, ','));
    for (size_t size = 1; size <= text.size(); ++size) {
        DelimitedParser parser(',');
        for (size_t at = 0; at < text.size(); at += size) parser.Feed(text.substr(at, size));
        EXPECT_EQ(Dump(parser.Finish()), whole) << "pieces of " << size;
    }
}

// Rows fill blocks of a megabyte; their cells read back across the
// blocks' borders, and blocks of coded rows can be given back.
TEST(CellGrid, RowsAcrossBlocks) {
    std::string text;
    for (int r = 0; r < 200000; ++r) text += "Siswa " + std::to_string(r) + ",a,,bc\n";
    CellGrid grid = ReadDelimited(text, ',');
    ASSERT_EQ(grid.RowCount(), 200000u);
    for (size_t r : {0u, 65535u, 65536u, 131071u, 199999u}) {
        EXPECT_EQ(grid.Cell(r, 0), "Siswa " + std::to_string(r));
        EXPECT_EQ(grid.Row(r), (std::vector<std::string_view>{grid.Cell(r, 0), "a", "", "bc"}));
    }
    grid.ReleaseRowsBefore(150000);
    EXPECT_EQ(grid.Cell(150000, 0), "Siswa 150000");
    EXPECT_EQ(grid.Cell(199999, 3), "bc");
}

TEST(DelimitedReader, UnclosedQuoteNamesTheLineItOpenedOn) {
    try {
        ReadDelimited("a,b\n1,2\n3,\"four\n5,6\n");
        FAIL() << "no error";
    } catch (const ImportError& e) {
        EXPECT_STREQ(e.what(),
                     "Berkas tidak dapat dibaca sebagai CSV: tanda kutip tidak ditutup (baris 3).");
    }
}

struct LongRecordCase {
    const char* name;
    std::string text;
    const char* error;
};

class LongRecords : public ::testing::TestWithParam<LongRecordCase> {};

// A record longer than a row may be is refused while the file is read; the
// message tells an endless line from a quote that was never closed.
TEST_P(LongRecords, AreRefusedWithWhatMadeThemLong) {
    GridLimits limits;
    limits.MaxRowBytes = 64;
    DelimitedParser parser(',', limits);
    try {
        for (size_t at = 0; at < GetParam().text.size(); at += 16)
            parser.Feed(std::string_view(GetParam().text).substr(at, 16));
        parser.Finish();
        FAIL() << "no error";
    } catch (const ImportError& e) {
        EXPECT_STREQ(e.what(), GetParam().error);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LongRecords,
    ::testing::Values(
        LongRecordCase{
            "no_line_end", "a,b\n1,2\n" + std::string(200, 'x'),
            "Berkas tidak dapat dibaca sebagai CSV: baris 3 lebih panjang dari 64 byte."},
        LongRecordCase{
            "closed_quotes", "a,b\n\"1\",\"2\"" + std::string(200, 'x'),
            "Berkas tidak dapat dibaca sebagai CSV: baris 2 lebih panjang dari 64 byte."},
        LongRecordCase{
            "open_quote", "a,b\n1,\"x\n" + std::string(200, 'x'),
            "Berkas tidak dapat dibaca sebagai CSV: tanda kutip tidak ditutup (baris 2)."},
        LongRecordCase{
            "open_quote_on_a_later_line", "a,\"b\nc\",\"d\n" + std::string(200, 'x'),
            "Berkas tidak dapat dibaca sebagai CSV: tanda kutip tidak ditutup (baris 2)."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DelimitedReader, WideRowsCostNothingUnlessFilled) {
    // A million trailing delimiters (a sheet saved with formatted columns).
    const std::string wide = "a,b" + std::string(1'000'000, ',') + "\n1,2\n";
    const CellGrid grid = ReadDelimited(wide, ',');
    EXPECT_EQ(grid.ColumnCount(), 2u);
    // Content beyond the last column a sheet can have is refused.
    const std::string tooWide = "a" + std::string(20000, ',') + "x\n";
    EXPECT_THROW(ReadDelimited(tooWide, ','), ImportError);
}

struct EncodingCase {
    const char* file;
    const char* encoding;  // given by the user, or "" to detect
};

class Encodings : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(Encodings, GiveTheSameCells) {
    ImportOptions options;
    options.Encoding = GetParam().encoding;
    const ReadCellsResult read = ReadCells(ImportData(GetParam().file), options);
    EXPECT_EQ(Dump(read.Cells),
              std::string("Nama|1|2|3\nKUNCI|A|B|C\n"
                          "Désirée Françoise|A|B|B\n") +
                  (std::string(GetParam().file) == "enc-latin9-named.csv" ? "Ñoño €|C|B|C\n"
                                                                          : "Ñoño|C|B|C\n"));
}

INSTANTIATE_TEST_SUITE_P(Files, Encodings,
                         ::testing::Values(EncodingCase{"enc-utf8.csv", ""},
                                           EncodingCase{"enc-utf8-bom.csv", ""},
                                           EncodingCase{"enc-utf16le.csv", ""},
                                           EncodingCase{"enc-utf16be.csv", ""},
                                           EncodingCase{"enc-windows1252.csv", ""},
                                           EncodingCase{"enc-latin9-named.csv", "ISO-8859-15"}),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             for (char& c : name)
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(TextDecoding, RefusesUnknownEncodingsAndBadBytes) {
    EXPECT_THROW(DecodeText("a", "NO-SUCH-ENCODING"), ImportError);
    try {
        DecodeText("a,b\nc,\xC3\n", "UTF-8");
        FAIL() << "no error";
    } catch (const ImportError& e) {
        EXPECT_STREQ(e.what(),
                     "Berkas tidak dapat dibaca dengan pengodean UTF-8: byte tidak sah "
                     "di baris 2");
    }
}

// A large file is checked and read in one pass, a piece at a time; bytes
// that are not UTF-8 far into it still decide how the whole file is read.
TEST(CellReader, BadBytesPastTheFirstPieceDecideTheEncoding) {
    const std::string path = ::testing::TempDir() + "large-bad-byte.csv";
    const auto write = [&](const std::string& head) {
        std::string text = head;
        for (int i = 0; i < 200'000; ++i) text += "Ana,A,B,C\n";  // 2 MB
        text += "Jos\xE9,A,B,C\n";                                // Windows-1252
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    };
    const long long badLine = 200'002;
    write("Nama,1,2,3\n");
    ImportOptions detect;
    const ReadCellsResult read = ReadCells(path, detect);
    EXPECT_EQ(read.Encoding, "WINDOWS-1252");
    EXPECT_EQ(read.Cells.RowCount(), 200'002u);
    EXPECT_EQ(read.Cells.Cell(200'001, 0), "Jos\xC3\xA9");

    ImportOptions named;
    named.Encoding = "utf-8";
    const std::string message =
        "Berkas tidak dapat dibaca dengan pengodean UTF-8: byte tidak sah di baris " +
        std::to_string(badLine);
    EXPECT_EQ(ImportErrorOf(path, named), message);
    // A quote never closed on the first line would stop the reading there;
    // the bad bytes further on are still the error given.
    write("\"Nama,1,2,3\n");
    EXPECT_EQ(ImportErrorOf(path, named), message);
    std::remove(path.c_str());
}

// Notes the fractions told; asks to stop once `stopAfter` were told (0:
// never).
class Fractions : public Progress {
  public:
    explicit Fractions(size_t stopAfter) : stopAfter_(stopAfter) {}
    void Done(double fraction) override { told.push_back(fraction); }
    std::vector<double> told;

  protected:
    bool CancelRequested() const override { return stopAfter_ && told.size() >= stopAfter_; }

  private:
    size_t stopAfter_;
};

void WriteText(const std::string& path, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

// 3 MB of text: three pieces of the reader.
void WriteLargeCsv(const std::string& path) {
    std::string text = "Nama,1,2,3\n";
    for (int i = 1; i < 300'000; ++i) text += "Ana,A,B,C\n";
    WriteText(path, text);
}

// A sheet of 2 MB of XML: several pieces as it is unpacked.
void WriteLargeXlsx(const std::string& path) {
    std::string sheet =
        R"(<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)";
    for (int r = 1; r <= 30'000; ++r)
        sheet +=
            "<row r=\"" + std::to_string(r) +
            R"("><c t="inlineStr"><is><t>Ana</t></is></c><c t="inlineStr"><is><t>A</t></is></c></row>)";
    sheet += "</sheetData></worksheet>";
    WriteZip(path, XlsxParts(sheet));
}

struct LargeFileCase {
    const char* name;
    void (*write)(const std::string& path);
    size_t rows;
};

class LargeFiles : public ::testing::TestWithParam<LargeFileCase> {};

// A large file tells how much of it was read, a piece at a time, and stops
// between two pieces when asked.
TEST_P(LargeFiles, TellTheirReadingAndStop) {
    const std::string path = ::testing::TempDir() + "large-progress-" + GetParam().name;
    GetParam().write(path);
    Fractions whole(0);
    EXPECT_EQ(ReadCells(path, {}, whole).Cells.RowCount(), GetParam().rows);
    ASSERT_GE(whole.told.size(), 2u);
    EXPECT_TRUE(std::is_sorted(whole.told.begin(), whole.told.end()));
    EXPECT_GT(whole.told.front(), 0);
    EXPECT_LE(whole.told.back(), 1);

    Fractions stopped(1);
    EXPECT_THROW(ReadCells(path, {}, stopped), Cancelled);
    EXPECT_EQ(stopped.told.size(), 1u);
    std::remove(path.c_str());
}

INSTANTIATE_TEST_SUITE_P(Kinds, LargeFiles,
                         ::testing::Values(LargeFileCase{"csv", WriteLargeCsv, 300'000},
                                           LargeFileCase{"xlsx", WriteLargeXlsx, 30'000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FixedWidthReader, TakesNameAndAnswerPositionsByCharacter) {
    // "é" is two bytes but one position.
    const CellGrid grid = ReadFixedWidth("José  AB C\nAna\n", CharRange{1, 5}, CharRange{7, 10});
    EXPECT_EQ(Dump(grid), "José |A|B| |C\nAna\n");
    // The name may follow the answers.
    EXPECT_EQ(Dump(ReadFixedWidth("ABCJosé\nAB\n", CharRange{4, 7}, CharRange{1, 3})),
              "José|A|B|C\n|A|B\n");
}

struct FixedRangeCase {
    const char* name;
    CharRange names, answers;
    std::string error;
};

class FixedRanges : public ::testing::TestWithParam<FixedRangeCase> {};

// Ranges the file cannot be read with are refused before it is read, with the
// message nilara-cli gives as a usage error.
TEST_P(FixedRanges, AreCheckedBeforeReading) {
    ImportOptions options;
    options.Kind = Preset::Fixed;
    options.FixedName = GetParam().names;
    options.FixedAnswers = GetParam().answers;
    EXPECT_EQ(FixedRangesProblem(options.FixedName, options.FixedAnswers), GetParam().error);
    const std::string error = ImportErrorOf(ImportData("fixed.txt"), options);
    if (GetParam().error.empty())
        EXPECT_EQ(error.find("Rentang"), std::string::npos) << error;
    else
        EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedRanges,
    ::testing::Values(
        FixedRangeCase{"apart", {1, 10}, {11, 15}, ""},
        FixedRangeCase{"name_after_answers", {6, 15}, {1, 5}, ""},
        FixedRangeCase{"as_many_answers_as_items", {1, 10}, {11, 1010}, ""},
        FixedRangeCase{"one_answer_too_many",
                       {1, 10},
                       {11, 1011},
                       "Rentang jawaban 11-1011 memuat 1001 butir soal, batasnya 1000"},
        FixedRangeCase{"answers_to_two_billion",
                       {1, 10},
                       {11, 2000000000},
                       "Rentang jawaban 11-2000000000 memuat 1999999990 butir soal, batasnya 1000"},
        FixedRangeCase{"sharing_a_position",
                       {1, 10},
                       {10, 14},
                       "Rentang nama 1-10 dan rentang jawaban 10-14 bertumpang tindih"},
        FixedRangeCase{"answers_inside_the_name",
                       {1, 20},
                       {11, 15},
                       "Rentang nama 1-20 dan rentang jawaban 11-15 bertumpang tindih"},
        FixedRangeCase{"name_inside_the_answers",
                       {3, 4},
                       {1, 10},
                       "Rentang nama 3-4 dan rentang jawaban 1-10 bertumpang tindih"},
        FixedRangeCase{"missing",
                       {},
                       {11, 15},
                       "Prasetel fixed memerlukan rentang nama dan jawaban (--fixed "
                       "name=S-E,answers=S-E)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nilara
