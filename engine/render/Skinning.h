#pragma once
// The skin palette of a skinned mesh: one matrix per bone (bone local-to-world times its bind
// pose). Built with bounds checks, so a bone list shorter than the mesh expects, a destroyed
// bone or missing bind poses never make the renderer read past an array.
#include "engine/base/MathTypes.h"

#include <string>
#include <vector>

namespace engine {

// Bones one skinned draw may use; meshes that reference more are drawn with the extra
// influences clamped to the last bone.
inline constexpr int kMaxSkinBones = 64;

struct SkinPaletteResult {
    std::vector<Matrix4x4> palette;  // never empty; at least maxBoneIndex + 1 entries (capped)
    std::string problem;             // empty when the inputs matched
};

// `bones[i]` is the local-to-world matrix of bone i (nullptr for a missing bone); `fallback` is
// used for missing bones (usually the renderer's own matrix) and paired with an identity bind pose.
SkinPaletteResult BuildSkinPalette(const std::vector<const Matrix4x4*>& bones,
                                   const std::vector<Matrix4x4>& bindposes, int maxBoneIndex,
                                   const Matrix4x4& fallback);

}  // namespace engine
