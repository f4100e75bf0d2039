// The shipped arenas' weapons and props: a fighter takes a gun from a pick-up and shoots, an armed
// fighter passes a pick-up by, a stray bullet shatters a prop, and every arena carries its own mix.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "BattleHarness.h"
#include "engine/assets/AssetPaths.h"
#include "engine/assets/EngineComponents.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Render.h"
#include "engine/runtime/Application.h"
#include "engine/tween/TweenSystem.h"
#include "game/GameTypes.h"
#include "engine/assets/Resources.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/BreakableObject.h"
#include "game/battle/BulletBase.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterMovementController.h"
#include "game/battle/CharacterWeaponController.h"
#include "game/battle/DeathTrigger.h"
#include "game/battle/GunWeapons.h"
#include "game/battle/HealthComponent.h"
#include "game/battle/KnifeWeapon.h"
#include "game/battle/Level.h"
#include "game/battle/SelectionWeapon.h"
#include "game/battle/WeaponSettings.h"
#include "support/TestOutput.h"

using engine::GameObject;
using engine::Vector3;
using Quorvin::BreakableObjects::BreakableObject;

namespace {

class Arena {
public:
    explicit Arena(const std::string& name, const engine::RenderDeviceOptions* render = nullptr) {
        engine::AssetPaths::SetProjectFolder(QB_ASSETS_DIR);
        engine::RegisterEngineComponents();
        Quorvin::RegisterGameTypes();
        if (render) renderSystem = &engine::render::Install(app, *render);
        engine::physics::Install(app);
        engine::TweenSystem::Install(app);
        GameObject* level = battle_test::LoadTemplate("Battle/Levels/" + name);
        EXPECT_NE(level, nullptr) << name;
        if (!level) return;
        root = engine::Instantiate(level);
        battle = root->GetComponent<Quorvin::Level>();
    }
    ~Arena() {
        if (root) engine::Object::DestroyImmediate(root);
    }
    void Start() {
        battle->Initialize();
        battle->StartLevel();
        app.Step();
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) app.Step();
    }
    Quorvin::CharacterBase* Player() const { return battle->PlayerCharacter(); }
    template <typename T>
    std::vector<T*> All() const {
        return root->GetComponentsInChildren<T>(true);
    }

    engine::Application app;
    engine::RenderSystem* renderSystem = nullptr;
    GameObject* root = nullptr;
    Quorvin::Level* battle = nullptr;
};

// Moves the pick-up onto the fighter's right hand, as if the fighter had reached it.
void Reach(Quorvin::SelectionWeaponTrigger* pickUp, Quorvin::CharacterBase* fighter) {
    pickUp->GetTransform()->SetPosition(battle_test::Find(fighter->GetGameObject(), "HandR")->Position());
}

}  // namespace

TEST(ArenaArms, AFighterTakesTheRifleFromItsPickUpShootsAndPassesTheNextPickUpBy) {
    Arena arena("Level03");
    ASSERT_NE(arena.battle, nullptr);
    arena.Start();
    Quorvin::CharacterBase* player = arena.Player();
    ASSERT_NE(player, nullptr);
    Quorvin::CharacterWeaponController* slot = player->GetCharacterWeaponController();
    EXPECT_EQ(slot->CurrentWeapon(), nullptr);  // this arena offers no weapon at the start

    const auto pickUps = arena.All<Quorvin::SelectionWeaponTrigger>();
    ASSERT_EQ(pickUps.size(), 2u);
    Quorvin::SelectionWeaponTrigger* rifle = pickUps[0];
    Quorvin::SelectionWeaponTrigger* knife = pickUps[1];
    ASSERT_NE(rifle->CurrentModel(), nullptr);  // shows its weapon
    Reach(rifle, player);
    arena.Run(0.2f);
    auto* gun = dynamic_cast<Quorvin::RifleWeapon*>(slot->CurrentWeapon());
    ASSERT_NE(gun, nullptr);
    EXPECT_FALSE(rifle->GetGameObject()->ActiveSelf());
    EXPECT_EQ(player->MovementController()->MovingRigidbody(), gun->Rigidbody());

    // Armed, the player passes the knife by; it stays for the enemy.
    Reach(knife, player);
    arena.Run(0.2f);
    EXPECT_EQ(slot->CurrentWeapon(), gun);
    if (!knife->GetGameObject()->ActiveSelf()) {
        Quorvin::CharacterBase* enemy = arena.battle->EnemyCharacter();
        EXPECT_NE(dynamic_cast<Quorvin::KnifeWeapon*>(enemy->GetCharacterWeaponController()->CurrentWeapon()), nullptr);
    }

    // The rifle fires on its own: bullets of the player's team appear in the level's spawn root.
    std::set<Quorvin::BulletBase*> seen;
    for (int i = 0; i < 60 * 4; ++i) {
        arena.app.Step();
        for (Quorvin::BulletBase* b : arena.battle->SpawnObjectsRoot()->GetGameObject()->GetComponentsInChildren<Quorvin::BulletBase>())
            if (b->Team == Quorvin::CharacterTeam::Player) seen.insert(b);
    }
    EXPECT_GE(seen.size(), 3u);
    EXPECT_EQ(slot->CurrentWeapon(), gun);
}

