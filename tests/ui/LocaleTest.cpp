// Number text and project files do not depend on the process's locale. A
// QApplication sets the C library's locale from the environment, so under
// an Indonesian desktop (decimal comma) printf-style formatting would write
// "7,69" into project files. Run with LC_ALL=id_ID.UTF-8 (and
// NILARA_EXPECT_LOCALE naming it) this checks what our users get.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <clocale>
#include <limits>

#include "core/NumberText.h"
#include "workflow/AnalysisWorkflow.h"
#include "workflow/AppObjects.h"
#include "workflow/ProjectWorkflow.h"

using namespace nilara;

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

}  // namespace

class LocaleTest : public QObject {
    Q_OBJECT
  private slots:
    void runsUnderTheExpectedLocale();
    void numberText_data();
    void numberText();
    void parsingIgnoresTheLocale();
    void savedProjectsEqualTheCLocale();
};

void LocaleTest::runsUnderTheExpectedLocale() {
    const QByteArray expected = qgetenv("NILARA_EXPECT_LOCALE");
    if (expected.isEmpty()) QSKIP("run in the environment's locale");
    // The locale must really be in force, or this run proves nothing.
    QCOMPARE(QByteArray(std::setlocale(LC_NUMERIC, nullptr)), expected);
    QCOMPARE(QByteArray(std::localeconv()->decimal_point), QByteArray(","));
}

void LocaleTest::numberText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    auto fixed = [](long double v, int w, int d, char sep) {
        return QString::fromStdString(FormatFixed(v, w, d, sep));
    };
    auto general = [](long double v, char sep) {
        return QString::fromStdString(FormatGeneral(v, sep));
    };
    QTest::newRow("fixed, point") << fixed(7.69948383218325L, 4, 2, '.') << "7.70";
    QTest::newRow("fixed, comma") << fixed(7.69948383218325L, 4, 2, ',') << "7,70";
    QTest::newRow("fixed, half away") << fixed(-3.125L, 4, 2, ',') << "-3,13";
    QTest::newRow("fixed, percent") << fixed(100.0L / 2.2L, 6, 2, ',') << " 45,45";
    QTest::newRow("fixed, no decimals") << fixed(2.5L, 4, 0, ',') << "   3";
    QTest::newRow("fixed, negative near zero") << fixed(-0.000129L, 6, 3, ',') << "-0,000";
    QTest::newRow("fixed, NaN") << fixed(nan, 6, 3, ',') << "   NAN";
    QTest::newRow("general, point") << general(7.69948383218325L, '.') << "7.69948383218325";
    QTest::newRow("general, comma") << general(0.125L, ',') << "0,125";
    QTest::newRow("general, exponent") << general(2.5e-5L, '.') << "2.5E-5";
    QTest::newRow("general, large") << general(1.5e20L, ',') << "1,5E20";
    QTest::newRow("general, NaN") << general(nan, ',') << "NAN";
}

void LocaleTest::numberText() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void LocaleTest::parsingIgnoresTheLocale() {
    long double value = 0;
    QVERIFY(ParseDecimal("7.69948383218325", value));
    QCOMPARE(static_cast<double>(value), 7.69948383218325);
    QVERIFY(ParseDecimal("2.5E-5", value));
    QCOMPARE(static_cast<double>(value), 2.5e-5);
    QVERIFY(!ParseDecimal("7,5", value));
}

// The example, opened and saved here, then opened and saved again, gives the
// bytes the program writes in the C locale; and so does a rescoring with
// weights, compared with nilara-cli run in the C locale.
void LocaleTest::savedProjectsEqualTheCLocale() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString example = QStringLiteral(NILARA_EXAMPLES "/kelas-xa.nlr");
    const QString first = dir.filePath(QStringLiteral("a.nlr"));
    const QString second = dir.filePath(QStringLiteral("b.nlr"));
    {
        AppObjects app;
        OpenProject(app, example.toStdString());
        SaveProjectTo(app, first.toStdString());
    }
    {
        AppObjects app;
        OpenProject(app, first.toStdString());
        SaveProjectTo(app, second.toStdString());
    }
    const QByteArray original = ReadAll(example);
    QVERIFY(original.contains("<SD>7.69948383218325</SD>"));
    QCOMPARE(ReadAll(first), original);
    QCOMPARE(ReadAll(second), original);

    const QString weighted = dir.filePath(QStringLiteral("bobot.nlr"));
    {
        AppObjects app;
        OpenProject(app, example.toStdString());
        RescoreFromAnswers(app);
        app.Skor.BobotBetul = 4;
        app.Skor.BobotSalah = -1;
        app.Skor.ApplyWeights(app.Mentah.JumSubyek);
        SaveProjectTo(app, weighted.toStdString());
    }
    const QString fromCli = dir.filePath(QStringLiteral("cli.nlr"));
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    cli.setProcessEnvironment(environment);
    cli.start(QStringLiteral(NILARA_CLI),
              {QStringLiteral("rescore"), example, QStringLiteral("-o"), fromCli,
               QStringLiteral("--weights"), QStringLiteral("4,-1")});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    QCOMPARE(ReadAll(weighted), ReadAll(fromCli));
}

QTEST_MAIN(LocaleTest)
#include "LocaleTest.moc"
