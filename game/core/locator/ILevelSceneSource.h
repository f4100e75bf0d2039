#pragma once
// What the scene locator needs of the current level. The levels manager registers itself as the
// source (GameContainer::SetLevelSource); with no source, or no current level, every answer is
// empty.
namespace engine {
class Transform;
}

namespace Quorvin {

class CameraController;

class ILevelSceneSource {
public:
    virtual ~ILevelSceneSource() = default;
    virtual bool HasCurrentLevel() const = 0;
    virtual CameraController* CurrentCameraController() const = 0;
    virtual engine::Transform* CurrentSpawnObjectsRoot() const = 0;
    virtual engine::Transform* CurrentPlayableGameCenterPoint() const = 0;
};

}  // namespace Quorvin
