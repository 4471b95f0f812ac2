// "Batas Tanda": the limits at which the statistics windows flag an item or
// an option, edited in percent and kept in the user's settings (not in the
// project file).
#pragma once

#include <functional>

#include "core/FlagThresholds.h"

class QBoxLayout;
class QDialog;
class QWidget;

namespace nilara::ui {

// The limits the user saved, or the defaults.
FlagThresholds LoadThresholds();
void SaveThresholds(const FlagThresholds& thresholds);

// The dialog; on OK the limits change and are saved. True when changed.
bool EditThresholdsDialog(FlagThresholds& thresholds, QWidget* parent);

// The buttons of a limits dialog under `layout`: "Kembalikan Bawaan" running
// `restoreDefaults`, then OK (the default button) and "Batal".
void AddLimitButtons(QDialog& dialog, QBoxLayout* layout,
                     const std::function<void()>& restoreDefaults);

}  // namespace nilara::ui
