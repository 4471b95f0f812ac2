// Every window and dialog renders with its panel colours: the example
// project is opened from the command line and each window is shown the way a
// user reaches it, grabbed, and its pixels sampled. With NILARA_SCREENSHOTS
// set to a folder, every grab is saved there.
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <vector>

#include "UiTestSupport.h"
#include "ui/Colors.h"
#include "ui/DesktopApp.h"

using namespace nilara;
using namespace nilara::ui;
using namespace nilara::ui::test;

namespace {

// Compared exactly: CountColor ignores only the alpha byte, so an antialiased or blended shade
// near one of these colours does not count towards its total.
constexpr QRgb kMainBackground = 0x4E6FD6;
constexpr QRgb kTitlePanel = 0xC0DCC0;
constexpr QRgb kSummaryPanel = 0xA6CAF0;
constexpr QRgb kHeader = 0x81A9E2;
constexpr QRgb kHighlight = 0xBDD6FF;
constexpr QRgb kNavy = 0x000080;
constexpr QRgb kMaroon = 0x800000;
constexpr QRgb kWhite = 0xFFFFFF;

// One colour check on a grab: at least `atLeast` pixels must have exactly `color`, and `what`
// names the area in the failure message.
struct Expected {
    QRgb color;
    const char* what;
    int atLeast;  // pixels
};

// Checks that every result window gets; the loop below appends each view's own cell colours to a
// copy of this list.
const std::vector<Expected> kResultWindow{{kTitlePanel, "title panel", 2000},
                                          {kSummaryPanel, "summary panel", 2000},
                                          {kHeader, "grid header", 1000},
                                          {kNavy, "navy links", 20},
                                          {kMaroon, "maroon title and values", 20}};
// A dialog only has to show one large area of the sky blue panel.
const std::vector<Expected> kDialog{{kSummaryPanel, "sky blue dialog", 5000}};

// Grabs a window, saves it and checks it; a failure goes to the shared script's Errors instead of
// stopping the test, because Take runs inside script actions, and NILARA_VERIFY_SCRIPT reports the
// errors after the steps.
class Shots {
  public:
    explicit Shots(ModalScript& script) : script_(script) {}

    void Take(QWidget* window, const QString& name, const std::vector<Expected>& expected) {
        const QPixmap pixmap = window->grab();
        SaveShot(pixmap, name);
        // The name is kept even when checks fail, so the count at the end shows which steps ran at
        // all.
        taken << name;
        // A grab of 100 px or less on either side counts as empty.
        script_.Expect(!pixmap.isNull() && pixmap.width() > 100 && pixmap.height() > 100,
                       name + QStringLiteral(": empty grab"));
        // No text is cut: every label is as wide as its text needs.
        for (QLabel* label : window->findChildren<QLabel*>()) {
            // Hidden, word-wrapping and empty labels are skipped: a wrapping label may rightly be
            // narrower than its one-line size hint, and visibility is judged relative to the
            // grabbed window.
            if (!label->isVisibleTo(window) || label->wordWrap() || label->text().isEmpty())
                continue;
            script_.Expect(label->width() >= label->sizeHint().width(),
                           QStringLiteral("%1: label cut: %2 (%3 < %4 px)")
                               .arg(name, label->text())
                               .arg(label->width())
                               .arg(label->sizeHint().width()));
        }
        // Converted once for all colour checks of this grab.
        const QImage image = pixmap.toImage();
        for (const Expected& e : expected) {
            const int count = CountColor(image, e.color);
            script_.Expect(count >= e.atLeast,
                           QStringLiteral("%1: %2 pixels of %3 (%4)")
                               .arg(name)
                               .arg(count)
                               .arg(QColor(e.color).name(), QString::fromLatin1(e.what)));
        }
    }

    QStringList taken;

  private:
    // Held by reference: the script lives in the test function and outlives every Shots call.
    ModalScript& script_;
};

// FindByText defaults to LinkLabel, so this clicks the link with that text.
void Back(QWidget* window) {
    Click(FindByText(window, QStringLiteral("Kembali Ke Menu Utama")));
}

}  // namespace

class RenderTest : public QObject {
    Q_OBJECT
  private slots:
    void everyWindowRenders();
};

