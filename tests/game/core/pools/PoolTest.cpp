/*
 * Exercises the object pools through PoolManager and the PoolUtils shortcuts: taking copies,
 * giving them back, pre-warming and replacing lost ones. Each test makes an inactive template,
 * lets the manager find or create a pool from the object's name, and then reads the pool's free
 * count, children and transforms. Several tests use the same names, so they count on pools
 * starting empty under the Application that the fixture builds anew for each test.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/pools/PoolUtils.h"

using engine::GameObject;
using engine::Vector3;
using Quorvin::ObjectsPool;
using Quorvin::PoolInitializeInfo;
using Quorvin::PoolManager;
using Quorvin::PoolUtils;

namespace {
class PoolTest : public ::testing::Test {
protected:
    // A template as a live object kept inactive, as templates are never awake.
    GameObject* MakeTemplate(const std::string& name, Vector3 scale = Vector3(1.0f)) {
        // The template is switched off right after creation, so a copy that comes out active must
        // have been activated by the pool.
        GameObject* g = GameObject::Create(name);
        g->SetActive(false);
        g->GetTransform()->SetLocalScale(scale);
        return g;
    }
    PoolManager& Pools() { return *PoolManager::Instance(); }

    engine::Application app;
};
}  // namespace

// "(Clone)" is cut from the template's name to form the key: "Coin(Clone)" gives a copy named
// "Coin" and a pool named "CoinPool".
TEST_F(PoolTest, ANewPoolHandsOutAFreshActiveCopyNamedLikeTheKey) {
    GameObject* coin = MakeTemplate("Coin(Clone)");
    GameObject* copy = Pools().GetFromPool(coin);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, coin);
    EXPECT_EQ(copy->Name(), "Coin");
    EXPECT_TRUE(copy->ActiveSelf());
    ObjectsPool* pool = Pools().PoolForObject(coin);
    // The count covers free copies only. The copy in use and the pool's private target copy are
    // both left out, hence 0.
    EXPECT_EQ(pool->AvailableObjectsCount(), 0);
    EXPECT_EQ(pool->Name(), "CoinPool");
    EXPECT_EQ(pool->GetTransform()->Parent(), Pools().GetTransform());
    EXPECT_EQ(copy->GetTransform()->Parent(), nullptr);
    // The private copy is inactive under the pool object.
    ASSERT_NE(pool->TargetObject(), nullptr);
    EXPECT_FALSE(pool->TargetObject()->ActiveSelf());
    EXPECT_EQ(pool->TargetObject()->GetTransform()->Parent(), pool->GetTransform());
}

TEST_F(PoolTest, FreeCopiesAreReusedOldestFirstWithoutMakingNewOnes) {
    GameObject* coin = MakeTemplate("Coin");
    GameObject* a = Pools().GetFromPool(coin);
    GameObject* b = Pools().GetFromPool(coin);
    // Counted while both copies are out of the pool. Getting the same number at the end means both
    // left the pool object again when they were retaken.
    const std::size_t children = Pools().PoolForObject(coin)->GetTransform()->ChildCount();
    // b goes back before a, the reverse of the order they were taken in, so the expected b then a
    // can only come from first in, first out.
    Pools().ReturnToPool(b);
    Pools().ReturnToPool(a);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(Pools().GetFromPool(coin), b);
    EXPECT_EQ(Pools().GetFromPool(coin), a);
    EXPECT_EQ(Pools().PoolForObject(coin)->GetTransform()->ChildCount(), children);
}

TEST_F(PoolTest, GivingBackTwiceIsIgnoredWithALogLine) {
    GameObject* coin = MakeTemplate("Coin");
    GameObject* a = Pools().GetFromPool(coin);
    engine::LogCapture log;
    Pools().ReturnToPool(a);
    Pools().ReturnToPool(a);
    EXPECT_TRUE(log.Contains("given back twice"));
    ObjectsPool* pool = Pools().PoolForObject(coin);
    // Two entries for one object would let two users hold the same copy at once, so the second
    // return must leave the count at 1.
    EXPECT_EQ(pool->AvailableObjectsCount(), 1);
    EXPECT_EQ(Pools().GetFromPool(coin), a);
    EXPECT_NE(Pools().GetFromPool(coin), a);  // the pool held it once only
}

TEST_F(PoolTest, NamesWithAndWithoutCloneShareThePoolOfTheFirstTemplate) {
    GameObject* first = MakeTemplate("Spark", Vector3(2.0f));
    GameObject* second = MakeTemplate("Spark(Clone)", Vector3(5.0f));
    // The order matters: the first template seen supplies the pool's private copy. Taking from
    // second first would make the later scale 5 instead of 2.
    Pools().GetFromPool(first);
    GameObject* fromSecond = Pools().GetFromPool(second);
    EXPECT_EQ(Pools().PoolForObject(first), Pools().PoolForObject(second));
    EXPECT_EQ(fromSecond->GetTransform()->LocalScale(), Vector3(2.0f));  // made from the first
    EXPECT_EQ(Pools().GetTransform()->ChildCount(), 1);
}

TEST_F(PoolTest, ARenamedCopyGoesToThePoolOfItsNewName) {
    GameObject* coin = MakeTemplate("Coin");
    GameObject* copy = Pools().GetFromPool(coin);
    copy->SetName("Gem");
    // The pool is looked up by the copy's current name at the moment of return. A copy keeps no
    // link to the pool it came from, so renaming it moves it to another pool.
    Pools().ReturnToPool(copy);
    EXPECT_EQ(Pools().PoolForObject(coin)->AvailableObjectsCount(), 0);
    ObjectsPool* gems = Pools().PoolForObject(copy);
    EXPECT_EQ(gems->Name(), "GemPool");
    EXPECT_EQ(gems->AvailableObjectsCount(), 1);
}

TEST_F(PoolTest, TakingUnderAParentKeepsTheWorldOriginPose) {
    GameObject* coin = MakeTemplate("Coin");
    GameObject* parent = GameObject::Create("Parent");
    // The parent is moved and turned so that a copy keeping a zero local pose would end up at (5,
    // 6, 7) turned by 90 degrees. A world pose at the origin means the local pose has to cancel
    // out the parent's.
    parent->GetTransform()->SetPosition({5, 6, 7});
    parent->GetTransform()->SetRotation(engine::quat::Euler(0, 90, 0));
    GameObject* copy = Pools().GetFromPool(coin, parent->GetTransform());
    EXPECT_EQ(copy->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_NEAR(glm::length(copy->GetTransform()->Position()), 0.0f, 1e-5);
    EXPECT_NEAR(engine::quat::Angle(copy->GetTransform()->Rotation(), engine::QuaternionIdentity()), 0.0f,
                1e-3);

    // This overload takes a world position instead of a parent.
    GameObject* placed = Pools().GetFromPool(coin, Vector3(1, 2, 3));
    EXPECT_NEAR(glm::length(placed->GetTransform()->Position() - Vector3(1, 2, 3)), 0.0f, 1e-5);
}

TEST_F(PoolTest, AGivenBackCopyKeepsItsWorldPoseAndGetsTheTemplateScale) {
    GameObject* coin = MakeTemplate("Coin", Vector3(3.0f));
    GameObject* copy = Pools().GetFromPool(coin);
    copy->GetTransform()->SetPosition({4, 5, 6});
    copy->GetTransform()->SetRotation(engine::quat::Euler(0, 0, 45));
    // Scale 9 differs from the template's 3, so the check below can tell a reset scale from one
    // left as the user set it.
    copy->GetTransform()->SetLocalScale(Vector3(9.0f));
    Pools().ReturnToPool(copy);
    ObjectsPool* pool = Pools().PoolForObject(coin);
    EXPECT_EQ(copy->GetTransform()->Parent(), pool->GetTransform());
    // The copy now hangs under the pool object, yet its position and rotation stay as they were in
    // the world; only the scale is reset.
    EXPECT_NEAR(glm::length(copy->GetTransform()->Position() - Vector3(4, 5, 6)), 0.0f, 1e-4);
    EXPECT_NEAR(engine::quat::Angle(copy->GetTransform()->Rotation(), engine::quat::Euler(0, 0, 45)), 0.0f,
                1e-2);
    EXPECT_EQ(copy->GetTransform()->LocalScale(), Vector3(3.0f));
}

TEST_F(PoolTest, PreWarmingAddsCopiesOnlyWhenAsked) {
    GameObject* coin = MakeTemplate("Coin");
    // Asking for the pool is enough to create it, still without free copies. The third argument
    // below limits pre-warming to a pool with none free, so the first call adds 10 and the second
    // adds none.
    ObjectsPool* pool = Pools().PoolForObject(coin);
    Pools().InitializePoolForObject(coin, 10, true);
    EXPECT_EQ(pool->AvailableObjectsCount(), 10);
    Pools().InitializePoolForObject(coin, 10, true);  // has free copies: nothing
    EXPECT_EQ(pool->AvailableObjectsCount(), 10);
    Pools().InitializePoolForObject(coin, 10, false);
    EXPECT_EQ(pool->AvailableObjectsCount(), 20);  // adds, does not fill up to

    GameObject* gem = MakeTemplate("Gem");
    PoolInitializeInfo info = PoolInitializeInfo::Default;
    info.PoolObject = gem;
    EXPECT_FALSE(info.ShouldInitializeFromPool);
    EXPECT_EQ(info.PoolInitializeCount, 10);
    PoolUtils::Initialize(info);
    // With ShouldInitializeFromPool off, Initialize adds nothing; passing true as the second
    // argument overrides the flag, and the default count of 10 is added.
    EXPECT_EQ(Pools().PoolForObject(gem)->AvailableObjectsCount(), 0);
    PoolUtils::Initialize(info, true);
    EXPECT_EQ(Pools().PoolForObject(gem)->AvailableObjectsCount(), 10);
    info.ShouldInitializeFromPool = true;
    info.PoolInitializeCount = 3;
    // Ten copies are already free, so this flag has to be off for the three more to be added: 10 +
    // 3 = 13.
    info.InitializeWhenEmpty = false;
    PoolUtils::Initialize(info);
    EXPECT_EQ(Pools().PoolForObject(gem)->AvailableObjectsCount(), 13);
}

TEST_F(PoolTest, ACopyDestroyedByItsUserIsReplacedWhenThePoolRunsOut) {
    GameObject* coin = MakeTemplate("Coin");
    GameObject* copy = PoolUtils::GetFromPool(coin);
    // The copy is destroyed while in use, without the pool being told. No free copy is left, so
    // the next take has to build one.
    engine::Object::DestroyImmediate(copy);
    GameObject* next = PoolUtils::GetFromPool(coin);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->ActiveSelf());
    PoolUtils::ReturnToPool(next);
    // Only the replacement is counted; the destroyed copy leaves no entry behind.
    EXPECT_EQ(Pools().PoolForObject(coin)->AvailableObjectsCount(), 1);
}
