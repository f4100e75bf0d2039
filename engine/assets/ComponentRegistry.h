#pragma once
// Component classes by simple name, for templates and scenes: how to make one (with the frame
// phases it joins) and how to walk its fields. Register every component class that data names:
//     engine::ComponentRegistry::Register<Health>();
// A component lists its fields in `void Serialize(engine::Archive&)` like any record (a derived
// class lists its base's fields by calling the base's Serialize first). Transform classes are
// written with their local pose ("_localPosition", "_localRotation", "_localScale"); a derived
// transform lists only its own fields. After its fields are read, a component's optional
// `OnAfterLoad()` runs once: apply what depends on several fields there (rebuild a body, mark a
// mesh dirty) rather than in each field. A class without Serialize is still made from data but
// keeps its defaults; HasFields() tells such classes apart.
//
// The engine's own components are registered by their modules (render::Install,
// UISystem::Install, physics::Install, ...); RegisterEngineComponents() (EngineComponents.h)
// registers all of them at once for tools and tests.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/base/TypeName.h"
#include "engine/data/Archive.h"
#include "engine/object/GameObject.h"

namespace engine {

class ComponentRegistry {
public:
    struct Entry {
        std::string name;
        std::type_index type = typeid(void);
        std::function<std::unique_ptr<Component>()> make;
        std::uint32_t hooks = 0;
        void (*serialize)(Component&, Archive&) = nullptr;
        bool isTransform = false;
        bool hasFields = false;  // the class lists its fields (Serialize)
    };

    template <typename T>
    static void Register(std::string name = TypeName<T>()) {
        static_assert(std::is_base_of_v<Component, T>, "components only");
        Entry e;
        e.name = name;
        e.type = typeid(T);
        e.make = [] { return std::unique_ptr<Component>(new T()); };
        e.hooks = HookMaskOf<T>();
        e.isTransform = std::is_base_of_v<Transform, T>;
        e.hasFields = SerializableRecord<T> || std::is_same_v<T, Transform>;
        e.serialize = [](Component& c, Archive& ar) {
            if constexpr (std::is_base_of_v<Transform, T>)
                SerializeTransformPose(static_cast<Transform&>(c), ar);
            if constexpr (SerializableRecord<T>) static_cast<T&>(c).Serialize(ar);
            if constexpr (requires(T & t) { t.OnAfterLoad(); })
                if (ar.IsReading()) static_cast<T&>(c).OnAfterLoad();
        };
        Add(std::move(e));
        TypeRegistry<Component>::Register<T>(std::move(name));
    }

    static const Entry* Find(std::string_view name);
    // Every registered class, by name.
    static std::vector<const Entry*> All();
    static const Entry* Find(std::type_index type);
    // The entry of a component's exact class; nullptr when that class is not registered.
    static const Entry* Of(const Component& component) { return Find(std::type_index(typeid(component))); }

    // Walks the fields of `component` (reading or writing); false when its class is not registered.
    static bool Serialize(Component& component, Archive& ar);

    // The local pose of a transform as fields. Reading also accepts "_localEulerAngles" (degrees)
    // in place of "_localRotation", for hand-written data.
    static void SerializeTransformPose(Transform& transform, Archive& ar);

private:
    static void Add(Entry entry);
};

}  // namespace engine
