/*
 * Describes child templates together with the parent, pose and scale they are to get, and lets
 * each template type supply its own kind of info. An entity creates an info object in
 * DefaultInfoInstance, can write to it in FillInfo and takes one back in Load, while the loader
 * archives a list of such infos.
 */
#pragma once
// Optional child templates placed into a level once.
#include <memory>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/base/MathTypes.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"

namespace Quorvin {

class ChildPrefabEntity;

struct CommonChildPrefabInfo {
    virtual ~CommonChildPrefabInfo() = default;
    engine::Ref<ChildPrefabEntity> Prefab;
    engine::Ref<engine::Transform> Parent;
    engine::Vector3 Position{0.0f};
    engine::Quaternion Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 LocalScale{1.0f};

    virtual void Serialize(engine::Archive& ar) {
        ar.Field("Prefab", Prefab);
        ar.Field("Parent", Parent);
        ar.Field("Position", Position, engine::Vector3(0.0f));
        ar.Field("Rotation", Rotation);
        ar.Field("LocalScale", LocalScale, engine::Vector3(1.0f));
    }
};

struct DefaultChildPrefabInfo : CommonChildPrefabInfo {};

class ChildPrefabEntity : public engine::MonoBehaviour {
public:
    // An entity that needs more fields overrides this to return its own subclass of the info,
    // which Load then receives only as the base type.
    virtual std::shared_ptr<CommonChildPrefabInfo> DefaultInfoInstance() const {
        return std::make_shared<DefaultChildPrefabInfo>();
    }
    virtual void FillInfo(CommonChildPrefabInfo& /*info*/) {}
    virtual void Load(const CommonChildPrefabInfo& info);
    virtual void Unload() {}
};

class CommonLevelChildLoader : public engine::MonoBehaviour {
public:
    void LoadPrefabsToLevel();
    void UnloadPrefabsFromLevel() {}
    bool IsPrefabsLoaded() const { return _isPrefabsLoaded; }

    void Serialize(engine::Archive& ar) { ar.Field("_childPrefabInfos", _childPrefabInfos); }

    // Elements are held by value, so a subclass of DefaultChildPrefabInfo put in here would lose
    // its extra fields.
    std::vector<DefaultChildPrefabInfo> _childPrefabInfos;

private:
    // Not part of Serialize, so a loader read from data starts out as not loaded.
    bool _isPrefabsLoaded = false;
};

}  // namespace Quorvin
