/*
 * Builds the battle's weapons out of voxel figures and writes them as content: sounds first, then
 * bullets, then weapons, and last a bare pick-up. The order matters, because each stage loads back
 * by path what an earlier one wrote: the shotgun shell loads its pellet, the guns load their
 * bullets, and a weapon asset loads its weapon and model. WriteArmoury leaves the loaded assets in
 * an Armoury, which ArenaWeapon and PlacePickUps read to decide what an arena hands out or lays on
 * its floor. Objects made for a template are destroyed once it is written, while pick-ups placed
 * in an arena stay under its root.
 */
#include "Weapons.h"

#include <map>
#include <string>

#include "Arenas.h"
#include "BattleContent.h"
#include "ContentFiles.h"
#include "Fighters.h"
#include "VoxelShape.h"
#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/BulletBase.h"
#include "game/battle/GunWeapons.h"
#include "game/battle/KnifeWeapon.h"
#include "game/battle/SelectionWeapon.h"
#include "game/battle/WeaponSettings.h"
#include "game/core/audio/AudioSystemUnit.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// Channels run from 0 to 255. Alpha is fixed at 1, so a cell painted with this is kept in the
// shape, while Color::clear leaves it out.
Color Rgb(int r, int g, int b) { return Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }

std::string Folder() { return std::string(kBattleFolder) + "/Weapons/"; }

// Null until WriteArmoury fills them in through LoadedSounds; the pick-up builder reads `pick`
// from the same place.
struct Sounds {
    Quorvin::AudioSystemUnit* hit = nullptr;
    Quorvin::AudioSystemUnit* shot = nullptr;
    Quorvin::AudioSystemUnit* pick = nullptr;
};

// Bullets stop at the arena's walls and floor, fighters' parts and breakable props.
constexpr int kBulletHitLayers = (1 << kDefaultLayer) | (1 << kRagdollLayer) | (1 << kBreakableLayer);

// ---- shapes: every weapon lies along +z from its grip, 0.04 m cells

VoxelShape KnifeShape() {
    // The first test that matches wins, so the order of the lines shapes the figure: z 0 to 2 is
    // the handle, 3 the guard, 4 to 9 the blade. The blade's top cell at z 9 is dropped to make
    // the point. The box is 0.04 by 0.12 by 0.40 m.
    return VoxelShape::Box({1, 3, 10}, 0.04f, [](glm::ivec3 c, glm::ivec3) -> Color {
        if (c.z < 3) return c.y == 1 ? Rgb(90, 50, 30) : Rgb(70, 40, 24);
        if (c.z == 3) return Rgb(200, 170, 60);                       // guard
        if (c.y == 2 && c.z == 9) return Color::clear;                // the point
        return c.y == 0 ? Rgb(150, 156, 166) : Rgb(214, 220, 228);    // edge and flat
    });
}

VoxelShape TubeShape() {
    // The bands fall at z 5, 10 and 15; z 0 also divides by 5, but the grip test above takes it
    // first.
    return VoxelShape::Box({2, 2, 16}, 0.04f, [](glm::ivec3 c, glm::ivec3) -> Color {
        if (c.z < 3) return Rgb(40, 40, 44);                          // taped grip
        if (c.z % 5 == 0) return Rgb(150, 80, 40);                    // rust bands
        return (c.x + c.y) % 2 ? Rgb(126, 130, 138) : Rgb(112, 116, 124);
    });
}

VoxelShape RifleShape() {
    // Three runs along z: the stock at 0 to 3, the body at 4 to 9 with the magazine hanging in the
    // bottom row at 6 and 7, and the barrel at 10 to 15 as the single row y 2. The collider still
    // spans the whole 2 by 4 by 16 box, empty cells included.
    return VoxelShape::Box({2, 4, 16}, 0.04f, [](glm::ivec3 c, glm::ivec3) -> Color {
        if (c.z < 4) return c.y >= 1 ? Rgb(130, 84, 44) : Color::clear;   // stock
        if (c.z < 10) {
            if (c.y == 0) return (c.z == 6 || c.z == 7) ? Rgb(40, 40, 44) : Color::clear;  // magazine
            return Rgb(58, 62, 70);
        }
        return c.y == 2 ? Rgb(34, 36, 40) : Color::clear;                // barrel
    });
}

