// Guns, bullets and shells on fighters built in code: when shots fall, what a look-ahead hit and a
// trigger contact do, how a shell fans out, and which shots are heard.
#include "BattleFixture.h"

#include <cmath>

#include "engine/assets/EngineComponents.h"
#include "engine/assets/Instantiate.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/QuaternionMath.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Clock.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/BulletBase.h"
#include "game/battle/GunWeapons.h"
#include "game/battle/KnifeWeapon.h"
#include "game/core/audio/AudioSystemAudioSource.h"
#include "game/core/audio/AudioSystemUnit.h"
#include "game/core/audio/SfxAudioSystem.h"

namespace battle_test {
namespace {

constexpr double kStep = 1.0 / 240.0;

struct GunFixture : BattleFixture {
    void SetUp() override {
        BattleFixture::SetUp();
        engine::RegisterEngineComponents();  // the sound channel's sources
        app.GetManualClock()->SetFrameStep(kStep);
        FighterOptions e;
        e.team = CharacterTeam::Enemy;
        MakeLevel(Fighter("Player", {}), Fighter("Enemy", e));
        level->Initialize();
        player = level->PlayerCharacter();
        enemy = level->EnemyCharacter();
        for (CharacterBase* c : {player, enemy})
            for (const auto& part : c->CollisionController()->Parts()) part->GetGameObject()->SetLayer(kRagdollLayer);
        sound = Sound("Bang");
    }

    static AudioSystemUnit* Sound(const std::string& name) {
        auto* unit = engine::ScriptableObject::CreateInstance<AudioSystemUnit>();
        unit->Clips.push_back(engine::AudioClip::FromSamples(name, std::vector<std::int16_t>(800, 100), 1, 8000));
        return unit;
    }
    // Sources of the effects channel now playing `unit`.
    static int Playing(AudioSystemUnit* unit) {
        int n = 0;
        for (AudioSystemAudioSource* s : SfxAudioSystem::Instance()->Pool()->Sources())
            if (s->CurrentUnit() == unit && s->AudioSource()->IsPlaying()) ++n;
        return n;
    }

    // A bullet template: a small trigger ball on a kinematic body, so it meets trigger colliders.
    BulletBase* BulletTemplate(const std::string& name, float damage = 1.0f) {
        GameObject* object = GameObject::Create(name, holder->GetTransform());
        auto* ball = object->AddComponent<engine::SphereCollider>();
        ball->SetRadius(0.05f);
        ball->SetIsTrigger(true);
        object->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        auto* bullet = object->AddComponent<BulletBase>();
        bullet->_damageInfo = Hit(damage, 10.0f, 1.0f);
        bullet->_speed = 6.0f;
        bullet->_raycastDistance = 0.2f;
        bullet->_hitLayers = 0;  // flies through everything unless a test says otherwise
        return bullet;
    }

    // A gun template of type T with a muzzle ahead of its collider.
    template <typename T>
    T* GunTemplate(const std::string& name) {
        GameObject* object = GameObject::Create(name, holder->GetTransform());
        object->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.1f, 0.1f, 0.4f));
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        auto* gun = object->AddComponent<T>();
        gun->_rigidbody = body;
        GameObject* muzzle = GameObject::Create("Muzzle", object->GetTransform());
        muzzle->GetTransform()->SetLocalPosition({0, 0, 0.4f});
        gun->_spawnBulletPoint = muzzle->GetTransform();
        gun->_bulletPrefab = BulletTemplate(name + "Bullet");
        gun->_shotSound = sound;
        return gun;
    }

    template <typename T>
    T* Give(CharacterBase* who, T* gunTemplate) {
        auto* settings = engine::ScriptableObject::CreateInstance<WeaponSettings>();
        settings->WeaponPrefab = gunTemplate;
        EXPECT_TRUE(who->GetCharacterWeaponController()->SetWeapon(settings));
        return dynamic_cast<T*>(who->GetCharacterWeaponController()->CurrentWeapon());
    }

    int Bullets() const { return static_cast<int>(level->SpawnObjectsRoot()->GetGameObject()->GetComponentsInChildren<BulletBase>().size()); }

    // Game seconds after `start` at which the number of bullets went up, for `seconds`.
    std::vector<double> ShotTimes(double start, double seconds) {
        std::vector<double> times;
        int last = Bullets();
        while (engine::Time::GameTime() - start < seconds) {
            app.RunFrames(1);
            const int now = Bullets();
            for (int i = last; i < now; ++i) times.push_back(engine::Time::GameTime() - start);
            last = now;
        }
        return times;
    }

