#pragma once
// Copies of templates and live objects. The copy is deep: every object and component under the
// original's game object is copied with all its fields; references between objects inside the
// copy point to the copies, references to anything outside stay as they were. The copy's root is
// named after the original plus "(Clone)"; all its fields are set before any Awake / OnEnable runs,
// and it is active when the original is.
//
//   Instantiate(original)                        at the original's world pose, root of the active scene
//   Instantiate(original, parent)                under parent, keeping the original's local pose
//   Instantiate(original, parent, true)          under parent, keeping the original's world pose
//   Instantiate(original, position, rotation[, parent])  at that world pose
//
// `original` may be a GameObject, a component (the copy's matching component is returned) or a data
// asset (a new asset of the same class with the same fields). A template is copied from its data
// (changes made to its prototype at run time are not carried over).
#include <type_traits>

#include "engine/base/MathTypes.h"
#include "engine/object/GameObject.h"

namespace engine {

namespace detail {
struct InstantiateParams {
    Transform* parent = nullptr;
    bool worldSpace = false;
    bool hasPose = false;
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
};
// The copy's counterpart of `original`, nullptr (after logging) when it cannot be copied.
Object* InstantiateObject(Object* original, const InstantiateParams& params);
}  // namespace detail

template <typename T>
T* Instantiate(T* original) {
    static_assert(std::is_base_of_v<Object, T>);
    return dynamic_cast<T*>(detail::InstantiateObject(original, {}));
}

template <typename T>
T* Instantiate(T* original, Transform* parent, bool instantiateInWorldSpace = false) {
    static_assert(std::is_base_of_v<Object, T>);
    detail::InstantiateParams p;
    p.parent = parent;
    p.worldSpace = instantiateInWorldSpace;
    return dynamic_cast<T*>(detail::InstantiateObject(original, p));
}

template <typename T>
T* Instantiate(T* original, const Vector3& position, const Quaternion& rotation,
               Transform* parent = nullptr) {
    static_assert(std::is_base_of_v<Object, T>);
    detail::InstantiateParams p;
    p.parent = parent;
    p.hasPose = true;
    p.position = position;
    p.rotation = rotation;
    return dynamic_cast<T*>(detail::InstantiateObject(original, p));
}

}  // namespace engine