VoxelShape MinigunShape() {
    return VoxelShape::Box({3, 3, 18}, 0.04f, [](glm::ivec3 c, glm::ivec3) -> Color {
        if (c.z < 5) return (c.x == 1 && c.y == 1) ? Rgb(200, 40, 40) : Rgb(70, 74, 82);   // drum
        // Tested before the hollow, so the two clamps fill all nine cells and tie the ring of
        // eight barrel cells together.
        if (c.z == 5 || c.z == 14) return Rgb(150, 154, 162);                               // clamps
        if (c.x == 1 && c.y == 1) return Color::clear;                                       // hollow
        return (c.x + c.y) % 2 ? Rgb(44, 46, 52) : Rgb(96, 100, 108);                       // barrels
    });
}

VoxelShape ShotgunShape() {
    return VoxelShape::Box({2, 3, 15}, 0.04f, [](glm::ivec3 c, glm::ivec3) -> Color {
        if (c.z < 5) return c.y >= 1 ? Rgb(150, 96, 50) : Color::clear;   // stock
        if (c.z < 8) return c.y == 0 ? Rgb(120, 76, 40) : Rgb(52, 54, 60);
        // From z 8 on, the top row is the barrel, and the row below it carries wood only at z 8 to
        // 10; the rest is left out.
        return c.y == 2 ? Rgb(30, 32, 36) : (c.y == 1 && c.z < 11 ? Rgb(120, 76, 40) : Color::clear);
    });
}

VoxelShape BulletShape(const Color& colour, int length) {
    // Cells are half the weapons' size: a length of 4 gives a figure 0.08 m long, the same as the
    // diameter of the bullet's trigger ball.
    return VoxelShape::Box({2, 2, length}, 0.02f, [colour](glm::ivec3, glm::ivec3) { return colour; });
}

// The layer is passed in because the same figure is used on two of them: the fighters' layer on a
// weapon body, the default layer on bullets and bare models.
GameObject* Mesh(const std::string& name, engine::Transform* parent, const std::shared_ptr<engine::Mesh>& mesh,
                 const std::shared_ptr<engine::Material>& material, int layer) {
    GameObject* g = GameObject::Create(name, parent);
    g->SetLayer(layer);
    g->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    g->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return g;
}

// A weapon body: grip at the root, the figure along +z, a solid box around it, on the fighters'
// layer like the hands that hold it.
struct WeaponBody {
    // Both pointers hold only until the weapon's template is written, since that destroys the root
    // together with its muzzle.
    GameObject* root = nullptr;
    engine::Transform* muzzle = nullptr;
};
WeaponBody BuildWeapon(const std::string& name, const std::shared_ptr<engine::Mesh>& mesh, const VoxelShape& shape,
                       float mass, const std::shared_ptr<engine::Material>& material) {
    WeaponBody out;
    out.root = GameObject::Create(name);
    out.root->SetLayer(kRagdollLayer);
    auto* body = out.root->AddComponent<engine::Rigidbody>();
    body->SetMass(mass);
    body->SetDrag(0.1f);
    body->SetAngularDrag(1.0f);
    body->SetMaxAngularVelocity(14.0f);
    // The baked mesh is centred on its own origin, so the box and the figure are both pushed
    // forward by half the length to bring the grip end to the root. For the knife, 10 cells of
    // 0.04 m make 0.4 m: the centre sits at z 0.2 and the box runs from 0 to 0.4.
    const Vector3 extents = shape.Extents();
    auto* box = out.root->AddComponent<engine::BoxCollider>();
    box->SetSize(extents);
    box->SetCenter({0, 0, extents.z * 0.5f});
    box->SetMaterial(0.3f, 0.0f);
    Mesh("Origin", out.root->GetTransform(), mesh, material, kRagdollLayer)
        ->GetTransform()
        ->SetLocalPosition({0, 0, extents.z * 0.5f});
    // Just beyond the box, so a bullet's look-ahead starts clear of its own gun.
    GameObject* muzzle = GameObject::Create("Muzzle", out.root->GetTransform());
    // For the rifle, 16 cells make 0.64 m, so the muzzle lies at z 0.70.
    muzzle->GetTransform()->SetLocalPosition({0, 0, extents.z + 0.06f});
    out.muzzle = muzzle->GetTransform();
    return out;
}

