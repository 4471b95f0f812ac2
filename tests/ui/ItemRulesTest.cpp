// Voided items and several keys on screen: from Statistik Butir an item is
// voided and the change undone from the log, each followed by the window of
// the scores before and after (printed with Ctrl+P); from the editor's key
// row (Shift+F10) an item is given several keys. The saved project carries
// the change, and after the undo it is saved byte for byte as before.
#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "UiTestSupport.h"
#include "core/DataSkor.h"
#include "core/ItemRules.h"
#include "report/ReportText.h"
#include "ui/Colors.h"
#include "ui/DesktopApp.h"
#include "ui/EditorWindow.h"
#include "ui/GridView.h"
#include "ui/ResultWindow.h"
#include "workflow/ProjectWorkflow.h"

using namespace nilara;
using namespace nilara::ui;
using namespace nilara::ui::test;

namespace {

// Key "abcd"; totals S1..S5: 4, 3, 3, 2, 1.
QByteArray Project() {
    // Each answers string holds one letter per item. Traced against the key: S2 "abca" misses only
    // item 4 (3), S3 "bbcd" misses only item 1 (3), S4 "ab*a" has only items 1 and 2 right (2),
    // and S5 "cdc*" has only item 3 right (1).
    QByteArray subjects;
    const char* answers[] = {"abcd", "abca", "bbcd", "ab*a", "cdc*"};
    for (int s = 0; s < 5; ++s)
        subjects += "<Subyek><Nama>S" + QByteArray::number(s + 1) + "</Nama><Jwb>" + answers[s] +
                    "</Jwb></Subyek>";
    // The raw data section holds 5 subjects by 4 items with 4 choices. The score section is left
    // with no items, with weights 1 for right and 0 for wrong.
    return "<?xml version=\"1.0\"?><NILARA file_version=\"4.0.1\"><Data_Mentah><Kunci>abcd"
           "</Kunci><JumSubyek>5</JumSubyek><JumButir>4</JumButir><JumPilihan>4</JumPilihan>"
           "<IsNeedRecalc>-1</IsNeedRecalc><Jawaban><JumItem>5</JumItem>" +
           subjects +
           "</Jawaban></Data_Mentah><Data_Skor><Rata2>0</Rata2><SD>0</SD>"
           "<IsUrutkanBerdSkor>0</IsUrutkanBerdSkor><JumButir>0</JumButir><BobotBetul>1"
           "</BobotBetul><BobotSalah>0</BobotSalah><Skor><JumItem>0</JumItem></Skor></Data_Skor>"
           "</NILARA>";
}

// One column of the before/after window ("Skor Lama", "Skor Baru",
// "Selisih": 0, 1, 2), top to bottom.
QStringList Column(ResultWindow* window, int col) {
    // Reads the first grid of the window, so the rows come out in the grid model's order, one per
    // subject.
    QAbstractItemModel* model = window->Grids().at(0)->model();
    QStringList cells;
    for (int r = 0; r < model->rowCount(); ++r) cells << model->index(r, col).data().toString();
    return cells;
}

// Saves through the normal project workflow and reads the bytes back. If the file cannot be opened
// it returns an empty array, which never equals a real saved project.
QByteArray Saved(AppObjects& app, const QString& path) {
    SaveProjectTo(app, S(path));
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns an empty string when the dialog has no "Pertanyaan" label, so the failure message stays
// printable instead of dereferencing null.
QString Question(QWidget* dialog) {
    auto* label = dialog->findChild<QLabel*>(QStringLiteral("Pertanyaan"));
    return label ? label->text() : QString();
}

}  // namespace

// Each slot writes its own project into a fresh temporary directory and starts its own DesktopApp,
// so neither test sees the other's changes.
class ItemRulesTest : public QObject {
    Q_OBJECT
  private slots:
    void statistikButirVoidsAnItemAndTheLogUndoesIt();
    void theEditorsKeyRowGivesSeveralKeys();
};

void ItemRulesTest::statistikButirVoidsAnItemAndTheLogUndoesIt() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("anulir.nlr"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(Project()) > 0);
    file.close();
    DesktopApp app({S(path)});
    QVERIFY(ShowOpened(app));
    // Both windows are looked up before the script runs, so each step can match the window it
    // expects by identity.
    ResultWindow* window = app.WindowOf(app.Logic.Results.StatistikButir);
    ResultWindow* changes = app.WindowOf(app.Logic.Results.PerubahanSkor);
    GridView* grid = window->Grids().at(0);
    QByteArray original, voided;
    QStringList preview;

