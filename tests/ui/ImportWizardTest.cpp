// The import wizard on screen, from a teacher's CSV to the raw data editor:
// the layout found is marked in the preview, a changed choice shows at once,
// a problem cell is found from its line, and "Buka di Editor" puts the
// answers into the editor as new, unsaved data; a test given as three pakets
// comes in through its map in master order, a broken map named in the
// problem list; a map typed in the wizard's table is checked the same way
// and saved as a map file to be used again; "Lembar Jawaban Siswa" shows a
// chosen student's sheet in their paket's numbering;
// a kisi-kisi comes in with the answers as nilara-cli import
// --kd --kkm brings it, a broken one refused with the command line's message.
#include <QAbstractItemModel>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

#include "UiTestSupport.h"
#include "import/FormMapReader.h"
#include "ui/DesktopApp.h"
#include "ui/GridView.h"
#include "ui/ImportKdFields.h"
#include "ui/ImportWizard.h"
#include "ui/PetaPaketDialog.h"
#include "ui/PreviewWindow.h"
#include "views/FormEditDataMentah.h"
#include "workflow/ImportWorkflow.h"
#include "workflow/ProjectWorkflow.h"

using namespace nilara;
using namespace nilara::ui;
using namespace nilara::ui::test;

class ImportWizardTest : public QObject {
    Q_OBJECT
  private slots:
    void fromAFileToTheEditor();
    void aFormsExportShowsItsOptionTexts();
    void threePaketsThroughTheirMap();
    void aMapTypedInItsTable();
    void eachSheetInItsPaketsNumbering();
    void aKisiKisiComesInWithTheAnswersAndABrokenOneIsRefused();
};

namespace {

QString WriteText(const QTemporaryDir& dir, const QString& name, const QByteArray& text) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return {};
    return path;
}

// nilara-cli import's exit status, with what it wrote to standard error.
std::pair<int, QString> CliImport(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(NILARA_CLI),
                  QStringList{QStringLiteral("import"), QStringLiteral("--quiet")} + arguments);
    if (!process.waitForFinished(60000)) return {-1, {}};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError()).trimmed()};
}

// The project's kisi-kisi section as saved.
QByteArray KdSection(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray text = file.readAll();
    const qsizetype from = text.indexOf("<Peta_KD>"), to = text.indexOf("</Peta_KD>");
    return from < 0 || to < from ? QByteArray() : text.mid(from, to - from);
}

}  // namespace

void ImportWizardTest::fromAFileToTheEditor() {
    const QString csv = QStringLiteral(NILARA_TEST_DATA "/import/sheet-kunci-atas.csv");
    DesktopApp app({});
    app.Main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&app.Main));
    const TFImporData& wizard = app.Logic.Importer;

    ModalScript script;
    script.When("wizard", IsA<ImportWizard>(), [&](QWidget* w) {
        auto* dialog = static_cast<ImportWizard*>(w);
        script.Expect(wizard.Ready(), QString::fromStdString("not ready: " + wizard.Error));
        script.Expect(dialog->OpenButton()->isEnabled(), QStringLiteral("Buka di Editor disabled"));
        // Row 2 of the sheet holds the key, column B the names, C.. the items.
        const TextGrid& preview = wizard.Preview;
        script.Expect(preview.Cell(0, 2) == "2" && preview.Cell(2, 2) == "KUNCI",
                      QStringLiteral("preview rows"));
        script.Expect(wizard.Style(3, 2).background != wizard.Style(3, 3).background,
                      QStringLiteral("key row not marked"));
        script.Expect(wizard.Style(2, 3).background != wizard.Style(1, 3).background,
                      QStringLiteral("name column not marked"));
        // A problem cell is shown in the preview when its line is chosen.
        if (dialog->Problems()->count() > 0) {
            dialog->Problems()->setCurrentRow(0);
            script.Expect(dialog->Preview()->currentIndex().isValid(),
                          QStringLiteral("problem cell not selected"));
        }
        // With NILARA_SCREENSHOTS set, the wizard as a laptop screen shows it.
        if (const QByteArray folder = qgetenv("NILARA_SCREENSHOTS"); !folder.isEmpty()) {
            dialog->resize(1366, 768);
            QApplication::processEvents();
            dialog->grab().save(QString::fromLocal8Bit(folder) +
                                QStringLiteral("/import-wizard.png"));
        }
        dialog->OpenButton()->click();
    });
    script.When("editor", Is(app.Editor.get()), [&](QWidget* w) {
        const TextGrid& grid = app.Logic.Editor.SG;
        script.Expect(grid.Cell(1, 1) == "KUNCI ->", QStringLiteral("key label"));
        script.Expect(grid.Cell(2, 1) == "a" || grid.Cell(2, 1) == "A",
                      QString::fromUtf8(std::string(grid.Cell(2, 1)).c_str()));
        script.Expect(grid.Cell(1, 2) == "Adi Nugroho", QStringLiteral("first name"));
        w->close();
    });
    QTimer::singleShot(0, [&] { app.Logic.Utama.ImporData(csv.toStdString()); });
    NILARA_VERIFY_SCRIPT(script);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY(app.Objects.Mentah.IsModified());
    QCOMPARE(app.Objects.Mentah.JumButir, 6);
    QVERIFY(app.Objects.Mentah.Count() >= 3);
    QVERIFY(app.Logic.Utama.Enabled(MenuEntry::Penyekoran));
}