    // A template of the gun named "Rifle", "Minigun" or "Shotgun"; the first two fire bursts of
    // `inQueue` shots `queue` apart.
    GunWeapon* NamedGun(const std::string& name, float start, float reload, int inQueue, float queue) {
        GunWeapon* gun = nullptr;
        if (name == "Shotgun") {
            gun = GunTemplate<ShotgunWeapon>(name);
        } else {
            RifleWeapon* t = name == "Rifle" ? GunTemplate<RifleWeapon>(name) : GunTemplate<MinigunWeapon>(name);
            t->_bulletsInQueue = inQueue;
            t->_reloadQueueDelay = queue;
            gun = t;
        }
        gun->_startDelay = start;
        gun->_reloadDelay = reload;
        return gun;
    }

    // No further bullet for `seconds`; then the bullets and the held gun are gone, so the free
    // slot takes the next case's gun.
    void ExpectSilentThenClear(WeaponBase* held, double seconds) {
        const int before = Bullets();
        app.RunFrames(static_cast<int>(seconds / kStep));
        EXPECT_EQ(Bullets(), before) << "a shot after the gun was stopped";
        for (BulletBase* b : level->SpawnObjectsRoot()->GetGameObject()->GetComponentsInChildren<BulletBase>())
            engine::Object::DestroyImmediate(b->GetGameObject());
        engine::Object::DestroyImmediate(held->GetGameObject());
    }

    CharacterBase* player = nullptr;
    CharacterBase* enemy = nullptr;
    AudioSystemUnit* sound = nullptr;
};

struct PatternCase {
    const char* gun;
    int inQueue;
    float start, queue, reload;
    std::vector<double> shots;  // game seconds after set-up
};

TEST_F(GunFixture, GunsFireTheirPatternFromSetUpUntilDisposal) {
    const std::vector<PatternCase> cases = {
        // Three shots 0.1 apart after each burst start; bursts 4 * 0.1 + 1 = 1.4 s apart.
        {"Rifle", 3, 1.0f, 0.1f, 1.0f, {1.1, 1.2, 1.3, 2.5, 2.6, 2.7}},
        {"Minigun", 2, 0.5f, 0.2f, 0.5f, {0.7, 0.9, 1.8, 2.0}},
        {"Shotgun", 0, 1.0f, 0.0f, 0.5f, {1.0, 1.5, 2.0, 2.5}},
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(c.gun);
        GunWeapon* gun = NamedGun(c.gun, c.start, c.reload, c.inQueue, c.queue);
        const double start = engine::Time::GameTime();
        WeaponBase* held = Give(player, gun);
        ASSERT_NE(held, nullptr);
        const std::vector<double> times = ShotTimes(start, 2.8);
        ASSERT_EQ(times.size(), c.shots.size());
        for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], c.shots[i], 0.02) << "shot " << i;

        // Bullets leave along the muzzle's forward direction, as the owner's team.
        auto bullets = level->SpawnObjectsRoot()->GetGameObject()->GetComponentsInChildren<BulletBase>();
        ASSERT_FALSE(bullets.empty());
        EXPECT_EQ(bullets.back()->Team, CharacterTeam::Player);

        held->Dispose();
        ExpectSilentThenClear(held, 3.0);
    }
}

// A second set-up replaces the pending first delay rather than adding to it, and StopFire ends
// every gun's shots for good.
TEST_F(GunFixture, ASecondSetUpStartsTheGunOverAndStopFireEndsItsShots) {
    struct Case {
        const char* gun;
        double firstShot;  // game seconds after the second set-up
    };
    const Case cases[] = {{"Rifle", 0.6}, {"Minigun", 0.6}, {"Shotgun", 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gun);
        GunWeapon* held = Give(player, NamedGun(c.gun, 0.5f, 0.5f, 1, 0.1f));
        ASSERT_NE(held, nullptr);
        const double given = engine::Time::GameTime();
        while (engine::Time::GameTime() - given < 0.3) app.RunFrames(1);
        ASSERT_EQ(Bullets(), 0);

        held->Initialize();
        const std::vector<double> times = ShotTimes(engine::Time::GameTime(), 0.9);
        ASSERT_EQ(times.size(), 1u) << "one shot, from the second set-up only";
        EXPECT_NEAR(times[0], c.firstShot, 0.02);

        held->StopFire();
        ExpectSilentThenClear(held, 2.0);
    }
}

