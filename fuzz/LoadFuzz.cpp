// Fuzzes opening a project file: any input must either load or fail with a
// NilaraError. Whatever loads must save into a file that loads again, and
// saving that must give the same bytes. A loaded file is then scored and
// every analysis is run on it, as the all-analyses command would, and the
// deeper statistics, since a file can hold scores and counts that no save of
// the program writes.
// The file read in small blocks must hold what the whole reading holds, or be
// left to it where that reading fails.
// Anything else (another exception, a crash, a sanitizer report, an absurd
// allocation) is a finding.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/Errors.h"
#include "workflow/AnalysisWorkflow.h"
#include "workflow/AppObjects.h"
#include "workflow/ProjectWorkflow.h"
#include "workflow/StatisticsWorkflow.h"

namespace {

// Files of this fuzzing process, rewritten for every input and removed at
// exit (kept alive past static destruction for the exit handler).
const std::string& WorkPath(int which) {
    static const std::string* paths = [] {
        const char* dir = std::getenv("TMPDIR");
        const std::string stem = std::string(dir && *dir ? dir : "/tmp") + "/nilara-load-fuzz-" +
                                 std::to_string(getpid());
        auto* p = new std::string[3]{stem + ".nlr", stem + "-a.nlr", stem + "-b.nlr"};
        std::atexit([] {
            for (int i = 0; i < 3; ++i) std::remove(WorkPath(i).c_str());
        });
        return p;
    }();
    return paths[which];
}

const std::string& InputPath() {
    return WorkPath(0);
}

std::string Contents(const std::string& path) {
    std::string bytes;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) std::abort();
    char chunk[65536];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, got);
    std::fclose(file);
    return bytes;
}

// Load, save, load, save: a finding when the saved file does not load or
// the second save differs from the first.
void CheckSaveRoundTrip(nilara::AppObjects& loaded) {
    nilara::SaveProjectTo(loaded, WorkPath(1));
    nilara::AppObjects again;
    try {
        nilara::OpenProject(again, WorkPath(1));
    } catch (const nilara::NilaraError& e) {
        std::fprintf(stderr, "a saved file does not load: %s\n", e.what());
        std::abort();
    }
    nilara::SaveProjectTo(again, WorkPath(2));
    if (Contents(WorkPath(1)) != Contents(WorkPath(2))) {
        std::fprintf(stderr, "saving a saved file changed its bytes\n");
        std::abort();
    }
}

// The reading in blocks against the whole reading: a finding when the blocks
// read a file the whole reading refuses, or read other objects (their saved
// bytes differ).
void CheckBlocksAgainstWhole(size_t block) {
    nilara::AppObjects whole;
    bool wholeRead = true;
    try {
        whole.Engine.LoadWhole(InputPath());
    } catch (const nilara::NilaraError&) {
        wholeRead = false;
    }
    nilara::AppObjects blocks;
    if (!blocks.Engine.LoadInBlocks(InputPath(), block)) return;
    if (!wholeRead) {
        std::fprintf(stderr, "blocks of %zu read a file the whole reading refuses\n", block);
        std::abort();
    }
    whole.Engine.Save(WorkPath(1));
    blocks.Engine.Save(WorkPath(2));
    if (Contents(WorkPath(1)) != Contents(WorkPath(2))) {
        std::fprintf(stderr, "blocks of %zu read other objects than the whole reading\n", block);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(InputPath().c_str(), "wb");
    if (!file) std::abort();
    if (size && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);

    // Blocks that cut the small inputs of the fuzzer in varied places.
    CheckBlocksAgainstWhole(64 + size % 97);

    nilara::AppObjects app;
    try {
        nilara::OpenProject(app, InputPath());
    } catch (const nilara::NilaraError&) {
        return 0;
    }
    CheckSaveRoundTrip(app);

    try {
        nilara::BringScoresUpToDate(app);
    } catch (const nilara::NilaraError&) {
    }
    nilara::RunEveryAnalysis(app, nilara::OnError::Continue);
    try {
        nilara::RunStatistics(app);
    } catch (const nilara::NilaraError&) {
    }
    return 0;
}