TEST(ArenaArms, AStrayBulletShattersACrateWhosePiecesAreGoneTwoSecondsLater) {
    Arena arena("Level02");
    ASSERT_NE(arena.battle, nullptr);
    arena.Start();
    const auto props = arena.All<BreakableObject>();
    ASSERT_FALSE(props.empty());
    BreakableObject* crate = props.front();
    const engine::LifeWeak alive = crate->GetGameObject()->Lifetime();
    auto* bulletTemplate = engine::Resources::Load<Quorvin::BulletBase>("Battle/Weapons/Bullets/RifleBullet");
    ASSERT_NE(bulletTemplate, nullptr);
    const Vector3 at = crate->GetTransform()->Position();
    Quorvin::BulletBase* bullet =
        engine::Instantiate(bulletTemplate, at + Vector3(0, 0, -1.0f), engine::Quaternion(1, 0, 0, 0));
    bullet->Initialize();
    arena.Run(0.3f);
    EXPECT_TRUE(crate->IsBroken());
    ASSERT_NE(crate->Fragments(), nullptr);
    EXPECT_GT(crate->FragmentsRigidbodies().size(), 3u);
    arena.Run(2.0f);
    EXPECT_TRUE(alive.expired());
}

TEST(ArenaArms, EveryArenaHasItsOwnMixOfWeaponsPropsAndHazards) {
    std::set<std::tuple<std::string, int, int, int>> mixes;
    for (int i = 1; i <= 8; ++i) {
        const std::string name = "Level0" + std::to_string(i);
        SCOPED_TRACE(name);
        Arena arena(name);
        ASSERT_NE(arena.battle, nullptr);
        const auto pickUps = arena.All<Quorvin::SelectionWeaponTrigger>();
        // A fighter without a weapon has nothing to hurt with but the hazards: an arena either
        // offers a weapon at the start or lays out pick-ups.
        EXPECT_NE(arena.battle->_dummyWeapon.Get() != nullptr, !pickUps.empty());
        for (auto* p : pickUps) {
            EXPECT_EQ(p->GetGameObject()->Layer(), Quorvin::kTriggerLayer);
            ASSERT_NE(p->_weaponSettings.Get(), nullptr);
            EXPECT_NE(p->_weaponSettings->WeaponPrefab.Get(), nullptr);
        }
        const auto props = arena.All<BreakableObject>();
        for (BreakableObject* p : props) {
            EXPECT_EQ(p->GetGameObject()->Layer(), Quorvin::kBreakableLayer);
            ASSERT_NE(p->fragments.Get(), nullptr);
            engine::Transform* pieces = p->fragments->Find("fragments");
            ASSERT_NE(pieces, nullptr);
            EXPECT_GT(pieces->ChildCount(), 1);
            EXPECT_NE(p->GetTransform()->Find("object"), nullptr);
        }
        const auto hazards = arena.All<Quorvin::DeathTrigger>();
        EXPECT_GE(hazards.size(), 1u);  // at least the drop
        const std::string weapon = arena.battle->_dummyWeapon ? arena.battle->_dummyWeapon->Name() : "";
        mixes.insert({weapon + "/" + (pickUps.empty() ? "" : pickUps[0]->_weaponSettings->Name()),
                      static_cast<int>(props.size()), static_cast<int>(hazards.size()), static_cast<int>(pickUps.size())});
    }
    EXPECT_GE(mixes.size(), 6u);
}

// The jungle arena before the fight: the pick-ups float between the fighters and a wooden crate
// stands by the enemy along the backdrop.
TEST(ArenaArms, AScreenshotOfTheJungleArenaShowsItsCrate) {
    engine::RenderDeviceOptions o;
    o.mode = engine::RenderMode::Offscreen;
    o.width = 540;
    o.height = 960;
    Arena arena("Level05", &o);
    if (!arena.renderSystem || arena.renderSystem->Mode() != engine::RenderMode::Offscreen)
        GTEST_SKIP() << "no offscreen OpenGL here";
    ASSERT_NE(arena.battle, nullptr);
    arena.battle->Initialize();
    arena.Run(0.5f);
    engine::Image picture;
    arena.renderSystem->CaptureNextFrame([&](const engine::Image& img) { picture = img; });
    arena.app.Step();
    ASSERT_EQ(picture.Width(), 540);
    picture.WritePng(test::OutputFile("battle/level05-arena.png"));
    int wood = 0;  // the crate's lit faces; the floor is green, the trunks darker
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const auto p = picture.Pixel(x, y);
            if (p.r > 140 && p.g > 90 && p.g < 150 && p.b < 90 && p.r > p.g + 35) ++wood;
        }
    EXPECT_GT(wood, 80);
}
