// Nilara: the desktop program.
#include <QApplication>
#include <cstdio>
#include <cstring>

#include "core/Version.h"
#include "ui/DesktopApp.h"
#include "ui/QtPrompts.h"
#include "ui/QtTranslation.h"

// Runs the desktop program, except for a lone --version argument, which prints the version and
// exits with status 0.
int main(int argc, char** argv) {
    // Answered before Qt starts, so it needs no display.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("nilara %s\n", nilara::kVersion);
        return 0;
    }
    QApplication application(argc, argv);
    nilara::ui::InstallQtTranslation(application);
    QApplication::setApplicationName(QString::fromLatin1(nilara::ui::kAppTitle));
    std::vector<std::string> arguments;
    // Counting from 1 leaves out the program path, so `nilara a.nlr` hands DesktopApp {"a.nlr"}.
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    nilara::ui::DesktopApp desktop(std::move(arguments));
    desktop.Main.showMaximized();
    // The event loop's result becomes the program's exit status.
    return application.exec();
}
