// nilara-import-ui-bench: how the import wizard answers on a large file.
//
//   QT_QPA_PLATFORM=offscreen nilara-import-ui-bench FILE.csv [RUNS]
//
// Each run builds the desktop program afresh, shows the wizard and times
//   open    choosing the file until the wizard shows what it found
//   apply   "Isian tidak sah" set to "Anggap kosong" (the answers coded again)
// with the ticks of a 10 ms timer of the windows' event loop meanwhile and
// the longest gap between two: the window answers as long as they tick.
// Prints the median of the runs and the peak resident memory.
#include <sys/resource.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <functional>
#include <vector>

#include "ui/DesktopApp.h"
#include "ui/ImportWizard.h"
#include "views/FormImporData.h"

namespace {

using nilara::ui::DesktopApp;
using nilara::ui::ImportWizard;

double PeakMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Timing {
    double seconds = 0;
    int ticks = 0;
    double longestGap = 0;  // ms
};

// Times `action` with a 10 ms timer ticking meanwhile.
Timing Measure(const std::function<void()>& action) {
    Timing timing;
    QTimer ticker;
    ticker.setInterval(10);
    QElapsedTimer sinceTick;
    bool running = true;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (!running) return;
        ++timing.ticks;
        timing.longestGap = std::max(timing.longestGap, sinceTick.nsecsElapsed() / 1e6);
        sinceTick.restart();
    });
    QElapsedTimer clock;
    clock.start();
    sinceTick.start();
    ticker.start();
    action();
    running = false;
    timing.seconds = clock.nsecsElapsed() / 1e9;
    // The time from the last tick to the end is a gap too.
    timing.longestGap = std::max(timing.longestGap, sinceTick.nsecsElapsed() / 1e6);
    return timing;
}

void Print(const char* what, const Timing& timing) {
    std::printf("%s %.3f s, ticks %d, longest gap %.0f ms\n", what, timing.seconds, timing.ticks,
                timing.longestGap);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The figures printed here are read by scripts and keep a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    if (argc < 2 || !QFileInfo::exists(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr,
                     "usage: nilara-import-ui-bench FILE.csv [RUNS]\n"
                     "  (make one with: bench/gen_import.py csv 1000000 100 FILE.csv)\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? std::max(std::atoi(argv[2]), 1) : 3;

    std::vector<double> open, openGap, apply, applyGap;
    for (int i = 0; i < runs; ++i) {
        DesktopApp app({});
        ImportWizard wizard(app.Logic.Importer);
        wizard.show();
        QApplication::processEvents();
        const Timing opened = Measure([&] { wizard.OpenFile(file); });
        const nilara::TFImporData& logic = app.Logic.Importer;
        std::printf("run %d: ready %s, %d subjects, %s\n", i + 1, logic.Ready() ? "yes" : "no",
                    logic.Report.Subjects, logic.Error.c_str());
        Print("  open ", opened);
        auto* invalid = wizard.findChild<QComboBox*>(QStringLiteral("IsianTidakSah"));
        const Timing applied = Measure([&] { invalid->setCurrentIndex(1); });
        Print("  apply", applied);
        std::fflush(stdout);
        open.push_back(opened.seconds);
        openGap.push_back(opened.longestGap);
        apply.push_back(applied.seconds);
        applyGap.push_back(applied.longestGap);
    }
    std::printf(
        "median of %d: open_s=%.3f open_gap_ms=%.0f apply_s=%.3f apply_gap_ms=%.0f "
        "peak_mb=%.0f\n",
        runs, Median(open), Median(openGap), Median(apply), Median(applyGap), PeakMb());
    return 0;
}
