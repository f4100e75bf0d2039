/*
 * Pairs bone matrices with bind poses into a palette whose size follows the mesh's highest bone
 * index as well as the bone list. Every entry starts as the fallback and is overwritten where a
 * bone exists, so gaps need no later repair.
 */
#include "engine/render/Skinning.h"

#include <fmt/format.h>
#include <algorithm>

namespace engine {

SkinPaletteResult BuildSkinPalette(const std::vector<const Matrix4x4*>& bones,
                                   const std::vector<Matrix4x4>& bindposes, int maxBoneIndex,
                                   const Matrix4x4& fallback) {
    SkinPaletteResult r;
    const int needed = std::max(maxBoneIndex + 1, 0);  // bones the mesh's weights use
    // With a highest index of 4 and three bones, needed is 5 and count is 5, so entries 3 and 4
    // keep the fallback. No bones and an index of -1 still give one entry.
    const int count = std::min(std::max({needed, static_cast<int>(bones.size()), 1}), kMaxSkinBones);
    r.palette.resize(static_cast<size_t>(count), fallback);
    int missing = 0;
    for (int i = 0; i < count; ++i) {
        const bool hasBone = i < static_cast<int>(bones.size()) && bones[i] != nullptr;
        if (!hasBone) {
            // Empty slots past the indices the mesh uses do not count as a problem.
            if (i < needed) ++missing;
            continue;
        }
        const Matrix4x4 bind = i < static_cast<int>(bindposes.size()) ? bindposes[i] : Matrix4x4(1.0f);
        r.palette[i] = *bones[i] * bind;
    }
    // Only the first matching problem is reported, so a short list hides the missing-bone message.
    if (needed > kMaxSkinBones) {
        r.problem = fmt::format("mesh uses {} bones, more than the {} a skinned draw supports", needed,
                                kMaxSkinBones);
    } else if (static_cast<int>(bones.size()) < needed) {
        r.problem = fmt::format("mesh uses {} bones but only {} are listed", needed, bones.size());
    } else if (missing > 0) {
        r.problem = fmt::format("{} bone(s) used by the mesh are missing", missing);
    } else if (needed > 0 && static_cast<int>(bindposes.size()) < std::min(count, needed)) {
        r.problem = fmt::format("mesh has {} bind poses for {} bones", bindposes.size(), needed);
    }
    return r;
}

}  // namespace engine
