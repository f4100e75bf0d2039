/*
 * Runs the cube view of a breakable body part, from impulse to removal. Initialize ties the
 * records to the batch and derives the density a hit must reach; TakeDamage turns an impulse into
 * a radius, and TryCollideBlocks lists the cubes within it in _breakInfo. Nothing disappears until
 * BreakCurrentInfo, reached through TryDestroyMarkedBlocks or FullBreak, hides the listed cubes,
 * uncovers their neighbours, empties the list and tells the level. Indices tie this together:
 * record i stands for box i of the batch, and _sideBlocks holds such indices too.
 */
#include "game/battle/VoxelPart.h"

#include <glm/geometric.hpp>
#include <numbers>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/Level.h"
#include "game/core/utils/VectorUtills.h"
#include "game/levels/CommonLevelsManager.h"

namespace Quorvin {

const MinMaxFloat VoxelPart::DamageDefault{0.01f, 0.03f};
const MinMaxFloat VoxelPart::BreakForceDefault{1.0f, 5.0f};

// --- cube -----------------------------------------------------------------------------------

void VoxelBlock::SwitchVisualActivity(bool isActive, bool /*withPhysics*/) {
    // The record changes even when no box is bound, since IsBuried and the damage code read
    // _isActive, not the batch.
    _isActive = isActive;
    if (_cubes && _index >= 0 && _index < _cubes->Count()) _cubes->SetVisible(_index, isActive);
}

void VoxelBlock::RefreshSideBlocks(const std::vector<VoxelBlock>& blocks, float cellSize) {
    static const engine::Vector3 kSides[MaxSidesCount] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0},
                                                          {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    _sideBlocks.clear();
    // A quarter of a cell absorbs small offsets in the positions: with cells of 0.1 a cube 0.02
    // off the target still matches, while a diagonal one, a full cell off, does not.
    const float tolerance = cellSize * 0.25f;
    for (const engine::Vector3& side : kSides) {
        const engine::Vector3 target = _localPosition + side * cellSize;
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            if (glm::length(blocks[i]._localPosition - target) > tolerance) continue;
            _sideBlocks.push_back(static_cast<int>(i));
            break;
        }
    }
}

int VoxelBlock::HitSideBlock(const engine::Vector3& direction, const std::vector<VoxelBlock>& blocks) const {
    int best = -1;
    float bestDot = 0.5f;  // within 60 degrees of the direction
    const float length = glm::length(direction);
    if (length <= 1e-5f) return -1;
    for (int index : _sideBlocks) {
        if (index < 0 || index >= static_cast<int>(blocks.size())) continue;
        const engine::Vector3 offset = blocks[static_cast<std::size_t>(index)]._localPosition - _localPosition;
        const float offsetLength = glm::length(offset);
        if (offsetLength <= 1e-6f) continue;
        const float d = glm::dot(offset / offsetLength, direction / length);
        // Strictly greater, so on a tie the neighbour listed first stays: direction (1, 1, 0)
        // gives about 0.707 for both right and up, and right wins.
        if (d > bestDot) {
            bestDot = d;
            best = index;
        }
    }
    return best;
}

int VoxelBlock::RefreshSidesActivity(const std::vector<VoxelBlock>& blocks) const {
    int shown = 0;
    for (int index : _sideBlocks)
        if (index >= 0 && index < static_cast<int>(blocks.size()) && blocks[static_cast<std::size_t>(index)]._isActive)
            ++shown;
    return shown;
}

// Cubes at the edge of the grid have fewer than six neighbours and so do not count as buried.
bool VoxelBlock::IsBuried(const std::vector<VoxelBlock>& blocks) const {
    return _isActive && static_cast<int>(_sideBlocks.size()) == MaxSidesCount &&
           RefreshSidesActivity(blocks) == MaxSidesCount;
}

// Place and colour are not written; BindBlocks reads them from the batch.
void VoxelBlock::Serialize(engine::Archive& ar) {
    ar.Field("_sideBlocks", _sideBlocks);
    ar.Field("_isActive", _isActive, true);
}

// --- view -----------------------------------------------------------------------------------

