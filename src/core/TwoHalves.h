// Work on a long list of independent rows in two halves side by side, with
// the outcome of a run in order: the rows land where they would, and of two
// failures the first half's is the one reported.
#pragma once

#include <exception>
#include <system_error>
#include <thread>

namespace nilara {

// Fewer rows than this are done in the calling thread: a helper would cost
// more than it saves.
inline constexpr long long kRowsWorthAThread = 4096;

// body(first, end) for [0, count): the second half in a helper thread when
// the count is worth one. A half stops at its first failure; the first
// half's is thrown here, else the second's.
template <class Body>
void RunInTwoHalves(long long count, Body body) {
    const long long half = count / 2;
    std::exception_ptr lateFailure;
    std::thread helper;
    if (half >= kRowsWorthAThread) {
        try {
            helper = std::thread([&] {
                try {
                    body(half, count);
                } catch (...) {
                    lateFailure = std::current_exception();
                }
            });
        } catch (const std::system_error&) {
            // No thread to be had: everything here.
        }
    }
    try {
        body(0, helper.joinable() ? half : count);
    } catch (...) {
        if (helper.joinable()) helper.join();
        throw;
    }
    if (helper.joinable()) helper.join();
    if (lateFailure) std::rethrow_exception(lateFailure);
}

}  // namespace nilara