// The root must already carry its Rigidbody and box collider, as BuildWeapon leaves it; they are
// looked up here, not created.
template <typename T>
T* Finish(GameObject* root) {
    auto* weapon = root->AddComponent<T>();
    weapon->_rigidbody = root->GetComponent<engine::Rigidbody>();
    weapon->_collider = root->GetComponent<engine::Collider>();
    return weapon;
}

Quorvin::DamageInfo Damage(float damage, float force) {
    Quorvin::DamageInfo info;
    info.Damage = damage;
    info.Force = force;
    info.ForceMultiplier = 1.0f;
    return info;
}

// A bullet: a small trigger ball on a kinematic body with its figure; on the default layer.
template <typename T>
T* BuildBullet(const std::string& name, const std::shared_ptr<engine::Mesh>& mesh,
               const std::shared_ptr<engine::Material>& material, GameObject*& root) {
    // The root goes back through the reference and the component as the result: the caller fills
    // in the component, then hands the root to WriteTemplate.
    root = GameObject::Create(name);
    auto* ball = root->AddComponent<engine::SphereCollider>();
    ball->SetRadius(0.04f);
    ball->SetIsTrigger(true);
    auto* body = root->AddComponent<engine::Rigidbody>();
    // Kinematic, so neither forces nor contacts move the bullet, and the trigger ball reports
    // overlaps without pushing what it meets.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    Mesh("Model", root->GetTransform(), mesh, material, kDefaultLayer);
    return root->AddComponent<T>();
}

// Takes over `root`: it is destroyed whether or not the write succeeded, so neither it nor its
// components may be touched after the call. Set every field beforehand.
bool WriteTemplate(ContentFiles& files, GameObject* root, const std::string& path) {
    const bool ok = files.Template(root, path);
    engine::Object::DestroyImmediate(root);
    return ok;
}

template <typename T>
T* Load(const std::string& path) {
    return engine::Resources::Load<T>(path);
}

// Writes the weapon and its model, then its asset; answers the asset.
Quorvin::WeaponSettings* WriteWeapon(ContentFiles& files, GameObject* weapon, const std::string& name,
                                     const std::shared_ptr<engine::Mesh>& mesh,
                                     const std::shared_ptr<engine::Material>& material) {
    // From here on `weapon` is gone. Both templates are written before the settings are made,
    // since the settings refer to them by loading them back.
    if (!WriteTemplate(files, weapon, Folder() + name)) return nullptr;
    GameObject* model = GameObject::Create(name + "Model");
    Mesh("Origin", model->GetTransform(), mesh, material, kDefaultLayer);
    if (!WriteTemplate(files, model, Folder() + "Models/" + name + "Model")) return nullptr;
    auto* settings = engine::ScriptableObject::CreateInstance<Quorvin::WeaponSettings>();
    settings->WeaponPrefab = Load<Quorvin::WeaponBase>(Folder() + name);
    settings->WeaponModelPrefab = Load<GameObject>(Folder() + "Models/" + name + "Model");
    settings->Animation = "Weapon";
    const std::string path = std::string(kBattleFolder) + "/Settings/Weapons/" + name;
    // If either template failed to load, the && stops before the asset is written, so no asset is
    // saved with an empty reference.
    const bool ok = settings->WeaponPrefab && settings->WeaponModelPrefab &&
                    files.DataAsset(*settings, "WeaponSettings", path);
    // The instance made here serves only for writing; the caller gets the asset loaded from its
    // path.
    engine::Object::DestroyImmediate(settings);
    return ok ? Load<Quorvin::WeaponSettings>(path) : nullptr;
}

