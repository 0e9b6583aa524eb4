// Waiting for a window to get somewhere, in gtest: QTest's QTRY_COMPARE for an
// expectation. It waits, processing events, only until the two sides are
// equal (at most five seconds), then expects them equal as usual, so a
// failure shows both.
#pragma once

#include <gtest/gtest.h>

#include <QTest>

namespace jl::testing {

inline constexpr int kTryTimeoutMs = 5000;

}  // namespace jl::testing

#define JL_TRY_EXPECT_EQ(actual, expected)                                                                   \
    do {                                                                                                     \
        static_cast<void>(QTest::qWaitFor([&] { return (actual) == (expected); }, ::jl::testing::kTryTimeoutMs)); \
        EXPECT_EQ(actual, expected);                                                                         \
    } while (false)
