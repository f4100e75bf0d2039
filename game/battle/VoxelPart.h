#pragma once
// The voxel view of a breakable body part: the part's shape as small cubes. The cubes are boxes
// of one instanced batch on the view's object (they never collide and are never bodies); each
// VoxelBlock is the record of one box: its colour, whether it is shown, and its neighbours on the
// grid (baked with the content); a cube buried under six shown neighbours is not drawn. A contact marks the shown cubes around the contact point,
// following the impulse into the part for up to three steps until enough cubes per volume are
// marked; the removal pass hides the marked cubes, counts them off the alive cubes and hands
// their places and colours to the level, which plays them as one particle burst. A cube marked
// twice counts twice.
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/base/MathTypes.h"
#include "engine/base/Random.h"
#include "engine/data/Archive.h"
#include "engine/render/InstancedCubes.h"
#include "game/battle/CollisionRoot.h"
#include "game/core/utils/MinMax.h"

namespace Quorvin {

class VoxelPart;

class VoxelBlock {
public:
    static constexpr int MaxSidesCount = 6;

    // Collider off: cubes never collide in play.
    void Initialize() {}
    void Dispose() {}
    // Shows or hides the cube's box; the second flag is not used.
    void SwitchVisualActivity(bool isActive, bool withPhysics = false);
    // A shown cube whose six neighbours are all shown is buried: its box is not drawn.
    bool IsBuried(const std::vector<VoxelBlock>& blocks) const;
    // Cubes have no collider of their own; kept for the views that ask.
    void SwitchPhysicsActivity(bool isActive) { (void)isActive; }
    // Rebuilds the neighbour list from the grid: the cubes of `blocks` one cell away along each
    // axis (right, left, up, down, forward, back).
    void RefreshSideBlocks(const std::vector<VoxelBlock>& blocks, float cellSize);
    // The neighbour lying along `direction`, or -1.
    int HitSideBlock(const engine::Vector3& direction, const std::vector<VoxelBlock>& blocks) const;
    // How many neighbours are still shown.
    int RefreshSidesActivity(const std::vector<VoxelBlock>& blocks) const;

    bool IsActive() const { return _isActive; }
    bool IsPhysicsActive() const { return false; }
    const engine::Color& Color() const { return _color; }
    void SetColor(const engine::Color& color) { _color = color; }
    const std::vector<int>& SideBlocks() const { return _sideBlocks; }
    // Place in the view's space (the box's centre in the batch).
    const engine::Vector3& LocalPosition() const { return _localPosition; }
    int Index() const { return _index; }

    void Serialize(engine::Archive& ar);

private:
    friend class VoxelPart;

    engine::Color _color = engine::Color::white;
    std::vector<int> _sideBlocks;  // indices into the part's blocks
    bool _isActive = true;
    // Run time: the box this record stands for.
    engine::InstancedCubes* _cubes = nullptr;
    int _index = -1;
    engine::Vector3 _localPosition{0.0f};
};

struct VoxelParticleInfo {
    engine::Vector3 Position{0.0f};
    engine::Color Color = engine::Color::white;
};

// One removal pass.
struct VoxelBreakInfo {
    int Count = 0;
    engine::Vector3 Force{0.0f};     // direction of the last damaging impulse
    engine::Vector3 Position{0.0f};  // average place of the removed cubes
    engine::Ref<engine::Transform> Parent;
    std::vector<VoxelParticleInfo> Voxels;
};

class VoxelPart : public CollisionPartEntityBase {
public:
    static const MinMaxFloat DamageDefault;
    static const MinMaxFloat BreakForceDefault;
    static constexpr int FaceCollideMaxDamageCount = 3;

    // Raised by a full break.
    engine::Event<> OnBreak;

    void Initialize() override;
    // One record per cube of the batch with its grid neighbours: the content generator bakes
    // them; code that rewrites the cubes calls it again.
    void RefreshInEditor() override;

    // False when the impulse is too weak or the budget of damaging contacts is spent; true
    // otherwise, also when the marking failed the density test.
    bool TakeDamage(const VoxelCollideInfo& info);
    bool TryCollideBlocks(float power, engine::Vector3 point, const engine::Vector3& direction, int steps);
    void TryDestroyMarkedBlocks();
    void BreakCurrentInfo();
    void FullBreak();
    void TryFullBreak();
    void DisableAllPhysics();
    bool CanBreakByRatio() const;

    const std::vector<VoxelBlock>& Blocks() const { return _blocks; }
    const engine::Bounds& GetBounds() const { return _bounds; }
    void SetBounds(const engine::Bounds& bounds) { _bounds = bounds; }
    int AliveBlocksCount() const { return _aliveBlocksCount; }
    int MarkedCount() const { return static_cast<int>(_breakInfo.Blocks.size()); }
    int CurrentCollisionsCount() const { return _currentCollisionsCount; }
    float MinCollisionDencity() const { return _minCollisionDencity; }
    const std::vector<VoxelParticleInfo>& VoxelInfos() const { return _voxelInfos; }
    engine::InstancedCubes* Cubes() const { return _cubes.Get(); }
    // World place of a cube.
    engine::Vector3 BlockPosition(const VoxelBlock& block) const;

    void Serialize(engine::Archive& ar);

    MinMaxFloat _breakForce = BreakForceDefault;
    MinMaxFloat _damageModifier = DamageDefault;
    std::vector<VoxelBlock> _blocks;
    float _aliveRatioForFullBreak = 0.4f;
    float _minCollisionDencityRatio = 0.1f;
    int _maxCollisionsCountInFrame = 1;
    int _collisionFrameRate = 1;
    engine::Ref<engine::InstancedCubes> _cubes;

    // The owner, set by the body part: the fight's random stream and its level.
    engine::Ref<CharacterBase> Character;

private:
    struct BreakInfo {
        std::vector<int> Blocks;  // a cube may be listed more than once
        engine::Vector3 Direction{0.0f};
    };

    void BindBlocks();
    void RefreshSides();
    // Draws the box of a shown cube unless it is buried.
    void RefreshBox(VoxelBlock& block);
    float RandomDamageModifier() const;

    int _aliveBlocksCount = 0;
    int _currentCollisionsCount = 0;
    int _currentCollisionRate = 0;
    float _minCollisionDencity = 0.0f;
    engine::Vector3 _lastDamageForward{0.0f};
    BreakInfo _breakInfo;
    std::vector<VoxelParticleInfo> _voxelInfos;
    engine::Bounds _bounds;
};

}  // namespace Quorvin
