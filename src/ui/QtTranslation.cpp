#include "ui/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace nilara::ui {

bool InstallQtTranslation(QCoreApplication& app) {
    const QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C) return false;  // Qt's own English
    auto* translator = new QTranslator(&app);
    const bool loaded =
        locale.language() == QLocale::Indonesian
            ? translator->load(QStringLiteral(":/i18n/qtbase_id.qm"))
            : translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (loaded && QCoreApplication::installTranslator(translator)) return true;
    delete translator;
    return false;
}

}  // namespace nilara::ui
