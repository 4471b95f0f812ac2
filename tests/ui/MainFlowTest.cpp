// The desktop program driven like a user would: the start state, then a new
// data set typed into the editor, saved, scored, analysed and reported to a
// text file that must equal what nilara-cli reports for the saved project.
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <set>

#include "UiTestSupport.h"
#include "ui/Colors.h"
#include "ui/DesktopApp.h"
#include "views/FormEditBobot.h"
#include "views/FormEditDataMentah.h"

using namespace nilara;
using namespace nilara::ui;
using namespace nilara::ui::test;

namespace {

// Writes a project of these raw answers (`mentah`: the Data_Mentah section)
// whose scores are out of date; returns whether it was written.
bool WriteUnscoredProject(const QString& path, const char* mentah) {
    // Opening write-only truncates any file already at `path`. A failed open returns false before
    // anything is written.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // The NILARA root opens here and is closed only by the Data_Skor text below, so `mentah` must
    // be one complete Data_Mentah element.
    file.write("<?xml version=\"1.0\"?><NILARA file_version=\"4.0.1\">");
    file.write(mentah);
    // The score section holds zero items and zero subjects whatever the raw answers say, so the
    // stored scores cannot match the data above.
    file.write(
        "<Data_Skor><Rata2>0</Rata2><SD>0</SD><IsUrutkanBerdSkor>0</IsUrutkanBerdSkor>"
        "<JumButir>0</JumButir><BobotBetul>1</BobotBetul><BobotSalah>0</BobotSalah>"
        "<Skor><JumItem>0</JumItem></Skor></Data_Skor></NILARA>");
    // The three writes are not checked one by one. QFileDevice keeps a failed write's error until
    // it is reset, so this single check covers all of them.
    return file.error() == QFileDevice::NoError;
}

// Both texts are compared character for character by AnswerMessage, including punctuation such as
// the comma after "salah!".
const QString kRefused =
    QStringLiteral("Data yang dimasukkan salah!, data yang valid adalah huruf a sd d");
const QString kOneAnswer =
    QStringLiteral("Data masukan salah, hanya boleh satu jawaban untuk setiap soal");

// Types text into the grid one key at a time; '\n' is the Enter key.
void Type(QWidget* grid, const QString& text) {
    // Each character becomes one key click. toLatin1 turns a character outside Latin-1 into 0, so
    // typed text must stay within Latin-1.
    for (QChar c : text) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(grid, Qt::Key_Return);
        else
            QTest::keyClick(grid, c.toLatin1());
    }
}

// A row as typed: the cells separated by Enter.
QString Row(const QStringList& cells) {
    // For example, Row({"a", "c"}) gives "a\nc", which Type sends as a, Enter, c.
    return cells.join(QLatin1Char('\n'));
}

// This gives one cell per character, so "acbdb" becomes five cells. A '*' is typed as a cell of
// its own, just like a letter.
QStringList Letters(const QString& answers) {
    QStringList cells;
    for (QChar c : answers) cells << QString(c);
    return cells;
}

// Checks a plain message box (title, no icon, text) and presses its OK.
ModalScript::Act AnswerMessage(ModalScript& script, const QString& text) {
    // The script is captured by reference and must outlive the returned act; `text` is copied into
    // it.
    return [&script, text](QWidget* w) {
        auto* box = static_cast<QMessageBox*>(w);
        script.Expect(box->windowTitle() == QStringLiteral("Nilara V4"),
                      QStringLiteral("message title: ") + box->windowTitle());
        script.Expect(box->icon() == QMessageBox::NoIcon,
                      QStringLiteral("message box has an icon"));
        script.Expect(box->text() == text, QStringLiteral("message: ") + box->text());
        box->button(QMessageBox::Ok)->click();
    };
}

}  // namespace

// Each slot builds its own DesktopApp, so no project, window or flag carries over from one test to
// the next.
class MainFlowTest : public QObject {
    Q_OBJECT
  private slots:
    void startState();
    void newDataTypedSavedAnalysedAndReported();
    void olahSemuaBringsTheMenuUpToDate();
    void editorCountsFollowAddedSubjects();
    void dialogsTakeTheKeyboard();
};

