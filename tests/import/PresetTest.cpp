// The known exports, each from its fixture in tests/data/import, and the
// errors particular to them.
#include <gtest/gtest.h>

#include <string>

#include "import/DelimitedReader.h"
#include "import/ImportTestSupport.h"

namespace nilara {
namespace {

using namespace testing_support;

struct PresetCase {
    const char* file;
    Preset kind;
    std::string raw;
    int options;
};

class Presets : public ::testing::TestWithParam<PresetCase> {};

TEST_P(Presets, ImportTheFixture) {
    ImportOptions options;
    options.Kind = GetParam().kind;
    if (options.Kind == Preset::Fixed) {
        options.FixedName = {1, 10};
        options.FixedAnswers = {11, 15};
    }
    const ImportResult r = ImportFile(ImportData(GetParam().file), options);
    EXPECT_EQ(RawText(*r.Data), GetParam().raw);
    EXPECT_EQ(r.Data->JumPilihan, GetParam().options);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, Presets,
    ::testing::Values(
        // A multiple mark "A,B" and an empty answer are blanks.
        PresetCase{"zipgrade.csv", Preset::ZipGrade,
                   "acbe|Hana Pertiwi:acde|Irfan Hakim:abb*|Joko:*cad", 5},
        // Texts lettered per item in case-insensitive order; "2, 3" is two
        // marks of a checkbox item.
        PresetCase{"forms.csv", Preset::Forms,
                   "bab|Kartika Dewi:bac|Lina Marlina:ab*|Made Wirawan:c*a", 3},
        // "-" is a blank; the average row is no attempt.
        PresetCase{"moodle.csv", Preset::Moodle,
                   "bab|Maya Anggraini:bcb|Nanda Prasetyo:aa*|Nur Aini:cba", 3},
        PresetCase{"fixed.txt", Preset::Fixed, "abcda|Oki S.:abcda|Putu Ayu:ab*de|Rahmat:accdb", 5},
        PresetCase{"sheet-kunci-atas.csv", Preset::Sheet,
                   "acbdea|Adi Nugroho:acbdea|Ayu Lestari:bc*daa|Pratama, Bagus:abb*ec|Bunga "
                   "Citra:ac*de*",
                   5},
        PresetCase{"sheet-kunci-bawah.csv", Preset::Sheet, "abcd|Citra:abcd|Dedi:acc*|Eka:bbce", 5},
        PresetCase{"sheet-angka.tsv", Preset::Sheet, "abcd|Fajar:abcc|Gilang:bb*d", 4}),
    [](const auto& info) {
        std::string name = info.param.file;
        for (char& c : name)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST(Presets, FormsReportsTheTextOfEveryLetter) {
    ImportOptions options;
    options.Kind = Preset::Forms;
    const ImportResult r = ImportFile(ImportData("forms.csv"), options);
    ASSERT_EQ(r.Report.Texts.size(), 3u);
    EXPECT_EQ(r.Report.Texts[0], (std::vector<std::string>{"Bandung", "Jakarta", "Surabaya"}));
    // The key's spelling is shown.
    EXPECT_EQ(r.Report.Texts[1], (std::vector<std::string>{"Hijau", "Merah"}));
    EXPECT_TRUE(MappingCsv(r.Report).starts_with(
        "butir,huruf,teks\r\n1,a,Bandung\r\n1,b,Jakarta\r\n1,c,Surabaya\r\n2,a,Hijau\r\n"));
    EXPECT_EQ(r.Report.Multiples, 1);
}

// The automatic preset tells the exports by their column names, in English
// and in Indonesian, and reads them as their own presets do.
struct RecognisedCase {
    const char* name;
    std::string text;
    Preset kind;  // Sheet: not taken for an export
    std::string raw;
};

class Recognised : public ::testing::TestWithParam<RecognisedCase> {};

TEST_P(Recognised, ByTheColumnNames) {
    const ImportResult r = ImportCells(ReadDelimited(GetParam().text), ImportOptions{});
    // The plain sheet's own finding is not under test where no answers are given.
    if (!GetParam().raw.empty()) {
        EXPECT_EQ(RawText(*r.Data), GetParam().raw);
    }
    EXPECT_EQ(r.Report.Layout.Kind, GetParam().kind);
    EXPECT_EQ(r.Report.Layout.Recognised, GetParam().kind != Preset::Sheet);
    const bool named = SummaryText(r.Report).find("Dikenali sebagai ekspor") != std::string::npos;
    EXPECT_EQ(named, GetParam().kind != Preset::Sheet);
}

INSTANTIATE_TEST_SUITE_P(
    Exports, Recognised,
    ::testing::Values(
        RecognisedCase{"FormsEnglish",
                       "Timestamp,Email Address,Score,Nama,Kota?\n"
                       "t,guru@x.id,1 / 1,KUNCI,Jakarta\nt,a@x.id,0 / 1,Adi,Bandung\n",
                       Preset::Forms, "b|Adi:a"},
        RecognisedCase{"FormsIndonesian",
                       "Stempel waktu,Alamat email,Skor,Nama,Kota?\n"
                       "t,guru@x.id,1 / 1,KUNCI,Jakarta\nt,a@x.id,0 / 1,Adi,Bandung\n",
                       Preset::Forms, "b|Adi:a"},
        RecognisedCase{"MoodleEnglish",
                       "Surname,First name,Grade/1.00,Response 1,Right answer 1\n"
                       "Nugroho,Adi,0.00,Bandung,Jakarta\nOverall average,,0.00,,\n",
                       Preset::Moodle, "b|Adi Nugroho:a"},
        RecognisedCase{"MoodleIndonesian",
                       "Nama belakang,Nama depan,Nilai/1.00,Tanggapan 1,Jawaban benar 1\n"
                       "Nugroho,Adi,0.00,Bandung,Jakarta\nRata-rata keseluruhan,,0.00,,\n",
                       Preset::Moodle, "b|Adi Nugroho:a"},
        // A timestamp alone is no quiz export; a sheet of letters stays one.
        RecognisedCase{"TimestampWithoutScore",
                       "Timestamp,Nama,1,2\n5/1/2026,KUNCI,A,B\n5/1/2026,Adi,B,B\n", Preset::Sheet,
                       ""},
        RecognisedCase{"ResponsesWithoutRightAnswers",
                       "Nama,Response 1,Response 2\nKUNCI,A,B\nAdi,B,B\n", Preset::Sheet,
                       "ab|Adi:bb"},
        RecognisedCase{"PlainSheet", "Nama,1,2\nKUNCI,A,B\nAdi,B,B\n", Preset::Sheet, "ab|Adi:bb"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Presets, AutomaticSheetOfAFormsExportNoLongerStopsAtTheScore) {
    // The automatic preset once read the score column as the first item.
    const ImportResult r = ImportFile(ImportData("forms.csv"), ImportOptions{});
    EXPECT_EQ(RawText(*r.Data), "bab|Kartika Dewi:bac|Lina Marlina:ab*|Made Wirawan:c*a");
    EXPECT_EQ(r.Report.Texts.size(), 3u);
}

TEST(Presets, ErrorsOfTheExports) {
    ImportOptions zipgrade;
    zipgrade.Kind = Preset::ZipGrade;
    const std::string head = "FirstName,LastName,Key Version,Stu1,PriKey1,Stu2,PriKey2\n";
    EXPECT_EQ(ImportCellsError(ReadDelimited(head + "A,B,A,A,A,B,B\nC,D,B,A,B,B,B\n"), zipgrade),
              "Ada lebih dari satu versi kunci (A, B); impor satu versi saja");
    EXPECT_EQ(ImportCellsError(ReadDelimited(head + "A,B,A,A,A,B,B\nC,D,A,A,B,B,B\n"), zipgrade),
              "Kunci jawaban berbeda di baris 2 dan baris 3; impor satu versi kunci saja");
    EXPECT_EQ(ImportCellsError(ReadDelimited("Nama,Stu1\nA,B\n"), zipgrade),
              "Kolom \"FirstName\" tidak ditemukan di baris judul (prasetel zipgrade)");

    ImportOptions forms;
    forms.Kind = Preset::Forms;
    EXPECT_EQ(ImportCellsError(ReadDelimited("Timestamp,Nama,Warna\nx,KUNCI,Merah\nx,A,Biru\n"
                                             "x,B,Hijau\nx,C,Kuning\nx,D,Ungu\nx,E,Hitam\n"),
                               forms),
              "Butir 1 memuat 6 jawaban berbeda, lebih dari 5 pilihan: Biru, Hijau, Hitam, "
              "Kuning, Merah, Ungu");
    // Without the teacher's own submission there is no key.
    EXPECT_THROW(ImportCells(ReadDelimited("Timestamp,Nama,Warna\nx,A,Biru\n"), forms),
                 MissingKeyError);
}

}  // namespace
}  // namespace nilara
