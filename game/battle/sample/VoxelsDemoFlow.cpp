/*
 * Starts a battle level by itself and then throws balls at the enemy's body at a fixed frame
 * interval. Start creates and launches the level; Update looks the enemy up afresh each frame,
 * because the body can appear late or change. A new body restarts the frame count and moves the
 * loss subscriptions over, while the throw count runs on, so speed and target order continue from
 * the last body.
 */
#include "game/battle/sample/VoxelsDemoFlow.h"

#include <glm/geometric.hpp>
#include <algorithm>
#include <memory>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/object/Transform.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CollisionRoot.h"
#include "game/battle/Level.h"
#include "game/battle/VoxelPart.h"

namespace Quorvin {

namespace {

// Upper arms, the torso (it cracks but holds) and forearms, in turn.
constexpr int kTargets[] = {3, 1, 6, 4, 1, 7};

// Returns the living cubes and puts the total into `all`, which is zeroed first. Parts that are
// gone or have no voxel part count in neither number.
int AliveCubes(CollisionRoot* body, int& all) {
    int alive = 0;
    all = 0;
    for (const auto& ref : body->Parts())
        if (CollisionPart* part = ref.Get())
            if (VoxelPart* voxel = part->GetVoxelPart()) {
                alive += voxel->AliveBlocksCount();
                all += static_cast<int>(voxel->Blocks().size());
            }
    return alive;
}

}  // namespace

void VoxelsDemoFlow::Start() {
    engine::GameObject* levelTemplate = engine::Resources::Load<engine::GameObject>(_levelPath);
    if (!levelTemplate) {
        engine::Log::Errorf("VoxelsDemo: no level template {}", _levelPath);
        return;
    }
    engine::GameObject* copy = engine::Instantiate(levelTemplate);
    // Update reaches the level through this reference. If the copy holds no Level, Update finds no
    // body and does nothing.
    _levelObject = copy;
    Level* level = copy->GetComponent<Level>();
    if (!level) {
        engine::Log::Errorf("VoxelsDemo: {} holds no battle level", _levelPath);
        return;
    }
    engine::Log::Info("VoxelsDemo: starting a fight");
    level->Initialize();
    level->StartLevel();
}

void VoxelsDemoFlow::Update() {
    engine::GameObject* levelObject = _levelObject.Get();
    Level* level = levelObject ? levelObject->GetComponent<Level>() : nullptr;
    CharacterBase* enemy = level ? level->EnemyCharacter() : nullptr;
    CollisionRoot* body = enemy ? enemy->GetCollisionRoot() : nullptr;
    // Without a body the frame count stands still, and the subscriptions to the last body's parts
    // stay in place.
    if (!body) return;
    if (body != _body.Get()) {
        // Must run before _body is set, since it clears _body along with the list of watched
        // parts.
        Unsubscribe();
        _body = body;
        _fightFrame = 0;
        // The parts themselves: their losses are heard also after the fight has ended.
        for (const auto& ref : body->Parts())
            if (CollisionPart* part = ref.Get()) {
                part->OnConnectionLost.Subscribe(this, &VoxelsDemoFlow::PartOnConnectionLost);
                _watchedParts.emplace_back(part);
            }
    }
    ++_fightFrame;
    // With the defaults, throws fall on fight frames 20, 40, 60 and so on. The interval is a
    // divisor, so it must not be zero.
    if (_fightFrame >= _settleFrames && (_fightFrame - _settleFrames) % _throwInterval == 0) Throw(body);
}

void VoxelsDemoFlow::Throw(CollisionRoot* body) {
    const auto& parts = body->Parts();
    // The throw count wraps round the table: throws 0 to 5 aim at parts 3, 1, 6, 4, 1 and 7, and
    // throw 6 aims at 3 again. A missing part returns before the count goes up, so the next
    // interval tries the same entry.
    const int index = kTargets[static_cast<std::size_t>(_throws) % std::size(kTargets)];
    if (index >= static_cast<int>(parts.size())) return;
    CollisionPart* part = parts[static_cast<std::size_t>(index)].Get();
    if (!part) return;
    // Faster balls would pass through the thin limbs within one physics step.
    const float speed = std::min(_firstSpeed + _speedStep * static_cast<float>(_throws), _maxSpeed);
    // Raised after the speed is taken, so with the defaults the first ball flies at 6 m/s, the
    // second at 9, and from the ninth on at the 30 m/s limit. The log below then numbers throws
    // from 1.
    ++_throws;
    const engine::Vector3 target = part->GetTransform()->Position();
    // From the side, across the fight plane: the hips hold the body in the plane, so the limb
    // takes the blow against its joint instead of the whole body being shoved away.
    const engine::Vector3 start = target + engine::Vector3(1.2f, 0.3f, 0.0f);
    engine::GameObject* ball = engine::GameObject::Create("DemoBall");
    ball->SetLayer(kRagdollLayer);
    ball->GetTransform()->SetPosition(start);
    ball->GetTransform()->SetLocalScale(engine::Vector3(0.24f));
    ball->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    ball->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::MeshPrimitives::Shared(engine::PrimitiveType::Sphere));
    auto material = std::make_shared<engine::Material>(engine::ShaderKind::Lit, "DemoBall");
    material->SetColor(engine::Color(0.25f, 0.25f, 0.28f, 1.0f));
    ball->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    auto* rigidbody = ball->AddComponent<engine::Rigidbody>();
    rigidbody->SetMass(_ballMass);
    // Without gravity the ball keeps to the straight line towards the target point.
    rigidbody->SetUseGravity(false);
    // The start is always the same offset from the target, about 1.24 long, so normalize never
    // gets a zero vector.
    rigidbody->SetVelocity(glm::normalize(target - start) * speed);
    // The delay leaves time for the blow: even at 6 m/s the ball covers the offset in about 0.2 s.
    // Removing it afterwards keeps balls from piling up.
    engine::Object::Destroy(ball, 1.5f);
    int all = 0;
    // Counted before this ball lands, so the logged numbers show what the earlier throws did.
    const int alive = AliveCubes(body, all);
    engine::Log::Infof("VoxelsDemo: throw {} at {} at {:.0f} m/s; cubes alive {} of {}", _throws,
                       part->GetGameObject()->Name(), speed, alive, all);
}

void VoxelsDemoFlow::PartOnConnectionLost(CollisionPart* part) {
    ++_lostParts;
    engine::Log::Infof("VoxelsDemo: part lost {}", part ? part->GetGameObject()->Name() : std::string("?"));
}

// Parts that are already gone are skipped. The list ends up empty, so a second call does nothing
// more.
void VoxelsDemoFlow::Unsubscribe() {
    for (const auto& ref : _watchedParts)
        if (CollisionPart* part = ref.Get())
            part->OnConnectionLost.Unsubscribe(this, &VoxelsDemoFlow::PartOnConnectionLost);
    _watchedParts.clear();
    _body.Reset();
}

// The watched parts hold a callback to this object, which must be taken off before it goes away.
void VoxelsDemoFlow::OnDestroy() { Unsubscribe(); }

}  // namespace Quorvin
