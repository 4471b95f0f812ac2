// The import wizard reads a large file and codes its answers behind the
// progress dialog: "Batal" while reading or coding leaves the wizard (its
// choices, preview, summary and problems) and the open project as they were;
// a finished import, chosen or dropped, is the one nilara-cli makes.
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include "UiTestSupport.h"
#include "core/DataMentah.h"
#include "ui/Colors.h"
#include "ui/DesktopApp.h"
#include "ui/ImportWizard.h"
#include "ui/ProgressDialog.h"
#include "views/FormImporData.h"
#include "workflow/ProjectWorkflow.h"

using namespace nilara;
using namespace nilara::ui;
using namespace nilara::ui::test;

namespace {

// A teacher's sheet: Nama and `items` items, a KUNCI row, `rows` subjects;
// with `invalid` one cell that is not an answer.
QString WriteSheet(const QTemporaryDir& dir, const QString& name, int rows, int items,
                   bool invalid) {
    // Builds the CSV in memory. With `items` = 3 the header is "Nama,1,2,3" and the KUNCI row is
    // ",A,B,C": key letters cycle through ABCDE by item index.
    QByteArray text = "Nama";
    for (int i = 1; i <= items; ++i) text += ',' + QByteArray::number(i);
    text += "\nKUNCI";
    for (int i = 0; i < items; ++i) text += QByteArray(",") + "ABCDE"[i % 5];
    text += '\n';
    for (int r = 0; r < rows; ++r) {
        text += "Peserta " + QByteArray::number(r);
        for (int i = 0; i < items; ++i) {
            text += ',';
            // The one bad cell sits in the middle row at the second item (row 150 of 300). Any
            // other cell is blank when (r + i) % 7 == 6 (r = 0, i = 6, say). Otherwise it gets
            // letter (r * 3 + i) % 5, so r = 1, i = 0 gives D.
            if (invalid && r == rows / 2 && i == 1)
                text += "x?";
            else if ((r + i) % 7 != 6)  // else a blank
                text += "ABCDE"[(r * 3 + i) % 5];
        }
        text += '\n';
    }
    const QString path = dir.filePath(name);
    QFile file(path);
    // An empty path means the sheet could not be written; callers check isEmpty before using it.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return {};
    return path;
}

// Everything the wizard shows and its logic holds.
QStringList WizardState(QWidget* wizard, const TFImporData& logic) {
    // Flattens every edit text, combo choice, spin value, list entry and label of the wizard, then
    // the logic's fields, into one list. Any difference before and after an action shows up as
    // unequal lists.
    QStringList out;
    for (QLineEdit* edit : wizard->findChildren<QLineEdit*>()) out << edit->text();
    for (QComboBox* list : wizard->findChildren<QComboBox*>()) out << list->currentText();
    for (QSpinBox* spin : wizard->findChildren<QSpinBox*>()) out << QString::number(spin->value());
    for (QListWidget* list : wizard->findChildren<QListWidget*>())
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    for (QLabel* label : wizard->findChildren<QLabel*>()) out << label->text();
    // Forms is reduced to whether it holds a value, and the enums to their integer values.
    out << Q(logic.Path) << Q(logic.MapPath) << QString::number(logic.Options.Forms.has_value())
        << Q(logic.Error) << QString::number(logic.Ready())
        << QString::number(logic.Report.Subjects) << QString::number(logic.Options.Options)
        << QString::number(static_cast<int>(logic.Options.Kind))
        << QString::number(static_cast<int>(logic.Options.Invalid));
    // Each preview cell adds its text and its background in hex. Cell and Style take the column
    // first.
    for (int r = 0; r < logic.Preview.RowCount(); ++r)
        for (int c = 0; c < logic.Preview.ColCount(); ++c)
            out << Q(std::string(logic.Preview.Cell(c, r)))
                << QString::number(logic.Style(c, r).background, 16);
    return out;
}

// The open project's file name and answers.
QStringList ProjectState(const DesktopApp& app) {
    // The project file name, the key, the modified flag, then one "Nama=Jwb" entry per subject. An
    // import that touched the project would change at least one of these.
    const TDataMentah& raw = app.Objects.Mentah;
    QStringList out{Q(app.Objects.Global.FileName), Q(raw.Kunci),
                    QString::number(raw.IsModified())};
    for (int i = 0; i < raw.Count(); ++i)
        out << Q(std::string(raw.Items(i).Nama)) + QLatin1Char('=') +
                   Q(std::string(raw.Items(i).Jwb));
    return out;
}

// The dialog's progress passed on to the work; once the work tells the
// stage `stopAt`, "Batal" of the dialog is pressed (the work waits for it).
class BatalAtStage : public Progress {
  public:
    // Holds references: the shown progress and the `pressed` flag must outlive this object, as
    // they do inside the RunLong lambda below.
    BatalAtStage(Progress& shown, const QString& stopAt, bool& pressed)
        : shown_(shown), stopAt_(stopAt), pressed_(pressed) {}
    // Forwards each stage to the real dialog first. An empty `stopAt_` never presses, so unarmed
    // runs finish normally.
    void Stage(const std::string& text) override {
        shown_.Stage(text);
        if (stopAt_.isEmpty() || Q(text) != stopAt_) return;
        // BlockingQueuedConnection makes the reporting thread wait until the GUI thread has
        // clicked "Batal". The work's next cancel check therefore always sees the press.
        QMetaObject::invokeMethod(
            qApp,
            [this] {
                // Clicks only when the active modal window is the progress dialog. Otherwise
                // `pressed` stays false and the test reports "Batal not pressed".
                if (auto* dialog =
                        qobject_cast<ProgressDialog*>(QApplication::activeModalWidget())) {
                    dialog->CancelButton()->click();
                    pressed_ = true;
                }
            },
            Qt::BlockingQueuedConnection);
    }
    // Fractions pass straight through; only stages can trigger the press.
    void Done(double fraction) override { shown_.Done(fraction); }