// A weapon of kind T from its shape: its mesh, body, model and asset, with `setUp` filling in the
// weapon's own fields; answers the asset.
template <typename T, typename SetUp>
Quorvin::WeaponSettings* MakeWeapon(ContentFiles& files, const std::string& name, const VoxelShape& shape, float mass,
                                    const std::shared_ptr<engine::Material>& voxel, SetUp&& setUp) {
    // The mesh returned by the content files is used for both the weapon and its bare model, so
    // the two look the same.
    const auto mesh = files.Mesh(Folder() + "Meshes/" + name, *shape.BakeMesh(name));
    WeaponBody w = BuildWeapon(name, mesh, shape, mass, voxel);
    // Must come before WriteWeapon, which writes the template and destroys the object; a field set
    // later would not be saved.
    setUp(*Finish<T>(w.root), w);
    return WriteWeapon(files, w.root, name, mesh, voxel);
}

// One instance for the whole run: it lets BuildPickUp find the pick-up sound without taking it as
// a parameter, but only once WriteArmoury has loaded it.
Sounds& LoadedSounds() {
    static Sounds sounds;
    return sounds;
}

// A pick-up: a trigger ball on the trigger layer that shows its weapon.
GameObject* BuildPickUp(const std::string& name, Quorvin::WeaponSettings* weapon) {
    // `weapon` may be null, as it is for the pick-up template. The caller owns the object.
    GameObject* root = GameObject::Create(name);
    root->SetLayer(kTriggerLayer);
    auto* ball = root->AddComponent<engine::SphereCollider>();
    ball->SetRadius(0.35f);
    ball->SetIsTrigger(true);
    auto* pickUp = root->AddComponent<Quorvin::SelectionWeaponTrigger>();
    pickUp->_weaponSettings = weapon;
    pickUp->_selectSounds = LoadedSounds().pick;
    return root;
}

struct PickUpPlace {
    // A pointer to a member, not to an asset, so the table can be built before any weapon is
    // loaded; PlacePickUps resolves it against the armoury it is given.
    Quorvin::WeaponSettings* Armoury::*weapon;
    float z;  // along the fight line, metres from the floor's middle
};

// The arenas fought for pick-ups offer no weapon at the start; one pick-up lies on each side.
const std::map<std::string, std::vector<PickUpPlace>>& PickUpTable() {
    // Keyed by the arena's name. A row here does two things: it places the pick-ups, and it makes
    // ArenaWeapon offer nothing at the start.
    static const std::map<std::string, std::vector<PickUpPlace>> table = {
        {"Level03", {{&Armoury::rifle, -0.55f}, {&Armoury::knife, 0.55f}}},
        {"Level05", {{&Armoury::shotgun, -0.55f}, {&Armoury::tube, 0.55f}}},
        {"Level07", {{&Armoury::minigun, -0.55f}, {&Armoury::rifle, 0.55f}}},
        {"Level08", {{&Armoury::shotgun, -0.55f}, {&Armoury::minigun, 0.55f}}},
    };
    return table;
}

}  // namespace

