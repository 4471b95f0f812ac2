// The KD windows on screen: "Ketuntasan Siswa" sorted from its order box
// with the cells below the KKM red, "Kisi-kisi / KD..." refusing a broken
// map with its message and keeping a good one, and the daya serap chart:
// its bars and KKM line where the figures put them, opened from "Analisis
// per KD" and saved with the user's decimal separator.
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "UiTestSupport.h"
#include "render/ChartPainter.h"
#include "ui/ChartWindow.h"
#include "ui/Colors.h"
#include "ui/DesktopApp.h"
#include "ui/GridView.h"
#include "ui/ResultWindow.h"

using namespace nilara;
using namespace nilara::ui;
using namespace nilara::ui::test;

namespace {

// Key "abc": Wati 111, budi 110, Citra 000, Ani 101.
QByteArray Project() {
    QByteArray subjects;
    // Each entry is "name:answers", split at the first colon.
    for (const char* s : {"Wati:abc", "budi:aba", "Citra:dda", "Ani:adc"}) {
        const QByteArray pair(s);
        subjects += "<Subyek><Nama>" + pair.left(pair.indexOf(':')) + "</Nama><Jwb>" +
                    pair.mid(pair.indexOf(':') + 1) + "</Jwb></Subyek>";
    }
    return "<?xml version=\"1.0\"?><NILARA file_version=\"4.0.1\"><Data_Mentah><Kunci>abc"
           "</Kunci><JumSubyek>4</JumSubyek><JumButir>3</JumButir><JumPilihan>4</JumPilihan>"
           "<IsNeedRecalc>-1</IsNeedRecalc><Jawaban><JumItem>4</JumItem>" +
           subjects +
           "</Jawaban></Data_Mentah><Data_Skor><Rata2>0</Rata2><SD>0</SD>"
           "<IsUrutkanBerdSkor>0</IsUrutkanBerdSkor><JumButir>0</JumButir><BobotBetul>1"
           "</BobotBetul><BobotSalah>0</BobotSalah><Skor><JumItem>0</JumItem></Skor></Data_Skor>"
           "</NILARA>";
}

}  // namespace

class KdWindowsTest : public QObject {
    Q_OBJECT
  private slots:
    void ketuntasanSortsFromItsBoxAndColoursTheCellsBelowTheKkm();
    void kisiKisiRefusesABrokenMapAndKeepsAGoodOne();
    void theChartStandsEachBarAtItsDayaSerapAndDrawsTheKkmLine_data();
    void theChartStandsEachBarAtItsDayaSerapAndDrawsTheKkmLine();
    void analisisPerKdOpensTheChartAndItIsSavedWithTheUsersSeparator();
};

