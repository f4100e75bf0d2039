/*
 * Steers a level's player by raising events on its input reader and checks the velocity of the
 * body being moved. That body is the hips at first and the weapon's body once a weapon is held.
 * SetUp initializes the level without starting it, so a test must call StartLevel before a drag
 * has any effect. The remaining tests cover the stun after damage, the arm joint's springs and the
 * distance to the opponent.
 */
#include "BattleFixture.h"

#include "game/core/input/CommonInputReader.h"
#include "game/core/input/NewInputInfo.h"

namespace battle_test {
namespace {

struct MovementFixture : BattleFixture {
    void SetUp() override {
        BattleFixture::SetUp();
        FighterOptions p;
        p.startHealth = 100.0f;
        FighterOptions e;
        e.team = CharacterTeam::Enemy;
        MakeLevel(Fighter("Player", p), Fighter("Enemy", e));
        level->Initialize();
        player = level->PlayerCharacter();
        movement = player->MovementController();
        movement->_speed = 3.0f;
        reader = player->GetGameObject()->GetComponent<CommonInputReader>();
    }
    // Raises the reader's event directly. The controller reacts within the call, so the velocity
    // can be checked without stepping a frame.
    void Drag(engine::Vector2 frameDelta) {
        NewInputInfo info;
        info.FrameDelta = frameDelta;
        reader->OnDrag.Raise(info);
    }
    // Looks up the moving body on each call, so it follows a change from the hips to a weapon.
    Vector3 Velocity() const { return movement->MovingRigidbody()->Velocity(); }
    // One physics step of gravity, which the steering cancels.
    static Vector3 GravityStep() { return engine::Physics::Gravity() * engine::Time::FixedDeltaTime(); }

    CharacterBase* player = nullptr;
    CharacterMovementController* movement = nullptr;
    CommonInputReader* reader = nullptr;
};

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace

TEST_F(MovementFixture, DragStepsSetTheMovingBodysVelocityInTheFightPlane) {
    ASSERT_NE(reader, nullptr);
    // Without a downward pull the gravity term in the expected velocities would test nothing.
    ASSERT_LT(engine::Physics::Gravity().y, 0.0f);
    Drag({0.0f, 5.0f});
    ExpectNear(Velocity(), Vector3(0.0f));  // no input before the level starts
    level->StartLevel();
    struct Case {
        engine::Vector2 frameDelta;
        Vector3 direction;
    };
    // Screen up is world up, screen right world forward (z); a finger at rest leaves the gravity term.
    for (Case c : {Case{{0, 5}, {0, 1, 0}}, Case{{5, 0}, {0, 0, 1}}, Case{{-2, 0}, {0, 0, -1}},
                   Case{{3, 4}, {0, 0.8f, 0.6f}}, Case{{0, 0}, {0, 0, 0}}}) {
        SCOPED_TRACE(c.direction.y * 10 + c.direction.z);
        Drag(c.frameDelta);
        // Only the direction of the drag counts: {3, 4} has length 5 and gives z = 3/5 and y =
        // 4/5, while drags of 5 and of 2 both end at speed 3. Subtracting the downward step adds a
        // little upward speed.
        ExpectNear(Velocity(), c.direction * 3.0f - GravityStep());
    }
    Drag({0, 5});
    // The same result with gravity written out as a number, so a sign error shared by GravityStep
    // and the controller would show.
    EXPECT_NEAR(Velocity().y, 3.0f + 9.81f * engine::Time::FixedDeltaTime(), 1e-3f);
}

TEST_F(MovementFixture, EveryHealthChangeRestartsTheFullStun) {
    level->StartLevel();
    movement->_damagedAffectTime = 2.0f;
    player->GetHealthComponent()->TryDamage(Hit(1.0f));
    Drag({0, 5});
    ExpectNear(Velocity(), Vector3(0.0f));  // stunned: nothing changes
    Seconds(1.5f);
    EXPECT_FALSE(movement->IsActive());
    player->GetHealthComponent()->TryDamage(Hit(1.0f));  // restarts the two seconds
    // Now 2.5 seconds after the first hit, whose stun would have ended at 2, but only 1 second
    // after the second. The 1.1 seconds that follow bring the second stun to 2.1 and past its end.
    Seconds(1.0f);
    EXPECT_FALSE(movement->IsActive());
    Seconds(1.1f);
    EXPECT_TRUE(movement->IsActive());
    // Starts the last check from rest, so the velocity found there comes from the drag.
    movement->MovingRigidbody()->SetVelocity(Vector3(0.0f));
    Drag({0, 5});
    ExpectNear(Velocity(), Vector3(0, 3, 0) - GravityStep());
}

TEST_F(MovementFixture, APickedWeaponBecomesTheMovingBody) {
    engine::Rigidbody* hips = movement->MovingRigidbody();
    EXPECT_EQ(hips, movement->_hips.Get());
    ASSERT_TRUE(player->SetWeapon(Weapon("Knife")));
    WeaponBase* weapon = player->GetCharacterWeaponController()->CurrentWeapon();
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(movement->MovingRigidbody(), weapon->Rigidbody());
    EXPECT_FALSE(player->SetWeapon(Weapon("Tube")));  // one held weapon at a time
    level->StartLevel();
    Drag({5, 0});
    ExpectNear(weapon->Rigidbody()->Velocity(), Vector3(0, 0, 3) - GravityStep());
    // The steering drives one body at a time: with a weapon held, the hips get no velocity from
    // the drag.
    ExpectNear(hips->Velocity(), Vector3(0.0f));
}

TEST_F(MovementFixture, ArmJointSpringsFollowStartAndStop) {
    GameObject* arm = GameObject::Create("Arm", player->GetTransform());
    arm->AddComponent<engine::BoxCollider>();
    arm->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    auto* joint = arm->AddComponent<engine::ConfigurableJoint>();
    // Joint and spring values are in place before the level starts and the first pointer event
    // arrives.
    movement->_movingArmJoint = joint;
    movement->_movingSpring = 40.0f;
    movement->_defaultSpring = 5.0f;
    level->StartLevel();
    // Pressing puts the moving spring on both angular limits, and releasing puts the default one
    // back on both.
    reader->OnPointerDownEvent.Raise(engine::Vector2(0.0f));
    EXPECT_FLOAT_EQ(joint->AngularXLimitSpring().spring, 40.0f);
    EXPECT_FLOAT_EQ(joint->AngularYZLimitSpring().spring, 40.0f);
    EXPECT_FLOAT_EQ(joint->AngularYZLimitSpring().damper, 0.0f);
    reader->OnPointerUpEvent.Raise();
    EXPECT_FLOAT_EQ(joint->AngularXLimitSpring().spring, 5.0f);
    EXPECT_FLOAT_EQ(joint->AngularYZLimitSpring().spring, 5.0f);
}

TEST_F(MovementFixture, TheDistanceToTheOpponentIsRefreshedEveryFrame) {
    Frames(1);
    EXPECT_NEAR(movement->OffsetToTarget(), 4.0f, 1e-4f);  // spawn points 4 m apart
    // Without a target the distance becomes the largest float rather than 0, so a check for a near
    // opponent does not succeed by accident.
    movement->SetTarget(nullptr);
    Frames(1);
    EXPECT_EQ(movement->OffsetToTarget(), std::numeric_limits<float>::max());
}

}  // namespace battle_test
