// Texts of the dialogs, the main window and the raw data editor.
#pragma once

namespace nilara::msg {

// New-data dialog.
inline constexpr const char* kSalahJumlahSubyek = "Ada kesalahan untuk Jumlah Subyek";
inline constexpr const char* kSalahJumlahButir = "Ada kesalahan untuk Jumlah Butir";
inline constexpr const char* kJumlahPilihan = "Jumlah pilihan harus antara 1 sampai dengan 5";
inline constexpr const char* kJumlahSubyekDiLuarBatas =
    "Jumlah subyek harus antara 1 sampai dengan %d";
inline constexpr const char* kJumlahButirDiLuarBatas =
    "Jumlah butir harus antara 1 sampai dengan %d";

// Save-first question.
inline constexpr const char* kSimpanDulu =
    "Simpan dulu file yang terbuka? Jika anda menjawab \"TIDAK\" maka perubahan data pada file "
    "tersebut akan hilang.";

// Main window.
inline constexpr const char* kKunciBelumDiisiMenu =
    "Ada sedikit masalah, kunci belum diisi. Mohon isi kunci terlebih dahulu. Untuk mengisinya, "
    "pilih \"Edit Data Mentah\" selanjutnya isi baris pertama";
inline constexpr const char* kLaporanPdfTanpaDesktop =
    "Laporan PDF digambar oleh program desktop Nilara";
inline constexpr const char* kJenisEksporTabel =
    "Jenis file \"%s\" tidak dikenal: akhiri namanya dengan .csv atau .xlsx";

// Raw data editor.
inline constexpr const char* kDataSalah =
    "Data yang dimasukkan salah!, data yang valid adalah huruf a sd ";
inline constexpr const char* kSatuJawaban =
    "Data masukan salah, hanya boleh satu jawaban untuk setiap soal";
inline constexpr const char* kTidakBisaHapusKunci = "Anda tidak bisa menghapus kunci";
inline constexpr const char* kYakinHapusSubyek =
    "Anda yakin akan menghapus subyek %s? Data yang terhapus tidak bisa di-undo";
inline constexpr const char* kTidakAdaButir = "Tidak ada butir yang dipilih";
inline constexpr const char* kTidakAdaLagi = "Tidak ada lagi yang bisa dihapus";
inline constexpr const char* kYakinHapusButir =
    "Anda yakin akan menghapus butir %d? Data yang terhapus tidak bisa di-undo";
inline constexpr const char* kKunciLabel = "KUNCI ->";
inline constexpr const char* kKunciFixed = "KUNCI->";
inline constexpr const char* kEditorCaption = "Edit Data Mentah: ";

}  // namespace nilara::msg
