#pragma once
// Arena level templates: a tiled floor over a drop with a death zone below, a backdrop wall,
// spawn points for the player and the enemy, a camera rig with the "Menu" and "Game" presets and
// a light. Arenas differ in length, colours and props; each names the enemy it holds.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/MathTypes.h"

namespace engine {
class GameObject;
class Material;
class Transform;
}  // namespace engine

namespace Quorvin {
class CameraController;
}

namespace content {

class ContentFiles;

enum class Backdrop { Wall, Fence, Trees, Rocks };

struct ArenaSpec {
    std::string name;             // template name, "Level01"
    float length = 8.0f;          // floor along z, metres
    float depth = 3.0f;           // floor along x, metres
    float spawnDistance = 2.6f;   // between the fighters' spawn points
    engine::Color tileA, tileB;   // checker tiles of the floor
    engine::Color edge;           // the floor's rim
    engine::Color wallA, wallB;   // the backdrop's two tones
    Backdrop backdrop = Backdrop::Wall;
    int props = 0;                // unused: breakable props come from the table in Props.cpp
    int enemyLook = 0;            // index into the enemy looks
    float enemyHealth = 20.0f;    // the level's enemy start health
    bool nearRail = false;        // a rail closes the player's end of the floor
    std::string levelType = "Normal";
};

// Every level of the locations asset, in play order.
std::vector<ArenaSpec> ArenaSpecs();

struct ArenaBuild {
    engine::GameObject* root = nullptr;
    engine::Transform* playerSpawn = nullptr;
    engine::Transform* enemySpawn = nullptr;
    engine::Transform* cameraStartPoint = nullptr;
    engine::Transform* spawnRoot = nullptr;
    engine::Transform* finishSpawnRoot = nullptr;
    engine::GameObject* deathZone = nullptr;
    Quorvin::CameraController* cameraRig = nullptr;
};

// Builds the arena's objects and writes its meshes under "Battle/Levels/Meshes/<name>/".
ArenaBuild BuildArena(const ArenaSpec& plan, ContentFiles& files,
                      const std::shared_ptr<engine::Material>& voxelMaterial);

}  // namespace content
