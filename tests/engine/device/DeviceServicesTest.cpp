// The small device services: haptics, system facts, safe area, notifications, store review.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "engine/base/Log.h"
#include "engine/device/Haptics.h"
#include "engine/device/LocalNotifications.h"
#include "engine/device/SafeArea.h"
#include "engine/device/StoreReview.h"
#include "engine/device/SystemInfo.h"
#include "engine/runtime/Application.h"
#include "support/TempFolder.h"

using engine::HapticImpact;

TEST(Haptics, RecordsAndLogsImpactsOnlyWhenSupported) {
    engine::Application app;
    app.RunFrames(2);
    engine::Haptics haptics;
    engine::LogCapture log;
    haptics.Impact(HapticImpact::Heavy);
    haptics.Impact(HapticImpact::Selection);
    haptics.Impact(HapticImpact::Heavy);
    EXPECT_EQ(haptics.Count(HapticImpact::Heavy), 2);
    EXPECT_EQ(haptics.Count(HapticImpact::Selection), 1);
    EXPECT_EQ(haptics.Records().front().frame, 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "Heavy impact"));

    haptics.SetSupported(false);
    haptics.Impact(HapticImpact::Failure);
    EXPECT_EQ(haptics.Count(HapticImpact::Failure), 0);
    // The plain vibration has no support check.
    haptics.Vibrate();
    EXPECT_EQ(haptics.VibrationCount(), 1);
    EXPECT_EQ(haptics.Records().size(), 4u);
}

TEST(Haptics, EveryKindHasItsOwnPattern) {
    const HapticImpact kinds[] = {HapticImpact::Light,     HapticImpact::Medium,  HapticImpact::Heavy,
                                  HapticImpact::Selection, HapticImpact::Success, HapticImpact::Warning,
                                  HapticImpact::Failure};
    for (auto kind : kinds) {
        const auto p = engine::Haptics::PatternOf(kind);
        EXPECT_GT(p.milliseconds, 0) << engine::ToString(kind);
        EXPECT_GT(p.strength, 0.0f);
        EXPECT_LE(p.strength, 1.0f);
    }
    EXPECT_LT(engine::Haptics::PatternOf(HapticImpact::Light).strength,
              engine::Haptics::PatternOf(HapticImpact::Heavy).strength);
}

TEST(SystemInfo, MemoryComesFromMeminfoWithAFallback) {
    const test::TempFolder temp("qb-meminfo");
    const auto path = temp / "meminfo";
    std::ofstream(path) << "MemFree:         1000 kB\nMemTotal:       16318480 kB\nSwapTotal: 0 kB\n";
    EXPECT_EQ(engine::SystemInfo::ReadSystemMemoryMB(path), 15936);
    std::filesystem::remove(path);

    engine::LogCapture log;
    EXPECT_EQ(engine::SystemInfo::ReadSystemMemoryMB(path), engine::SystemInfo::kFallbackMemoryMB);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no MemTotal"));

    EXPECT_GT(engine::SystemInfo::ReadSystemMemoryMB(), 0);  // the machine's own
    engine::SystemInfo::SetSystemMemorySizeOverride(3000);
    EXPECT_EQ(engine::SystemInfo::SystemMemorySize(), 3000);
    engine::SystemInfo::SetSystemMemorySizeOverride(0);
    EXPECT_NE(engine::SystemInfo::SystemMemorySize(), 3000);
}

TEST(SystemInfo, BuildPlatformParsesAndroidAndIos) {
    EXPECT_EQ(engine::ParseBuildPlatform("android"), engine::BuildPlatform::Android);
    EXPECT_EQ(engine::ParseBuildPlatform("iOS"), engine::BuildPlatform::IOS);
    EXPECT_FALSE(engine::ParseBuildPlatform("windows"));
    EXPECT_FALSE(engine::ParseBuildPlatform(""));
    EXPECT_EQ(engine::SystemInfo::Platform(), engine::BuildPlatform::Android);
}

TEST(SafeArea, InsetsShrinkTheScreenFromEachSide) {
    const auto parsed = engine::SafeArea::Parse("0,88,0,34");
    ASSERT_TRUE(parsed);
    engine::SafeArea::SetInsets(*parsed);
    const auto r = engine::SafeArea::Compute(1125, 2436);
    EXPECT_FLOAT_EQ(r.x, 0);
    EXPECT_FLOAT_EQ(r.y, 34);  // bottom-left origin
    EXPECT_FLOAT_EQ(r.width, 1125);
    EXPECT_FLOAT_EQ(r.height, 2436 - 88 - 34);
    // Insets larger than the screen leave an empty, not negative, area.
    engine::SafeArea::SetInsets({600, 0, 600, 0});
    EXPECT_FLOAT_EQ(engine::SafeArea::Compute(1000, 500).width, 0);
    engine::SafeArea::SetInsets({});

    for (const char* bad : {"", "1,2,3", "1,2,3,4,5", "a,b,c,d", "1,2,3,-4", "1,,3,4"})
        EXPECT_FALSE(engine::SafeArea::Parse(bad)) << bad;
}

TEST(InactiveServices, NotificationsScheduleNothingAndReviewsAreLogged) {
    engine::LogCapture log;
    engine::LocalNotifications notifications;
    EXPECT_FALSE(notifications.IsSupported());
    engine::LocalNotification daily;
    daily.id = "daily";
    daily.title = "Come back";
    daily.category = "chest";
    EXPECT_FALSE(notifications.Schedule(daily));
    EXPECT_EQ(notifications.ScheduleAttempts(), 1);
    EXPECT_FALSE(notifications.LaunchNotification());
    EXPECT_TRUE(log.Contains("'daily' (chest) is not scheduled"));

    engine::StoreReview review;
    review.RequestReview();
    EXPECT_EQ(review.RequestCount(), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "StoreReview: review requested"));
}