void VoxelPart::BindBlocks() {
    engine::InstancedCubes* cubes = _cubes.Get();
    if (!cubes) {
        cubes = GetGameObject()->GetComponent<engine::InstancedCubes>();
        _cubes = cubes;
    }
    // With no batch the count is 0, the records are emptied, and the loop that reads cubes does
    // not run.
    const int count = cubes ? cubes->Count() : 0;
    // Records that do not match the batch (none baked, or its cubes were rewritten, by a skin for
    // instance) are made again, one per box, and find their neighbours here.
    const bool stale = static_cast<int>(_blocks.size()) != count;
    if (stale) _blocks.assign(static_cast<std::size_t>(count), VoxelBlock{});
    for (std::size_t i = 0; i < _blocks.size(); ++i) {
        VoxelBlock& block = _blocks[i];
        const int index = static_cast<int>(i);
        const engine::InstancedCubes::Cube box = cubes->Get(index);
        block._cubes = cubes;
        block._index = index;
        block._localPosition = box.position;
        block._color = box.color;
    }
    // Needs the positions filled in above, since neighbours are found by distance.
    if (stale) RefreshSides();
}

void VoxelPart::RefreshSides() {
    // The grid step is the shortest distance between two cubes.
    float cell = 0.0f;
    for (std::size_t i = 1; i < _blocks.size(); ++i) {
        // Distances are taken from the first cube only, so the step relies on that cube having a
        // direct grid neighbour; cubes in the same place as it are skipped.
        const float d = glm::length(_blocks[i]._localPosition - _blocks[0]._localPosition);
        if (d > 1e-6f && (cell == 0.0f || d < cell)) cell = d;
    }
    for (VoxelBlock& block : _blocks) block.RefreshSideBlocks(_blocks, cell);
}

void VoxelPart::Initialize() {
    BindBlocks();
    _breakInfo.Blocks.clear();
    _breakInfo.Blocks.reserve(_blocks.size());
    for (VoxelBlock& block : _blocks) {
        block.Initialize();
        RefreshBox(block);
    }
    _aliveBlocksCount = static_cast<int>(_blocks.size());
    // SetBounds has to come before this, as the threshold is not worked out again later. With 200
    // cubes in a capacity of 0.5 and a ratio of 0.1 it is 40.
    const float capacity = VectorUtills::GetCapacity(_bounds.size());
    // A flat or empty box has no volume to measure: any marking then counts as dense enough.
    _minCollisionDencity =
        capacity > 1e-9f ? static_cast<float>(_blocks.size()) / capacity * _minCollisionDencityRatio : 0.0f;
}

void VoxelPart::RefreshBox(VoxelBlock& block) {
    if (block._cubes && block._index >= 0 && block._index < block._cubes->Count())
        block._cubes->SetVisible(block._index, block._isActive && !block.IsBuried(_blocks));
}

void VoxelPart::RefreshInEditor() {
    BindBlocks();
    // Runs even when BindBlocks found the counts equal, as the cubes may have moved.
    RefreshSides();
}

float VoxelPart::RandomDamageModifier() const {
    if (CharacterBase* character = Character.Get())
        return character->Random().Range(_damageModifier.Min, _damageModifier.Max);
    return Level::RandomFor(this).Range(_damageModifier.Min, _damageModifier.Max);
}

engine::Vector3 VoxelPart::BlockPosition(const VoxelBlock& block) const {
    const engine::Transform* transform = block._cubes ? block._cubes->GetTransform() : GetTransform();
    return transform->TransformPoint(block._localPosition);
}

bool VoxelPart::TakeDamage(const VoxelCollideInfo& info) {
    const float magnitude = glm::length(info.Impulse);
    // The budget of contacts is renewed only when BreakCurrentInfo removes cubes. A contact
    // rejected here draws no random number.
    if (magnitude < _breakForce.Min || _currentCollisionsCount >= _maxCollisionsCountInFrame) return false;
    const engine::Vector3 direction = magnitude <= 1e-5f ? engine::Vector3(0.0f) : info.Impulse / magnitude;
    // Power is the marking radius around the contact point. With the default ranges an impulse of
    // 8 is cut to 5 and gives a radius between 0.05 and 0.15.
    const float power = std::min(magnitude, _breakForce.Max) * RandomDamageModifier();
    if (TryCollideBlocks(power, info.Point, direction, FaceCollideMaxDamageCount)) {
        ++_currentCollisionsCount;
        _lastDamageForward = direction;
    }
    return true;  // cubes marked by a failed attempt stay marked
}

bool VoxelPart::TryCollideBlocks(float power, engine::Vector3 point, const engine::Vector3& direction, int steps) {
    const double volume = static_cast<double>(power) * power * power * std::numbers::pi;
    while (true) {
        for (std::size_t i = 0; i < _blocks.size(); ++i) {
            const VoxelBlock& block = _blocks[i];
            if (!block._isActive) continue;
            if (glm::length(BlockPosition(block) - point) <= power) _breakInfo.Blocks.push_back(static_cast<int>(i));
        }
        // Every listing counts, also those waiting from earlier contacts and steps.
        const double listed = static_cast<double>(_breakInfo.Blocks.size());
        // With power 0.1 the volume is about 0.00314, so one listed cube gives about 318 and
        // passes a threshold of 40.
        if (volume > 0.0 ? listed / volume > _minCollisionDencity : listed > 0.0) return true;
        if (steps - 1 <= 0) return false;
        // The search moves on by one radius each time, so three steps look at depths of 0, 1 and 2
        // times power.
        point += direction * power;
        --steps;
    }
}

