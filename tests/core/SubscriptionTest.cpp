// A listener is called until its token ends, and a token may outlive the
// signal it came from.
#include <gtest/gtest.h>

#include <memory>

#include "core/Subscription.h"

namespace nilara {
namespace {

TEST(Subscription, EndsWithItsTokenWhicheverDiesFirst) {
    int a = 0, b = 0;
    auto signal = std::make_unique<Signal>();
    Subscription first = signal->Connect([&] { ++a; });
    {
        Subscription second = signal->Connect([&] { ++b; });
        signal->Emit();
    }
    signal->Emit();
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);  // its token ended
    EXPECT_EQ(signal->Count(), 1u);

    Subscription moved = std::move(first);
    first.Reset();  // a moved-from token ends nothing
    signal->Emit();
    EXPECT_EQ(a, 3);

    signal.reset();
    moved.Reset();  // the signal is gone: nothing to end, no crash
    EXPECT_EQ(a, 3);
}

}  // namespace
}  // namespace nilara
