#pragma once
// The class-wide lazy holder of a component singleton: runs its factory once, on first use, and
// then keeps a weak handle to the result (so a destroyed instance reads as empty and is not
// made again within the run).
#include <functional>
#include <string>

#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "game/core/singletons/detail/ResourceTemplates.h"
#include "game/core/singletons/detail/SingletonRegistry.h"

namespace Quorvin::detail {

template <typename T>
class ComponentSingletonHolder {
public:
    using Factory = std::function<T*()>;

    T* Value() {
        if (!created_) {
            if (creating_) {
                ReportReentrantCreation(engine::TypeName<T>());
                return nullptr;
            }
            creating_ = true;
            T* made = factory_ ? factory_() : nullptr;
            creating_ = false;
            value_ = engine::Ref<T>(made);
            created_ = true;
        }
        return value_.Get();
    }
    // The value if the factory has run; never runs it.
    T* Peek() const { return created_ ? value_.Get() : nullptr; }
    bool IsValueCreated() const { return created_; }

    // A fresh holder with another factory (adoption of a second copy).
    void Replace(Factory factory) {
        factory_ = std::move(factory);
        value_.Reset();
        created_ = false;
        creating_ = false;
    }

    // The holder of T, set to `defaultFactory` on first use in a run.
    static ComponentSingletonHolder& Get(T* (*defaultFactory)()) {
        static ComponentSingletonHolder holder;
        if (!holder.tracked_) {
            holder.tracked_ = true;
            holder.factory_ = defaultFactory;
            SingletonRegistry::Track([] { holder = ComponentSingletonHolder{}; });
        }
        return holder;
    }

private:
    Factory factory_;
    engine::Ref<T> value_;
    bool created_ = false;
    bool creating_ = false;
    bool tracked_ = false;
};

// Shared by every creation variant: keep the object across scene changes and initialize it.
// Outside a running application nothing is done.
template <typename T>
T* FinishCreation(T* instance) {
    if (!instance || !engine::Application::Current()) return instance;
    engine::Application::Current()->Scenes().DontDestroyOnLoad(instance->GetGameObject());
    instance->Initialize();
    return instance;
}

// The T component of a template instantiated from the resource store, or nullptr (a copy
// without T is destroyed again).
template <typename T>
T* InstantiateTemplateComponent(const std::string& resourcePath) {
    engine::GameObject* copy = InstantiateResourceTemplate(resourcePath);
    if (!copy) return nullptr;
    if (T* component = copy->GetComponent<T>()) return component;
    engine::Log::Warning("Template \"" + resourcePath + "\" has no " + engine::TypeName<T>() + " component");
    engine::Object::DestroyImmediate(copy);
    return nullptr;
}

// Makes `self` the instance from now on, when it is a T: the holder is replaced by one whose
// factory adopts this very object, and read at once. An instance made earlier is simply no
// longer returned.
template <typename T, typename Self>
void Adopt(Self* self, ComponentSingletonHolder<T>& holder) {
    T* object = dynamic_cast<T*>(self);
    if (!object) return;
    engine::Ref<T> ref(object);
    holder.Replace([ref] { return FinishCreation(ref.Get()); });
    (void)holder.Value();
}

}  // namespace Quorvin::detail
