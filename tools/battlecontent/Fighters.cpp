/*
 * Turns a FighterLook into a ragdoll of live objects and builds the dummy weapon from the same
 * kind of voxel shape. Layout stacks the parts upward from the ground and attaches a mass and a
 * joint plan to each, while Paint picks a colour cell by cell from the look. BuildFighterBody then
 * goes over that plan twice, first for objects, bodies, colliders and visuals, then for the joints
 * between them. The Part index ties the plan, the names and the finished parts together, so its
 * order is shared by everything here. No random source is used; even the torn patches come from a
 * hash of the cell.
 */
#include "Fighters.h"

#include <algorithm>
#include <tuple>

#include "ContentFiles.h"
#include "engine/base/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/InstancedCubes.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// Metres per cell for the body parts, and the unit in which a look gives its proportions. The head
// and the weapon use cell sizes of their own.
constexpr float kCell = 0.1f;

// Takes channels from 0 to 255 and gives an opaque colour; Rgb(0, 255, 0) becomes (0, 1, 0, 1).
Color Rgb(int r, int g, int b) { return Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }

// A cheap fixed hash of a cell, for patterns that must come out the same on every run.
unsigned CellHash(glm::ivec3 c, unsigned salt) {
    // Unsigned arithmetic wraps by definition, so the overflow here gives the same value on every
    // platform with 32-bit unsigned. Each axis has its own multiplier, so swapping two coordinates
    // normally changes the result.
    unsigned h = salt * 2654435761u;
    h ^= static_cast<unsigned>(c.x) * 73856093u;
    h ^= static_cast<unsigned>(c.y) * 19349663u;
    h ^= static_cast<unsigned>(c.z) * 83492791u;
    // Callers take the result modulo 5 or 3, so the high bits are folded down into the low ones
    // before and after the last multiplication.
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

// Upper arms, forearms, thighs and shins are capsules; hips, torso, head, hands and feet are
// boxes.
enum class Shape { Box, Capsule };

// JointOf fills this by position, and the floats convert into one another silently, so a moved or
// inserted field would shift the numbers of every joint without a compile error.
struct JointSpec {
    Part parent = Hips;
    float lowX = 0, highX = 0;  // degrees; equal: locked
    float y = 0, z = 0;         // degrees; 0: locked
    float driveSpring = 0, driveDamper = 0;
    float limitSpring = 0, limitDamper = 0;
};

// One planned part before any object exists. Layout sets the geometry by position with a mass of 0
// and an empty joint, then overwrites both in its last loop.
struct PartSpec {
    glm::ivec3 cells{2};
    float cell = kCell;
    Vector3 centre{0.0f};  // in the fighter's space, facing +z
    Vector3 pivot{0.0f};   // joint point in the fighter's space
    float mass = 1.0f;
    Shape shape = Shape::Box;
    JointSpec joint;
};

// Limits and drives of every joint. Elbows bring the forearm forward; knees are locked and stiff
// hip, ankle and spine drives keep the fighter standing while its arms hang loose. The standing
// drives are lightly damped: damping takes away from what a step's drive can hold.
JointSpec JointOf(Part p) {
    // Hips fall to the default, whose parent is the hips themselves; BuildFighterBody skips that
    // entry, so it never becomes a joint. The parents form a tree rooted at the hips, with the
    // torso carrying the head and both arms.
    switch (p) {
        case Torso:
            return {Hips, -15, 25, 10, 10, 3000, 30, 0, 0};
        case Head:
            return {Torso, -25, 25, 25, 10, 400, 20, 0, 0};
        case UpperArmR:
        case UpperArmL:
            return {Torso, -150, 60, 50, 60, 4, 1, 0, 0};
        case ForeArmR:
        case ForeArmL:
            return {p == ForeArmR ? UpperArmR : UpperArmL, -130, 0, 0, 0, 2, 0.5f, 0, 0};
        // Equal x limits and zero y and z lock the hand to its forearm. With both drive values at
        // 0 no drive is set either, and the weapon point relies on this rigid link.
        case HandR:
        case HandL:
            return {p == HandR ? ForeArmR : ForeArmL, 0, 0, 0, 0, 0, 0, 0, 0};
        case ThighR:
        case ThighL:
            return {Hips, -80, 40, 15, 25, 3000, 20, 0, 0};
        case ShinR:
        case ShinL:
            return {p == ShinR ? ThighR : ThighL, 0, 0, 0, 0, 0, 0, 0, 0};
        case FootR:
        case FootL:
            return {p == FootR ? ShinR : ShinL, -25, 25, 0, 10, 1000, 10, 0, 0};
        default:
            return {};
    }
}

// With the feet taking the default, the fifteen parts add up to 19.5, of which the two legs are
// 10.2. Changing one mass shifts the load on the joint drives in JointOf, so the two are best
// tuned together.
float MassOf(Part p) {
    switch (p) {
        case Hips:
            return 2.5f;
        case Torso:
            return 3.0f;
        case Head:
            return 1.0f;
        case UpperArmR:
        case UpperArmL:
            return 0.6f;
        case ForeArmR:
        case ForeArmL:
            return 0.5f;
        case HandR:
        case HandL:
            return 0.3f;
        // Legs carry the body: heavy enough that the joints between them and the torso do not
        // stretch under its weight at the engine's solver iterations.
        case ThighR:
        case ThighL:
            return 2.4f;
        case ShinR:
        case ShinL:
            return 1.8f;
        default:
            return 0.9f;
    }
}

// Where every part sits, standing on y = 0 and facing +z.
std::array<PartSpec, PartCount> Layout(const FighterLook& look) {
    // Heights build on each other from the ground. For the default proportions the foot top is
    // 0.1, the knee 0.4, the hip 0.8, the waist 1.0 and the neck 1.5, so a longer shin raises
    // everything above it.
    std::array<PartSpec, PartCount> s{};
    const float footTop = kCell;
    const float kneeY = footTop + look.shin * kCell;
    const float hipY = kneeY + look.thigh * kCell;
    const float waistY = hipY + look.hipsHeight * kCell;
    const float neckY = waistY + look.torsoHeight * kCell;
    // The hips are one cell narrower than the torso, so a torsoWidth of 1 would leave them with no
    // cells.
    const float hipsWidth = (look.torsoWidth - 1) * kCell;
    // A leg is 0.2 wide, so a centre at least 0.11 from the middle keeps a gap of 0.02 between the
    // two. On a torso of 6 cells the hips are 0.5 wide and legX is 0.25 - 0.1 + 0.01 = 0.16; on 4
    // cells the sum gives 0.06 and the minimum of 0.11 wins.
    const float legX = std::max(0.11f, hipsWidth * 0.5f - kCell + 0.01f);
    // Half the torso, half the arm's two cells and a gap of 0.01, so the arm hangs beside the
    // torso without overlapping it: 0.25 + 0.1 + 0.01 = 0.36 for 5 cells.
    const float armX = look.torsoWidth * kCell * 0.5f + kCell + 0.01f;
    // Arms are measured down from here, so their length does not affect standing height. By
    // default the elbow is at 1.18 and the wrist at 0.88.
    const float shoulderY = neckY - 0.02f;
    const float elbowY = shoulderY - look.upperArm * kCell;
    const float wristY = elbowY - look.foreArm * kCell;

    s[Hips] = {{look.torsoWidth - 1, look.hipsHeight, 3}, kCell, {0, (hipY + waistY) * 0.5f, 0}, {}, 0, Shape::Box, {}};
    s[Torso] = {{look.torsoWidth, look.torsoHeight, 3}, kCell, {0, (waistY + neckY) * 0.5f, 0}, {0, waistY, 0}, 0,
                Shape::Box, {}};
    // The head has 5 cells a side whatever its cell size, because PaintHead addresses its rows and
    // columns by fixed numbers. A headCell of 0.08 makes it 0.4 across.
    const float headSize = 5 * look.headCell;
    s[Head] = {{5, 5, 5}, look.headCell, {0, neckY + headSize * 0.5f, 0}, {0, neckY, 0}, 0, Shape::Box, {}};
    for (int side = 0; side < 2; ++side) {
        // Only x is mirrored; both sides share heights, cell counts and joint limits.
        const float sx = side == 0 ? 1.0f : -1.0f;  // right side is +x
        const Part up = side == 0 ? UpperArmR : UpperArmL;
        const Part fore = side == 0 ? ForeArmR : ForeArmL;
        const Part hand = side == 0 ? HandR : HandL;
        const Part thigh = side == 0 ? ThighR : ThighL;
        const Part shin = side == 0 ? ShinR : ShinL;
        const Part foot = side == 0 ? FootR : FootL;
        s[up] = {{2, look.upperArm, 2}, kCell, {sx * armX, (shoulderY + elbowY) * 0.5f, 0}, {sx * armX, shoulderY, 0},
                 0, Shape::Capsule, {}};
        s[fore] = {{2, look.foreArm, 2}, kCell, {sx * armX, (elbowY + wristY) * 0.5f, 0}, {sx * armX, elbowY, 0},
                   0, Shape::Capsule, {}};
        s[hand] = {{2, 2, 2}, kCell, {sx * armX, wristY - kCell, 0}, {sx * armX, wristY, 0}, 0, Shape::Box, {}};
        s[thigh] = {{2, look.thigh, 2}, kCell, {sx * legX, (kneeY + hipY) * 0.5f, 0}, {sx * legX, hipY, 0}, 0,
                    Shape::Capsule, {}};
        s[shin] = {{2, look.shin, 2}, kCell, {sx * legX, (footTop + kneeY) * 0.5f, 0}, {sx * legX, kneeY, 0}, 0,
                   Shape::Capsule, {}};
        // Three cells deep and moved forward by half a cell, the foot runs from -0.1 to 0.2 in z:
        // its heel is level with the back of the shin and one cell of toe sticks out in front.
        s[foot] = {{2, 1, 3}, kCell, {sx * legX, footTop * 0.5f, kCell * 0.5f}, {sx * legX, footTop, 0}, 0,
                   Shape::Box, {}};
    }
    // The masses and joints depend on the part alone and not on the look, so a wider or taller
    // fighter weighs the same as the others.
    for (int p = 0; p < PartCount; ++p) {
        s[p].mass = MassOf(static_cast<Part>(p));
        s[p].joint = JointOf(static_cast<Part>(p));
    }
    return s;
}

// ---- colours ------------------------------------------------------------------------------

Color PaintHead(const FighterLook& l, glm::ivec3 c, glm::ivec3 n) {
    // Cell z grows toward the face, since fighters look along +z. The rows and columns below
    // assume the 5 x 5 x 5 head from Layout, with eyes at x 1 and 3 and the middle column left
    // between them.
    const bool front = c.z == n.z - 1;
    const bool eyeRow = c.y == 3, mouthRow = c.y == 1;
    const bool eyeCell = eyeRow && (c.x == 1 || c.x == 3);
    switch (l.head) {
        case HeadStyle::Mask: {
            // A dark hood with an open band around the eyes.
            if (front && eyeRow) return eyeCell ? l.eyes : l.skin;
            return l.hair;
        }
        case HeadStyle::Bald:
            if (front && eyeCell) return l.eyes;
            if (front && mouthRow && c.x >= 1 && c.x <= 3) return l.mouth;
            if (c.y == 4 && c.z >= 1 && c.z <= 2 && (c.x == 0 || c.x == 4)) return l.hair;  // a scar of brows
            return l.skin;
        case HeadStyle::Hair:
        default:
            // The order of the tests is the order of precedence. Hair covers the top layer, then
            // the back except its lowest row, then the upper sides as far forward as z = 2, and
            // the face is painted on what remains.
            if (c.y == 4) return l.hair;
            if (c.z == 0 && c.y >= 1) return l.hair;
            if ((c.x == 0 || c.x == 4) && c.y >= 3 && c.z <= 2) return l.hair;
            if (front && eyeCell) return l.eyes;
            if (front && mouthRow && c.x >= 1 && c.x <= 3) return l.mouth;
            return l.skin;
    }
}

// Within each style the first match wins. Rows are counted from the bottom, and those given
// relative to n.y follow the torso height.
Color PaintTorso(const FighterLook& l, glm::ivec3 c, glm::ivec3 n) {
    switch (l.shirt) {
        case ShirtStyle::Stripe:
            if (c.y == n.y - 2) return l.trim;
            if (c.z == n.z - 1 && c.y == n.y - 1 && c.x == n.x / 2) return l.skin;  // collar
            return l.shirtColor;
        case ShirtStyle::Torn:
            // Tested before the hem, so holes cut through the trim row as well. About one cell in
            // five shows skin.
            if (CellHash(c, 7) % 5 == 0) return l.skin;
            if (c.y == 0) return l.trim;
            return l.shirtColor;
        case ShirtStyle::Belt:
            if (c.y == 0) return l.trim;
            // The bottom row has already returned as the belt, so the sash starts at y = 1. On a
            // torso of 4 by 5 cells it climbs from x = 0 at y = 1 to x = 3 at y = 4, from edge to
            // edge.
            if (c.z == n.z - 1 && c.x == c.y - 1) return l.trim;  // a sash across the chest
            return l.shirtColor;
        case ShirtStyle::Plain:
        default:
            if (c.y == n.y - 1 && (c.x == 0 || c.x == n.x - 1)) return l.skin;  // bare shoulders
            if (c.z == n.z - 1 && c.y == 2 && c.x >= 1 && c.x <= n.x - 2) return l.trim;  // chest band
            return l.shirtColor;
    }
}

Color Paint(const FighterLook& l, Part p, glm::ivec3 c, glm::ivec3 n) {
    switch (p) {
        case Head:
            return PaintHead(l, c, n);
        case Torso:
            return PaintTorso(l, c, n);
        case Hips:
            return c.y == n.y - 1 ? l.trim : l.pants;
        case UpperArmR:
        case UpperArmL:
            // The torn style ignores the sleeves flag: it leaves a single ring of shirt at the
            // shoulder and bare skin below.
            if (l.shirt == ShirtStyle::Torn) return c.y == n.y - 1 ? l.shirtColor : l.skin;
            return l.sleeves ? l.shirtColor : l.skin;
        case ForeArmR:
        case ForeArmL:
            // The mask style also decides the arms: forearms take the shirt colour and hands the
            // trim, as long sleeves and gloves.
            if (l.head == HeadStyle::Mask) return l.shirtColor;
            return l.skin;
        case HandR:
        case HandL:
            if (l.head == HeadStyle::Mask) return l.trim;
            return l.skin;
        case ThighR:
        case ThighL:
            return l.pants;
        case ShinR:
        case ShinL:
            // Adding the part index to the salt tears the two shins differently: 11 + 10 = 21 on
            // the right and 11 + 13 = 24 on the left.
            if (l.shirt == ShirtStyle::Torn && CellHash(c, 11 + p) % 3 == 0) return l.skin;
            return l.pants;
        case FootR:
        case FootL:
            if (l.barefoot) return l.skin;
            return c.z == n.z - 1 ? Color(0.95f, 0.95f, 0.95f, 1.0f) : l.shoes;  // toe caps
        default:
            return l.skin;
    }
}

// The six colours every look sets, in the order of its fields.
void Dress(FighterLook& l, Color skin, Color shirt, Color trim, Color pants, Color shoes, Color hair) {
    // Both lists pair up by position and all the entries are colours, so a swapped pair compiles
    // and simply dresses the fighter wrongly. Eyes and mouth are not touched and keep the look's
    // defaults unless set separately.
    std::tie(l.skin, l.shirtColor, l.trim, l.pants, l.shoes, l.hair) = std::tie(skin, shirt, trim, pants, shoes, hair);
}

}  // namespace

