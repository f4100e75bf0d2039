/*
 * Resolves animation curves to numbered bindings and writes blended values to their targets:
 * transform channels, a GameObject's active flag, a Behaviour's enabled flag or a registered
 * property. A clip is resolved once and its index list cached, and curves with equal path, type
 * and property share one binding, so different clips blend over the same value. Each evaluation
 * calls BeginFrame, then Blend as often as needed, then Apply; nothing reaches the scene before
 * Apply. Indices handed out earlier lose their meaning after Reset.
 */
#include "engine/animation/detail/AnimatorBindings.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/object/GameObject.h"

namespace engine::detail {
namespace {
int AxisOf(char c) {
    switch (c) {
        case 'x':
            return 0;
        case 'y':
            return 1;
        case 'z':
            return 2;
        case 'w':
            return 3;
        default:
            return -1;
    }
}

// "localPosition.x" -> ("localPosition", 0). Names from other tools ("m_LocalPosition.x") are
// accepted too.
bool SplitChannel(const std::string& property, std::string& channel, int& axis) {
    const auto dot = property.rfind('.');
    // Exactly one character must follow the last dot: "localPosition.x" has its dot at 13 and size
    // 15, so 13 + 2 matches.
    if (dot == std::string::npos || dot + 2 != property.size()) return false;
    channel = property.substr(0, dot);
    if (channel.rfind("m_", 0) == 0) {
        channel = channel.substr(2);
        // A bare "m_" leaves an empty name, which has no first character to lower.
        if (!channel.empty())
            channel[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(channel[0])));
    }
    if (channel == "localEulerAnglesRaw" || channel == "localEulerAnglesHint") channel = "localEulerAngles";
    axis = AxisOf(property.back());
    return axis >= 0;
}

float QuatAxis(const Quaternion& q, int axis) {
    switch (axis) {
        case 0:
            return q.x;
        case 1:
            return q.y;
        case 2:
            return q.z;
        // Axis 3, the 'w' channel, lands here; SplitChannel has already turned away unknown
        // letters.
        default:
            return q.w;
    }
}
void SetQuatAxis(Quaternion& q, int axis, float v) {
    switch (axis) {
        case 0:
            q.x = v;
            break;
        case 1:
            q.y = v;
            break;
        case 2:
            q.z = v;
            break;
        default:
            q.w = v;
            break;
    }
}
}  // namespace

// The containers are cleared together because they refer to each other by position: byKey_ and
// clips_ hold indices into bindings_, and bindings hold indices into poses_.
void AnimatorBindings::Reset(Transform* root) {
    root_ = Ref<Transform>(root);
    bindings_.clear();
    poses_.clear();
    byKey_.clear();
    clips_.clear();
}

// The returned list runs parallel to clip->curves, so entry i belongs to curve i. It lives in a
// std::map node, so the reference survives later insertions and lasts until Reset; a caller can
// hold the lists of two clips at once.
const std::vector<int>& AnimatorBindings::ClipBindings(const std::shared_ptr<const AnimationClip>& clip) {
    static const std::vector<int> kNone;
    if (!clip) return kNone;
    auto it = clips_.find(clip.get());
    if (it != clips_.end()) return it->second.indices;
    ClipEntry entry;
    entry.keep = clip;
    entry.indices.reserve(clip->curves.size());
    for (const auto& c : clip->curves)
        entry.indices.push_back(Resolve(c));
    return clips_.emplace(clip.get(), std::move(entry)).first->second.indices;
}

int AnimatorBindings::Resolve(const AnimationCurveBinding& curve) {
    // The newline separators keep the fields apart; without them path "a" with type "bc" would
    // give the same key as "ab" with "c".
    std::string key = curve.path + '\n' + curve.type + '\n' + curve.property;
    if (auto it = byKey_.find(key); it != byKey_.end()) return it->second;
    Binding b;
    int index = -1;
    if (Bind(curve, b)) {
        // Starting from the default means a first Blend at partial weight moves away from the
        // object's own value instead of from zero.
        b.last = b.frame = b.defaultValue;
        index = static_cast<int>(bindings_.size());
        bindings_.push_back(b);
    }
    byKey_.emplace(std::move(key), index);  // failures are remembered too: one warning each
    return index;
}

