// Printing hands every preview line to the printer exactly once, in order,
// however many pages it takes, and the same again on the next print; the
// text keeps clear of the paper's edge, and a report's title block is never
// left at the foot of a page. The PDF is read back with pdftotext.
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "render/ReportPainter.h"
#include "render/ReportPdf.h"
#include "report/ReportText.h"
#include "ui/Printing.h"
#include "views/FormMemoCetak.h"

using namespace nilara;

class PrintingTest : public QObject {
    Q_OBJECT
  private slots:
    void printsEveryLine_data();
    void printsEveryLine();
    void noSourcePrintsNothing();
    void pagesKeepMarginsOrderAndTitleBlocks();
    void pdfReportPagesAreCountedAsWritten();
};

namespace {

// pdftotext's output for the PDF, or an empty string when it failed.
QString PdfText(const QStringList& options, const QString& pdf) {
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), options + QStringList{pdf, QStringLiteral("-")});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0) return {};
    return QString::fromUtf8(tool.readAllStandardOutput());
}

}  // namespace

void PrintingTest::printsEveryLine_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("manyPages");
    QTest::newRow("empty preview") << 0 << false;
    QTest::newRow("one line") << 1 << false;
    QTest::newRow("one page") << 40 << false;
    QTest::newRow("several pages") << 500 << true;
}

void PrintingTest::printsEveryLine() {
    QFETCH(int, lines);
    QFETCH(bool, manyPages);
    ReportText text;
    for (int i = 0; i < lines; ++i)
        text.Add(i % 7 == 3 ? std::string() : "baris " + std::to_string(i + 1) + " \xc3\xa9");
    TdmCetak source;
    source.SourceMemo = &text;

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QByteArray firstPdf;
    for (int run = 0; run < 2; ++run) {
        const QString pdf = dir.filePath(QStringLiteral("cetak%1.pdf").arg(run));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QCOMPARE(ui::PrintLines(printer, source), lines);
        QCOMPARE(source.RowIndex, lines);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        const int pages = content.count("/Type /Page\n") + content.count("/Type /Page\r") +
                          content.count("/Type /Page ") + content.count("/Type /Page/");
        QVERIFY2(manyPages ? pages > 1 : pages == 1, qPrintable(QString::number(pages)));
        if (run == 0)
            firstPdf = content;
        else
            QCOMPARE(content.size(), firstPdf.size());  // the same rows both times
    }
}

void PrintingTest::noSourcePrintsNothing() {
    QTemporaryDir dir;
    TdmCetak source;  // no preview attached
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("kosong.pdf")));
    QCOMPARE(ui::PrintLines(printer, source), 0);
    QCOMPARE(source.RowIndex, 0);
}