// The table must follow the order of Part. The names also end up in mesh paths, from which file
// GUIDs are worked out, so renaming a part moves its mesh to a new file with a new GUID. An index
// out of range gives an empty string.
const char* PartName(Part part) {
    static const char* names[PartCount] = {"Hips",   "Torso",    "Head",  "UpperArmR", "ForeArmR",
                                           "HandR",  "UpperArmL", "ForeArmL", "HandL", "ThighR",
                                           "ShinR",  "FootR",    "ThighL", "ShinL",   "FootL"};
    return part >= 0 && part < PartCount ? names[part] : "";
}

// Proportions, eyes and mouth stay at the defaults, which makes this fighter 1.9 tall.
FighterLook PlayerLook() {
    FighterLook l;
    l.name = "PlayerFighter";
    l.head = HeadStyle::Hair;
    l.shirt = ShirtStyle::Stripe;
    Dress(l, Rgb(246, 200, 160), Rgb(32, 110, 235), Rgb(250, 250, 250),
             Rgb(34, 44, 78), Rgb(235, 60, 50), Rgb(92, 56, 30));
    return l;
}

// Each name becomes both the root object's name and a mesh folder, so two looks sharing a name
// would write over each other's meshes. By their leg, torso and head sizes the three stand 1.8,
// 1.9 and 2.0 tall.
std::vector<FighterLook> EnemyLooks() {
    std::vector<FighterLook> out;
    FighterLook brute;  // wide, bald, red vest
    brute.name = "EnemyBrute";
    brute.torsoWidth = 6;
    brute.torsoHeight = 5;
    brute.thigh = 3;
    brute.shin = 3;
    brute.headCell = 0.08f;
    brute.head = HeadStyle::Bald;
    brute.shirt = ShirtStyle::Plain;
    brute.sleeves = false;
    Dress(brute, Rgb(196, 128, 86), Rgb(220, 36, 36), Rgb(30, 30, 30),
                 Rgb(40, 40, 44), Rgb(60, 40, 25), Rgb(70, 40, 25));
    out.push_back(brute);

    FighterLook zombie;  // green, lanky, torn purple shirt
    zombie.name = "EnemyZombie";
    zombie.torsoWidth = 5;
    // One cell more than the default upper arm lowers the elbow, wrist and hand by 0.1; the
    // shoulder stays where it is.
    zombie.upperArm = 4;
    zombie.foreArm = 3;
    zombie.head = HeadStyle::Hair;
    zombie.shirt = ShirtStyle::Torn;
    zombie.barefoot = true;
    Dress(zombie, Rgb(120, 200, 90), Rgb(130, 60, 170), Rgb(80, 30, 110),
                  Rgb(120, 120, 130), Rgb(90, 90, 90), Rgb(40, 70, 30));
    zombie.eyes = Rgb(250, 230, 40);
    zombie.mouth = Rgb(40, 20, 20);
    out.push_back(zombie);

    FighterLook ninja;  // slim, tall, black with a yellow sash
    ninja.name = "EnemyNinja";
    ninja.torsoWidth = 4;
    ninja.torsoHeight = 5;
    ninja.thigh = 4;
    ninja.shin = 4;
    ninja.head = HeadStyle::Mask;
    ninja.shirt = ShirtStyle::Belt;
    Dress(ninja, Rgb(240, 196, 150), Rgb(28, 28, 34), Rgb(255, 200, 20),
                 Rgb(28, 28, 34), Rgb(28, 28, 34), Rgb(20, 20, 24));
    ninja.eyes = Rgb(20, 20, 24);
    out.push_back(ninja);
    return out;
}

