/*
 * Follows a JSON object template from file to live copy: Resources::Load turns the file into a
 * dormant prototype, and engine::Instantiate makes copies from that prototype or from a live
 * object. The fixture writes a settings asset and the enemy template before each test, so the
 * tests can load both by resource path. The checks cover when Awake runs, which references move
 * into the copy and which stay outside it, where the copy is placed, and how faults in a file are
 * logged. Wake-ups are counted in the static Health::awakeCount.
 */
#include "AssetTestSupport.h"
#include "engine/assets/Instantiate.h"

using namespace assettest;
using engine::GameObject;
using engine::Resources;
using engine::Vector3;
using nlohmann::json;

namespace {
// Enemy: root (Health: _target -> child "Eye", _friend -> itself, _settings -> a data asset by
// path), with a child "Eye" at (0, 2, 0) and an inactive child "Spare" with a disabled Weapon.
json EnemyTemplate() {
    // Each "$ref" names an "$id" in this same document: 4 is the Eye object, 3 the Health itself,
    // 5 and 2 the Transforms of Eye and the root. BrokenTemplatesAreLoggedWithFileAndField edits
    // the document by position (components[1] is Health, children[0] is Eye), so reordering
    // entries breaks that test.
    return json::parse(R"({
      "$guid": "eeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee",
      "root": {
        "$id": 1, "name": "ignored: a template is named after its file", "layer": 3, "tag": "Enemy",
        "components": [
          {"$type": "Transform", "$id": 2, "_localPosition": [1, 0, 0]},
          {"$type": "Health", "$id": 3, "_max": 250, "_target": {"$ref": 4}, "_friend": {"$ref": 3},
           "_settings": {"$path": "Config/Game"}, "_points": [{"$ref": 5}, {"$ref": 2}]}
        ],
        "children": [
          {"$id": 4, "name": "Eye", "components": [{"$type": "Transform", "$id": 5, "_localPosition": [0, 2, 0],
                                                     "_localEulerAngles": [0, 90, 0]}]},
          {"$id": 6, "name": "Spare", "active": false,
           "components": [{"$type": "Weapon", "$id": 7, "$enabled": false, "_damage": 4}]}
        ]
      }
    })");
}
}  // namespace

class TemplateTest : public AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        // The template's "_settings" refers to this asset as "Config/Game": the resource path
        // drops both the Resources folder and the ".asset.json" ending. The speed of 7 is read
        // back later through a copy's _settings.
        Write("Resources/Config/Game.asset.json", json{{"$type", "Settings"}, {"_speed", 7}});
        Write("Resources/Prefabs/Enemy.prefab.json", EnemyTemplate());
    }
};

// The prototype reports itself active but is not active in the hierarchy. The first lets copies
// come out active, the second goes with Awake never running on it.
TEST_F(TemplateTest, ATemplateLoadsAsAPrototypeThatNeverWakes) {
    auto* prototype = Resources::Load<GameObject>("Prefabs/Enemy");
    ASSERT_NE(prototype, nullptr);
    EXPECT_EQ(prototype->Name(), "Enemy");
    EXPECT_EQ(prototype->Layer(), 3);
    EXPECT_TRUE(prototype->ActiveSelf());
    EXPECT_FALSE(prototype->ActiveInHierarchy());
    EXPECT_EQ(Health::awakeCount, 0);
    EXPECT_EQ(GameObject::Find("Enemy"), nullptr);
    // Asking for a component class gives that component of the template's root.
    auto* health = Resources::Load<Health>("Prefabs/Enemy");
    ASSERT_NE(health, nullptr);
    EXPECT_EQ(health->GetGameObject(), prototype);
    EXPECT_EQ(health->_max, 250.0f);
    EXPECT_EQ(Resources::Load<Weapon>("Prefabs/Enemy"), nullptr);  // only on a child
    // Frames are run because a wake-up might come late, on a later step; the count has to stay 0
    // after them too.
    app.RunFrames(2);
    EXPECT_EQ(Health::awakeCount, 0);
}

