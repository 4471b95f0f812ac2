// Qt's own file and print dialogs speak Indonesian on an Indonesian desktop
// (the run under LC_ALL=id_ID.UTF-8) and stay as Qt ships them under the C
// locale. The texts are read off the dialogs' widgets.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include "UiTestSupport.h"
#include "ui/QtTranslation.h"

using namespace nilara::ui;

namespace {

QPushButton* ButtonWithRole(QWidget* dialog, QDialogButtonBox::ButtonRole role) {
    auto* box = dialog->findChild<QDialogButtonBox*>();
    if (!box) return nullptr;
    for (QAbstractButton* button : box->buttons())
        if (box->buttonRole(button) == role) return qobject_cast<QPushButton*>(button);
    return nullptr;
}

QString WidgetText(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->title();
    if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->currentText();
    return QString();
}

// What the user reads at `where` without accelerator marks: "title", the
// "accept"/"reject" button, "tip:NAME" for a tool tip, "header" for the file
// list's first column, or the text of the child widget of that object name.
QString ShownText(QWidget* dialog, const QString& where) {
    QString text = QStringLiteral("<no %1>").arg(where);
    QWidget* child = dialog->findChild<QWidget*>(where.section(QLatin1Char(':'), -1));
    if (where == QLatin1String("title")) {
        text = dialog->windowTitle();
    } else if (where == QLatin1String("accept") || where == QLatin1String("reject")) {
        QPushButton* button =
            ButtonWithRole(dialog, where == QLatin1String("accept") ? QDialogButtonBox::AcceptRole
                                                                    : QDialogButtonBox::RejectRole);
        if (button) text = button->text();
    } else if (where == QLatin1String("header")) {
        if (auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView")))
            text = view->model()->headerData(0, Qt::Horizontal).toString();
    } else if (where.startsWith(QLatin1String("tip:"))) {
        if (child) text = child->toolTip();
    } else if (child) {
        text = WidgetText(child);
    }
    return text.remove(QLatin1Char('&'));
}

// Waits until the window has taken the size its texts need: on X11 the
// options part and longer texts resize the window only after a round trip.
void WaitForSize(QWidget* dialog) {
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QTRY_VERIFY(dialog->width() >= dialog->minimumSizeHint().width());
}

// One case: the text at `where` in Indonesian and in Qt's English.
void Row(const char* name, const char* where, const char* indonesian, const char* english) {
    QTest::newRow(name) << QString::fromUtf8(where) << QString::fromUtf8(indonesian)
                        << QString::fromUtf8(english);
}

}  // namespace

class QtTranslationTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void fileDialog_data();
    void fileDialog();
    void printDialog_data();
    void printDialog();

  private:
    void AddColumns();
    void Check(QWidget* dialog);

    bool indonesian_ = false;
};

void QtTranslationTest::initTestCase() {
    const QLocale::Language language = QLocale::system().language();
    // The run under the made locale must really be Indonesian, or it proves nothing.
    if (qgetenv("NILARA_EXPECT_LOCALE").startsWith("id_ID"))
        QCOMPARE(language, QLocale::Indonesian);
    if (language != QLocale::Indonesian && language != QLocale::C)
        QSKIP("another language: its texts come from the system's Qt translation, if any");
    indonesian_ = language == QLocale::Indonesian;
    QCOMPARE(InstallQtTranslation(*qApp), indonesian_);
}

void QtTranslationTest::AddColumns() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("indonesian");
    QTest::addColumn<QString>("english");
}

void QtTranslationTest::Check(QWidget* dialog) {
    QFETCH(QString, where);
    QFETCH(QString, indonesian);
    QFETCH(QString, english);
    QCOMPARE(ShownText(dialog, where), indonesian_ ? indonesian : english);
}

void QtTranslationTest::fileDialog_data() {
    AddColumns();
    Row("title", "title", "Simpan Sebagai", "Save As");
    Row("look in", "lookInLabel", "Cari di:", "Look in:");
    Row("file name", "fileNameLabel", "Nama berkas:", "File name:");
    Row("file type", "fileTypeLabel", "Jenis berkas:", "Files of type:");
    Row("save", "accept", "Simpan", "Save");
    Row("cancel", "reject", "Batal", "Cancel");
    Row("new folder", "tip:newFolderButton", "Buat Folder Baru", "Create New Folder");
    Row("name column", "header", "Nama", "Name");
}

void QtTranslationTest::fileDialog() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFileDialog dialog(nullptr, QString(), dir.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("Proyek Nilara (*.nlr)"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    WaitForSize(&dialog);
    Check(&dialog);
    test::SaveShot(dialog.grab(), QStringLiteral("file-dialog"));
}

void QtTranslationTest::printDialog_data() {
    AddColumns();
    Row("title", "title", "Cetak", "Print");
    Row("printer", "printerGroup", "Pencetak", "Printer");
    Row("pdf", "printers", "Cetak ke Berkas (PDF)", "Print to File (PDF)");
    Row("properties", "properties", "Properti", "Properties");
    Row("output file", "lOutput", "Berkas keluaran:", "Output file:");
    Row("range", "gbPrintRange", "Rentang cetak", "Print range");
    Row("all", "printAll", "Semua halaman", "Print all");
    Row("from", "printRange", "Halaman dari", "Pages from");
    Row("collate", "collate", "Susun", "Collate");
    Row("reverse", "reverse", "Urutan terbalik", "Reverse");
    Row("print", "accept", "Cetak", "Print");
    Row("cancel", "reject", "Batal", "Cancel");
}

void QtTranslationTest::printDialog() {
    // A PDF printer, so that no printer has to be installed.
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QDir::temp().filePath(QStringLiteral("nilara-print.pdf")));
    QPrintDialog dialog(&printer);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Open the options part (copies, print range) as a user would.
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text().endsWith(QLatin1String(">>"))) button->click();
    QTRY_VERIFY(dialog.findChild<QWidget*>(QStringLiteral("gbPrintRange"))->isVisible());
    WaitForSize(&dialog);
    Check(&dialog);
    test::SaveShot(dialog.grab(), QStringLiteral("print-dialog"));
}

QTEST_MAIN(QtTranslationTest)
#include "QtTranslationTest.moc"