// A bullet of `team` 1 m in front of the enemy's body part, flying at it.
struct BulletCase {
    const char* name;
    bool partIsTrigger;
    CharacterTeam team;
    bool damages;
    bool flies_on;
};

TEST_F(GunFixture, ALookAheadHitEndsTheBulletATriggerContactLetsItFlyOn) {
    const std::vector<BulletCase> cases = {
        {"solid part of the other team", false, CharacterTeam::Player, true, false},
        {"trigger part of the other team", true, CharacterTeam::Player, true, true},
        {"solid part of its own team", false, CharacterTeam::Enemy, false, false},
        {"trigger part of its own team", true, CharacterTeam::Enemy, false, true},
    };
    CharacterPartEntity* part = enemy->CollisionController()->Parts().at(0).Get();
    auto* collider = part->GetGameObject()->GetComponent<engine::Collider>();
    BulletBase* prefab = BulletTemplate("Shot", 1.0f);
    prefab->_damageInfo.Force = 0.0f;  // the part stays where it is for the next case
    prefab->_hitLayers = 1 << kRagdollLayer;
    prefab->_hitSound = sound;
    for (const BulletCase& c : cases) {
        SCOPED_TRACE(c.name);
        collider->SetIsTrigger(c.partIsTrigger);
        HealthComponent* health = enemy->GetHealthComponent();
        health->SetCurrentHealth(10.0f);
        part->Rigidbody()->SetVelocity(Vector3(0.0f));
        const Vector3 target = part->GetTransform()->Position();
        BulletBase* bullet = engine::Instantiate(prefab, target - Vector3(0, 0, 1), engine::Quaternion(1, 0, 0, 0));
        bullet->Team = c.team;
        bullet->Initialize();
        const engine::LifeWeak alive = bullet->Lifetime();
        app.RunFrames(static_cast<int>(0.5 / kStep));  // 3 m of flight: well past the part
        EXPECT_FLOAT_EQ(health->CurrentHealth(), c.damages ? 9.0f : 10.0f);
        if (c.damages) {
            const DamageInfo& hit = health->LastDamageInfo();
            EXPECT_NEAR(glm::length(hit.ForceDirection - Vector3(0, 0, 1)), 0.0f, 1e-4f);
            EXPECT_FLOAT_EQ(hit.HitVelocityMagnitude, 1.0f);
            EXPECT_EQ(hit.DamagedRigidbody.Get(), part->Rigidbody());
            EXPECT_NEAR(hit.HitPoint.z, target.z - 0.15f, 0.03f);  // the part's near face
        }
        EXPECT_EQ(!alive.expired(), c.flies_on);
        if (!alive.expired()) {
            EXPECT_GT(bullet->GetTransform()->Position().z, target.z + 1.0f);
            engine::Object::DestroyImmediate(bullet->GetGameObject());
        }
    }
    collider->SetIsTrigger(false);
}

TEST_F(GunFixture, ABulletEndsByItselfAfterItsDelayAndOnlyOnce) {
    BulletBase* prefab = BulletTemplate("Slow");
    prefab->_destroyDelay = 0.5f;
    BulletBase* bullet = engine::Instantiate(prefab, Vector3(0, 5, 0), engine::Quaternion(1, 0, 0, 0));
    bullet->Initialize();
    const engine::LifeWeak alive = bullet->Lifetime();
    app.RunFrames(static_cast<int>(0.45 / kStep));
    ASSERT_FALSE(alive.expired());
    bullet->DestroyBullet();
    bullet->DestroyBullet();
    EXPECT_TRUE(bullet->IsDestroyed());
    EXPECT_FALSE(bullet->IsActive());
    app.RunFrames(static_cast<int>(0.2 / kStep));  // the pending timer ended with the bullet
    EXPECT_TRUE(alive.expired());
}

struct PelletCase {
    float count;
    std::size_t pellets;
};

