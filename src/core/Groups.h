// The upper and lower groups: the top and bottom 27 % of the score list in
// score order. The upper group is positions 0..n-1, the lower group
// positions N-n..N-1.
#pragma once

namespace nilara {

class TDataSkor;

// round(27 * N / 100), ties to even (N = 50 gives 14, N = 150 gives 40).
int GroupSize(int subjects);

// Puts the score list into score order unless it already is, and returns the
// group size for its number of entries.
int SelectGroups(TDataSkor& scores);

// The ordering step alone: sorts by score and sets IsUrutkanBerdSkor when the
// flag is false.
void BringIntoScoreOrder(TDataSkor& scores);

}  // namespace nilara