void KdWindowsTest::ketuntasanSortsFromItsBoxAndColoursTheCellsBelowTheKkm() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kd.nlr"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(Project()) > 0);
    file.close();
    DesktopApp app({S(path)});
    QVERIFY(ShowOpened(app));
    // Items 1 and 2 belong to KD 3.1 and item 3 to 3.2; item 2's row has no name. The KKM is 60
    // percent.
    app.Objects.PetaKd.Baris = {{1, "3.1", "Bilangan"}, {2, "3.1", ""}, {3, "3.2", "Aljabar"}};
    app.Objects.PetaKd.Kkm = 60;
    // Expected numbers are built with the app's own decimal separator, so the test passes under
    // either locale.
    const QString decimal(QChar::fromLatin1(app.Objects.Global.DecimalSeparator));

    ResultWindow* window = app.WindowOf(app.Logic.Results.KetuntasanSiswa);
    ModalScript script;
    script.When("ketuntasan", Is(window), [&](QWidget*) {
        auto* order = window->findChild<QComboBox*>(QStringLiteral("Urutan"));
        QAbstractItemModel* model = window->Grids().at(0)->model();
        const auto text = [&](int row, int col) {
            return model->index(row, col).data().toString();
        };
        const auto red = [&](int row, int col) {
            return model->index(row, col).data(Qt::BackgroundRole).value<QColor>() ==
                   ToQColor(colors::kRed);
        };
        // Columns: Nama, Nilai, Tuntas, 3.1 (%), 3.2 (%), KD belum tuntas.
        script.Expect(order && order->count() == 4, QStringLiteral("order box"));
        // Without the box the remaining steps would dereference null, so the window is closed and
        // the script ends here.
        if (!order) {
            window->close();
            return;
        }
        // Before any choice, rows stay in the file's order, with Wati first.
        script.Expect(text(0, 0) == QStringLiteral("Wati"), text(0, 0));
        order->setFocus();
        QTest::keyClick(order, Qt::Key_Down);  // by name, whatever its case
        QStringList names;
        for (int r = 0; r < 4; ++r) names << text(r, 0);
        // The name order ignores case, so "budi" sits between "Ani" and "Citra".
        script.Expect(names == QStringList({"Ani", "budi", "Citra", "Wati"}), names.join(','));
        // Ani has 2 of 3 items right, which gives 66.67 with two decimals.
        script.Expect(text(0, 1) == QStringLiteral("66") + decimal + QStringLiteral("67"),
                      text(0, 1));
        // Ani's 3.1 is 50 percent, below the KKM of 60, so that cell is red. Her 3.2 at 100
        // percent and her total of 66.67 are not.
        script.Expect(red(0, 3) && !red(0, 4) && !red(0, 1), QStringLiteral("Ani's colours"));
        script.Expect(red(2, 1) && red(2, 2) && red(2, 3) && red(2, 4),
                      QStringLiteral("Citra's colours"));
        QTest::keyClick(order, Qt::Key_Down);  // by nilai
        // Scores are Wati 100, budi 66.67, Ani 66.67 and Citra 0, so Citra is last.
        script.Expect(text(3, 0) == QStringLiteral("Citra"), text(3, 0));
        QTest::keyClick(order, Qt::Key_Down);  // by the KDs not reached
        // Citra misses both KDs. Budi and Ani miss one each and Wati none, so Citra comes first.
        script.Expect(text(0, 0) == QStringLiteral("Citra") && red(0, 1), text(0, 0));
        window->close();
    });
    // The click is queued with a zero timer, so it is delivered by the event loop rather than
    // before the script is checked.
    QTimer::singleShot(0, [&] { Click(app.Main.Entry(MenuEntry::KetuntasanSiswa)); });
    NILARA_VERIFY_SCRIPT(script);
}

void KdWindowsTest::kisiKisiRefusesABrokenMapAndKeepsAGoodOne() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kd.nlr"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(Project()) > 0);
    file.close();
    DesktopApp app({S(path)});
    QVERIFY(ShowOpened(app));

    const auto isKisi = [](QWidget* w) { return w->objectName() == QStringLiteral("KisiKisi"); };
    QTableWidget* table = nullptr;
    ModalScript script;
    script.When("kisi-kisi, a name without its code", isKisi, [&](QWidget* w) {
        table = w->findChild<QTableWidget*>(QStringLiteral("PetaKd"));
        // The table starts with one row per item, 3 here, because no map was set in this test.
        script.Expect(table && table->rowCount() == 3, QStringLiteral("one row per item"));
        if (!table) {
            w->close();
            return;
        }
        // Row 1 gets a name but no code in column 0, which the dialog must refuse.
        table->setItem(1, 1, new QTableWidgetItem(QStringLiteral("Bilangan")));
        Click(w->findChild<QPushButton*>(QStringLiteral("OK")));
    });
    script.When("the refusal", IsA<QMessageBox>(), [&](QWidget* w) {
        const QString shown = static_cast<QMessageBox*>(w)->text();
        // The refusal text is compared whole, through the same ShownMessage formatting the app
        // uses.
        script.Expect(shown == Q(ShownMessage("Peta KD baris 3: kode KD kosong")), shown);
        static_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
    });
    script.When("kisi-kisi, still open", isKisi, [&](QWidget* w) {
        // Adding the code makes the row valid, and the same dialog, still open, accepts on OK.
        table->setItem(1, 0, new QTableWidgetItem(QStringLiteral("3.1")));
        Click(w->findChild<QPushButton*>(QStringLiteral("OK")));
    });
    QTimer::singleShot(0, [&] { Click(app.Main.Entry(MenuEntry::KisiKisi)); });
    NILARA_VERIFY_SCRIPT(script);
    // Only the filled row is stored, as item 2 under "Bilangan"; the two empty rows are not kept.
    QCOMPARE(app.Objects.PetaKd.Baris.size(), size_t(1));
    QCOMPARE(app.Objects.PetaKd.Baris[0].Butir, 2);
    QCOMPARE(app.Objects.PetaKd.Baris[0].Nama, std::string("Bilangan"));
    // Accepting the map marks the session as changed.
    QVERIFY(app.Logic.Session.HasUnsavedChanges());
}