// The store tells its prototypes from live objects: every object and component of a loaded
// template (with or without an id in the file) is one, copies and scene objects are not.
TEST_F(TemplateTest, TheStoreTellsATemplatesObjectsFromLiveOnes) {
    auto* prototype = Resources::Load<GameObject>("Prefabs/Enemy");
    ASSERT_NE(prototype, nullptr);
    ASSERT_NE(prototype->GetTransform()->Parent(), nullptr) << "kept under the store's holder";
    // Children keep the order of the file's "children" array, so index 0 is Eye and index 1 is
    // Spare.
    GameObject* eye = prototype->GetTransform()->GetChild(0)->GetGameObject();
    GameObject* spare = prototype->GetTransform()->GetChild(1)->GetGameObject();
    EXPECT_TRUE(Resources::IsTemplate(prototype));
    EXPECT_TRUE(Resources::IsTemplate(Resources::Load<Health>("Prefabs/Enemy")));
    EXPECT_TRUE(Resources::IsTemplate(eye));
    EXPECT_TRUE(Resources::IsTemplate(spare->GetComponent<Weapon>()));
    GameObject* copy = engine::Instantiate(prototype);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(Resources::IsTemplate(copy));
    EXPECT_FALSE(Resources::IsTemplate(copy->GetTransform()->GetChild(0)->GetGameObject()));
    EXPECT_FALSE(Resources::IsTemplate(GameObject::Create("Loose")));
    // Null is a valid question here and is answered with false.
    EXPECT_FALSE(Resources::IsTemplate(nullptr));
}

TEST_F(TemplateTest, InstantiatingATemplateSetsEveryFieldBeforeAwake) {
    auto* prototype = Resources::Load<Health>("Prefabs/Enemy");
    ASSERT_NE(prototype, nullptr);
    // Passing a component copies its whole GameObject with the children, and returns the matching
    // component of the copy.
    Health* copy = engine::Instantiate(prototype);
    ASSERT_NE(copy, nullptr);
    GameObject* go = copy->GetGameObject();
    EXPECT_EQ(go->Name(), "Enemy(Clone)");
    EXPECT_EQ(go->GetScene(), app.Scenes().GetActiveScene());
    EXPECT_TRUE(go->ActiveInHierarchy());
    EXPECT_EQ(go->Tag(), "Enemy");
    // These two members hold what Health saw when it woke. Seeing 250 instead of the declared
    // default of 100, and a target already set, shows that the file's values and references were
    // in place before Awake ran.
    EXPECT_EQ(copy->maxAtAwake, 250.0f);
    EXPECT_TRUE(copy->targetAtAwake);
    // Only the copy counts; loading the prototype added nothing.
    EXPECT_EQ(Health::awakeCount, 1);

    // References inside the copy point into the copy.
    GameObject* eye = go->GetTransform()->Find("Eye")->GetGameObject();
    EXPECT_EQ(copy->_target.Get(), eye);
    EXPECT_EQ(copy->_friend.Get(), copy);
    ASSERT_EQ(copy->_points.size(), 2u);
    EXPECT_EQ(copy->_points[0].Get(), eye->GetTransform());
    EXPECT_EQ(copy->_points[1].Get(), go->GetTransform());
    // References to assets stay the asset.
    EXPECT_EQ(copy->_settings.Get(), Resources::Load<Settings>("Config/Game"));
    EXPECT_EQ(copy->_settings->_speed, 7.0f);
    // Inactive children and disabled components are copied as they are.
    GameObject* spare = go->GetTransform()->Find("Spare")->GetGameObject();
    EXPECT_FALSE(spare->ActiveSelf());
    EXPECT_FALSE(spare->GetComponent<Weapon>()->Enabled());
    EXPECT_EQ(spare->GetComponent<Weapon>()->_damage, 4);
    EXPECT_EQ(go->GetTransform()->Position(), Vector3(1, 0, 0));
    // Eye's local (0, 2, 0) is added to the root's (1, 0, 0). Eye's own 90 degree turn does not
    // move Eye itself.
    EXPECT_EQ(eye->GetTransform()->Position(), Vector3(1, 2, 0));
    EXPECT_NEAR(eye->GetTransform()->LocalEulerAngles().y, 90.0f, 1e-3f);  // hand-written rotation
}

