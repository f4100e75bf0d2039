/*
 * Maps an object's name to its pool and poses the copies it hands out. The short GetFromPool
 * overloads fill in defaults and end in the four-argument one, while taking, returning and
 * pre-warming all look up the pool through PoolForObject. Since the name is the only link between
 * a copy and its pool, a copy must not be renamed while in use.
 */
#include "game/core/pools/PoolManager.h"

#include "engine/base/QuaternionMath.h"
#include "game/core/utils/MonoBehaviourUtils.h"

namespace Quorvin {

engine::GameObject* PoolManager::GetFromPool(engine::GameObject* original) {
    return GetFromPool(original, engine::Vector3(0.0f), engine::QuaternionIdentity(), nullptr);
}

engine::GameObject* PoolManager::GetFromPool(engine::GameObject* original, const engine::Vector3& position) {
    return GetFromPool(original, position, engine::QuaternionIdentity(), nullptr);
}

engine::GameObject* PoolManager::GetFromPool(engine::GameObject* original, engine::Transform* parent) {
    return GetFromPool(original, engine::Vector3(0.0f), engine::QuaternionIdentity(), parent);
}

engine::GameObject* PoolManager::GetFromPool(engine::GameObject* original, const engine::Vector3& position,
                                             const engine::Quaternion& rotation, engine::Transform* parent) {
    ObjectsPool* pool = PoolForObject(original);
    if (!pool) return nullptr;
    engine::GameObject* copy = pool->GetAvailableObject(parent);
    if (!copy) return nullptr;
    engine::Transform* t = copy->GetTransform();
    t->SetPosition(position);
    t->SetRotation(rotation);
    // The parent comes last, so `position` and `rotation` are world values: position (1,0,0) under
    // an unrotated, unscaled parent at (5,0,0) becomes local (-4,0,0). A null parent takes the
    // copy out from under the pool object.
    t->SetParent(parent, true);
    return copy;
}

void PoolManager::ReturnToPool(engine::GameObject* copy) {
    // The lookup creates missing pools, so returning an object with an unknown name makes it the
    // template of a new pool and then queues it there.
    if (ObjectsPool* pool = PoolForObject(copy)) pool->ReturnObject(copy);
}

void PoolManager::InitializePoolForObject(engine::GameObject* original, int count, bool whenEmpty) {
    if (ObjectsPool* pool = PoolForObject(original)) pool->Initialize(count, whenEmpty);
}

ObjectsPool* PoolManager::PoolForObject(engine::GameObject* object) {
    if (!object) return nullptr;
    const std::string key = MonoBehaviourUtils::OriginalName(object);
    auto it = _objectsPools.find(key);
    // An entry can outlive its pool object. In that case a new pool is built below, from the
    // object passed in now, and replaces the entry.
    if (it != _objectsPools.end())
        if (ObjectsPool* pool = it->second.Get()) return pool;
    engine::GameObject* holder = engine::GameObject::Create(key + "Pool", GetTransform());
    auto* pool = holder->AddComponent<ObjectsPool>();
    pool->Initialize(object);
    _objectsPools[key] = pool;
    return pool;
}

}  // namespace Quorvin