void VoxelPart::TryDestroyMarkedBlocks() {
    // The counter also falls while nothing is marked. With a rate of 3, a removal is followed by
    // two calls that wait; the third may remove again.
    --_currentCollisionRate;
    if (_currentCollisionRate > 0 || _breakInfo.Blocks.empty()) return;
    _currentCollisionRate = _collisionFrameRate;
    BreakCurrentInfo();
}

void VoxelPart::BreakCurrentInfo() {
    if (_breakInfo.Blocks.empty()) return;
    _voxelInfos.clear();
    _currentCollisionsCount = 0;
    _aliveBlocksCount -= static_cast<int>(_breakInfo.Blocks.size());
    engine::Vector3 sum(0.0f);
    for (int index : _breakInfo.Blocks) {
        VoxelBlock& block = _blocks[static_cast<std::size_t>(index)];
        VoxelParticleInfo record;
        record.Position = BlockPosition(block);
        record.Color = block._color;
        sum += record.Position;
        _voxelInfos.push_back(record);
        // All listed cubes are hidden before any neighbour is refreshed, since IsBuried depends on
        // the neighbours' state.
        block.SwitchVisualActivity(false);
    }
    // Cubes that lay under the removed ones come to the surface.
    for (int index : _breakInfo.Blocks)
        for (int side : _blocks[static_cast<std::size_t>(index)]._sideBlocks)
            if (side >= 0 && side < static_cast<int>(_blocks.size())) RefreshBox(_blocks[static_cast<std::size_t>(side)]);
    _breakInfo.Blocks.clear();

    CommonLevel* current = nullptr;
    if (CharacterBase* character = Character.Get())
        current = character->CurrentLevel();
    else if (CommonLevelsManager::HasInstance())
        current = CommonLevelsManager::Instance()->CurrentLevel();
    // Without a battle level the cubes just disappear.
    Level* level = dynamic_cast<Level*>(current);
    if (!level) return;
    VoxelBreakInfo info;
    info.Count = static_cast<int>(_voxelInfos.size());
    info.Force = _lastDamageForward;
    info.Position = sum / static_cast<float>(_voxelInfos.size());
    info.Parent = GetTransform();
    info.Voxels = _voxelInfos;
    level->PlayVoxelBreak(info);
}

bool VoxelPart::CanBreakByRatio() const {
    // With 100 blocks and a ratio of 0.4 this holds from 39 alive cubes down, not at 40.
    return _aliveRatioForFullBreak * static_cast<float>(_blocks.size()) > static_cast<float>(_aliveBlocksCount);
}

void VoxelPart::TryFullBreak() {
    if (CanBreakByRatio()) FullBreak();
}

void VoxelPart::FullBreak() {
    // After a full break the count is zero or less, so another call does not raise OnBreak again
    // until Initialize resets it.
    if (_aliveBlocksCount <= 0) return;
    _breakInfo.Direction = _lastDamageForward;
    for (std::size_t i = 0; i < _blocks.size(); ++i)
        if (_blocks[i]._isActive) _breakInfo.Blocks.push_back(static_cast<int>(i));
    // The lifetime token is taken before the break, in case the level's reaction destroys this
    // part; OnBreak, a member, is then not touched.
    const engine::LifeWeak alive = Lifetime();
    BreakCurrentInfo();
    if (alive.expired()) return;
    OnBreak.Raise();
}

void VoxelPart::DisableAllPhysics() {
    for (VoxelBlock& block : _blocks) block.SwitchPhysicsActivity(false);
}

void VoxelPart::Serialize(engine::Archive& ar) {
    ar.Field("_breakForce", _breakForce, BreakForceDefault);
    ar.Field("_damageModifier", _damageModifier, DamageDefault);
    ar.Field("_blocks", _blocks);
    ar.Field("_aliveRatioForFullBreak", _aliveRatioForFullBreak, 0.4f);
    ar.Field("_minCollisionDencityRatio", _minCollisionDencityRatio, 0.1f);
    ar.Field("_maxCollisionsCountInFrame", _maxCollisionsCountInFrame, 1);
    ar.Field("_collisionFrameRate", _collisionFrameRate, 1);
    ar.Field("_cubes", _cubes);
}

}  // namespace Quorvin
