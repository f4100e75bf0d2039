#pragma once
// Animator parameter records: a name and a value that a list of animators receives (screens use
// them for their "Show" and "Hide" triggers). Data names the kind in "$type".
#include <string>

#include "engine/data/Archive.h"

namespace engine {
class Animator;
}

namespace AnimatorUtills {

class AnimatorParameter {
public:
    virtual ~AnimatorParameter() = default;
    virtual void PushToAnimator(engine::Animator& animator) const = 0;
    virtual void Serialize(engine::Archive& ar) { ar.Field("Name", Name, std::string()); }

    std::string Name;
};

class Bool : public AnimatorParameter {
public:
    void PushToAnimator(engine::Animator& animator) const override;
    void Serialize(engine::Archive& ar) override;
    bool Value = false;
};

class Float : public AnimatorParameter {
public:
    void PushToAnimator(engine::Animator& animator) const override;
    void Serialize(engine::Archive& ar) override;
    float Value = 0.0f;
};

class Int : public AnimatorParameter {
public:
    void PushToAnimator(engine::Animator& animator) const override;
    void Serialize(engine::Archive& ar) override;
    int Value = 0;
};

class Trigger : public AnimatorParameter {
public:
    void PushToAnimator(engine::Animator& animator) const override;
};

}  // namespace AnimatorUtills
