/*
 * Copies a target's world pose onto its own transform in LateUpdate, using the transform and the
 * had-a-target flag that Start stores; the other two components each make one engine call.
 */
#include "game/core/components/AttachedGameObject.h"

#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"

namespace Quorvin {

void AttachedGameObject::Start() {
    _transform = GetTransform();
    _isTargetNotNull = _target.Get() != nullptr;
}

void AttachedGameObject::LateUpdate() {
    // Replacing a target that was present in Start still works, since only the flag is fixed.
    if (!_isTargetNotNull) return;
    engine::Transform* target = _target.Get();
    if (!target || !_transform) return;
    if (_shouldAttachPosition) _transform->SetPosition(target->Position());
    if (_shouldAttachRotation) _transform->SetRotation(target->Rotation());
}

void AutoDestroyGameObject::Start() {
    engine::Object::Destroy(GetGameObject(), _destroyTime);
}

void DontDestroyGameObject::Awake() {
    if (engine::Application* app = engine::Application::Current())
        app->Scenes().DontDestroyOnLoad(GetGameObject());
}

}  // namespace Quorvin
