// Texts of the project file layer.
#pragma once

namespace nilara::msg {

inline constexpr const char* kNotValidInteger = "'%s' is not a valid integer value";
inline constexpr const char* kNotValidBoolean = "'%s' is not a valid boolean value";
inline constexpr const char* kNotValidFloat = "'%s' is not a valid floating point value";
inline constexpr const char* kNotSingleTextNode = "Element does not contain a single text node";
// Parse errors: reason, line break, "Line", ": ", line number, line break,
// the first 40 characters of the offending line.
inline constexpr const char* kParseErrorLine = "Line";
inline constexpr const char* kCannotCreateFile = "Cannot create file \"%s\". %s";
inline constexpr const char* kCannotWriteFile = "Cannot write file \"%s\". %s";
// The stage of opening a project, as a progress line or dialog shows it.
inline constexpr const char* kReadingProject = "Membaca file proyek...";

// Files that no save of the program writes.
inline constexpr const char* kTooFewRows =
    "Berkas rusak: bagian %s hanya memuat %d baris Subyek, padahal JumItem = %d";
inline constexpr const char* kBadOptionText =
    "Berkas rusak: teks pilihan untuk butir %d, huruf \"%s\" tidak sah";
inline constexpr const char* kBadKdItem = "Berkas rusak: butir %d pada peta KD tidak sah";
inline constexpr const char* kBadKkm = "Berkas rusak: KKM harus antara 0 sampai dengan 100 (%s)";
inline constexpr const char* kBadPaketMap = "Berkas rusak: peta paket tidak sah (%s)";
inline constexpr const char* kBadPaketSubyek =
    "Berkas rusak: paket subyek ke-%d (\"%s\") tidak ada di peta paket";
inline constexpr const char* kBadItemRule =
    "Berkas rusak: aturan untuk butir %d (\"%s\") tidak sah";
inline constexpr const char* kNegativeCount = "Berkas rusak: nilai %s tidak boleh negatif (%d)";
inline constexpr const char* kJumPilihanOutOfRange =
    "Berkas rusak: JumPilihan harus antara 1 sampai dengan 5 (%d)";
inline constexpr const char* kCountTooLarge =
    "Berkas terlalu besar: nilai %s (%d) melebihi batas %d";
inline constexpr const char* kTooManyUnreadNodes =
    "Berkas ditolak: memuat %d elemen, atribut atau teks yang tidak dibaca program, jauh lebih "
    "banyak daripada datanya (%d elemen)";

// Encodings: the reason of a parse-style error (with line and text).
inline constexpr const char* kUnsupportedEncoding =
    "Berkas memakai pengodean \"%s\" yang tidak didukung (yang didukung: UTF-8, ISO-8859-1, "
    "windows-1252, US-ASCII)";
inline constexpr const char* kInvalidBytes = "Berkas memuat byte yang tidak sah dalam pengodean %s";

// Paths that are not regular files, for reading and for saving.
inline constexpr const char* kNotRegularFile = "\"%s\" bukan berkas biasa, melainkan %s";
inline constexpr const char* kKindCharDevice = "perangkat karakter";
inline constexpr const char* kKindBlockDevice = "perangkat blok";
inline constexpr const char* kKindFifo = "FIFO (pipa bernama)";
inline constexpr const char* kKindSocket = "soket";
inline constexpr const char* kKindOther = "jenis berkas yang tidak dikenal";

// Saving over a file with several names would split it from the others.
inline constexpr const char* kHardLinked =
    "Berkas \"%s\" punya %d nama (hard link); menyimpan akan memisahkannya dari nama yang lain. "
    "Simpan dengan nama lain";

// An output that names the file being read would replace it.
inline constexpr const char* kSameAsInput =
    "Berkas \"%s\" adalah berkas \"%s\" yang sedang dibaca; menyimpan ke sana akan menimpanya. "
    "Simpan dengan nama lain";
// Two outputs of one command that name one file.
inline constexpr const char* kSameOutputs =
    "Berkas \"%s\" dan \"%s\" adalah berkas yang sama; simpan salah satunya dengan nama lain";

}  // namespace nilara::msg
