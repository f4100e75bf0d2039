// Whole fights on the shipped first level: the arena's battle level spawns the real fighters,
// the player's side is steered through its input reader the way a finger drags, the enemy runs
// its own state machine, and the level's finish record says who won.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "BattleHarness.h"
#include "engine/assets/AssetPaths.h"
#include "engine/assets/EngineComponents.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Render.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenSystem.h"
#include "game/GameTypes.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/HealthComponent.h"
#include "game/battle/Level.h"
#include "game/core/input/CommonInputReader.h"
#include "game/core/input/NewInputInfo.h"
#include "support/TestOutput.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// One level run in its own application, so two runs start from the same physics world.
class Fight {
public:
    explicit Fight(const engine::RenderDeviceOptions* render = nullptr, const char* levelName = "Battle/Levels/Level01") {
        engine::AssetPaths::SetProjectFolder(QB_ASSETS_DIR);
        engine::RegisterEngineComponents();
        Quorvin::RegisterGameTypes();
        if (render) renderSystem = &engine::render::Install(app, *render);
        engine::physics::Install(app);
        engine::TweenSystem::Install(app);
        GameObject* level = battle_test::LoadTemplate(levelName);
        EXPECT_NE(level, nullptr);
        if (!level) return;
        root = engine::Instantiate(level);
        battle = root->GetComponent<Quorvin::Level>();
        EXPECT_NE(battle, nullptr);
        if (!battle) return;
        battle->OnLevelFinished.Subscribe([this](const Quorvin::CommonLevelFinishInfo& info) {
            ++finishes;
            won = info.IsWin;
            finishedAt = seconds;
        });
        battle->Initialize();
        battle->StartLevel();
        app.Step();
    }
    ~Fight() {
        if (root) engine::Object::DestroyImmediate(root);
    }

    Quorvin::CharacterBase* Player() const { return battle ? battle->PlayerCharacter() : nullptr; }
    Quorvin::CharacterBase* Enemy() const { return battle ? battle->EnemyCharacter() : nullptr; }

    // A finger held down and dragged: toward the enemy's chest for most of each second, then
    // back a little, so the weapon keeps coming in for new hits.
    void DragTowardEnemy(int frame) {
        Quorvin::CommonInputReader* reader = Reader();
        Quorvin::CharacterBase* player = Player();
        Quorvin::CharacterBase* enemy = Enemy();
        if (!reader || !player || !enemy || battle->IsLevelFinished()) return;
        if (frame == 0) reader->OnPointerDownEvent.Raise(engine::Vector2(270, 480));
        // The hand may have been knocked off: the torso then leads.
        engine::Transform* hand = battle_test::Find(player->GetGameObject(), "HandR");
        if (!hand) hand = battle_test::Find(player->GetGameObject(), "Torso");
        engine::Transform* torso = battle_test::Find(enemy->GetGameObject(), "Torso");
        if (!hand || !torso) return;
        const Vector3 from = hand->Position();
        const Vector3 to = torso->Position();
        Vector3 d = to - from;
        if (frame % 60 >= 42) d = -d;
        Quorvin::NewInputInfo info;
        info.FrameDelta = engine::Vector2(d.z, d.y) * 20.0f;
        reader->OnDrag.Raise(info);
    }

    template <typename Each>
    void Run(float gameSeconds, Each each) {
        const int frames = static_cast<int>(gameSeconds * 60.0f);
        for (int i = 0; i < frames && (!battle || !battle->IsLevelFinished()); ++i) {
            each(i);
            app.Step();
            seconds += 1.0f / 60.0f;
        }
    }

    std::vector<GameObject*> Fighters() const {
        std::vector<GameObject*> out;
        if (Player()) out.push_back(Player()->GetGameObject());
        if (Enemy()) out.push_back(Enemy()->GetGameObject());
        return out;
    }

    engine::Application app;
    engine::RenderSystem* renderSystem = nullptr;
    GameObject* root = nullptr;
    Quorvin::Level* battle = nullptr;
    int finishes = 0;
    bool won = false;
    float seconds = 0.0f;
    float finishedAt = -1.0f;

private:
    Quorvin::CommonInputReader* Reader() const {
        return Player() ? Player()->GetGameObject()->GetComponent<Quorvin::CommonInputReader>() : nullptr;
    }
};

}  // namespace

// The first five levels, where a player learns the game, are won by a finger that keeps
// swinging at the enemy; on every level a player who does nothing is shoved off and loses.
class BattleFightLevels : public ::testing::TestWithParam<const char*> {};
class BattleFightFirstLevels : public BattleFightLevels {};

