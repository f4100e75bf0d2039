#include "engine/animation/AnimatableProperties.h"

#include <map>
#include <mutex>

namespace engine {
namespace {
using Key = std::pair<std::string, std::string>;

std::map<Key, AnimatableProperty, std::less<>>& Registry() {
    static std::map<Key, AnimatableProperty, std::less<>> registry;
    return registry;
}
std::mutex& RegistryMutex() {
    static std::mutex m;
    return m;
}
}  // namespace

void RegisterAnimatableProperty(std::string componentTypeName, std::string property,
                                AnimatableProperty access) {
    std::lock_guard lock(RegistryMutex());
    Registry().insert_or_assign(Key{std::move(componentTypeName), std::move(property)}, std::move(access));
}

const AnimatableProperty* FindAnimatableProperty(std::string_view componentTypeName,
                                                 std::string_view property) {
    std::lock_guard lock(RegistryMutex());
    auto it = Registry().find(Key{std::string(componentTypeName), std::string(property)});
    return it == Registry().end() ? nullptr : &it->second;
}

}  // namespace engine
