// The exports and pictures of the desktop program, driven as a user does:
// each through its file dialog (titled for what it saves), each file
// compared with what nilara-cli writes for the same project (the PDF report
// by its text), each followed by a message naming the file. The workbook's
// numbers and column widths read as C numbers whatever the locale the
// desktop put in force.
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <charconv>
#include <string>

#include "UiTestSupport.h"
#include "import/ZipArchive.h"
#include "ui/Colors.h"
#include "ui/DesktopApp.h"

using namespace nilara;
using namespace nilara::ui;
using namespace nilara::ui::test;

namespace {

const QString kProject = QStringLiteral(NILARA_EXAMPLES "/kelas-xa.nlr");

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The standard output of a program that must succeed, or an empty array.
QByteArray Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning() << program << arguments << process.readAllStandardError();
        return {};
    }
    return process.readAllStandardOutput();
}

// Checks the file dialog's proposed name and chooses `path` in it.
ModalScript::Act Choose(ModalScript& script, const QString& proposed, const QString& path) {
    return [&script, proposed, path](QWidget* w) {
        auto* dialog = static_cast<QFileDialog*>(w);
        const QString offered = dialog->selectedFiles().value(0);
        script.Expect(offered.endsWith(QLatin1Char('/') + proposed),
                      QStringLiteral("proposed: ") + offered);
        ChooseFile(dialog, path);
    };
}

// Checks the dialog's title, then chooses as Choose does.
ModalScript::Act Titled(ModalScript& script, const QString& title, const QString& proposed,
                        const QString& path) {
    return [&script, title, choose = Choose(script, proposed, path)](QWidget* w) {
        script.Expect(w->windowTitle() == title,
                      QStringLiteral("dialog title: ") + w->windowTitle());
        choose(w);
    };
}

// The message after a finished export: it names what was written.
ModalScript::Act Confirmed(ModalScript& script, const QString& text) {
    return [&script, text](QWidget* w) {
        auto* box = static_cast<QMessageBox*>(w);
        script.Expect(box->text() == text, QStringLiteral("confirmation: ") + box->text());
        box->button(QMessageBox::Ok)->click();
    };
}

// Every number (`<v>`) and column width of a workbook's sheets that is not
// a number in the C form; `read` counts those that are, `fractions` the
// numbers among them with a decimal point.
struct WorkbookNumbers {
    int read = 0;
    int fractions = 0;
    QStringList unreadable;
};

WorkbookNumbers ReadNumbers(const QString& path) {
    WorkbookNumbers numbers;
    const ZipArchive archive(S(path));
    static const QRegularExpression number(
        QStringLiteral("<v>([^<]*)</v>|<col [^>]*width=\"([^\"]*)\""));
    for (int sheet = 1;; ++sheet) {
        const std::string name = "xl/worksheets/sheet" + std::to_string(sheet) + ".xml";
        if (!archive.Has(name)) break;
        const QString xml = QString::fromStdString(archive.Read(name));
        for (const QRegularExpressionMatch& match : number.globalMatch(xml)) {
            const QString text = match.captured(1) + match.captured(2);
            const std::string bytes = S(text);
            double value = 0;
            const auto [end, error] =
                std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
            if (bytes.empty() || error != std::errc() || end != bytes.data() + bytes.size()) {
                numbers.unreadable << QString::fromStdString(name) + QStringLiteral(": ") + text;
            } else {
                ++numbers.read;
                numbers.fractions += match.hasCaptured(1) && text.contains(QLatin1Char('.'));
            }
        }
    }
    return numbers;
}

// The pages of a PDF file, as pdfinfo reads them (0 when it cannot).
int PdfPages(const QString& path) {
    static const QRegularExpression pages(QStringLiteral("\\nPages:\\s+(\\d+)"));
    const QRegularExpressionMatch match =
        pages.match(QString::fromUtf8(Run(QStringLiteral("pdfinfo"), {path})));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

bool IsNamed(QWidget* w, const QString& name) {
    return w->objectName() == name;
}

// The choice before the PDF report or the workbook: its two texts kept in
// `texts`, the one named `choice` ("Lengkap" or "TanpaDaftar") taken.
ModalScript::Act Pick(ModalScript& script, const QString& choice, QStringList* texts = nullptr) {
    return [&script, choice, texts](QWidget* w) {
        auto* full = w->findChild<QRadioButton*>(QStringLiteral("Lengkap"));
        auto* without = w->findChild<QRadioButton*>(QStringLiteral("TanpaDaftar"));
        script.Expect(full && without, QStringLiteral("the choice has no two buttons"));
        if (!full || !without) return;
        if (texts) *texts = {full->text(), without->text()};
        Click(choice == full->objectName() ? full : without);
        Click(w->findChild<QPushButton*>(QStringLiteral("OK")));
    };
}

// The pages a choice's text names ("...: 1.234 halaman"), digits grouped either way.
int NamedPages(const QString& text) {
    static const QRegularExpression pages(QStringLiteral("([0-9.,]+) halaman$"));
    const QRegularExpressionMatch match = pages.match(text);
    QString digits = match.captured(1);
    digits.remove(QLatin1Char('.')).remove(QLatin1Char(','));
    return match.hasMatch() ? digits.toInt() : -1;
}

}  // namespace