void MainFlowTest::startState() {
    DesktopApp app({});
    app.Main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&app.Main));
    // With no file open, only the five entries in `enabled` may be active, and every other
    // MenuEntry up to MenuEntry::Count must be disabled. The two clicks below then try entries
    // that must stay off.
    QTest::qWait(50);  // the first showing runs from the event loop

    QCOMPARE(app.Main.windowTitle(), QStringLiteral("NILARA versi 4.0.1"));
    QCOMPARE(app.Main.FileNameLabel()->text(), QString());
    const std::set<MenuEntry> enabled{MenuEntry::BuatFile, MenuEntry::BacaFile, MenuEntry::Keluar,
                                      MenuEntry::BatasTanda, MenuEntry::ImporData};
    // The int loop relies on MenuEntry values running from 0 to Count without gaps.
    for (int e = 0; e < static_cast<int>(MenuEntry::Count); ++e) {
        const auto entry = static_cast<MenuEntry>(e);
        QVERIFY2(app.Main.Entry(entry)->isEnabled() == (enabled.count(entry) > 0),
                 qPrintable(app.Main.Entry(entry)->text()));
    }
    // A click on a disabled entry opens nothing; should a window open, the
    // guard closes it so that the test fails rather than hangs.
    bool opened = false;
    QTimer guard;
    guard.setSingleShot(true);
    // The single-shot guard fires once, 300 ms after it starts. Rejecting any modal QDialog found
    // then ends its nested loop, so a wrongly opened dialog cannot block the click that opened it.
    connect(&guard, &QTimer::timeout, [&] {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            opened = true;
            modal->done(QDialog::Rejected);
        }
    });
    guard.start(300);
    Click(app.Main.Entry(MenuEntry::Penyekoran));
    Click(app.Main.Entry(MenuEntry::OlahSemua));
    QVERIFY(!opened);
}

