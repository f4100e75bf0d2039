#pragma once
// A scripted look at the voxel bodies for headless whole-program runs (`--demo voxels`): it opens
// the first battle level on its own (no menu), starts the fight, then throws heavy balls at the
// enemy's arms, harder each time, so its parts crack, shed cubes as debris and, at last, a limb
// comes off. Each throw and each lost part is logged ("VoxelsDemo: ...").
#include <string>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"

namespace Quorvin {

class CollisionPart;
class CollisionRoot;

class VoxelsDemoFlow : public engine::MonoBehaviour {
public:
    std::string _levelPath = "Battle/Levels/Level01";
    int _settleFrames = 20;    // frames of the fight before the first throw
    int _throwInterval = 20;   // frames between throws
    float _ballMass = 6.0f;    // kg
    float _firstSpeed = 6.0f;  // m/s, raised by _speedStep each throw
    float _speedStep = 3.0f;
    float _maxSpeed = 30.0f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    int Throws() const { return _throws; }
    int LostParts() const { return _lostParts; }

    void Serialize(engine::Archive& ar) {
        ar.Field("_levelPath", _levelPath, std::string("Battle/Levels/Level01"));
        ar.Field("_settleFrames", _settleFrames, 20);
        ar.Field("_throwInterval", _throwInterval, 20);
        ar.Field("_ballMass", _ballMass, 6.0f);
        ar.Field("_firstSpeed", _firstSpeed, 6.0f);
        ar.Field("_speedStep", _speedStep, 3.0f);
        ar.Field("_maxSpeed", _maxSpeed, 30.0f);
    }

private:
    void Throw(CollisionRoot* body);
    void PartOnConnectionLost(CollisionPart* part);
    void Unsubscribe();

    int _fightFrame = 0;
    int _throws = 0;
    int _lostParts = 0;
    engine::Ref<engine::GameObject> _levelObject;
    engine::Ref<CollisionRoot> _body;
    std::vector<engine::Ref<CollisionPart>> _watchedParts;
};

}  // namespace Quorvin
