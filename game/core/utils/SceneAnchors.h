#pragma once
// Where scene-independent services find the current level's anchor points: the playable centre
// (positional sounds) and the default spawn root (effects). The scene locator plugs its lookups
// in here; with none plugged in, or when they answer none (no current level), callers fall back.
#include <functional>

namespace engine {
class Transform;
}

namespace Quorvin {

struct SceneAnchors {
    using Lookup = std::function<engine::Transform*()>;

    static void SetPlayableCentreLookup(Lookup lookup);
    static void SetDefaultSpawnRootLookup(Lookup lookup);
    static engine::Transform* PlayableGameCenterPoint();
    static engine::Transform* DefaultSpawnObjectsRoot();
};

}  // namespace Quorvin
