// Texts of the chart files.
#pragma once

namespace nilara::msg {

inline constexpr const char* kCannotWriteChart = "Gambar \"%s\" tidak dapat disimpan: %s";
inline constexpr const char* kChartKindUnknown =
    "Jenis gambar \"%s\" tidak dikenal: akhiri namanya dengan .png, .svg atau .pdf";

// The stage of writing the PDF report: the page and how many.
inline constexpr const char* kMenulisHalaman = "Menulis halaman %d dari %d...";
inline constexpr const char* kCannotWriteReport = "Laporan \"%s\" tidak dapat disimpan: %s";
// nilara-chart --report got less text than nilara-cli announced.
inline constexpr const char* kReportTextIncomplete =
    "Teks laporan tidak lengkap (%s dari %s byte diterima); laporan \"%s\" tidak disimpan";

}  // namespace nilara::msg
