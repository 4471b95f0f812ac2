// Long desktop commands run their work behind the progress dialog, and
// "Batal" there leaves the project, its results and the preview as they were.
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "UiTestSupport.h"
#include "render/ReportPdf.h"
#include "report/ReportText.h"
#include "ui/Colors.h"
#include "ui/DesktopApp.h"
#include "ui/PreviewWindow.h"
#include "ui/ProgressDialog.h"

using namespace nilara;
using namespace nilara::ui;

namespace {

// What the results of the open project are: the score list's order, each
// analysis's figures and whether it is out of date, and the preview's text.
QString ResultsState(DesktopApp& app) {
    const AppObjects& o = app.Objects;
    QStringList out;
    for (int i = 0; i < o.Skor.Count(); ++i) out << Q(std::string(o.Skor.Items(i).Nama));
    out << QString::number(o.Skor.IsUrutkanBerdSkor) << QString::number(o.Reliabilitas.Count())
        << QString::number(o.Reliabilitas.Reliability) << QString::number(o.Pembeda.Count())
        << QString::number(o.Kesukaran.Count()) << QString::number(o.Korelasi.Count())
        << QString::number(o.Pengecoh.Count());
    for (bool stale : {o.Reliabilitas.NeedsRecalc, o.Pembeda.NeedsRecalc, o.Kesukaran.NeedsRecalc,
                       o.Korelasi.NeedsRecalc, o.Pengecoh.NeedsRecalc})
        out << (stale ? QStringLiteral("stale") : QStringLiteral("current"));
    const ReportText& preview = app.Logic.Results.MemoCetak.MCetak;
    for (int i = 0; i < preview.Count(); ++i) out << Q(std::string(preview.LineText(i)));
    return out.join(QLatin1Char('\n'));
}

// Clicks "Batal" on the progress dialog as it shows, before its work starts
// (the work is started from the dialog's own loop), after letting `skip`
// dialogs run; notes any other modal window that comes up but those a
// script answers, and closes it.
class BatalAtOnce : public QObject {
  public:
    explicit BatalAtOnce(int skip = 0, std::function<bool(QWidget*)> scripted = {})
        : skip_(skip), scripted_(std::move(scripted)) {
        qApp->installEventFilter(this);
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || qobject_cast<ProgressDialog*>(modal) || (scripted_ && scripted_(modal)))
                return;
            auto* box = qobject_cast<QMessageBox*>(modal);
            Others << (box ? box->text() : QString::fromLatin1(modal->metaObject()->className()));
            modal->close();
        });
        timer_.start();
    }
    ~BatalAtOnce() override { qApp->removeEventFilter(this); }
    QStringList Stages;  // the dialog's text after each click
    QStringList Others;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<ProgressDialog*>(watched);
        if (dialog && event->type() == QEvent::Show && skip_-- <= 0) {
            dialog->CancelButton()->click();
            Stages << dialog->StageLabel()->text();
        }
        return false;
    }

  private:
    int skip_;
    std::function<bool(QWidget*)> scripted_;
    QTimer timer_;
};

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Notes every stage and asks to stop once the stage `stopAt` was told (0:
// never).
class StopAtStage : public Progress {
  public:
    explicit StopAtStage(int stopAt) : stopAt_(stopAt) {}
    void Stage(const std::string& text) override { Stages << Q(text); }
    QStringList Stages;

  protected:
    bool CancelRequested() const override { return Stages.size() == stopAt_; }

  private:
    int stopAt_;
};

// The written "old" file's bytes.
void WriteOld(const QString& path, const QByteArray& bytes) {
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write(bytes) == bytes.size());
}

}  // namespace

class LongWorkTest : public QObject {
    Q_OBJECT
  private slots:
    void olahSemuaBatalLeavesTheResults();
    void theFileWrittenBoxOpensItsFolder();
    void workbookBatalKeepsTheOldFile();
    void reportPdfTellsEachPage_data();
    void reportPdfTellsEachPage();
    void reportPdfBatalKeepsTheOldFile();
};

