/*
 * Maps layer names to indices and bit masks through one table shared by the whole process, built
 * on first use with only layer 0 named.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/base/Log.h"

namespace engine {

namespace {

std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> n;
        n[0] = "Default";
        return n;
    }();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this an empty name would match the first of
    // them.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view n : names) {
        int layer = NameToLayer(n);
        // Unknown names are skipped. Names on layers 0 and 3 give 1 | 8 = 9; the unsigned shift
        // also covers layer 31.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

bool LayerMask::SetLayerName(int layer, std::string_view name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Errorf("LayerMask: layer index {} is outside 0..31; name '{}' ignored", layer, name);
        return false;
    }
    // Layer 0 keeps its name: setting "Default" again succeeds, anything else is refused.
    if (layer == 0) return name == "Default";
    Names()[layer] = std::string(name);
    return true;
}

void LayerMask::ResetNames() {
    auto& names = Names();
    // Starts at 1 to leave "Default" in place.
    for (int i = 1; i < kLayerCount; ++i)
        names[i].clear();
}

}  // namespace engine
