#pragma once
// Data assets: objects that hold settings and lists and live outside scenes. A data asset class
// derives from ScriptableObject, lists its fields in Serialize, and is registered by simple name:
//     engine::TypeRegistry<engine::ScriptableObject>::Register<GameSettings>();
// Its file ("<name>.asset.json") names the class in "$type" and carries a "$guid". The asset's
// name is its file name without kind ("GameSettings"). After the fields are read, OnAfterLoad
// runs once. Loaded assets belong to the asset store; DestroyImmediate / Resources::UnloadAsset
// remove one.
#include <string>

#include "engine/base/TypeName.h"
#include "engine/data/Archive.h"
#include "engine/object/Object.h"

namespace engine {

class ScriptableObject : public Object {
public:
    ScriptableObject() = default;
    ~ScriptableObject() override = default;

    virtual void Serialize(Archive& /*ar*/) {}
    virtual void OnAfterLoad() {}

    // A new asset of type T with its field defaults, owned by the asset store like a loaded one.
    template <typename T>
    static T* CreateInstance() {
        static_assert(std::is_base_of_v<ScriptableObject, T>);
        auto made = std::make_unique<T>();
        T* raw = made.get();
        Adopt(std::move(made));
        return raw;
    }

protected:
    void DestroyNow() override;

private:
    static void Adopt(std::unique_ptr<ScriptableObject> asset);
};

}  // namespace engine