// The tree is built in its standing pose with no part rotated, and the offsets between parts below
// depend on that. Only the meshes are written to files here; the returned pointers refer to live
// objects.
FighterBody BuildFighterBody(const FighterLook& look, ContentFiles& files,
                             const std::shared_ptr<engine::Material>& voxelMaterial) {
    FighterBody out;
    const std::array<PartSpec, PartCount> layout = Layout(look);
    out.root = GameObject::Create(look.name);
    out.ragdoll = GameObject::Create("Ragdoll", out.root->GetTransform());
    for (int i = 0; i < PartCount; ++i) {
        const Part p = static_cast<Part>(i);
        const PartSpec& plan = layout[i];
        FighterPart& part = out.parts[i];
        // One bit per part, so several parts can be combined in one mask: HandR has index 5 and
        // gets 32.
        part.partType = 1 << i;
        // Parts are siblings under the ragdoll and not nested by limb. Their local positions can
        // therefore be the centres from the plan, and the joints alone hold the limbs together.
        part.object = GameObject::Create(PartName(p), out.ragdoll->GetTransform());
        part.object->SetLayer(kRagdollLayer);
        part.object->GetTransform()->SetLocalPosition(plan.centre);

        const VoxelShape shape = VoxelShape::Box(plan.cells, plan.cell, [&](glm::ivec3 c, glm::ivec3 n) {
            return Paint(look, p, c, n);
        });
        const Vector3 extents = shape.Extents();
        part.body = part.object->AddComponent<engine::Rigidbody>();
        part.body->SetMass(plan.mass);
        part.body->SetDrag(0.1f);
        part.body->SetAngularDrag(1.0f);
        part.body->SetMaxAngularVelocity(14.0f);
        if (p == Hips) {
            // The hips stay upright and in the fight plane; the limbs swing freely around them.
            part.body->SetConstraints(engine::kFreezeRotation | engine::kFreezePositionX);
        }
        if (plan.shape == Shape::Capsule) {
            auto* capsule = part.object->AddComponent<engine::CapsuleCollider>();
            // Slightly thinner than the cubes it stands for: two cells of 0.1 give a width of 0.2
            // and a radius of 0.095. Taking the smaller of x and z keeps it inside the part on
            // both axes.
            capsule->SetRadius(std::min(extents.x, extents.z) * 0.5f * 0.95f);
            capsule->SetHeight(extents.y);
            capsule->SetDirection(1);
            capsule->SetMaterial(0.3f, 0.0f);
        } else {
            auto* box = part.object->AddComponent<engine::BoxCollider>();
            // The small shrink leaves a gap between the boxes of stacked parts; a torso 0.5 high
            // gets a collider of 0.49.
            box->SetSize(extents * 0.98f);
            box->SetMaterial(0.3f, 0.0f);
        }

        part.origin = GameObject::Create("Origin", part.object->GetTransform());
        part.origin->SetLayer(kRagdollLayer);
        // Mesh writes the file and returns the loaded copy, so a template saved from this tree
        // refers to the mesh by its file.
        const std::string meshPath = "Battle/Fighters/Meshes/" + look.name + "/" + PartName(p);
        part.origin->AddComponent<engine::MeshFilter>()->SetSharedMesh(
            files.Mesh(meshPath, *shape.BakeMesh(PartName(p))));
        part.origin->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(voxelMaterial);

        // The same shape a second time, as separate cubes. It starts inactive so that the baked
        // mesh and the cubes are not drawn on top of each other.
        part.voxels = GameObject::Create("Voxels", part.object->GetTransform());
        part.voxels->SetLayer(kRagdollLayer);
        auto* cubes = part.voxels->AddComponent<engine::InstancedCubes>();
        cubes->SetSharedMaterial(voxelMaterial);
        shape.FillCubes(*cubes);
        part.voxels->SetActive(false);
    }
    // Joints go on the child part and hold it to its parent at the pivot.
    for (int i = 0; i < PartCount; ++i) {
        // A separate pass, so every body exists before a joint connects to its parent, whatever
        // the order of Part.
        if (i == Hips) continue;
        const PartSpec& plan = layout[i];
        const JointSpec& j = plan.joint;
        FighterPart& part = out.parts[i];
        auto* joint = part.object->AddComponent<engine::ConfigurableJoint>();
        part.joint = joint;
        joint->SetConnectedBody(out.parts[j.parent].body);
        // The anchor is local to the part. For a default upper arm the pivot is at 1.48 and the
        // centre at 1.33, so it lies 0.15 above the centre. The subtraction is enough because
        // parts are created unrotated.
        joint->SetAnchor(plan.pivot - plan.centre);
        joint->SetAxis({1, 0, 0});
        joint->SetSecondaryAxis({0, 1, 0});
        joint->SetXMotion(engine::ConfigurableJointMotion::Locked);
        joint->SetYMotion(engine::ConfigurableJointMotion::Locked);
        joint->SetZMotion(engine::ConfigurableJointMotion::Locked);
        const auto motion = [](bool free) {
            return free ? engine::ConfigurableJointMotion::Limited : engine::ConfigurableJointMotion::Locked;
        };
        // An axis is free only within a real range. A thigh from -80 to 40 is limited, while a
        // shin with 0 and 0 is locked and its limits below have no effect.
        joint->SetAngularXMotion(motion(j.lowX != j.highX));
        joint->SetAngularYMotion(motion(j.y > 0));
        joint->SetAngularZMotion(motion(j.z > 0));
        joint->SetLowAngularXLimit({j.lowX, 0.0f});
        joint->SetHighAngularXLimit({j.highX, 0.0f});
        joint->SetAngularYLimit({j.y, 0.0f});
        joint->SetAngularZLimit({j.z, 0.0f});
        joint->SetAngularXLimitSpring({j.limitSpring, j.limitDamper});
        joint->SetAngularYZLimitSpring({j.limitSpring, j.limitDamper});
        // Shins and hands have neither spring nor damper and are locked on every axis, so they
        // keep the joint's own drive settings.
        if (j.driveSpring > 0 || j.driveDamper > 0) {
            engine::JointDrive drive;
            drive.positionSpring = j.driveSpring;
            drive.positionDamper = j.driveDamper;
            joint->SetAngularXDrive(drive);
            joint->SetAngularYZDrive(drive);
        }
    }

    const auto point = [](const char* name, engine::Transform* parent, Vector3 local) {
        GameObject* g = GameObject::Create(name, parent);
        g->GetTransform()->SetLocalPosition(local);
        return g->GetTransform();
    };
    out.center = point("Center", out.parts[Torso].object->GetTransform(), Vector3(0.0f));
    out.comPoint = point("COM", out.root->GetTransform(), layout[Torso].centre);
    // In front of the right hand, turned in so the tip crosses the body line, a little raised.
    const PartSpec& hand = layout[HandR];
    // Attached to the forearm, so the hand's position is converted to the forearm's space; the
    // locked wrist keeps the two together. By default the hand's centre is 0.25 below the
    // forearm's and the point lies 0.1 + 0.03 in front, giving (0, -0.25, 0.13).
    out.weaponPoint =
        point("WeaponPoint", out.parts[ForeArmR].object->GetTransform(),
              hand.centre + Vector3(0, 0, hand.cells.z * hand.cell * 0.5f + 0.03f) - layout[ForeArmR].centre);
    out.weaponPoint->SetLocalRotation(engine::quat::Euler(-10.0f, -25.0f, 0.0f));
    const PartSpec& head = layout[Head];
    // The top of the head when standing: 1.7 + 0.2 = 1.9 for the default look, which puts the info
    // point at 2.35.
    out.height = head.centre.y + head.cells.y * head.cell * 0.5f;
    // Above the head, clear of hair and hats.
    out.infoPoint = point("InfoPoint", out.root->GetTransform(), Vector3(0, out.height + 0.45f, 0));
    return out;
}