  protected:
    // Turns the dialog's exception-based CheckCancel into the boolean this interface asks for.
    bool CancelRequested() const override {
        try {
            shown_.CheckCancel();
            return false;
        } catch (const Cancelled&) {
            return true;
        }
    }

  private:
    Progress& shown_;
    QString stopAt_;
    bool& pressed_;
};

// Counts the progress dialogs that showed.
class DialogCount : public QObject {
  public:
    // The filter sits on the application, so it sees Show events of every object. It is removed
    // again when the counter goes out of scope.
    DialogCount() { qApp->installEventFilter(this); }
    ~DialogCount() override { qApp->removeEventFilter(this); }
    int Shown = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Returns false so the event is still delivered; the filter only counts.
        if (qobject_cast<ProgressDialog*>(watched) && event->type() == QEvent::Show) ++Shown;
        return false;
    }
};

// A drag enter is sent first. The drop follows only if the target accepted the enter, as with a
// real drag.
void Drop(QWidget* target, const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    if (enter.isAccepted()) QApplication::sendEvent(target, &drop);
}

// A file that cannot be opened reads as empty, so a missing output fails the comparisons below
// instead of throwing.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class LongImportTest : public QObject {
    Q_OBJECT
  private slots:
    void batalLeavesWizardAndProject_data();
    void batalLeavesWizardAndProject();
    void aFinishedImportIsTheCommandLines_data();
    void aFinishedImportIsTheCommandLines();
};

// The action the wizard performs once "Batal" is armed. It is passed through the data table as an
// int.
enum class Action { OpenAnother, ChangeChoice, ChangeReadingChoice, ChooseMap };