// A Google Forms export under "Otomatis": the wizard says which preset read
// it, and the distractor window shows the option texts beside the letters.
void ImportWizardTest::aFormsExportShowsItsOptionTexts() {
    const QString csv = QStringLiteral(NILARA_TEST_DATA "/import/forms.csv");
    DesktopApp app({});
    app.Main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&app.Main));

    ModalScript script;
    script.When("wizard", IsA<ImportWizard>(), [&](QWidget* w) {
        auto* dialog = static_cast<ImportWizard*>(w);
        script.Expect(app.Logic.Importer.Ready(),
                      QString::fromStdString("not ready: " + app.Logic.Importer.Error));
        bool named = false;
        for (QListWidget* list : dialog->findChildren<QListWidget*>())
            named = named || !list->findItems(QStringLiteral("Dikenali sebagai ekspor Google "
                                                             "Forms dari judul kolomnya."),
                                              Qt::MatchExactly)
                                  .isEmpty();
        script.Expect(named, QStringLiteral("the wizard does not name the preset"));
        dialog->OpenButton()->click();
    });
    script.When("editor", Is(app.Editor.get()),
                [](QWidget* w) { Click(FindByText(w, QStringLiteral("Kembali Ke Menu Utama"))); });
    QTimer::singleShot(0, [&] { app.Logic.Utama.ImporData(csv.toStdString()); });
    NILARA_VERIFY_SCRIPT(script);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(app.Objects.TeksPilihan.ItemLine(1),
             std::string("a = Bandung; b = Jakarta; c = Surabaya"));

    // Scoring first opens the analyses.
    ResultWindow* scores = app.WindowOf(app.Logic.Results.Skor);
    script.When("skor", Is(scores),
                [](QWidget* w) { Click(FindByText(w, QStringLiteral("Kembali Ke Menu Utama"))); });
    QTimer::singleShot(0, [&] { app.Logic.Utama.Click(MenuEntry::Penyekoran); });
    NILARA_VERIFY_SCRIPT(script);

    ResultWindow* window = app.WindowOf(app.Logic.Results.Pengecoh);
    script.When("pengecoh", Is(window), [&](QWidget* w) {
        QAbstractItemModel* model = w->findChild<GridView*>()->model();
        const int last = model->columnCount() - 1;
        script.Expect(
            model->headerData(last, Qt::Horizontal).toString() == QStringLiteral("Teks Pilihan"),
            QStringLiteral("last column: ") + model->headerData(last, Qt::Horizontal).toString());
        script.Expect(model->index(0, last).data().toString() ==
                          QStringLiteral("a = Bandung; b = Jakarta; c = Surabaya"),
                      QStringLiteral("item 1: ") + model->index(0, last).data().toString());
        SaveShot(w->grab(), QStringLiteral("pengecoh-teks"));
        Click(FindByText(w, QStringLiteral("Kembali Ke Menu Utama")));
    });
    QTimer::singleShot(0, [&] { app.Logic.Utama.Click(MenuEntry::KualitasPengecoh); });
    NILARA_VERIFY_SCRIPT(script);
}

