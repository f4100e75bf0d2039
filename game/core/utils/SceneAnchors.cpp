/*
 * Keeps two replaceable lookups in one shared state and runs them on each request. Results are not
 * cached, so an answer follows whatever the lookup finds at that moment.
 */
#include "game/core/utils/SceneAnchors.h"

#include "game/core/singletons/detail/SingletonRegistry.h"

namespace Quorvin {
namespace {
struct Lookups {
    SceneAnchors::Lookup centre;
    SceneAnchors::Lookup spawnRoot;
    bool tracked = false;
};
Lookups& State() {
    static Lookups lookups;
    // Lookups belong to one run, like the singletons that answer them.
    if (!lookups.tracked) {
        lookups.tracked = true;
        // The reset also clears the tracked flag, so the next access registers the reset again for
        // the following run.
        detail::SingletonRegistry::Track([] { lookups = Lookups{}; });
    }
    return lookups;
}
}  // namespace

void SceneAnchors::SetPlayableCentreLookup(Lookup lookup) {
    State().centre = std::move(lookup);
}
void SceneAnchors::SetDefaultSpawnRootLookup(Lookup lookup) {
    State().spawnRoot = std::move(lookup);
}

engine::Transform* SceneAnchors::PlayableGameCenterPoint() {
    const Lookups& s = State();
    // An unset std::function throws when called, hence the test first.
    return s.centre ? s.centre() : nullptr;
}

engine::Transform* SceneAnchors::DefaultSpawnObjectsRoot() {
    const Lookups& s = State();
    return s.spawnRoot ? s.spawnRoot() : nullptr;
}

}  // namespace Quorvin
