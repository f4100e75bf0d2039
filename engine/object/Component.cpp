/*
 * Forwards a component's name and transform to its game object, and routes enabling and
 * destruction through that owner and the Application. A component with no owner yet reports an
 * empty name and a null transform, and drops a new name.
 */
#include "engine/object/Component.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform* Component::GetTransform() const { return gameObject_ ? gameObject_->GetTransform() : nullptr; }

const std::string& Component::Name() const {
    static const std::string empty;
    return gameObject_ ? gameObject_->Name() : empty;
}

void Component::SetName(std::string name) {
    if (gameObject_) gameObject_->SetName(std::move(name));
}

bool Component::IsActiveAndEnabled() const {
    return live_ && !destroyed_ && gameObject_ && gameObject_->ActiveInHierarchy();
}

void Component::SetEnabledInternal(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Without an owner only the flag is stored; Attach calls UpdateLiveness later, when the
    // component joins an object.
    if (gameObject_ && !destroyed_) Application::Current()->UpdateLiveness(this);
}

void Component::DestroyNow() {
    if (destroyed_ || !gameObject_) return;
    if (gameObject_->GetTransform() == this) {
        Log::Error("Destroying a Transform is not allowed; destroy its game object instead: " + Name());
        return;
    }
    gameObject_->RemoveComponent(this);
}

}  // namespace engine
