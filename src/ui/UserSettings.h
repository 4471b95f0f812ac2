// The user's settings, kept by Qt in the desktop's usual place (on Linux
// ~/.config/Nilara/Nilara.conf): the flag limits, the recent files and the
// last folder.
#pragma once

#include <QSettings>

#include "workflow/RecentFiles.h"

namespace nilara::ui {

inline QSettings UserSettings() {
    return QSettings(QStringLiteral("Nilara"), QStringLiteral("Nilara"));
}

// The recent files and the last folder the user's settings hold.
RecentFiles LoadRecentFiles();
void SaveRecentFiles(const RecentFiles& recent);

}  // namespace nilara::ui
