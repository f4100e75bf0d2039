#pragma once
// The properties an Animator writes: clip curves resolved to transforms and components below
// the animator's object, with the value each had when bound (its default) and the last value
// written. Values are blended into a frame buffer and written out once per evaluation;
// transform channels are gathered per transform and set in one call each.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatableProperties.h"
#include "engine/animation/AnimationClip.h"
#include "engine/base/Lifetime.h"
#include "engine/base/MathTypes.h"

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine

namespace engine::detail {

class AnimatorBindings {
public:
    // Forgets every binding; new ones resolve below `root`.
    void Reset(Transform* root);
    // Binding index of each curve of the clip (-1 for curves that cannot bind), resolved on
    // first use.
    const std::vector<int>& ClipBindings(const std::shared_ptr<const AnimationClip>& clip);

    std::size_t size() const { return bindings_.size(); }
    float Default(int b) const { return bindings_[static_cast<std::size_t>(b)].defaultValue; }
    float Last(int b) const { return bindings_[static_cast<std::size_t>(b)].last; }
    // This frame's value so far, or the last written one.
    float Current(int b) const {
        const Binding& x = bindings_[static_cast<std::size_t>(b)];
        return x.touched ? x.frame : x.last;
    }

    void BeginFrame();
    // Blends `value` over what this frame holds so far (or the last written value) by `weight`.
    void Blend(int b, float value, float weight);
    // Writes this frame's values to their targets.
    void Apply();

private:
    enum class Kind { Position, Euler, Rotation, Scale, Active, Enabled, Property };
    struct Binding {
        Kind kind = Kind::Property;
        int axis = 0;
        int pose = -1;
        Ref<GameObject> object;
        Ref<Component> component;
        const AnimatableProperty* property = nullptr;
        float defaultValue = 0.0f;
        float last = 0.0f;
        float frame = 0.0f;
        bool touched = false;
    };
    struct Pose {
        Ref<Transform> transform;
        Vector3 euler{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vector3 position{0.0f}, scale{1.0f};
        bool posAxis[3] = {}, scaleAxis[3] = {};
        bool euler_ = false, rotation_ = false;
    };
    struct ClipEntry {
        std::shared_ptr<const AnimationClip> keep;  // holds the address stable for the key
        std::vector<int> indices;
    };

    int Resolve(const AnimationCurveBinding& curve);
    int PoseFor(Transform* t);
    bool Bind(const AnimationCurveBinding& curve, Binding& out);

    Ref<Transform> root_;
    std::vector<Binding> bindings_;
    std::vector<Pose> poses_;
    std::map<std::string, int> byKey_;
    std::map<const AnimationClip*, ClipEntry> clips_;
};

}  // namespace engine::detail
