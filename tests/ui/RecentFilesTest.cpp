// The recent files and the last folder: kept in the user's settings across
// runs, shown below the FILE column's entries, opened through the save-first
// question, and where the project file dialogs start.
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "UiTestSupport.h"
#include "ui/Colors.h"
#include "ui/DesktopApp.h"
#include "ui/UserSettings.h"

using namespace nilara;
using namespace nilara::ui;
using namespace nilara::ui::test;

class RecentFilesTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void keptAcrossRunsAndOpenedFromTheMenu();
    void dialogsStartInTheLastFolder();
};

void RecentFilesTest::initTestCase() {
    // Never the real user's settings: each run has a folder of its own in
    // the build (XDG_CONFIG_HOME, set by the test), so that this test and its
    // run under the Indonesian locale do not share one file.
    const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    QVERIFY2(!folder.isEmpty(), "XDG_CONFIG_HOME is not set");
    QSettings settings = UserSettings();
    QVERIFY2(settings.fileName().startsWith(folder), qPrintable(settings.fileName()));
    settings.clear();
}

void RecentFilesTest::keptAcrossRunsAndOpenedFromTheMenu() {
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("ujian akhir é.nlr"));
    const QString second = dir.filePath(QStringLiteral("kelas-xb.nlr"));
    for (const QString& path : {first, second})
        QVERIFY(QFile::copy(QStringLiteral(NILARA_EXAMPLES "/kelas-xa.nlr"), path));
    {
        DesktopApp app({});
        QVERIFY(app.Main.RecentLinks().empty());
        app.Logic.Session.Open(S(first));
        app.Logic.Session.Open(S(second));
        app.Main.Refresh();
        QCOMPARE(app.Main.RecentLinks().size(), std::size_t(2));
        QCOMPARE(app.Main.RecentLinks()[0]->toolTip(), second);
        QCOMPARE(app.Main.RecentLinks()[1]->text(), QStringLiteral("ujian akhir é.nlr"));
    }

    // The next run shows them, newest first; the older one opens as "Baca
    // File yg Ada" opens a file: the editor first, then the menu.
    DesktopApp app({});
    QCOMPARE(app.Main.RecentLinks().size(), std::size_t(2));
    QCOMPARE(app.Main.RecentLinks()[0]->toolTip(), second);
    QVERIFY(app.Main.RecentLinks()[0]->isEnabled());
    app.Main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&app.Main));
    ModalScript script;
    script.When("editor of the opened file", Is(app.Editor.get()), [&](QWidget*) {
        Click(FindByText(app.Editor.get(), QStringLiteral("Kembali Ke Menu Utama")));
    });
    Click(app.Main.RecentLinks()[1]);
    NILARA_VERIFY_SCRIPT(script);
    QCOMPARE(app.Main.FileNameLabel()->text(), first);
    QCOMPARE(app.Main.RecentLinks()[0]->toolTip(), first);
    QCOMPARE(UserSettings().value(QStringLiteral("FileTerakhir/Files")).toStringList(),
             QStringList({first, second}));
}

void RecentFilesTest::dialogsStartInTheLastFolder() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kelas.nlr"));
    QVERIFY(QFile::copy(QStringLiteral(NILARA_EXAMPLES "/kelas-xa.nlr"), path));
    {
        DesktopApp app({});
        app.Logic.Session.Open(S(path));
    }
    DesktopApp app({});
    app.Main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&app.Main));
    QString shown;
    ModalScript script;
    script.When("open dialog", IsA<QFileDialog>(), [&](QWidget* w) {
        auto* dialog = static_cast<QFileDialog*>(w);
        shown = dialog->directory().absolutePath();
        dialog->reject();
    });
    Click(app.Main.Entry(MenuEntry::BacaFile));
    NILARA_VERIFY_SCRIPT(script);
    QCOMPARE(shown, QDir(dir.path()).absolutePath());
}

QTEST_MAIN(RecentFilesTest)
#include "RecentFilesTest.moc"
