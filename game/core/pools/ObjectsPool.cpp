/*
 * Hands out copies of one template and takes them back for reuse. The template overload of
 * Initialize has to run first, since CreateObject copies from the private object it makes. Copies
 * then circulate: GetAvailableObject pops from the front of the queue or creates one, and
 * ReturnObject appends to the back. SwitchActivity is the one place that activates a copy or parks
 * it.
 */
#include "game/core/pools/ObjectsPool.h"

#include <algorithm>

#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"
#include "game/core/utils/MonoBehaviourUtils.h"

namespace Quorvin {

void ObjectsPool::Initialize(engine::GameObject* original) {
    _targetObject = engine::Instantiate(original, GetTransform());
    _availableObjects.clear();
    if (engine::GameObject* target = _targetObject.Get()) SwitchActivity(false, target);
}

void ObjectsPool::Initialize(int count, bool whenEmpty) {
    // With 3 free copies and a count of 10, `whenEmpty` adds nothing; without it the pool ends up
    // with 13 free.
    if (whenEmpty && AvailableObjectsCount() > 0) return;
    for (int i = 0; i < count; ++i)
        CreateObject(GetTransform(), true);
}

int ObjectsPool::AvailableObjectsCount() const {
    // Counts live references only, so the result can be lower than the queue's length when free
    // copies were destroyed elsewhere.
    return static_cast<int>(std::count_if(_availableObjects.begin(), _availableObjects.end(),
                                          [](const auto& r) { return r.Get(); }));
}

engine::GameObject* ObjectsPool::GetAvailableObject(engine::Transform* root) {
    engine::GameObject* copy = nullptr;
    // Free copies destroyed from outside are dropped on the way.
    while (!copy && !_availableObjects.empty()) {
        copy = _availableObjects.front().Get();
        _availableObjects.pop_front();
    }
    if (!copy) copy = CreateObject(root ? root : GetTransform(), false);
    if (copy) SwitchActivity(true, copy);
    return copy;
}

void ObjectsPool::ReturnObject(engine::GameObject* copy) {
    if (!copy) return;
    // A copy queued twice would be handed to two users at once. The scan is linear, so a return
    // costs more as the number of free copies grows.
    for (const auto& free : _availableObjects)
        if (free.Get() == copy) {
            engine::Log::Warning("Pool " + Name() + ": " + copy->Name() + " was given back twice; ignored");
            return;
        }
    _availableObjects.emplace_back(copy);
    SwitchActivity(false, copy);
}

engine::GameObject* ObjectsPool::CreateObject(engine::Transform* root, bool shouldAddInAvailable) {
    engine::GameObject* target = _targetObject.Get();
    if (!target) {
        engine::Log::Error("Pool " + Name() + " has lost its template copy; no object made");
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(target, root);
    if (!copy) return nullptr;
    // Gives the copy the template's plain name, which is the key PoolManager uses to find this
    // pool when the copy comes back.
    copy->SetName(MonoBehaviourUtils::OriginalName(target));
    // Both branches park the copy under the pool object, so `root` is its parent only while it is
    // being instantiated; PoolManager sets the final parent afterwards.
    if (shouldAddInAvailable)
        ReturnObject(copy);
    else
        SwitchActivity(false, copy);
    return copy;
}

void ObjectsPool::SwitchActivity(bool isActive, engine::GameObject* object) {
    if (!object) return;
    object->SetActive(isActive);
    if (isActive) return;
    object->GetTransform()->SetParent(GetTransform(), true);
    // Keeping the world pose can alter the local scale: a copy of scale 1 under a parent of scale
    // 2 would arrive in an unscaled pool with 2. Resetting it stops such changes from adding up
    // over reuses. Position and rotation are left for the next user to set.
    if (engine::GameObject* target = _targetObject.Get())
        object->GetTransform()->SetLocalScale(target->GetTransform()->LocalScale());
}

}  // namespace Quorvin