// A file whose scores are out of date opens with the analyses disabled; the
// all-analyses command scores it and the menu then offers every analysis.
void MainFlowTest::olahSemuaBringsTheMenuUpToDate() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("belum-diskor.nlr"));
    // Worked data: with key "abc", Ani matches on all three items, Budi misses only the third
    // ("abd"), and Citra misses all three ("dcb").
    QVERIFY(WriteUnscoredProject(
        path,
        "<Data_Mentah><Kunci>abc</Kunci><JumSubyek>3</JumSubyek><JumButir>3</JumButir>"
        "<JumPilihan>4</JumPilihan><IsNeedRecalc>-1</IsNeedRecalc><Jawaban><JumItem>3</JumItem>"
        "<Subyek><Nama>Ani</Nama><Jwb>abc</Jwb></Subyek><Subyek><Nama>Budi</Nama><Jwb>abd</Jwb>"
        "</Subyek><Subyek><Nama>Citra</Nama><Jwb>dcb</Jwb></Subyek></Jawaban></Data_Mentah>"));

    // Passing the path makes the app open the file on start. The editor appears once the main
    // window shows, so the script closes it.
    DesktopApp app({path.toStdString()});
    ModalScript script;
    script.When("editor after opening", Is(app.Editor.get()), [](QWidget* w) { w->close(); });
    app.Main.show();
    // QTRY_VERIFY keeps the event loop running until the editor step has run, because that window
    // opens from the loop and not from show().
    QTRY_VERIFY(script.Done());
    QVERIFY(!app.Main.Entry(MenuEntry::Reliabilitas)->isEnabled());

    // Accepting the preview is all the run needs before it returns to the menu.
    script.When("preview", Is(app.Preview.get()),
                [](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
    Click(app.Main.Entry(MenuEntry::OlahSemua));
    NILARA_VERIFY_SCRIPT(script);
    for (MenuEntry entry :
         {MenuEntry::Reliabilitas, MenuEntry::UnggulAsor, MenuEntry::DayaPembeda,
          MenuEntry::TkKesukaran, MenuEntry::KorelasiButir, MenuEntry::KualitasPengecoh})
        QVERIFY2(app.Main.Entry(entry)->isEnabled(), qPrintable(app.Main.Entry(entry)->text()));
}

void MainFlowTest::newDataTypedSavedAnalysedAndReported() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString saved = dir.filePath(QStringLiteral("ujian.nlr"));
    // The report file already holds `earlier`, so the last check can show that printing appends to
    // it instead of replacing it.
    const QString reportPath = dir.filePath(QStringLiteral("laporan.txt"));
    const QByteArray earlier = "laporan sebelumnya\r\n";
    {
        QFile existing(reportPath);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write(earlier);
    }

    DesktopApp app({});
    app.Main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&app.Main));
    TFEditDatamEntah& editor = app.Logic.Editor;
    EditorWindow* editorWindow = app.Editor.get();
    EditorGrid* grid = editorWindow->Grid();

    // Key "acbdb"; 10 subjects, 4 options; one capital letter and one blank.
    const QString key = QStringLiteral("acbdb");
    // Capitals in "AcbaB" and the '*' in "bcad*" are compared back unchanged after saving, so the
    // editor must store them as typed.
    const QStringList answers{"acbdb", "acbda", "AcbaB", "acddc", "abbcb",
                              "bcad*", "adcab", "ccdaa", "babcd", "dbaca"};
    auto name = [](int i) { return QStringLiteral("Subyek %1").arg(i + 1); };

    ModalScript script;
    // The dialog's counts match the test data: 10 subjects, 5 items to fit the five-letter key,
    // and 4 options.
    script.When("new-data dialog", Is(app.DialogSet.InfoJawabanDialog()), [&](QWidget* w) {
        w->findChild<QLineEdit*>(QStringLiteral("EJumSubyek"))->setText(QStringLiteral("10"));
        w->findChild<QLineEdit*>(QStringLiteral("EJumButir"))->setText(QStringLiteral("5"));
        w->findChild<QLineEdit*>(QStringLiteral("EJumPilihan"))->setText(QStringLiteral("4"));
        Click(w->findChild<QPushButton*>(QStringLiteral("OK")));
    });
    int beepsBefore = 0;
    script.When("editor: the key, then a refused letter", Is(editorWindow), [&](QWidget*) {
        script.Expect(editor.Col == 2 && editor.Row == 2,
                      QStringLiteral("editor opens on subject 1"));
        QTest::keyClick(grid, Qt::Key_Up);  // to the key row
        script.Expect(editor.Row == 1, QStringLiteral("Up reaches the key row"));
        // Enter after the last item goes to the first subject's name.
        Type(grid, Row(Letters(key)) + QLatin1Char('\n') + name(0) + QLatin1Char('\n'));
        script.Expect(editor.Col == 2 && editor.Row == 2,
                      QStringLiteral("cursor at %1,%2").arg(editor.Col).arg(editor.Row));
        // The count is read here so that each refused key can be checked as exactly one more beep.
        beepsBefore = app.Prompts.BeepCount();
        QTest::keyClick(grid, 'e');  // 4 options: a..d only
    });
    // Every refusal opens a modal box. The next editor step runs only after that box's OK, which
    // is why each step begins by checking the beep count.
    script.When("refused 'e'", IsA<QMessageBox>(), AnswerMessage(script, kRefused));
    script.When("editor: a refused digit", Is(editorWindow), [&](QWidget*) {
        script.Expect(app.Prompts.BeepCount() == beepsBefore + 1,
                      QStringLiteral("no beep for 'e'"));
        // An empty cell shows the refused letter was never written.
        script.Expect(editor.SG.Cell(2, 2).empty(), QStringLiteral("'e' reached the cell"));
        QTest::keyClick(grid, '1');
    });
    script.When("refused '1'", IsA<QMessageBox>(), AnswerMessage(script, kRefused));
    script.When("editor: two letters in one cell", Is(editorWindow), [&](QWidget*) {
        script.Expect(app.Prompts.BeepCount() == beepsBefore + 2,
                      QStringLiteral("no beep for '1'"));
        script.Expect(editor.SG.Cell(2, 2).empty(), QStringLiteral("'1' reached the cell"));
        // Subject 1's answers, then Enter, subject 2's name and Enter, leave the cursor on subject
        // 2's first answer at row 3. That is where "ab" is typed.
        Type(grid, Row(Letters(answers[0])) + QLatin1Char('\n') + name(1) + QLatin1Char('\n'));
        QTest::keyClicks(grid, QStringLiteral("ab"));  // the release of 'b' complains
    });
    script.When("two answers", IsA<QMessageBox>(), AnswerMessage(script, kOneAnswer));
    script.When("editor: the rest, then Simpan", Is(editorWindow), [&](QWidget*) {
        script.Expect(app.Prompts.BeepCount() == beepsBefore + 3,
                      QStringLiteral("no beep for 'ab'"));
        // Only the first letter survives the complaint, so row 3's first cell holds "a".
        script.Expect(editor.SG.Cell(2, 3) == "a",
                      QStringLiteral("cell kept: ") + Q(std::string(editor.SG.Cell(2, 3))));
        // `rest` drops answers[1]'s first letter because that 'a' is already in the cell. The
        // leading Enter moves off that cell before the remaining four letters.
        QStringList rest = Letters(answers[1]).mid(1);
        QString typing = QLatin1Char('\n') + Row(rest);
        for (int i = 2; i < answers.size(); ++i)
            typing += QLatin1Char('\n') + name(i) + QLatin1Char('\n') + Row(Letters(answers[i]));
        Type(grid, typing);
        // The key is on row 1 and subject 1 on row 2, so ten subjects end on row 11. A count of 12
        // means every typed subject got its own row.
        script.Expect(editor.SG.RowCount() == 12, QStringLiteral("rows appended while typing"));
        Click(FindByText(editorWindow, QStringLiteral("Simpan")));
    });
    script.When("save dialog", IsA<QFileDialog>(), [&](QWidget* w) {
        auto* dialog = static_cast<QFileDialog*>(w);
        // An unnamed project proposes this file name in the save dialog.
        script.Expect(
            dialog->selectedFiles().value(0).endsWith(QStringLiteral("Belum_ada_nama.nlr")),
            QStringLiteral("save dialog preset: ") + dialog->selectedFiles().value(0));
        ChooseFile(dialog, saved);
    });
    script.When("editor: back to the menu", Is(editorWindow), [&](QWidget*) {
        // After saving, the caption carries the full path that was chosen.
        script.Expect(editorWindow->windowTitle() == QStringLiteral("Edit Data Mentah: ") + saved,
                      QStringLiteral("caption: ") + editorWindow->windowTitle());
        Click(FindByText(editorWindow, QStringLiteral("Kembali Ke Menu Utama")));
    });
    // Every step scripted above runs inside this one click, one window after another. The macro
    // then checks that each step was reached.
    Click(app.Main.Entry(MenuEntry::BuatFile));
    NILARA_VERIFY_SCRIPT(script);

    // What was typed is what was stored and saved.
    QVERIFY(QFile::exists(saved));
    QCOMPARE(app.Objects.Mentah.Kunci, key.toStdString());
    QCOMPARE(app.Objects.Mentah.Count(), 10);
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(app.Objects.Mentah.Items(i).Nama, name(i).toStdString());
        QCOMPARE(app.Objects.Mentah.Items(i).Jwb, answers[i].toStdString());
    }
    QCOMPARE(app.Main.FileNameLabel()->text(), saved);
    QVERIFY(app.Main.Entry(MenuEntry::Penyekoran)->isEnabled());
    // Saving alone leaves the analyses disabled; only scoring enables them.
    QVERIFY(!app.Main.Entry(MenuEntry::DayaPembeda)->isEnabled());

    // Scoring opens the score view; afterwards the analyses are available.
    ResultWindow* skor = app.WindowOf(app.Logic.Results.Skor);
    // The score grid has one row per subject, ten here.
    script.When("score view", Is(skor), [&](QWidget*) {
        script.Expect(skor->Grids().at(0)->Model()->rowCount() == 10, QStringLiteral("score rows"));
        Click(FindByText(skor, QStringLiteral("Kembali Ke Menu Utama")));
    });
    Click(app.Main.Entry(MenuEntry::Penyekoran));
    NILARA_VERIFY_SCRIPT(script);
    for (MenuEntry entry :
         {MenuEntry::Reliabilitas, MenuEntry::UnggulAsor, MenuEntry::DayaPembeda,
          MenuEntry::TkKesukaran, MenuEntry::KorelasiButir, MenuEntry::KualitasPengecoh})
        QVERIFY2(app.Main.Entry(entry)->isEnabled(), qPrintable(app.Main.Entry(entry)->text()));

    // Each analysis window opens filled. The groups come first: they sort the
    // score list, so every later result sees the order the file will hold.
    ResultWindows& results = app.Logic.Results;
    const std::pair<MenuEntry, ResultView*> analyses[] = {
        {MenuEntry::UnggulAsor, &results.UnggulAsor},
        {MenuEntry::Reliabilitas, &results.Reliabilitas},
        {MenuEntry::DayaPembeda, &results.DayaPembeda},
        {MenuEntry::TkKesukaran, &results.TingkatKesukaran},
        {MenuEntry::KorelasiButir, &results.KorelasiButir},
        {MenuEntry::KualitasPengecoh, &results.Pengecoh},
    };
    for (const auto& [entry, view] : analyses) {
        ResultWindow* window = app.WindowOf(*view);
        // `window` and `view` are copied into the act, so each step keeps its own pair. The other
        // captures are by reference and must outlive the script.
        script.When(Q(view->Title()), Is(window), [&, window = window, view = view](QWidget*) {
            script.Expect(FindByText<QLabel>(window, Q(view->Title())) != nullptr,
                          QStringLiteral("no title label: ") + Q(view->Title()));
            for (GridView* g : window->Grids())
                script.Expect(g->Model()->rowCount() >= 1 &&
                                  !g->Model()->index(0, 0).data().toString().isEmpty(),
                              QStringLiteral("empty grid in ") + Q(view->Title()));
            // Each summary value must be filled, not kUnfilled, and must appear as the text of
            // some label in the window.
            for (const SummaryValue& value : view->Summary())
                script.Expect(
                    *value.value != kUnfilled && FindByText<QLabel>(window, Q(*value.value)),
                    QStringLiteral("value not shown: ") + Q(value.caption));
            Click(FindByText(window, QStringLiteral("Kembali Ke Menu Utama")));
        });
        Click(app.Main.Entry(entry));
        NILARA_VERIFY_SCRIPT(script);
    }

    // Saved again with the scores; no dialog for a named file.
    Click(app.Main.Entry(MenuEntry::Simpan));
    // A named project is written in place, which clears the modified flag.
    QVERIFY(!app.Objects.Mentah.IsModified());

    // All analyses into the preview, appended to the report file from there.
    PreviewWindow* preview = app.Preview.get();
    script.When("preview", Is(preview), [&](QWidget*) {
        // More than 100 lines serves as a rough sign that every analysis was added to the preview.
        script.Expect(results.MemoCetak.MCetak.Count() > 100, QStringLiteral("short preview"));
        Click(FindByText(preview, QStringLiteral("Cetak ke file")));
    });
    script.When("report file dialog", IsA<QFileDialog>(), [&](QWidget* w) {
        auto* dialog = static_cast<QFileDialog*>(w);
        script.Expect(dialog->windowTitle() == QStringLiteral("Cetak ke file"),
                      QStringLiteral("title: ") + dialog->windowTitle());
        // The proposed report name is the project's base name with .txt, so ujian.nlr gives
        // ujian.txt.
        script.Expect(dialog->selectedFiles().value(0).endsWith(QStringLiteral("/ujian.txt")),
                      QStringLiteral("proposed: ") + dialog->selectedFiles().value(0));
        ChooseFile(dialog, reportPath);
    });
    script.When("preview: back", Is(preview), [&](QWidget*) {
        Click(FindByText(preview, QStringLiteral("Kembali Ke Menu Sebelumnya")));
    });
    Click(app.Main.Entry(MenuEntry::OlahSemua));
    NILARA_VERIFY_SCRIPT(script);

    QProcess cli;
    // The CLI gets the app's own decimal separator, so both reports format numbers the same way.
    cli.start(QStringLiteral(NILARA_CLI),
              {QStringLiteral("report"), saved, QStringLiteral("--decimal-separator"),
               QString(QChar::fromLatin1(app.Objects.Global.DecimalSeparator))});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    QByteArray expected = cli.readAllStandardOutput();
    QVERIFY(expected.contains("SKOR DATA DIBOBOT"));
    // The CLI prints \n line ends, while the file's earlier content uses \r\n. After the
    // conversion, the bytes that follow `earlier` must match exactly.
    expected.replace("\n", "\r\n");
    QFile written(reportPath);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    QVERIFY(text.startsWith(earlier));
    QCOMPARE(text.mid(earlier.size()), expected);
}

