// The automatic layout of a teacher's sheet, the coding of answer cells, and
// the errors of an import, on cells read from small CSV texts.
#include <gtest/gtest.h>

#include <string>

#include "core/Limits.h"
#include "import/DelimitedReader.h"
#include "import/ImportMessages.h"
#include "import/ImportTestSupport.h"

namespace nilara {
namespace {

using namespace testing_support;

ImportResult Import(const std::string& csv, const ImportOptions& options = {}) {
    return ImportCells(ReadDelimited(csv), options);
}

struct SheetCase {
    const char* name;
    std::string csv;
    std::string raw;  // RawText of the result
};

class TeacherSheet : public ::testing::TestWithParam<SheetCase> {};

// Ordinary sheets import with no option given.
TEST_P(TeacherSheet, ImportsWithoutOptions) {
    EXPECT_EQ(RawText(*Import(GetParam().csv).Data), GetParam().raw);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, TeacherSheet,
    ::testing::Values(
        SheetCase{"names_in_a_key_on_top", "Nama,1,2,3\nKUNCI,A,B,C\nAdi,A,B,B\nBudi,C,B,A\n",
                  "abc|Adi:abb|Budi:cba"},
        SheetCase{"names_in_b_after_numbers_key_at_bottom",
                  "No,Nama,S1,S2,S3\n1,Adi,a,b,b\n2,Budi,c,b,a\n,kunci jawaban,a,b,c\n",
                  "abc|Adi:abb|Budi:cba"},
        SheetCase{"student_numbers_passed_over",
                  "NIS,Nama,1,2,3\n10231,Adi,A,B,B\n10232,Budi,C,B,A\n,Answer Key,A,B,C\n",
                  "abc|Adi:abb|Budi:cba"},
        SheetCase{"digits_without_header", "KEY,1,2,3\nAdi,1,2,2\nBudi,3,2,1\n",
                  "abc|Adi:abb|Budi:cba"},
        SheetCase{"title_rows_and_an_empty_row",
                  "Ulangan Harian,,\n,,\nNama,1,2,3\n Kunci ,A,B,C\nAdi,A,B,B\n,,\nBudi,C,B,A\n",
                  "abc|Adi:abb|Budi:cba"},
        SheetCase{"short_rows_padded_as_blanks", "Nama,1,2,3\nKUNCI,A,B,C\nAdi,A\nBudi,C,B,A\n",
                  "abc|Adi:a**|Budi:cba"},
        SheetCase{"first_and_last_name_columns_only_first_taken",
                  "Depan,Belakang,1,2\nKUNCI,,A,B\nAdi,Nugroho,A,A\n", "ab|Adi:aa"},
        SheetCase{"item_columns_longest_run",
                  "Nama,L/P,1,2,3,Nilai\nKUNCI,,A,B,C,\nAdi,L,A,B,B,67\nAyu,P,C,B,A,33\n",
                  "abc|Adi:abb|Ayu:cba"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SheetImport, ReportsTheLayoutAndTheCounts) {
    const ImportResult r =
        Import("Rekap,,,,\nNo,Nama,1,2,3\n,KUNCI,A,B,C\n1,Adi,A,AB,-\n,,,,\n2,Budi,c,\"A,B\",\n");
    const ImportReport& report = r.Report;
    EXPECT_EQ(report.Layout.HeaderRow, 1u);
    EXPECT_EQ(report.Layout.NameColumns, std::vector<size_t>{1});
    EXPECT_EQ(report.Layout.ItemColumns, (std::vector<size_t>{2, 3, 4}));
    EXPECT_EQ(report.Layout.KeyRow, 2u);
    EXPECT_EQ(report.Subjects, 2);
    EXPECT_EQ(report.Items, 3);
    EXPECT_EQ(report.Options, 3);
    EXPECT_EQ(report.Blanks, 2);
    EXPECT_EQ(report.Multiples, 2);
    EXPECT_EQ(report.SkippedEmptyRows, 1);
    ASSERT_EQ(report.Problems.size(), 2u);
    EXPECT_EQ(report.Problems[0].Row, 4);
    EXPECT_EQ(report.Problems[0].Column, "D");
    EXPECT_EQ(report.Problems[1].Text, "A,B");
    EXPECT_EQ(report.KeySource, "baris 3 lembar");
    EXPECT_EQ(r.Data->JumSubyek, 2);
    EXPECT_TRUE(r.Data->IsNeedRecalc);
}

struct CodingCase {
    const char* cell;
    const char* coded;  // the subject's answer, or "!" for an invalid cell
};

class Coding : public ::testing::TestWithParam<CodingCase> {};

// One subject, one item; the key is "a".
TEST_P(Coding, CodesTheCell) {
    const std::string csv =
        std::string("Nama,1,2\nKUNCI,A,B\nAdi,\"") + GetParam().cell + "\",B\nAyu,A,B\nBudi,C,D\n";
    const std::string error = ImportCellsError(ReadDelimited(csv));
    if (std::string(GetParam().coded) == "!") {
        EXPECT_NE(error.find("di baris 3, kolom B"), std::string::npos) << error;
        ImportOptions blank;
        blank.Invalid = InvalidCells::Blank;
        const ImportResult r = Import(csv, blank);
        EXPECT_EQ(r.Data->Items(0).Jwb, "*b");
        EXPECT_EQ(r.Report.Invalids, 1);
    } else {
        ASSERT_EQ(error, "");
        EXPECT_EQ(Import(csv).Data->Items(0).Jwb, std::string(GetParam().coded) + "b");
    }
}

INSTANTIATE_TEST_SUITE_P(Cells, Coding,
                         ::testing::Values(CodingCase{"A", "a"}, CodingCase{"e", "e"},
                                           CodingCase{" c ", "c"}, CodingCase{"4", "d"},
                                           CodingCase{"", "*"}, CodingCase{"-", "*"},
                                           CodingCase{".", "*"}, CodingCase{" ", "*"},
                                           CodingCase{"AB", "*"}, CodingCase{"A,B", "*"},
                                           CodingCase{"a;c", "*"}, CodingCase{"?", "!"},
                                           CodingCase{"benar", "!"}, CodingCase{"0", "!"}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(SheetImport, OptionsAreTheHighestLetterUnlessGiven) {
    EXPECT_EQ(Import("Nama,1,2\nKUNCI,A,B\nAdi,C,B\n").Data->JumPilihan, 3);
    ImportOptions four;
    four.Options = 4;
    EXPECT_EQ(Import("Nama,1,2\nKUNCI,A,B\nAdi,C,B\n", four).Data->JumPilihan, 4);
    // Beyond the given options: an error naming the cell.
    EXPECT_EQ(ImportCellsError(ReadDelimited("Nama,1,2\nKUNCI,A,B\nAdi,E,B\n"), four),
              "Jawaban \"E\" di baris 3, kolom B melebihi 4 pilihan");
    // More than five: says so.
    EXPECT_EQ(ImportCellsError(ReadDelimited("Nama,1,2\nKUNCI,A,B\nAdi,F,B\nAyu,A,B\n")),
              "Jawaban \"F\" di baris 3, kolom B berarti pilihan ke-6; program hanya mendukung 5 "
              "pilihan (A-E atau 1-5).");
}

TEST(SheetImport, KeyFromTheUser) {
    const std::string csv = "Nama,1,2,3\nAdi,A,B,B\nBudi,C,B,A\n";
    ImportOptions typed;
    typed.KeyText = "CBA";
    EXPECT_EQ(RawText(*Import(csv, typed).Data), "cba|Adi:abb|Budi:cba");
    typed.KeyText = "3, 2, 1";
    EXPECT_EQ(Import(csv, typed).Data->Kunci, "cba");
    typed.KeyText = "AB";
    EXPECT_EQ(ImportCellsError(ReadDelimited(csv), typed),
              "Kunci jawaban memuat 2 jawaban, padahal ada 3 butir soal");

    // A row of the sheet: that row is the key, not a subject.
    ImportOptions row;
    row.KeyRow = 3;
    EXPECT_EQ(RawText(*Import(csv, row).Data), "cba|Adi:abb");
    row.KeyRow = 9;
    EXPECT_EQ(ImportCellsError(ReadDelimited(csv), row),
              "Baris kunci 9 tidak ada (lembar memuat 3 baris).");

    // A separate file whose first row of answers is the key.
    ScratchDir dir;
    WriteFile(dir.File("kunci.csv"), "Kunci ulangan 1\nKunci,B,B,C\n");
    ImportOptions file;
    file.KeyFile = dir.File("kunci.csv");
    EXPECT_EQ(Import(csv, file).Data->Kunci, "bbc");
    WriteFile(dir.File("kunci.txt"), "ABCD\n");
    file.KeyFile = dir.File("kunci.txt");
    EXPECT_EQ(ImportCellsError(ReadDelimited(csv), file),
              "Kunci jawaban memuat 4 jawaban, padahal ada 3 butir soal");
}

TEST(SheetImport, UserColumnsOverrideTheSearch) {
    ImportOptions options;
    options.NameColumns = {0, 1};
    options.Items = ColumnRange{3, 4};
    const ImportResult r =
        Import("Depan,Belakang,X,1,2\nKUNCI,,,A,B\nAdi,Nugroho,C,A,A\n", options);
    EXPECT_EQ(RawText(*r.Data), "ab|Adi Nugroho:aa");
}

TEST(SheetImport, MissingKeyIsItsOwnError) {
    const CellGrid cells = ReadDelimited("Nama,1,2\nAdi,A,B\n");
    EXPECT_THROW(ImportCells(cells, {}), MissingKeyError);
    // The layout is still there to show.
    const ImportLayout layout = FindLayout(cells, {});
    EXPECT_EQ(layout.ItemColumns, (std::vector<size_t>{1, 2}));
    EXPECT_EQ(layout.KeyRow, ImportLayout::kNone);
    EXPECT_EQ(ImportCellsError(cells), msg::kImportNoKey);
}

struct ErrorCase {
    const char* name;
    std::string csv;
    std::string message;
};

class SheetError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(SheetError, SaysWhatIsWrong) {
    EXPECT_EQ(ImportCellsError(ReadDelimited(GetParam().csv)), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SheetError,
    ::testing::Values(
        ErrorCase{"no_answer_columns", "Nama,Kelas\nAdi,XA\nBudi,XB\n",
                  msg::kImportNoAnswerColumns},
        ErrorCase{"invalid_cell", "Nama,1,2,3\nKUNCI,A,B,C\nAdi,A,B,C\nBudi,A,?,C\n",
                  "Jawaban tidak sah \"?\" di baris 4, kolom C. Perbaiki selnya, atau anggap sel "
                  "yang tidak sah sebagai kosong (--invalid blank)"},
        ErrorCase{"multiple_mark_in_key", "Nama,1,2\nKUNCI,AB,B\nAdi,A,B\n",
                  "Kunci jawaban butir 1 tidak sah: \"AB\""},
        ErrorCase{"key_only", "Nama,1,2\nKUNCI,A,B\n", msg::kImportNoSubjects}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SheetImport, LimitsOfItemsAndRows) {
    // 1,001 item columns.
    std::string header = "Nama", key = "KUNCI", row = "Adi";
    for (int i = 0; i <= kMaxJumButir; ++i) header += ",S", key += ",A", row += ",B";
    EXPECT_EQ(ImportCellsError(ReadDelimited(header + "\n" + key + "\n" + row + "\n")),
              "Terlalu banyak butir soal: 1001, batasnya 1000");
    // Rows beyond the grid's limit are refused while reading.
    GridLimits small;
    small.MaxRows = 3;
    EXPECT_THROW(ReadDelimited("a\nb\nc\nd\n", ',', small), ImportError);
}

}  // namespace
}  // namespace nilara