// Each row pairs an action with the stage text whose report presses "Batal". The reading rows
// cover actions that read a file again.
void LongImportTest::batalLeavesWizardAndProject_data() {
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("stage");
    const QString reading = QStringLiteral("Membaca berkas...");
    const QString coding = QStringLiteral("Mengode jawaban...");
    QTest::newRow("another file, reading") << int(Action::OpenAnother) << reading;
    QTest::newRow("another file, coding") << int(Action::OpenAnother) << coding;
    QTest::newRow("Isian tidak sah, coding") << int(Action::ChangeChoice) << coding;
    QTest::newRow("Jenis berkas, reading") << int(Action::ChangeReadingChoice) << reading;
    QTest::newRow("Jenis berkas, coding") << int(Action::ChangeReadingChoice) << coding;
    QTest::newRow("Peta paket, coding") << int(Action::ChooseMap) << coding;
}

void LongImportTest::batalLeavesWizardAndProject() {
    QFETCH(int, action);
    QFETCH(QString, stage);
    QTemporaryDir dir;
    // The first sheet has a bad cell, so the wizard opens with a refused cell. The clean second
    // sheet (200 rows, 8 items) lets the retry check Subjects == 200.
    const QString first = WriteSheet(dir, QStringLiteral("pertama.csv"), 300, 12, true);
    const QString second = WriteSheet(dir, QStringLiteral("kedua.csv"), 200, 8, false);
    const QString map = QStringLiteral(NILARA_TEST_DATA "/import/paket-tiga-peta.csv");
    const QString project = dir.filePath(QStringLiteral("kelas.nlr"));
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    QVERIFY(QFile::copy(QStringLiteral(NILARA_EXAMPLES "/kelas-xa.nlr"), project));
    DesktopApp app({});
    // The project is opened before the import so that its state can be compared after the
    // cancelled work.
    app.Logic.Session.Open(S(project));
    const QStringList projectBefore = ProjectState(app);
    TFImporData& logic = app.Logic.Importer;
    // Every pass behind the dialog; "Batal" once armed.
    logic.LongWorkBytes = 0;
    logic.LongWorkCells = 0;
    // `armed` stays false while the initial import loads. Only the action taken inside the wizard
    // is cancelled.
    bool armed = false, pressed = false;
    // Wraps every long work of the importer so its progress passes through BatalAtStage.
    logic.RunLong = [&](const std::function<void(Progress&)>& work) {
        app.Prompts.RunLong(
            [&](Progress& shown) {
                // `armed` is read when each long run starts, so the stop stage applies only to
                // runs begun between the two assignments below.
                BatalAtStage batal(shown, armed ? stage : QString(), pressed);
                work(batal);
            },
            NoProgress());
    };

    ModalScript script;
    // The wizard handler snapshots the state, runs the armed action, and checks that cancelling
    // restored exactly that snapshot.
    script.When("wizard", IsA<ImportWizard>(), [&](QWidget* w) {
        auto* wizard = static_cast<ImportWizard*>(w);
        script.Expect(logic.RejectedCell.has_value(), QStringLiteral("no refused cell"));
        const QStringList before = WizardState(wizard, logic);
        armed = true;
        switch (Action(action)) {
            case Action::OpenAnother:
                wizard->OpenFile(second);
                break;
            case Action::ChangeChoice:
                Click(wizard->BlankButton());
                break;
            case Action::ChangeReadingChoice:
                // ChangeReadingChoice sets the first combo box of the wizard to its second entry.
                wizard->findChildren<QComboBox*>().first()->setCurrentIndex(1);
                break;
            case Action::ChooseMap:
                wizard->SetMapFile(map);
                break;
        }
        armed = false;
        script.Expect(pressed, QStringLiteral("Batal not pressed"));
        const QStringList after = WizardState(wizard, logic);
        script.Expect(after == before, QStringLiteral("the wizard changed: ") +
                                           QStringList(after).join(QLatin1Char('|')).left(300));
        // Not stopped, the same action goes through.
        if (Action(action) == Action::OpenAnother) {
            wizard->OpenFile(second);
            script.Expect(logic.Ready() && logic.Report.Subjects == 200,
                          QString::fromStdString("second file: " + logic.Error));
        }
        wizard->reject();
    });
    // Posted to the event loop, so the modal wizard opens only after the test has reached
    // NILARA_VERIFY_SCRIPT.
    QTimer::singleShot(0, [&] { app.Logic.Utama.ImporData(S(first)); });
    NILARA_VERIFY_SCRIPT(script);
    // Waits until the wizard and any progress dialog have closed before comparing the project.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(ProjectState(app), projectBefore);
}

