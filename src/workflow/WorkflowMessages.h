// The texts the workflows themselves show. "%s" marks where FormatMessage
// puts its arguments.
#pragma once

namespace nilara::msg {

inline constexpr const char* kButirTidakAda = "Butir nomor %s tidak ada";
inline constexpr const char* kKunciHarusHuruf = "Kunci butir %s harus huruf a sd %s";
inline constexpr const char* kButirTidakDianulir = "Butir %s tidak dianulir";
inline constexpr const char* kPerubahanTidakBisaDibatalkan =
    "Perubahan ini tidak bisa dibatalkan sebelum perubahan yang lebih baru pada butir yang sama";

// The stages of "Olah Semua Otomatis", in the order of kAllAnalyses, as a
// progress line or dialog shows them.
inline constexpr const char* kAnalysisStages[] = {
    "Menghitung reliabilitas...",   "Membentuk kelompok unggul-asor...",
    "Menghitung daya pembeda...",   "Menghitung tingkat kesukaran...",
    "Menghitung korelasi butir...", "Menghitung pengecoh..."};
// The stage of the deeper statistics.
inline constexpr const char* kStatisticsStage = "Menghitung statistik...";

}  // namespace nilara::msg
