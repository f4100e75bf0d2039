#include <gtest/gtest.h>

#include <chrono>

#include "engine/data/SystemDate.h"

using engine::SystemDate;

TEST(SystemDateTest, PinnedDateHoldsUntilReleased) {
    engine::DateTime noon;
    ASSERT_TRUE(engine::ParseDateTime("2026-03-01T12:00:00Z", noon));
    SystemDate::Pin(noon);
    EXPECT_TRUE(SystemDate::IsPinned());
    EXPECT_EQ(SystemDate::UtcNow(), noon);
    SystemDate::Pin(noon - std::chrono::hours(5));  // set back
    EXPECT_EQ(SystemDate::UtcNow(), noon - std::chrono::hours(5));

    SystemDate::Pin(std::nullopt);
    EXPECT_FALSE(SystemDate::IsPinned());
    const auto drift = SystemDate::UtcNow() - std::chrono::system_clock::now();
    EXPECT_LT(std::chrono::abs(drift), std::chrono::seconds(5));
}
