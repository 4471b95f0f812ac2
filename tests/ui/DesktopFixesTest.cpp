// Small things a teacher meets on the desktop: the import wizard marks the
// cell that stopped it and offers the remedy, and names its own fields
// rather than command-line options; a project saved without an extension
// gets ".nlr"; a recent file that is gone is named and can leave the list;
// the item numbers of "Peta Butir" do not cover each other; the histogram's
// table keeps off the edge; the editor shows the names of another project;
// the main window shows its whole menu at 1000 x 600.
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "UiTestSupport.h"
#include "render/ChartPainter.h"
#include "ui/Colors.h"
#include "ui/DesktopApp.h"
#include "ui/GridView.h"
#include "ui/ImportWizard.h"
#include "ui/UserSettings.h"
#include "views/FormImporData.h"

using namespace nilara;
using namespace nilara::ui;
using namespace nilara::ui::test;

namespace {

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& text) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(text);
    return path;
}

// The wizard's status line: the label that carries the logic's error.
QString StatusText(QWidget* wizard, const std::string& error) {
    for (QLabel* label : wizard->findChildren<QLabel*>())
        if (!error.empty() && label->text().startsWith(QString::fromStdString(error)))
            return label->text();
    return {};
}

// A project of `items` items and two subjects, its answers all "a".
QByteArray Project(int items) {
    const QByteArray answers(items, 'a');
    return "<?xml version=\"1.0\"?><NILARA file_version=\"4.0.1\"><Data_Mentah><Kunci>" + answers +
           "</Kunci><JumSubyek>2</JumSubyek><JumButir>" + QByteArray::number(items) +
           "</JumButir><JumPilihan>4</JumPilihan><IsNeedRecalc>-1</IsNeedRecalc><Jawaban>"
           "<JumItem>2</JumItem><Subyek><Nama>Ani</Nama><Jwb>" +
           answers + "</Jwb></Subyek><Subyek><Nama>Budi</Nama><Jwb>" + answers +
           "</Jwb></Subyek></Jawaban></Data_Mentah><Data_Skor><Rata2>0</Rata2><SD>0</SD>"
           "<IsUrutkanBerdSkor>0</IsUrutkanBerdSkor><JumButir>0</JumButir><BobotBetul>1"
           "</BobotBetul><BobotSalah>0</BobotSalah><Skor><JumItem>0</JumItem></Skor></Data_Skor>"
           "</NILARA>";
}

}  // namespace

class DesktopFixesTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void aRefusedCellIsMarkedAndTheRemedyOffered();
    void theWizardNamesItsOwnFields_data();
    void theWizardNamesItsOwnFields();
    void aNameWithoutExtensionIsSavedAsNlr_data();
    void aNameWithoutExtensionIsSavedAsNlr();
    void aMissingRecentFileIsNamedAndCanLeaveTheList_data();
    void aMissingRecentFileIsNamedAndCanLeaveTheList();
    void mapLabelsDoNotCoverEachOther();
    void theHistogramTableKeepsOffTheEdge();
    void theEditorShowsTheNamesOfAnotherProject();
    void theMainWindowShowsItsMenuAt1000x600();
};

void DesktopFixesTest::init() {
    // Each run keeps its settings in a folder of its own (XDG_CONFIG_HOME);
    // each test starts without recent files.
    QVERIFY(!qEnvironmentVariable("XDG_CONFIG_HOME").isEmpty());
    UserSettings().clear();
}

