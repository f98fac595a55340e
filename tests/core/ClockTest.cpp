/*
 * Checks that Clock::fix pins now() to the given date and time, and that release() brings back a
 * valid, current system date.
 */
#include <gtest/gtest.h>

#include "core/Clock.h"

namespace zemal {
namespace {

TEST(Clock, FixedTimeUntilReleased) {
    DateTime t{{2026, 12, 5}, {9, 5, 0}};
    Clock::fix(t);
    EXPECT_EQ(Clock::now().date, t.date);
    EXPECT_EQ(Clock::now().time, t.time);
    Clock::release();
    DateTime now = Clock::now();
    EXPECT_TRUE(isValidDate(now.date.year, now.date.month, now.date.day));
    EXPECT_GE(now.date.year, 2024);
}

}  // namespace
}  // namespace zemal
