#include "AssetTestSupport.h"
#include "engine/assets/Instantiate.h"

using namespace assettest;
using engine::GameObject;
using engine::Resources;
using nlohmann::json;

// Weapon (ids 1 root, 2 Weapon, 3 Muzzle) is nested in Enemy as instance 10; Enemy is nested in
// Boss as instance 20. Each level overrides fields of the level below.
class NestedTemplateTest : public AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        Write("Resources/Parts/Weapon.prefab.json", json::parse(R"({
          "$guid": "11111111111111111111111111111111",
          "root": {"$id": 1, "components": [{"$type": "Weapon", "$id": 2, "_damage": 3, "_muzzle": {"$ref": 4}}],
                   "children": [{"$id": 3, "name": "Muzzle", "components": [{"$type": "Transform", "$id": 4,
                                                                            "_localPosition": [0, 0, 1]}]}]}
        })"));
        Write("Resources/Parts/Enemy.prefab.json", json::parse(R"({
          "root": {"$id": 1, "components": [{"$type": "Health", "$id": 2, "_weapon": {"$ref": [10, 2]},
                                             "_target": {"$ref": [10, 3]}}],
                   "children": [
                     {"$id": 10, "$template": {"$guid": "11111111111111111111111111111111"}, "name": "Gun",
                      "overrides": {"2": {"_damage": 7}, "3": {"name": "Barrel"}},
                      "children": [{"$id": 11, "name": "Scope"}]}
                   ]}
        })"));
        Write("Resources/Parts/Boss.prefab.json", json::parse(R"({
          "root": {"$id": 1, "children": [
            {"$id": 20, "$template": {"$path": "Parts/Enemy"}, "name": "Minion", "active": false,
             "overrides": {"10/2": {"_damage": 9}, "2": {"_max": 500}}},
            {"$id": 21, "$template": {"$path": "Parts/Enemy"}}
          ]}
        })"));
    }
};

TEST_F(NestedTemplateTest, OverridesApplyPerInstanceAndReferencesReachIntoInstances) {
    engine::LogCapture log;
    auto* enemy = Resources::Load<Health>("Parts/Enemy");
    ASSERT_NE(enemy, nullptr);
    Health* copy = engine::Instantiate(enemy);
    GameObject* gun = copy->GetTransform()->Find("Gun")->GetGameObject();
    auto* weapon = gun->GetComponent<Weapon>();
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->_damage, 7);
    // Inside the nested copy its own reference still finds its own muzzle, renamed by the override.
    GameObject* barrel = gun->GetTransform()->Find("Barrel")->GetGameObject();
    EXPECT_EQ(weapon->_muzzle.Get(), barrel->GetTransform());
    EXPECT_EQ(gun->GetTransform()->Find("Scope")->GetGameObject()->Name(), "Scope");  // added child
    // The outer file's references by path land on the nested objects.
    EXPECT_EQ(copy->_weapon.Get(), weapon);
    EXPECT_EQ(copy->_target.Get(), barrel);
    // The nested template itself keeps its own values.
    EXPECT_EQ(Resources::Load<Weapon>("Parts/Weapon")->_damage, 3);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(NestedTemplateTest, OverridesReachTwoLevelsDown) {
    auto* boss = Resources::Load<GameObject>("Parts/Boss");
    ASSERT_NE(boss, nullptr);
    GameObject* copy = engine::Instantiate(boss);
    GameObject* minion = copy->GetTransform()->Find("Minion")->GetGameObject();
    GameObject* plain = copy->GetTransform()->GetChild(1)->GetGameObject();
    EXPECT_FALSE(minion->ActiveSelf());
    EXPECT_EQ(minion->GetComponent<Health>()->_max, 500.0f);
    EXPECT_EQ(minion->GetTransform()->Find("Gun")->GetGameObject()->GetComponent<Weapon>()->_damage, 9);
    EXPECT_EQ(plain->Name(), "GameObject");  // nested roots are named by the data, not the file
    EXPECT_EQ(plain->GetComponent<Health>()->_max, 100.0f);
    EXPECT_EQ(plain->GetTransform()->Find("Gun")->GetGameObject()->GetComponent<Weapon>()->_damage, 7);
    // Each instance's references stay inside that instance.
    EXPECT_EQ(plain->GetComponent<Health>()->_weapon.Get(),
              plain->GetTransform()->Find("Gun")->GetGameObject()->GetComponent<Weapon>());
}

TEST_F(NestedTemplateTest, BadNestingIsLoggedAndTheRestLoads) {
    Write(
        "Resources/Parts/Loop.prefab.json",
        json::parse(
            R"({"root": {"children": [{"$id": 5, "$template": {"$path": "Parts/Loop"}, "name": "Again"}]}})"));
    Write("Resources/Parts/Odd.prefab.json", json::parse(R"({
      "root": {"components": [{"$type": "Health", "_target": {"$ref": [10, 99]}, "_friend": {"$ref": [30, 1]}}],
               "children": [
                 {"$id": 10, "$template": {"$path": "Parts/Weapon"}, "overrides": {"8": {"_damage": 1}, "2": {"$type": "Health"}}},
                 {"$id": 30, "$template": {"$path": "Parts/Nothing"}, "name": "Hole", "children": [{"name": "Kept"}]}
               ]}
    })"));
    engine::LogCapture log;
    auto* loop = Resources::Load<GameObject>("Parts/Loop");
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(log.Contains("contains itself through nested templates"));
    EXPECT_EQ(loop->GetTransform()->Find("Again")->ChildCount(), 0);

    log.Clear();
    auto* odd = Resources::Load<Health>("Parts/Odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_TRUE(log.Contains("Parts/Odd.prefab.json"));
    EXPECT_TRUE(log.Contains("reference [10,99] names no object of a nested template"));
    EXPECT_TRUE(log.Contains("override '8' names no object of the nested template"));
    EXPECT_TRUE(log.Contains("override '2' cannot change '$type'"));
    EXPECT_TRUE(log.Contains("no template at resource path 'Parts/Nothing'"));
    EXPECT_FALSE(odd->_target);
    // The missing template leaves an empty object in its place, with what the instance added.
    auto* hole = odd->GetTransform()->Find("Hole");
    ASSERT_NE(hole, nullptr);
    EXPECT_NE(hole->Find("Kept"), nullptr);
    EXPECT_EQ(odd->_friend.Get(), nullptr);  // [30, 1] names nothing: the stand-in has no inner objects
}