// Three pakets (items and options shuffled on B and C), each with its key
// row: a map with a position used twice is refused in the problem list; the
// right map brings every answer to master order in the editor, keeps each
// subject's paket, and "Analisis per Paket" shows the three.
void ImportWizardTest::threePaketsThroughTheirMap() {
    const QString csv = QStringLiteral(NILARA_TEST_DATA "/import/paket-tiga.csv");
    const QString map = QStringLiteral(NILARA_TEST_DATA "/import/paket-tiga-peta.csv");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString broken = dir.filePath(QStringLiteral("peta-rusak.csv"));
    {
        QFile in(map), out(broken);
        QVERIFY(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
        out.write(in.readAll().replace("B,4,2,", "B,1,2,"));
    }
    DesktopApp app({});
    app.Main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&app.Main));
    const TFImporData& wizard = app.Logic.Importer;

    ModalScript script;
    script.When("wizard", IsA<ImportWizard>(), [&](QWidget* w) {
        auto* dialog = static_cast<ImportWizard*>(w);
        dialog->SetMapFile(broken);
        // Every problem of the map in the list, each naming paket and position.
        const QList<QListWidgetItem*> named =
            dialog->Problems()->findItems(QStringLiteral("Peta paket: "), Qt::MatchStartsWith);
        script.Expect(named.size() == static_cast<int>(wizard.MapProblems.size()),
                      QStringLiteral("map problems listed: %1").arg(named.size()));
        for (const QString& problem :
             {QStringLiteral("Peta paket: Paket B: nomor 1 dipakai dua kali (butir induk 3 dan 2)"),
              QStringLiteral("Peta paket: Paket B: nomor 4 tidak diisi")}) {
            script.Expect(!dialog->Problems()->findItems(problem, Qt::MatchExactly).isEmpty(),
                          QStringLiteral("not listed: ") + problem);
        }
        script.Expect(!dialog->OpenButton()->isEnabled(), QStringLiteral("broken map accepted"));
        dialog->SetMapFile(map);
        script.Expect(wizard.Ready(), QString::fromStdString("not ready: " + wizard.Error));
        script.Expect(dialog->Problems()
                          ->findItems(QStringLiteral("Peta paket"), Qt::MatchStartsWith)
                          .isEmpty(),
                      QStringLiteral("map problems left"));
        dialog->OpenButton()->click();
    });
    script.When("editor", Is(app.Editor.get()), [&](QWidget* w) {
        // Key, then the subjects in the file's order, every row in master order.
        const TextGrid& grid = app.Logic.Editor.SG;
        const char* rows[][2] = {{"KUNCI ->", "ABCD"}, {"Adi", "ABCD"},  {"Budi", "ABCD"},
                                 {"Citra", "ABCD"},    {"Dewi", "BBCA"}, {"Eko", "BBAD"},
                                 {"Fajar", "ABDD"}};
        for (int r = 0; r < 7; ++r) {
            QString answers;
            for (int c = 2; c < 6; ++c)
                answers += QString::fromStdString(std::string(grid.Cell(c, r + 1))).toUpper();
            script.Expect(grid.Cell(1, r + 1) == rows[r][0] && answers == QLatin1String(rows[r][1]),
                          QStringLiteral("row %1: ").arg(r + 1) + answers);
        }
        Click(FindByText(w, QStringLiteral("Kembali Ke Menu Utama")));
    });
    QTimer::singleShot(0, [&] { app.Logic.Utama.ImporData(csv.toStdString()); });
    NILARA_VERIFY_SCRIPT(script);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(app.Objects.PaketSoal.Subyek, (std::vector<uint16_t>{0, 1, 2, 0, 1, 2}));
    QCOMPARE(app.Objects.PaketSoal.Peta.Forms().size(), size_t{3});

    ResultWindow* window = app.WindowOf(app.Logic.Results.AnalisisPaket);
    script.When("paket", Is(window), [&](QWidget* w) {
        const TextGrid& pakets = app.Logic.Results.AnalisisPaket.SGPaket;
        script.Expect(pakets.Cell(0, 1) == "A" && pakets.Cell(0, 2) == "B" &&
                          pakets.Cell(0, 3) == "C" && pakets.Cell(1, 3) == "2",
                      QStringLiteral("pakets"));
        SaveShot(w->grab(), QStringLiteral("analisis-paket"));
        Click(FindByText(w, QStringLiteral("Kembali Ke Menu Utama")));
    });
    QTimer::singleShot(0, [&] { app.Logic.Utama.Click(MenuEntry::AnalisisPaket); });
    NILARA_VERIFY_SCRIPT(script);
}

