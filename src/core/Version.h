// The program's version, written once.
#pragma once

namespace nilara {

inline constexpr const char* kVersion = "4.0.1";

}  // namespace nilara