// Enter on the last answer of the last subject, and a paste past the last
// subject, add subjects; the count above the grid follows at once.
void MainFlowTest::editorCountsFollowAddedSubjects() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dua.nlr"));
    QVERIFY(WriteUnscoredProject(
        path,
        "<Data_Mentah><Kunci>ab</Kunci><JumSubyek>1</JumSubyek><JumButir>2</JumButir>"
        "<JumPilihan>4</JumPilihan><IsNeedRecalc>-1</IsNeedRecalc><Jawaban><JumItem>1</JumItem>"
        "<Subyek><Nama>Ani</Nama><Jwb>ab</Jwb></Subyek></Jawaban></Data_Mentah>"));

    DesktopApp app({path.toStdString()});
    EditorWindow* editorWindow = app.Editor.get();
    auto* subjects = editorWindow->findChild<QLabel*>(QStringLiteral("LJumSubyek"));
    QVERIFY(subjects);
    ModalScript script;
    script.When("editor after opening", Is(editorWindow), [&](QWidget*) {
        script.Expect(subjects->text() == QStringLiteral("1"),
                      QStringLiteral("count at start: ") + subjects->text());
        TFEditDatamEntah& editor = app.Logic.Editor;
        // Column 3 holds the second of the two answers and row 2 holds the only subject.
        // SyncCursor brings the grid's cursor to that cell before the key is sent.
        editor.MoveTo(3, 2);  // the last answer of the only subject
        editorWindow->Grid()->SyncCursor();
        QTest::keyClick(editorWindow->Grid(), Qt::Key_Return);
        script.Expect(subjects->text() == QStringLiteral("2"),
                      QStringLiteral("count after Enter: ") + subjects->text());
        // Three tab-separated lines of a name and two answers are pasted. The count reaches 4
        // rather than 5, so the first pasted line fills the subject that Enter added.
        QApplication::clipboard()->setText(QStringLiteral("Budi\ta\tb\nCitra\tb\ta\nDedi\tc\td\n"));
        QTest::keyClick(editorWindow->Grid(), Qt::Key_V, Qt::ControlModifier);
        script.Expect(subjects->text() == QStringLiteral("4"),
                      QStringLiteral("count after paste: ") + subjects->text());
        editorWindow->close();
    });
    app.Main.show();
    NILARA_VERIFY_SCRIPT(script);
    // The counts shown in the editor reach the stored data once the editor closes.
    QCOMPARE(app.Objects.Mentah.JumSubyek, 4);
}

