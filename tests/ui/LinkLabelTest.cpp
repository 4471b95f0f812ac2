// A link turns red under the mouse and navy again when the mouse leaves,
// also when its click hid the window before the mouse could leave.
#include <QtTest>

#include "ui/LinkLabel.h"

using namespace nilara::ui;

class LinkLabelTest : public QObject {
    Q_OBJECT
  private slots:
    void hoverColourEndsWithTheWindow();
};

void LinkLabelTest::hoverColourEndsWithTheWindow() {
    QWidget window;
    auto* link = new LinkLabel(QStringLiteral("Kembali Ke Menu Utama"), 13, &window);
    window.resize(400, 300);
    link->move(150, 150);  // away from the pointer
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString navy = link->styleSheet();
    QVERIFY(navy.contains(QStringLiteral("#000080")));

    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), link->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(link, &enter);
    QVERIFY(link->styleSheet().contains(QStringLiteral("#ff0000")));

    window.hide();  // as "Kembali Ke Menu Utama" does
    window.show();
    QCOMPARE(link->styleSheet(), navy);
}

QTEST_MAIN(LinkLabelTest)
#include "LinkLabelTest.moc"
