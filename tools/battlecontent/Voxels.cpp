#include "Voxels.h"

#include <limits>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/InstancedCubes.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterCollisionController.h"
#include "game/battle/CollisionRoot.h"
#include "game/battle/VoxelPart.h"

namespace content {

using namespace Quorvin;
using engine::GameObject;

namespace {

// Joint break forces, newtons. A joint reads a hit's impulse divided by the physics step, and the
// strong-hit slow motion shortens the step as much as it slows time, so a hit that lands in slow
// motion reads that much harder. Measured over whole fights on the first level, the limbs' joints
// carry at most about 550 N, in slow motion included: the limbs give only to blows three times
// that, and the spine never gives (the torso is a main part: its loss ends the fight).
float BreakForceOf(Part p) {
    constexpr float kNever = std::numeric_limits<float>::infinity();
    switch (p) {
        case Head:
            return 6000.0f;
        case UpperArmR:
        case UpperArmL:
            return 1800.0f;
        case ForeArmR:
        case ForeArmL:
        case HandR:
        case HandL:
            return 1500.0f;
        case ThighR:
        case ThighL:
            return 3000.0f;
        case ShinR:
        case ShinL:
        case FootR:
        case FootL:
            return 2500.0f;
        default:
            return kNever;
    }
}

}  // namespace

void WireVoxelBody(FighterBody& body, CollisionRoot* root, CharacterBase* character) {
    root->_character = character;
    root->_comPoint = body.comPoint;
    const int ragdoll = 1 << kRagdollLayer;
    std::array<CollisionPart*, PartCount> parts{};
    for (int i = 0; i < PartCount; ++i) {
        FighterPart& part = body.parts[i];
        auto* origin = part.origin->AddComponent<OriginPart>();
        origin->Collider = part.object->GetComponent<engine::Collider>();
        origin->Renderer = part.origin->GetComponent<engine::MeshRenderer>();

        auto* voxel = part.voxels->AddComponent<VoxelPart>();
        voxel->_cubes = part.voxels->GetComponent<engine::InstancedCubes>();
        voxel->RefreshInEditor();  // one record per cube with its grid neighbours

        auto* collision = part.object->AddComponent<CollisionPart>();
        collision->Rigidbody = part.body;
        collision->Origin = origin;
        collision->Voxel = voxel;
        collision->_defaultLayerMask = ragdoll;
        collision->_brokenLayerMask = ragdoll;
        if (part.joint) {
            part.joint->SetBreakForce(BreakForceOf(static_cast<Part>(i)));
            collision->Joints.emplace_back(part.joint);
        }
        parts[static_cast<std::size_t>(i)] = collision;
        root->_parts.emplace_back(collision);
        if (auto* rig = part.object->GetComponent<CharacterPartEntity>()) {
            rig->_collisionPart = collision;
            root->_rigs.emplace_back(rig);
        }
    }
    // A part hangs on the part its joint holds it to.
    for (int i = 0; i < PartCount; ++i) {
        engine::ConfigurableJoint* joint = body.parts[i].joint;
        if (!joint) continue;
        for (int k = 0; k < PartCount; ++k)
            if (body.parts[k].body == joint->ConnectedBody())
                parts[static_cast<std::size_t>(i)]->_connectedParts.emplace_back(parts[static_cast<std::size_t>(k)]);
    }
    for (Part p : {Hips, Torso, Head}) root->_mainParts.emplace_back(parts[p]);
}

GameObject* BuildVoxelBreakParticle(const std::shared_ptr<engine::Material>& voxelMaterial) {
    GameObject* object = GameObject::Create("VoxelBreak");
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    engine::MainModule& main = particles->main;
    // Paused two seconds before the end: the cubes have landed and stay where they lie.
    main.duration = 3.5f;
    main.loop = false;
    main.startLifetime = 30.0f;
    main.startSpeed = engine::MinMaxCurve(1.0f, 3.0f);
    main.startSize = 0.09f;
    main.gravityModifier = 1.0f;
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    main.playOnAwake = false;
    main.maxParticles = 400;
    particles->emission.rateOverTime = 0.0f;
    particles->emission.SetBursts({engine::ParticleSystemBurst(0.0f, 400)});
    particles->shape.shapeType = engine::ParticleSystemShapeType::Cone;
    particles->shape.angle = 40.0f;
    particles->shape.radius = 0.1f;
    particles->shape.randomDirectionAmount = 0.2f;
    particles->collision.enabled = true;
    particles->collision.type = engine::ParticleSystemCollisionType::World;
    // Hundreds of small cubes: a ray each is close enough and far cheaper than a sphere sweep.
    particles->collision.quality = engine::ParticleSystemCollisionQuality::Low;
    particles->collision.collidesWith = 1 << kDefaultLayer;
    particles->collision.bounce = 0.3f;
    particles->collision.dampen = 0.4f;
    particles->render.renderMode = engine::ParticleRenderMode::Cube;
    auto* renderer = object->AddComponent<engine::ParticleSystemRenderer>();
    renderer->SetSharedMaterial(voxelMaterial);
    return object;
}

}  // namespace content