    // The steps are listed in the order the windows are expected to appear: void, confirm,
    // compare, print, then undo from the log and compare again.
    ModalScript script;
    script.When("statistics: item 4 voided by the keyboard", Is(window), [&](QWidget*) {
        // Saved before any change, this is the baseline the final save after the undo must match
        // byte for byte.
        original = Saved(app.Objects, dir.filePath(QStringLiteral("before.nlr")));
        grid->setFocus(Qt::TabFocusReason);
        grid->setCurrentIndex(grid->model()->index(0, 0));
        // Starting from row 0, three Down presses land on row 3. That is item 4, the item the next
        // dialog names.
        for (int i = 0; i < 3; ++i) QTest::keyClick(grid, Qt::Key_Down);
        FindByText(window, QStringLiteral("Anulir Soal..."))->setFocus(Qt::TabFocusReason);
        // The button is reached by focus and Return, not by a click, so the keyboard path is what
        // gets covered.
        QTest::keyClick(window->focusWidget(), Qt::Key_Return);
    });
    script.When("how item 4 is voided", IsA<QDialog>(), [&](QWidget* w) {
        script.Expect(
            Question(w) == QStringLiteral("Butir 4 dianulir. Bagaimana butir ini dinilai?"),
            Question(w));
        auto* list = w->findChild<QListWidget*>(QStringLiteral("Pilihan"));
        script.Expect(list && list->count() == 2 && list->currentRow() == 0,
                      QStringLiteral("choices"));
        // The list opens on its first choice. Down then Return picks the second, which the
        // confirmation describes as not counted in score and analysis.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
    });
    script.When("confirm the voiding", Is(app.DialogSet.KonfirmasiDialog()), [&](QWidget* w) {
        const QString text = w->findChild<QLabel*>(QStringLiteral("LPesan"))->text();
        script.Expect(text.startsWith(QStringLiteral(
                          "Butir 4 dianulir: tidak dihitung dalam skor dan analisis.\n")),
                      text);
        Click(w->findChild<QPushButton*>(QStringLiteral("BBYes")));
    });
    script.When("scores before and after the voiding", Is(changes), [&](QWidget*) {
        script.Expect(changes->windowTitle() == QStringLiteral("Perubahan Skor"),
                      changes->windowTitle());
        const QStringList old = Column(changes, 0), now = Column(changes, 1),
                          change = Column(changes, 2);
        script.Expect(old == QStringList({"4", "3", "3", "2", "1"}), old.join(' '));
        // Voiding item 4 (key d) drops it from each total. S1 goes from 4 to 3 and S3 from 3 to 2,
        // while S2, S4 and S5 had item 4 wrong and keep their totals.
        script.Expect(now == QStringList({"3", "3", "2", "2", "1"}), now.join(' '));
        script.Expect(change == QStringList({"-1", "0", "-1", "0", "0"}), change.join(' '));
        // Saved while the rule is in force, so the check below can find the rule section in the
        // file.
        voided = Saved(app.Objects, dir.filePath(QStringLiteral("voided.nlr")));
        QTest::keyClick(changes, Qt::Key_P, Qt::ControlModifier);
    });
    script.When("its printed copy", Is(app.Preview.get()), [&](QWidget* w) {
        // The preview dialog's contents are read from the report text behind it, line by line,
        // before the dialog is accepted.
        const ReportText& text = app.Logic.Results.MemoCetak.MCetak;
        for (int i = 0; i < text.Count(); ++i) preview << Q(text.LineText(i));
        static_cast<QDialog*>(w)->accept();
    });
    script.When("back from the scores", Is(changes), [&](QWidget*) {
        Click(FindByText(changes, QStringLiteral("Kembali Ke Menu Utama")));
    });
    script.When("statistics: the log by Space", Is(window), [&](QWidget*) {
        // With item 4 voided, only 3 items count, so LButirSoal must read "3" once the statistics
        // are recomputed.
        script.Expect(app.Logic.Results.StatistikButir.LButirSoal == "3",
                      QStringLiteral("statistics not brought up to date"));
        FindByText(window, QStringLiteral("Riwayat Perubahan..."))->setFocus(Qt::TabFocusReason);
        // Space is used here where Return was used for "Anulir Soal...", so both activation keys
        // are exercised.
        QTest::keyClick(window->focusWidget(), Qt::Key_Space);
    });
    script.When("the log", IsA<QDialog>(), [&](QWidget* w) {
        auto* list = w->findChild<QListWidget*>(QStringLiteral("Pilihan"));
        // The log holds exactly one entry, numbered from 1, carrying the same wording as the
        // confirmation.
        script.Expect(list && list->count() == 1 &&
                          list->item(0)->text() ==
                              QStringLiteral("1. Butir 4 dianulir: tidak dihitung dalam skor "
                                             "dan analisis"),
                      list ? list->item(0)->text() : QStringLiteral("no list"));
        QTest::keyClick(list, Qt::Key_Return);
    });
    script.When("confirm the undo", Is(app.DialogSet.KonfirmasiDialog()),
                [&](QWidget* w) { Click(w->findChild<QPushButton*>(QStringLiteral("BBYes"))); });
    script.When("scores before and after the undo", Is(changes), [&](QWidget*) {
        const QStringList change = Column(changes, 2);
        // The undo reverses the earlier change, so S1 and S3 each gain 1 back.
        script.Expect(change == QStringList({"1", "0", "1", "0", "0"}), change.join(' '));
        Click(FindByText(changes, QStringLiteral("Kembali Ke Menu Utama")));
    });
    script.When("statistics: back", Is(window), [&](QWidget*) {
        Click(FindByText(window, QStringLiteral("Kembali Ke Menu Utama")));
    });
    // Every step of the script follows from this one click on the main menu entry.
    Click(app.Main.Entry(MenuEntry::StatistikButir));
    NILARA_VERIFY_SCRIPT(script);

