/*
 * Writes the breakable props to asset files once, then places them, along with spike strips, in
 * each arena. WriteProps turns each PropKind into an intact mesh and a template of loose chunks,
 * and keeps the loaded results behind Written() and the crash sound behind CrashSound().
 * PlaceProps reads both, so it must run after WriteProps has succeeded. The shape functions paint
 * voxel grids, and LookOf pairs each grid with the mass, chunk size and breaking values that both
 * steps use.
 */
#include "Props.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Arenas.h"
#include "BattleContent.h"
#include "ContentFiles.h"
#include "Fighters.h"
#include "VoxelShape.h"
#include "engine/assets/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/BreakableObject.h"
#include "game/battle/DeathTrigger.h"
#include "game/core/audio/AudioSystemUnit.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

Color Rgb(int r, int g, int b) { return Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }
Color Shade(const Color& c, float f) { return Color(c.r * f, c.g * f, c.b * f, c.a); }

// A new kind needs a case in LookOf, which otherwise hands back the crate, and a place in the list
// WriteProps loops over.
enum class PropKind { Crate, Barrel, Pillar };

struct PropLook {
    const char* name;
    VoxelShape shape;
    int chunk;          // cells per fragment edge
    float mass;         // kg of the whole prop
    float durability;   // contact speed it takes, m/s
    float explosiveForce;
};

VoxelShape CrateShape() {
    const Color wood = Rgb(190, 134, 72);
    return VoxelShape::Box({5, 5, 5}, 0.1f, [&](glm::ivec3 c, glm::ivec3 n) {
        // Counts the outer faces a cell lies on: (0, 0, 2) touches two and gets the dark edge
        // colour, (0, 2, 2) touches one and stays plain wood.
        int edges = (c.x == 0 || c.x == n.x - 1) + (c.y == 0 || c.y == n.y - 1) + (c.z == 0 || c.z == n.z - 1);
        return edges >= 2 ? Shade(wood, 0.6f) : wood;
    });
}

VoxelShape BarrelShape() {
    // A round barrel: cells inside a circle, two dark hoops, a lighter lid.
    return VoxelShape::Box({5, 7, 5}, 0.1f, [](glm::ivec3 c, glm::ivec3 n) -> Color {
        const float dx = static_cast<float>(c.x) - (n.x - 1) * 0.5f;
        const float dz = static_cast<float>(c.z) - (n.z - 1) * 0.5f;
        // Offsets run from -2 to 2, so (2, 1) gives 5 and stays while the corner (2, 2) gives 8
        // and is cut, leaving 21 of 25 cells per layer.
        if (dx * dx + dz * dz > 5.3f) return Color::clear;
        if (c.y == n.y - 1) return Rgb(60, 150, 210);
        if (c.y == 1 || c.y == n.y - 2) return Rgb(40, 50, 70);
        return Rgb(30, 110, 180);
    });
}

VoxelShape PillarShape() {
    // A stone pillar with a wider foot and cap.
    return VoxelShape::Box({4, 14, 4}, 0.1f, [](glm::ivec3 c, glm::ivec3 n) -> Color {
        const bool rim = c.x == 0 || c.x == n.x - 1 || c.z == 0 || c.z == n.z - 1;
        const bool capOrFoot = c.y <= 1 || c.y >= n.y - 2;
        // On the rim of a 4 by 4 layer, x + z divides by 3 only at the four corners, so the shaft
        // loses its corner columns and keeps 12 cells per layer.
        if (rim && !capOrFoot && ((c.x + c.z) % 3 == 0)) return Color::clear;  // fluting
        return capOrFoot ? Rgb(200, 196, 186) : ((c.y % 4 == 0) ? Rgb(170, 166, 158) : Rgb(186, 182, 172));
    });
}

PropLook LookOf(PropKind kind) {
    switch (kind) {
        case PropKind::Barrel: return {"Barrel", BarrelShape(), 3, 4.0f, 4.0f, 120.0f};
        case PropKind::Pillar: return {"Pillar", PillarShape(), 4, 8.0f, 6.0f, 160.0f};
        case PropKind::Crate:
        default: return {"Crate", CrateShape(), 3, 3.0f, 3.5f, 120.0f};
    }
}

