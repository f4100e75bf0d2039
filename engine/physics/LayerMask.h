#pragma once
// Physics layers: 32 slots, each with an optional name. Every object sits on one layer; masks of
// layers select what collides, what a ray sees and what an overlap query returns. The names are
// project settings: the game names its layers at start-up.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    static constexpr int kLayerCount = 32;
    static constexpr int kEverything = -1;  // all 32 bits
    static constexpr int kDefaultLayer = 0;

    int value = 0;

    LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}
    constexpr operator int() const { return value; }
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < kLayerCount && (static_cast<unsigned>(value) & (1u << layer)) != 0;
    }

    // The layer index of a name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // The name of a layer; empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names are skipped.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <typename... Names>
    static int GetMask(Names... names) {
        return GetMask({std::string_view(names)...});
    }

    // Names a layer (project settings). Layer 0 is always "Default". Returns false for a bad index.
    static bool SetLayerName(int layer, std::string_view name);
    // Clears every name but "Default" (tests).
    static void ResetNames();
};

}  // namespace engine