class ExportFlowTest : public QObject {
    Q_OBJECT
  private slots:
    void everyExportAsTheCliWritesIt();
    void theSummaryReportAsksItsHeadingOnce();
};

void ExportFlowTest::everyExportAsTheCliWritesIt() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    DesktopApp app({S(kProject)});
    const QString separator = QString(QChar::fromLatin1(app.Objects.Global.DecimalSeparator));
    ModalScript script;
    script.When("editor", Is(app.Editor.get()),
                [](QWidget* w) { Click(FindByText(w, QStringLiteral("Kembali Ke Menu Utama"))); });
    app.Main.show();
    NILARA_VERIFY_SCRIPT(script);
    ResultWindows& results = app.Logic.Results;

    // The PDF report first, while the windows are as nilara-cli leaves them
    // (showing the tables sorts the score list): the text of nilara-cli
    // report --pdf, page for page.
    // The choice before it names the pages of each report, which are the
    // pages written.
    const QString pdf = dir.filePath(QStringLiteral("laporan.pdf"));
    const QString cliPdf = dir.filePath(QStringLiteral("cli.pdf"));
    QStringList choices;
    script.When(
        "report choice", [](QWidget* w) { return IsNamed(w, QStringLiteral("PilihLaporan")); },
        Pick(script, QStringLiteral("Lengkap"), &choices));
    script.When("report dialog", IsA<QFileDialog>(),
                Titled(script, QStringLiteral("Laporan PDF"), QStringLiteral("kelas-xa.pdf"), pdf));
    script.When("report written", IsA<QMessageBox>(),
                Confirmed(script, QStringLiteral("Laporan PDF selesai. Laporannya disimpan di "
                                                 "file:\n") +
                                      pdf));
    Click(app.Main.Entry(MenuEntry::LaporanPdf));
    NILARA_VERIFY_SCRIPT(script);
    QCOMPARE(choices.size(), 2);
    QCOMPARE(NamedPages(choices[0]), PdfPages(pdf));
    QVERIFY(PdfPages(pdf) > 3);
    Run(QStringLiteral(NILARA_CLI), {QStringLiteral("report"), kProject, QStringLiteral("--pdf"),
                                     cliPdf, QStringLiteral("--decimal-separator"), separator});
    const QByteArray text = Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(text.contains("SKOR DATA DIBOBOT"));
    QVERIFY(text.contains("Peta Tingkat Kesukaran"));
    QCOMPARE(text, Run(QStringLiteral("pdftotext"), {cliPdf, QStringLiteral("-")}));

    // Without the per-subject lists: the pages named, the text of nilara-cli
    // report --pdf --summary.
    const QString shortPdf = dir.filePath(QStringLiteral("ringkas.pdf"));
    const QString cliShortPdf = dir.filePath(QStringLiteral("cli-ringkas.pdf"));
    script.When(
        "report choice again",
        [](QWidget* w) { return IsNamed(w, QStringLiteral("PilihLaporan")); },
        Pick(script, QStringLiteral("TanpaDaftar"), &choices));
    script.When("report dialog: without the lists", IsA<QFileDialog>(),
                Choose(script, QStringLiteral("kelas-xa.pdf"), shortPdf));
    script.When("report without the lists written", IsA<QMessageBox>(),
                Confirmed(script, QStringLiteral("Laporan PDF selesai. Laporannya disimpan di "
                                                 "file:\n") +
                                      shortPdf));
    Click(app.Main.Entry(MenuEntry::LaporanPdf));
    NILARA_VERIFY_SCRIPT(script);
    QCOMPARE(NamedPages(choices[1]), PdfPages(shortPdf));
    QVERIFY(PdfPages(shortPdf) < PdfPages(pdf));
    Run(QStringLiteral(NILARA_CLI),
        {QStringLiteral("report"), kProject, QStringLiteral("--pdf"), cliShortPdf,
         QStringLiteral("--summary"), QStringLiteral("--decimal-separator"), separator});
    const QByteArray shortText = Run(QStringLiteral("pdftotext"), {shortPdf, QStringLiteral("-")});
    QVERIFY(shortText.contains("Daftar per subyek hanya ada di laporan lengkap"));
    QCOMPARE(shortText, Run(QStringLiteral("pdftotext"), {cliShortPdf, QStringLiteral("-")}));

    // A chart saved as SVG by the chosen name.
    ChartWindow* map = app.Charts.at(&results.PetaButir).get();
    const QString svg = dir.filePath(QStringLiteral("peta.svg"));
    script.When("map", Is(map),
                [](QWidget* w) { Click(FindByText(w, QStringLiteral("Simpan Gambar..."))); });
    script.When("picture dialog", IsA<QFileDialog>(),
                Choose(script, QStringLiteral("kelas-xa-peta-butir.png"), svg));
    script.When("picture written", IsA<QMessageBox>(),
                Confirmed(script, QStringLiteral("Gambar grafik disimpan di file:\n") + svg));
    script.When("map: back", Is(map),
                [](QWidget* w) { Click(FindByText(w, QStringLiteral("Kembali Ke Menu Utama"))); });
    Click(app.Main.Entry(MenuEntry::PetaButir));
    NILARA_VERIFY_SCRIPT(script);
    QVERIFY(Contents(svg).contains("<svg"));

    // A window's table as CSV: the bytes of nilara-cli export --table.
    ResultWindow* window = app.WindowOf(results.DayaPembeda);
    const QString csv = dir.filePath(QStringLiteral("dp.csv"));
    const QString cliCsv = dir.filePath(QStringLiteral("cli.csv"));
    script.When("discrimination", Is(window),
                [](QWidget* w) { Click(FindByText(w, QStringLiteral("Ekspor..."))); });
    script.When("table dialog", IsA<QFileDialog>(),
                Titled(script, QStringLiteral("Ekspor"), QStringLiteral("kelas-xa.xlsx"), csv));
    script.When(
        "table written", IsA<QMessageBox>(),
        Confirmed(script, QStringLiteral("Ekspor selesai. Hasilnya disimpan di file:\n") + csv));
    script.When("discrimination: back", Is(window),
                [](QWidget* w) { Click(FindByText(w, QStringLiteral("Kembali Ke Menu Utama"))); });
    Click(app.Main.Entry(MenuEntry::DayaPembeda));
    NILARA_VERIFY_SCRIPT(script);
    Run(QStringLiteral(NILARA_CLI),
        {QStringLiteral("export"), kProject, QStringLiteral("--table"),
         QStringLiteral("daya-pembeda"), QStringLiteral("--decimal-separator"), separator,
         QStringLiteral("-o"), cliCsv});
    QVERIFY(!Contents(cliCsv).isEmpty());
    QCOMPARE(Contents(csv), Contents(cliCsv));

    // The whole workbook.
    const QString xlsx = dir.filePath(QStringLiteral("semua.xlsx"));
    script.When(
        "workbook choice", [](QWidget* w) { return IsNamed(w, QStringLiteral("PilihLaporan")); },
        Pick(script, QStringLiteral("Lengkap")));
    script.When("workbook dialog", IsA<QFileDialog>(),
                Titled(script, QStringLiteral("Ekspor"), QStringLiteral("kelas-xa.xlsx"), xlsx));
    script.When(
        "workbook written", IsA<QMessageBox>(),
        Confirmed(script, QStringLiteral("Ekspor selesai. Hasilnya disimpan di file:\n") + xlsx));
    Click(app.Main.Entry(MenuEntry::EksporBukuKerja));
    NILARA_VERIFY_SCRIPT(script);
    QVERIFY(Contents(xlsx).startsWith("PK"));
    const WorkbookNumbers numbers = ReadNumbers(xlsx);
    QCOMPARE(numbers.unreadable, QStringList());
    QVERIFY(numbers.read > 100);
    QVERIFY(numbers.fractions > 10);

    // A folder that does not exist: the error box names the file, no file.
    const QString missing = dir.filePath(QStringLiteral("tidak-ada/laporan.pdf"));
    script.When(
        "report choice, missing folder",
        [](QWidget* w) { return IsNamed(w, QStringLiteral("PilihLaporan")); },
        Pick(script, QStringLiteral("Lengkap")));
    script.When("report dialog again", IsA<QFileDialog>(),
                Choose(script, QStringLiteral("kelas-xa.pdf"), missing));
    script.When("error", IsA<QMessageBox>(), [&](QWidget* w) {
        auto* box = static_cast<QMessageBox*>(w);
        script.Expect(box->text().contains(missing), QStringLiteral("error: ") + box->text());
        box->button(QMessageBox::Ok)->click();
    });
    Click(app.Main.Entry(MenuEntry::LaporanPdf));
    NILARA_VERIFY_SCRIPT(script);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("tidak-ada"))));
}

