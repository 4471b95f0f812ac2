// Texts of the exports.
#pragma once

namespace nilara::msg {

inline constexpr const char* kCannotMakeWorkbook = "Buku kerja tidak dapat dibuat: %s";

}  // namespace nilara::msg
