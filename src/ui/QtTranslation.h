// Qt's own dialogs (file, print, message box buttons) in the desktop's
// language. Debian ships no Indonesian translation of Qt, so ours is built in.
#pragma once

class QCoreApplication;

namespace nilara::ui {

// Installs the translation of Qt's own texts for the system locale on `app`.
// Returns whether one was found and installed.
bool InstallQtTranslation(QCoreApplication& app);

}  // namespace nilara::ui
