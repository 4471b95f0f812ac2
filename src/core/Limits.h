// The largest data set the program holds: the editor's grid and the scores
// take memory in proportion to these counts, so neither a dialog nor a
// project file may claim more.
#pragma once

namespace nilara {

inline constexpr int kMaxJumButir = 1000;
inline constexpr int kMaxJumSubyek = 10'000'000;

}  // namespace nilara
