// Texts of the exports.
#pragma once

namespace nilara::msg {

// The stage of writing a workbook: the sheet, its number and how many.
inline constexpr const char* kMenulisLembar = "Menulis lembar %s (%d dari %d)...";
inline constexpr const char* kCannotMakeWorkbook = "Buku kerja tidak dapat dibuat: %s";
// Texts cut to what a cell holds: how many, the limit, where the first is.
inline constexpr const char* kCellsCut =
    "Peringatan: teks %d sel melebihi %d karakter, batas satu sel buku kerja, dan dipotong "
    "sampai batas itu (yang pertama: lembar \"%s\", baris %d)";

}  // namespace nilara::msg