// A teacher types the numbers, Enter after each, and Enter again on the
// focused OK; the dialogs are fixed in size and offer no maximise button.
void MainFlowTest::dialogsTakeTheKeyboard() {
    DesktopApp app({});
    // Empty parts are Enter, and other parts are typed into whatever holds focus at that moment.
    // "10||20||4||" splits into 10, "", 20, "", 4, "", "", so the last two empty parts give the
    // final two Enters.
    auto typeInFocus = [](const QString& keys) {
        for (const QString& part : keys.split(QLatin1Char('|'))) {
            if (part.isEmpty())
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            else
                QTest::keyClicks(QApplication::focusWidget(), part);
        }
    };
    // A fixed size means the minimum and maximum sizes are equal.
    auto noMaximise = [](QWidget* w) {
        return !(w->windowFlags() & Qt::WindowMaximizeButtonHint) &&
               w->minimumSize() == w->maximumSize();
    };
    ModalScript script;
    script.When("new-data dialog", Is(app.DialogSet.InfoJawabanDialog()), [&](QWidget* w) {
        script.Expect(noMaximise(w), QStringLiteral("new-data dialog can be maximised"));
        typeInFocus(QStringLiteral("10||20||4||"));  // 10 Enter 20 Enter 4 Enter Enter
    });
    script.When("editor", Is(app.Editor.get()), [](QWidget* w) { w->close(); });
    app.Main.show();
    Click(app.Main.Entry(MenuEntry::BuatFile));
    NILARA_VERIFY_SCRIPT(script);
    QCOMPARE(app.Objects.Mentah.JumSubyek, 10);
    QCOMPARE(app.Objects.Mentah.JumButir, 20);
    QCOMPARE(app.Objects.Mentah.JumPilihan, 4);

    // Starting from 1 and 0 lets the typed 4 and -1 prove that the dialog wrote the weights.
    TFEditBobot weights;
    weights.BobotBetul = 1;
    weights.BobotSalah = 0;
    script.When("weight dialog", IsA<CheckedDialog>(), [&](QWidget* w) {
        script.Expect(noMaximise(w), QStringLiteral("weight dialog can be maximised"));
        typeInFocus(QStringLiteral("4||-1||"));
    });
    // Queuing the call lets it return at once, so the dialog's modal loop starts from the event
    // loop, where the script can answer it.
    QTimer::singleShot(0, [&] { app.DialogSet.EditBobot(weights, &app.Main); });
    NILARA_VERIFY_SCRIPT(script);
    // The weights are read only after the dialog has closed.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY(!weights.Cancelled);
    QCOMPARE(weights.BobotBetul, 4);
    QCOMPARE(weights.BobotSalah, -1);
}

// QTEST_MAIN builds the QApplication that every widget in these tests needs.
QTEST_MAIN(MainFlowTest)
#include "MainFlowTest.moc"