// What WriteProps made, for the arenas that follow.
struct PropAssets {
    std::shared_ptr<engine::Mesh> mesh;
    engine::Transform* fragments = nullptr;
};
// Lives for the whole run, so each later PlaceProps call finds what WriteProps stored. Indexing a
// kind that was not written would insert an entry with null mesh and fragments.
std::map<PropKind, PropAssets>& Written() {
    static std::map<PropKind, PropAssets> written;
    return written;
}
Quorvin::AudioSystemUnit*& CrashSound() {
    static Quorvin::AudioSystemUnit* sound = nullptr;
    return sound;
}

std::string Folder() { return std::string(kBattleFolder) + "/Props/"; }

// The fragments template: the shape cut into cubes of `chunk` cells, each a body of its own.
GameObject* BuildFragments(const PropLook& look, ContentFiles& files,
                           const std::shared_ptr<engine::Material>& material) {
    GameObject* root = GameObject::Create(std::string(look.name) + "Fragments");
    GameObject* pieces = GameObject::Create("fragments", root->GetTransform());
    const glm::ivec3 n = look.shape.size;
    const int k = look.chunk;
    const float cell = look.shape.cellSize;
    int index = 0;
    // Mass is spread evenly over the filled cells: a crate's 3 kg over 125 cells is 0.024 kg each,
    // so a 27-cell piece weighs 0.648 kg. The max avoids dividing by zero for an empty shape.
    const float pieceMass = look.mass / static_cast<float>(std::max<std::size_t>(1, look.shape.cubes.size()));
    for (int by = 0; by < n.y; by += k)
        for (int bz = 0; bz < n.z; bz += k)
            for (int bx = 0; bx < n.x; bx += k) {
                const glm::ivec3 from{bx, by, bz};
                // The last chunk on an axis is cut to what is left: 5 cells in steps of 3 give
                // chunks of 3 and 2, so a crate breaks into 8 pieces.
                const glm::ivec3 size = glm::min(glm::ivec3(k), n - from);
                VoxelShape piece;
                piece.size = size;
                piece.cellSize = cell;
                // Cells are moved to the piece's own grid, because BakeMesh centres a mesh on the
                // grid it is given.
                for (const VoxelCube& c : look.shape.cubes)
                    if (glm::all(glm::greaterThanEqual(c.cell, from)) && glm::all(glm::lessThan(c.cell, from + size)))
                        piece.cubes.push_back({c.cell - from, c.color});
                if (piece.cubes.empty()) continue;
                const std::string name = "Piece" + std::to_string(++index);
                GameObject* g = GameObject::Create(name, pieces->GetTransform());
                // The chunk's centre in the prop's grid, which is centred on the prop's origin.
                const Vector3 centre = (Vector3(from) + Vector3(size) * 0.5f - Vector3(n) * 0.5f) * cell;
                // Puts the piece back where it sat in the whole prop. Along one axis of a crate
                // the chunk centres are (0 + 1.5 - 2.5) * 0.1 = -0.1 and (3 + 1 - 2.5) * 0.1 =
                // 0.15.
                g->GetTransform()->SetLocalPosition(centre);
                g->AddComponent<engine::MeshFilter>()->SetSharedMesh(
                    files.Mesh(Folder() + "Meshes/" + look.name + "/" + name, *piece.BakeMesh(name)));
                g->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
                // Boxes a tenth smaller than the pieces keep neighbours from touching at the
                // start, when they sit edge to edge.
                g->AddComponent<engine::BoxCollider>()->SetSize(piece.Extents() * 0.9f);
                auto* body = g->AddComponent<engine::Rigidbody>();
                body->SetMass(std::max(0.05f, pieceMass * static_cast<float>(piece.cubes.size())));
                body->SetDrag(0.2f);
                body->SetAngularDrag(0.5f);
            }
    return root;
}