// Finds or creates the gathering record for a transform. Euler angles and rotation are seeded from
// the transform because Apply sets them whole: a clip that turns only y still needs x and z.
// Position and scale need no seed, as Apply reads the live vector for axes that are not animated.
int AnimatorBindings::PoseFor(Transform* t) {
    for (std::size_t i = 0; i < poses_.size(); ++i)
        if (poses_[i].transform.Get() == t) return static_cast<int>(i);
    Pose p;
    p.transform = Ref<Transform>(t);
    p.euler = t->LocalEulerAngles();
    p.rotation = t->LocalRotation();
    poses_.push_back(p);
    return static_cast<int>(poses_.size()) - 1;
}

bool AnimatorBindings::Bind(const AnimationCurveBinding& curve, Binding& out) {
    Transform* root = root_.Get();
    // With the root gone this fails without a warning, since the message below needs the root's
    // name. Resolve still stores the -1, so the curve stays unbound until Reset.
    if (!root) return false;
    Transform* target = curve.path.empty() ? root : root->Find(curve.path);
    auto fail = [&](const char* why) {
        Log::Warningf("Animator on '{}': cannot animate '{}' {}.{} ({})", root->GetGameObject()->Name(),
                      curve.path, curve.type, curve.property, why);
        return false;
    };
    if (!target) return fail("no object at that path");
    GameObject* go = target->GetGameObject();
    out.object = Ref<GameObject>(go);

    if (curve.type == "Transform") {
        std::string channel;
        int axis = 0;
        if (!SplitChannel(curve.property, channel, axis)) return fail("unknown transform property");
        out.axis = axis;
        out.pose = PoseFor(target);
        // AxisOf also accepts 'w', which only localRotation has, so the three-part channels check
        // the axis as well as the name.
        if (channel == "localPosition" && axis < 3) {
            out.kind = Kind::Position;
            out.defaultValue = target->LocalPosition()[axis];
        } else if (channel == "localEulerAngles" && axis < 3) {
            out.kind = Kind::Euler;
            out.defaultValue = poses_[static_cast<std::size_t>(out.pose)].euler[axis];
        } else if (channel == "localRotation") {
            out.kind = Kind::Rotation;
            out.defaultValue = QuatAxis(target->LocalRotation(), axis);
        } else if (channel == "localScale" && axis < 3) {
            out.kind = Kind::Scale;
            out.defaultValue = target->LocalScale()[axis];
        } else {
            return fail("unknown transform property");
        }
        return true;
    }
    if (curve.type == "GameObject") {
        if (curve.property != "active" && curve.property != "m_IsActive") return fail("unknown property");
        out.kind = Kind::Active;
        out.defaultValue = go->ActiveSelf() ? 1.0f : 0.0f;
        return true;
    }
    Component* component = nullptr;
    // The first live component of the type wins; others of the same type on the object are not
    // animated.
    for (const auto& c : go->Components())
        if (TypeNameOf(*c) == curve.type && !c->IsDestroyPending()) {
            component = c.get();
            break;
        }
    if (!component) return fail("no such component there");
    out.component = Ref<Component>(component);
    // These two names are taken before the registry is asked, so they refer to the Behaviour
    // switch for every component type.
    if (curve.property == "enabled" || curve.property == "m_Enabled") {
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        if (!behaviour) return fail("the component cannot be disabled");
        out.kind = Kind::Enabled;
        out.defaultValue = behaviour->Enabled() ? 1.0f : 0.0f;
        return true;
    }
    out.property = FindAnimatableProperty(component, curve.property);
    // A setter is required because Apply calls it unchecked; a getter is optional, and without one
    // the default is 0.
    if (!out.property || !out.property->set) return fail("property not registered as animatable");
    out.kind = Kind::Property;
    out.defaultValue = out.property->get ? out.property->get(component) : 0.0f;
    return true;
}

void AnimatorBindings::BeginFrame() {
    for (auto& b : bindings_)
        b.touched = false;
}

void AnimatorBindings::Blend(int index, float value, float weight) {
    if (index < 0) return;
    Binding& b = bindings_[static_cast<std::size_t>(index)];
    const float base = b.touched ? b.frame : b.last;
    b.frame = weight >= 1.0f ? value : base + (value - base) * weight;
    b.touched = true;
}

