#pragma once
// Markers over the 3D view. A screen component asks the current level for the connector of its
// type when its screen shows, makes one marker per target and keeps the markers in step with the
// connector's list; each marker projects its target through the game camera every frame, sticks
// to the screen border with an arrow toward the target when the target is off screen (or behind
// the camera), and hides when an on-screen target is nearer than its hide distance. Without a
// current level or a connector of its type, Show logs a warning and makes no markers; a marker
// whose target is gone stops moving.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/base/MathTypes.h"
#include "engine/base/TypeName.h"
#include "engine/data/Archive.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "game/core/screens/IScreenComponent.h"
#include "game/core/utils/GameObjectsSwitcher.h"
#include "game/levels/WorldObjectConnector.h"

namespace Quorvin {

namespace detail {
// The current level of the levels manager, when there is one.
CommonLevel* CurrentLevelForMarkers();
engine::Camera* MarkersGameCamera();
engine::Camera* MarkersUiCamera();
}  // namespace detail

// Where a marker goes for one projected point: the screen maths of SetPosition, kept apart from
// the scene so that it reads as a table.
struct WorldObjectMarkerPlacement {
    engine::Vector3 screenPoint{0.0f};  // on screen: the projection; off screen: clamped to the border
    bool isOffscreen = false;
    float arrowAngle = 0.0f;  // degrees 0..360 from the clamped point toward the unclamped one
    bool isVisible = false;

    // `projected`: x, y in pixels from the bottom-left, z the depth in front of the camera.
    static WorldObjectMarkerPlacement Compute(engine::Vector3 projected, engine::Vector2 screenSize,
                                              bool canBeOffscreen, float borderSize,
                                              float distanceToHideTarget);
};

// The marker of one target.
template <typename T>
class WorldObjectConnectorUiElementBase : public engine::MonoBehaviour {
public:
    virtual ~WorldObjectConnectorUiElementBase() = default;

    virtual void Initialize(T* target) {
        SetTarget(target);
        _currentCamera = detail::MarkersGameCamera();
        _uiCamera = detail::MarkersUiCamera();
        ForceRefresh();
    }
    virtual void Dispose() {}

    void ForceRefresh() {
        if (!Target()) return;
        if (_canBeOffscreen) {
            // Through both looks, so the switcher and the arrow start from a known state.
            SetIsOffscreen(true);
            SetIsOffscreen(false);
        }
        SetPosition(1.0f);
    }

    void OnEnable() override { ForceRefresh(); }
    // After the camera rig has moved in its own update.
    void LateUpdate() override { SetPosition(_positionLerpFactor); }

    T* Target() const { return _target.Get(); }
    void SetTarget(T* target) { _target = target; }
    bool IsOffscreen() const { return _isOffscreen; }
    void SetIsOffscreen(bool value) {
        if (value == _isOffscreen) return;
        _isOffscreen = value;
        _offscreenSwicher.SwitchActivity(value);
        if (!value)
            if (engine::Transform* arrow = _arrowPoint.Get())
                arrow->SetLocalEulerAngles(engine::Vector3(0.0f));
    }
    // Set-up from code; Initialize takes them from the scene locator and the screens manager.
    void SetCameras(engine::Camera* game, engine::Camera* ui) {
        _currentCamera = game;
        _uiCamera = ui;
    }

    void SetPosition(float factor);

    void Serialize(engine::Archive& ar) {
        ar.Field("_targetPoint", _targetPoint);
        ar.Field("_positionLerpFactor", _positionLerpFactor, 0.3f);
        ar.Field("_canBeOffscreen", _canBeOffscreen, true);
        ar.Field("_borderSize", _borderSize, 80.0f);
        ar.Field("_arrowPoint", _arrowPoint);
        ar.Field("_offscreenSwicher", _offscreenSwicher);
        ar.Field("_distanceToHideTarget", _distanceToHideTarget, 2.0f);
        ar.Field("_activitySwitcher", _activitySwitcher);
    }

    engine::Ref<engine::Transform> _targetPoint;
    float _positionLerpFactor = 0.3f;  // share of the way covered each frame, 0..1
    bool _canBeOffscreen = true;
    float _borderSize = 80.0f;  // screen pixels
    engine::Ref<engine::Transform> _arrowPoint;
    GameObjectsSwitcher _offscreenSwicher;
    float _distanceToHideTarget = 2.0f;  // world units in front of the camera
    GameObjectsSwitcher _activitySwitcher;

protected:
    engine::Ref<engine::Camera> _currentCamera;
    engine::Ref<engine::Camera> _uiCamera;
    bool _isOffscreen = false;
    engine::Ref<T> _target;
};

namespace detail {
engine::Vector3 ProjectForMarker(engine::Camera* camera, const engine::Vector3& world);
engine::Vector2 MarkersScreenSize();
engine::Vector3 UiWorldPointForMarker(engine::Camera* uiCamera, const engine::Vector3& screen);
}  // namespace detail

template <typename T>
void WorldObjectConnectorUiElementBase<T>::SetPosition(float factor) {
    T* target = Target();
    engine::Camera* camera = _currentCamera.Get();
    engine::Transform* point = _targetPoint.Get();
    if (!target || !camera || !point) return;
    const WorldObjectMarkerPlacement placement = WorldObjectMarkerPlacement::Compute(
        detail::ProjectForMarker(camera, target->WorldObjectPosition()), detail::MarkersScreenSize(),
        _canBeOffscreen, _borderSize, _distanceToHideTarget);
    SetIsOffscreen(placement.isOffscreen);
    if (placement.isOffscreen)
        if (engine::Transform* arrow = _arrowPoint.Get())
            arrow->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, placement.arrowAngle));
    _activitySwitcher.SwitchActivity(placement.isVisible);
    const engine::Vector3 world = detail::UiWorldPointForMarker(_uiCamera.Get(), placement.screenPoint);
    const engine::Vector3 from = point->Position();
    point->SetPosition(from + (world - from) * std::clamp(factor, 0.0f, 1.0f));
    engine::Vector3 local = point->LocalPosition();
    local.z = 0.0f;
    point->SetLocalPosition(local);
}

