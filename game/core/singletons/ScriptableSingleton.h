#pragma once
// Data-asset singleton: the asset stored in the resource store under exactly the class's simple
// name (no folder), loaded on first use and kept for the run. When there is none, that is logged
// and a new asset with the field defaults stands in.
#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "game/core/singletons/detail/SingletonRegistry.h"

namespace Quorvin {

template <typename T>
class ScriptableSingleton : public engine::ScriptableObject {
public:
    static const std::string& ScriptableName() { return engine::TypeName<T>(); }

    static T* Instance() {
        Holder& h = GetHolder();
        if (!h.created) {
            h.created = true;
            detail::SingletonRegistry::Track([] { GetHolder() = Holder{}; });
            T* asset = engine::Resources::Load<T>(ScriptableName());
            if (!asset) {
                engine::Log::Error("Can't find resource of " + ScriptableName());
                asset = engine::ScriptableObject::CreateInstance<T>();
            }
            h.value = asset;
        }
        return h.value.Get();
    }

private:
    struct Holder {
        engine::Ref<T> value;
        bool created = false;
    };
    static Holder& GetHolder() {
        static Holder holder;
        return holder;
    }
};

}  // namespace Quorvin
