#pragma once
// One pool of scene-object copies: an inactive private copy of the template (every further
// copy is made from it, so copies are born inactive) and a first-in first-out queue of free
// copies. Free copies are inactive children of the pool object with the private copy's local
// scale. The pool grows on demand and never discards a copy; a taken copy belongs to its user
// until it is given back, once.
#include <deque>
#include <string>

#include "engine/base/Lifetime.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"

namespace Quorvin {

class ObjectsPool : public engine::MonoBehaviour {
public:
    // Makes the private copy of `original` under the pool object.
    void Initialize(engine::GameObject* original);
    // Pre-warm: adds `count` queued copies, unless `whenEmpty` is set and a free copy exists.
    void Initialize(int count, bool whenEmpty);

    // The oldest free copy, or a new one under `root` (the pool object when none); activated.
    engine::GameObject* GetAvailableObject(engine::Transform* root);
    engine::GameObject* AvailableObject() { return GetAvailableObject(GetTransform()); }
    int AvailableObjectsCount() const;

    // Queues and parks a copy. A copy that is already free is ignored with a log line.
    void ReturnObject(engine::GameObject* copy);
    engine::GameObject* CreateObject(engine::Transform* root, bool shouldAddInAvailable);
    // Deactivating also puts the object under the pool object (keeping its world pose) with the
    // private copy's local scale.
    void SwitchActivity(bool isActive, engine::GameObject* object);

    engine::GameObject* TargetObject() const { return _targetObject.Get(); }

private:
    engine::Ref<engine::GameObject> _targetObject;
    std::deque<engine::Ref<engine::GameObject>> _availableObjects;
};

}  // namespace Quorvin