GameObject* BuildDummyWeapon(ContentFiles& files, const std::shared_ptr<engine::Material>& voxelMaterial) {
    // A foam bat: dark taped grip, bright body, a red band near the tip.
    constexpr float cell = 0.05f;
    // Sixteen cells of 0.05 along z make the bat 0.8 long. The grip takes the first 0.2 in rings
    // of alternating colour, and the red band lies between 0.6 and 0.7.
    const glm::ivec3 cells{2, 2, 16};
    const VoxelShape shape = VoxelShape::Box(cells, cell, [](glm::ivec3 c, glm::ivec3) {
        if (c.z < 4) return (c.z % 2 == 0) ? Rgb(40, 40, 46) : Rgb(70, 70, 80);
        if (c.z == 12 || c.z == 13) return Rgb(230, 40, 40);
        return Rgb(255, 196, 30);
    });
    GameObject* root = GameObject::Create("DummyWeapon");
    root->SetLayer(kRagdollLayer);
    auto* body = root->AddComponent<engine::Rigidbody>();
    body->SetMass(1.5f);
    body->SetDrag(0.1f);
    body->SetAngularDrag(1.0f);
    body->SetMaxAngularVelocity(14.0f);
    const Vector3 extents = shape.Extents();
    auto* box = root->AddComponent<engine::BoxCollider>();
    box->SetSize(extents);
    // The shape is centred on its own middle, so the collider, the mesh and the cubes are all
    // moved forward by half the length, 0.4. That leaves the root at the grip end, and the three
    // offsets must stay equal.
    box->SetCenter({0, 0, extents.z * 0.5f});
    box->SetMaterial(0.3f, 0.0f);
    GameObject* origin = GameObject::Create("Origin", root->GetTransform());
    origin->SetLayer(kRagdollLayer);
    origin->GetTransform()->SetLocalPosition({0, 0, extents.z * 0.5f});
    origin->AddComponent<engine::MeshFilter>()->SetSharedMesh(
        files.Mesh("Battle/Weapons/Meshes/DummyWeapon", *shape.BakeMesh("DummyWeapon")));
    origin->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(voxelMaterial);
    GameObject* voxels = GameObject::Create("Voxels", root->GetTransform());
    voxels->SetLayer(kRagdollLayer);
    voxels->GetTransform()->SetLocalPosition({0, 0, extents.z * 0.5f});
    auto* cubes = voxels->AddComponent<engine::InstancedCubes>();
    cubes->SetSharedMaterial(voxelMaterial);
    shape.FillCubes(*cubes);
    voxels->SetActive(false);
    return root;
}

}  // namespace content
