#pragma once
// The breakable voxel bodies of the fighters and the break particle of the arenas: each body part's
// intact view (its Origin mesh), its voxel view (the Voxels cube batch with every cube's
// neighbours baked) and the part's break rules, and the pooled burst in which removed cubes fly.
#include <memory>
#include <string>

#include "Fighters.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace Quorvin {
class CharacterBase;
class CollisionRoot;
}  // namespace Quorvin

namespace content {

inline constexpr const char* kVoxelBreakPath = "Battle/Effects/VoxelBreak";

// Adds the views and the part components of a fighter's body to `root` (the fighter's body
// root); parts are listed in part order and the hips, torso and head are its main parts.
void WireVoxelBody(FighterBody& body, Quorvin::CollisionRoot* root, Quorvin::CharacterBase* character);

// The break burst: world-space cubes thrown along the hit, falling and bouncing on the floor.
engine::GameObject* BuildVoxelBreakParticle(const std::shared_ptr<engine::Material>& voxelMaterial);

}  // namespace content
