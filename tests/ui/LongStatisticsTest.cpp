// The statistics windows compute a large test's figures behind the progress
// dialog: "Batal" there opens no window and keeps the figures shown before,
// a finished run shows what the synchronous one shows, and a small test
// opens its window without a dialog.
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "UiTestSupport.h"
#include "ui/Colors.h"
#include "ui/DesktopApp.h"
#include "ui/ProgressDialog.h"

using namespace nilara;
using namespace nilara::ui;

namespace {

// Every progress dialog shown, "Batal" clicked on each as it shows when
// asked; every other modal window is noted by its class (or a box by its
// text) and closed.
class WindowWatch : public QObject {
  public:
    explicit WindowWatch(bool batal) : batal_(batal) {
        qApp->installEventFilter(this);
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || qobject_cast<ProgressDialog*>(modal)) return;
            auto* box = qobject_cast<QMessageBox*>(modal);
            Opened << (box ? box->text() : QString::fromLatin1(modal->metaObject()->className()));
            modal->close();
        });
        timer_.start();
    }
    ~WindowWatch() override { qApp->removeEventFilter(this); }
    QStringList Stages;  // each progress dialog's text as it showed (after "Batal" if clicked)
    QStringList Opened;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<ProgressDialog*>(watched);
        if (dialog && event->type() == QEvent::Show) {
            if (batal_) dialog->CancelButton()->click();
            Stages << dialog->StageLabel()->text();
        }
        return false;
    }

  private:
    bool batal_;
    QTimer timer_;
};

// What the four statistics windows show of the shared figures (refilled
// from them, nothing computed).
QString Figures(DesktopApp& app) {
    ResultWindows& r = app.Logic.Results;
    QStringList out;
    for (ResultView* view : std::initializer_list<ResultView*>{
             &r.ReliabilitasLengkap, &r.StatistikButir, &r.StatistikPilihan, &r.DistribusiSkor}) {
        view->FillGrid();
        for (TextGrid* grid : view->Grids())
            for (int row = 0; row < grid->RowCount(); ++row)
                for (std::string_view cell : grid->RowCells(row)) out << Q(std::string(cell));
    }
    return out.join(QLatin1Char('|'));
}

void Open(DesktopApp& app, const QString& path) {
    app.Logic.Session.Open(S(path));
    app.Logic.Utama.UpdateMenuState();
}

}  // namespace

class LongStatisticsTest : public QObject {
    Q_OBJECT
  private slots:
    void batalKeepsTheFiguresAndAFinishedRunEqualsTheSmallOne_data();
    void batalKeepsTheFiguresAndAFinishedRunEqualsTheSmallOne();
};

void LongStatisticsTest::batalKeepsTheFiguresAndAFinishedRunEqualsTheSmallOne_data() {
    QTest::addColumn<MenuEntry>("entry");
    QTest::addColumn<QString>("window");
    const QString results = QStringLiteral("nilara::ui::ResultWindow");
    const QString charts = QStringLiteral("nilara::ui::ChartWindow");
    QTest::newRow("Statistik Tes") << MenuEntry::ReliabilitasLengkap << results;
    QTest::newRow("Statistik Butir") << MenuEntry::StatistikButir << results;
    QTest::newRow("Statistik Pilihan") << MenuEntry::StatistikPilihan << results;
    QTest::newRow("Distribusi Skor") << MenuEntry::DistribusiSkor << results;
    QTest::newRow("Grafik Skor") << MenuEntry::GrafikSkor << charts;
    QTest::newRow("Peta Butir") << MenuEntry::PetaButir << charts;
    QTest::newRow("Grafik Pilihan Jawaban") << MenuEntry::GrafikPilihan << charts;
}

void LongStatisticsTest::batalKeepsTheFiguresAndAFinishedRunEqualsTheSmallOne() {
    QFETCH(MenuEntry, entry);
    QFETCH(QString, window);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kelas.nlr"));
    QVERIFY(QFile::copy(QStringLiteral(NILARA_EXAMPLES "/kelas-xa.nlr"), path));

    // The test counts as large.
    QString finished;
    {
        DesktopApp large({});
        Open(large, path);
        StatisticsBoard& board = large.Logic.Results.Statistics;
        board.LongWorkCells = 0;
        {
            WindowWatch watch(false);
            large.Logic.Utama.Click(entry);
            QCOMPARE(watch.Stages.size(), 1);
            QCOMPARE(watch.Opened, QStringList{window});
        }
        const QString shown = Figures(large);

        // Other flag limits would change the figures; "Batal" keeps them.
        board.Thresholds.LowD = 0.9;
        {
            WindowWatch watch(true);
            large.Logic.Utama.Click(entry);
            QCOMPARE(watch.Stages, QStringList{QStringLiteral("Membatalkan...")});
            QCOMPARE(watch.Opened, QStringList());  // no window, no error
        }
        QCOMPARE(Figures(large), shown);
        QVERIFY(!qobject_cast<ProgressDialog*>(QApplication::activeModalWidget()));

        {
            WindowWatch watch(false);
            large.Logic.Utama.Click(entry);
            QCOMPARE(watch.Opened, QStringList{window});
        }
        finished = Figures(large);
        QVERIFY(finished != shown);
    }

    // The same project as a small test: no dialog, the same figures.
    DesktopApp small({});
    Open(small, path);
    small.Logic.Results.Statistics.Thresholds.LowD = 0.9;
    {
        WindowWatch watch(false);
        small.Logic.Utama.Click(entry);
        QCOMPARE(watch.Stages, QStringList());
        QCOMPARE(watch.Opened, QStringList{window});
    }
    QCOMPARE(Figures(small), finished);
}

QTEST_MAIN(LongStatisticsTest)
#include "LongStatisticsTest.moc"