void PrintingTest::pagesKeepMarginsOrderAndTitleBlocks() {
    // Reports of different lengths, as the all-analyses preview holds them.
    ReportText text;
    QStringList expected;
    auto add = [&](const QString& line) {
        text.Add(line.toStdString());
        if (!line.isEmpty()) expected << line.simplified();
    };
    for (int report = 1; report <= 20; ++report) {
        add(QStringLiteral("LAPORAN %1").arg(report));
        add(QStringLiteral("=========="));
        add(QString());
        add(QStringLiteral("Rata2= %1,50").arg(report));
        add(QStringLiteral("Nama berkas: UJIAN.NLR"));
        add(QString());
        add(QStringLiteral(" No  Kode/Nama  Skor"));
        for (int row = 1; row <= (report * 13) % 29 + 1; ++row)
            add(QStringLiteral("%1  Peserta-%2-%1  %3").arg(row).arg(report).arg(row % 10));
        for (int i = 0; i < 3; ++i) add(QString());
    }
    TdmCetak source;
    source.SourceMemo = &text;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("laporan.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);  // too close
    QCOMPARE(ui::PrintLines(printer, source), text.Count());

    // Every word at least 15 mm (42.5 pt) inside the A4 page (595 x 842 pt).
    const QString boxes = PdfText({QStringLiteral("-bbox")}, pdf);
    QVERIFY2(!boxes.isEmpty(), "pdftotext (Debian poppler-utils) failed");
    const QRegularExpression word(QStringLiteral(
        "xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\""));
    int words = 0;
    for (auto it = word.globalMatch(boxes); it.hasNext(); ++words) {
        const auto m = it.next();
        QVERIFY2(m.captured(1).toDouble() >= 42.5 && m.captured(2).toDouble() >= 42.5 &&
                     m.captured(3).toDouble() <= 595 - 42.5 &&
                     m.captured(4).toDouble() <= 842 - 42.5,
                 qPrintable(m.captured(0)));
    }
    QVERIFY(words > 100);

    // The lines in order across the pages, and no page ending in a title.
    const QStringList pages =
        PdfText({QStringLiteral("-layout")}, pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QVERIFY(pages.size() > 2);
    QStringList printed;
    for (const QString& page : pages) {
        QStringList lines;
        for (const QString& line : page.split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty()) lines << line.simplified();
        QVERIFY(!lines.isEmpty());
        QVERIFY2(lines.last().startsWith(QStringLiteral("Halaman ")), qPrintable(lines.last()));
        lines.removeLast();
        if (lines.isEmpty()) continue;
        const QString& last = lines.last();
        QVERIFY2(!last.startsWith(QStringLiteral("LAPORAN")) &&
                     !last.startsWith(QLatin1Char('=')) &&
                     !last.startsWith(QStringLiteral("Rata2")) &&
                     !last.startsWith(QStringLiteral("Nama berkas")) &&
                     !last.startsWith(QStringLiteral("No Kode")),
                 qPrintable(QStringLiteral("page ends in a title block: ") + last));
        printed << lines;
    }
    QCOMPARE(printed, expected);
}

// The pages the choice before the PDF report names are the pages written:
// reports of many lengths, some of whose title blocks go to the next page
// with their table (which a count of lines alone would miss), each counted
// and then written and read back with pdfinfo.
void PrintingTest::pdfReportPagesAreCountedAsWritten() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The lines of a PDF report page, to tell the counts apart from a count
    // of lines alone: the report's A4 page, 15 mm margins, 96 dpi.
    QPdfWriter probe(dir.filePath(QStringLiteral("probe.pdf")));
    probe.setResolution(96);
    probe.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    const int pageLines = ReportLinesPerPage(probe, probe.height());
    QVERIFY(pageLines > 20);

    // A run of lines, then a report whose title block starts `room` lines
    // before the foot of the first page; the text is one line short of two
    // full pages.
    int moreThanLines = 0;
    for (int room = 1; room <= 12; ++room) {
        ReportText text;
        for (int i = 0; i < pageLines - room - 1; ++i) text.Add("baris " + std::to_string(i + 1));
        text.Add("");
        for (const char* line : {"LAPORAN", "=======", "", "Rata2= 2,50", "Nama berkas: UJIAN.NLR",
                                 "", " No  Nama  Skor"})
            text.Add(line);
        for (int row = 1; text.Count() < 2 * pageLines - 1; ++row)
            text.Add(std::to_string(row) + "  Peserta " + std::to_string(row) + "  3");
        const QString pdf = dir.filePath(QStringLiteral("r%1.pdf").arg(room));
        const ReportCharts charts;  // the histogram and the map, without plots
        const int counted = ReportPdfPages(text, charts);
        SaveReportPdf(text, charts, ',', pdf.toStdString());
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY(info.waitForFinished(30000));
        const QRegularExpressionMatch pages =
            QRegularExpression(QStringLiteral("\\nPages:\\s+(\\d+)"))
                .match(QString::fromUtf8(info.readAllStandardOutput()));
        QVERIFY2(pages.hasMatch(), "pdfinfo (Debian poppler-utils) failed");
        QCOMPARE(counted, pages.captured(1).toInt());
        moreThanLines += counted > (text.Count() + pageLines - 1) / pageLines + 2;
    }
    QVERIFY(moreThanLines > 0);
}

QTEST_MAIN(PrintingTest)
#include "PrintingTest.moc"