void DesktopFixesTest::aRefusedCellIsMarkedAndTheRemedyOffered() {
    QTemporaryDir dir;
    const QString csv =
        WriteFile(dir, QStringLiteral("jawaban.csv"),
                  "Nama,S1,S2,S3\nKUNCI,A,B,C\nAni,A,B,C\nBudi,A,x?,C\nCici,B,B,C\n");
    DesktopApp app({});
    const TFImporData& logic = app.Logic.Importer;
    ModalScript script;
    script.When("wizard", IsA<ImportWizard>(), [&](QWidget* w) {
        auto* wizard = static_cast<ImportWizard*>(w);
        script.Expect(!logic.Ready(), QStringLiteral("an invalid cell went through"));
        script.Expect(logic.Error == "Jawaban tidak sah \"x?\" di baris 4, kolom C.",
                      QString::fromStdString(logic.Error));
        // Row 4 of the sheet, column C: the preview's row 4 and column 3, red.
        script.Expect(logic.Preview.Cell(3, 4) == "x?", QStringLiteral("preview cell"));
        script.Expect(logic.Style(3, 4).background == 0xFF9090,
                      QStringLiteral("refused cell not red"));
        script.Expect(logic.Style(2, 4).background != 0xFF9090, QStringLiteral("neighbour red"));
        const QString status = StatusText(wizard, logic.Error);
        script.Expect(status.contains(QStringLiteral("\"Anggap Kosong\"")) &&
                          !status.contains(QStringLiteral("--")),
                      QStringLiteral("status: ") + status);
        script.Expect(wizard->BlankButton()->isVisible(), QStringLiteral("no remedy button"));
        // The remedy: the cell counts as blank, the import goes through.
        Click(wizard->BlankButton());
        script.Expect(logic.Ready(), QString::fromStdString("not ready: " + logic.Error));
        script.Expect(!wizard->BlankButton()->isVisible(), QStringLiteral("remedy still offered"));
        script.Expect(wizard->Problems()->count() == 1, QStringLiteral("problem list"));
        wizard->reject();
    });
    QTimer::singleShot(0, [&] { app.Logic.Utama.ImporData(S(csv)); });
    NILARA_VERIFY_SCRIPT(script);
}

void DesktopFixesTest::theWizardNamesItsOwnFields_data() {
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("status");
    QTest::newRow("no key") << QByteArray("Nama,S1,S2,S3\nAni,A,B,C\nBudi,A,B,C\n")
                            << QStringLiteral(
                                   "Kunci jawaban tidak ditemukan di file. Pilih cara memberi "
                                   "kunci di sebelah kiri.");
    QTest::newRow("no answers") << QByteArray("Nama,Kelas\nAni,X\nBudi,Y\n")
                                << QStringLiteral(
                                       "Tidak ditemukan kolom jawaban (kolom berisi huruf pilihan "
                                       "seperti A, B, C atau angka 1-9). Tulis kolomnya di \"Kolom "
                                       "butir\", misalnya C:AL.");
}

void DesktopFixesTest::theWizardNamesItsOwnFields() {
    QFETCH(QByteArray, csv);
    QFETCH(QString, status);
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("jawaban.csv"), csv);
    DesktopApp app({});
    const TFImporData& logic = app.Logic.Importer;
    ModalScript script;
    script.When("wizard", IsA<ImportWizard>(), [&](QWidget* w) {
        script.Expect(StatusText(w, logic.Error) == status,
                      QStringLiteral("status: ") + StatusText(w, logic.Error));
        static_cast<QDialog*>(w)->reject();
    });
    QTimer::singleShot(0, [&] { app.Logic.Utama.ImporData(S(path)); });
    NILARA_VERIFY_SCRIPT(script);
}

void DesktopFixesTest::aNameWithoutExtensionIsSavedAsNlr_data() {
    QTest::addColumn<bool>("fromEditor");
    QTest::newRow("editor's Simpan") << true;
    QTest::newRow("Simpan dg Nama Lain") << false;
}

void DesktopFixesTest::aNameWithoutExtensionIsSavedAsNlr() {
    QFETCH(bool, fromEditor);
    QTemporaryDir dir;
    DesktopApp app({});
    EditorWindow* editor = app.Editor.get();
    ModalScript script;
    script.When("new-data dialog", Is(app.DialogSet.InfoJawabanDialog()), [&](QWidget* w) {
        Click(w->findChild<QPushButton*>(QStringLiteral("OK")));  // 1 subject, 1 item, 5 options
    });
    script.When("editor", Is(editor), [&](QWidget* w) {
        if (fromEditor)
            Click(FindByText(w, QStringLiteral("Simpan")));
        else
            w->close();
    });
    script.When("save dialog", IsA<QFileDialog>(), [&](QWidget* w) {
        script.Expect(static_cast<QFileDialog*>(w)->defaultSuffix() == QStringLiteral("nlr"),
                      static_cast<QFileDialog*>(w)->defaultSuffix());
        ChooseFile(static_cast<QFileDialog*>(w), dir.filePath(QStringLiteral("ujian")));
    });
    if (fromEditor) script.When("editor: back", Is(editor), [](QWidget* w) { w->close(); });
    app.Main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&app.Main));
    QTimer::singleShot(0, [&] {
        Click(app.Main.Entry(MenuEntry::BuatFile));
        if (!fromEditor) Click(app.Main.Entry(MenuEntry::SaveAs));
    });
    NILARA_VERIFY_SCRIPT(script);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("ujian.nlr"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("ujian.NLR"))));
}

