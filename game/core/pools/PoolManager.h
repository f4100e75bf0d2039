#pragma once
// Object pools by template name, for objects that appear and disappear often (coins, toasts,
// effects, debris). One pool per key, the template's name without "(Clone)" (copies carry exactly
// the key, so a copy finds its pool by its own name); templates with one key share the pool of
// the first of them. Pools live under the manager's object for the whole run and never shrink.
#include <string>
#include <unordered_map>

#include "engine/base/Lifetime.h"
#include "engine/base/MathTypes.h"
#include "game/core/pools/ObjectsPool.h"
#include "game/core/singletons/SingletonMonoBehaviourAutoCreate.h"

namespace Quorvin {

class PoolManager : public SingletonMonoBehaviourAutoCreate<PoolManager> {
public:
    // At the world origin with the identity rotation, no parent.
    engine::GameObject* GetFromPool(engine::GameObject* original);
    engine::GameObject* GetFromPool(engine::GameObject* original, const engine::Vector3& position);
    // At the world origin with the identity rotation, then put under `parent` keeping that pose.
    engine::GameObject* GetFromPool(engine::GameObject* original, engine::Transform* parent);
    // Activated first, then posed, then parented (keeping the world pose).
    engine::GameObject* GetFromPool(engine::GameObject* original, const engine::Vector3& position,
                                    const engine::Quaternion& rotation, engine::Transform* parent);

    void ReturnToPool(engine::GameObject* copy);
    void InitializePoolForObject(engine::GameObject* original, int count, bool whenEmpty);
    // The pool of the object's key, made on first use with the object as its template.
    ObjectsPool* PoolForObject(engine::GameObject* object);

private:
    std::unordered_map<std::string, engine::Ref<ObjectsPool>> _objectsPools;
};

}  // namespace Quorvin