void AnimatorBindings::Apply() {
    // Activation changes run enable/disable hooks; they go last, after every value is written.
    struct Switch {
        Ref<GameObject> object;
        Ref<Component> component;
        bool on;
    };
    std::vector<Switch> switches;
    for (auto& b : bindings_) {
        if (!b.touched) continue;
        // Recorded even if the target has since gone; the next frame's blending starts from this
        // value.
        b.last = b.frame;
        switch (b.kind) {
            case Kind::Position:
            case Kind::Euler:
            case Kind::Rotation:
            case Kind::Scale: {
                // Transform channels are only collected here; the loop over poses_ writes them
                // once all bindings have been seen.
                Pose& p = poses_[static_cast<std::size_t>(b.pose)];
                if (b.kind == Kind::Position) {
                    p.position[b.axis] = b.frame;
                    p.posAxis[b.axis] = true;
                } else if (b.kind == Kind::Scale) {
                    p.scale[b.axis] = b.frame;
                    p.scaleAxis[b.axis] = true;
                } else if (b.kind == Kind::Euler) {
                    p.euler[b.axis] = b.frame;
                    p.euler_ = true;
                } else {
                    SetQuatAxis(p.rotation, b.axis, b.frame);
                    p.rotation_ = true;
                }
                break;
            }
            case Kind::Active:
                // Flags blend as numbers and count as on above 0.5, so 0.6 is on and 0.5 is off.
                // Only a real change is queued, so an object already in the wanted state gets no
                // SetActive call.
                if (GameObject* go = b.object.Get(); go && go->ActiveSelf() != (b.frame > 0.5f))
                    switches.push_back({b.object, {}, b.frame > 0.5f});
                break;
            case Kind::Enabled:
                if (auto* behaviour = dynamic_cast<Behaviour*>(b.component.Get());
                    behaviour && behaviour->Enabled() != (b.frame > 0.5f))
                    switches.push_back({{}, b.component, b.frame > 0.5f});
                break;
            case Kind::Property:
                // Property setters run at once, before any transform of this frame is written.
                if (Component* c = b.component.Get()) b.property->set(c, b.frame);
                break;
        }
    }
    for (Pose& p : poses_) {
        Transform* t = p.transform.Get();
        const bool pos = p.posAxis[0] || p.posAxis[1] || p.posAxis[2];
        const bool scale = p.scaleAxis[0] || p.scaleAxis[1] || p.scaleAxis[2];
        if (t) {
            if (pos) {
                // Axes that no curve touched keep the transform's present value, so a clip that
                // moves only x leaves y and z to other code.
                Vector3 v = t->LocalPosition();
                for (int i = 0; i < 3; ++i)
                    if (p.posAxis[i]) v[i] = p.position[i];
                t->SetLocalPosition(v);
            }
            // If both kinds of rotation channel were written this frame, the Euler angles win.
            if (p.euler_) {
                t->SetLocalEulerAngles(p.euler);
            } else if (p.rotation_) {
                // Components are blended one by one, so the result is rarely of unit length:
                // halfway between z 0, w 1 and z 1, w 0 lies 0.5, 0.5 with length about 0.707, and
                // dividing gives 0.707 each. A length near zero has no usable direction, and the
                // transform keeps its rotation.
                const float len = std::sqrt(glm::dot(p.rotation, p.rotation));
                if (len > 1e-6f) t->SetLocalRotation(p.rotation / len);
            }
            if (scale) {
                Vector3 v = t->LocalScale();
                for (int i = 0; i < 3; ++i)
                    if (p.scaleAxis[i]) v[i] = p.scale[i];
                t->SetLocalScale(v);
            }
        }
        // Cleared even when the transform is gone, so next frame writes only the channels touched
        // then.
        for (int i = 0; i < 3; ++i)
            p.posAxis[i] = p.scaleAxis[i] = false;
        p.euler_ = p.rotation_ = false;
    }
    for (auto& s : switches) {
        // Each entry fills one of the two handles. They are resolved only now because hooks run by
        // an earlier switch may have removed a later target.
        if (GameObject* go = s.object.Get())
            go->SetActive(s.on);
        else if (auto* behaviour = dynamic_cast<Behaviour*>(s.component.Get()))
            behaviour->SetEnabled(s.on);
    }
}

}  // namespace engine::detail
