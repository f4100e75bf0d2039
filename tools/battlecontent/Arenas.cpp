/*
 * Turns a table of arena specs into scene objects, with floor, backdrop, rail and posts modelled
 * as coloured voxel boxes. BuildArena takes one spec, gets its geometry from the shape functions,
 * and MeshObject stores a baked mesh through ContentFiles and puts the loaded copy on a new
 * object. The objects made here hang below one root, and ArenaBuild holds plain pointers into that
 * tree, good only while the root lives. World x runs from the backdrop towards the camera, z along
 * the line between the fighters, and the floor's top is y = 0.
 */
#include "Arenas.h"

#include <cmath>

#include "ContentFiles.h"
#include "Fighters.h"
#include "Props.h"
#include "VoxelShape.h"
#include "engine/base/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/camera/CameraController.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

Color Rgb(int r, int g, int b) { return Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }

// Mixes two cell coordinates and a salt into a repeatable number, so a backdrop's irregular
// pattern is the same on every run. The arithmetic relies on unsigned wrap-around; the same
// overflow in int would be undefined.
unsigned Hash(int a, int b, unsigned salt) {
    unsigned h = (static_cast<unsigned>(a) * 73856093u) ^ (static_cast<unsigned>(b) * 19349663u) ^ (salt * 83492791u);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

Color Shade(const Color& c, float f) { return Color(c.r * f, c.g * f, c.b * f, c.a); }

// The renderer gets the mesh that the store loads back, so a template saved later can refer to the
// file. meshPath must differ between arenas, or a later one would overwrite the mesh of an earlier
// one.
GameObject* MeshObject(const std::string& name, engine::Transform* parent, const VoxelShape& shape,
                       const std::string& meshPath, ContentFiles& files,
                       const std::shared_ptr<engine::Material>& material) {
    GameObject* g = GameObject::Create(name, parent);
    g->AddComponent<engine::MeshFilter>()->SetSharedMesh(files.Mesh(meshPath, *shape.BakeMesh(name)));
    g->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return g;
}

// The slab the fighters stand on: checker tiles of 1 m on top, its rim in the edge colour.
VoxelShape FloorShape(const ArenaSpec& plan) {
    // Cells are 0.5 m, so a 3 m by 7 m floor becomes 6 by 14 cells, 2 high for a slab 1 m thick.
    // Rounding guards against a quotient just below a whole number, which a plain cast would cut
    // by one.
    const int nx = static_cast<int>(std::lround(plan.depth / 0.5f));
    const int nz = static_cast<int>(std::lround(plan.length / 0.5f));
    return VoxelShape::Box({nx, 2, nz}, 0.5f, [&](glm::ivec3 c, glm::ivec3 n) {
        const bool rim = c.x == 0 || c.x == n.x - 1 || c.z == 0 || c.z == n.z - 1;
        if (c.y == 0) return Shade(plan.edge, 0.7f);
        if (rim) return plan.edge;
        // Integer division groups cells in twos: cells 2 and 3 both give 1, so the colour changes
        // every second cell. Rim cells have already returned.
        return ((c.x / 2 + c.z / 2) % 2 == 0) ? plan.tileA : plan.tileB;
    });
}

VoxelShape BackdropShape(const ArenaSpec& plan) {
    // Runs 3 m past each end of the floor: a 7 m arena gets 13 m, or 26 cells. Nine cells give the
    // 4.5 m height that BuildArena uses to place the backdrop, so change both together.
    const int nz = static_cast<int>(std::lround((plan.length + 6.0f) / 0.5f));
    const int ny = 9;
    return VoxelShape::Box({1, ny, nz}, 0.5f, [&](glm::ivec3 c, glm::ivec3) -> Color {
        switch (plan.backdrop) {
            case Backdrop::Fence:
                // Planks with a dark rail, tops cut to points.
                if (c.y == ny - 1 && c.z % 2 == 1) return Color::clear;
                if (c.y == 2 || c.y == 6) return Shade(plan.wallB, 0.8f);
                return (c.z % 2 == 0) ? plan.wallA : plan.wallB;
            case Backdrop::Trees: {
                // Trunks every 3 m under a ragged canopy.
                const int crown = 4 + static_cast<int>(Hash(c.z, 1, 5) % 3);
                // The crown starts at row 4, 5 or 6 and is three rows thick, so the highest just
                // reaches row 8, the top of the box. With a crown at 4, rows 4 to 6 are leaves and
                // 7 and 8 stay clear.
                if (c.y >= crown) return (c.y > crown + 2) ? Color::clear : ((Hash(c.z, c.y, 3) % 3) ? plan.wallA : plan.wallB);
                return (c.z % 6 == 2) ? Rgb(110, 70, 40) : Color::clear;
            }
            case Backdrop::Rocks: {
                // Halving z gives columns the same height in pairs, so the ridge steps every
                // metre. The top row lies between 3 and 7, which leaves row 8 clear everywhere.
                const int top = 3 + static_cast<int>(Hash(c.z / 2, 0, 9) % 5);
                if (c.y > top) return Color::clear;
                return (Hash(c.z, c.y, 4) % 4 == 0) ? plan.wallB : plan.wallA;
            }
            case Backdrop::Wall:
            default: {
                // Bricks two cells long, rows offset by one.
                const bool mortar = ((c.z + (c.y % 2)) % 2 == 0) && (Hash(c.z, c.y, 2) % 3 == 0);
                if (c.y == ny - 1) return Shade(plan.wallB, 0.85f);
                return mortar ? plan.wallB : plan.wallA;
            }
        }
    });
}

// A low fence across the floor's end, planks in the backdrop's tones.
VoxelShape RailShape(const ArenaSpec& plan) {
    const int nx = static_cast<int>(std::lround(plan.depth / 0.5f));
    return VoxelShape::Box({nx, 3, 1}, 0.5f, [&](glm::ivec3 c, glm::ivec3 n) {
        if (c.y == n.y - 1) return Shade(plan.wallB, 0.8f);
        return (c.x % 2 == 0) ? plan.wallA : plan.wallB;
    });
}

VoxelShape PostShape() {
    // Twelve cells of 10 cm make a post 1.2 m tall; halving y yields six bands of 20 cm, red at
    // the foot because band 0 is even.
    return VoxelShape::Box({2, 12, 2}, 0.1f, [](glm::ivec3 c, glm::ivec3) {
        return (c.y / 2) % 2 ? Rgb(240, 240, 240) : Rgb(230, 40, 40);
    });
}

}  // namespace

