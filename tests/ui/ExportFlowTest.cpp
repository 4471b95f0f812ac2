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

}  // namespace

class ExportFlowTest : public QObject {
    Q_OBJECT
  private slots:
    void everyExportAsTheCliWritesIt();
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
    const QString pdf = dir.filePath(QStringLiteral("laporan.pdf"));
    const QString cliPdf = dir.filePath(QStringLiteral("cli.pdf"));
    script.When("report dialog", IsA<QFileDialog>(),
                Titled(script, QStringLiteral("Laporan PDF"), QStringLiteral("kelas-xa.pdf"), pdf));
    script.When("report written", IsA<QMessageBox>(),
                Confirmed(script, QStringLiteral("Laporan PDF selesai. Laporannya disimpan di "
                                                 "file:\n") +
                                      pdf));
    Click(app.Main.Entry(MenuEntry::LaporanPdf));
    NILARA_VERIFY_SCRIPT(script);
    Run(QStringLiteral(NILARA_CLI), {QStringLiteral("report"), kProject, QStringLiteral("--pdf"),
                                     cliPdf, QStringLiteral("--decimal-separator"), separator});
    const QByteArray text = Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(text.contains("SKOR DATA DIBOBOT"));
    QVERIFY(text.contains("Peta Tingkat Kesukaran"));
    QCOMPARE(text, Run(QStringLiteral("pdftotext"), {cliPdf, QStringLiteral("-")}));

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

QTEST_MAIN(ExportFlowTest)
#include "ExportFlowTest.moc"