// The three-paket file with its map typed instead of chosen: the table is
// filled from the file's paket codes and items, paket B typed with master
// item 2 twice is refused with the check's messages in the problem list;
// fixed, saved as a CSV and used, it is the map the file holds.
void ImportWizardTest::aMapTypedInItsTable() {
    const QString csv = QStringLiteral(NILARA_TEST_DATA "/import/paket-tiga.csv");
    const FormMap fromFile = ReadFormMap(NILARA_TEST_DATA "/import/paket-tiga-peta.csv");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString saved = dir.filePath(QStringLiteral("peta-diketik.csv"));
    DesktopApp app({});
    app.Main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&app.Main));
    const TFImporData& wizard = app.Logic.Importer;
    // Paket B's and C's rows as the map file has them, typed over the ones
    // filled from the file (A's stay as filled: the master's order).
    const char* typed[][4] = {{"B", "1", "3", ""}, {"B", "2", "1", "BADC"}, {"B", "3", "4", ""},
                              {"B", "4", "2", ""}, {"C", "1", "2", ""},     {"C", "2", "4", ""},
                              {"C", "3", "1", ""}, {"C", "4", "3", "DCBA"}};

    ModalScript script;
    script.When("wizard", IsA<ImportWizard>(), [&](QWidget* w) {
        auto* dialog = static_cast<ImportWizard*>(w);
        auto* type = w->findChild<QPushButton*>(QStringLiteral("KetikPeta"));
        script.Expect(type != nullptr, QStringLiteral("no Ketik... button"));
        if (!type) return dialog->reject();
        Click(type);
        const QString twice = QStringLiteral(
            "Peta paket: Paket B: butir induk 2 ditempatkan dua kali (nomor 1 dan 4)");
        script.Expect(!dialog->Problems()->findItems(twice, Qt::MatchExactly).isEmpty(),
                      QStringLiteral("not listed: ") + twice);
        script.Expect(dialog->Problems()
                              ->findItems(QStringLiteral("Peta paket: "), Qt::MatchStartsWith)
                              .size() == static_cast<int>(wizard.MapProblems.size()),
                      QStringLiteral("map problems not all listed"));
        script.Expect(!dialog->OpenButton()->isEnabled(), QStringLiteral("broken map accepted"));
        Click(type);
        script.Expect(wizard.Ready(), QString::fromStdString("not ready: " + wizard.Error));
        script.Expect(wizard.Options.Forms && *wizard.Options.Forms == fromFile,
                      QStringLiteral("typed map differs from the file's"));
        script.Expect(dialog->OpenButton()->isEnabled(), QStringLiteral("not ready to open"));
        dialog->reject();
    });
    script.When("table", IsA<PetaPaketDialog>(), [&](QWidget* w) {
        auto* table = static_cast<PetaPaketDialog*>(w)->Table();
        Click(w->findChild<QPushButton*>(QStringLiteral("IsiDariData")));
        script.Expect(table->rowCount() == 12 && table->item(0, 0)->text() == QLatin1String("A") &&
                          table->item(11, 0)->text() == QLatin1String("C") &&
                          table->item(11, 1)->text() == QLatin1String("4"),
                      QStringLiteral("not filled from the data: %1 rows").arg(table->rowCount()));
        for (int i = 0; i < 8; ++i)
            for (int c = 0; c < 4; ++c)
                table->item(4 + i, c)->setText(QString::fromLatin1(typed[i][c]));
        table->item(4, 2)->setText(QStringLiteral("2"));  // B1 -> 2, and B4 -> 2
        SaveShot(w->grab(), QStringLiteral("ketik-peta-paket"));
        Click(w->findChild<QPushButton*>(QStringLiteral("Pakai")));
    });
    script.When("table again", IsA<PetaPaketDialog>(), [&](QWidget* w) {
        auto* table = static_cast<PetaPaketDialog*>(w)->Table();
        script.Expect(table->rowCount() == 12 && table->item(4, 2)->text() == QLatin1String("2"),
                      QStringLiteral("typed rows not kept"));
        table->item(4, 2)->setText(QStringLiteral("3"));
        Click(w->findChild<QPushButton*>(QStringLiteral("SimpanCsv")));
        Click(w->findChild<QPushButton*>(QStringLiteral("Pakai")));
    });
    script.When("save as", IsA<QFileDialog>(),
                [&](QWidget* w) { ChooseFile(static_cast<QFileDialog*>(w), saved); });
    QTimer::singleShot(0, [&] { app.Logic.Utama.ImporData(csv.toStdString()); });
    NILARA_VERIFY_SCRIPT(script);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // The saved file is the map the import's reader takes.
    QVERIFY(ReadFormMap(saved.toStdString()) == fromFile);
}

