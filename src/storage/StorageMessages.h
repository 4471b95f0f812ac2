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

// Files that no save of the program writes.
inline constexpr const char* kTooFewRows =
    "Berkas rusak: bagian %s hanya memuat %d baris Subyek, padahal JumItem = %d";
inline constexpr const char* kNegativeCount = "Berkas rusak: nilai %s tidak boleh negatif (%d)";
inline constexpr const char* kJumPilihanOutOfRange =
    "Berkas rusak: JumPilihan harus antara 1 sampai dengan 5 (%d)";
inline constexpr const char* kCountTooLarge =
    "Berkas terlalu besar: nilai %s (%d) melebihi batas %d";

}  // namespace nilara::msg