// The screen part that keeps one marker per target of the current level's connector of `_type`.
template <typename T, typename E>
class WorldObjectConnectorUiControllerBase : public engine::MonoBehaviour, public IScreenComponent {
public:
    void Create() override {}
    void Initialize(ScreenShowRecord) override {}
    void Show() override {
        CommonLevel* level = detail::CurrentLevelForMarkers();
        WorldObjectConnectorBase<T>* connector =
            level ? level->template GetWorldObjectConnector<T>(_type) : nullptr;
        if (!connector) {
            engine::Log::Warning(engine::TypeNameOf(*this) + ": " +
                                 (level ? "the current level has no connector of type \"" + _type + "\""
                                        : std::string("there is no current level")) +
                                 "; no markers are shown");
            return;
        }
        _targetsController = connector;
        connector->OnTargetAdded.Subscribe(this, &WorldObjectConnectorUiControllerBase::AddCharacterTarget);
        connector->OnTargetRemoved.Subscribe(this, &WorldObjectConnectorUiControllerBase::RemoveTarget);
        for (T* target : connector->CurrentTargets())
            AddCharacterTarget(target);
    }
    void Hide() override {
        while (!_targetsUi.empty())
            RemoveMarker(_targetsUi.back().Get(), _targetsUi.size() - 1);
        if (WorldObjectConnectorBase<T>* connector = _targetsController.Get()) {
            connector->OnTargetAdded.Unsubscribe(this,
                                                 &WorldObjectConnectorUiControllerBase::AddCharacterTarget);
            connector->OnTargetRemoved.Unsubscribe(this, &WorldObjectConnectorUiControllerBase::RemoveTarget);
        }
        _targetsController = nullptr;
    }

    virtual E* Prefab() const { return _elementPrefab.Get(); }
    virtual void AddCharacterTarget(T* target) {
        E* prefab = Prefab();
        if (!prefab) return;
        E* marker = engine::Instantiate(prefab, _targetsRoot ? _targetsRoot.Get() : GetTransform());
        if (!marker) return;
        if (_isInstantiateAsFirstSibling) marker->GetTransform()->SetAsFirstSibling();
        marker->Initialize(target);
        _targetsUi.emplace_back(marker);
    }
    void RemoveTarget(T* target) {
        for (std::size_t i = 0; i < _targetsUi.size(); ++i)
            if (E* marker = _targetsUi[i].Get(); marker && marker->Target() == target) {
                RemoveMarker(marker, i);
                return;
            }
    }

    // The markers on screen, in creation order.
    std::vector<E*> Markers() const {
        std::vector<E*> out;
        for (const auto& m : _targetsUi)
            if (E* marker = m.Get()) out.push_back(marker);
        return out;
    }

    void Serialize(engine::Archive& ar) {
        ar.Field("_type", _type, std::string(WorldObjectConnectorTypes::Default));
        ar.Field("_elementPrefab", _elementPrefab);
        ar.Field("_targetsRoot", _targetsRoot);
        ar.Field("_isInstantiateAsFirstSibling", _isInstantiateAsFirstSibling, false);
    }

    std::string _type = WorldObjectConnectorTypes::Default;
    engine::Ref<E> _elementPrefab;
    engine::Ref<engine::Transform> _targetsRoot;
    bool _isInstantiateAsFirstSibling = false;

protected:
    void RemoveMarker(E* marker, std::size_t index) {
        _targetsUi.erase(_targetsUi.begin() + static_cast<std::ptrdiff_t>(index));
        if (!marker) return;
        marker->Dispose();
        engine::Object::Destroy(marker->GetGameObject());
    }

    engine::Ref<WorldObjectConnectorBase<T>> _targetsController;
    std::vector<engine::Ref<E>> _targetsUi;
};

class TransformWorldObjectConnectorUiElement
    : public WorldObjectConnectorUiElementBase<WorldObjectConnectorTransformTarget> {};

class TransformWorldObjectConnectorUiController
    : public WorldObjectConnectorUiControllerBase<WorldObjectConnectorTransformTarget,
                                                  TransformWorldObjectConnectorUiElement> {};

}  // namespace Quorvin