void RenderTest::everyWindowRenders() {
    // Because the project is opened from the command line, showing the main window brings up the
    // editor first, so the editor step is queued before Main is shown.
    DesktopApp app({NILARA_EXAMPLES "/kelas-xa.nlr"});
    ModalScript script;
    Shots shots(script);
    EditorWindow* editor = app.Editor.get();

    // The command-line file opens the editor at once.
    script.When("editor", Is(editor), [&](QWidget* w) {
        shots.Take(w, QStringLiteral("editor"),
                   {{kTitlePanel, "title panel", 2000},
                    {kSummaryPanel, "count and command panels", 2000},
                    {kHeader, "grid header", 1000},
                    {kHighlight, "names and key row", 1000},
                    {kWhite, "answer cells", 1000},
                    {kNavy, "navy links", 20},
                    {kMaroon, "maroon title and values", 20}});
        Back(w);
    });
    app.Main.show();
    NILARA_VERIFY_SCRIPT(script);
    // Taken only after the script has finished, when the editor is closed and the main window is
    // in front.
    shots.Take(&app.Main, QStringLiteral("main"),
               {{kMainBackground, "main background", 20000},
                {kTitlePanel, "menu columns", 20000},
                {kNavy, "navy entries", 50},
                {kMaroon, "maroon column titles", 20}});
    // Checked before the loop clicks the result entries, so that a disabled entry fails here
    // rather than as a script timeout.
    QVERIFY(app.Main.Entry(MenuEntry::DayaPembeda)->isEnabled());

    // The result windows; two of them open a dialog of their own.
    ResultWindows& results = app.Logic.Results;
    // Besides the shared panels, each view's own cell colours.
    const Expected highlight{kHighlight, "label or emphasised column", 1000};
    const struct {
        MenuEntry entry;
        ResultView* view;
        std::vector<Expected> cells;
    } views[] = {
        {MenuEntry::Penyekoran, &results.Skor, {highlight, {kWhite, "item cells", 5000}}},
        {MenuEntry::SkorDibobot,
         &results.SkorDibobot,
         {highlight, {0xFFFF00, "raw score column", 1000}}},
        {MenuEntry::Reliabilitas, &results.Reliabilitas, {highlight}},
        {MenuEntry::UnggulAsor, &results.UnggulAsor, {highlight}},
        {MenuEntry::DayaPembeda, &results.DayaPembeda, {highlight}},
        {MenuEntry::TkKesukaran, &results.TingkatKesukaran, {highlight}},
        {MenuEntry::KorelasiButir, &results.KorelasiButir, {{kWhite, "data cells", 5000}}},
        {MenuEntry::KualitasPengecoh, &results.Pengecoh, {{0xFF0000, "bad distractors", 500}}},
    };
    // Each pass queues its steps, clicks the entry and waits until they have all run; a view with
    // an extra button queues three steps: the window, its dialog, then the window again.
    for (const auto& [entry, view, cells] : views) {
        ResultWindow* window = app.WindowOf(*view);
        // Blanks in the caption become hyphens, so a caption "A B" gives the shot name "view-A-B".
        const QString name = QStringLiteral("view-") +
                             Q(view->Caption()).replace(QLatin1Char(' '), QLatin1Char('-'));
        // An empty text means the view has no extra button.
        const QString extra = Q(view->ExtraButton().text);
        std::vector<Expected> expected = kResultWindow;
        expected.insert(expected.end(), cells.begin(), cells.end());
        // window, name, extra and expected are captured by value because this loop pass ends
        // before the action runs; shots and script are captured by reference since they outlive
        // every step.
        script.When(name, Is(window), [&, window = window, name, extra, expected](QWidget*) {
            shots.Take(window, name, expected);
            if (extra.isEmpty())
                Back(window);
            else
                Click(FindByText(window, extra));
        });
        if (!extra.isEmpty()) {
            // The dialog is not known by pointer here, so this matches any dialog other than the
            // result window itself.
            const auto dialogOver = [window = window](QWidget* w) {
                return w != window && qobject_cast<QDialog*>(w) != nullptr;
            };
            script.When(extra, dialogOver, [&, extra](QWidget* w) {
                // Any extra button other than "Ganti Bobot" is taken to open the significance
                // dialog.
                shots.Take(w,
                           extra == QStringLiteral("Ganti Bobot")
                               ? QStringLiteral("dialog-bobot")
                               : QStringLiteral("dialog-batas-sig"),
                           kDialog);
                // Looks first for a button named "Batal", then for one showing "Tutup"; if neither
                // exists, the dialog stays open until the script times out and unwinds.
                auto* close = w->findChild<QPushButton*>(QStringLiteral("Batal"));
                if (!close) close = FindByText<QPushButton>(w, QStringLiteral("Tutup"));
                script.Expect(close != nullptr, extra + QStringLiteral(": no close button"));
                if (close) Click(close);
            });
            // Once the dialog has closed, the result window is the active modal again, and this
            // step returns to the menu.
            script.When(name + QStringLiteral(" again"), Is(window), [](QWidget* w) { Back(w); });
        }
        Click(app.Main.Entry(entry));
        NILARA_VERIFY_SCRIPT(script);
    }

    PreviewWindow* preview = app.Preview.get();
    script.When("preview", Is(preview), [&](QWidget* w) {
        shots.Take(w, QStringLiteral("preview"),
                   {{kTitlePanel, "button bar", 2000},
                    {kWhite, "report text area", 20000},
                    {kNavy, "navy links", 20},
                    {0x000000, "report text", 200}});
        // The preview's return link has a different text from the other windows.
        Click(FindByText(w, QStringLiteral("Kembali Ke Menu Sebelumnya")));
    });
    Click(app.Main.Entry(MenuEntry::OlahSemua));
    NILARA_VERIFY_SCRIPT(script);

    // The chart windows, each painted over a white ground in its own colours;
    // the option plots page on to the next item.
    const std::vector<Expected> kChartWindow{{kTitlePanel, "title panel", 2000},
                                             {kWhite, "chart ground", 50000},
                                             {kNavy, "navy links", 20},
                                             {kMaroon, "maroon title", 20}};
    const struct {
        MenuEntry entry;
        TFGrafik* chart;
        const char* name;
        std::vector<Expected> ink;
    } charts[] = {
        {MenuEntry::GrafikSkor, &results.GrafikSkor, "chart-histogram", {{0x4A6FA5, "bars", 5000}}},
        {MenuEntry::PetaButir,
         &results.PetaButir,
         "chart-dd-map",
         {{0xEEEEEE, "difficulty bands", 5000}, {0xE67E22, "flagged items", 20}}},
        {MenuEntry::GrafikPilihan,
         &results.GrafikPilihan,
         "chart-options",
         {{kSummaryPanel, "paging bar", 2000}, {0x202020, "key line and axes", 200}}},
    };
    // Handled the same way as the result views, with each chart's ink colours added to the common
    // chart checks.
    for (const auto& [entry, chart, name, ink] : charts) {
        ChartWindow* window = app.Charts.at(chart).get();
        std::vector<Expected> expected = kChartWindow;
        expected.insert(expected.end(), ink.begin(), ink.end());
        // name = name copies the pointer to the string literal, which stays valid after this loop
        // pass.
        script.When(name, Is(window), [&, window = window, name = name, expected](QWidget*) {
            shots.Take(window, QString::fromLatin1(name), expected);
            if (window->Chart().Kind() == ChartKind::OptionPlots) {
                // The label is found by its text before paging, and the same pointer is then
                // checked for its new text; the example project's option plots are expected to
                // start at item 1 of 30.
                QLabel* page = FindByText<QLabel>(window, QStringLiteral("Butir 1 dari 30"));
                script.Expect(page != nullptr, QStringLiteral("options: no page 1 of 30"));
                Click(FindByText(window, QStringLiteral("Berikutnya >")));
                // page is checked first, so a missing label is recorded here instead of being
                // dereferenced.
                script.Expect(page && page->text() == QStringLiteral("Butir 2 dari 30"),
                              QStringLiteral("options: Berikutnya did not page on"));
            }
            Back(window);
        });
        Click(app.Main.Entry(entry));
        NILARA_VERIFY_SCRIPT(script);
    }

    // IsA<QDialog> matches any dialog; the about dialog is the only one opened at this point.
    script.When("about", IsA<QDialog>(), [&](QWidget* w) {
        shots.Take(w, QStringLiteral("dialog-about"), kDialog);
        Click(FindByText<QPushButton>(w, QStringLiteral("Tutup")));
    });
    Click(FindByText(&app.Main, QStringLiteral("Tentang Nilara")));
    NILARA_VERIFY_SCRIPT(script);

    script.When("new data", Is(app.DialogSet.InfoJawabanDialog()), [&](QWidget* w) {
        shots.Take(w, QStringLiteral("dialog-info-jawaban"), kDialog);
        Click(w->findChild<QPushButton*>(QStringLiteral("Batal")));
    });
    Click(app.Main.Entry(MenuEntry::BuatFile));
    NILARA_VERIFY_SCRIPT(script);

    // The two questions, from the editor: a delete and, after an edit, a new file.
    script.When("editor: delete a subject", Is(editor), [&](QWidget* w) {
        // The delete link needs a subject row to be current.
        QTest::keyClick(editor->Grid(), Qt::Key_Down);  // off the key row
        Click(FindByText(w, QStringLiteral("Hapus Subyek")));
    });
    script.When("yes/no question", Is(app.DialogSet.KonfirmasiDialog()), [&](QWidget* w) {
        shots.Take(w, QStringLiteral("dialog-konfirmasi"), kDialog);
        // Answering TIDAK brings the editor back as the active modal for the next step.
        Click(w->findChild<QPushButton*>(QStringLiteral("TIDAK")));
    });
    script.When("editor: edit, then new file", Is(editor), [&](QWidget* w) {
        // Typing into the grid edits the data, so "Buat File Baru" asks to save first.
        QTest::keyClick(editor->Grid(), 'a');
        Click(FindByText(w, QStringLiteral("Buat File Baru")));
    });
    script.When("save-first question", Is(app.DialogSet.KonfirmasiSimpanDialog()), [&](QWidget* w) {
        shots.Take(w, QStringLiteral("dialog-konfirmasi-simpan"), kDialog);
        // BATAL cancels the new file, so the editor stays open for the last step.
        Click(w->findChild<QPushButton*>(QStringLiteral("BATAL")));
    });
    script.When("editor: back", Is(editor), [&](QWidget* w) { Back(w); });
    // Opening the editor starts the chain of four queued steps: delete, question, edit, save
    // question, then back.
    Click(app.Main.Entry(MenuEntry::EditDataMentah));
    NILARA_VERIFY_SCRIPT(script);

    // 2 (editor, main) + 8 result windows + 2 extra dialogs + 1 preview + 3 charts + 4 (about, new
    // data, two questions) = 20 grabs.
    QCOMPARE(shots.taken.size(), 20);
}

QTEST_MAIN(RenderTest)
#include "RenderTest.moc"
