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
// After an export: the file or files written, one a line.
inline constexpr const char* kEksporSelesai = "Ekspor selesai. Hasilnya disimpan di file:\n%s";
inline constexpr const char* kLaporanPdfSelesai =
    "Laporan PDF selesai. Laporannya disimpan di file:\n%s";
inline constexpr const char* kGambarSelesai = "Gambar grafik disimpan di file:\n%s";
// A recent file that is no longer there: its full name.
inline constexpr const char* kFileTerakhirHilang =
    "File \"%s\" tidak ditemukan; mungkin sudah dipindah, diganti namanya atau dihapus.\n"
    "Hapus file ini dari daftar \"File terakhir\"?";

// Import wizard: its own words where the import's messages name options of
// the command line.
inline constexpr const char* kImporTanpaKunci = "Kunci jawaban tidak ditemukan di file.";
inline constexpr const char* kImporTanpaKolomJawaban =
    "Tidak ditemukan kolom jawaban (kolom berisi huruf pilihan seperti A, B, C atau angka 1-9). "
    "Tulis kolomnya di \"Kolom butir\", misalnya C:AL.";
inline constexpr const char* kImporPerluPosisi =
    "File lebar tetap memerlukan posisi nama dan jawaban. Tulis posisinya di "
    "\"Posisi (lebar tetap)\", misalnya name=1-20,answers=21-60.";
inline constexpr const char* kImporPaketPerluLembar =
    "Peta paket hanya dapat dipakai dengan jenis berkas lembar biasa (Otomatis).";
inline constexpr const char* kImporPetaPaketSalah =
    "Peta paket bermasalah (lihat daftar masalah): perbaiki petanya atau kosongkan pilihan "
    "peta paket.";
// Cell text, row, column.
inline constexpr const char* kImporIsianTidakSah =
    "Jawaban tidak sah \"%s\" di baris %s, kolom %s.";
// What the teacher can do about it (the wizard's button and choice).
inline constexpr const char* kImporSaranIsian =
    "Sel itu ditandai merah. Perbaiki di file aslinya, atau tekan \"Anggap Kosong\" agar "
    "isian yang tidak sah dianggap jawaban kosong.";
// The kisi-kisi chosen in the wizard does not fit the answers.
inline constexpr const char* kImporPetaKdSalah =
    "Peta KD atau KKM bermasalah (lihat daftar masalah): perbaiki, atau kosongkan pilihan "
    "peta KD.";

// Raw data editor.
inline constexpr const char* kDataSalah =
    "Data yang dimasukkan salah!, data yang valid adalah huruf a sd ";
inline constexpr const char* kSatuJawaban =
    "Data masukan salah, hanya boleh satu jawaban untuk setiap soal";
inline constexpr const char* kTidakBisaHapusKunci = "Anda tidak bisa menghapus kunci";
inline constexpr const char* kUbahSubyekPaket =
    "Data ini terdiri atas beberapa paket soal: paket tiap subyek tercatat menurut urutannya, "
    "jadi subyek dan butir tidak bisa ditambah, disisipkan atau dihapus di sini. Jawaban tetap "
    "bisa diubah. Untuk mengubah daftarnya, perbaiki berkas asal lalu impor ulang dengan peta "
    "paketnya.";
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
