// Texts of the report layer.
#pragma once

namespace nilara::msg {

inline constexpr const char* kNamaBerkas = "Nama berkas: ";
// In the report without the per-subject lists, where a list would be.
inline constexpr const char* kDaftarTidakDicetak =
    "(Daftar per subyek hanya ada di laporan lengkap.)";
inline constexpr const char* kCannotOpenReportFile = "Cannot open file \"%s\". %s";
inline constexpr const char* kReportWriteError = "I/O error %d";

}  // namespace nilara::msg
