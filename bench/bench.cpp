// nilara-bench: times one phase of the program's work on a project file, one
// phase per process so that the process's peak memory belongs to that phase.
//
//   nilara-bench PHASE PROJECT.nlr [OUT.nlr]
//
//   load      time opening the project
//   score     load; time scoring (Calculate with IsNeedRecalc set)
//   analyses  load, score; time the six analyses in the all-analyses order
//   save      load, score; time saving to OUT.nlr (default PROJECT.out.nlr)
//   stats     load, score, the six analyses; time the deeper statistics
//             (RunStatistics: test, items, options, distribution, flags)
//   rasch     load, score; time the Rasch model (RunRasch)
//   all       time load + score + the six analyses together
//
// Prints one line of key=value figures: the timed section's wall seconds,
// the process's peak resident memory, the project file's size and their
// ratio. Peak memory of every phase but load includes the load before it.
#include <sys/resource.h>
#include <sys/stat.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "workflow/AnalysisWorkflow.h"
#include "workflow/AppObjects.h"
#include "workflow/ProjectWorkflow.h"
#include "workflow/RaschWorkflow.h"
#include "workflow/StatisticsWorkflow.h"

namespace {

// Wall time and the process's CPU time: on a shared machine the CPU time
// shows the work itself while the wall time also counts waiting for a core.
struct Stopwatch {
    std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
    double cpu = CpuSeconds();

    static double CpuSeconds() {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
    }
    double Wall() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
    }
    double Cpu() const { return CpuSeconds() - cpu; }
};

long long FileBytes(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? static_cast<long long>(info.st_size) : -1;
}

long long PeakRssBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<long long>(usage.ru_maxrss) * 1024;  // Linux reports KiB
}

constexpr double kMB = 1e6;

// CPU seconds of each analysis, in the order of the all-analyses command.
using Split = std::array<double, nilara::kAllAnalyses.size()>;

// The six analyses as the all-analyses command runs them, each reset first.
Split RunAnalyses(nilara::AppObjects& app) {
    Split split{};
    for (size_t i = 0; i < split.size(); ++i) {
        const Stopwatch watch;
        nilara::Recompute(app, nilara::kAllAnalyses[i]);
        split[i] = watch.Cpu();
    }
    return split;
}

// A few results, so a run that computed nonsense shows it.
void PrintCheck(const nilara::AppObjects& app) {
    const auto& skor = app.Skor;
    std::printf("check subjects=%d items=%d mean=%.6Lf sd=%.6Lf", skor.Count(), skor.JumButir,
                skor.Rata2, skor.SD);
    if (app.Reliabilitas.Count() > 0)
        std::printf(" r_half=%.6f reliability=%.6f", app.Reliabilitas.CorrelationXY,
                    app.Reliabilitas.Reliability);
    if (app.Kesukaran.Count() > 0)
        std::printf(" p1=%.3f dp1=%.3f r1=%.4f", app.Kesukaran.Items(0).TktKesukaran,
                    app.Pembeda.Items(0).IndeksDP, app.Korelasi.Items(0).Correlation);
    std::printf("\n");
}

int Usage() {
    std::fprintf(
        stderr,
        "usage: nilara-bench load|score|analyses|save|stats|rasch|all PROJECT.nlr [OUT.nlr]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) return Usage();
    const std::string_view phase = argv[1];
    const std::string project = argv[2];
    if (phase != "load" && phase != "score" && phase != "analyses" && phase != "save" &&
        phase != "stats" && phase != "rasch" && phase != "all")
        return Usage();

    try {
        nilara::AppObjects app;
        const long long fileBytes = FileBytes(project);
        long long outBytes = -1;
        Split split{};

        // Only the phase's own section is timed, except for "all".
        const Stopwatch whole;
        Stopwatch watch;
        nilara::OpenProject(app, project);
        if (phase != "load") {
            watch = Stopwatch();
            nilara::RescoreFromAnswers(app);
        }
        if (phase == "analyses" || phase == "stats") {
            if (phase == "analyses") watch = Stopwatch();
            split = RunAnalyses(app);
        }
        // The whole job runs the analyses as nilara-cli json does.
        if (phase == "all") nilara::RunEveryAnalysis(app);
        nilara::StatisticsResult stats;
        if (phase == "stats") {
            watch = Stopwatch();
            stats = nilara::RunStatistics(app);
        }
        std::unique_ptr<nilara::RaschRun> rasch;
        if (phase == "rasch") {
            watch = Stopwatch();
            rasch = nilara::RunRasch(app);
        }
        if (phase == "all") watch = whole;
        if (phase == "save") {
            const std::string out = argc == 4 ? argv[3] : project + ".out.nlr";
            watch = Stopwatch();
            nilara::SaveProjectTo(app, out);
            outBytes = FileBytes(out);
        }
        const double seconds = watch.Wall();
        const double cpu = watch.Cpu();

        const long long peak = PeakRssBytes();
        std::printf("phase=%s seconds=%.4f cpu=%.4f peak_mb=%.1f file_mb=%.1f peak_per_file=%.2f",
                    argv[1], seconds, cpu, peak / kMB, fileBytes / kMB,
                    fileBytes > 0 ? static_cast<double>(peak) / fileBytes : 0.0);
        if (phase == "load") std::printf(" mb_per_s=%.1f", fileBytes / kMB / seconds);
        if (phase == "save")
            std::printf(" out_mb=%.1f mb_per_s=%.1f", outBytes / kMB, outBytes / kMB / seconds);
        if (phase == "analyses")
            std::printf(
                " cpu_reliabilitas=%.4f cpu_groups=%.4f cpu_pembeda=%.4f"
                " cpu_kesukaran=%.4f cpu_korelasi=%.4f cpu_pengecoh=%.4f",
                split[0], split[1], split[2], split[3], split[4], split[5]);
        std::printf("\n");
        if (phase != "load") PrintCheck(app);
        if (phase == "stats" && !stats.Items.empty())
            std::printf("check kr20=%.6f kr21=%.6f item1_r_rest=%.6f item1_alpha_if_deleted=%.6f\n",
                        stats.Test.Kr20.value_or(-1), stats.Test.Kr21.value_or(-1),
                        stats.Items[0].RRest.value_or(-1),
                        stats.Items[0].AlphaIfDeleted.value_or(-1));
        if (rasch && rasch->Result.Message.empty())
            std::printf("check rasch_k=%d item1_difficulty=%.6f loglik=%.3f in_fit=%lld\n",
                        rasch->Result.K, rasch->Result.Items[0].Difficulty, rasch->Result.LogLik,
                        rasch->Result.InFit);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "nilara-bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