// WriteArenas numbers the arenas as it walks this list, so the order carries meaning. Names become
// template and mesh folder names and must be unique and match the level lists in WriteLocations.
// The enemy number must be a valid index into EnemyLooks; start health climbs by 10 a level from
// 20 to 90.
std::vector<ArenaSpec> ArenaSpecs() {
    std::vector<ArenaSpec> out;
    const auto add = [&](std::string name, float length, Color a, Color b, Color edge, Color wa, Color wb,
                         Backdrop back, int props, int enemy, float health) {
        ArenaSpec s;
        s.name = std::move(name);
        s.length = length;
        s.tileA = a;
        s.tileB = b;
        s.edge = edge;
        s.wallA = wa;
        s.wallB = wb;
        s.backdrop = back;
        s.props = props;
        s.enemyLook = enemy;
        s.enemyHealth = health;
        out.push_back(s);
    };
    // Tutorial: a warm dojo, short and safe.
    add("Level01", 7.0f, Rgb(232, 204, 150), Rgb(214, 180, 124), Rgb(120, 78, 44), Rgb(244, 236, 214),
        Rgb(96, 60, 36), Backdrop::Fence, 0, 0, 20.0f);
    // Nobody is shoved off behind the first level's player: without the rail an idle player and the
    // charging enemy drop off that end together, and the later fall turned the loss into a win.
    out.back().nearRail = true;
    add("Level02", 7.0f, Rgb(232, 204, 150), Rgb(214, 180, 124), Rgb(120, 78, 44), Rgb(244, 236, 214),
        Rgb(96, 60, 36), Backdrop::Fence, 2, 1, 30.0f);
    // Rooftop: grey concrete, brick wall, hazard rim.
    add("Level03", 8.0f, Rgb(176, 180, 188), Rgb(150, 154, 164), Rgb(236, 190, 30), Rgb(170, 84, 64),
        Rgb(128, 60, 46), Backdrop::Wall, 2, 2, 40.0f);
    add("Level04", 6.0f, Rgb(176, 180, 188), Rgb(150, 154, 164), Rgb(236, 190, 30), Rgb(170, 84, 64),
        Rgb(128, 60, 46), Backdrop::Wall, 3, 0, 50.0f);
    // Jungle: grass tiles under trees.
    add("Level05", 9.0f, Rgb(132, 200, 92), Rgb(112, 178, 76), Rgb(110, 76, 44), Rgb(46, 130, 60),
        Rgb(30, 96, 44), Backdrop::Trees, 1, 1, 60.0f);
    add("Level06", 7.0f, Rgb(132, 200, 92), Rgb(112, 178, 76), Rgb(110, 76, 44), Rgb(46, 130, 60),
        Rgb(30, 96, 44), Backdrop::Trees, 2, 2, 70.0f);
    // Ice: pale tiles before a rock ridge.
    add("Level07", 8.0f, Rgb(226, 240, 250), Rgb(196, 222, 240), Rgb(90, 130, 170), Rgb(120, 130, 150),
        Rgb(90, 98, 116), Backdrop::Rocks, 1, 0, 80.0f);
    add("Level08", 6.5f, Rgb(226, 240, 250), Rgb(196, 222, 240), Rgb(90, 130, 170), Rgb(120, 130, 150),
        Rgb(90, 98, 116), Backdrop::Rocks, 2, 2, 90.0f);
    return out;
}

