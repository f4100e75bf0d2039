#pragma once
// Shows removed voxel blocks of the level's bodies as particles. The level sets it up after its
// voxel bodies and passes every removal pass to it; the particle views fill it in place.
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/MathTypes.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"

namespace Quorvin {

// One voxel removal pass: where the removed cubes were and their colours.
struct VoxelBreakInfo {
    std::vector<engine::Vector3> Positions;
    std::vector<engine::Color> Colors;
};

class LevelParticleController : public engine::MonoBehaviour {
public:
    virtual void Initialize() { _isInitialized = true; }
    virtual void Dispose() { _isInitialized = false; }
    virtual void PlayVoxelBreak(const VoxelBreakInfo& info) { _playedBreaks += static_cast<int>(!info.Positions.empty()); }
    bool IsInitialized() const { return _isInitialized; }
    int PlayedBreaks() const { return _playedBreaks; }

private:
    bool _isInitialized = false;
    int _playedBreaks = 0;
};

}  // namespace Quorvin
