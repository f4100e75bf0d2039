#pragma once
// Fighter bodies: a jointed ragdoll of fifteen parts (hips, torso, head, upper and lower arms,
// hands, thighs, shins, feet), each a voxel figure part with a box or capsule collider, a mass,
// and a configurable joint to its parent with limits, limit springs and drives that keep the
// fighter standing. A look gives the colours and proportions.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "VoxelShape.h"
#include "engine/base/Color.h"
#include "engine/base/MathTypes.h"

namespace engine {
class ConfigurableJoint;
class GameObject;
class Material;
class Rigidbody;
class Transform;
}  // namespace engine

namespace content {

class ContentFiles;

// Physics layers of the battle (the game names them at start-up).
inline constexpr int kDefaultLayer = 0;
inline constexpr int kRagdollLayer = 8;
inline constexpr int kTriggerLayer = 9;
inline constexpr int kBreakableLayer = 10;

enum class HeadStyle { Hair, Bald, Mask };
enum class ShirtStyle { Stripe, Plain, Torn, Belt };

struct FighterLook {
    std::string name;  // template name, "PlayerFighter"
    // Proportions in cells of 0.1 m.
    int torsoWidth = 5, torsoHeight = 5, hipsHeight = 2;
    int upperArm = 3, foreArm = 3, thigh = 4, shin = 3;
    float headCell = 0.08f;  // the head is 5 cells across
    HeadStyle head = HeadStyle::Hair;
    ShirtStyle shirt = ShirtStyle::Plain;
    bool sleeves = true;     // upper arms in the shirt colour
    bool barefoot = false;   // feet in the skin colour
    engine::Color skin, shirtColor, trim, pants, shoes, hair, eyes{0.08f, 0.08f, 0.1f, 1.0f};
    engine::Color mouth{0.45f, 0.12f, 0.12f, 1.0f};
};

// The looks the game ships: the player's and three enemies'.
FighterLook PlayerLook();
std::vector<FighterLook> EnemyLooks();

// Index of each part, also its order in lists.
enum Part : int {
    Hips,
    Torso,
    Head,
    UpperArmR,
    ForeArmR,
    HandR,
    UpperArmL,
    ForeArmL,
    HandL,
    ThighR,
    ShinR,
    FootR,
    ThighL,
    ShinL,
    FootL,
    PartCount
};

struct FighterPart {
    engine::GameObject* object = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::ConfigurableJoint* joint = nullptr;  // none on the hips
    engine::GameObject* origin = nullptr;         // the baked mesh
    engine::GameObject* voxels = nullptr;         // the cube list, hidden until hit
    int partType = 0;                             // body-slot flag of the part
};

struct FighterBody {
    engine::GameObject* root = nullptr;
    engine::GameObject* ragdoll = nullptr;
    std::array<FighterPart, PartCount> parts{};
    engine::Transform* center = nullptr;       // the body centre the opponent moves toward
    engine::Transform* comPoint = nullptr;     // follows the average of the parts
    engine::Transform* weaponPoint = nullptr;  // where a held weapon is placed
    engine::Transform* infoPoint = nullptr;    // above the head: health bar and name
    float height = 0.0f;
};

const char* PartName(Part part);

// Builds the body under a new root object and writes its meshes under
// "Battle/Fighters/Meshes/<look name>/".
FighterBody BuildFighterBody(const FighterLook& look, ContentFiles& files,
                             const std::shared_ptr<engine::Material>& voxelMaterial);

// The melee dummy weapon: its grip at the origin, the blade along +z.
engine::GameObject* BuildDummyWeapon(ContentFiles& files, const std::shared_ptr<engine::Material>& voxelMaterial);

}  // namespace content
