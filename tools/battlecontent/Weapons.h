#pragma once
// The armoury: the knife, the tube and three guns (rifle, minigun, shotgun) as voxel figures with
// their bullets, each with a weapon asset and a bare model for pick-ups; the pick-up template;
// and the table of which arena offers which weapon at the start and which pick-ups lie on its
// floor.
#include <memory>
#include <vector>

namespace engine {
class Material;
class Transform;
}  // namespace engine

namespace Quorvin {
class WeaponSettings;
}

namespace content {

class ContentFiles;
struct ArenaSpec;

struct Armoury {
    Quorvin::WeaponSettings* knife = nullptr;
    Quorvin::WeaponSettings* tube = nullptr;
    Quorvin::WeaponSettings* rifle = nullptr;
    Quorvin::WeaponSettings* minigun = nullptr;
    Quorvin::WeaponSettings* shotgun = nullptr;
};

bool WriteArmoury(ContentFiles& files, const std::shared_ptr<engine::Material>& voxelMaterial, Armoury& out);

// The weapon the arena offers both fighters at the start: `fallback` (the dummy weapon) unless
// the arena is one of those fought for pick-ups, which offer none.
Quorvin::WeaponSettings* ArenaWeapon(const ArenaSpec& plan, const Armoury& armoury, Quorvin::WeaponSettings* fallback);

// Places the arena's pick-ups on the fight line under `root`.
void PlacePickUps(const ArenaSpec& plan, engine::Transform* root, const Armoury& armoury);

}  // namespace content
