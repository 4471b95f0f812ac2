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
// A chart of the KDs asked of a project without a map.
inline constexpr const char* kKdTanpaPeta =
    "Proyek %s belum memuat peta KD (kisi-kisi): isi lewat \"Kisi-kisi / KD...\" atau "
    "nilara-cli import --kd";
// A map of several forms (paket) of one test.
inline constexpr const char* kPetaPaketKosong = "Peta paket tidak memuat satu baris pun";
inline constexpr const char* kPetaPaketKodeKosong = "Peta paket baris %d: kode paket kosong";
inline constexpr const char* kPetaPaketNomor =
    "Peta paket baris %d: paket %s, nomor \"%s\" bukan bilangan bulat dari 1 sampai %d";
inline constexpr const char* kPetaPaketInduk =
    "Peta paket baris %d: paket %s nomor %s, butir induk \"%s\" bukan bilangan bulat dari 1 "
    "sampai %d";
inline constexpr const char* kPetaPaketNomorGanda =
    "Paket %s: nomor %d dipakai dua kali (butir induk %d dan %d)";
inline constexpr const char* kPetaPaketIndukGanda =
    "Paket %s: butir induk %d ditempatkan dua kali (nomor %d dan %d)";
inline constexpr const char* kPetaPaketIndukHilang =
    "Paket %s: butir induk %d tidak ditempatkan pada nomor mana pun";
inline constexpr const char* kPetaPaketNomorLebih =
    "Paket %s: nomor %d (butir induk %d) melebihi jumlah butir induk (%d)";
inline constexpr const char* kPetaPaketNomorKosong = "Paket %s: nomor %d tidak diisi";
inline constexpr const char* kPetaPaketOpsi =
    "Paket %s nomor %d (butir induk %d): opsi \"%s\" bukan permutasi huruf pilihan %s";
inline constexpr const char* kPetaPaketTerlaluBanyak = "Peta paket memuat lebih dari %d paket";
inline constexpr const char* kPetaPaketMasalahLain = "... dan %d masalah lain";
inline constexpr const char* kPaketTidakCocok =
    "Paket subyek tidak cocok dengan data mentah; mohon impor ulang data dengan peta paket";
inline constexpr const char* kPetaPaketTerlaluPanjang =
    "Jawaban memuat %d butir, peta paket hanya %d butir";

}  // namespace nilara::msg
