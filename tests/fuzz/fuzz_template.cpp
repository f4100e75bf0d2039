// Templates with nested templates and references, a data asset, a scene and the GUID map, all
// from one input: parts cut at "--" lines are A.prefab.json, B.prefab.json, C.asset.json,
// S.scene.json, the packaged "guids" file, then D, E and F.prefab.json (so that templates can nest
// a few levels). A is loaded, copied and destroyed; C is loaded; S is loaded as the only scene of
// the build list and one frame runs.
#include "FuzzSupport.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/base/Log.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/runtime/Application.h"

namespace {

class FuzzSettings : public engine::ScriptableObject {
public:
    float _speed = 1;
    std::vector<engine::Ref<FuzzSettings>> _next;
    engine::Ref<engine::GameObject> _prefab;
    engine::Ref<engine::Component> _part;
    void Serialize(engine::Archive& ar) override {
        ar.Field("_speed", _speed);
        ar.Field("_next", _next);
        ar.Field("_prefab", _prefab);
        ar.Field("_part", _part);
    }
};

enum class Team { Red = 1, Blue = 2 };
inline std::span<const engine::EnumName<Team>> EnumNames(Team) {
    static constexpr engine::EnumName<Team> names[] = {{Team::Red, "Red"}, {Team::Blue, "Blue"}};
    return names;
}

class FuzzFighter : public engine::MonoBehaviour {
public:
    float _health = 100;
    int _level = 1;
    Team _team = Team::Red;
    glm::vec3 _aim{0};
    engine::Ref<engine::GameObject> _target;
    engine::Ref<FuzzFighter> _rival;
    engine::Ref<engine::Component> _any;
    engine::Ref<FuzzSettings> _settings;
    std::vector<engine::Ref<engine::Transform>> _points;
    std::optional<float> _shield;
    void Serialize(engine::Archive& ar) {
        ar.Field("_health", _health);
        ar.Field("_level", _level);
        ar.Field("_team", _team);
        ar.Field("_aim", _aim);
        ar.Field("_target", _target);
        ar.Field("_rival", _rival);
        ar.Field("_any", _any);
        ar.Field("_settings", _settings);
        ar.Field("_points", _points);
        ar.Field("_shield", _shield);
    }
    void Update() override { _health -= 1; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = [] {
        engine::TypeRegistry<engine::ScriptableObject>::Register<FuzzSettings>();
        engine::ComponentRegistry::Register<FuzzFighter>();
        engine::SceneLoader::SetBuildList({"Scenes/S.scene.json"});
        return true;
    }();
    (void)registered;
    engine::LogCapture quiet;
    const auto parts = fuzz::Split(fuzz::Text(data, size), 8);
    const std::filesystem::path& root = fuzz::FreshFolder();
    fuzz::WriteFile(root / "assets/Resources/A.prefab.json", parts[0]);
    fuzz::WriteFile(root / "assets/Resources/B.prefab.json", parts[1]);
    fuzz::WriteFile(root / "assets/Resources/C.asset.json", parts[2]);
    fuzz::WriteFile(root / "assets/Scenes/S.scene.json", parts[3]);
    fuzz::WriteFile(root / "raw/guids", parts[4]);
    fuzz::WriteFile(root / "assets/Resources/D.prefab.json", parts[5]);
    fuzz::WriteFile(root / "assets/Resources/E.prefab.json", parts[6]);
    fuzz::WriteFile(root / "assets/Resources/F.prefab.json", parts[7]);
    engine::AssetPaths::SetProjectFolder(root / "assets");
    engine::AssetPaths::SetRawFilesFolder(root / "raw");
    {
        engine::Application app;
        if (auto* a = engine::Resources::Load<engine::GameObject>("A")) {
            engine::GameObject* copy = engine::Instantiate(a);
            if (copy) engine::Object::DestroyImmediate(copy);
        }
        engine::Resources::Load<FuzzSettings>("C");
        engine::SceneLoader::LoadScene(0);
        app.RunFrames(1);
    }
    return 0;
}
