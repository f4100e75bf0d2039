#pragma once
// Marker targets of a level. A level owns, per connector type, a list of targets (a connector);
// the markers on screen follow that list. The family is generic over the target type; the game
// uses transform targets. Targets are held weakly: a destroyed target reads as empty.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/base/MathTypes.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "game/levels/CommonLevel.h"

namespace Quorvin {

class IWorldObjectConnectorTarget {
public:
    virtual ~IWorldObjectConnectorTarget() = default;
    virtual engine::Vector3 WorldObjectPosition() const = 0;
};

// A scene object a marker points at: its own world position.
class WorldObjectConnectorTransformTarget : public engine::MonoBehaviour, public IWorldObjectConnectorTarget {
public:
    engine::Vector3 WorldObjectPosition() const override;
    void Serialize(engine::Archive& /*ar*/) {}
};

namespace WorldObjectConnectorTypes {
inline constexpr const char* Default = "Default";
}

// What a level hands out without knowing the target type; GetWorldObjectConnector casts it.
class IWorldObjectConnector {
public:
    virtual ~IWorldObjectConnector() = default;
    virtual const std::string& Type() const = 0;
};

template <typename T>
class WorldObjectConnectorBase : public engine::MonoBehaviour, public IWorldObjectConnector {
public:
    engine::Event<T*> OnTargetAdded;
    engine::Event<T*> OnTargetRemoved;

    virtual void Initialize() {}
    virtual void Dispose() {}

    void AddTarget(T* target) {
        _currentTargets.emplace_back(target);
        OnTargetAdded.Raise(target);
    }
    // The first equal entry.
    void RemoveTarget(T* target) {
        auto it = std::find_if(_currentTargets.begin(), _currentTargets.end(),
                               [target](const engine::Ref<T>& t) { return t.Get() == target; });
        if (it != _currentTargets.end()) _currentTargets.erase(it);
        OnTargetRemoved.Raise(target);
    }

    const std::string& Type() const override { return _type; }
    // The targets still alive, in order of addition.
    std::vector<T*> CurrentTargets() const {
        std::vector<T*> out;
        for (const auto& t : _currentTargets)
            if (T* target = t.Get()) out.push_back(target);
        return out;
    }
    CommonLevel* Level() const { return _level.Get(); }

    void Serialize(engine::Archive& ar) {
        ar.Field("_level", _level);
        ar.Field("_type", _type, std::string(WorldObjectConnectorTypes::Default));
    }

    engine::Ref<CommonLevel> _level;
    std::string _type = WorldObjectConnectorTypes::Default;

protected:
    std::vector<engine::Ref<T>> _currentTargets;
};

class TransformWorldObjectConnector : public WorldObjectConnectorBase<WorldObjectConnectorTransformTarget> {};

}  // namespace Quorvin