struct PropPlace {
    PropKind kind;
    float z;       // along the floor, metres from its middle
    bool onLine;   // on the fight line (x = 0) rather than along the backdrop
};

struct ArenaDressing {
    std::vector<PropPlace> props;
    int spikes = 0;  // -1: at the near end, 1: at the far end, 2: both, 0: none
};

// Each arena's props and hazards; the tutorial stays clear of hazards.
ArenaDressing DressingFor(const std::string& arena) {
    using K = PropKind;
    static const std::map<std::string, ArenaDressing> table = {
        {"Level01", {{{K::Crate, -2.2f, false}}, 0}},
        {"Level02", {{{K::Crate, -2.4f, false}, {K::Crate, 2.3f, false}, {K::Barrel, 2.9f, true}}, 0}},
        {"Level03", {{{K::Barrel, -3.2f, true}, {K::Crate, -2.0f, false}, {K::Crate, 2.6f, false}}, 1}},
        {"Level04", {{{K::Pillar, -2.4f, false}, {K::Pillar, 2.4f, false}, {K::Crate, 2.5f, true}}, 0}},
        {"Level05", {{{K::Barrel, -3.8f, true}, {K::Barrel, 3.8f, true}, {K::Crate, 1.8f, false}}, -1}},
        {"Level06", {{{K::Crate, -2.8f, true}, {K::Pillar, 2.2f, false}}, 1}},
        {"Level07", {{{K::Pillar, -2.6f, false}, {K::Pillar, 2.6f, false}, {K::Barrel, 3.4f, true}}, 2}},
        {"Level08", {{{K::Crate, -2.9f, true}, {K::Barrel, 2.9f, true}, {K::Crate, -1.9f, false}}, -1}},
    };
    const auto it = table.find(arena);
    return it == table.end() ? ArenaDressing{} : it->second;
}

// A solid base row carries two-cube spikes on even x and z. Ten cells across gives five spikes in
// each of two rows.
VoxelShape SpikeShape(int cellsAcross) {
    return VoxelShape::Box({cellsAcross, 3, 4}, 0.1f, [](glm::ivec3 c, glm::ivec3) -> Color {
        if (c.y == 0) return Rgb(70, 70, 78);
        const bool tip = (c.x % 2 == 0) && (c.z % 2 == 0);
        if (!tip) return Color::clear;
        return c.y == 2 ? Rgb(230, 230, 236) : Rgb(170, 30, 30);
    });
}

}  // namespace

bool WriteProps(ContentFiles& files, const std::shared_ptr<engine::Material>& voxelMaterial) {
    nlohmann::json crash = {{"$type", "AudioSystemUnit"}, {"Clips", {{{"$path", "Sounds/Crash"}}}}, {"IsSaveStop", false}};
    if (!files.DataAssetJson(crash, std::string(kBattleFolder) + "/Sounds/Crash")) return false;
    CrashSound() = engine::Resources::Load<Quorvin::AudioSystemUnit>(std::string(kBattleFolder) + "/Sounds/Crash");
    for (PropKind kind : {PropKind::Crate, PropKind::Barrel, PropKind::Pillar}) {
        const PropLook look = LookOf(kind);
        PropAssets assets;
        assets.mesh = files.Mesh(Folder() + "Meshes/" + look.name + "/Intact", *look.shape.BakeMesh(look.name));
        GameObject* fragments = BuildFragments(look, files, voxelMaterial);
        const std::string path = Folder() + look.name + "Fragments";
        const bool ok = files.Template(fragments, path);
        // The scene copy is needed only for writing, so it goes before the check and is removed on
        // failure too.
        engine::Object::DestroyImmediate(fragments);
        if (!ok) return false;
        assets.fragments = engine::Resources::Load<engine::Transform>(path);
        if (!assets.fragments || !assets.mesh) return false;
        Written()[kind] = assets;
    }
    return true;
}

