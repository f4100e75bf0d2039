#pragma once
// Follows another transform's world position and rotation, late in every frame. Whether it
// follows is decided when it first runs: a target set later is not followed, and a target that
// is destroyed is no longer followed.
#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Transform.h"

namespace Quorvin {

class AttachedGameObject : public engine::MonoBehaviour {
public:
    void SetTarget(engine::Transform* target) { _target = target; }

    void Start() override;
    void LateUpdate() override;

    void Serialize(engine::Archive& ar) {
        ar.Field("_target", _target);
        ar.Field("_shouldAttachPosition", _shouldAttachPosition, true);
        ar.Field("_shouldAttachRotation", _shouldAttachRotation, true);
    }

private:
    engine::Ref<engine::Transform> _target;
    bool _shouldAttachPosition = true;
    bool _shouldAttachRotation = true;
    bool _isTargetNotNull = false;
    engine::Transform* _transform = nullptr;
};

// Destroys its object after `_destroyTime` seconds of game time from its first run.
class AutoDestroyGameObject : public engine::MonoBehaviour {
public:
    void Start() override;
    void SetDestroyTime(float seconds) { _destroyTime = seconds; }
    void Serialize(engine::Archive& ar) { ar.Field("_destroyTime", _destroyTime, 0.0f); }

private:
    float _destroyTime = 0.0f;
};

// Keeps its object across scene changes from its creation.
class DontDestroyGameObject : public engine::MonoBehaviour {
public:
    void Awake() override;
    void Serialize(engine::Archive& /*ar*/) {}
};

}  // namespace Quorvin