void KdWindowsTest::theChartStandsEachBarAtItsDayaSerapAndDrawsTheKkmLine_data() {
    QTest::addColumn<char>("separator");
    // Both separators are run, so labels must follow the separator passed in rather than a fixed
    // one.
    QTest::newRow("comma") << ',';
    QTest::newRow("point") << '.';
}

void KdWindowsTest::theChartStandsEachBarAtItsDayaSerapAndDrawsTheKkmLine() {
    QFETCH(char, separator);
    const QString sep(QChar::fromLatin1(separator));
    KdChartData data;
    data.Kkm = 72.5;
    // 3.3 has no item that counts: no bar.
    data.Bars = {{"3.1", "Bilangan", 100.0},
                 {"3.2", "", 50.0},
                 {"3.3", "", std::nullopt},
                 {"3.4", "Aljabar", 0.0}};
    QImage image(900, 560, QImage::Format_RGB32);
    const QRectF area(image.rect());
    // The layout is computed without painting, so the geometry can be checked exactly before any
    // pixels exist.
    const KdChartLayout layout = LayOutKdChart(area, data, separator);
    const QRectF& plot = layout.plot;
    QVERIFY(area.contains(plot) && plot.height() > 100);

    QCOMPARE(layout.bars.size(), size_t(4));
    // A bar with no percent keeps its slot in the list as a null rectangle.
    QVERIFY(layout.bars[2].isNull());
    // Entry 2 is never read, because bar 2 is skipped below.
    const double percents[] = {100, 50, 0, 0};
    double right = plot.left();
    for (const size_t i : {size_t(0), size_t(1), size_t(3)}) {
        const QRectF& bar = layout.bars[i];
        QCOMPARE(bar.bottom(), plot.bottom());
        // Heights scale linearly from the plot bottom. The 50 percent bar is half the plot height,
        // and the 0 percent bar has height 0.
        QCOMPARE(bar.height(), plot.height() * percents[i] / 100);
        QCOMPARE(bar.width(), layout.bars[0].width());
        // Left to right in the map's order, each in its quarter of the plot.
        QVERIFY(bar.left() >= right && bar.right() <= plot.right());
        // With 4 slots, bar 1 is centred at plot.left + width × 1.5 / 4.
        QCOMPARE(bar.center().x(), plot.left() + plot.width() * (static_cast<double>(i) + 0.5) / 4);
        right = bar.right();
    }
    // The KKM of 72.5 percent sits 72.5 percent of the plot height above its bottom.
    QCOMPARE(layout.kkmY, plot.bottom() - plot.height() * 0.725);
    QCOMPARE(layout.kkmLabel, QStringLiteral("KKM 72") + sep + QStringLiteral("5"));
    // Values carry two decimals, and the bar without a percent shows "-".
    QCOMPARE(layout.values,
             (std::vector<QString>{QStringLiteral("100") + sep + QStringLiteral("00"),
                                   QStringLiteral("50") + sep + QStringLiteral("00"),
                                   QStringLiteral("-"),
                                   QStringLiteral("0") + sep + QStringLiteral("00")}));

    // Painted: a bar at or above the KKM in the bars' blue, one below it in
    // the warning orange, the line across the plot in red.
    {
        // The painter lives only in this block, so painting is finished before the pixels are
        // read.
        QPainter painter(&image);
        PaintKdChart(painter, area, data, separator);
    }
    // Masking drops the alpha byte, so only the colour is compared.
    const auto at = [&](QPointF point) { return image.pixel(point.toPoint()) & 0xFFFFFF; };
    // Sampled 20 px above the base of the 100 percent bar, which is above the KKM.
    QCOMPARE(at(QPointF(layout.bars[0].center().x(), layout.bars[0].bottom() - 20)), 0x4a6fa5u);
    // Bar 1 at 50 percent is below 72.5, so its centre is in the warning colour.
    QCOMPARE(at(layout.bars[1].center()), 0xe67e22u);
    const auto redOnRow = [&](int y) {
        int red = 0;
        for (int x = static_cast<int>(plot.left()); x < static_cast<int>(plot.right()); ++x) {
            const QColor c(image.pixel(x, y));
            // A loose test for red, so antialiased edge pixels still count.
            red += c.red() > 150 && c.green() < 110 && c.blue() < 110;
        }
        return red;
    };
    // The 2 px line covers the row it is centred on whole, whichever that is.
    const int line = static_cast<int>(layout.kkmY);
    const int onLine = std::max(redOnRow(line - 1), std::max(redOnRow(line), redOnRow(line + 1)));
    // At least 40 percent of the plot width must be red on the line's row.
    QVERIFY2(onLine > plot.width() * 0.4, qPrintable(QString::number(onLine)));
    // 12 px below the line no red is left, so the line is thin rather than a filled band.
    QCOMPARE(redOnRow(line + 12), 0);
}

