/*
 * Translates between layer names, numbers and masks through the engine, assigns layers down an
 * object tree and drops transforms onto ground. LayerInfo resolves its number and mask through the
 * same lookups once, at construction.
 */
#include "game/core/utils/LayerUtills.h"

#include "engine/object/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace Quorvin {

int LayerUtills::GetLayer(std::string_view name) {
    return engine::LayerMask::NameToLayer(name);
}

std::string LayerUtills::GetLayer(int layer) {
    return engine::LayerMask::LayerToName(layer);
}

int LayerUtills::GetLayerMask(std::string_view name) {
    return engine::LayerMask::GetMask({name});
}

int LayerUtills::GetLayerMask(const std::vector<std::string>& names) {
    // An empty list gives 0, a mask with no bits set.
    int mask = 0;
    for (const auto& name : names)
        mask |= GetLayerMask(name);
    return mask;
}

void LayerUtills::SetLayerRecursively(engine::GameObject* object, int layer) {
    if (!object) return;
    object->SetLayer(layer);
    for (const auto& child : object->Children())
        SetLayerRecursively(child.get(), layer);
}

bool LayerUtills::Contains(int mask, int layer) {
    // Shifting a 32-bit value by 32 or more is undefined, so the remainder keeps the shift within
    // 0 to 31.
    const unsigned bit = static_cast<unsigned>(layer) % 32u;
    return (static_cast<unsigned>(mask) & (1u << bit)) != 0;
}

void LayerUtills::LocateToNearestLayer(engine::Transform* transform, const engine::Vector3& point, int mask) {
    if (!transform) return;
    engine::RaycastHit hit;
    // Starting 1 unit up lets a point at -0.5 still hit ground at 0.
    if (engine::Physics::Raycast(point + engine::Vector3(0, 1, 0), engine::Vector3(0, -1, 0), hit, 100.0f,
                                 mask))
        transform->SetPosition({point.x, hit.point.y + 0.1f, point.z});
}

// Members initialise in declaration order and the argument is moved from first, so the other two
// read the member Name.
LayerInfo::LayerInfo(std::string name)
    : Name(std::move(name)), Layer(LayerUtills::GetLayer(Name)), LayerMask(LayerUtills::GetLayerMask(Name)) {}

}  // namespace Quorvin
