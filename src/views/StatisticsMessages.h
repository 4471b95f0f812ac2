// Captions, headers and questions of the statistics windows.
#pragma once

namespace nilara::msg {

// A figure that cannot be computed (too few subjects, no spread, ...).
inline constexpr const char* kNoValue = "-";

inline constexpr const char* kFlagLegend =
    "Merah: kunci mungkin salah   Kuning: butir atau pilihan yang perlu ditinjau";

inline constexpr const char* kGantiKunci = "Ganti Kunci...";
inline constexpr const char* kTidakAdaKunciSalah =
    "Tidak ada butir yang ditandai \"Kunci mungkin salah\".";
// Item, current key, suggested key, item, suggested key.
inline constexpr const char* kYakinGantiKunci =
    "Butir %s: kunci sekarang %s, yang disarankan %s.\n"
    "Ganti kunci butir %s menjadi %s? Skor dan semua hasil analisis dihitung ulang; "
    "kunci dapat dikembalikan dengan cara yang sama.";
// An item without a suggestion: item, current key, item, chosen key.
inline constexpr const char* kYakinGantiKunciPilihan =
    "Butir %s: kunci sekarang %s.\n"
    "Ganti kunci butir %s menjadi %s? Skor dan semua hasil analisis dihitung ulang; "
    "kunci dapat dikembalikan dengan cara yang sama.";
// The choice of the letter: item, current key (and the suggested one).
inline constexpr const char* kPilihKunci =
    "Butir %s: kunci sekarang %s.\nPilih kunci jawaban yang benar:";
inline constexpr const char* kPilihKunciSaran =
    "Butir %s: kunci sekarang %s, yang disarankan %s.\nPilih kunci jawaban yang benar:";

}  // namespace nilara::msg