ArenaBuild BuildArena(const ArenaSpec& plan, ContentFiles& files, const std::shared_ptr<engine::Material>& voxelMaterial) {
    ArenaBuild out;
    const std::string meshes = "Battle/Levels/Meshes/" + plan.name + "/";
    out.root = GameObject::Create(plan.name);
    engine::Transform* root = out.root->GetTransform();

    // ---- ground and dressing
    GameObject* environment = GameObject::Create("Environment", root);
    GameObject* floor = MeshObject("Floor", environment->GetTransform(), FloorShape(plan), meshes + "Floor", files,
                                   voxelMaterial);
    // The collider is 1 m high, so lowering the slab by half a metre puts the walking surface at y
    // = 0, the height of the spawn points.
    floor->GetTransform()->SetLocalPosition({0, -0.5f, 0});
    auto* floorCollider = floor->AddComponent<engine::BoxCollider>();
    floorCollider->SetSize({plan.depth, 1.0f, plan.length});
    floorCollider->SetMaterial(0.3f, 0.0f);

    GameObject* backdrop = MeshObject("Backdrop", environment->GetTransform(), BackdropShape(plan),
                                      meshes + "Backdrop", files, voxelMaterial);
    // For a 3 m deep floor x is -2.25; the backdrop is 0.5 m thick, so its front face stands 0.5 m
    // behind the floor's edge at -1.5. The foot sinks to y = -1, level with the slab's underside.
    backdrop->GetTransform()->SetLocalPosition({-plan.depth * 0.5f - 0.75f, 4.5f * 0.5f - 1.0f, 0});

    const std::shared_ptr<engine::Mesh> post = files.Mesh(meshes + "Post", *PostShape().BakeMesh("Post"));
    for (int side = 0; side < 2; ++side) {
        GameObject* g = GameObject::Create(side == 0 ? "EdgePostNear" : "EdgePostFar", environment->GetTransform());
        g->GetTransform()->SetLocalPosition({-plan.depth * 0.5f + 0.2f, 0.6f, (side == 0 ? -1.0f : 1.0f) * (plan.length * 0.5f - 0.2f)});
        g->AddComponent<engine::MeshFilter>()->SetSharedMesh(post);
        g->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(voxelMaterial);
    }
    if (plan.nearRail) {
        GameObject* rail = MeshObject("RailNear", environment->GetTransform(), RailShape(plan), meshes + "RailNear",
                                      files, voxelMaterial);
        // On a 7 m floor this is z = -3.25, so the outer face of the 0.5 m thick rail is flush
        // with the end at -3.5.
        rail->GetTransform()->SetLocalPosition({0, 0.75f, -plan.length * 0.5f + 0.25f});
        auto* railCollider = rail->AddComponent<engine::BoxCollider>();
        railCollider->SetSize({plan.depth, 1.5f, 0.5f});
        railCollider->SetMaterial(0.3f, 0.0f);
    }
    PlaceProps(plan, environment->GetTransform(), files, voxelMaterial);

    // ---- the drop: whoever falls off the floor lands in the death zone
    out.deathZone = GameObject::Create("DeathZone", root);
    out.deathZone->SetLayer(kTriggerLayer);
    out.deathZone->GetTransform()->SetLocalPosition({0, -4.5f, 0});
    auto* zone = out.deathZone->AddComponent<engine::BoxCollider>();
    // The zone reaches from y = -7.5 to -1.5, half a metre under the slab, so standing on the
    // floor does not touch it. It extends 10 m past each side and 20 m past each end to catch
    // bodies thrown outwards.
    zone->SetSize({plan.depth + 20.0f, 6.0f, plan.length + 40.0f});
    zone->SetIsTrigger(true);

    // ---- spawn points and roots
    const auto point = [&](const char* name, Vector3 p, float yaw = 0.0f) {
        GameObject* g = GameObject::Create(name, root);
        g->GetTransform()->SetLocalPosition(p);
        g->GetTransform()->SetLocalEulerAngles({0, yaw, 0});
        return g->GetTransform();
    };
    out.playerSpawn = point("PlayerSpawn", {0, 0, -plan.spawnDistance * 0.5f});
    // With the default distance of 2.6 m the fighters start at z = -1.3 and 1.3; the half turn
    // makes the enemy face the player.
    out.enemySpawn = point("EnemySpawn", {0, 0, plan.spawnDistance * 0.5f}, 180.0f);
    out.cameraStartPoint = point("CameraStartPoint", {0, 0, 0});
    out.spawnRoot = point("SpawnRoot", {0, 0, 0});
    out.finishSpawnRoot = point("FinishSpawnRoot", {0, 0, 0});

    // ---- camera rig: "Menu" frames both fighters from the side, a little from the front, "Game"
    // follows the player with the enemy ahead of it, straight along -x; screen right is world +z.
    GameObject* rig = GameObject::Create("CameraRig", root);
    // Same position and angles as the Menu preset below, whose default target sits at the origin,
    // so the rig starts in the pose that preset asks for. Change both together.
    rig->GetTransform()->SetLocalPosition({11.3f, 3.6f, 2.0f});
    rig->GetTransform()->SetLocalEulerAngles({13.0f, -100.0f, 0});
    GameObject* cam = GameObject::Create("MainCamera", rig->GetTransform());
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->SetFieldOfView(40.0f);
    camera->SetNearClipPlane(0.3f);
    camera->SetFarClipPlane(120.0f);
    out.cameraRig = rig->AddComponent<Quorvin::CameraController>();
    out.cameraRig->defaultCameraType = Quorvin::CameraTypes::Menu;
    out.cameraRig->defaultTarget = out.cameraStartPoint;
    out.cameraRig->currentCamera = camera;
    Quorvin::CameraInfo menu;
    menu.Type = Quorvin::CameraTypes::Menu;
    menu.PositionOffset = {11.3f, 3.6f, 2.0f};
    menu.Angle = {13.0f, -100.0f, 0.0f};
    menu.FollowSpeed = 5.0f;
    menu.LookSpeed = 5.0f;
    menu.switchDuration = 0.6f;
    // The Game preset's z offset is half the spawn distance: the player starts at z = -1.3, and
    // adding 1.3 puts the camera at 0, midway between the fighters.
    Quorvin::CameraInfo game;
    game.Type = Quorvin::CameraTypes::Game;
    // Straight from the side, over the midpoint of the spawns: both fighters at one depth, so
    // the pair sits in the middle of a portrait screen.
    game.PositionOffset = {11.3f, 2.4f, plan.spawnDistance * 0.5f};
    game.Angle = {13.0f, -90.0f, 0.0f};
    game.FollowSpeed = 3.0f;
    game.LookSpeed = 5.0f;
    game.switchDuration = 0.8f;
    out.cameraRig->cameraInfos = {menu, game};

    // ---- light: from above, over the camera's shoulder
    GameObject* sun = GameObject::Create("Directional Light", root);
    sun->GetTransform()->SetRotation(engine::quat::LookRotation(Vector3(-0.55f, -0.75f, 0.35f)));
    auto* light = sun->AddComponent<engine::Light>();
    light->SetColor({1.0f, 0.97f, 0.9f, 1.0f});
    light->SetIntensity(0.85f);
    return out;
}

}  // namespace content
