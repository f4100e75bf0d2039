/*
 * Drives a camera rig through preset switches, new targets, shakes and size changes, and reads
 * back its position, rotation and speeds. The fixture wires an inactive rig to a camera, a target
 * and three presets, then activates it, which places it at the default preset. Switches run over
 * several frames, so the tests step the application and look just before and just after the
 * expected end. Time advances by 1/60 s a frame, so 30 frames make half a second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/QuaternionMath.h"
#include "engine/base/VectorMath.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "game/core/camera/CameraController.h"

using engine::Application;
using engine::GameObject;
using engine::Vector3;
using Quorvin::CameraController;
using Quorvin::CameraInfo;

namespace {

// Leaves the switch settings, axis and other options at their defaults; callers set those on the
// returned copy.
CameraInfo Preset(std::string type, Vector3 offset, Vector3 angle, float follow, float look, float duration) {
    CameraInfo i;
    i.Type = std::move(type);
    i.PositionOffset = offset;
    i.Angle = angle;
    i.FollowSpeed = follow;
    i.LookSpeed = look;
    i.switchDuration = duration;
    return i;
}

struct RigFixture : ::testing::Test {
    void SetUp() override {
        target = GameObject::Create("Target")->GetTransform();
        target->SetPosition(Vector3(1, 0, 2));
        GameObject* go = GameObject::Create("Rig");
        // Activation runs the rig's set-up, which needs the camera, target, default type and
        // presets, so all of them are assigned first.
        go->SetActive(false);
        rig = go->AddComponent<CameraController>();
        camera = go->AddComponent<engine::Camera>();
        rig->currentCamera = camera;
        rig->defaultTarget = target;
        rig->defaultCameraType = "Menu";
        CameraInfo menu = Preset("Menu", Vector3(0, 5, -10), Vector3(20, 0, 0), 4, 4, 0.5f);
        CameraInfo game = Preset("Game", Vector3(0, 8, -6), Vector3(45, 0, 0), 2, 3, 1.0f);
        // These settings count only when the switch comes from Menu. It then takes 0.5 s at speeds
        // 20 and 30, in place of this preset's own 1 s at 2 and 3.
        game.SwitchSettings.PrevCameraTypes = {"Menu"};
        game.SwitchSettings.SwitchDuration = 0.5f;
        game.SwitchSettings.SwitchFollowSpeed = 20;
        game.SwitchSettings.SwitchLookSpeed = 30;
        CameraInfo flat = Preset("Flat", Vector3(3, 7, -4), Vector3(0, 90, 0), 5, 5, 0.25f);
        // Leaves out Y, so the offset (3, 7, -4) becomes (3, 0, -4).
        flat.SwitchAxis = Quorvin::VectorAxis::X | Quorvin::VectorAxis::Z;
        // Tests copy Game as index 1 and Flat as index 2, so the order matters.
        rig->cameraInfos = {menu, game, flat};
        go->SetActive(true);
    }
    void Run(int frames) { app.RunFrames(frames); }

    // Must be declared before `tweens`, whose initialiser adds the tween system to it.
    Application app;
    engine::TweenSystem& tweens = app.AddSystem<engine::TweenSystem>();
    engine::Transform* target = nullptr;
    CameraController* rig = nullptr;
    engine::Camera* camera = nullptr;
};

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

TEST_F(RigFixture, SetUpSnapsToTheDefaultPreset) {
    ASSERT_NE(rig->CurrentCameraInfo(), nullptr);
    EXPECT_EQ(rig->CurrentCameraInfo()->Type, "Menu");
    // The target at (1, 0, 2) plus the Menu offset (0, 5, -10). No frame has run yet, so set-up
    // places the camera directly.
    ExpectNear(rig->Position(), Vector3(1, 5, -8));
    // Compares the angle between the rotations and not their components, since q and -q are the
    // same rotation.
    EXPECT_NEAR(engine::quat::Angle(rig->Rotation(), engine::quat::Euler(Vector3(20, 0, 0))), 0.0f, 0.01f);
}

TEST_F(RigFixture, RefreshPlacesTheCameraExactlyWithoutSmoothing) {
    // The final `true` forces the switch, so the preset applies without any frame passing.
    rig->SetNewCameraInfo("Game", {}, {}, true);
    rig->Refresh();
    ExpectNear(rig->Position(), target->Position() + Vector3(0, 8, -6));
    EXPECT_NEAR(engine::quat::Angle(rig->Rotation(), engine::quat::Euler(Vector3(45, 0, 0))), 0.0f, 0.01f);
}

TEST_F(RigFixture, SwitchFromAListedPresetUsesTheSwitchSettingsThenEasesBack) {
    std::vector<std::string> calls;
    rig->SetNewCameraInfo(
        "Game", [&] { calls.push_back("switch"); }, [&] { calls.push_back("setup"); });
    // The set-up callback runs inside the call, the switch callback only once the switch has
    // ended.
    EXPECT_EQ(calls, (std::vector<std::string>{"setup"}));
    EXPECT_FLOAT_EQ(rig->CurrentFollowSpeed(), 20.0f);
    EXPECT_FLOAT_EQ(rig->CurrentLookSpeed(), 30.0f);
    EXPECT_EQ(rig->PrevCameraType(), "Menu");
    Run(29);  // just under the switch settings' 0.5 s
    EXPECT_TRUE(calls.size() == 1);
    Run(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"setup", "switch"}));
    ExpectNear(rig->TargetPositionOffset(), Vector3(0, 8, -6));
    Run(2);  // speeds set on the next frame
    EXPECT_FLOAT_EQ(rig->CurrentFollowSpeed(), 2.0f);
    EXPECT_FLOAT_EQ(rig->CurrentLookSpeed(), 3.0f);

    // Not coming from a listed preset: the preset's own duration and speeds.
    calls.clear();
    // Each new request cancels the switch in progress, so neither of these two callbacks may ever
    // run.
    rig->SetNewCameraInfo("Menu", [&] { calls.push_back("switch"); });
    rig->SetNewCameraInfo("Game", [&] { calls.push_back("switch"); });  // prev is Menu again
    // Forcing Flat makes the previous type one that Game does not list, so the next switch falls
    // back to Game's own duration and speeds.
    rig->SetNewCameraInfo("Flat", {}, {}, true);
    rig->SetNewCameraInfo("Game", [&] { calls.push_back("game"); });
    EXPECT_FLOAT_EQ(rig->CurrentFollowSpeed(), 2.0f);
    // 55 frames are 0.92 s and the ten more below make 1.08 s, which brackets the 1 s switch.
    Run(55);
    EXPECT_TRUE(calls.empty());  // 1 s, and the cancelled switches never call back
    Run(10);
    EXPECT_EQ(calls, (std::vector<std::string>{"game"}));
}

TEST_F(RigFixture, SmoothSpeedChangeTweensTheSpeedsAfterTheSwitch) {
    // A copy of Game keeps the settings for coming from Menu, so the follow speed starts at 20 and
    // has to come down to 2.
    CameraInfo smooth = rig->cameraInfos[1];
    smooth.Type = "Smooth";
    smooth.SmoothSpeedsChangeDurationAfterSwitch = 1.0f;
    // Passed by value and not found by type, so a preset need not be in the rig's list.
    rig->SetNewCameraInfo(smooth);
    Run(32);  // the 0.5 s switch is done, the speed tween has begun
    EXPECT_LT(rig->CurrentFollowSpeed(), 20.0f);
    EXPECT_GT(rig->CurrentFollowSpeed(), 2.0f);
    // 102 frames in all, 1.7 s, which is past the 0.5 s switch and the 1 s speed tween together.
    Run(70);
    EXPECT_NEAR(rig->CurrentFollowSpeed(), 2.0f, 1e-4f);
    EXPECT_NEAR(rig->CurrentLookSpeed(), 3.0f, 1e-4f);
}

TEST_F(RigFixture, SwitchAxisDropsTheOtherOffsetComponents) {
    rig->SetNewCameraInfo("Flat");
    Run(30);
    ExpectNear(rig->TargetPositionOffset(), Vector3(3, 0, -4));
}

TEST_F(RigFixture, UnscaledSwitchAtScaleZeroMovesButCompletesOnlyInGameTime) {
    CameraInfo unscaled = rig->cameraInfos[2];
    unscaled.Type = "Unscaled";
    unscaled.UseUnscaledSwitch = true;
    int done = 0;
    engine::Time::SetTimeScale(0.0f);
    rig->SetNewCameraInfo(unscaled, [&] { ++done; });
    // The offset moves on unscaled time and arrives while the game stands still, but completion
    // waits for game time. Once the scale is back at 1, the 0.25 s take 15 of the 20 frames below.
    Run(60);
    ExpectNear(rig->TargetPositionOffset(), Vector3(3, 0, -4));
    EXPECT_EQ(done, 0);
    engine::Time::SetTimeScale(1.0f);
    Run(20);
    EXPECT_EQ(done, 1);
}

TEST_F(RigFixture, ANewTargetKeepsTheCameraWhereItIs) {
    Run(40);  // the set-up's own switch to the default preset has ended
    const Vector3 before = rig->Position();
    engine::Transform* other = GameObject::Create("Other")->GetTransform();
    other->SetPosition(Vector3(-4, 1, 3));
    rig->SetScale(2.0f);
    rig->SetCurrentTarget(other);
    // The new offset is solved from the old position, so that target plus scale times offset gives
    // the same place: ((1, 5, -8) - (-4, 1, 3)) / 2 = (2.5, 2, -5.5).
    ExpectNear(rig->TargetPositionOffset(), (before - other->Position()) / 2.0f);
    ExpectNear(rig->TargetPosition(), before);
    Run(30);
    ExpectNear(rig->Position(), before, 1e-3f);
}

TEST_F(RigFixture, ShakeJittersForItsDurationAndCallsBackOnce) {
    int calls = 0;
    const Vector3 rest = rig->Position();
    rig->Shake([&] { ++calls; });
    Run(1);
    EXPECT_GT(engine::vec3::Distance(rig->Position(), rest), 1e-5f);
    EXPECT_TRUE(rig->IsShaking());
    Run(11);  // 12 frames = 0.2 s
    EXPECT_EQ(calls, 0);
    Run(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(rig->IsShaking());
    Run(30);
    EXPECT_EQ(calls, 1);

    rig->Shake([&] { ++calls; });
    // Breaking a running shake calls back at once; the second break finds nothing to end, so the
    // count goes from 1 to 2 and not to 3.
    rig->BreakShake();
    rig->BreakShake();
    EXPECT_EQ(calls, 2);
}

TEST_F(RigFixture, ALookTargetAtTheRigStillGivesAValidRotation) {
    engine::Transform* look = GameObject::Create("Look")->GetTransform();
    // The direction to look in has zero length here, and normalising it would give NaN. The rig
    // has to come up with a finite rotation all the same.
    look->SetPosition(rig->Position());
    rig->SetCurrentLookTarget(look);
    const engine::Quaternion q = rig->TargetRotation();
    EXPECT_TRUE(std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z));
    Run(5);
    EXPECT_TRUE(std::isfinite(rig->Rotation().w));
}

TEST_F(RigFixture, UnknownTypeChangesNothing) {
    int calls = 0;
    // An unknown type is ignored even when forced. Neither callback runs, so a caller waiting for
    // one would wait for good.
    rig->SetNewCameraInfo(
        "Nope", [&] { ++calls; }, [&] { ++calls; }, true);
    EXPECT_EQ(rig->CurrentCameraInfo()->Type, "Menu");
    EXPECT_EQ(calls, 0);
}

TEST_F(RigFixture, DisposeMidSwitchLeavesNoTweenAndNoCallback) {
    int calls = 0;
    Quorvin::TweenInfo grow{1.0f, 90.0f};
    rig->SwitchSize(grow, [&] { ++calls; });
    rig->SetNewCameraInfo("Game", [&] { ++calls; });
    Run(5);
    // Shows that tweens were running; without this, a count of zero after Dispose would prove
    // nothing.
    EXPECT_GT(engine::Tweens::ActiveCount(), 0);
    rig->Dispose();
    rig->Dispose();
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
    // Two seconds, longer than both the 1 s size tween and the 0.5 s switch, so a leftover
    // callback would have fired.
    Run(120);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(rig->IsSwitching());
}

TEST_F(RigFixture, SizeSwitchIsForcedOrTweened) {
    int calls = 0;
    rig->SwitchSize(
        Quorvin::TweenInfo{0.5f, 40.0f}, [&] { ++calls; }, true);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 40.0f);
    EXPECT_EQ(calls, 1);
    // The projection decides what a size switch changes: the field of view in perspective, the
    // orthographic size from here on.
    camera->SetOrthographic(true);
    rig->SwitchSize(Quorvin::TweenInfo{0.5f, 7.0f}, [&] { ++calls; });
    Run(40);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 7.0f);
    EXPECT_EQ(calls, 2);
}
