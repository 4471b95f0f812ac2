// Nilara: the desktop program.
#include <QApplication>

#include "ui/DesktopApp.h"
#include "ui/QtPrompts.h"
#include "ui/QtTranslation.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    nilara::ui::InstallQtTranslation(application);
    QApplication::setApplicationName(QString::fromLatin1(nilara::ui::kAppTitle));
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    nilara::ui::DesktopApp desktop(std::move(arguments));
    desktop.Main.showMaximized();
    return application.exec();
}
