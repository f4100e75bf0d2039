/*
 * Exercises how skin data changes a character: mesh slots, skinned meshes, spawned objects, then
 * all of them through a combined controller. Each test builds small object trees in code, fills a
 * controller's slot list, calls Initialize, and then feeds payloads to SetSkin and reads the slots
 * back. Slots are matched to payload elements by SkinType, and the boolean passed to SetSkin
 * decides whether mesh and skinned slots the payload does not name are switched off. The last two
 * tests reach the same controllers through higher layers: equipped rewards for a player, and level
 * data for an enemy.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SkinsFixture.h"
#include "engine/object/GameObject.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterImplementation.h"
#include "engine/render/MeshPrimitives.h"
#include "game/skins/CharacterSkinControllers.h"
#include "game/skins/PlayerCharacterVisual.h"

using namespace skinstest;
using engine::GameObject;
using engine::Transform;

namespace {

// Makes a new material on each call, so two with one name are still different pointers. Tests that
// compare by pointer must keep the returned value; the others compare names.
std::shared_ptr<engine::Material> Colour(const std::string& name) {
    return std::make_shared<engine::Material>(engine::ShaderKind::Lit, name);
}
// The shared primitive is one object per type, which lets the tests call this again and compare
// mesh pointers for equality.
std::shared_ptr<engine::Mesh> Shape(engine::PrimitiveType p) {
    return engine::MeshPrimitives::Shared(p);
}

// A null parent gives an object at the top of the hierarchy.
GameObject* Child(const std::string& name, GameObject* parent) {
    return GameObject::Create(name, parent ? parent->GetTransform() : nullptr);
}

// A mesh-renderer slot with a cube and one material.
MeshRendererSkinContainerInfo Slot(SkinType type, GameObject* parent) {
    // Each slot gets its own object, so a change to one slot's filter or renderer cannot show up
    // in another.
    GameObject* g = Child("slot", parent);
    MeshRendererSkinContainerInfo c;
    c.SkinType = type;
    c.Filter = g->AddComponent<engine::MeshFilter>();
    c.Filter->SetSharedMesh(Shape(engine::PrimitiveType::Cube));
    c.Renderer = g->AddComponent<engine::MeshRenderer>();
    c.Renderer->SetSharedMaterial(Colour("start"));
    return c;
}

}  // namespace

// Runs one payload against two slots, HandR and HandL, while the payload names at most HandR. The
// first slot therefore shows the effect of the element, and the second shows the disable flag
// alone.
TEST(SkinApplication, MeshRendererSlotsFollowElementsAndTheDisableFlag) {
    engine::Application app;
    struct Case {
        const char* name;
        // When hasElement is false the visible, hasMesh and hasMaterials columns have no effect,
        // because no element is built from them.
        bool hasElement, visible, disableOther, hasMesh, hasMaterials;
        bool enabled;  // afterwards (starts enabled)
        bool meshSwapped, materialsSwapped;
    };
    // In the last row the element is present but carries nothing to swap: the slot keeps its cube
    // and start material, and stays enabled despite the disable flag because the payload names it.
    const Case cases[] = {
        {"absent, kept", false, true, false, true, true, true, false, false},
        {"absent, disabled", false, true, true, true, true, false, false, false},
        {"visible", true, true, false, true, true, true, true, true},
        {"invisible still swaps", true, false, false, true, true, false, true, true},
        {"no mesh, no materials", true, true, true, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        GameObject* root = GameObject::Create(c.name);
        auto* applier = root->AddComponent<CharacterMeshRendererSkinController>();
        applier->SkinContainers() = {Slot(SkinType::HandR, root), Slot(SkinType::HandL, root)};
        // Holds the start material itself, so the later check proves the same object is still in
        // place rather than one of equal name.
        auto before = applier->SkinContainers()[0].Renderer->SharedMaterial();
        RendererSkinInfo payload;
        auto gold = Colour("gold");
        if (c.hasElement) {
            RendererSkinElement e;
            e.Type = SkinType::HandR;
            e.Visibility = c.visible;
            if (c.hasMesh) e.Mesh = Shape(engine::PrimitiveType::Sphere);
            if (c.hasMaterials) e.Materials = {gold};
            payload.SkinElements.push_back(e);
        }
        applier->Initialize();
        applier->SetSkin(&payload, c.disableOther);
        // Taken by reference, so it also shows the state after the second SetSkin below. The slot
        // list must not be resized while it is in use.
        const MeshRendererSkinContainerInfo& slot = applier->SkinContainers()[0];
        EXPECT_EQ(slot.Renderer->Enabled(), c.enabled) << c.name;
        EXPECT_EQ(slot.Filter->SharedMesh() == Shape(engine::PrimitiveType::Sphere), c.meshSwapped) << c.name;
        EXPECT_EQ(slot.Renderer->SharedMaterial() == gold, c.materialsSwapped) << c.name;
        if (!c.materialsSwapped) {
            EXPECT_EQ(slot.Renderer->SharedMaterial(), before) << c.name;
        }
        // The other slot is not named by the payload.
        EXPECT_EQ(applier->SkinContainers()[1].Renderer->Enabled(), !c.disableOther) << c.name;
        // The controller reports the address of the caller's payload, so the payload has to
        // outlive any use of CurrentSkinInfo.
        EXPECT_EQ(applier->CurrentSkinInfo(), &payload);
        ObjectSkinInfo objects;  // another kind: ignored
        // The flag is true on purpose: if this payload were treated as a renderer skin with no
        // elements, the slots that are still enabled would be switched off.
        applier->SetSkin(&objects, true);
        EXPECT_EQ(slot.Renderer->Enabled(), c.enabled) << c.name;
    }
}

// A tool copies one applier's slot contents into another's: a slot takes the source slot at its
// index when their types agree, else the source slot of its type; lists of other lengths are left.
TEST(SkinApplication, CopyToFillsSlotsByIndexOrByTypeOnlyBetweenListsOfOneLength) {
    engine::Application app;
    GameObject* root = GameObject::Create("Source");
    auto* source = root->AddComponent<CharacterMeshRendererSkinController>();
    source->SkinContainers() = {Slot(SkinType::HandR, root), Slot(SkinType::HandL, root)};
    // Mesh, material and enabled state all differ between the two source slots, so a copy from the
    // wrong slot shows in each of the three.
    source->SkinContainers()[0].Filter->SetSharedMesh(Shape(engine::PrimitiveType::Sphere));
    source->SkinContainers()[0].Renderer->SetSharedMaterial(Colour("gold"));
    source->SkinContainers()[1].Filter->SetSharedMesh(Shape(engine::PrimitiveType::Capsule));
    source->SkinContainers()[1].Renderer->SetSharedMaterial(Colour("silver"));
    source->SkinContainers()[1].Renderer->SetEnabled(false);

    struct Case {
        const char* name;
        std::vector<SkinType> target;
        bool copies;
    };
    // In "other order" the target's index 0 is HandL while the source's is HandR, so the type
    // search picks source index 1: capsule, silver, disabled. The last two rows have one and three
    // slots against the source's two, so nothing is copied.
    const Case cases[] = {
        {"same order", {SkinType::HandR, SkinType::HandL}, true},
        {"other order", {SkinType::HandL, SkinType::HandR}, true},
        {"shorter list", {SkinType::HandR}, false},
        {"longer list", {SkinType::HandR, SkinType::HandL, SkinType::HandR}, false},
    };
    for (const Case& c : cases) {
        GameObject* other = GameObject::Create(c.name);
        auto* target = other->AddComponent<CharacterMeshRendererSkinController>();
        for (SkinType type : c.target) target->SkinContainers().push_back(Slot(type, other));
        source->CopyTo(*target);
        for (const MeshRendererSkinContainerInfo& slot : target->SkinContainers()) {
            const bool right = slot.SkinType == SkinType::HandR;
            // Without a copy the slot must still hold what Slot gave it: the cube, the "start"
            // material and an enabled renderer.
            const auto mesh = !c.copies ? Shape(engine::PrimitiveType::Cube)
                              : right   ? Shape(engine::PrimitiveType::Sphere)
                                        : Shape(engine::PrimitiveType::Capsule);
            EXPECT_EQ(slot.Filter->SharedMesh(), mesh) << c.name;
            const std::string material = c.copies ? (right ? "gold" : "silver") : "start";
            EXPECT_EQ(slot.Renderer->SharedMaterial()->Name(), material) << c.name;
            // A copied HandL slot must be disabled, since the source's HandL renderer was switched
            // off above; the enabled state travels with the mesh and material.
            EXPECT_EQ(slot.Renderer->Enabled(), !c.copies || right) << c.name;
        }
    }
}

// Follows a skinned slot from collecting the skeleton's bones, through remapping another
// skeleton's bone list onto them, to switching the body object on and off.
TEST(SkinApplication, SkinnedSlotsRebindBonesByNameKeepingTheFirstOfARepeatedName) {
    engine::Application app;
    // Target skeleton: Hips > (Spine > Head, Spine), Hand (ignored), Tail (inactive).
    GameObject* character = GameObject::Create("Character");
    GameObject* hips = Child("Hips", character);
    GameObject* spine = Child("Spine", hips);
    GameObject* head = Child("Head", spine);
    // Shares its name with the earlier sibling. The bone map is keyed by name, so only one of the
    // two can be in it, and the checks below require the first.
    GameObject* spine2 = Child("Spine", hips);
    GameObject* hand = Child("Hand", hips);
    GameObject* tail = Child("Tail", hips);
    tail->SetActive(false);
    GameObject* body = Child("Body", character);
    auto* target = body->AddComponent<engine::SkinnedMeshRenderer>();

    auto* applier = character->AddComponent<CharacterSkinController>();
    // The root, the ignored list and the flag must be set before Initialize, because that call is
    // what collects the bones here.
    applier->_skeletonRoot = hips->GetTransform();
    applier->_ignoredBones = {hand->GetTransform()};
    applier->_shouldCalculateBonesOnInitialize = true;
    applier->SkinContainers() = {{SkinType::Torso, target}};
    applier->Initialize();
    const auto& bones = applier->AllBones();
    EXPECT_EQ(bones.size(), 3u);  // Hips, Spine, Head
    EXPECT_EQ(bones.at("Spine").Get(), spine->GetTransform());
    EXPECT_EQ(bones.count("Hand"), 0u);
    EXPECT_EQ(bones.count("Tail"), 0u);
    (void)spine2;

    // The source skin's own skeleton, in its own bone order.
    GameObject* source = GameObject::Create("Source");
    std::vector<Transform*> originBones;
    // These bones match the target's by name only. Hand is ignored there and Missing does not
    // exist, so five entries become three: Head, Spine, Hips, in the source's order and not the
    // skeleton's.
    for (const char* name : {"Head", "Spine", "Hand", "Missing", "Hips"})
        originBones.push_back(Child(name, source)->GetTransform());
    auto* origin = source->AddComponent<engine::SkinnedMeshRenderer>();
    origin->SetBones(originBones);
    // Bounds differ from the mesh's own placement so that the later centre check shows they came
    // from the source renderer.
    origin->SetLocalBounds(engine::Bounds({0, 1, 0}, {2, 4, 2}));
    auto mesh = Shape(engine::PrimitiveType::Capsule);

    RendererSkinInfo payload;
    RendererSkinElement e;
    e.Type = SkinType::Torso;
    e.Mesh = mesh;
    e.SkinnedMeshRenderer = origin;
    e.Visibility = false;  // not consulted by skinned slots
    payload.SkinElements = {e};
    applier->SetSkin(&payload, true);
    // The result points at the character's own transforms, not the source's, so the mesh moves
    // with the character that wears it.
    EXPECT_EQ(target->Bones(), (std::vector<Transform*>{head->GetTransform(), spine->GetTransform(), hips->GetTransform()}));
    EXPECT_EQ(target->SharedMesh(), mesh);
    EXPECT_EQ(target->LocalBounds().center, engine::Vector3(0, 1, 0));
    EXPECT_TRUE(body->ActiveSelf());

    RendererSkinInfo empty;
    // The same empty payload is applied twice: without the flag the unnamed Torso slot keeps its
    // object active, and with the flag the object is deactivated.
    applier->SetSkin(&empty, false);
    EXPECT_TRUE(body->ActiveSelf());
    applier->SetSkin(&empty, true);
    EXPECT_FALSE(body->ActiveSelf());
    applier->SetSkin(&payload, false);
    EXPECT_FALSE(body->ActiveSelf());  // only the disable flag switches the object
    // No payload is passed: the last one set, which names Torso, is still current, and refreshing
    // it brings the object back.
    applier->RefreshSkin();
    EXPECT_TRUE(body->ActiveSelf());
}

// Tracks spawned objects through replacing, emptying and clearing. Unlike mesh slots, a slot the
// payload leaves out keeps its objects even when the disable flag is set.
TEST(SkinApplication, ObjectSlotsAreReplacedPerSlot) {
    engine::Application app;
    GameObject* hatA = GameObject::Create("HatA");
    GameObject* hatB = GameObject::Create("HatB");
    // The offset marks copies of this template, so a later check can tell them from copies of
    // HatA.
    hatB->GetTransform()->SetLocalPosition({0, 2, 0});
    GameObject* cape = GameObject::Create("Cape");

    GameObject* character = GameObject::Create("Character");
    Transform* head = Child("Head", character)->GetTransform();
    Transform* head2 = Child("Head2", character)->GetTransform();
    Transform* back = Child("Back", character)->GetTransform();
    auto* applier = character->AddComponent<CharacterObjectsSkinController>();
    applier->SkinContainers().resize(2);
    applier->SkinContainers()[0].SkinType = SkinType::Hat;
    // Two points on one slot give two copies of the template, one parented to each point in list
    // order.
    applier->SkinContainers()[0].SkinPoint = {head, head2};
    applier->SkinContainers()[1].SkinType = SkinType::Cape;
    applier->SkinContainers()[1].SkinPoint = {back};
    std::vector<SkinType> changed;
    applier->OnSkinContainerChanged.Subscribe([&](ObjectSkinContainerInfo& c) { changed.push_back(c.SkinType); });
    applier->Initialize();

    ObjectSkinInfo first;
    first.SkinElements = {{SkinType::Hat, hatA}, {SkinType::Cape, cape}};
    applier->SetSkin(&first, false);
    auto& hats = applier->SkinContainers()[0];
    ASSERT_EQ(hats.CreatedObjects().size(), 2u);
    EXPECT_EQ(hats.CreatedObjects()[0]->GetTransform()->Parent(), head);
    EXPECT_EQ(hats.CreatedObjects()[1]->GetTransform()->Parent(), head2);
    // Kept as a raw pointer to prove later that the cape is the very same object and was not
    // spawned again.
    GameObject* oldCape = applier->SkinContainers()[1].CreatedObjects().at(0).Get();
    EXPECT_EQ(changed, (std::vector<SkinType>{SkinType::Hat, SkinType::Cape}));

    ObjectSkinInfo second;  // names only the hat slot, even with the disable flag
    second.SkinElements = {{SkinType::Hat, hatB}};
    // A Ref turns false once its object is destroyed, so it can be tested safely afterwards, which
    // a raw pointer could not.
    engine::Ref<GameObject> firstHat = hats.CreatedObjects()[0];
    applier->SetSkin(&second, true);
    // Destruction takes effect when the frame runs, so the old hat can only be checked as gone
    // after this step.
    app.Step();
    EXPECT_FALSE(firstHat);  // destroyed
    ASSERT_EQ(hats.CreatedObjects().size(), 2u);
    EXPECT_EQ(hats.CreatedObjects()[0]->GetTransform()->LocalPosition(), engine::Vector3(0, 2, 0));
    EXPECT_EQ(applier->SkinContainers()[1].CreatedObjects().at(0).Get(), oldCape);

    ObjectSkinInfo bare;  // an element without a template empties the slot
    bare.SkinElements = {{SkinType::Hat, nullptr}};
    applier->SetSkin(&bare, false);
    // The slot's list is emptied at once, with no frame step needed, even though the objects
    // themselves go later.
    EXPECT_TRUE(hats.CreatedObjects().empty());
    applier->ClearAll();
    app.Step();
    EXPECT_TRUE(applier->SkinContainers()[1].CreatedObjects().empty());
    // Checks the hierarchy as well as the slot's list: the cape must really have left its parent,
    // which needs the step above.
    EXPECT_EQ(back->ChildCount(), 0);
    // Two events come from the first skin, one from the second, one from the bare element and two
    // from ClearAll, one per slot, although the hat slot was already empty.
    EXPECT_EQ(changed.size(), 6u);
}

namespace {

// A character with a hand slot, a hat slot, the combo applier and (optionally) the player strategy.
struct Dummy {
    explicit Dummy(bool player) {
        root = GameObject::Create("Fighter");
        renderers = root->AddComponent<CharacterMeshRendererSkinController>();
        // The order fixes the indices passed to Material: 0 is the right hand, 1 the right foot, 2
        // the torso.
        renderers->SkinContainers() = {Slot(SkinType::HandR, root), Slot(SkinType::FootR, root),
                                       Slot(SkinType::Torso, root)};
        objects = root->AddComponent<CharacterObjectsSkinController>();
        objects->SkinContainers().resize(1);
        objects->SkinContainers()[0].SkinType = SkinType::Hat;
        objects->SkinContainers()[0].SkinPoint = {Child("HeadPoint", root)->GetTransform()};
        combo = root->AddComponent<CharactersComboSkinController>();
        combo->_objectsSkinController = objects;
        combo->_meshRendererSkinController = renderers;
        if (player) {
            // Without this strategy nothing dresses the character by itself, and the test has to
            // call SetSkin on the combo controller.
            strategy = root->AddComponent<PlayerSkinControllerImplementation>();
            combo->SetImplementation(strategy);
        }
    }
    // Returns a bare pointer for identity checks; the test's own shared pointers keep the
    // materials alive for the comparison.
    engine::Material* Material(int slot) const { return renderers->SkinContainers()[slot].Renderer->SharedMaterial().get(); }
    std::size_t Hats() const { return objects->SkinContainers()[0].CreatedObjects().size(); }

    GameObject* root;
    CharacterMeshRendererSkinController* renderers;
    CharacterObjectsSkinController* objects;
    CharactersComboSkinController* combo;
    PlayerSkinControllerImplementation* strategy = nullptr;
};

// Builds a reward whose skin recolours a single slot and leaves its mesh alone, since no mesh is
// set. The element list is replaced, so further elements must be pushed after this call.
template <typename R>
R* Limb(const std::string& id, SkinType slot, const std::shared_ptr<engine::Material>& m) {
    R* skin = GameRun::Skin<R>(id);
    RendererSkinElement e;
    e.Type = slot;
    e.Materials = {m};
    skin->_skinInfo.SkinElements = {e};
    return skin;
}

}  // namespace

// Walks a player through default outfit, limb change, set change and disposal, then dresses an
// enemy by hand. The hand slot is the telling one, because both sets and the hand rewards paint
// it.
TEST(SkinApplication, ComboAppliesRenderersThenObjectsAndTheWearerFollowsTheModels) {
    test::TempDataFolder data;
    GameRun run(data);
    auto red = Colour("red"), blue = Colour("blue"), green = Colour("green"), grey = Colour("grey");
    GameObject* hat = GameObject::Create("Hat");

    auto* plain = Limb<SetsSkinReward>("plain", SkinType::Torso, grey);
    // The set also paints the hand grey, so a blue hand after Initialize proves that the hand
    // reward was applied over the set and not before it.
    plain->_skinInfo.SkinElements.push_back({SkinType::HandR, nullptr, {grey}, nullptr, true});
    auto* hatted = Limb<SetsSkinReward>("hatted", SkinType::Torso, red);
    hatted->_skinInfo.SkinElements.push_back({SkinType::HandR, nullptr, {red}, nullptr, true});
    hatted->_skinInfo.ObjectSkinInfo.SkinElements = {{SkinType::Hat, hat}};
    auto* fist = Limb<HandsReward>("fist", SkinType::HandR, blue);
    auto* claw = Limb<HandsReward>("claw", SkinType::HandR, green);
    auto* boot = Limb<LegsReward>("boot", SkinType::FootR, blue);
    // The first list holds the defaults, which decide what is worn at the start: plain, fist and
    // boot. The configurations must be added before the combo is initialized.
    run.Config("sets", {plain}, {plain, hatted});
    run.Config("factory_hands", {fist}, {fist, claw});
    run.Config("factory_legs", {boot}, {boot});

    Dummy fighter(true);
    fighter.combo->Initialize();
    // The equipped set first, then legs and hands over it.
    EXPECT_EQ(fighter.Material(0), blue.get());
    EXPECT_EQ(fighter.Material(1), blue.get());
    EXPECT_EQ(fighter.Material(2), grey.get());
    EXPECT_EQ(fighter.Hats(), 0u);

    claw->Use();  // a limb change applies only that part
    EXPECT_EQ(fighter.Material(0), green.get());
    EXPECT_EQ(fighter.Material(2), grey.get());

    hatted->Use();  // a set change dresses everything again
    EXPECT_EQ(fighter.Material(2), red.get());
    // The hatted set paints the hand red, yet it ends up green: the equipped claw is laid over the
    // set again after the set change.
    EXPECT_EQ(fighter.Material(0), green.get());
    EXPECT_EQ(fighter.Hats(), 1u);

    plain->Use();  // clears the set's objects
    run.app.Step();
    EXPECT_EQ(fighter.Hats(), 0u);
    EXPECT_EQ(fighter.Material(2), grey.get());

    fighter.combo->Dispose();
    fist->Use();
    EXPECT_EQ(fighter.Material(0), green.get());  // no longer following

    // An enemy is dressed by hand, without hiding other slots.
    Dummy enemy(false);
    enemy.combo->Initialize();
    // Order matters here: the set turns the hand red and the claw then turns it green. With the
    // calls swapped the hand would end red.
    enemy.combo->SetSkin(hatted->SkinInfo(), false);
    enemy.combo->SetSkin(claw->SkinInfo(), false);
    EXPECT_EQ(enemy.Material(0), green.get());
    EXPECT_EQ(enemy.Material(2), red.get());
    // The claw's skin has no object elements, so applying it leaves the hat from the set in place.
    EXPECT_EQ(enemy.Hats(), 1u);
    enemy.combo->ClearSkin();
    EXPECT_EQ(enemy.Hats(), 0u);
    EXPECT_EQ(enemy.Material(2), red.get());  // renderer slots are not reset
}

// Checks that one call with level data dresses the fighter completely: set on the torso, one hand
// part, one leg part and the extra objects.
TEST(SkinApplication, AnEnemyFighterIsDressedWithItsLevelsSetPartsAndObjects) {
    test::TempDataFolder data;
    GameRun run(data);
    auto red = Colour("red"), green = Colour("green"), blue = Colour("blue");
    GameObject* hat = GameObject::Create("Hat");
    auto* set = Limb<SetsSkinReward>("enemy_set", SkinType::Torso, red);
    auto* claw = Limb<HandsReward>("claw", SkinType::HandR, green);
    auto* boot = Limb<LegsReward>("boot", SkinType::FootR, blue);
    // The set itself carries no objects, so the one hat counted at the end can only come from this
    // asset.
    auto* extras = engine::ScriptableObject::CreateInstance<ObjectSkinInfoAsset>();
    extras->_objectSkinInfo.SkinElements = {{SkinType::Hat, hat}};

    Dummy enemy(false);
    auto* character = enemy.root->AddComponent<Quorvin::CharacterBase>();
    // The links between the components are made by hand, and must be in place before SetEnemyInfo,
    // which reaches the combo controller through the character.
    character->_charactersComboSkinController = enemy.combo;
    auto* side = enemy.root->AddComponent<Quorvin::EnemyImplementation>();
    side->_character = character;
    Quorvin::EnemyLevelInfo info;
    info.Set = set;
    // A single candidate in each list makes the choice of hand and leg parts certain, so exact
    // colours can be checked.
    info.AvailableHands = {claw};
    info.AvailableLegs = {boot};
    info.ObjectSkinInfo = extras;
    side->SetEnemyInfo(info);
    EXPECT_EQ(enemy.Material(2), red.get());
    EXPECT_EQ(enemy.Material(0), green.get());
    EXPECT_EQ(enemy.Material(1), blue.get());
    EXPECT_EQ(enemy.Hats(), 1u);
    // The hand part that was picked is written back into the caller's level info, so the same
    // object must be passed in and inspected.
    EXPECT_EQ(info.SetHands.Get(), claw);
}
