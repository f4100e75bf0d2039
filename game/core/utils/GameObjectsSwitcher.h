#pragma once
// Two groups of scene objects switched in opposition: the enabled group shows when the switcher
// is on, the disabled group when it is off. The last requested state is remembered, so asking
// for it again does nothing unless forced. Objects are held weakly; destroyed ones are skipped.
#include <optional>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/object/GameObject.h"

namespace Quorvin {

struct GameObjectsSwitcher {
    std::vector<engine::Ref<engine::GameObject>> enabledGameObjects;
    std::vector<engine::Ref<engine::GameObject>> disabledGameObjects;
    // Not saved: empty until the first switch.
    std::optional<bool> _isActive;

    void SwitchActivity(bool isEnabled, bool isForce = false) {
        if (!isForce && _isActive.has_value() && *_isActive == isEnabled) return;
        _isActive = isEnabled;
        Switch(isEnabled, enabledGameObjects);
        Switch(!isEnabled, disabledGameObjects);
    }
    // Both groups to one state; the next SwitchActivity always applies.
    void SwitchFullActivity(bool isEnabled) {
        _isActive.reset();
        Switch(isEnabled, enabledGameObjects);
        Switch(isEnabled, disabledGameObjects);
    }
    // The last requested state is not saved.
    void Serialize(engine::Archive& ar) {
        ar.Field("enabledGameObjects", enabledGameObjects);
        ar.Field("disabledGameObjects", disabledGameObjects);
    }

    static void Switch(bool isEnabled, const std::vector<engine::Ref<engine::GameObject>>& objects) {
        for (const auto& ref : objects)
            if (engine::GameObject* g = ref.Get()) g->SetActive(isEnabled);
    }
};

}  // namespace Quorvin
