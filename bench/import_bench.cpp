// nilara-import-bench INPUT [OUT.nlr]: times the stages of importing one
// file in one process: reading the cells, finding the layout and coding the
// answers, and saving the project. Prints one line of key=value figures.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "import/Importer.h"
#include "workflow/AppObjects.h"
#include "workflow/ProjectWorkflow.h"

namespace {

double PeakMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

// The process's CPU time (user and system) so far.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: nilara-import-bench INPUT [OUT.nlr]\n", stderr);
        return 2;
    }
    using namespace nilara;
    const std::string out = argc > 2 ? argv[2] : std::string(argv[1]) + ".nlr";
    const double baseMb = PeakMb();  // the process before reading: code and libraries
    const double cpuStart = CpuSeconds();
    auto start = std::chrono::steady_clock::now();
    ReadCellsResult read = ReadCells(argv[1], {});
    const double readSeconds = Since(start);
    const double readPeak = PeakMb();

    start = std::chrono::steady_clock::now();
    ImportResult result = ImportCells(std::move(read.Cells), {});  // as ImportFile does
    const double codeSeconds = Since(start);
    const double importCpu = CpuSeconds() - cpuStart;
    const long long answers = static_cast<long long>(result.Report.Subjects) * result.Report.Items;

    AppObjects app;
    app.Mentah.TakeFrom(*result.Data);
    start = std::chrono::steady_clock::now();
    SaveProjectTo(app, out);
    const double saveSeconds = Since(start);
    std::printf(
        "read_s=%.3f code_s=%.3f import_s=%.3f import_cpu_s=%.3f save_s=%.3f peak_read_mb=%.1f "
        "peak_mb=%.1f base_mb=%.1f answers_mb=%.1f subjects=%d items=%d\n",
        readSeconds, codeSeconds, readSeconds + codeSeconds, importCpu, saveSeconds, readPeak,
        PeakMb(), baseMb, static_cast<double>(answers) / 1e6, result.Report.Subjects,
        result.Report.Items);
    return 0;
}
