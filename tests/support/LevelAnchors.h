#pragma once
// A stand-in current level for the scene locator: it answers the spawn root and playable centre
// that a test gives it, and unplugs itself when it goes.
#include "engine/object/Transform.h"
#include "game/core/locator/GameContainer.h"
#include "game/core/locator/ILevelSceneSource.h"

namespace test {

class LevelAnchors : public Quorvin::ILevelSceneSource {
public:
    LevelAnchors() { Quorvin::GameContainer::SetLevelSource(this); }
    ~LevelAnchors() override {
        if (Quorvin::GameContainer::LevelSource() == this) Quorvin::GameContainer::SetLevelSource(nullptr);
    }
    LevelAnchors(const LevelAnchors&) = delete;
    LevelAnchors& operator=(const LevelAnchors&) = delete;

    bool HasCurrentLevel() const override { return hasLevel; }
    Quorvin::CameraController* CurrentCameraController() const override { return nullptr; }
    engine::Transform* CurrentSpawnObjectsRoot() const override { return spawnRoot; }
    engine::Transform* CurrentPlayableGameCenterPoint() const override { return centre; }

    bool hasLevel = true;
    engine::Transform* spawnRoot = nullptr;
    engine::Transform* centre = nullptr;
};

}  // namespace test
