/*
 * Keeps component classes in two tables: entries by name, and names by C++ type. A lookup by type
 * first finds the name and then the entry, so both tables must be filled together. Serialize finds
 * the entry for a component's exact class and calls its stored function.
 */
#include "engine/assets/ComponentRegistry.h"

#include <map>
#include <unordered_map>

namespace engine {

namespace {
struct Tables {
    std::map<std::string, ComponentRegistry::Entry, std::less<>> byName;
    std::unordered_map<std::type_index, std::string> nameOf;
};
Tables& Registry() {
    // Transform goes in while the tables are built, so it can be found before anything calls
    // Register.
    static Tables t = [] {
        Tables tables;
        ComponentRegistry::Entry e;
        e.name = "Transform";
        e.type = typeid(Transform);
        e.make = [] { return std::unique_ptr<Component>(new Transform()); };
        e.isTransform = true;
        e.hasFields = true;
        e.serialize = [](Component& c, Archive& ar) {
            ComponentRegistry::SerializeTransformPose(static_cast<Transform&>(c), ar);
        };
        // This comes before the next line because that one moves the entry away.
        tables.nameOf.emplace(e.type, e.name);
        tables.byName.emplace(e.name, std::move(e));
        return tables;
    }();
    return t;
}
}  // namespace

void ComponentRegistry::Add(Entry entry) {
    Tables& t = Registry();
    // A second registration under the same name replaces the entry in place.
    t.nameOf.insert_or_assign(entry.type, entry.name);
    std::string name = entry.name;
    t.byName.insert_or_assign(std::move(name), std::move(entry));
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) {
    Tables& t = Registry();
    auto it = t.byName.find(name);
    return it == t.byName.end() ? nullptr : &it->second;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::type_index type) {
    Tables& t = Registry();
    auto it = t.nameOf.find(type);
    return it == t.nameOf.end() ? nullptr : Find(it->second);
}

std::vector<const ComponentRegistry::Entry*> ComponentRegistry::All() {
    std::vector<const Entry*> out;
    for (const auto& [name, entry] : Registry().byName)
        out.push_back(&entry);
    return out;
}

bool ComponentRegistry::Serialize(Component& component, Archive& ar) {
    // The lookup uses the object's dynamic class, so an unregistered subclass gives false even
    // when its base is registered.
    const Entry* e = Of(component);
    if (!e) return false;
    e->serialize(component, ar);
    return true;
}

void ComponentRegistry::SerializeTransformPose(Transform& t, Archive& ar) {
    Vector3 position = t.LocalPosition();
    Quaternion rotation = t.LocalRotation();
    Vector3 scale = t.LocalScale();
    ar.Field("_localPosition", position, Vector3(0.0f));
    ar.Field("_localRotation", rotation, Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    ar.Field("_localScale", scale, Vector3(1.0f));
    if (ar.IsReading()) {
        t.SetLocalPosition(position);
        t.SetLocalRotation(rotation);
        t.SetLocalScale(scale);
        // Applied after the quaternion, so the angles win when data holds both keys. Writing never
        // produces this key here.
        if (const nlohmann::json* euler = ar.Find("_localEulerAngles")) {
            Vector3 degrees(0.0f);
            auto scope = ar.Reader()->PushKey("_localEulerAngles");
            detail::ReadValue(*ar.Reader(), *euler, degrees);
            t.SetLocalEulerAngles(degrees);
        }
    }
}

}  // namespace engine