void LongWorkTest::olahSemuaBatalLeavesTheResults() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kelas.nlr"));
    QVERIFY(QFile::copy(QStringLiteral(NILARA_EXAMPLES "/kelas-xa.nlr"), path));
    DesktopApp app({});
    app.Logic.Session.Open(S(path));
    app.Logic.Utama.UpdateMenuState();
    // Every analysis is out of date after opening: the run has all to do.
    const QString before = ResultsState(app);
    {
        BatalAtOnce batal;
        app.Logic.Utama.Click(MenuEntry::OlahSemua);
        QCOMPARE(batal.Stages, QStringList{QStringLiteral("Membatalkan...")});
        QCOMPARE(batal.Others, QStringList());  // no preview, no error
    }
    QCOMPARE(ResultsState(app), before);
    QVERIFY(!app.Objects.Mentah.IsModified());
    QVERIFY(!qobject_cast<ProgressDialog*>(QApplication::activeModalWidget()));

    // Not stopped, the same command computes and shows the preview.
    test::ModalScript script;
    script.When("preview", test::Is(app.Preview.get()), [](QWidget* w) { w->close(); });
    app.Logic.Utama.Click(MenuEntry::OlahSemua);
    NILARA_VERIFY_SCRIPT(script);
    QVERIFY(ResultsState(app) != before);
    QVERIFY(!app.Objects.Reliabilitas.NeedsRecalc);
}

// The box after a file was written names it, as the message always has; its
// "Buka Folder" opens the file's folder (here only noted), OK nothing.
void LongWorkTest::theFileWrittenBoxOpensItsFolder() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hasil.xlsx"));
    const std::string text = "Ekspor selesai. Hasilnya disimpan di file:\n" + S(path);
    DesktopApp app({});
    QList<QUrl> opened;
    app.Prompts.OpenFolder = [&](const QUrl& folder) { opened << folder; };
    for (const bool openIt : {false, true}) {
        opened.clear();
        QString shown;
        QStringList buttons;
        test::ModalScript script;
        script.When("the box", test::IsA<QMessageBox>(), [&](QWidget* w) {
            auto* box = static_cast<QMessageBox*>(w);
            shown = box->text();
            for (QAbstractButton* button : box->buttons()) buttons << button->text();
            const QString wanted = openIt ? QStringLiteral("Buka Folder") : QStringLiteral("OK");
            for (QAbstractButton* button : box->buttons())
                if (button->text().remove(QLatin1Char('&')) == wanted) button->click();
        });
        app.Prompts.ShowFileWritten(text, S(path));
        NILARA_VERIFY_SCRIPT(script);
        QCOMPARE(shown, Q(text));
        QVERIFY(buttons.contains(QStringLiteral("Buka Folder")));
        QCOMPARE(opened, openIt ? QList<QUrl>{QUrl::fromLocalFile(dir.path())} : QList<QUrl>{});
    }
}

// "Ekspor Buku Kerja...": its analyses are brought up to date (the first
// progress dialog), then the workbook is written (the second); "Batal" there
// leaves the file that was there with its bytes, and no other file, and no
// box says it was written.
void LongWorkTest::workbookBatalKeepsTheOldFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kelas.nlr"));
    QVERIFY(QFile::copy(QStringLiteral(NILARA_EXAMPLES "/kelas-xa.nlr"), path));
    const QString xlsx = dir.filePath(QStringLiteral("kelas.xlsx"));
    {
        QFile old(xlsx);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("buku kerja lama") == 15);
    }
    DesktopApp app({});
    app.Logic.Session.Open(S(path));
    app.Logic.Utama.UpdateMenuState();
    const auto isChoice = [](QWidget* w) {
        return w->objectName() == QStringLiteral("PilihLaporan");
    };
    BatalAtOnce batal(1, [&](QWidget* w) { return isChoice(w) || qobject_cast<QFileDialog*>(w); });
    test::ModalScript script;
    script.When("workbook choice", isChoice,
                [](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("OK"))->click(); });
    script.When("workbook dialog", test::IsA<QFileDialog>(), [&](QWidget* w) {
        // The file is there: the dialog would ask whether to replace it.
        auto* dialog = static_cast<QFileDialog*>(w);
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        test::ChooseFile(dialog, xlsx);
    });
    app.Logic.Utama.Click(MenuEntry::EksporBukuKerja);
    NILARA_VERIFY_SCRIPT(script);
    QCOMPARE(batal.Stages.size(), 1);
    QCOMPARE(batal.Others, QStringList());
    QCOMPARE(Contents(xlsx), QByteArray("buku kerja lama"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             (QStringList{QStringLiteral("kelas.nlr"), QStringLiteral("kelas.xlsx")}));
}

