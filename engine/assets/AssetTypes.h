#pragma once
// Shared asset types: classes such as Sprite, Material or AudioClip that components hold as
// std::shared_ptr<T> and data names by reference (see engine/data/AssetReference.h). A type says
// how its files load:
//     AssetTypes::RegisterFiles<Sprite>({".png"}, load);   // any file; settings in "<file>.meta.json"
//     AssetTypes::RegisterJson<Material>(load);            // "X.asset.json" with "$type": "Material"
//     AssetTypes::RegisterBuiltins<Mesh>(find, nameOf);    // {"$builtin": "Cube"}
//     AssetTypes::RegisterBase<AnimatorController, RuntimeAnimatorController>();
//     AssetTypes::RegisterPart<AudioMixerGroup, AudioMixer>("$group", find, owner);
//                                                          // {"$guid": "<mixer>", "$group": "Music"}
// The asset store loads each (file, type) once and hands the same shared_ptr to every field and
// every Resources::Load. A loader logs (naming the file) and returns nullptr when it cannot load;
// the failure is remembered, so a broken file is reported once, not once per reference.
// The engine's own types are registered before the first load (EngineAssetTypes.cpp).
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/AssetReference.h"
#include "engine/data/DataContext.h"

namespace engine {

struct AssetLoadContext {
    std::filesystem::path file;  // the asset's file
    std::string display;         // the file as messages name it ("assets/Resources/Sprites/Coin.png")
    // The .asset.json document, or the parsed "<file>.meta.json" of any other file ({} without one).
    const nlohmann::json& data;
    // Messages name the file; asset references inside the data resolve through the store.
    ReadContext& ctx;
};

class AssetTypes {
public:
    template <AssetClass T>
    using LoadFn = std::function<std::shared_ptr<T>(AssetLoadContext&)>;

    template <AssetClass T>
    static void RegisterFiles(std::vector<std::string> extensions, LoadFn<T> load) {
        Info& info = Get(AssetTypeInfo::Of<T>());
        info.extensions = std::move(extensions);
        info.loadFile = Erase(std::move(load));
    }
    template <AssetClass T>
    static void RegisterJson(LoadFn<T> load) {
        Get(AssetTypeInfo::Of<T>()).loadJson = Erase(std::move(load));
    }
    template <AssetClass T>
    static void RegisterBuiltins(std::function<std::shared_ptr<T>(std::string_view)> find,
                                 std::function<std::string(const T*)> nameOf) {
        Info& info = Get(AssetTypeInfo::Of<T>());
        info.builtin = [find = std::move(find)](std::string_view name) -> std::shared_ptr<void> {
            return find(name);
        };
        info.builtinName = [nameOf = std::move(nameOf)](const void* p) {
            return nameOf(static_cast<const T*>(p));
        };
    }
    // Files of Derived also load where a Base is wanted (the store hands out the same object).
    template <AssetClass Derived, AssetClass Base>
    static void RegisterBase() {
        static_assert(std::is_base_of_v<Base, Derived>);
        Get(AssetTypeInfo::Of<Derived>())
            .bases.push_back(
                {AssetTypeInfo::Of<Base>(), [](const std::shared_ptr<void>& p) -> std::shared_ptr<void> {
                     return std::static_pointer_cast<Base>(std::static_pointer_cast<Derived>(p));
                 }});
    }

    // Assets that live inside another ("Part" of a "Whole"): named as the whole plus `key`.
    template <AssetClass Part, AssetClass Whole>
    static void RegisterPart(
        std::string key,
        std::function<std::shared_ptr<Part>(const std::shared_ptr<Whole>&, std::string_view)> find,
        std::function<std::pair<const Whole*, std::string>(const Part&)> owner) {
        Info& info = Get(AssetTypeInfo::Of<Part>());
        info.partKey = std::move(key);
        info.whole = AssetTypeInfo::Of<Whole>();
        info.findPart = [find = std::move(find)](const std::shared_ptr<void>& whole,
                                                 std::string_view name) -> std::shared_ptr<void> {
            return find(std::static_pointer_cast<Whole>(whole), name);
        };
        info.partOwner = [owner = std::move(owner)](const void* part) -> std::pair<const void*, std::string> {
            auto [whole, name] = owner(*static_cast<const Part*>(part));
            return {whole, std::move(name)};
        };
    }

    // ---- for the asset store ----
    struct Upcast {
        AssetTypeInfo base;
        std::function<std::shared_ptr<void>(const std::shared_ptr<void>&)> cast;
    };
    struct Info {
        AssetTypeInfo type;
        std::vector<std::string> extensions;
        std::function<std::shared_ptr<void>(AssetLoadContext&)> loadFile;
        std::function<std::shared_ptr<void>(AssetLoadContext&)> loadJson;
        std::function<std::shared_ptr<void>(std::string_view)> builtin;
        std::function<std::string(const void*)> builtinName;
        std::vector<Upcast> bases;
        std::string partKey;
        std::optional<AssetTypeInfo> whole;
        std::function<std::shared_ptr<void>(const std::shared_ptr<void>&, std::string_view)> findPart;
        std::function<std::pair<const void*, std::string>(const void*)> partOwner;
    };
    static const Info* Find(std::type_index type);
    static const Info* FindByName(std::string_view name);
    static std::vector<const Info*> All();

private:
    static Info& Get(const AssetTypeInfo& type);
    template <typename T>
    static std::function<std::shared_ptr<void>(AssetLoadContext&)> Erase(LoadFn<T> load) {
        return [load = std::move(load)](AssetLoadContext& c) -> std::shared_ptr<void> {
            return std::const_pointer_cast<std::remove_const_t<T>>(load(c));
        };
    }
};

}  // namespace engine