TEST_F(GunFixture, AShellFansOutIntoItsPelletsTheFirstStraightAheadAndEndsAtOnce) {
    for (const PelletCase c : {PelletCase{2.5f, 3}, PelletCase{3.0f, 3}, PelletCase{1.0f, 1}, PelletCase{0.0f, 0}}) {
        SCOPED_TRACE(c.count);
        GameObject* object = GameObject::Create("Shell", holder->GetTransform());
        auto* shellTemplate = object->AddComponent<BuckShot>();
        shellTemplate->_buckEntityCount = c.count;
        shellTemplate->_spreadRadius = 0.2f;
        shellTemplate->_buckEntityPrefab = BulletTemplate("Pellet");
        GameObject* parent = GameObject::Create("Spray");
        const engine::Quaternion facing = engine::quat::LookRotation(Vector3(1, 0, 0));
        BuckShot* shell = engine::Instantiate(shellTemplate, Vector3(1, 2, 3), facing, parent->GetTransform());
        shell->Team = CharacterTeam::Enemy;
        shell->Initialize();
        std::vector<BulletBase*> pellets;
        for (int i = 0; i < parent->GetTransform()->ChildCount(); ++i)
            if (auto* b = parent->GetTransform()->GetChild(i)->GetGameObject()->GetComponent<BulletBase>(); b && b != shell)
                pellets.push_back(b);
        ASSERT_EQ(pellets.size(), c.pellets);
        for (std::size_t i = 0; i < pellets.size(); ++i) {
            engine::Transform* t = pellets[i]->GetTransform();
            EXPECT_NEAR(glm::length(t->Position() - Vector3(1, 2, 3)), 0.0f, 1e-4f);
            EXPECT_EQ(pellets[i]->Team, CharacterTeam::Enemy);
            EXPECT_TRUE(pellets[i]->IsActive());
            const Vector3 f = t->Forward();
            if (i == 0) {
                EXPECT_NEAR(glm::length(f - Vector3(1, 0, 0)), 0.0f, 1e-4f);
            }
            // Spread in world x and y only, at most the radius before normalizing.
            EXPECT_LE(std::atan2(std::hypot(f.y, f.z), f.x), std::atan(0.2f) + 1e-3f);
        }
        EXPECT_TRUE(shell->IsDestroyed());
        app.RunFrames(1);
        EXPECT_EQ(parent->GetTransform()->ChildCount(), static_cast<int>(c.pellets));
        engine::Object::DestroyImmediate(parent);
    }
}

TEST_F(GunFixture, OnlyAWeaponThatPlaysItsOwnAffectsIsHeardAndNothingIsHeardAfterTheFinish) {
    // A held gun stays silent.
    auto* gunTemplate = GunTemplate<RifleWeapon>("Rifle");
    gunTemplate->_startDelay = 0.05f;
    gunTemplate->_reloadQueueDelay = 0.05f;
    gunTemplate->_reloadDelay = 0.05f;
    RifleWeapon* held = Give(player, gunTemplate);
    EXPECT_FALSE(held->ShouldPlayAffects);
    app.RunFrames(static_cast<int>(0.5 / kStep));
    EXPECT_GT(Bullets(), 0);
    EXPECT_EQ(Playing(sound), 0);

    // A gun found under the fighter with a new name stem is heard, until the level finishes.
    RifleWeapon* own = engine::Instantiate(gunTemplate, enemy->GetTransform());
    own->GetGameObject()->SetName("Blaster_R");
    enemy->GetCharacterWeaponController()->Initialize();
    EXPECT_TRUE(own->ShouldPlayAffects);
    app.RunFrames(static_cast<int>(0.3 / kStep));
    EXPECT_GT(Playing(sound), 0);

    // After the finish shots, bullet hits and melee hits make no sound.
    engine::Collider* playerBody =
        player->CollisionController()->Parts().at(0)->GetGameObject()->GetComponent<engine::Collider>();
    level->StartLevel();
    level->FinishLevel(true);
    ASSERT_TRUE(level->IsLevelFinished());
    SfxAudioSystem::Instance()->StopAll();
    app.RunFrames(2);
    own->Initialize();  // firing again, as before the finish
    const int bulletsBefore = Bullets();
    app.RunFrames(static_cast<int>(0.5 / kStep));
    EXPECT_GT(Bullets(), bulletsBefore);
    BulletBase* bullet = engine::Instantiate(gunTemplate->_bulletPrefab.Get(), Vector3(0, 5, 0), engine::Quaternion(1, 0, 0, 0));
    bullet->_hitSound = sound;
    bullet->Level = level;
    bullet->Hit();
    GameObject* bat = GameObject::Create("Bat_R", enemy->GetTransform());
    auto* knife = bat->AddComponent<KnifeWeapon>();
    knife->_hitSound = sound;
    knife->_damageInfo = Hit(1.0f);
    knife->Character = enemy;
    knife->WeaponController = enemy->GetCharacterWeaponController();
    knife->Initialize();
    EXPECT_TRUE(knife->Damage(playerBody, Vector3(0.0f)));
    EXPECT_EQ(Playing(sound), 0);
}

}  // namespace
}  // namespace battle_test