// "Laporan Ringkas...": the heading asked the first time, typed into its
// dialog and kept; the file dialog proposes the summary's name; the PDF holds
// the heading; the next time goes straight to the file. "Kop Laporan..."
// shows the heading kept.
void ExportFlowTest::theSummaryReportAsksItsHeadingOnce() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    DesktopApp app({S(kProject)});
    ModalScript script;
    script.When("editor", Is(app.Editor.get()),
                [](QWidget* w) { Click(FindByText(w, QStringLiteral("Kembali Ke Menu Utama"))); });
    app.Main.show();
    NILARA_VERIFY_SCRIPT(script);

    const auto isKop = [](QWidget* w) { return IsNamed(w, QStringLiteral("KopLaporan")); };
    const QStringList typed{QStringLiteral("SMA Negeri 1 Bandung"), QStringLiteral("Biologi"),
                            QStringLiteral("XI IPA 2"), QStringLiteral("4 Mei 2026"),
                            QStringLiteral("Bu Sari")};
    const QStringList names{QStringLiteral("ESekolah"), QStringLiteral("EMataPelajaran"),
                            QStringLiteral("EKelas"), QStringLiteral("ETanggalUjian"),
                            QStringLiteral("EGuru")};
    // "Batal": nothing more is asked.
    script.When("heading, cancelled", isKop,
                [](QWidget* w) { Click(w->findChild<QPushButton*>(QStringLiteral("Batal"))); });
    Click(app.Main.Entry(MenuEntry::LaporanRingkas));
    NILARA_VERIFY_SCRIPT(script);
    QVERIFY(app.Objects.Kop.Empty());

    const QString pdf = dir.filePath(QStringLiteral("ringkas.pdf"));
    script.When("heading", isKop, [&](QWidget* w) {
        for (int i = 0; i < names.size(); ++i) {
            auto* edit = w->findChild<QLineEdit*>(names[i]);
            script.Expect(edit && edit->text().isEmpty(), names[i] + QStringLiteral(" not empty"));
            if (!edit) continue;
            edit->setFocus();
            QTest::keyClicks(edit, typed[i]);
        }
        Click(w->findChild<QPushButton*>(QStringLiteral("OK")));
    });
    script.When("summary dialog", IsA<QFileDialog>(),
                Choose(script, QStringLiteral("kelas-xa-ringkas.pdf"), pdf));
    script.When("summary written", IsA<QMessageBox>(),
                Confirmed(script, QStringLiteral("Laporan PDF selesai. Laporannya disimpan di "
                                                 "file:\n") +
                                      pdf));
    Click(app.Main.Entry(MenuEntry::LaporanRingkas));
    NILARA_VERIFY_SCRIPT(script);
    QCOMPARE(Q(app.Objects.Kop.Guru), typed[4]);
    QCOMPARE(PdfPages(pdf), 2);
    const QString text = QString::fromUtf8(
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
    for (const QString& value : typed) QVERIFY2(text.contains(value), qPrintable(value));
    QVERIFY(text.contains(QStringLiteral("Saran")));

    // Asked once: straight to the file the next time.
    const QString again = dir.filePath(QStringLiteral("lagi.pdf"));
    script.When("summary dialog again", IsA<QFileDialog>(),
                Choose(script, QStringLiteral("kelas-xa-ringkas.pdf"), again));
    script.When("summary written again", IsA<QMessageBox>(),
                Confirmed(script, QStringLiteral("Laporan PDF selesai. Laporannya disimpan di "
                                                 "file:\n") +
                                      again));
    Click(app.Main.Entry(MenuEntry::LaporanRingkas));
    NILARA_VERIFY_SCRIPT(script);
    QCOMPARE(PdfPages(again), 2);

    // "Kop Laporan..." shows what is kept.
    script.When("heading kept", isKop, [&](QWidget* w) {
        for (int i = 0; i < names.size(); ++i) {
            auto* edit = w->findChild<QLineEdit*>(names[i]);
            script.Expect(edit && edit->text() == typed[i], names[i]);
        }
        Click(w->findChild<QPushButton*>(QStringLiteral("Batal")));
    });
    Click(app.Main.Entry(MenuEntry::KopLaporan));
    NILARA_VERIFY_SCRIPT(script);
}

QTEST_MAIN(ExportFlowTest)
#include "ExportFlowTest.moc"
