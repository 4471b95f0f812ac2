/*
 * Reads and writes the recent-files list and the last folder under the settings group
 * "FileTerakhir", converting between QString and std::string. RecentFiles::From builds the object
 * from the stored list and folder.
 */
#include "ui/UserSettings.h"

#include <QStringList>

#include "ui/Colors.h"

namespace nilara::ui {

namespace {
const QString kGroup = QStringLiteral("FileTerakhir");
const QString kFiles = QStringLiteral("Files");
const QString kFolder = QStringLiteral("LastFolder");
}  // namespace

RecentFiles LoadRecentFiles() {
    QSettings settings = UserSettings();
    settings.beginGroup(kGroup);
    std::vector<std::string> files;
    // A missing key reads as an empty list, and the folder as an empty string.
    for (const QString& file : settings.value(kFiles).toStringList()) files.push_back(S(file));
    return RecentFiles::From(files, S(settings.value(kFolder).toString()));
}

void SaveRecentFiles(const RecentFiles& recent) {
    QSettings settings = UserSettings();
    settings.beginGroup(kGroup);
    QStringList files;
    for (const std::string& file : recent.Files) files.append(Q(file));
    settings.setValue(kFiles, files);
    settings.setValue(kFolder, Q(recent.LastFolder));
}

}  // namespace nilara::ui