// From "Analisis per Paket", "Lembar Jawaban Siswa": the students with their
// answers as their paket numbers them; a row chosen in the list shows that
// student's sheet and names them above it; Ctrl+P prints the sheet.
void ImportWizardTest::eachSheetInItsPaketsNumbering() {
    DesktopApp app({});
    ImportOptions options;
    options.Forms = ReadFormMap(NILARA_TEST_DATA "/import/paket-tiga-peta.csv");
    ImportAnswers(app.Objects, NILARA_TEST_DATA "/import/paket-tiga.csv", options);
    app.Main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&app.Main));
    app.Logic.Utama.UpdateMenuState();
    const TFLembarJawaban& sheets = app.Logic.Results.LembarJawaban;

    ModalScript script;
    script.When("paket", Is(app.WindowOf(app.Logic.Results.AnalisisPaket)), [&](QWidget* w) {
        Click(FindByText(w, QStringLiteral("Lembar Jawaban Siswa")));
        Click(FindByText(w, QStringLiteral("Kembali Ke Menu Utama")));
    });
    script.When("sheets", Is(app.WindowOf(sheets)), [&](QWidget* w) {
        const QList<GridView*> grids = w->findChildren<GridView*>();
        script.Expect(grids.size() == 2, QStringLiteral("grids: %1").arg(grids.size()));
        if (grids.size() != 2) return Click(FindByText(w, QStringLiteral("Kembali Ke Menu Utama")));
        // Eko (paket B), fifth in the list: A A D B as written on paket B.
        GridView* list = grids[0]->Model()->rowCount() == 6 ? grids[0] : grids[1];
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualRect(list->model()->index(4, 0)).center());
        script.Expect(sheets.SGSiswa.Cell(3, 5) == "AADB" && sheets.LNama == "Eko" &&
                          sheets.SGLembar.Cell(4, 1) == "Salah" &&
                          sheets.SGLembar.Cell(2, 1) == "3",
                      QString::fromStdString("sheet of " + sheets.LNama));
        script.Expect(
            !w->findChildren<QLabel*>().isEmpty() &&
                std::ranges::any_of(w->findChildren<QLabel*>(),
                                    [](QLabel* l) { return l->text() == QLatin1String("Eko"); }),
            QStringLiteral("the chosen student not named above the sheet"));
        SaveShot(w->grab(), QStringLiteral("lembar-jawaban"));
        QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
    });
    script.When("preview", Is(app.Preview.get()), [&](QWidget* w) {
        const ReportText& printed = app.Logic.Results.MemoCetak.MCetak;
        bool named = false;
        for (int i = 0; i < printed.Count(); ++i) named |= printed.LineText(i) == "Nama= Eko";
        script.Expect(named, QStringLiteral("the printed sheet is not Eko's"));
        Click(FindByText(w, QStringLiteral("Kembali Ke Menu Sebelumnya")));
    });
    script.When("sheets again", Is(app.WindowOf(sheets)),
                [&](QWidget* w) { Click(FindByText(w, QStringLiteral("Kembali Ke Menu Utama"))); });
    QTimer::singleShot(0, [&] { app.Logic.Utama.Click(MenuEntry::AnalisisPaket); });
    NILARA_VERIFY_SCRIPT(script);
}

