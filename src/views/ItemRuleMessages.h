// Captions, questions and messages of the commands on an item's rule
// (voided items, several keys, the change log) and of the window that shows
// the scores before and after.
#pragma once

namespace nilara::msg {

inline constexpr const char* kAnulirSoal = "Anulir Soal...";
inline constexpr const char* kKunciGanda = "Kunci Ganda...";
inline constexpr const char* kRiwayatPerubahan = "Riwayat Perubahan...";

inline constexpr const char* kPilihButirDulu =
    "Pilih dulu butir soalnya: klik barisnya di tabel, lalu ulangi.";

// "Anulir Soal...": the question (item), the choices, and the question on
// an item voided already (item).
inline constexpr const char* kAnulirJudul = "Anulir Soal";
inline constexpr const char* kAnulirTanya = "Butir %s dianulir. Bagaimana butir ini dinilai?";
inline constexpr const char* kAnulirSudahBenar =
    "Butir %s sudah dianulir: semua peserta dianggap benar.\nPilih:";
inline constexpr const char* kAnulirSudahTidak =
    "Butir %s sudah dianulir: tidak dihitung dalam skor dan analisis.\nPilih:";
inline constexpr const char* kAnulirBenar = "Semua peserta dianggap benar";
inline constexpr const char* kAnulirTidakDihitung = "Tidak dihitung dalam skor dan analisis";
inline constexpr const char* kBatalkanAnulir = "Batalkan anulir: dinilai lagi dengan kuncinya";
// Confirmations: what the change does (its note).
inline constexpr const char* kYakinUbahAturan =
    "%s.\nSkor dan semua hasil analisis dihitung ulang; perubahan ini dapat dibatalkan "
    "lewat \"Riwayat Perubahan...\". Lanjutkan?";
inline constexpr const char* kYakinBatalkanAnulir =
    "Anulir butir %s dibatalkan: butir ini dinilai lagi dengan kuncinya.\n"
    "Skor dan semua hasil analisis dihitung ulang. Lanjutkan?";

// "Kunci Ganda...": item and its keys now; the way back to the key row's
// letter.
inline constexpr const char* kKunciGandaTanya =
    "Butir %s: kunci sekarang %s.\nCentang semua jawaban yang dianggap benar "
    "(paling sedikit dua).";
inline constexpr const char* kKunciGandaKembali = "\nUntuk kembali ke satu kunci, centang %s saja.";
inline constexpr const char* kKunciGandaKurang =
    "Centang paling sedikit dua jawaban. Untuk mengganti kunci tunggal butir ini, "
    "gunakan \"Ganti Kunci...\".";
inline constexpr const char* kKunciGandaDianulir =
    "Butir %s dianulir. Batalkan dulu anulirnya (\"Anulir Soal...\") sebelum memberi "
    "kunci ganda.";

// "Riwayat Perubahan...".
inline constexpr const char* kRiwayatJudul = "Riwayat Perubahan";
inline constexpr const char* kRiwayatTanya =
    "Perubahan pada butir soal, dari yang pertama.\nPilih perubahan yang akan dibatalkan:";
inline constexpr const char* kRiwayatKosong =
    "Belum ada perubahan: tidak ada butir yang dianulir atau diberi kunci ganda.";
inline constexpr const char* kYakinBatalkanPerubahan =
    "Batalkan perubahan \"%s\"?\nSkor dan semua hasil analisis dihitung ulang seperti "
    "sebelum perubahan itu.";

// The raw data editor: its grid holds answers not yet stored.
inline constexpr const char* kSimpanDuluAturan =
    "Data di tabel sudah diubah tetapi belum disimpan. Simpan dulu (Ctrl+S), lalu "
    "ulangi perintah ini.";

// The window of the scores before and after.
inline constexpr const char* kPerubahanSkor = "Perubahan Skor";

}  // namespace nilara::msg
