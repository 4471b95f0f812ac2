// Every user-visible text of the data and analysis layer, in one place so a
// translation can be added without touching the logic. "%s" and "%d" mark
// where FormatMessage puts its arguments.
#pragma once

namespace nilara::msg {

inline constexpr const char* kListIndexOutOfBounds = "List index out of bounds (%d)";
inline constexpr const char* kInvalidFloatOp = "Invalid floating point operation";
inline constexpr const char* kFloatDivByZero = "Floating point division by zero";
inline constexpr const char* kOutOfMemory = "Out of memory";
inline constexpr const char* kUnexpectedError = "Terjadi kesalahan yang tidak terduga: %s";

inline constexpr const char* kKunciBelumDiisi =
    "Ada sedikit masalah, kunci belum diisi. Mohon isi kunci terlebih dahulu. Untuk mengisinya, "
    "pilih \"Kembali ke Menu Utama\" lalu pilih \"Edit Data Mentah\" selanjutnya isi baris pertama";
inline constexpr const char* kDayaPembedaKelompokNol =
    "Maaf, daya pembeda tidak bisa dihitung karena jumlah subyek kelompok = 0";

inline constexpr const char* kDefaultFileName = "Belum_ada_nama.nlr";

// Interpretation bands of the difficulty index.
inline constexpr const char* kSangatSukar = "Sangat Sukar";
inline constexpr const char* kSukar = "Sukar";
inline constexpr const char* kSedang = "Sedang";
inline constexpr const char* kMudah = "Mudah";
inline constexpr const char* kSangatMudah = "Sangat Mudah";

// Significance verdicts of the item-total correlation.
inline constexpr const char* kSangatSignifikan = "Sangat Signifikan";
inline constexpr const char* kSignifikan = "Signifikan";
inline constexpr const char* kTidakSignifikan = "-";
inline constexpr const char* kNan = "NAN";
// In place of a voided item's figures or band.
inline constexpr const char* kDianulir = "dianulir";

// The deeper statistics: a score list that does not match the raw answers
// (only a hand-edited file holds one).
inline constexpr const char* kSkorTidakCocok =
    "Skor tidak cocok dengan data mentah; mohon olah ulang skor dari data mentah";
// An option plot asked for by an item number beyond the project's items.
inline constexpr const char* kPlotButirTidakAda = "Butir %s tidak ada (jumlah butir %s)";

}  // namespace nilara::msg
