// The Rasch windows as a user reaches them from the main window: "Analisis
// Rasch" shows its four tables on tabs with the figures of the fit in the
// user's decimal notation, and "Peta Wright" draws every estimated item and
// the subjects on one logit axis. With NILARA_SCREENSHOTS set to a folder,
// the grabs are saved there.
#include <QTabWidget>
#include <QtTest>
#include <set>

#include "UiTestSupport.h"
#include "core/NumberText.h"
#include "ui/DesktopApp.h"
#include "workflow/RaschWorkflow.h"

using namespace nilara;
using namespace nilara::ui;
using namespace nilara::ui::test;

namespace {

void Back(QWidget* window) {
    Click(FindByText(window, QStringLiteral("Kembali Ke Menu Utama")));
}

// The separator the user's locale writes numbers with.
char ExpectedSeparator() {
    return qgetenv("NILARA_EXPECT_LOCALE").isEmpty() ? '.' : ',';
}

class RaschTest : public QObject {
    Q_OBJECT
  private slots:
    void windowAndWrightMapShowTheFit();
};

void RaschTest::windowAndWrightMapShowTheFit() {
    DesktopApp app({NILARA_EXAMPLES "/kelas-xa.nlr"});
    ModalScript script;
    script.When("editor", Is(app.Editor.get()), [](QWidget* w) { Back(w); });
    app.Main.show();
    NILARA_VERIFY_SCRIPT(script);

    ResultWindows& results = app.Logic.Results;
    TFAnalisisRasch& view = results.AnalisisRasch;
    ResultWindow* window = app.Results.at(&view).get();
    const char separator = ExpectedSeparator();
    script.When("Analisis Rasch", Is(window), [&](QWidget*) {
        SaveShot(window->grab(), QStringLiteral("rasch-window"));
        auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("GridTabs"));
        script.Expect(tabs && tabs->count() == 4, QStringLiteral("no four tabs"));
        if (tabs) {
            const QStringList names{QStringLiteral("Ringkasan"), QStringLiteral("Butir"),
                                    QStringLiteral("Subyek"),
                                    QStringLiteral("Tabel Skor ke Ukuran")};
            for (int i = 0; i < tabs->count() && i < names.size(); ++i)
                script.Expect(tabs->tabText(i) == names[i], QStringLiteral("tab ") + names[i]);
            tabs->setCurrentIndex(1);
            SaveShot(window->grab(), QStringLiteral("rasch-items"));
        }
        const RaschRun* run = view.Run();
        script.Expect(run && run->Result.Message.empty() && !run->Result.Items.empty(),
                      QStringLiteral("no fit"));
        if (run && !run->Result.Items.empty()) {
            // The items' grid on screen: the first item's difficulty as the
            // fit has it, in the locale's notation.
            QAbstractItemModel* model = window->Grids()[1]->model();
            const RaschItem& first = run->Result.Items.front();
            const QString shown = model->index(0, 1).data().toString();
            const QString expected =
                QString::fromStdString(FormatFixed(first.Difficulty, 0, 3, separator));
            script.Expect(shown == expected,
                          QStringLiteral("difficulty shown %1, expected %2").arg(shown, expected));
            script.Expect(shown.contains(QLatin1Char(separator)),
                          QStringLiteral("separator in ") + shown);
        }
        Back(window);
    });
    Click(app.Main.Entry(MenuEntry::AnalisisRasch));
    NILARA_VERIFY_SCRIPT(script);

    ChartWindow* chart = app.Charts.at(&results.PetaWright).get();
    script.When("Peta Wright", Is(chart), [&](QWidget*) {
        const QPixmap pixmap = chart->grab();
        SaveShot(pixmap, QStringLiteral("rasch-wright"));
        const WrightMapData& map = chart->Chart().WrightMap();
        std::set<int> drawn, estimated;
        for (const WrightItem& item : map.Items) drawn.insert(item.Item);
        for (const RaschItem& item : view.Run()->Result.Items) estimated.insert(item.Item + 1);
        script.Expect(!drawn.empty() && drawn == estimated,
                      QStringLiteral("the map's items differ from the fit's"));
        long long subjects = 0;
        for (const WrightScoreBar& bar : map.Persons) subjects += bar.N;
        script.Expect(subjects == view.Run()->Result.N, QStringLiteral("subjects missing"));
        const QImage image = pixmap.toImage();
        script.Expect(CountColor(image, 0x4A6FA5) > 200, QStringLiteral("no subject bars"));
        script.Expect(CountColor(image, 0xC0392B) > 10, QStringLiteral("no item ticks"));
        Back(chart);
    });
    Click(app.Main.Entry(MenuEntry::PetaWright));
    NILARA_VERIFY_SCRIPT(script);
}

}  // namespace

QTEST_MAIN(RaschTest)
#include "RaschTest.moc"
