// Texts of the report layer.
#pragma once

namespace nilara::msg {

inline constexpr const char* kNamaBerkas = "Nama berkas: ";
inline constexpr const char* kCannotOpenReportFile = "Cannot open file \"%s\". %s";
inline constexpr const char* kReportWriteError = "I/O error %d";

}  // namespace nilara::msg
