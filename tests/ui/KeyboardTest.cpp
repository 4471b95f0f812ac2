// The desktop program without a mouse: Tab reaches every link of the main
// window and of a result window in reading order, Enter and Space run them,
// the shortcuts run the links they name, the option plots page with PageUp
// and PageDown and go straight to an item, the import wizard takes a dropped
// file, and "Ganti Kunci..." sets the key of the chosen row to the chosen
// letter.
#include <QAccessible>
#include <QComboBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include "UiTestSupport.h"
#include "ui/Colors.h"
#include "ui/DesktopApp.h"
#include "ui/GridView.h"
#include "ui/ImportWizard.h"
#include "ui/ProgressDialog.h"
#include "ui/UserSettings.h"
#include "views/FormImporData.h"

using namespace nilara;
using namespace nilara::ui;
using namespace nilara::ui::test;

namespace {

// Closes every modal window as soon as it shows and notes its class, so
// that a key which opens one returns. The progress of opening a project is
// left to end by itself: the window it leads to is the one that counts.
class ModalCloser : public QObject {
  public:
    ModalCloser() {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || qobject_cast<ProgressDialog*>(modal)) return;
            Seen << QString::fromLatin1(modal->metaObject()->className());
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        timer_.start();
    }
    QStringList Seen;

  private:
    QTimer timer_;
};

