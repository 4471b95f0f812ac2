// The KD windows on screen: "Ketuntasan Siswa" sorted from its order box
// with the cells below the KKM red, and "Kisi-kisi / KD..." refusing a
// broken map with its message and keeping a good one.
#include <QComboBox>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "UiTestSupport.h"
#include "ui/Colors.h"
#include "ui/DesktopApp.h"
#include "ui/GridView.h"
#include "ui/ResultWindow.h"

using namespace nilara;
using namespace nilara::ui;
using namespace nilara::ui::test;

namespace {

// Key "abc": Wati 111, budi 110, Citra 000, Ani 101.
QByteArray Project() {
    QByteArray subjects;
    for (const char* s : {"Wati:abc", "budi:aba", "Citra:dda", "Ani:adc"}) {
        const QByteArray pair(s);
        subjects += "<Subyek><Nama>" + pair.left(pair.indexOf(':')) + "</Nama><Jwb>" +
                    pair.mid(pair.indexOf(':') + 1) + "</Jwb></Subyek>";
    }
    return "<?xml version=\"1.0\"?><NILARA file_version=\"4.0.1\"><Data_Mentah><Kunci>abc"
           "</Kunci><JumSubyek>4</JumSubyek><JumButir>3</JumButir><JumPilihan>4</JumPilihan>"
           "<IsNeedRecalc>-1</IsNeedRecalc><Jawaban><JumItem>4</JumItem>" +
           subjects +
           "</Jawaban></Data_Mentah><Data_Skor><Rata2>0</Rata2><SD>0</SD>"
           "<IsUrutkanBerdSkor>0</IsUrutkanBerdSkor><JumButir>0</JumButir><BobotBetul>1"
           "</BobotBetul><BobotSalah>0</BobotSalah><Skor><JumItem>0</JumItem></Skor></Data_Skor>"
           "</NILARA>";
}

bool OpenShown(DesktopApp& app) {
    ModalScript script;
    script.When("editor after opening", Is(app.Editor.get()), [](QWidget* w) { w->close(); });
    app.Main.show();
    return QTest::qWaitForWindowExposed(&app.Main) &&
           QTest::qWaitFor([&] { return script.Done(); }, 30000) && script.Errors.isEmpty();
}

}  // namespace

class KdWindowsTest : public QObject {
    Q_OBJECT
  private slots:
    void ketuntasanSortsFromItsBoxAndColoursTheCellsBelowTheKkm();
    void kisiKisiRefusesABrokenMapAndKeepsAGoodOne();
};

void KdWindowsTest::ketuntasanSortsFromItsBoxAndColoursTheCellsBelowTheKkm() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kd.nlr"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(Project()) > 0);
    file.close();
    DesktopApp app({S(path)});
    QVERIFY(OpenShown(app));
    app.Objects.PetaKd.Baris = {{1, "3.1", "Bilangan"}, {2, "3.1", ""}, {3, "3.2", "Aljabar"}};
    app.Objects.PetaKd.Kkm = 60;
    const QString decimal(QChar::fromLatin1(app.Objects.Global.DecimalSeparator));

    ResultWindow* window = app.WindowOf(app.Logic.Results.KetuntasanSiswa);
    ModalScript script;
    script.When("ketuntasan", Is(window), [&](QWidget*) {
        auto* order = window->findChild<QComboBox*>(QStringLiteral("Urutan"));
        QAbstractItemModel* model = window->Grids().at(0)->model();
        const auto text = [&](int row, int col) {
            return model->index(row, col).data().toString();
        };
        const auto red = [&](int row, int col) {
            return model->index(row, col).data(Qt::BackgroundRole).value<QColor>() ==
                   ToQColor(colors::kRed);
        };
        // Columns: Nama, Nilai, Tuntas, 3.1 (%), 3.2 (%), KD belum tuntas.
        script.Expect(order && order->count() == 4, QStringLiteral("order box"));
        if (!order) {
            window->close();
            return;
        }
        script.Expect(text(0, 0) == QStringLiteral("Wati"), text(0, 0));
        order->setFocus();
        QTest::keyClick(order, Qt::Key_Down);  // by name, whatever its case
        QStringList names;
        for (int r = 0; r < 4; ++r) names << text(r, 0);
        script.Expect(names == QStringList({"Ani", "budi", "Citra", "Wati"}), names.join(','));
        script.Expect(text(0, 1) == QStringLiteral("66") + decimal + QStringLiteral("67"),
                      text(0, 1));
        script.Expect(red(0, 3) && !red(0, 4) && !red(0, 1), QStringLiteral("Ani's colours"));
        script.Expect(red(2, 1) && red(2, 2) && red(2, 3) && red(2, 4),
                      QStringLiteral("Citra's colours"));
        QTest::keyClick(order, Qt::Key_Down);  // by nilai
        script.Expect(text(3, 0) == QStringLiteral("Citra"), text(3, 0));
        QTest::keyClick(order, Qt::Key_Down);  // by the KDs not reached
        script.Expect(text(0, 0) == QStringLiteral("Citra") && red(0, 1), text(0, 0));
        window->close();
    });
    QTimer::singleShot(0, [&] { Click(app.Main.Entry(MenuEntry::KetuntasanSiswa)); });
    NILARA_VERIFY_SCRIPT(script);
}

void KdWindowsTest::kisiKisiRefusesABrokenMapAndKeepsAGoodOne() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kd.nlr"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(Project()) > 0);
    file.close();
    DesktopApp app({S(path)});
    QVERIFY(OpenShown(app));

    const auto isKisi = [](QWidget* w) { return w->objectName() == QStringLiteral("KisiKisi"); };
    QTableWidget* table = nullptr;
    ModalScript script;
    script.When("kisi-kisi, a name without its code", isKisi, [&](QWidget* w) {
        table = w->findChild<QTableWidget*>(QStringLiteral("PetaKd"));
        script.Expect(table && table->rowCount() == 3, QStringLiteral("one row per item"));
        if (!table) {
            w->close();
            return;
        }
        table->setItem(1, 1, new QTableWidgetItem(QStringLiteral("Bilangan")));
        Click(w->findChild<QPushButton*>(QStringLiteral("OK")));
    });
    script.When("the refusal", IsA<QMessageBox>(), [&](QWidget* w) {
        const QString shown = static_cast<QMessageBox*>(w)->text();
        script.Expect(shown == Q(ShownMessage("Peta KD baris 3: kode KD kosong")), shown);
        static_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
    });
    script.When("kisi-kisi, still open", isKisi, [&](QWidget* w) {
        table->setItem(1, 0, new QTableWidgetItem(QStringLiteral("3.1")));
        Click(w->findChild<QPushButton*>(QStringLiteral("OK")));
    });
    QTimer::singleShot(0, [&] { Click(app.Main.Entry(MenuEntry::KisiKisi)); });
    NILARA_VERIFY_SCRIPT(script);
    QCOMPARE(app.Objects.PetaKd.Baris.size(), size_t(1));
    QCOMPARE(app.Objects.PetaKd.Baris[0].Butir, 2);
    QCOMPARE(app.Objects.PetaKd.Baris[0].Nama, std::string("Bilangan"));
    QVERIFY(app.Logic.Session.HasUnsavedChanges());
}

QTEST_MAIN(KdWindowsTest)
#include "KdWindowsTest.moc"
