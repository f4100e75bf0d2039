/*
 * Keeps one process-wide map from (component type name, property name) to the functions that
 * access that property as a float. Registration adds or replaces entries; lookup tries the exact
 * type name first and, for a live component, then the type test carried by entries that came from
 * a table. Transform's own table is entered on the first lookup or listing. One mutex guards the
 * map, and every function that needs the Transform table must ask for it before locking.
 */
#include "engine/animation/AnimatableProperties.h"

#include <map>
#include <mutex>

#include "engine/object/Transform.h"

namespace engine {
namespace {
using Key = std::pair<std::string, std::string>;

// A function-local static, so the map exists as soon as anyone registers, even during static
// initialisation. Map nodes do not move, so pointers to entries survive later insertions.
std::map<Key, AnimatableProperty, std::less<>>& Registry() {
    static std::map<Key, AnimatableProperty, std::less<>> registry;
    return registry;
}
std::mutex& RegistryMutex() {
    static std::mutex m;
    return m;
}

// Reads the whole vector, replaces one component and writes it back, so the other two axes keep
// their current values.
template <int Axis>
void SetPositionAxis(Transform& t, float v) {
    Vector3 p = t.LocalPosition();
    p[Axis] = v;
    t.SetLocalPosition(p);
}
template <int Axis>
void SetEulerAxis(Transform& t, float v) {
    Vector3 e = t.LocalEulerAngles();
    e[Axis] = v;
    t.SetLocalEulerAngles(e);
}
// Normalises after each single component, so the stored value can differ from the one passed in:
// setting x = 1 on the identity (0, 0, 0, 1) stores about (0.707, 0, 0, 0.707).
template <int Axis>
void SetRotationAxis(Transform& t, float v) {
    Quaternion q = t.LocalRotation();
    q[Axis] = v;
    t.SetLocalRotation(glm::normalize(q));
}
template <int Axis>
void SetScaleAxis(Transform& t, float v) {
    Vector3 s = t.LocalScale();
    s[Axis] = v;
    t.SetLocalScale(s);
}

// Transform's channels, for tweens and for curves on a class derived from Transform; the
// Animator binds "Transform" curves itself, keeping rotation channels of one pose together.
const AnimatableField<Transform> TransformTable[] = {
    {"localPosition.x", &SetPositionAxis<0>, [](const Transform& t) { return t.LocalPosition().x; }},
    {"localPosition.y", &SetPositionAxis<1>, [](const Transform& t) { return t.LocalPosition().y; }},
    {"localPosition.z", &SetPositionAxis<2>, [](const Transform& t) { return t.LocalPosition().z; }},
    {"localEulerAngles.x", &SetEulerAxis<0>, [](const Transform& t) { return t.LocalEulerAngles().x; }},
    {"localEulerAngles.y", &SetEulerAxis<1>, [](const Transform& t) { return t.LocalEulerAngles().y; }},
    {"localEulerAngles.z", &SetEulerAxis<2>, [](const Transform& t) { return t.LocalEulerAngles().z; }},
    {"localRotation.x", &SetRotationAxis<0>, [](const Transform& t) { return t.LocalRotation().x; }},
    {"localRotation.y", &SetRotationAxis<1>, [](const Transform& t) { return t.LocalRotation().y; }},
    {"localRotation.z", &SetRotationAxis<2>, [](const Transform& t) { return t.LocalRotation().z; }},
    {"localRotation.w", &SetRotationAxis<3>, [](const Transform& t) { return t.LocalRotation().w; }},
    {"localScale.x", &SetScaleAxis<0>, [](const Transform& t) { return t.LocalScale().x; }},
    {"localScale.y", &SetScaleAxis<1>, [](const Transform& t) { return t.LocalScale().y; }},
    {"localScale.z", &SetScaleAxis<2>, [](const Transform& t) { return t.LocalScale().z; }},
};

// Registration locks the registry mutex for each entry, and that mutex is not recursive, so
// calling this with the lock held would deadlock.
void EnsureTransformTable() {
    static std::once_flag once;
    std::call_once(once, [] { RegisterAnimatableProperties<Transform>(TransformTable); });
}
}  // namespace

// Must not call EnsureTransformTable: the table is registered through this function, and entering
// the same once-flag again from inside would deadlock.
void RegisterAnimatableProperty(std::string componentTypeName, std::string property,
                                AnimatableProperty access) {
    std::lock_guard lock(RegistryMutex());
    Registry().insert_or_assign(Key{std::move(componentTypeName), std::move(property)}, std::move(access));
}

const AnimatableProperty* FindAnimatableProperty(std::string_view componentTypeName,
                                                 std::string_view property) {
    EnsureTransformTable();
    std::lock_guard lock(RegistryMutex());
    auto it = Registry().find(Key{std::string(componentTypeName), std::string(property)});
    // The pointer is used after the lock is released. That works because entries are never erased;
    // registering the same key again assigns to the same entry, so holders of the pointer see the
    // new functions.
    return it == Registry().end() ? nullptr : &it->second;
}

const AnimatableProperty* FindAnimatableProperty(const Component* component, std::string_view property) {
    if (!component) return nullptr;
    if (const AnimatableProperty* own = FindAnimatableProperty(TypeNameOf(*component), property)) return own;
    // Locked only now, because the lookup by name above takes the same mutex and has released it.
    std::lock_guard lock(RegistryMutex());
    // Goes through the map in key order: if two base classes offer the property, the one whose
    // type name sorts first wins. Entries without a type test serve their exact class only.
    for (const auto& [key, access] : Registry())
        if (key.second == property && access.matches && access.matches(component)) return &access;
    return nullptr;
}

// Lists the entries of this exact name, not those of its base classes. The map's key order makes
// the result sorted.
std::vector<std::string> AnimatablePropertyNames(std::string_view componentTypeName) {
    EnsureTransformTable();
    std::lock_guard lock(RegistryMutex());
    std::vector<std::string> names;
    for (const auto& [key, access] : Registry())
        if (key.first == componentTypeName) names.push_back(key.second);
    return names;
}

}  // namespace engine
