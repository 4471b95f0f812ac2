// nilara-ui-bench: times the desktop windows on a large project.
//
//   QT_QPA_PLATFORM=offscreen nilara-ui-bench PROJECT.nlr [RUNS]
//
// Each run builds the whole desktop program afresh and measures, as a user
// would see them:
//   open     from the start of OpenFile until the editor has painted its grid
//   type     Ctrl+End to the last cell, one key typed, until the grid repainted
//   olah     "Olah Semua Otomatis" until the preview has painted its text,
//            with the ticks of a 10 ms timer meanwhile and the longest gap
//            between two (the window answers while the analyses run)
// and prints the median of the runs, with the peak resident memory after the
// first open and at the end (getrusage; the process's high-water mark).
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <functional>
#include <vector>

#include "ui/DesktopApp.h"
#include "ui/ReportTextView.h"

namespace {

using nilara::ui::DesktopApp;

double PeakMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Counts paint events of a widget, so a measurement can stop at the first
// paint after an action.
class PaintWatch : public QObject {
  public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;
    std::function<void()> onPaint;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            if (onPaint) QTimer::singleShot(0, [f = onPaint] { f(); });  // after the paint
        }
        return false;
    }
};

// Processes events until the widget painted again (or 60 s passed).
void WaitForPaint(PaintWatch& watch) {
    const int before = watch.paints;
    QElapsedTimer limit;
    limit.start();
    while (watch.paints == before && limit.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct Run {
    double open = 0, type = 0, olah = 0;
    double peakAfterOpen = 0;  // MB
    int ticks = 0;             // of a 10 ms timer during Olah Semua
    double longestGap = 0;     // ms between two of them
    bool typedAtEnd = false;   // the key landed in the last cell
};

Run OneRun(const QString& project) {
    Run run;
    DesktopApp app({});
    nilara::ui::EditorWindow* editor = app.Editor.get();
    PaintWatch gridPaint(editor->Grid()->viewport());
    QElapsedTimer clock;

    // The editor opens modally inside OpenFile: the measurements that need
    // it run from its first paint, then close it.
    gridPaint.onPaint = [&] {
        if (run.open > 0) return;
        run.open = clock.nsecsElapsed() / 1e9;
        gridPaint.onPaint = nullptr;
        QElapsedTimer typing;
        typing.start();
        QTest::keyClick(editor->Grid(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(editor->Grid(), 'a');
        WaitForPaint(gridPaint);
        run.type = typing.nsecsElapsed() / 1e9;
        const nilara::TFEditDatamEntah& logic = app.Logic.Editor;
        run.typedAtEnd = logic.Row == logic.SG.RowCount() - 1 &&
                         logic.Col == logic.SG.ColCount() - 1 &&
                         logic.SG.Cell(logic.Col, logic.Row) == "a";
        editor->reject();
    };
    clock.start();
    app.Prompts.Guard([&] { app.Logic.Utama.OpenFile(project.toStdString()); });
    run.peakAfterOpen = PeakMb();

    PaintWatch previewPaint(app.Preview->Text()->viewport());
    previewPaint.onPaint = [&] {
        if (run.olah > 0) return;
        run.olah = clock.nsecsElapsed() / 1e9;
        app.Preview->reject();
    };
    // A timer of the main window's event loop ticks while Olah Semua runs:
    // the window answers as long as it does.
    QTimer ticker;
    ticker.setInterval(10);
    QElapsedTimer sinceTick;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (run.olah > 0) return;
        ++run.ticks;
        run.longestGap = std::max(run.longestGap, sinceTick.nsecsElapsed() / 1e6);
        sinceTick.restart();
    });
    clock.start();
    sinceTick.start();
    ticker.start();
    app.Logic.Utama.Click(nilara::MenuEntry::OlahSemua);
    ticker.stop();
    std::printf("run: open %.3f s, type %.3f s%s, olah %.3f s, preview %d lines, peak %.0f MB\n",
                run.open, run.type, run.typedAtEnd ? "" : " (KEY MISSED THE LAST CELL)", run.olah,
                app.Logic.Results.MemoCetak.MCetak.Count(), PeakMb());
    std::printf("ticks during Olah Semua: %d, longest gap: %.0f ms\n", run.ticks, run.longestGap);
    std::fflush(stdout);
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Qt took the desktop's locale; the figures printed here are read by
    // scripts and keep a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    if (argc < 2 || !QFileInfo::exists(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr,
                     "usage: nilara-ui-bench PROJECT.nlr [RUNS]\n"
                     "  (make one with: nilara-gen 100000 100 5 PROJECT.nlr)\n");
        return 2;
    }
    const QString project = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? std::max(std::atoi(argv[2]), 1) : 3;

    std::vector<double> open, type, olah;
    double peakAfterOpen = 0;
    for (int i = 0; i < runs; ++i) {
        const Run run = OneRun(project);
        if (i == 0) peakAfterOpen = run.peakAfterOpen;
        open.push_back(run.open);
        type.push_back(run.type);
        olah.push_back(run.olah);
    }
    std::printf(
        "median of %d: open_s=%.3f type_s=%.3f olah_s=%.3f peak_mb_first_run=%.0f "
        "peak_mb=%.0f\n",
        runs, Median(open), Median(type), Median(olah), peakAfterOpen, PeakMb());
    return 0;
}