// The rows cover a file chosen or dropped, and reading with or without the progress dialog.
void LongImportTest::aFinishedImportIsTheCommandLines_data() {
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<bool>("behindTheDialog");
    QTest::newRow("chosen, behind the dialog") << false << true;
    QTest::newRow("dropped, behind the dialog") << true << true;
    QTest::newRow("chosen, small at the usual sizes") << false << false;
}

// The sheet has a cell that is not an answer: the import is refused until
// "Anggap Kosong", which codes the answers again.
void LongImportTest::aFinishedImportIsTheCommandLines() {
    QFETCH(bool, dropped);
    QFETCH(bool, behindTheDialog);
    QTemporaryDir dir;
    // 3000 subjects × 30 items with one bad cell at row 1500, large enough that reading and coding
    // take a while.
    const QString csv = WriteSheet(dir, QStringLiteral("jawaban.csv"), 3000, 30, true);
    QVERIFY(!csv.isEmpty());
    DesktopApp app({});
    TFImporData& logic = app.Logic.Importer;
    // Thresholds of 1000 bytes and cells put both passes behind the dialog. The third row keeps
    // the defaults and expects no dialog at all.
    if (behindTheDialog) {
        logic.LongWorkBytes = 1000;
        logic.LongWorkCells = 1000;
    }
    DialogCount dialogs;
    ModalScript script;
    script.When("wizard", IsA<ImportWizard>(), [&](QWidget* w) {
        auto* wizard = static_cast<ImportWizard*>(w);
        // A dropped file starts from an empty wizard; reading the drop may take up to 20 s.
        if (dropped) {
            Drop(wizard, csv);
            script.Expect(QTest::qWaitFor([&] { return !logic.Path.empty(); }, 20000),
                          QStringLiteral("the dropped file was not read"));
        }
        script.Expect(logic.RejectedCell.has_value(), QStringLiteral("no refused cell"));
        // "Anggap Kosong" makes the bad cell blank and codes the answers again, which is the
        // second dialog counted below.
        Click(wizard->BlankButton());
        script.Expect(logic.Ready() && wizard->OpenButton()->isEnabled(),
                      QString::fromStdString("not ready: " + logic.Error));
        Click(wizard->OpenButton());
    });
    script.When("editor", Is(app.Editor.get()),
                [](QWidget* w) { Click(FindByText(w, QStringLiteral("Kembali Ke Menu Utama"))); });
    // An empty path opens the wizard without a file, for the drop rows.
    QTimer::singleShot(0, [&] { app.Logic.Utama.ImporData(dropped ? std::string() : S(csv)); });
    NILARA_VERIFY_SCRIPT(script);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // Reading and coding, then coding again.
    QCOMPARE(dialogs.Shown, behindTheDialog ? 2 : 0);
    QCOMPARE(app.Objects.Mentah.Count(), 3000);

    const QString desktop = dir.filePath(QStringLiteral("desktop.nlr"));
    const QString cli = dir.filePath(QStringLiteral("cli.nlr"));
    // Both the desktop and nilara-cli save with blanks for bad cells. The files must match byte
    // for byte.
    SaveProjectTo(app.Objects, S(desktop));
    QProcess run;
    run.start(QStringLiteral(NILARA_CLI), {QStringLiteral("import"), csv, QStringLiteral("-o"), cli,
                                           QStringLiteral("--invalid"), QStringLiteral("blank")});
    QVERIFY(run.waitForFinished(60000));
    QCOMPARE(run.exitCode(), 0);
    const QByteArray expected = Contents(cli);
    // The last subject in the CLI output shows it wrote every row before the whole-file
    // comparison.
    QVERIFY(expected.contains("Peserta 2999"));
    QVERIFY(Contents(desktop) == expected);
}

QTEST_MAIN(LongImportTest)
#include "LongImportTest.moc"
