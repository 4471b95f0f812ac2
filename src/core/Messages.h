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

// The deeper statistics: a score list that does not match the raw answers
// (only a hand-edited file holds one).
inline constexpr const char* kSkorTidakCocok =
    "Skor tidak cocok dengan data mentah; mohon olah ulang skor dari data mentah";
// An option plot asked for by an item number beyond the project's items.
inline constexpr const char* kPlotButirTidakAda = "Butir %s tidak ada (jumlah butir %s)";

// The KD map (kisi-kisi): item to KD, read from a table the teacher typed.
inline constexpr const char* kKdNoHeader =
    "Peta KD: baris pertama harus berisi judul kolom butir,kd,nama (atau item,kd,name)";
inline constexpr const char* kKdBadItem =
    "Peta KD baris %s: butir \"%s\" tidak ada (soal punya %s butir)";
inline constexpr const char* kKdItemTwice =
    "Peta KD baris %s: butir %s sudah dipetakan di baris %s";
inline constexpr const char* kKdNoCode = "Peta KD baris %s: kode KD kosong";
inline constexpr const char* kKdNameTwice =
    "Peta KD baris %s: KD \"%s\" sudah bernama \"%s\" di baris %s";
inline constexpr const char* kKdItemBeyondTest =
    "Peta KD menyebut butir %s, padahal soal hanya punya %s butir";
inline constexpr const char* kKkmOutOfRange = "KKM harus berupa angka 0 sampai 100: %s";
}  // namespace nilara::msg