void PlaceProps(const ArenaSpec& plan, engine::Transform* environment, ContentFiles& files,
                const std::shared_ptr<engine::Material>& voxelMaterial) {
    const ArenaDressing dressing = DressingFor(plan.name);
    int count = 0;
    for (const PropPlace& place : dressing.props) {
        const PropLook look = LookOf(place.kind);
        const PropAssets& assets = Written()[place.kind];
        const Vector3 extents = look.shape.Extents();
        // Farthest z at which the prop plus 5 cm still fits: a 6 m floor and a prop 0.5 m deep
        // give 3 - 0.25 - 0.05 = 2.7, so a place at -2.9 moves to -2.7. The floor must be at least
        // 10 cm longer than the prop, as std::clamp needs its low bound not above the high one.
        const float half = plan.length * 0.5f - extents.z * 0.5f - 0.05f;
        const float z = std::clamp(place.z, -half, half);
        GameObject* root = GameObject::Create(std::string(look.name) + std::to_string(++count), environment);
        root->SetLayer(kBreakableLayer);
        // Half the height lifts the centred prop so that it stands on y = 0. Props off the fight
        // line stand 0.45 m in from the -x edge.
        root->GetTransform()->SetLocalPosition({place.onLine ? 0.0f : -plan.depth * 0.5f + 0.45f, extents.y * 0.5f, z});
        // A fixed turn between -15 and 14 degrees taken from the running count, so each write
        // gives the same arena: the first three props get -8, -1 and 6.
        root->GetTransform()->SetLocalEulerAngles({0, static_cast<float>((count * 37) % 30) - 15.0f, 0});
        root->AddComponent<engine::BoxCollider>()->SetSize(extents);
        auto* body = root->AddComponent<engine::Rigidbody>();
        body->SetMass(look.mass);
        body->SetAngularDrag(0.5f);
        GameObject* intact = GameObject::Create("object", root->GetTransform());
        intact->SetLayer(kBreakableLayer);
        intact->AddComponent<engine::MeshFilter>()->SetSharedMesh(assets.mesh);
        intact->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(voxelMaterial);
        auto* prop = root->AddComponent<Quorvin::BreakableObjects::BreakableObject>();
        prop->fragments = assets.fragments;
        prop->durability = look.durability;
        prop->explosiveForce = look.explosiveForce;
        prop->breakSound = CrashSound();
        prop->breakMulticallInfo = Quorvin::MulticallInfo{"prop_break", 0.1f};
        prop->breakImpact = TapticPlugin::ImpactFeedback::Light;
    }

    // Spike strips near the floor's ends: a touch is as deadly as the drop.
    const int cellsAcross = static_cast<int>(std::lround(plan.depth / 0.1f));
    for (int side : {-1, 1}) {
        const bool here = dressing.spikes == 2 || dressing.spikes == side;
        if (!here) continue;
        const VoxelShape shape = SpikeShape(cellsAcross);
        GameObject* g = GameObject::Create(side < 0 ? "SpikesNear" : "SpikesFar", environment);
        g->SetLayer(kTriggerLayer);
        // The strip is four cells, 0.4 m, deep, so centred here it covers 0.25 to 0.65 m from the
        // floor's end.
        g->GetTransform()->SetLocalPosition({0, shape.Extents().y * 0.5f, side * (plan.length * 0.5f - 0.45f)});
        // The path names the arena but not the end, so with spikes at both ends the same shape is
        // written twice under one name.
        g->AddComponent<engine::MeshFilter>()->SetSharedMesh(
            files.Mesh(Folder() + "Meshes/Spikes/" + plan.name, *shape.BakeMesh("Spikes")));
        g->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(voxelMaterial);
        auto* zone = g->AddComponent<engine::BoxCollider>();
        zone->SetSize(shape.Extents());
        // A trigger reports the overlap without blocking, so a fighter enters the strip instead of
        // standing on it.
        zone->SetIsTrigger(true);
        g->AddComponent<Quorvin::DeathTrigger>();
    }
}

}  // namespace content
