// The preview's lines can be selected with the mouse and the keyboard and
// copied, so a report can be moved into a word processor.
#include <QClipboard>
#include <QScrollBar>
#include <QtTest>

#include "report/ReportText.h"
#include "ui/ReportTextView.h"

using namespace nilara;
using namespace nilara::ui;

class PreviewSelectTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void dragSelectsWholeLines();
    void keyboardSelectsAndCopies();
    void nothingSelectedCopiesNothing();

  private:
    ReportText text_;
};

void PreviewSelectTest::init() {
    text_.Clear();
    for (int i = 0; i < 300; ++i)
        text_.Add(i % 10 == 5 ? std::string() : "baris " + std::to_string(i) + " \xc3\xa9");
    QApplication::clipboard()->clear();
}

namespace {

QPoint AtLine(const ReportTextView& view, int line) {
    const int height = QFontMetrics(view.font()).lineSpacing();
    return QPoint(30, (line - view.verticalScrollBar()->value()) * height + height / 2);
}

}  // namespace

void PreviewSelectTest::dragSelectsWholeLines() {
    ReportTextView view(text_);
    view.resize(600, 400);
    view.show();
    view.Reload();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QWidget* area = view.viewport();
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, AtLine(view, 3));
    QMouseEvent move(QEvent::MouseMove, AtLine(view, 6), area->mapToGlobal(AtLine(view, 6)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &move);
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, AtLine(view, 6));
    QVERIFY(view.HasSelection());
    QCOMPARE(view.SelectionFirst(), 3);
    QCOMPARE(view.SelectionLast(), 6);
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("baris 3 \u00e9\nbaris 4 \u00e9\n\nbaris 6 \u00e9\n"));

    // Shift extends from there, also past the lines in view.
    QTest::keyClick(&view, Qt::Key_PageDown, Qt::ShiftModifier);
    QVERIFY(view.SelectionLast() > 6);
    QTest::keyClick(&view, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(view.SelectionFirst(), 3);
    QCOMPARE(view.SelectionLast(), 299);
    const int visible = view.viewport()->height() / QFontMetrics(view.font()).lineSpacing();
    QVERIFY(view.verticalScrollBar()->value() + visible > 299);  // the last line is in view
}

void PreviewSelectTest::keyboardSelectsAndCopies() {
    ReportTextView view(text_);
    view.resize(600, 400);
    view.show();
    view.Reload();
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 301);  // every line ends in a break
    QCOMPARE(lines.first(), QStringLiteral("baris 0 \u00e9"));
    QCOMPARE(lines.at(299), QStringLiteral("baris 299 \u00e9"));

    // From nothing selected: the first Shift+Down takes the top line, the
    // next ones add a line each.
    view.Reload();
    QVERIFY(!view.HasSelection());
    for (int i = 0; i < 3; ++i) QTest::keyClick(&view, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(view.SelectionFirst(), 0);
    QCOMPARE(view.SelectionLast(), 2);
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("baris 0 \u00e9\nbaris 1 \u00e9\nbaris 2 \u00e9\n"));
}

void PreviewSelectTest::nothingSelectedCopiesNothing() {
    ReportTextView view(text_);
    view.resize(600, 400);
    view.show();
    view.Reload();
    QApplication::clipboard()->setText(QStringLiteral("sebelumnya"));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, AtLine(view, 2));
    QVERIFY(!view.HasSelection());
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("sebelumnya"));
}

QTEST_MAIN(PreviewSelectTest)
#include "PreviewSelectTest.moc"