TEST_P(BattleFightFirstLevels, DraggingTheWeaponIntoTheEnemyWins) {
    const std::string level = std::string("Battle/Levels/") + GetParam();
    Fight fight(nullptr, level.c_str());
    ASSERT_TRUE(fight.Player() && fight.Enemy());
    const float enemyStart = fight.Enemy()->GetHealthComponent()->CurrentHealth();
    fight.Run(60.0f, [&](int frame) { fight.DragTowardEnemy(frame); });
    EXPECT_EQ(fight.finishes, 1);
    EXPECT_TRUE(fight.won) << "enemy health " << fight.Enemy()->GetHealthComponent()->CurrentHealth() << " of "
                           << enemyStart << ", player health "
                           << fight.Player()->GetHealthComponent()->CurrentHealth();
    EXPECT_GT(fight.finishedAt, 1.0f);  // it took a fight
}

TEST_P(BattleFightLevels, AnIdlePlayerLoses) {
    const std::string level = std::string("Battle/Levels/") + GetParam();
    Fight fight(nullptr, level.c_str());
    ASSERT_TRUE(fight.Player() && fight.Enemy());
    fight.Run(60.0f, [](int) {});
    EXPECT_EQ(fight.finishes, 1);
    EXPECT_FALSE(fight.won);
}

INSTANTIATE_TEST_SUITE_P(FirstFiveLevels, BattleFightFirstLevels,
                         ::testing::Values("Level01", "Level02", "Level03", "Level04", "Level05"));
INSTANTIATE_TEST_SUITE_P(ShippedLevels, BattleFightLevels,
                         ::testing::Values("Level01", "Level02", "Level03", "Level04", "Level05", "Level06",
                                           "Level07", "Level08"));

TEST(BattleFight, AnEnemyPushedOffTheFloorFallsIntoTheDeathZoneAndTheLevelIsWonOnce) {
    Fight fight;
    ASSERT_TRUE(fight.Player() && fight.Enemy());
    GameObject* enemy = fight.Enemy()->GetGameObject();
    const auto bodies = enemy->GetComponentsInChildren<engine::Rigidbody>();
    // Shoved off the far end of the floor, then left to fall.
    fight.Run(1.0f, [&](int) {
        for (engine::Rigidbody* b : bodies) b->SetVelocity({0, 1.0f, 6.0f});
    });
    fight.Run(5.0f, [](int) {});
    fight.Run(2.0f, [](int) {});  // nothing more once finished
    EXPECT_EQ(fight.finishes, 1);
    EXPECT_TRUE(fight.won);
    EXPECT_LE(fight.Enemy()->GetHealthComponent()->CurrentHealth(), 0.0f);
}

TEST(BattleFight, TheSameInputGivesTheSamePosesBitForBit) {
    std::uint64_t hashes[2] = {0, 0};
    for (std::uint64_t& h : hashes) {
        Fight fight;
        ASSERT_TRUE(fight.Player() && fight.Enemy());
        fight.Run(8.0f, [&](int frame) { fight.DragTowardEnemy(frame); });
        h = battle_test::PoseHash(fight.Fighters());
    }
    EXPECT_EQ(hashes[0], hashes[1]);
}

// A fight in progress through the level's own camera: the player's blue shirt and the enemy's
// brown skin both in the picture.
TEST(BattleFight, AScreenshotOfAFightShowsBothFighters) {
    engine::RenderDeviceOptions o;
    o.mode = engine::RenderMode::Offscreen;
    o.width = 540;
    o.height = 960;
    Fight fight(&o);
    if (!fight.renderSystem || fight.renderSystem->Mode() != engine::RenderMode::Offscreen)
        GTEST_SKIP() << "no offscreen OpenGL here";
    ASSERT_TRUE(fight.Player() && fight.Enemy());
    fight.Run(2.0f, [&](int frame) { fight.DragTowardEnemy(frame); });
    engine::Image picture;
    fight.renderSystem->CaptureNextFrame([&](const engine::Image& img) { picture = img; });
    fight.app.Step();
    ASSERT_EQ(picture.Width(), 540);
    picture.WritePng(test::OutputFile("battle/level01-fight.png"));
    int blue = 0, skin = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const auto p = picture.Pixel(x, y);
            if (p.b > 150 && p.b > p.r + 80 && p.b > p.g + 30) ++blue;
            if (p.r > 150 && p.r > p.g + 40 && p.g > 80 && p.b < 120) ++skin;
        }
    EXPECT_GT(blue, 80);  // the player's shirt
    EXPECT_GT(skin, 80);  // the enemy's bare arms and head
}

