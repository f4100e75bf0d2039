#pragma once
// Simple class names (no namespace) for static and run-time types, and a registry of
// factories by simple name.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace engine {

// "engine::ui::Button" -> "Button"; template arguments are kept.
std::string SimpleTypeName(const std::type_info& type);
std::string Demangle(const char* mangled);

template <typename T>
const std::string& TypeName() {
    static const std::string name = SimpleTypeName(typeid(T));
    return name;
}

template <typename T>
std::string TypeNameOf(const T& value) {
    return SimpleTypeName(typeid(value));
}

// Factories of classes derived from Base, by simple class name.
template <typename Base>
class TypeRegistry {
public:
    using Factory = std::function<std::unique_ptr<Base>()>;

    template <typename T>
    static void Register(std::string name = TypeName<T>()) {
        Map().insert_or_assign(std::move(name), Entry{std::type_index(typeid(T)), [] { return std::make_unique<T>(); }});
    }
    static void Register(std::string name, std::type_index type, Factory factory) {
        Map().insert_or_assign(std::move(name), Entry{type, std::move(factory)});
    }
    static std::unique_ptr<Base> Create(std::string_view name) {
        auto it = Map().find(std::string(name));
        return it == Map().end() ? nullptr : it->second.factory();
    }
    static bool Has(std::string_view name) { return Map().count(std::string(name)) > 0; }

private:
    struct Entry {
        std::type_index type;
        Factory factory;
    };
    static std::map<std::string, Entry, std::less<>>& Map() {
        static std::map<std::string, Entry, std::less<>> map;
        return map;
    }
};

}  // namespace engine
