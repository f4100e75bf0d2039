/*
 * Runs the haptics manager and the call throttle inside a small real application and checks what
 * reaches the device's record of played effects. The fixture gives each test its own save folder
 * and starts the application with the device services in it. Tests then trigger impacts, step
 * whole frames to move the clock, and read the record or the throttle's answers. The expected
 * counts follow from the number of frames stepped, at 1/60 s a frame.
 */
#include <unistd.h>

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/device/DeviceServices.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/save/DataFolder.h"
#include "engine/save/SaveStore.h"
#include "game/core/haptics/MulticallLockerManager.h"
#include "game/core/haptics/TapticManager.h"

using engine::HapticImpact;
using Quorvin::MulticallInfo;
using Quorvin::MulticallLockerUtils;
using TapticPlugin::ImpactFeedback;
using TapticPlugin::LoopImpactInfo;
using TapticPlugin::TapticManager;

namespace {
class Feedback : public ::testing::Test {
protected:
    Feedback() {
        // Process id and test name together keep parallel runs and successive tests from seeing
        // each other's saved switch.
        folder = std::filesystem::temp_directory_path() /
                 ("qb-haptics-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        // Set before the application starts, so that whatever reads saved data during start-up
        // already looks here.
        engine::DataFolder::Set(folder);
        Start();
    }
    // The application goes first, then the global store, and the folder last, so the users of the
    // saved data are gone before its files are deleted.
    ~Feedback() override {
        app.reset();
        engine::SaveStore::ResetGlobal();
        std::filesystem::remove_all(folder);
    }
    // Also called in the middle of a test to begin a second run. It replaces the services pointer
    // too, so a reference taken from Device() must not be kept across a restart.
    void Start() {
        app = std::make_unique<engine::Application>();
        services = &app->AddSystem<engine::DeviceServices>(engine::DeviceOptions{});
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            app->Step();
    }
    engine::Haptics& Device() { return services->GetHaptics(); }
    TapticManager& Taptic() { return *TapticManager::Instance(); }

    std::filesystem::path folder;
    std::unique_ptr<engine::Application> app;
    // Not owned: it points into app and dangles between app.reset() and the next Start().
    engine::DeviceServices* services = nullptr;
};
}  // namespace

TEST_F(Feedback, ImpactsReachTheDeviceAsTheirKind) {
    const struct {
        ImpactFeedback kind;
        HapticImpact played;
    } cases[] = {{ImpactFeedback::Light, HapticImpact::Light},
                 {ImpactFeedback::Medium, HapticImpact::Medium},
                 {ImpactFeedback::Heavy, HapticImpact::Heavy},
                 {ImpactFeedback::Selection, HapticImpact::Selection},
                 {ImpactFeedback::Success, HapticImpact::Success},
                 {ImpactFeedback::Warning, HapticImpact::Warning},
                 {ImpactFeedback::Failure, HapticImpact::Failure}};
    for (const auto& c : cases) {
        // Records pile up on the device, so clearing them first ties the single entry found below
        // to this kind.
        Device().ClearRecords();
        Taptic().Impact(c.kind);
        ASSERT_EQ(Device().Records().size(), 1u);
        EXPECT_EQ(Device().Records()[0].impact, c.played);
    }
    Device().ClearRecords();
    Taptic().Impact(ImpactFeedback::None);
    EXPECT_TRUE(Device().Records().empty());
}

TEST_F(Feedback, TheSwitchSilencesImpactsButNotThePlainVibration) {
    ASSERT_TRUE(Taptic().IsTapticEnabled());  // nothing saved: on
    Taptic().SwitchTapticAvailability();
    EXPECT_FALSE(Taptic().IsTapticEnabled());
    EXPECT_FALSE(Taptic().CanPlayTaptic());
    Taptic().Impact(ImpactFeedback::Heavy);
    // Vibrate does not ask the switch, so it is counted while the heavy impact just before it is
    // dropped.
    Taptic().Vibrate();
    EXPECT_EQ(Device().Count(HapticImpact::Heavy), 0);
    EXPECT_EQ(Device().VibrationCount(), 1);
    // The setter takes effect at once.
    Taptic().SetIsTapticEnabled(true);
    Taptic().Impact(ImpactFeedback::Heavy);
    EXPECT_EQ(Device().Count(HapticImpact::Heavy), 1);
}

TEST_F(Feedback, AnUnsupportedDevicePlaysNothing) {
    Device().SetSupported(false);
    EXPECT_FALSE(Taptic().CanPlayTaptic());
    Taptic().Impact(ImpactFeedback::Light);
    EXPECT_TRUE(Device().Records().empty());
}

TEST_F(Feedback, TheHapticsSwitchIsReadFromTheSaveStoreOfTheLastRun) {
    Taptic().SwitchTapticAvailability();
    app.reset();
    // Dropping the global store as well as the application forces the second run to read the value
    // back from the folder.
    engine::SaveStore::ResetGlobal();
    Start();
    EXPECT_FALSE(Taptic().CanPlayTaptic());
    // The fallback passed here is true, so false can only be a value that was really stored.
    EXPECT_FALSE(engine::SaveStore::Global().Load(TapticManager::TapticEnabledKey, true));
}

TEST_F(Feedback, ARepeatingImpactTicksInGameTimeAndKeepsGoingWhileSwitchedOff) {
    const LoopImpactInfo loop{ImpactFeedback::Selection, 0.5f};
    Taptic().StartImpactLoop(loop);
    EXPECT_EQ(Device().Count(HapticImpact::Selection), 1);  // one at once
    // 33 frames are 0.55 s: past the tick at 0.5 s and well short of the one at 1.0 s.
    Frames(33);
    EXPECT_EQ(Device().Count(HapticImpact::Selection), 2);
    // Game time stands: the loop waits.
    engine::Time::SetTimeScale(0.0f);
    Frames(120);
    EXPECT_EQ(Device().Count(HapticImpact::Selection), 2);
    engine::Time::SetTimeScale(1.0f);
    // Switched off, the loop still reschedules and is felt again once switched on.
    Taptic().SetIsTapticEnabled(false);
    // Game time goes from about 0.55 s to 1.55 s, so the ticks at 1.0 s and 1.5 s fall due and
    // pass unfelt.
    Frames(60);
    EXPECT_EQ(Device().Count(HapticImpact::Selection), 2);
    EXPECT_TRUE(Taptic().IsLooping(ImpactFeedback::Selection));
    Taptic().SetIsTapticEnabled(true);
    // Now at about 2.1 s, which takes in just the tick at 2.0 s.
    Frames(33);
    EXPECT_EQ(Device().Count(HapticImpact::Selection), 3);
}

TEST_F(Feedback, LoopsOfOneKindRestartAndStopWithoutTouchingOtherKinds) {
    const LoopImpactInfo light{ImpactFeedback::Light, 1.0f};
    const LoopImpactInfo heavy{ImpactFeedback::Heavy, 1.0f};
    Taptic().StartImpactLoop(light);
    Taptic().StartImpactLoop(heavy);
    Frames(30);
    Taptic().StartImpactLoop(light);  // one impact now, then a fresh second
    EXPECT_EQ(Device().Count(HapticImpact::Light), 2);
    // Frame 61 in all. Heavy ticked at frame 60; the old light schedule would have ticked there
    // too and made three.
    Frames(31);
    EXPECT_EQ(Device().Count(HapticImpact::Light), 2);  // the first schedule is gone
    EXPECT_EQ(Device().Count(HapticImpact::Heavy), 2);
    Taptic().StopImpactLoop(heavy);
    // Frame 121: the restarted light loop ticked at frame 90, and heavy would have ticked again at
    // frame 120 had it not been stopped.
    Frames(60);
    EXPECT_EQ(Device().Count(HapticImpact::Heavy), 2);
    EXPECT_EQ(Device().Count(HapticImpact::Light), 3);
    EXPECT_FALSE(Taptic().IsLooping(ImpactFeedback::Heavy));
    Taptic().StopImpactLoop(heavy);  // stopping again is harmless
}

TEST_F(Feedback, TheThrottlePassesOncePerKeyForItsRealLockTime) {
    const MulticallInfo& coins = MulticallInfo::CoinsFinishFlyIteraction;
    const MulticallInfo other{"prop_break", 0.05f};
    EXPECT_TRUE(MulticallLockerUtils::TryPlay(coins));
    EXPECT_FALSE(MulticallLockerUtils::TryPlay(coins));
    EXPECT_FALSE(MulticallLockerUtils::TryPlay(coins));
    EXPECT_TRUE(MulticallLockerUtils::TryPlay(other));  // keys lock separately
    // Real time runs on at time scale 0: 2 frames of 1/60 s are inside the 0.05 s lock, 4 past it.
    engine::Time::SetTimeScale(0.0f);
    Frames(2);
    EXPECT_FALSE(MulticallLockerUtils::TryPlay(coins));  // refused calls do not extend the lock
    // About 0.067 s after the first call. Had the refusal at 0.033 s renewed the lock, it would
    // hold until 0.083 s and this call would fail.
    Frames(2);
    EXPECT_TRUE(MulticallLockerUtils::TryPlay(coins));
    EXPECT_FALSE(MulticallLockerUtils::TryPlay(coins));
}

TEST_F(Feedback, EmptyKeysAndLockTimesOfZeroNeverLock) {
    const MulticallInfo cases[] = {MulticallInfo::Default, {"", 5.0f}, {"zero", 0.0f}, {"negative", -1.0f}};
    for (const auto& c : cases) {
        // No frame passes between the three calls, so even a very short lock would refuse the
        // second one.
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(MulticallLockerUtils::TryPlay(c)) << c.Key << " " << c.LockTime;
        EXPECT_FALSE(Quorvin::MulticallLockerManager::Instance()->IsLocked(c.Key));
    }
}