void LongWorkTest::reportPdfTellsEachPage_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("stopAt");
    QTest::newRow("written whole") << 200 << 0;
    QTest::newRow("stopped on the first page") << 200 << 1;
    QTest::newRow("stopped on a later text page") << 200 << 2;
    QTest::newRow("stopped on the last chart") << 200 << -1;
    QTest::newRow("thousands of pages, stopped on the first") << 80000 << 1;
}

// The PDF report tells each page it draws, "Menulis halaman i dari n...",
// n as counted beforehand and grouped by three beside the decimal comma;
// stopped on any page, the file that was there
// keeps its bytes and no other file is left; written whole, pdftotext reads
// its first page.
void LongWorkTest::reportPdfTellsEachPage() {
    QFETCH(int, lines);
    QFETCH(int, stopAt);
    ReportText text;
    for (int i = 1; i <= lines; ++i) text.Add("baris " + std::to_string(i));
    ReportCharts charts;
    charts.Plots.resize(2);
    const int pages = ReportPdfPages(text, charts);
    QVERIFY(pages > 5);  // text on several pages, then the charts
    if (stopAt < 0) stopAt = pages;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("laporan.pdf"));
    WriteOld(pdf, "laporan lama");
    StopAtStage progress(stopAt);
    if (stopAt > 0)
        QVERIFY_THROWS_EXCEPTION(Cancelled, SaveReportPdf(text, charts, ',', S(pdf), progress));
    else
        SaveReportPdf(text, charts, ',', S(pdf), progress);
    QStringList told;
    const QString of =
        pages < 1000
            ? QString::number(pages)
            : QStringLiteral("%1.%2").arg(pages / 1000).arg(pages % 1000, 3, 10, QLatin1Char('0'));
    for (int i = 1; i <= (stopAt > 0 ? stopAt : pages); ++i)
        told << QStringLiteral("Menulis halaman %1 dari %2...").arg(i).arg(of);
    QCOMPARE(progress.Stages, told);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("laporan.pdf")});
    if (stopAt > 0) {
        QCOMPARE(Contents(pdf), QByteArray("laporan lama"));
        return;
    }
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                QStringLiteral("1"), pdf, QStringLiteral("-")});
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitCode(), 0);
    const QString page = QString::fromUtf8(tool.readAllStandardOutput());
    QVERIFY2(
        page.contains(QStringLiteral("baris 1\n")) && page.contains(QStringLiteral("Halaman 1")),
        qPrintable(page));
    QVERIFY(!page.contains(QStringLiteral("baris 200")));
}

// "Laporan PDF...": the analyses brought up to date for both reports (two
// progress dialogs), then the pages written (the third); "Batal" there
// leaves the file that was there with its bytes, and no box says it was
// written.
void LongWorkTest::reportPdfBatalKeepsTheOldFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kelas.nlr"));
    QVERIFY(QFile::copy(QStringLiteral(NILARA_EXAMPLES "/kelas-xa.nlr"), path));
    const QString pdf = dir.filePath(QStringLiteral("kelas.pdf"));
    WriteOld(pdf, "laporan lama");
    DesktopApp app({});
    app.Logic.Session.Open(S(path));
    app.Logic.Utama.UpdateMenuState();
    const auto isChoice = [](QWidget* w) {
        return w->objectName() == QStringLiteral("PilihLaporan");
    };
    BatalAtOnce batal(2, [&](QWidget* w) { return isChoice(w) || qobject_cast<QFileDialog*>(w); });
    test::ModalScript script;
    script.When("report choice", isChoice,
                [](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("OK"))->click(); });
    script.When("report dialog", test::IsA<QFileDialog>(), [&](QWidget* w) {
        auto* dialog = static_cast<QFileDialog*>(w);
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        test::ChooseFile(dialog, pdf);
    });
    app.Logic.Utama.Click(MenuEntry::LaporanPdf);
    NILARA_VERIFY_SCRIPT(script);
    QCOMPARE(batal.Stages.size(), 1);
    QCOMPARE(batal.Others, QStringList());
    QCOMPARE(Contents(pdf), QByteArray("laporan lama"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             (QStringList{QStringLiteral("kelas.nlr"), QStringLiteral("kelas.pdf")}));
}

QTEST_MAIN(LongWorkTest)
#include "LongWorkTest.moc"
