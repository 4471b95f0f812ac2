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

}  // namespace nilara::msg
