#pragma once
// The breakable voxel body of a fighter or a weapon: a CollisionRoot over one CollisionPart per
// jointed body part. A part shows its intact view (OriginPart: the baked mesh over the part's
// collider) until a hard enough contact switches it to its voxel view (VoxelPart: the same shape
// as live cubes) and marks cubes around the contact; the root's removal pass takes the marked
// cubes away. A part breaks off when its joint breaks, when every part it hangs on has broken off,
// or when a very strong contact meets a mostly destroyed part; it then becomes a free body under
// the level's spawn root, pushed away. Losing a main part kills the owner.
//
// Initialize on an initialized root does nothing (one subscription per part, counts kept);
// Dispose is safe twice. A fighter's body runs its removal pass every frame while enabled; a
// weapon runs its own body's pass.
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/base/MathTypes.h"
#include "engine/base/Random.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/battle/BattleEnums.h"

namespace Quorvin {

class CharacterBase;
class CharacterPartEntity;
class CollisionRoot;
class VoxelPart;

// One damaging contact: its total impulse and where it touched.
struct VoxelCollideInfo {
    engine::Vector3 Impulse{0.0f};
    engine::Vector3 Point{0.0f};
};

// Base of a part's two views; everything but SwitchActivity is empty here.
class CollisionPartEntityBase : public engine::MonoBehaviour {
public:
    virtual void Initialize() {}
    virtual void Dispose() {}
    // Shows or hides the view (the base switches the view's object).
    virtual void SwitchActivity(bool isActive);
    virtual void RefreshInEditor() {}
    virtual void BreakPart() {}
};

// The intact view: the baked mesh, over the part's collider, which stays the collision shape.
class OriginPart : public CollisionPartEntityBase {
public:
    void Initialize() override;
    // Only the renderer: the collider stays on in both views.
    void SwitchActivity(bool isActive) override;
    // Fills a missing renderer from the same object.
    void RefreshInEditor() override;

    engine::Collider* GetCollider() const { return Collider.Get(); }
    engine::Renderer* GetRenderer() const { return Renderer.Get(); }

    void Serialize(engine::Archive& ar);

    engine::Ref<engine::Collider> Collider;
    engine::Ref<engine::Renderer> Renderer;
};

class CollisionPart : public engine::MonoBehaviour {
public:
    // Raised once, when this part breaks off.
    engine::Event<CollisionPart*> OnConnectionLost;

    void Initialize();
    void Dispose();
    void HandleDamage(const VoxelCollideInfo& info);
    // Breaks the part off (once): reports it, frees it under the level's spawn root, pushes it
    // away on the next frame, destroys its joints and disposes it.
    void BreakPart();
    // True: the voxel view is shown and the intact renderer hidden.
    void SwitchVoxelActivity(bool isVoxel);
    void RefreshInEditor();

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnJointBreak(float breakForce) override;

    bool WasDamaged() const { return _wasDamaged; }
    const std::vector<engine::Ref<CollisionPart>>& ConnectedParts() const { return _connectedParts; }
    engine::Rigidbody* GetRigidbody() const { return Rigidbody.Get(); }
    OriginPart* GetOriginPart() const { return Origin.Get(); }
    VoxelPart* GetVoxelPart() const { return Voxel.Get(); }
    int DisconnectedPartsCount() const { return _disconnectedPartsCount; }
    int CollisionMask() const { return _collisionMask; }
    engine::Vector3 LastImpulse() const { return _lastImpulse; }
    bool IsBreaking() const { return _isBreaking; }

    void Serialize(engine::Archive& ar);

    engine::Ref<engine::Rigidbody> Rigidbody;
    engine::Ref<OriginPart> Origin;
    engine::Ref<VoxelPart> Voxel;
    std::vector<engine::Ref<engine::Joint>> Joints;
    int _defaultLayerMask = 0;  // layer bits whose contacts damage the attached part
    int _brokenLayerMask = 0;   // layer bits whose contacts damage it once broken off
    bool _canDamage = true;
    bool _canBrake = true;
    std::vector<engine::Ref<CollisionPart>> _connectedParts;
    float _afterDisconnectForce = 2.0f;
    float _forceForBreak = 2000.0f;

    bool IsBroken = false;
    CharacterTeam Team = CharacterTeam::None;
    engine::Ref<CharacterBase> Character;

private:
    void ConnectedPartOnConnectionLost(CollisionPart* part);
    void Unsubscribe();

    bool _wasDamaged = false;
    int _disconnectedPartsCount = 0;
    int _collisionMask = 0;
    engine::Vector3 _connectedDirection{0.0f};
    engine::Vector3 _lastImpulse{0.0f};
    bool _isBreaking = false;  // set before OnConnectionLost: a part reached again breaks once
    bool _isSubscribed = false;
};

class CollisionRoot : public engine::MonoBehaviour {
public:
    // Every part lost.
    engine::Event<> OnFullBroken;
    engine::Event<CollisionPart*> OnPartOnConnectionLost;

    void Initialize();
    void Dispose();
    // Makes the body physical (no longer kinematic).
    void StartMatch();
    // False: every rig's and every part's body becomes kinematic; true: physical.
    void SwitchRagdoll(bool isActive);
    // Lets every damaged part's voxel view remove its marked cubes.
    void CheckDestruction();
    void RefreshInEditor();
    // The average world position of the rigs, written to the centre point; false without rigs.
    bool Calculate_COM();
    void SetCharacter(CharacterBase* character);

    void Update() override;

    bool IsInitialized() const { return _isInitialized; }
    const std::vector<engine::Ref<CollisionPart>>& Parts() const { return _parts; }
    int LeftPartsCount() const { return _leftPartsCount; }
    engine::Vector3 Com() const { return _com; }
    CharacterBase* Character() const { return _character.Get(); }

    void Serialize(engine::Archive& ar);

    engine::Ref<CharacterBase> _character;
    std::vector<engine::Ref<CollisionPart>> _parts;
    std::vector<engine::Ref<CharacterPartEntity>> _rigs;
    std::vector<engine::Ref<CollisionPart>> _mainParts;
    engine::Ref<engine::Transform> _comPoint;

private:
    void PartOnConnectionLost(CollisionPart* part);
    void MainPartOnConnectionLost(CollisionPart* part);
    bool IsFighterBody() const;

    int _leftPartsCount = 0;
    engine::Vector3 _com{0.0f};
    bool _isInitialized = false;
};

}  // namespace Quorvin
