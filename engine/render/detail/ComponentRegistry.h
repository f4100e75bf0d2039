#pragma once
// Live (enabled, active) render components of one kind, in the order they were enabled. The
// components add themselves in OnEnable and leave in OnDisable or their destructor, so the
// render system never walks the scene tree.
#include <algorithm>
#include <vector>

namespace engine::render::detail {

template <typename T>
class ComponentRegistry {
public:
    static const std::vector<T*>& List() { return Items(); }
    static void Add(T* item) {
        auto& v = Items();
        if (std::find(v.begin(), v.end(), item) == v.end()) v.push_back(item);
    }
    static void Remove(T* item) {
        auto& v = Items();
        const auto it = std::find(v.begin(), v.end(), item);
        if (it != v.end()) v.erase(it);
    }

private:
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
};

}  // namespace engine::render::detail