void DesktopFixesTest::aMissingRecentFileIsNamedAndCanLeaveTheList_data() {
    QTest::addColumn<bool>("remove");
    QTest::newRow("YA") << true;
    QTest::newRow("TIDAK") << false;
}

void DesktopFixesTest::aMissingRecentFileIsNamedAndCanLeaveTheList() {
    QFETCH(bool, remove);
    QTemporaryDir dir;
    const QString gone = dir.filePath(QStringLiteral("sudah dipindah.nlr"));
    UserSettings().setValue(QStringLiteral("FileTerakhir/Files"), QStringList{gone});
    DesktopApp app({});
    QCOMPARE(app.Main.RecentLinks().size(), std::size_t(1));
    app.Main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&app.Main));
    ModalScript script;
    script.When("question", Is(app.DialogSet.KonfirmasiDialog()), [&](QWidget* w) {
        const QString text = w->findChild<QLabel*>(QStringLiteral("LPesan"))->text();
        script.Expect(text.startsWith(QStringLiteral("File \"") + gone +
                                      QStringLiteral("\" tidak ditemukan")) &&
                          text.contains(QStringLiteral("Hapus file ini dari daftar")),
                      QStringLiteral("question: ") + text);
        Click(
            w->findChild<QPushButton*>(remove ? QStringLiteral("BBYes") : QStringLiteral("TIDAK")));
    });
    Click(app.Main.RecentLinks()[0]);
    NILARA_VERIFY_SCRIPT(script);
    QCOMPARE(app.Main.RecentLinks().size(), std::size_t(remove ? 0 : 1));
    QCOMPARE(UserSettings().value(QStringLiteral("FileTerakhir/Files")).toStringList(),
             remove ? QStringList() : QStringList{gone});
    QVERIFY(!app.Editor->isVisible());
}

void DesktopFixesTest::mapLabelsDoNotCoverEachOther() {
    DDMapData data;
    data.Hard = 0.2;
    data.Easy = 0.9;
    data.LowD = 0.2;
    // Items 2 and 5 share their p and D; 3, 4 and 6 lie close together;
    // item 1 stands alone.
    data.Points = {{1, 0.20, 0.90, {}}, {2, 0.65, 0.73, {}}, {3, 0.42, 0.82, {}},
                   {4, 0.44, 0.82, {}}, {5, 0.65, 0.73, {}}, {6, 0.43, 0.81, {}}};
    QImage image(796, 720, QImage::Format_RGB32);
    QPainter painter(&image);
    const QRectF area(image.rect());
    const std::vector<MapLabel> labels = PlaceMapLabels(painter, area, data);
    QStringList texts;
    for (const MapLabel& label : labels) texts << label.text;
    QCOMPARE(texts, (QStringList{QStringLiteral("1"), QStringLiteral("2, 5"), QStringLiteral("3"),
                                 QStringLiteral("4"), QStringLiteral("6")}));
    for (size_t i = 0; i < labels.size(); ++i)
        for (size_t j = i + 1; j < labels.size(); ++j)
            QVERIFY2(!labels[i].rect.intersects(labels[j].rect),
                     qPrintable(labels[i].text + QStringLiteral(" / ") + labels[j].text));
    // A lone item's number stands where it always stood: up and to the
    // right of its marker (the plot starts 80 px in, 40 px down).
    const double plotWidth = area.width() - 280, plotHeight = area.height() - 100;
    QCOMPARE(labels[0].rect.left(), 80 + 0.2 * plotWidth + 5);
    QCOMPARE(labels[0].rect.top(), 40 + 0.1 * plotHeight - 16);
    painter.end();
}

