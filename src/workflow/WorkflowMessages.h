// The texts the workflows themselves show. "%s" marks where FormatMessage
// puts its arguments.
#pragma once

namespace nilara::msg {

inline constexpr const char* kButirTidakAda = "Butir nomor %s tidak ada";
inline constexpr const char* kKunciHarusHuruf = "Kunci butir %s harus huruf a sd %s";

}  // namespace nilara::msg
