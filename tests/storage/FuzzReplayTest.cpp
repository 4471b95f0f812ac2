// Replays every file in tests/data/fuzz/ (hand-made seeds and whatever the
// load fuzzer once broke) through the fuzzer's path: load, score, run every
// analysis and the deeper statistics. Each step must either succeed or fail
// with a NilaraError that says something; any other exception is a fault (and
// under the sanitizers, so is any memory or undefined-behaviour error).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/Errors.h"
#include "workflow/AnalysisWorkflow.h"
#include "workflow/AppObjects.h"
#include "workflow/ProjectWorkflow.h"
#include "workflow/StatisticsWorkflow.h"

namespace nilara {
namespace {

// True when `step` completed; a NilaraError is an accepted outcome.
template <class Step>
bool Completes(const char* what, Step step) {
    try {
        step();
        return true;
    } catch (const NilaraError& e) {
        EXPECT_STRNE(e.what(), "") << what << " failed without a message";
    } catch (const std::exception& e) {
        ADD_FAILURE() << what << " threw " << typeid(e).name() << ": " << e.what();
    } catch (...) {
        ADD_FAILURE() << what << " threw something that is not an exception";
    }
    return false;
}

// Returns whether the file loaded.
bool Replay(const std::string& path) {
    AppObjects app;
    if (!Completes("Load", [&] { OpenProject(app, path); })) return false;
    Completes("Calculate", [&] { BringScoresUpToDate(app); });
    Completes("Analyses", [&] { RunEveryAnalysis(app, OnError::Continue); });
    Completes("Statistics", [&] { RunStatistics(app); });
    return true;
}

TEST(FuzzReplay, EveryFileLoadsOrFailsWithAMessage) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(NILARA_TEST_DATA "/fuzz"))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());

    int seeds = 0;
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        const bool loaded = Replay(file.string());
        // The hand-made seeds are valid projects; they must load.
        if (file.filename().string().rfind("seed-", 0) == 0) {
            ++seeds;
            EXPECT_TRUE(loaded);
        }
    }
    EXPECT_GE(seeds, 1) << "no seed files in " NILARA_TEST_DATA "/fuzz";
}

}  // namespace
}  // namespace nilara