    QVERIFY(voided.contains("<Aturan_Butir>"));
    QVERIFY(!original.contains("<Aturan_Butir>"));
    QVERIFY(preview.contains(QStringLiteral("PERUBAHAN SKOR")));
    QVERIFY(preview.contains(
        QStringLiteral("Butir 4 dianulir: tidak dihitung dalam skor dan analisis")));
    // After the undo no rule remains. The next save must equal the baseline, so the undo leaves no
    // trace in the file.
    QVERIFY(app.Objects.Mentah.Rules.Empty());
    QCOMPARE(Saved(app.Objects, dir.filePath(QStringLiteral("after.nlr"))), original);
}

void ItemRulesTest::theEditorsKeyRowGivesSeveralKeys() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kunci-ganda.nlr"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(Project()) > 0);
    file.close();
    DesktopApp app({S(path)});
    QVERIFY(ShowOpened(app));
    EditorWindow* editor = app.Editor.get();
    ResultWindow* changes = app.WindowOf(app.Logic.Results.PerubahanSkor);
    QStringList menuTexts;

    // The menu is a popup, not a modal window: chosen as it shows.
    QTimer popup;
    // Polls every 5 ms until a popup menu is active.
    popup.setInterval(5);
    connect(&popup, &QTimer::timeout, this, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Once menuTexts is filled, later polls do nothing, so only the first menu is recorded and
        // answered.
        if (!menu || !menuTexts.isEmpty()) return;
        for (QAction* action : menu->actions()) menuTexts << action->text();
        // Index 1 is "Kunci Ganda...", the second of the three actions checked at the end.
        menu->setActiveAction(menu->actions().value(1));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    popup.start();

    ModalScript script;
    script.When("editor: Shift+F10 on item 2's key", Is(editor), [&](QWidget*) {
        app.Logic.Editor.MoveTo(3, 1);
        // The grid's cursor is brought into line with the logic's cursor moved above, so Shift+F10
        // acts on that cell.
        editor->Grid()->SyncCursor();
        editor->Grid()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(editor->Grid(), Qt::Key_F10, Qt::ShiftModifier);
    });
    // The command runs once the menu's key event is done: the editor may
    // still be the modal window on the first poll.
    const auto letters = [editor](QWidget* w) { return w != editor && qobject_cast<QDialog*>(w); };
    script.When("the letters", letters, [&](QWidget* w) {
        script.Expect(Question(w).startsWith(QStringLiteral("Butir 2: kunci sekarang B.\n")),
                      Question(w));
        QStringList ticked;
        for (QCheckBox* box : w->findChildren<QCheckBox*>())
            if (box->isChecked()) ticked << box->objectName();
        script.Expect(ticked == QStringList{QStringLiteral("B")}, ticked.join(' '));
        auto* d = w->findChild<QCheckBox*>(QStringLiteral("D"));
        d->setFocus(Qt::TabFocusReason);
        QTest::keyClick(d, Qt::Key_Space);
        // Ticking D alongside B gives item 2 two keys, either of which counts as right.
        Click(w->findChild<QPushButton*>(QStringLiteral("OK")));
    });
    script.When("confirm the keys", Is(app.DialogSet.KonfirmasiDialog()), [&](QWidget* w) {
        const QString text = w->findChild<QLabel*>(QStringLiteral("LPesan"))->text();
        script.Expect(
            text.startsWith(QStringLiteral("Butir 2: kunci B/D, salah satu dianggap benar.\n")),
            text);
        Click(w->findChild<QPushButton*>(QStringLiteral("BBYes")));
    });
    script.When("scores before and after", Is(changes), [&](QWidget*) {
        const QStringList change = Column(changes, 2);
        // Item 2 now accepts b or d. S1 to S4 answered b and were already right, while S5 answered
        // d and gains 1.
        script.Expect(change == QStringList({"0", "0", "0", "0", "1"}), change.join(' '));
        Click(FindByText(changes, QStringLiteral("Kembali Ke Menu Utama")));
    });
    // Closing the editor ends the modal chain started from the "EditDataMentah" entry.
    script.When("editor: closed", Is(editor), [](QWidget* w) { w->close(); });
    Click(app.Main.Entry(MenuEntry::EditDataMentah));
    NILARA_VERIFY_SCRIPT(script);
    // The menu offers its three item commands in this order.
    QCOMPARE(menuTexts,
             (QStringList{QStringLiteral("Anulir Soal..."), QStringLiteral("Kunci Ganda..."),
                          QStringLiteral("Riwayat Perubahan...")}));
    // The rule is looked up by item number 2, and the two keys read back as "B/D".
    QCOMPARE(RuleText(app.Objects.Mentah.Rules.Of(2)), std::string("B/D"));
}

QTEST_MAIN(ItemRulesTest)
#include "ItemRulesTest.moc"
