#pragma once
// The physics layer names the battle looks up, and the mask of the fighters' layer. The mask is
// worked out on first use and kept: later changes to the layer names are not seen.
namespace Quorvin {

struct LayersNames {
    static constexpr const char* Default = "Default";
    static constexpr const char* Ragdoll = "Ragdoll";      // fighters' body parts
    static constexpr const char* Trigger = "Trigger";      // level triggers
    static constexpr const char* Breakable = "Breakable";  // breakable props

    static int CharacterLayerMask();
};

}  // namespace Quorvin