// Covers the ways to give a parent and a pose. The parent stands at x = 10, so local and world
// placement give different numbers.
TEST_F(TemplateTest, InstantiatePlacesTheCopy) {
    auto* prototype = Resources::Load<GameObject>("Prefabs/Enemy");
    GameObject* parent = GameObject::Create("Parent");
    parent->GetTransform()->SetPosition(Vector3(10, 0, 0));

    // With only a parent given, the template's position counts as local to it: 10 + 1 = 11 in the
    // world.
    GameObject* local = engine::Instantiate(prototype, parent->GetTransform());
    EXPECT_EQ(local->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_EQ(local->GetTransform()->LocalPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(local->GetTransform()->Position(), Vector3(11, 0, 0));

    // The extra true keeps the template's world position instead, so x stays 1 although the parent
    // is at 10.
    GameObject* world = engine::Instantiate(prototype, parent->GetTransform(), true);
    EXPECT_EQ(world->GetTransform()->Position(), Vector3(1, 0, 0));

    const engine::Quaternion turn = glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0));
    // A position and rotation passed in are world values even when a parent is given too: the copy
    // lands at (0, 0, 5), not at (10, 0, 5).
    GameObject* posed = engine::Instantiate(prototype, Vector3(0, 0, 5), turn, parent->GetTransform());
    EXPECT_EQ(posed->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_NEAR(glm::distance(posed->GetTransform()->Position(), Vector3(0, 0, 5)), 0.0f, 1e-5f);
    // A quaternion and its negation describe the same rotation, so the dot product may be 1 or -1;
    // the absolute value accepts both.
    EXPECT_NEAR(glm::abs(glm::dot(posed->GetTransform()->Rotation(), turn)), 1.0f, 1e-5f);

    // Under an inactive parent nothing wakes.
    parent->SetActive(false);
    engine::Instantiate(prototype, parent->GetTransform());
    // The three copies made while the parent was active woke once each; the fourth, made after
    // SetActive(false), adds nothing.
    EXPECT_EQ(Health::awakeCount, 3);
}

// What happens to a reference depends on where its target lies. Targets inside the copied subtree
// (hand, weapon, the root's transform) are swapped for their counterparts in the copy, while the
// outsider and the asset are kept as they are.
TEST_F(TemplateTest, CloningALiveObjectRemapsInnerReferencesAndKeepsOuterOnes) {
    GameObject* outsider = GameObject::Create("Outsider");
    auto* outsiderHealth = outsider->AddComponent<Health>();
    GameObject* root = GameObject::Create("Hero");
    root->GetTransform()->SetPosition(Vector3(0, 0, 3));
    GameObject* hand = GameObject::Create("Hand", root->GetTransform());
    hand->GetTransform()->SetLocalPosition(Vector3(1, 1, 0));
    auto* health = root->AddComponent<Health>();
    auto* weapon = hand->AddComponent<Weapon>();
    health->_current = 42;             // state changed at run time is copied too
    health->_max = 100;                // equal to the declared default: still copied exactly
    health->_target = hand;            // inner
    health->_friend = outsiderHealth;  // outer
    health->_weapon = weapon;          // inner component, through a base-class reference
    health->_settings = Resources::Load<Settings>("Config/Game");  // an asset
    weapon->_muzzle = root->GetTransform();
    weapon->SetEnabled(false);

    // Health sits on the root, so this copies Hero together with Hand.
    Health* copy = engine::Instantiate(health);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, health);
    GameObject* copyRoot = copy->GetGameObject();
    EXPECT_EQ(copyRoot->Name(), "Hero(Clone)");
    GameObject* copyHand = copyRoot->GetTransform()->GetChild(0)->GetGameObject();
    EXPECT_EQ(copyHand->Name(), "Hand");
    EXPECT_EQ(copy->_current, 42.0f);
    EXPECT_EQ(copy->_target.Get(), copyHand);
    EXPECT_EQ(copy->_friend.Get(), outsiderHealth);
    EXPECT_EQ(copy->_weapon.Get(), copyHand->GetComponent<Weapon>());
    EXPECT_EQ(copy->_settings.Get(), health->_settings.Get());
    EXPECT_EQ(copyHand->GetComponent<Weapon>()->_muzzle.Get(), copyRoot->GetTransform());
    EXPECT_FALSE(copyHand->GetComponent<Weapon>()->Enabled());
    EXPECT_EQ(copyRoot->GetTransform()->Position(), Vector3(0, 0, 3));
    // The copied hand's local (1, 1, 0) on top of the root's (0, 0, 3) gives (1, 1, 3).
    EXPECT_EQ(copyHand->GetTransform()->Position(), Vector3(1, 1, 3));
    // The original is untouched.
    EXPECT_EQ(health->_target.Get(), hand);
    EXPECT_EQ(weapon->_muzzle.Get(), root->GetTransform());

    // Copying a child object copies that subtree; its reference to the parent leaves the copy.
    Weapon* handCopy = engine::Instantiate(weapon);
    // The same _muzzle was an inner reference when Hero was copied. Now the copy starts at Hand,
    // the root lies outside it, and the reference stays on the original root.
    EXPECT_EQ(handCopy->_muzzle.Get(), root->GetTransform());
    EXPECT_EQ(handCopy->GetGameObject()->Name(), "Hand(Clone)");
    EXPECT_EQ(handCopy->GetTransform()->Position(), Vector3(1, 1, 3));
}