void KdWindowsTest::analisisPerKdOpensTheChartAndItIsSavedWithTheUsersSeparator() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kd.nlr"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(Project()) > 0);
    file.close();
    DesktopApp app({S(path)});
    QVERIFY(ShowOpened(app));
    app.Objects.PetaKd.Baris = {{1, "3.1", "Bilangan"}, {2, "3.1", ""}, {3, "3.2", "Aljabar"}};
    app.Objects.PetaKd.Kkm = 60;
    const char separator = app.Objects.Global.DecimalSeparator;
    // Only when the run declares the Indonesian locale is the separator required to be a comma.
    if (qgetenv("NILARA_EXPECT_LOCALE") == "id_ID.UTF-8") QCOMPARE(separator, ',');
    const QString sep(QChar::fromLatin1(separator));

    ResultWindow* window = app.WindowOf(app.Logic.Results.AnalisisKd);
    // The chart window is found by the result object it shows.
    ChartWindow* chart = app.Charts.at(&app.Logic.Results.GrafikDayaSerap).get();
    const QString svg = dir.filePath(QStringLiteral("serap.svg"));
    ModalScript script;
    script.When("analisis per KD", Is(window),
                [&](QWidget* w) { Click(FindByText(w, QStringLiteral("Grafik Daya Serap"))); });
    script.When("the chart", Is(chart), [&](QWidget* w) {
        // 3.1: items 1 and 2, 5 right of 8; 3.2: item 3, 2 right of 4.
        const KdChartData& data = chart->Chart().DayaSerap();
        // There are two bars, one per KD in the map, with 3.1 before 3.2.
        script.Expect(data.Bars.size() == 2 && data.Bars[0].Percent == 62.5 &&
                          data.Bars[1].Percent == 50.0 && data.Kkm == 60,
                      QStringLiteral("chart data"));
        Click(FindByText(w, QStringLiteral("Simpan Gambar...")));
    });
    script.When("picture dialog", IsA<QFileDialog>(), [&](QWidget* w) {
        auto* dialog = static_cast<QFileDialog*>(w);
        const QString offered = dialog->selectedFiles().value(0);
        // The dialog offers a PNG name, but an SVG path is chosen, and the file read at the end is
        // SVG text.
        script.Expect(offered.endsWith(QStringLiteral("/kd-daya-serap-kd.png")), offered);
        ChooseFile(dialog, svg);
    });
    // The message box confirms the picture was written and is dismissed with OK.
    script.When("picture written", IsA<QMessageBox>(),
                [](QWidget* w) { static_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click(); });
    script.When("the chart: back", Is(chart),
                [](QWidget* w) { Click(FindByText(w, QStringLiteral("Kembali Ke Menu Utama"))); });
    script.When("analisis per KD again", Is(window), [](QWidget* w) { w->close(); });
    QTimer::singleShot(0, [&] { Click(app.Main.Entry(MenuEntry::AnalisisKd)); });
    NILARA_VERIFY_SCRIPT(script);

    QFile saved(svg);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(saved.readAll());
    for (const QString& shown : {QStringLiteral("Daya Serap per KD"), QStringLiteral("KKM 60"),
                                 QStringLiteral("62") + sep + QStringLiteral("50"),
                                 QStringLiteral("50") + sep + QStringLiteral("00")})
        QVERIFY2(text.contains(QLatin1Char('>') + shown + QLatin1Char('<')), qPrintable(shown));
}

QTEST_MAIN(KdWindowsTest)
#include "KdWindowsTest.moc"
