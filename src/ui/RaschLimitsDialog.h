// "Batas Kesesuaian...": the Rasch window's fit limits (MNSQ and |t|) and the
// score that stands in for an extreme score, edited for this session.
#pragma once

class QWidget;

namespace nilara {
struct RaschOptions;
}

namespace nilara::ui {

// The dialog; on OK the options take the fields. True when accepted.
bool EditRaschLimitsDialog(RaschOptions& options, QWidget* parent);

}  // namespace nilara::ui