void ImportWizardTest::aKisiKisiComesInWithTheAnswersAndABrokenOneIsRefused() {
    // Six items.
    const QString csv = QStringLiteral(NILARA_TEST_DATA "/import/sheet-kunci-atas.csv");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString good = WriteText(dir, QStringLiteral("kisi.csv"),
                                   "butir;kd;nama\n1;3.1;Bilangan\n2;3.1;\n5;3.2;Aljabar\n");
    // Each broken kisi-kisi, its KKM as typed, and the message the wizard
    // lists: nilara-cli import --kd names a broken map in the same words.
    const struct {
        QString map, kkm, message;
    } broken[] = {
        {WriteText(dir, QStringLiteral("luar.csv"), "butir,kd\n1,A\n7,B\n"), QString(),
         QStringLiteral("Peta KD baris 3: butir \"7\" tidak ada (soal punya 6 butir)")},
        {WriteText(dir, QStringLiteral("ganda.csv"), "butir,kd\n1,A\n1,B\n"), QString(),
         QStringLiteral("Peta KD baris 3: butir 1 sudah dipetakan di baris 2.")},
        {WriteText(dir, QStringLiteral("judul.csv"), "no,kode\n1,A\n"), QString(),
         QStringLiteral("Peta KD: baris pertama harus berisi judul kolom butir,kd,nama (atau "
                        "item,kd,name)")},
        {good, QStringLiteral("120"), QStringLiteral("KKM harus berupa angka 0 sampai 100: 120.")},
    };
    for (const auto& c : broken) {
        if (!c.kkm.isEmpty()) continue;
        const auto [status, said] =
            CliImport({csv, QStringLiteral("-o"), dir.filePath(QStringLiteral("x.nlr")),
                       QStringLiteral("--kd"), c.map});
        QCOMPARE(status, 1);
        QCOMPARE(said, c.message);
    }
    DesktopApp app({});
    app.Main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&app.Main));
    const TFImporData& wizard = app.Logic.Importer;
    const QString kkm = QStringLiteral("72") +
                        QChar::fromLatin1(app.Objects.Global.DecimalSeparator) +
                        QStringLiteral("5");

    ModalScript script;
    script.When("wizard", IsA<ImportWizard>(), [&](QWidget* w) {
        auto* dialog = static_cast<ImportWizard*>(w);
        const auto problems = [&] {
            QStringList lines;
            for (int i = 0; i < dialog->Problems()->count(); ++i)
                lines << dialog->Problems()->item(i)->text();
            return lines;
        };
        for (const auto& c : broken) {
            dialog->KdFields()->SetMapFile(c.map);
            dialog->KdFields()->SetKkm(c.kkm);
            script.Expect(problems().contains(c.message), problems().join(QLatin1Char('|')));
            script.Expect(!wizard.Ready() && !dialog->OpenButton()->isEnabled(),
                          QStringLiteral("imported despite: ") + c.message);
        }
        dialog->KdFields()->SetMapFile(good);
        dialog->KdFields()->SetKkm(kkm);
        script.Expect(
            wizard.Ready() && wizard.KdProblems.empty() && dialog->OpenButton()->isEnabled(),
            QString::fromStdString("not ready: " + wizard.Error));
        dialog->OpenButton()->click();
    });
    script.When("editor", Is(app.Editor.get()), [](QWidget* w) { w->close(); });
    QTimer::singleShot(0, [&] { app.Logic.Utama.ImporData(csv.toStdString()); });
    NILARA_VERIFY_SCRIPT(script);
    QTRY_VERIFY(!QApplication::activeModalWidget());

    const TPetaKd& map = app.Objects.PetaKd;
    QCOMPARE(map.Kkm, 72.5);
    QCOMPARE(map.Baris.size(), size_t(3));
    QCOMPARE(map.Baris[2].Butir, 5);
    QCOMPARE(map.Baris[2].Nama, std::string("Aljabar"));
    // Saved, the section nilara-cli import --kd --kkm writes.
    const QString saved = dir.filePath(QStringLiteral("desktop.nlr"));
    const QString cli = dir.filePath(QStringLiteral("cli.nlr"));
    SaveProjectTo(app.Objects, saved.toStdString());
    QCOMPARE(CliImport({csv, QStringLiteral("-o"), cli, QStringLiteral("--kd"), good,
                        QStringLiteral("--kkm"), QStringLiteral("72.5")})
                 .first,
             0);
    QVERIFY(KdSection(saved).contains("<KKM>72.5</KKM>"));
    QCOMPARE(KdSection(saved), KdSection(cli));
    // The next import starts without a kisi-kisi.
    QVERIFY(wizard.KdMapPath.empty() && wizard.EKkm.empty());
}

QTEST_MAIN(ImportWizardTest)
#include "ImportWizardTest.moc"
