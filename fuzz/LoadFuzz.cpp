// Fuzzes opening a project file: any input must either load or fail with a
// NilaraError. A loaded file is then scored and every analysis is run on it,
// as the all-analyses command would, since a file can hold scores and counts
// that no save of the program writes. Anything else (another exception, a
// crash, a sanitizer report, an absurd allocation) is a finding.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "report/AppObjects.h"
#include "core/Errors.h"

namespace {

// One file per fuzzing process, rewritten for every input and removed at
// exit (kept alive past static destruction for the exit handler).
const std::string& InputPath() {
    static const std::string* path = [] {
        const char* dir = std::getenv("TMPDIR");
        auto* p = new std::string(std::string(dir && *dir ? dir : "/tmp") + "/nilara-load-fuzz-" +
                                  std::to_string(getpid()) + ".nlr");
        std::atexit([] { std::remove(InputPath().c_str()); });
        return p;
    }();
    return *path;
}

template <class Step>
void Try(Step step) {
    try {
        step();
    } catch (const nilara::NilaraError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(InputPath().c_str(), "wb");
    if (!file) std::abort();
    if (size && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);

    nilara::AppObjects app;
    app.Engine.FileName = InputPath();
    try {
        app.Engine.Load();
    } catch (const nilara::NilaraError&) {
        return 0;
    }

    Try([&] { app.Skor.Calculate(app.Mentah, app.Analyses); });
    Try([&] {
        app.Reliabilitas.Reset();
        app.Reliabilitas.Calculate(app.Skor);
    });
    Try([&] {
        app.Pembeda.Reset();
        app.Pembeda.Calculate(app.Skor);
    });
    Try([&] {
        app.Kesukaran.Reset();
        app.Kesukaran.Calculate(app.Skor);
    });
    Try([&] {
        app.Korelasi.Reset();
        app.Korelasi.Calculate(app.Skor);
    });
    Try([&] {
        app.Pengecoh.Reset();
        app.Pengecoh.Calculate(app.Mentah);
    });
    return 0;
}