// Faults cost as little as possible: text that is not valid JSON loses the whole template, while a
// bad value, a missing asset, an unknown class or an unknown key loses only that entry.
TEST_F(TemplateTest, BrokenTemplatesAreLoggedWithFileAndField) {
    json doc = EnemyTemplate();
    // In EnemyTemplate components[1] is the Health; text stands here where a number is needed.
    doc["root"]["components"][1]["_max"] = "lots";
    doc["root"]["components"][1]["_settings"] = {{"$path", "Config/Nowhere"}};
    doc["root"]["components"].push_back({{"$type", "Unheard"}});
    doc["root"]["children"][0]["colour"] = "red";
    Write("Resources/Prefabs/Odd.prefab.json", doc);
    // The text stops in the middle of a value, so parsing fails and Load returns null.
    WriteText("Resources/Prefabs/Cut.prefab.json", "{\"root\": {\"name\": ");

    // The capture has to exist before the loads below, since it is their messages that are
    // searched.
    engine::LogCapture log;
    EXPECT_EQ(Resources::Load<GameObject>("Prefabs/Cut"), nullptr);
    EXPECT_TRUE(log.Contains("Prefabs/Cut.prefab.json', line 1"));
    auto* odd = Resources::Load<Health>("Prefabs/Odd");
    ASSERT_NE(odd, nullptr);
    // Shared start of the Health messages. The object is called 'Odd' after the file, not by the
    // "name" inside it.
    const std::string where = "file 'assets/Resources/Prefabs/Odd.prefab.json', object 'Odd' (Health)";
    EXPECT_TRUE(log.Contains(where + ", field '_max': expected a number"));
    EXPECT_TRUE(log.Contains(where +
                             ", field '_settings': missing referenced asset: nothing at resource path "
                             "'Config/Nowhere'"));
    EXPECT_TRUE(log.Contains("unknown component class 'Unheard'"));
    EXPECT_TRUE(log.Contains("object 'Eye' (GameObject): unknown key 'colour'"));
    // The refused "lots" leaves the field at its declared default, 100.
    EXPECT_EQ(odd->_max, 100.0f);
    EXPECT_TRUE(odd->_target);  // the rest loaded
}

// Without "$id" entries the copy must still be found both from the object and from one of its
// components.
TEST_F(TemplateTest, ATemplateWithoutIdsStillInstantiatesItsRootAndComponents) {
    Write("Resources/Prefabs/Plain.prefab.json", json::parse(R"({
      "root": {"name": "Plain", "components": [{"$type": "Transform"}, {"$type": "Health", "_max": 9}]}
    })"));
    auto* prototype = Resources::Load<GameObject>("Prefabs/Plain");
    ASSERT_NE(prototype, nullptr);
    auto* copy = engine::Instantiate(prototype);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Plain(Clone)");
    auto* health = engine::Instantiate(prototype->GetComponent<Health>());
    ASSERT_NE(health, nullptr);
    EXPECT_EQ(health->_max, 9.0f);
    // The prototype's own Health also holds 9, so only this check shows that the result belongs to
    // a new object.
    EXPECT_NE(health->GetGameObject(), prototype);
}
