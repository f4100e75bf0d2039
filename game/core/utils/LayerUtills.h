#pragma once
// Physics layer helpers: names and masks, recursive layer assignment, mask tests, and putting an
// object on the ground below a point.
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/MathTypes.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Quorvin {

struct LayerUtills {
    // The layer number of the name; -1 when no layer has it.
    static int GetLayer(std::string_view name);
    // The layer's name.
    static std::string GetLayer(int layer);
    static int GetLayerMask(std::string_view name);
    static int GetLayerMask(const std::vector<std::string>& names);
    // The object and all its children, inactive ones included.
    static void SetLayerRecursively(engine::GameObject* object, int layer);
    // Whether the mask has the layer's bit (layer modulo 32: 33 tests bit 1).
    static bool Contains(int mask, int layer);
    // A ray straight down from 1 unit above the point, up to 100 units, against the mask; on a hit
    // the transform goes to (point.x, hit height + 0.1, point.z), otherwise it stays.
    static void LocateToNearestLayer(engine::Transform* transform, const engine::Vector3& point, int mask);
};

// A layer by name, with its number and mask worked out once.
class LayerInfo {
public:
    explicit LayerInfo(std::string name);
    const std::string Name;
    const int Layer;
    const int LayerMask;
};

}  // namespace Quorvin