// Stops at the first stage that fails and returns false; `out` may then be partly filled, so use
// it only after true.
bool WriteArmoury(ContentFiles& files, const std::shared_ptr<engine::Material>& voxel, Armoury& out) {
    // The battle's own sound assets over the shared clips, so every reference stays inside the
    // battle folder that this tool writes.
    const auto sound = [&](const char* name, const char* clip) -> Quorvin::AudioSystemUnit* {
        // The extra pair of braces makes Clips a list holding one object, not the object itself.
        nlohmann::json unit = {{"$type", "AudioSystemUnit"}, {"Clips", {{{"$path", clip}}}}, {"IsSaveStop", false}};
        const std::string path = std::string(kBattleFolder) + "/Sounds/" + name;
        return files.DataAssetJson(unit, path) ? Load<Quorvin::AudioSystemUnit>(path) : nullptr;
    };
    Sounds& sounds = LoadedSounds();
    sounds.shot = sound("Shot", "Sounds/Shot");
    sounds.hit = sound("WeaponHit", "Sounds/Hit");
    sounds.pick = sound("PickUp", "Sounds/Coin");
    // Checked before anything is built, since the bullets and weapons below store these pointers
    // in their templates.
    if (!sounds.shot || !sounds.hit || !sounds.pick) return false;

    // ---- bullets
    const auto bulletMesh = [&](const std::string& name, const Color& colour, int length) {
        return files.Mesh(Folder() + "Meshes/" + name, *BulletShape(colour, length).BakeMesh(name));
    };
    const auto bullet = [&](const std::string& name, const Color& colour, float damage, float force) -> bool {
        GameObject* root = nullptr;
        auto* b = BuildBullet<Quorvin::BulletBase>(name, bulletMesh(name, colour, 4), voxel, root);
        b->_damageInfo = Damage(damage, force);
        b->_speed = 14.0f;
        // At a speed of 14 this covers a step of up to 0.4 / 14, about 0.029 s. Raise it along
        // with the speed, or a bullet can travel further in a step than it looks ahead.
        b->_raycastDistance = 0.4f;  // more than a frame's flight
        b->_destroyDelay = 3.0f;
        b->_hitLayers = kBulletHitLayers;
        b->_hitSound = sounds.hit;
        return WriteTemplate(files, root, Folder() + "Bullets/" + name);
    };
    // The pellet has to be on disk before the shell below loads it, and the bullets before the
    // guns do.
    if (!bullet("RifleBullet", Rgb(255, 210, 60), 1.0f, 25.0f) || !bullet("MinigunBullet", Rgb(255, 140, 40), 0.5f, 12.0f) ||
        !bullet("ShotgunPellet", Rgb(230, 230, 230), 0.7f, 18.0f))
        return false;
    {
        GameObject* root = nullptr;
        auto* shell = BuildBullet<Quorvin::BuckShot>("ShotgunShell", bulletMesh("ShotgunShell", Rgb(200, 40, 40), 3), voxel, root);
        // The damage numbers sit on the pellet, not the shell: five pellets of 0.7 come to 3.5 if
        // all of them hit.
        shell->_buckEntityCount = 5.0f;
        shell->_spreadRadius = 0.12f;
        shell->_buckEntityPrefab = Load<Quorvin::BulletBase>(Folder() + "Bullets/ShotgunPellet");
        shell->_hitLayers = kBulletHitLayers;
        if (!shell->_buckEntityPrefab || !WriteTemplate(files, root, Folder() + "Bullets/ShotgunShell")) return false;
    }

    // ---- weapons
    out.knife = MakeWeapon<Quorvin::KnifeWeapon>(files, "Knife", KnifeShape(), 0.8f, voxel,
                                                 [&](auto& knife, WeaponBody&) {
        knife._damageInfo = Damage(2.5f, 35.0f);
        knife._damageDelay = 0.4f;
        knife._hitSound = sounds.hit;
    });
    out.tube = MakeWeapon<Quorvin::TubeWeapon>(files, "Tube", TubeShape(), 1.6f, voxel,
                                               [&](auto& tube, WeaponBody&) {
        // Against the knife, the tube trades damage for push: 2.0 and 55 where the knife has 2.5
        // and 35, at twice the mass.
        tube._damageInfo = Damage(2.0f, 55.0f);
        tube._damageDelay = 0.5f;
        tube._hitSound = sounds.hit;
    });
    // The fields shared by the three guns, set through their common base; each gun adds its own
    // timing. The muzzle is a child of the weapon's own root, so that reference stays inside the
    // template.
    const auto gun = [&](Quorvin::GunWeapon& weapon, WeaponBody& w, const char* bulletName) {
        weapon._bulletPrefab = Load<Quorvin::BulletBase>(Folder() + "Bullets/" + bulletName);
        weapon._spawnBulletPoint = w.muzzle;
        weapon._shotSound = sounds.shot;
        weapon._shotFeedBack = TapticPlugin::ImpactFeedback::Light;
        weapon._weaponType = 1;
    };
    out.rifle = MakeWeapon<Quorvin::RifleWeapon>(files, "Rifle", RifleShape(), 1.4f, voxel,
                                                 [&](auto& rifle, WeaponBody& w) {
        gun(rifle, w, "RifleBullet");
        rifle._startDelay = 1.0f;
        // A full queue comes to 3 x 1.0 = 3 nominal damage, against 8 x 0.5 = 4 for the minigun,
        // which fires more and lighter bullets.
        rifle._bulletsInQueue = 3;
        rifle._reloadQueueDelay = 0.12f;
        rifle._reloadDelay = 1.2f;
    });
    out.minigun = MakeWeapon<Quorvin::MinigunWeapon>(files, "Minigun", MinigunShape(), 2.2f, voxel,
                                                     [&](auto& minigun, WeaponBody& w) {
        gun(minigun, w, "MinigunBullet");
        minigun._startDelay = 1.2f;
        minigun._bulletsInQueue = 8;
        minigun._reloadQueueDelay = 0.08f;
        minigun._reloadDelay = 1.6f;
        minigun._startBackgroundSound = sounds.shot;
    });
    out.shotgun = MakeWeapon<Quorvin::ShotgunWeapon>(files, "Shotgun", ShotgunShape(), 1.6f, voxel,
                                                     [&](auto& shotgun, WeaponBody& w) {
        gun(shotgun, w, "ShotgunShell");
        shotgun._startDelay = 1.0f;
        shotgun._reloadDelay = 1.5f;
    });
    // Checked only after all five have been tried, so one failed weapon does not keep the others
    // from being written.
    if (!out.knife || !out.tube || !out.rifle || !out.minigun || !out.shotgun) return false;

    // ---- the pick-up template, for pick-ups scattered at run time
    return WriteTemplate(files, BuildPickUp("WeaponPickUp", nullptr), Folder() + "WeaponPickUp");
}

// Null means the fighters start with empty hands. Two arenas have a fixed weapon of their own; any
// name not listed here or in the table gets `fallback`.
Quorvin::WeaponSettings* ArenaWeapon(const ArenaSpec& plan, const Armoury& armoury, Quorvin::WeaponSettings* fallback) {
    if (PickUpTable().count(plan.name)) return nullptr;
    if (plan.name == "Level04") return armoury.tube;
    if (plan.name == "Level06") return armoury.knife;
    return fallback;
}

void PlacePickUps(const ArenaSpec& plan, engine::Transform* root, const Armoury& armoury) {
    const auto it = PickUpTable().find(plan.name);
    if (it == PickUpTable().end()) return;
    int count = 0;
    for (const PickUpPlace& place : it->second) {
        // Reads the armoury now, so WriteArmoury must have filled it first. The names count up
        // from PickUp1 in table order.
        GameObject* g = BuildPickUp("PickUp" + std::to_string(++count), armoury.*place.weapon);
        g->GetTransform()->SetParent(root, false);
        // Set after parenting, so the height of 0.9 and the z from the table are measured from
        // `root`.
        g->GetTransform()->SetLocalPosition({0, 0.9f, place.z});
    }
}

}  // namespace content
