// Captions, headers and report lines of the result views.
#pragma once

namespace nilara::msg {

// The workbook's first stage, while the answers' sheet is made.
inline constexpr const char* kMenyiapkanJawaban = "Menyiapkan lembar jawaban...";

inline constexpr const char* kKeterangan =
    "Keterangan: data terurut berdasarkan skor (tinggi ke rendah)";
inline constexpr const char* kUrutkan = "Urutkan berdasarkan skor (tinggi ke rendah)";
inline constexpr const char* kJmlJwbBenar = "Jml Jwb Benar";

// The significance information dialog, also the end of the correlation report.
inline constexpr const char* kInfoBatasSig[] = {
    " Catatan: Batas signifikansi koefisien korelasi sebagaai berikut:",
    "",
    "           df (N-2)  P=0,05  P=0,01     df (N-2)  P=0,05  P=0,01",
    "              10     0,576   0,708         60     0,250   0,325",
    "              15     0,482   0,606         70     0,233   0,302",
    "              20     0,423   0,549         80     0,217   0,283",
    "              25     0,381   0,496         90     0,205   0,267",
    "              30     0,349   0,449        100     0,195   0,254",
    "              40     0,304   0,393        125     0,174   0,228",
    "              50     0,273   0,354       >150     0,159   0,208",
    "",
    "           Bila koefisien = 0,000  berarti tidak dapat dihitung.",
};

// Legend of the distractor marks: in the window, and at the end of its report.
inline constexpr const char* kPengecohLegend[] = {
    "** : Kunci Jawaban   +: Baik       -- : Buruk",
    "++ : Sangat Baik     -: Kurang    --- : Sangat Buruk",
};
inline constexpr const char* kPengecohFooter[] = {
    "Keterangan: ",     "** : Kunci Jawaban", "++ : Sangat Baik",  "+  : Baik",
    "-  : Kurang Baik", "-- : Buruk",         "---: Sangat Buruk",
};

// The answer weight dialog.
inline constexpr const char* kBobotBenarSalah = "Ada kesalahan di isian Bobot Jawaban Benar";
inline constexpr const char* kBobotSalahSalah = "Ada kesalahan di Bobot Jawaban Salah";

// The column of an imported test's option texts (Google Forms, Moodle): all
// of an item's in the distractor window, the row's own in the options'.
inline constexpr const char* kOptionTextsCaption = "Teks Pilihan";
inline constexpr const char* kOptionTextCaption = "Teks";

// The window of the figures per paket.
inline constexpr const char* kTanpaPaket =
    "Data ini tidak terdiri atas beberapa paket soal. Analisis per Paket memerlukan "
    "jawaban yang diimpor dengan peta paket (Impor Data..., kolom paket dan file peta).";
inline constexpr const char* kPaketLegend =
    "Kuning: butir yang dijawab berbeda di paket itu (uji Mantel-Haenszel)";

}  // namespace nilara::msg
