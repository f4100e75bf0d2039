/*
 * Checks the game's locator container and the settings reached through it: the device tier picked
 * from memory size, values per platform, defaults from the template, and answers about the current
 * level. Tests that want the container from its template create an Application, register the core
 * types and only then ask for the instance; one test builds the component by hand instead. Memory
 * size, platform and level source are set through static calls, so what a test leaves there can
 * reach the tests after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Format.h"
#include "engine/device/SystemInfo.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Font.h"
#include "game/core/CoreTypes.h"
#include "game/core/camera/CameraController.h"
#include "game/core/locator/CurvesStorage.h"
#include "game/core/locator/GameContainer.h"
#include "game/core/locator/MultiPlatformInfo.h"

using engine::Application;
using engine::GameObject;
using Quorvin::DeviceSpecificSettingsStorage;
using Quorvin::GameContainer;

namespace {

// Scope guard for the memory size. The destructor also runs when a failed ASSERT returns early
// from a test. It writes 0 instead of the previous value, so guards should follow one another, not
// nest: the end of an inner one would also cancel the outer one.
struct MemoryOverride {
    explicit MemoryOverride(int mb) { engine::SystemInfo::SetSystemMemorySizeOverride(mb); }
    ~MemoryOverride() { engine::SystemInfo::SetSystemMemorySizeOverride(0); }
};

// Names come from the position in the list, so limits {2048, 4096} give "Tier0" and "Tier1", and
// the tests can tell tiers apart by name. Counting restarts at 0 on each call, so filling the same
// storage twice would repeat names.
void Fill(DeviceSpecificSettingsStorage& s, std::initializer_list<float> limits) {
    int i = 0;
    for (float limit : limits)
        s.QualityInfos.push_back({"Tier" + std::to_string(i++), false, "", limit});
}

// A level as the levels manager will expose it.
struct FakeLevel : Quorvin::ILevelSceneSource {
    // Gates the three pointers below: a test can clear it while they stay set.
    bool has = true;
    Quorvin::CameraController* rig = nullptr;
    engine::Transform* spawn = nullptr;
    engine::Transform* centre = nullptr;
    bool HasCurrentLevel() const override { return has; }
    Quorvin::CameraController* CurrentCameraController() const override { return rig; }
    engine::Transform* CurrentSpawnObjectsRoot() const override { return spawn; }
    engine::Transform* CurrentPlayableGameCenterPoint() const override { return centre; }
};

}  // namespace

TEST(DeviceTiers, FirstTierAboveTheMemoryWinsElseTheLast) {
    Application app;
    struct Case {
        int memory;
        int index;
    };
    // A limit must be strictly above the memory to match. 3000 passes 2048 and stops at 4096,
    // index 1; 4096 is not above itself, so 4096 MB moves on to 8192, index 2; 12000 exceeds every
    // limit and falls back to the last tier, also index 2.
    for (Case c : {Case{3000, 1}, Case{4096, 2}, Case{12000, 2}, Case{1000, 0}, Case{2048, 1}}) {
        MemoryOverride memory(c.memory);
        // A new storage for each case, because the first choice is cached and would answer for the
        // later sizes too.
        DeviceSpecificSettingsStorage s;
        Fill(s, {2048, 4096, 8192});
        const Quorvin::DeviceSpecificInfo* tier = s.CurrentDeviceSpecific();
        ASSERT_NE(tier, nullptr);
        EXPECT_EQ(s.QualityIndex(), c.index) << c.memory << " MB";
        // Compares addresses: the result points into QualityInfos and is not a copy.
        EXPECT_EQ(tier, &s.QualityInfos[static_cast<std::size_t>(c.index)]);
    }
    MemoryOverride memory(64000);
    DeviceSpecificSettingsStorage single;
    Fill(single, {1024});
    EXPECT_EQ(single.CurrentDeviceSpecific()->QualityName, "Tier0");
    // With no tiers there is no last one to fall back to, so callers get null and index -1 and
    // must check before using the tier.
    DeviceSpecificSettingsStorage empty;
    EXPECT_EQ(empty.CurrentDeviceSpecific(), nullptr);
    EXPECT_EQ(empty.QualityIndex(), -1);
}

TEST(DeviceTiers, TheChoiceIsCachedUntilReset) {
    Application app;
    DeviceSpecificSettingsStorage s;
    Fill(s, {2048, 4096});
    {
        MemoryOverride memory(1000);
        EXPECT_EQ(s.CurrentDeviceSpecific()->QualityName, "Tier0");
    }
    // 100000 MB is above both limits, so a new choice would give Tier1. The storage still answers
    // Tier0, chosen at 1000 MB, until CalculateQuality works it out again.
    MemoryOverride memory(100000);
    EXPECT_EQ(s.CurrentDeviceSpecific()->QualityName, "Tier0");
    EXPECT_EQ(s.CalculateQuality()->QualityName, "Tier1");
}

TEST(MultiPlatformInfo, ValueFollowsThePlatformTheGameRunsAs) {
    Quorvin::MultiPlatformIntInfo info(1, 2);
    engine::SystemInfo::SetPlatform(engine::BuildPlatform::Android);
    EXPECT_EQ(info.Value(), 1);
    engine::SystemInfo::SetPlatform(engine::BuildPlatform::IOS);
    EXPECT_EQ(info.Value(), 2);
    // The platform is static and outlives this test, so the test ends on Android and not on iOS.
    engine::SystemInfo::SetPlatform(engine::BuildPlatform::Android);
    EXPECT_TRUE(Quorvin::MultiPlatformBoolInfo::AllInclude().IosValue());
}

TEST(GameContainer, ComesFromItsTemplateWithTextsAndTiers) {
    Application app;
    Quorvin::RegisterCoreTypes();
    // Set before the container is first asked for, because a tier chosen earlier from the real
    // memory size would stay cached.
    MemoryOverride memory(2000);
    GameContainer* c = GameContainer::Instance();
    ASSERT_NE(c, nullptr);
    EXPECT_NE(dynamic_cast<Quorvin::LocalGameContainer*>(c), nullptr);
    ASSERT_NE(c->GetTextsSettings(), nullptr);
    EXPECT_EQ(c->GetTextsSettings()->PlayerDefaultName, "Player");
    EXPECT_EQ(engine::Format(c->GetTextsSettings()->BonusLevelFormat, 3), "奖金关卡 3");
    ASSERT_NE(c->DeviceSpecificSettings(), nullptr);
    EXPECT_TRUE(c->IsWeakDevice());  // 2000 MB is the weak tier on both platforms
    EXPECT_TRUE(c->ShouldChangeFixedDeltaTimeInTimeManager());
    EXPECT_EQ(Quorvin::CurvesStorage::Instance()->PingPong.Evaluate(0.5f), 1.0f);

    // The CJK defaults have glyphs in the game's default font (through its fallback face).
    auto font = engine::ui::Font::Default();
    ASSERT_NE(font, nullptr);
    for (char32_t ch : std::u32string(U"奖金关卡"))
        EXPECT_TRUE(font->HasCharacter(ch)) << static_cast<int>(ch);
}

TEST(GameContainer, WithoutDeviceSettingsIsNotWeak) {
    Application app;
    // Built by hand, so no device settings are attached. CreateInitializeEntity makes this
    // component the instance, and IsWeakDevice has to answer false without a tier to look at.
    auto* c = GameObject::Create("GameContainer")->AddComponent<Quorvin::LocalGameContainer>();
    c->CreateInitializeEntity();
    EXPECT_EQ(GameContainer::Instance(), c);
    EXPECT_FALSE(c->IsWeakDevice());
}

TEST(GameContainer, LevelAnswersComeFromTheCurrentLevelOnly) {
    Application app;
    Quorvin::RegisterCoreTypes();
    GameContainer* c = GameContainer::Instance();
    ASSERT_NE(c, nullptr);
    // No level source is set yet; the answers are null and the calls must not fail.
    EXPECT_EQ(c->GetCameraController(), nullptr);
    EXPECT_EQ(c->MainCamera(), nullptr);
    EXPECT_EQ(c->DefaultSpawnObjectsRoot(), nullptr);

    FakeLevel level;
    GameObject* rigObject = GameObject::Create("Rig");
    level.rig = rigObject->AddComponent<Quorvin::CameraController>();
    level.spawn = GameObject::Create("Spawn")->GetTransform();
    level.centre = GameObject::Create("Centre")->GetTransform();
    GameContainer::SetLevelSource(&level);
    EXPECT_EQ(c->GetCameraController(), level.rig);
    EXPECT_EQ(c->DefaultSpawnObjectsRoot(), level.spawn);
    EXPECT_EQ(c->PlayableGameCenterPoint(), level.centre);
    EXPECT_EQ(c->MainCamera(), nullptr);  // the rig has no camera

    // The fake still holds its rig and centre, so null here shows that the container asks
    // HasCurrentLevel before it hands out a pointer.
    level.has = false;
    EXPECT_EQ(c->GetCameraController(), nullptr);
    EXPECT_EQ(c->PlayableGameCenterPoint(), nullptr);
    // The container was given the address of a local. Clearing it before the function ends keeps
    // the static source from pointing at a destroyed level.
    GameContainer::SetLevelSource(nullptr);
}
