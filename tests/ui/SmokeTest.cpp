// The desktop program starts on the offscreen platform, with and without a
// project file on the command line, and keeps running until it is stopped.
#include <QProcess>
#include <QtTest>

class SmokeTest : public QObject {
    Q_OBJECT
  private slots:
    void startsAndKeepsRunning_data();
    void startsAndKeepsRunning();
};

void SmokeTest::startsAndKeepsRunning_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no file") << QStringList{};
    QTest::newRow("example project")
        << QStringList{QStringLiteral(NILARA_EXAMPLES "/kelas-xa.nlr")};
    // A path with a blank arrives split; the program joins it again.
    QTest::newRow("unreadable file split at a blank")
        << QStringList{QStringLiteral("/nonexistent/a"), QStringLiteral("b.nlr")};
}

void SmokeTest::startsAndKeepsRunning() {
    QFETCH(QStringList, arguments);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(NILARA_GUI), arguments);
    QVERIFY(program.waitForStarted(10000));
    QVERIFY2(!program.waitForFinished(1000),
             qPrintable(QStringLiteral("ended early with %1: %2")
                            .arg(program.exitCode())
                            .arg(QString::fromLocal8Bit(program.readAllStandardError()))));
    QCOMPARE(program.state(), QProcess::Running);
    program.kill();
    QVERIFY(program.waitForFinished(10000));
}

QTEST_GUILESS_MAIN(SmokeTest)
#include "SmokeTest.moc"
