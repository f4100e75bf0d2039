/*
 * Gives asset tests a temporary project folder and a few small classes to load from it. SetUp
 * registers the classes, creates the folders and points AssetPaths at them, so a test can write
 * JSON with Write or WriteText and then load it through the engine. TearDown points the paths back
 * to the build's own folders before it releases the temporary one. Health counts its Awake and
 * OnDestroy calls in statics, which SetUp sets to zero so that one test's counts do not reach the
 * next.
 */
#pragma once
// A throw-away project folder with an Application, and a few component and data asset classes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/base/Log.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/runtime/Application.h"
#include "support/TempFolder.h"

namespace assettest {

class Settings : public engine::ScriptableObject {
public:
    float _speed = 1.0f;
    std::string _title;
    std::vector<engine::Ref<Settings>> _next;
    engine::Ref<engine::GameObject> _prefab;
    // Not listed in Serialize, so it is not asset data; it counts the OnAfterLoad calls on this
    // one object.
    int loadedCount = 0;
    void Serialize(engine::Archive& ar) override {
        // The last argument repeats the member's initializer, so the two must be changed together.
        ar.Field("_speed", _speed, 1.0f);
        ar.Field("_title", _title, "");
        ar.Field("_next", _next);
        ar.Field("_prefab", _prefab);
    }
    void OnAfterLoad() override { ++loadedCount; }
};
class SpecialSettings : public Settings {};

// Records what it saw when it woke, to show that fields are set before Awake.
class Health : public engine::MonoBehaviour {
public:
    float _max = 100.0f;
    float _current = 0.0f;
    engine::Ref<engine::GameObject> _target;
    engine::Ref<Health> _friend;
    engine::Ref<Settings> _settings;
    engine::Ref<engine::Component> _weapon;
    std::vector<engine::Ref<engine::Transform>> _points;

    // Stays at -1 until Awake copies `_max`, which tells a component that never woke from one that
    // saw a real value.
    float maxAtAwake = -1;
    bool targetAtAwake = false;
    static inline int awakeCount = 0;
    static inline int destroyCount = 0;

    void Serialize(engine::Archive& ar) {
        ar.Field("_max", _max, 100.0f);
        ar.Field("_current", _current, 0.0f);
        ar.Field("_target", _target);
        ar.Field("_friend", _friend);
        ar.Field("_settings", _settings);
        ar.Field("_weapon", _weapon);
        ar.Field("_points", _points);
    }
    void Awake() override {
        ++awakeCount;
        maxAtAwake = _max;
        targetAtAwake = static_cast<bool>(_target);
    }
    void OnDestroy() override { ++destroyCount; }
};

class Weapon : public engine::MonoBehaviour {
public:
    int _damage = 1;
    engine::Ref<engine::Transform> _muzzle;
    void Serialize(engine::Archive& ar) {
        ar.Field("_damage", _damage, 1);
        ar.Field("_muzzle", _muzzle);
    }
};

inline void RegisterTypes() {
    engine::TypeRegistry<engine::ScriptableObject>::Register<Settings>();
    engine::TypeRegistry<engine::ScriptableObject>::Register<SpecialSettings>();
    engine::ComponentRegistry::Register<Health>();
    engine::ComponentRegistry::Register<Weapon>();
}

class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTypes();
        temp_ = std::make_unique<test::TempFolder>("qb-assets");
        root = temp_->Path();
        std::filesystem::create_directories(root / "assets" / "Resources");
        std::filesystem::create_directories(root / "raw");
        engine::AssetPaths::SetProjectFolder(root / "assets");
        engine::AssetPaths::SetRawFilesFolder(root / "raw");
        Health::awakeCount = 0;
        Health::destroyCount = 0;
    }
    void TearDown() override {
        engine::AssetPaths::SetProjectFolder(QB_ASSETS_DIR);
        engine::AssetPaths::SetRawFilesFolder(QB_BUILD_ASSETS_DIR);
        temp_.reset();
    }

    // Writes a file inside the project folder ("Resources/Config/Game.asset.json").
    std::filesystem::path WriteText(const std::string& relative, const std::string& text) {
        std::filesystem::path p = root / "assets" / relative;
        std::filesystem::create_directories(p.parent_path());
        // The unnamed stream closes at the end of this statement, so the text is written out
        // before the path is returned. Binary mode keeps line ends as given.
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    std::filesystem::path Write(const std::string& relative, const nlohmann::json& doc) {
        return WriteText(relative, doc.dump(2));
    }

    std::filesystem::path root;
    // Built with the fixture, so it exists before SetUp sets the paths and is destroyed after
    // TearDown.
    engine::Application app;

private:
    std::unique_ptr<test::TempFolder> temp_;
};

}  // namespace assettest
