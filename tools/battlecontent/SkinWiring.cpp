/*
 * Adds the skin components to a built fighter body and connects them. AddAppliers is the shared
 * core: it puts a voxel controller and an objects controller on the root and hands both to a combo
 * controller. WireFighterSkins then gives the combo to the CharacterBase that must already be on
 * the root, while WriteMenuCharacter strips the physics from a player body and saves it as a
 * template. WireEnemyLevelSkins needs no body and fills a level's record with skin assets.
 */
#include "SkinWiring.h"

#include <array>
#include <string>
#include <vector>

#include "BattleContent.h"
#include "ContentFiles.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/base/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/InstancedCubes.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterImplementation.h"
#include "game/battle/Level.h"
#include "game/skins/CharacterVoxelSkinController.h"
#include "game/skins/PlayerCharacterVisual.h"

namespace content {

using engine::GameObject;
using engine::Vector3;
using Quorvin::Skins::SkinType;

namespace {

constexpr float kCell = 0.1f;

// The skin slot of each part, in part order.
SkinType SlotOf(Part p) {
    // Indexed by Part, so the entries must follow that enum's order. If PartCount grows past this
    // list, the new parts silently get the zero value of SkinType.
    static const SkinType slots[PartCount] = {
        SkinType::Pelvis, SkinType::Chest,   SkinType::Head,   SkinType::UpArmR, SkinType::LowArmR,
        SkinType::HandR,  SkinType::UpArmL,  SkinType::LowArmL, SkinType::HandL, SkinType::UpLegR,
        SkinType::LowLegR, SkinType::FootR,  SkinType::UpLegL, SkinType::LowLegL, SkinType::FootL};
    return slots[p];
}

struct Appliers {
    Quorvin::Skins::CharactersComboSkinController* combo = nullptr;
    Quorvin::Skins::CharacterObjectsSkinController* objects = nullptr;
    Quorvin::Skins::PlayerSkinControllerImplementation* player = nullptr;
};

Appliers AddAppliers(FighterBody& body, const FighterLook& look, bool wearsPlayersSkins) {
    GameObject* root = body.root;
    auto* voxels = root->AddComponent<Quorvin::Skins::CharacterVoxelSkinController>();
    // Each part gets a slot even when it has no voxels or origin; its pointers are then null, and
    // the slots stay in part order.
    for (int i = 0; i < PartCount; ++i) {
        FighterPart& part = body.parts[i];
        Quorvin::Skins::VoxelSkinContainerInfo slot;
        slot.SkinType = SlotOf(static_cast<Part>(i));
        slot.Cubes = part.voxels ? part.voxels->GetComponent<engine::InstancedCubes>() : nullptr;
        slot.Filter = part.origin ? part.origin->GetComponent<engine::MeshFilter>() : nullptr;
        slot.Renderer = part.origin ? part.origin->GetComponent<engine::MeshRenderer>() : nullptr;
        slot.CellSize = i == Head ? look.headCell : kCell;
        voxels->VoxelContainers().push_back(slot);
    }

    // Skin objects are made facing -z; the fighter faces +z, so every point is turned around.
    auto* objects = root->AddComponent<Quorvin::Skins::CharacterObjectsSkinController>();
    // Hangs an empty object on the part, so the skin moves with it, and records it as the slot's
    // mount. The part's object must exist.
    const auto point = [&](SkinType type, const char* name, Part part, Vector3 local) {
        GameObject* g = GameObject::Create(name, body.parts[part].object->GetTransform());
        g->GetTransform()->SetLocalPosition(local);
        g->GetTransform()->SetLocalRotation(engine::quat::Euler(0.0f, 180.0f, 0.0f));
        Quorvin::Skins::ObjectSkinContainerInfo slot;
        slot.SkinType = type;
        slot.SkinPoint.emplace_back(g->GetTransform());
        objects->SkinContainers().push_back(slot);
    };
    const float headHalf = 2.5f * look.headCell;
    // torsoHeight counts cells: 5 gives 5 * 0.1 * 0.5 = 0.25 m, which puts the cape point 0.2 m up
    // and, as the fighter faces +z, 0.19 m behind the torso's origin.
    const float torsoHalf = look.torsoHeight * kCell * 0.5f;
    point(SkinType::Hat, "HatPoint", Head, {0.0f, headHalf, 0.0f});
    point(SkinType::Face, "FacePoint", Head, {0.0f, 0.0f, 0.0f});
    point(SkinType::Cape, "CapePoint", Torso, {0.0f, torsoHalf - 0.05f, -(1.5f * kCell + 0.04f)});
    point(SkinType::GloveRight, "GlovePointR", HandR, {0.0f, 0.0f, 0.0f});
    point(SkinType::GloveLeft, "GlovePointL", HandL, {0.0f, 0.0f, 0.0f});

    Appliers out;
    out.objects = objects;
    out.combo = root->AddComponent<Quorvin::Skins::CharactersComboSkinController>();
    out.combo->_objectsSkinController = objects;
    out.combo->_meshRendererSkinController = voxels;
    // Without this flag the combo controller is given no implementation here and out.player stays
    // null.
    if (wearsPlayersSkins) {
        out.player = root->AddComponent<Quorvin::Skins::PlayerSkinControllerImplementation>();
        out.combo->SetImplementation(out.player);
    }
    return out;
}

// Logs the path on a miss and returns null, leaving it to the caller to go on or fail.
engine::ScriptableObject* SkinAsset(const std::string& path) {
    auto* asset = engine::Resources::Load<engine::ScriptableObject>("Skins/" + path);
    if (!asset) engine::Log::Error("battlecontent: no skin asset Skins/" + path);
    return asset;
}

// The enemy of each level in play order: its outfit (none: the enemy's own look), the hand and
// leg parts one is drawn from, and its hair. Later levels dress the enemy more.
struct EnemyDress {
    const char* set;
    std::vector<const char*> hands, legs;
    const char* hair;
};
const std::vector<EnemyDress>& EnemyDresses() {
    static const std::vector<EnemyDress> dresses = {
        {nullptr, {}, {}, "hair_mohawk"},
        {nullptr, {}, {}, "hair_bob"},
        {"set_brawler", {"hands_fists", "hands_maces"}, {"legs_boots", "legs_wheels"}, "hair_spikes"},
        {"set_shadow", {"hands_hooks", "hands_maces"}, {"legs_boots", "legs_springs"}, nullptr},
        {"set_robot", {"hands_drills", "hands_hooks"}, {"legs_wheels", "legs_rockets"}, "hair_bob"},
        {"set_brawler", {"hands_maces", "hands_drills"}, {"legs_springs", "legs_rockets"}, "hair_mohawk"},
        {"set_shadow", {"hands_hooks", "hands_drills"}, {"legs_wheels", "legs_springs"}, "hair_spikes"},
        {"set_champion", {"hands_drills"}, {"legs_rockets"}, nullptr},
    };
    return dresses;
}

}  // namespace

void WireFighterSkins(FighterBody& body, const FighterLook& look, Quorvin::CharacterTeam team) {
    const bool player = team == Quorvin::CharacterTeam::Player;
    Appliers appliers = AddAppliers(body, look, player);
    auto* character = body.root->GetComponent<Quorvin::CharacterBase>();
    // The appliers are already on the root by now, so a body without a CharacterBase keeps them
    // but is not connected to a fighter.
    if (!character) return;
    character->_charactersComboSkinController = appliers.combo;
    // The cast yields null for any other implementation, which is then skipped. An enemy's
    // implementation has to be set before this call for it to get the controller.
    if (auto* enemy = dynamic_cast<Quorvin::EnemyImplementation*>(character->GetCharacterImplementation()))
        enemy->_objectsSkinController = appliers.objects;
}

bool WireEnemyLevelSkins(Quorvin::Level& level, int index) {
    const std::vector<EnemyDress>& dresses = EnemyDresses();
    // A negative index counts as nothing to do: success, with the record untouched.
    if (index < 0 || dresses.empty()) return true;
    // Play order wraps around the eight entries, so index 9 takes 9 % 8 = 1, the second dress.
    const EnemyDress& dress = dresses[static_cast<std::size_t>(index) % dresses.size()];
    Quorvin::EnemyLevelInfo& info = level._enemyLevelInfo;
    bool ok = true;
    // Loads first and only then folds the result into ok, so one missing asset does not stop the
    // rest and each miss is logged. The missing one still goes into the record as a null
    // reference.
    const auto load = [&ok](const std::string& path) {
        engine::ScriptableObject* asset = SkinAsset(path);
        ok = ok && asset;
        return engine::Ref<engine::ScriptableObject>(asset);
    };
    if (dress.set) info.Set = load(std::string("Sets/") + dress.set);
    // The lists are appended to, not replaced, so a second call on the same level would add the
    // parts again.
    for (const char* id : dress.hands) info.AvailableHands.push_back(load(std::string("Hands/") + id));
    for (const char* id : dress.legs) info.AvailableLegs.push_back(load(std::string("Legs/") + id));
    if (dress.hair) info.ObjectSkinInfo = load(std::string("Hairs/") + dress.hair);
    return ok;
}

bool WriteMenuCharacter(ContentFiles& files, const std::shared_ptr<engine::Material>& voxelMaterial) {
    FighterLook look = PlayerLook();
    look.name = "MenuCharacter";
    FighterBody body = BuildFighterBody(look, files, voxelMaterial);
    // A figure to look at: no joints, bodies or colliders.
    for (FighterPart& part : body.parts) {
        if (!part.object) continue;
        // The joint goes first and the rigidbody last, so neither is the joint left on a part
        // whose body is gone, nor the collider.
        if (auto* joint = part.object->GetComponent<engine::ConfigurableJoint>()) engine::Object::DestroyImmediate(joint);
        if (auto* collider = part.object->GetComponent<engine::Collider>()) engine::Object::DestroyImmediate(collider);
        if (auto* rigidbody = part.object->GetComponent<engine::Rigidbody>()) engine::Object::DestroyImmediate(rigidbody);
        part.object->SetLayer(kDefaultLayer);
    }
    // Called directly because this figure is given no battle components to connect; passing true
    // is what fills appliers.player for the visual below.
    Appliers appliers = AddAppliers(body, look, true);
    auto* visual = body.root->AddComponent<Quorvin::Skins::PlayerCharacterVisual>();
    visual->_comboSkinController = appliers.combo;
    visual->_playerSkinControllerImplementation = appliers.player;
    const bool ok = files.Template(body.root, std::string(kBattleFolder) + "/Fighters/MenuCharacter");
    // Runs whether or not the template was written, so the working body does not stay in the
    // scene.
    engine::Object::DestroyImmediate(body.root);
    return ok;
}

}  // namespace content