// A copy of the example project in `dir`.
QString ExampleCopy(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("kelas.nlr"));
    QFile::copy(QStringLiteral(NILARA_EXAMPLES "/kelas-xa.nlr"), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

// Makes `window` the active one, as the window manager does when the
// window above it closes (the offscreen platform has none).
bool Activate(QWidget* window) {
    QApplication::setActiveWindow(window);
    return QTest::qWaitFor([window] { return window->isActiveWindow(); });
}

// The keys pressed in `window`, made active first: a shortcut works only
// in the active window.
void Keys(QWidget* window, const QKeySequence& keys) {
    if (!Activate(window)) qWarning() << "not active:" << window->metaObject()->className();
    QTest::keySequence(window, keys);
}

// ShowOpened, with the main window then made the active one (keys go to it).
bool OpenShown(DesktopApp& app) {
    return ShowOpened(app) && Activate(&app.Main);
}

// The main window's links as Tab should visit them (enabled ones only).
std::vector<LinkLabel*> MainTabOrder(DesktopApp& app) {
    std::vector<LinkLabel*> links;
    auto add = [&](LinkLabel* link) {
        if (link->isEnabled()) links.push_back(link);
    };
    for (int c = 0; c < 3; ++c) {
        for (const MenuItem& item : kMenu[c]) add(app.Main.Entry(item.entry));
        if (c == 0)
            for (LinkLabel* link : app.Main.RecentLinks()) add(link);
    }
    for (const auto* band : {&kMoreLinks, &kChartLinks, &kSummaryLinks, &kPaketLinks})
        for (const MenuItem& item : *band) add(app.Main.Entry(item.entry));
    add(FindByText(&app.Main, QStringLiteral("Tentang Nilara")));
    return links;
}

void Drop(QWidget* target, const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    if (enter.isAccepted()) QApplication::sendEvent(target, &drop);
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void mainWindowLinksByTabEnterAndSpace();
    void resultWindowLinksByTabEnterAndSpace();
    void linksShowTheFocusAndSpeak();
    void shortcutsRunTheirLinks();
    void optionPlotsPageAndGoToAnItem();
    void theWizardTakesADroppedFile();
    void gantiKunciOnAChosenRowWithAChosenLetter();
};

void KeyboardTest::initTestCase() {
    // Each run keeps its settings in a folder of its own (XDG_CONFIG_HOME).
    QVERIFY(!qEnvironmentVariable("XDG_CONFIG_HOME").isEmpty());
    UserSettings().clear();
}

void KeyboardTest::mainWindowLinksByTabEnterAndSpace() {
    QTemporaryDir dir;
    const QString path = ExampleCopy(dir);
    DesktopApp app({S(path)});
    QVERIFY(OpenShown(app));
    const std::vector<LinkLabel*> order = MainTabOrder(app);
    QVERIFY2(order.size() > 25, qPrintable(QString::number(order.size())));

    // No link holds the focus at the start; Tab goes down the columns, along
    // the bands, to "Tentang Nilara", and round again.
    QVERIFY(qobject_cast<QScrollArea*>(app.Main.focusWidget()));
    for (int round = 0; round < 2; ++round) {
        for (LinkLabel* link : order) {
            QTest::keyClick(app.Main.focusWidget(), Qt::Key_Tab);
            QCOMPARE(app.Main.focusWidget(), link);
        }
    }
    QTest::keyClick(app.Main.focusWidget(), Qt::Key_Backtab);
    QCOMPARE(app.Main.focusWidget(), order[order.size() - 2]);

    // Enter and Space, by turns, run each link: each opens its window (all
    // closed at once), "Simpan" writes the file, "Keluar" comes last.
    ModalCloser closer;
    LinkLabel* keluar = app.Main.Entry(MenuEntry::Keluar);
    LinkLabel* simpan = app.Main.Entry(MenuEntry::Simpan);
    int turn = 0;
    for (LinkLabel* link : order) {
        if (link == keluar) continue;
        QVERIFY(Activate(&app.Main));  // again, after the window it opened closed
        link->setFocus(Qt::TabFocusReason);
        QVERIFY2(link->hasFocus(), qPrintable(link->text()));
        if (link == simpan) QVERIFY(QFile::remove(path));
        const qsizetype before = closer.Seen.size();
        QSignalSpy clicked(link, &LinkLabel::clicked);
        QTest::keyClick(link, turn++ % 2 ? Qt::Key_Space : Qt::Key_Return);
        QCOMPARE(clicked.count(), 1);
        if (link == simpan)
            QVERIFY(QFile::exists(path));
        else
            QVERIFY2(closer.Seen.size() == before + 1,
                     qPrintable(link->text() + QStringLiteral(": ") +
                                closer.Seen.mid(before).join(QLatin1Char(','))));
    }
    QVERIFY(Activate(&app.Main));
    keluar->setFocus(Qt::TabFocusReason);
    QTest::keyClick(keluar, Qt::Key_Space);
    QVERIFY(!app.Main.isVisible());
}

void KeyboardTest::resultWindowLinksByTabEnterAndSpace() {
    QTemporaryDir dir;
    DesktopApp app({S(ExampleCopy(dir))});
    QVERIFY(OpenShown(app));
    ResultWindow* window = app.WindowOf(app.Logic.Results.StatistikButir);
    const QList<LinkLabel*> links = window->findChildren<LinkLabel*>();
    // back, print, export, "Ganti Kunci..." and the three on an item's rule
    QCOMPARE(links.size(), 7);

    ModalScript script;
    QStringList visited;
    script.When("statistics: Tab round", Is(window), [&](QWidget*) {
        // The grid has the focus first; Tab leaves it for the links and
        // comes back to it.
        script.Expect(QTest::qWaitFor([&] { return window->isActiveWindow(); }),
                      QStringLiteral("window not active"));
        script.Expect(window->focusWidget() == window->Grids().at(0),
                      QStringLiteral("first focus: ") +
                          (window->focusWidget() ? window->focusWidget()->metaObject()->className()
                                                 : "none"));
        for (int i = 0; i < 8 && window->focusWidget(); ++i) {
            QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
            if (auto* link = qobject_cast<LinkLabel*>(window->focusWidget()))
                visited << link->text();
        }
        script.Expect(window->focusWidget() == window->Grids().at(0),
                      QStringLiteral("Tab did not come round to the grid"));
        // Cetak by Enter: the preview.
        FindByText(window, QStringLiteral("Cetak"))->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window->focusWidget(), Qt::Key_Return);
    });
    script.When("preview of Cetak", Is(app.Preview.get()),
                [](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
    script.When("statistics: Ekspor by Space", Is(window), [&](QWidget*) {
        FindByText(window, QStringLiteral("Ekspor..."))->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window->focusWidget(), Qt::Key_Space);
    });
    script.When("export dialog", IsA<QFileDialog>(),
                [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    script.When("statistics: Ganti Kunci by Enter", Is(window), [&](QWidget*) {
        FindByText(window, QStringLiteral("Ganti Kunci..."))->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window->focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    });
    // Nothing chosen and nothing flagged in the example: the message says so.
    script.When("no wrong key", IsA<QMessageBox>(),
                [](QWidget* w) { static_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click(); });
    script.When("statistics: back by Space", Is(window), [&](QWidget*) {
        FindByText(window, QStringLiteral("Kembali Ke Menu Utama"))->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window->focusWidget(), Qt::Key_Space);
    });
    Click(app.Main.Entry(MenuEntry::StatistikButir));
    NILARA_VERIFY_SCRIPT(script);
    QCOMPARE(visited,
             (QStringList{QStringLiteral("Kembali Ke Menu Utama"), QStringLiteral("Cetak"),
                          QStringLiteral("Ekspor..."), QStringLiteral("Ganti Kunci..."),
                          QStringLiteral("Anulir Soal..."), QStringLiteral("Kunci Ganda..."),
                          QStringLiteral("Riwayat Perubahan...")}));
    QVERIFY(!window->isVisible());
}

// A focused link draws a dotted frame; a click gives it no focus; a
// disabled link ignores the keys; a screen reader meets a link by its text
// and can press it.
void KeyboardTest::linksShowTheFocusAndSpeak() {
    QWidget window;
    auto* link = new LinkLabel(QStringLiteral("Daya Pembeda"), 13, &window);
    auto* other = new LinkLabel(QStringLiteral("Cetak"), 13, &window);
    link->setGeometry(20, 20, 200, 24);
    other->setGeometry(20, 60, 200, 24);
    window.resize(300, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(Activate(&window));
    other->setFocus(Qt::TabFocusReason);
    Click(link);
    QVERIFY(!link->hasFocus() && other->hasFocus());
    const QImage plain = link->grab().toImage();
    link->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(link->hasFocus());
    QVERIFY(link->grab().toImage() != plain);
    other->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!link->hasFocus());
    QCOMPARE(link->grab().toImage(), plain);

    QSignalSpy clicked(link, &LinkLabel::clicked);
    link->setFocus(Qt::TabFocusReason);
    QTest::keyClick(link, Qt::Key_Return);
    QTest::keyClick(link, Qt::Key_A);  // other keys do nothing
    QCOMPARE(clicked.count(), 1);
    link->setEnabled(false);
    QTest::keyClick(link, Qt::Key_Space);
    QCOMPARE(clicked.count(), 1);
    link->setEnabled(true);

    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(link);
    QVERIFY(access);
    QCOMPARE(access->role(), QAccessible::Link);
    QCOMPARE(access->text(QAccessible::Name), QStringLiteral("Daya Pembeda"));
    QVERIFY(access->actionInterface());
    access->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicked.count(), 2);
}

// Each shortcut in each window where it means something, and the ones that
// mean nothing in the main window open nothing there.
void KeyboardTest::shortcutsRunTheirLinks() {
    QTemporaryDir dir;
    const QString path = ExampleCopy(dir);
    DesktopApp app({S(path)});
    QVERIFY(OpenShown(app));
    const QKeySequence ctrlO(Qt::CTRL | Qt::Key_O), ctrlS(Qt::CTRL | Qt::Key_S),
        ctrlShiftS(Qt::CTRL | Qt::SHIFT | Qt::Key_S), ctrlP(Qt::CTRL | Qt::Key_P), f5(Qt::Key_F5),
        ctrlI(Qt::CTRL | Qt::Key_I), ctrlN(Qt::CTRL | Qt::Key_N);

    // In the main window: what opens (nothing for Ctrl+P), or the file written.
    {
        ModalCloser closer;
        const struct {
            QKeySequence keys;
            QString opens;  // empty: nothing
        } cases[] = {
            {ctrlO, QStringLiteral("QFileDialog")},
            {ctrlShiftS, QStringLiteral("QFileDialog")},
            {f5, QStringLiteral("nilara::ui::PreviewWindow")},
            {ctrlI, QStringLiteral("nilara::ui::ImportWizard")},
            {ctrlP, QString()},
        };
        for (const auto& c : cases) {
            closer.Seen.clear();
            Keys(&app.Main, c.keys);
            QCOMPARE(closer.Seen, c.opens.isEmpty() ? QStringList() : QStringList{c.opens});
        }
        QVERIFY(QFile::remove(path));
        Keys(&app.Main, ctrlS);
        QVERIFY(QFile::exists(path));
        QVERIFY(closer.Seen.isEmpty());
    }

    // In the editor, a result window, a chart window and the preview.
    QVERIFY(QFile::remove(path));
    ModalScript script;
    QString seen;
    auto expectOpened = [&](const QString& what, const QString& kind) {
        script.When(
            what, [](QWidget*) { return true; },
            [&, what, kind](QWidget* w) {
                script.Expect(QString::fromLatin1(w->metaObject()->className()) == kind,
                              what + QStringLiteral(": ") + w->metaObject()->className());
                if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->reject();
            });
    };
    EditorWindow* editor = app.Editor.get();
    auto inEditor = [&](const QString& what, const QKeySequence& keys) {
        script.When(what, Is(editor), [&, keys](QWidget*) { Keys(editor, keys); });
    };
    inEditor(QStringLiteral("editor: Ctrl+S"), ctrlS);
    script.When("editor: after Ctrl+S", Is(editor), [&](QWidget*) {
        script.Expect(QFile::exists(path), QStringLiteral("Ctrl+S did not save"));
        Keys(editor, ctrlO);
    });
    expectOpened(QStringLiteral("editor: open dialog"), QStringLiteral("QFileDialog"));
    inEditor(QStringLiteral("editor: Ctrl+P"), ctrlP);
    expectOpened(QStringLiteral("editor: preview"), QStringLiteral("nilara::ui::PreviewWindow"));
    inEditor(QStringLiteral("editor: Ctrl+I"), ctrlI);
    expectOpened(QStringLiteral("editor: wizard"), QStringLiteral("nilara::ui::ImportWizard"));
    inEditor(QStringLiteral("editor: Ctrl+N"), ctrlN);
    expectOpened(QStringLiteral("editor: new data"), QStringLiteral("nilara::ui::CheckedDialog"));
    script.When("editor: back", Is(editor), [](QWidget* w) { w->close(); });
    Click(app.Main.Entry(MenuEntry::EditDataMentah));
    NILARA_VERIFY_SCRIPT(script);

    ResultWindow* scores = app.WindowOf(app.Logic.Results.Skor);
    script.When("scores: Ctrl+P", Is(scores), [&](QWidget*) { Keys(scores, ctrlP); });
    expectOpened(QStringLiteral("scores: preview"), QStringLiteral("nilara::ui::PreviewWindow"));
    script.When("scores: back", Is(scores), [](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
    Click(app.Main.Entry(MenuEntry::Penyekoran));
    NILARA_VERIFY_SCRIPT(script);

    PreviewWindow* preview = app.Preview.get();
    script.When("preview: Ctrl+P", Is(preview), [&](QWidget*) { Keys(preview, ctrlP); });
    expectOpened(QStringLiteral("preview: print dialog"), QStringLiteral("QPrintDialog"));
    script.When("preview: back", Is(preview),
                [](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
    Keys(&app.Main, f5);
    NILARA_VERIFY_SCRIPT(script);

    ChartWindow* map = app.Charts.at(&app.Logic.Results.PetaButir).get();
    script.When("map: Ctrl+P", Is(map), [&](QWidget*) { Keys(map, ctrlP); });
    expectOpened(QStringLiteral("map: print dialog"), QStringLiteral("QPrintDialog"));
    script.When("map: back", Is(map), [](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
    Click(app.Main.Entry(MenuEntry::PetaButir));
    NILARA_VERIFY_SCRIPT(script);
}

void KeyboardTest::optionPlotsPageAndGoToAnItem() {
    QTemporaryDir dir;
    DesktopApp app({S(ExampleCopy(dir))});
    QVERIFY(OpenShown(app));
    TFGrafik& chart = app.Logic.Results.GrafikPilihan;
    ChartWindow* window = app.Charts.at(&chart).get();
    ModalScript script;
    script.When("option plots", Is(window), [&](QWidget*) {
        auto* item = window->findChild<QSpinBox*>(QStringLiteral("KeButir"));
        script.Expect(item && item->value() == 1, QStringLiteral("item box"));
        const struct {
            QKeySequence keys;
            int page;
        } steps[] = {{QKeySequence(Qt::Key_PageDown), 1},
                     {QKeySequence(Qt::Key_PageDown), 2},
                     {QKeySequence(Qt::Key_PageUp), 1},
                     {QKeySequence(Qt::Key_PageUp), 0},
                     {QKeySequence(Qt::Key_PageUp), 0}};
        for (const auto& step : steps) {
            Keys(window, step.keys);
            script.Expect(chart.Page() == step.page && item->value() == step.page + 1,
                          QStringLiteral("page %1, box %2, expected %3")
                              .arg(chart.Page())
                              .arg(item->value())
                              .arg(step.page));
        }
        // A number typed into "Ke butir:" and Enter; PageDown still pages there.
        item->setFocus();
        item->selectAll();
        QTest::keyClicks(item, QStringLiteral("17"));
        QTest::keyClick(item, Qt::Key_Return);
        script.Expect(chart.Page() == 16, QStringLiteral("go to 17: page %1").arg(chart.Page()));
        script.Expect(
            FindByText<QLabel>(window, QStringLiteral("Butir 17 dari %1").arg(chart.PageCount())) !=
                nullptr,
            QStringLiteral("page label"));
        QTest::keyClick(item, Qt::Key_PageDown);
        script.Expect(chart.Page() == 17,
                      QStringLiteral("PageDown in the box: %1").arg(chart.Page()));
        Click(FindByText(window, QStringLiteral("Kembali Ke Menu Utama")));
    });
    Click(app.Main.Entry(MenuEntry::GrafikPilihan));
    NILARA_VERIFY_SCRIPT(script);
}

void KeyboardTest::theWizardTakesADroppedFile() {
    const QString csv = QStringLiteral(NILARA_TEST_DATA "/import/sheet-kunci-atas.csv");
    DesktopApp app({});
    app.Main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&app.Main));
    const TFImporData& logic = app.Logic.Importer;
    ModalScript script;
    script.When("empty wizard", IsA<ImportWizard>(), [&](QWidget* w) {
        auto* wizard = static_cast<ImportWizard*>(w);
        script.Expect(logic.Path.empty() && !wizard->OpenButton()->isEnabled(),
                      QStringLiteral("a file before the drop"));
        Drop(wizard, csv);
        script.Expect(logic.Path == S(csv), QString::fromStdString("path: " + logic.Path));
        script.Expect(logic.Ready() && wizard->OpenButton()->isEnabled(),
                      QString::fromStdString("not ready: " + logic.Error));
        wizard->reject();
    });
    Click(app.Main.Entry(MenuEntry::ImporData));
    NILARA_VERIFY_SCRIPT(script);
}

void KeyboardTest::gantiKunciOnAChosenRowWithAChosenLetter() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kunci-salah.nlr"));
    QVERIFY(QFile::copy(QStringLiteral(NILARA_TEST_DATA "/stats/kunci-salah.nlr"), path));
    DesktopApp app({S(path)});
    QVERIFY(OpenShown(app));
    ResultWindow* window = app.WindowOf(app.Logic.Results.StatistikButir);
    GridView* grid = window->Grids().at(0);
    QDialog* letters = app.DialogSet.PilihKunciDialog();
    ModalScript script;
    // The cursor the grid takes with the focus chooses no row: the flagged
    // item is offered. "Batal" leaves it.
    script.When("statistics: Ganti Kunci without a row", Is(window), [&](QWidget*) {
        grid->setFocus(Qt::TabFocusReason);
        Click(FindByText(window, QStringLiteral("Ganti Kunci...")));
    });
    script.When("letter of item 5", Is(letters), [&](QWidget* w) {
        script.Expect(FindByText<QLabel>(w, QStringLiteral("Butir 5: kunci sekarang A, yang "
                                                           "disarankan B.\nPilih kunci jawaban "
                                                           "yang benar:")) != nullptr,
                      QStringLiteral("question for item 5"));
        auto* box = w->findChild<QComboBox*>(QStringLiteral("Kunci"));
        script.Expect(box->currentText() == QStringLiteral("B"), box->currentText());
        Click(w->findChild<QPushButton*>(QStringLiteral("Batal")));
    });
    // Item 2, not flagged, chosen with the arrow keys; the teacher picks D
    // with the keyboard and confirms.
    script.When("statistics: item 2 chosen", Is(window), [&](QWidget*) {
        grid->setFocus(Qt::TabFocusReason);
        grid->setCurrentIndex(grid->model()->index(0, 0));
        QTest::keyClick(grid, Qt::Key_Down);
        FindByText(window, QStringLiteral("Ganti Kunci..."))->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window->focusWidget(), Qt::Key_Return);
    });
    script.When("letter of item 2", Is(letters), [&](QWidget* w) {
        script.Expect(FindByText<QLabel>(w, QStringLiteral("Butir 2: kunci sekarang B.\nPilih "
                                                           "kunci jawaban yang benar:")) != nullptr,
                      QStringLiteral("question for item 2"));
        auto* box = w->findChild<QComboBox*>(QStringLiteral("Kunci"));
        script.Expect(
            box->count() == 4 && box->currentText() == QStringLiteral("B"),
            QStringLiteral("letters: %1, proposed %2").arg(box->count()).arg(box->currentText()));
        QTest::keyClick(box, Qt::Key_D);
        QTest::keyClick(box, Qt::Key_Return);
    });
    script.When("confirmation", Is(app.DialogSet.KonfirmasiDialog()), [&](QWidget* w) {
        auto* text = w->findChild<QLabel*>(QStringLiteral("LPesan"));
        script.Expect(text->text().startsWith(QStringLiteral(
                          "Butir 2: kunci sekarang B.\nGanti kunci butir 2 menjadi D?")),
                      text->text());
        Click(w->findChild<QPushButton*>(QStringLiteral("BBYes")));
    });
    script.When("statistics: changed", Is(window), [&](QWidget*) {
        script.Expect(grid->model()->index(1, 0).data().toString() == QStringLiteral("D"),
                      QStringLiteral("key shown: ") + grid->model()->index(1, 0).data().toString());
        Click(FindByText(window, QStringLiteral("Kembali Ke Menu Utama")));
    });
    Click(app.Main.Entry(MenuEntry::StatistikButir));
    NILARA_VERIFY_SCRIPT(script);
    QCOMPARE(app.Objects.Mentah.Kunci, std::string("adcda"));
    QCOMPARE(app.Logic.Editor.SG.Cell(3, 1), std::string_view("d"));
}

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