void DesktopFixesTest::theHistogramTableKeepsOffTheEdge() {
    HistogramData data;
    data.Width = 2;
    for (int i = 0; i < 15; ++i) data.Bins.push_back({2.0 * i, 2.0 * i + 2, 100000 + i});
    data.Mean = 15;
    data.Sd = 7.7;
    QImage image(796, 760, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        PaintHistogram(painter, QRectF(image.rect()), data, ',');
    }
    // The 12 columns of pixels at the right edge hold no ink.
    int ink = 0;
    for (int x = image.width() - 12; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) ink += qGray(image.pixel(x, y)) < 160;
    QCOMPARE(ink, 0);
}

void DesktopFixesTest::theEditorShowsTheNamesOfAnotherProject() {
    QTemporaryDir dir;
    // The second is narrower, but still wider than the window.
    const QString wide = WriteFile(dir, QStringLiteral("lebar.nlr"), Project(150));
    const QString narrow = WriteFile(dir, QStringLiteral("sempit.nlr"), Project(60));
    DesktopApp app({S(wide)});
    EditorWindow* editor = app.Editor.get();
    EditorGrid* grid = editor->Grid();
    ModalScript script;
    bool scrolled = false;
    script.When("wide project, scrolled to its end", Is(editor), [&](QWidget* w) {
        scrolled = true;
        grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
        script.Expect(grid->horizontalScrollBar()->value() > 0, QStringLiteral("no scrolling"));
        w->close();
    });
    script.When("open dialog", IsA<QFileDialog>(),
                [&](QWidget* w) { ChooseFile(static_cast<QFileDialog*>(w), narrow); });
    script.When("narrow project", Is(editor), [&](QWidget* w) {
        script.Expect(grid->horizontalScrollBar()->maximum() > 0, QStringLiteral("no scrolling"));
        script.Expect(grid->horizontalScrollBar()->value() == 0,
                      QStringLiteral("scrolled: %1").arg(grid->horizontalScrollBar()->value()));
        script.Expect(grid->columnViewportPosition(0) >= 0, QStringLiteral("names hidden"));
        w->close();
    });
    app.Main.show();
    QTRY_VERIFY(scrolled && !editor->isVisible());
    QTimer::singleShot(0, [&] { Click(app.Main.Entry(MenuEntry::BacaFile)); });
    NILARA_VERIFY_SCRIPT(script);
    QCOMPARE(app.Objects.Mentah.JumButir, 60);
}

void DesktopFixesTest::theMainWindowShowsItsMenuAt1000x600() {
    QTemporaryDir dir;
    DesktopApp app({});
    // Five recent files make the FILE column its longest.
    for (int i = 1; i <= 5; ++i)
        app.Logic.Session.Recent.Add(
            S(dir.filePath(QStringLiteral("ujian-semester-ganjil-kelas-%1.nlr").arg(i))));
    app.Main.Refresh();
    app.Main.resize(1000, 600);
    app.Main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&app.Main));
    QTRY_COMPARE(app.Main.size(), QSize(1000, 600));
    auto* area = app.Main.findChild<QScrollArea*>();
    QVERIFY(area);
    QTRY_VERIFY(!area->verticalScrollBar()->isVisible());
    const QRect view = area->viewport()->rect();
    for (LinkLabel* link : app.Main.findChildren<LinkLabel*>()) {
        if (!link->isVisible() || !area->isAncestorOf(link)) continue;
        const QRect at(link->mapTo(area->viewport(), QPoint(0, 0)), link->size());
        QVERIFY2(view.contains(at), qPrintable(link->text()));
    }
    // "Tentang Nilara" below the menu is whole as well.
    LinkLabel* about = FindByText(&app.Main, QStringLiteral("Tentang Nilara"));
    QVERIFY(app.Main.rect().contains(QRect(about->mapTo(&app.Main, QPoint(0, 0)), about->size())));
}

QTEST_MAIN(DesktopFixesTest)
#include "DesktopFixesTest.moc"
