/*
 * Holds the life of a level: Initialize prepares it, StartLevel starts its clock, FinishLevel
 * records the result and Dispose ends it together with its camera. Each of them moves the state
 * through SetCurrentState, which announces the change, and some raise an event of their own. The
 * caller keeps the order, as these methods do not check that the earlier steps have run. The child
 * loader at the end of the file fills the level from templates during Initialize.
 */
#include "game/levels/CommonLevel.h"

#include "engine/assets/Instantiate.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "game/core/camera/CameraController.h"
#include "game/levels/CommonLevelChildLoader.h"

namespace Quorvin {

// The camera rig's transform serves as the centre of play; null when the level has no rig.
engine::Transform* CommonLevel::PlayableGameCenterPoint() const {
    CameraController* rig = _cameraController.Get();
    return rig ? rig->GetTransform() : nullptr;
}

void CommonLevel::Initialize() {
    IsBossLevel = _levelType == LevelTypes::Boss;
    IsNormalLevel = _levelType == LevelTypes::Normal;
    IsBonusLevel = _levelType == LevelTypes::Bonus;
    // Children are loaded before the state changes, so listeners to Initialized find them in
    // place. The loader is optional.
    if (CommonLevelChildLoader* loader = _levelChildLoader.Get()) loader->LoadPrefabsToLevel();
    SetCurrentState(CommonLevelState::Initialized);
}

void CommonLevel::StartLevel() {
    SetCurrentState(CommonLevelState::Started);
    // Set before OnLevelStarted is raised, so its listeners already read a PlayTime counted from
    // this start.
    _timeStart = static_cast<float>(engine::Time::GameTime());
    OnLevelStarted.Raise();
}

void CommonLevel::FinishLevel(bool isWin) {
    // The first result stands: after a win has been recorded, a later FinishLevel(false) changes
    // nothing and raises no event.
    if (_currentState == CommonLevelState::Finished) return;
    CommonLevelFinishInfo& info = FinishInfo();
    info.IsWin = isWin;
    _defaultProgress = isWin ? 1.0f : 0.0f;
    std::shared_ptr<CommonLevelFinishInfo> keep = _finishInfo;  // listeners may destroy the level
    // Taken before the event, because afterwards `this` may be gone and no member could be read to
    // find out.
    const engine::LifeWeak alive = Lifetime();
    OnLevelFinished.Raise(*keep);
    if (alive.expired()) return;
    // Set after the listeners have run, so during OnLevelFinished the level still has its earlier
    // state.
    SetCurrentState(CommonLevelState::Finished);
}

void CommonLevel::Dispose() {
    SetCurrentState(CommonLevelState::Disposed);
    OnLevelDisposed.Raise();
    if (CameraController* rig = _cameraController.Get()) rig->Dispose();
}

float CommonLevel::PlayTime() const {
    // Game time since StartLevel: started at 12.5, a level reads 2.5 when game time is 15.
    return static_cast<float>(engine::Time::GameTime()) - _timeStart;
}

CommonLevelFinishInfo& CommonLevel::FinishInfo() {
    // Built on first use and then kept, so callers share one object and what they write to it
    // reaches the finish listeners.
    if (!_finishInfo) _finishInfo = DefaultFinishInfo();
    return *_finishInfo;
}

bool CommonLevel::IsTutorial() {
    // The answer is worked out once and cached; changing `_tutorialType` after the first call has
    // no effect on it.
    if (!_isTutorial) _isTutorial = _tutorialType != LevelTutorialTypes::None;
    return *_isTutorial;
}

void CommonLevel::SetLevelChildLoader(CommonLevelChildLoader* loader) {
    _levelChildLoader = loader;
}

void CommonLevel::SetCurrentState(CommonLevelState state) {
    // Setting the same state again raises no event. The new value is stored before the event, so a
    // listener that reads the state sees the new one.
    if (state == _currentState) return;
    _currentState = state;
    OnLevelStateChanged.Raise(state);
}

void CommonLevel::Serialize(engine::Archive& ar) {
    ar.Field("_levelType", _levelType, std::string(LevelTypes::Normal));
    ar.Field("_levelDifficulty", _levelDifficulty, std::string("normal"));
    ar.Field("_levelGameMode", _levelGameMode, std::string("classic"));
    ar.Field("_tutorialType", _tutorialType, std::string(LevelTutorialTypes::None));
    ar.Field("_cameraController", _cameraController);
    ar.Field("_spawnObjectsRoot", _spawnObjectsRoot);
    ar.Field("_levelChildLoader", _levelChildLoader);
}

// --- child templates -----------------------------------------------------------------------

void ChildPrefabEntity::Load(const CommonChildPrefabInfo& info) {
    // Runs on a copy already placed under its parent, and overrides the pose and scale it got from
    // the template.
    engine::Transform* t = GetTransform();
    t->SetPositionAndRotation(info.Position, info.Rotation);
    t->SetLocalScale(info.LocalScale);
}

void CommonLevelChildLoader::LoadPrefabsToLevel() {
    // Makes repeated Initialize calls harmless: the children are created once per loader.
    if (_isPrefabsLoaded) return;
    for (std::size_t i = 0; i < _childPrefabInfos.size(); ++i) {
        const DefaultChildPrefabInfo& info = _childPrefabInfos[i];
        ChildPrefabEntity* prefab = info.Prefab.Get();
        if (!prefab) {
            // A row without a template is reported by its zero-based index, so the third row logs
            // 2, and the remaining rows still load.
            engine::Log::Error(
                engine::Format("<color=red>Prefab lose index:{0}</color>", static_cast<int>(i)));
            continue;
        }
        if (ChildPrefabEntity* copy = engine::Instantiate(prefab, info.Parent.Get())) copy->Load(info);
    }
    // Set even when some rows were skipped, so those rows are not tried again later.
    _isPrefabsLoaded = true;
}

}  // namespace Quorvin
