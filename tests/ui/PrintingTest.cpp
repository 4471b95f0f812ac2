// Printing hands every preview line to the printer exactly once, in order,
// however many pages it takes, and the same again on the next print.
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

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
};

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

QTEST_MAIN(PrintingTest)
#include "PrintingTest.moc"
