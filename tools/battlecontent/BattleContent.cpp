#include "BattleContent.h"

#include <string>
#include <vector>

#include "Arenas.h"
#include "ContentFiles.h"
#include "Fighters.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "game/core/camera/CameraController.h"
#include "game/levels/CommonLevel.h"
#include "game/levels/CommonLocationsSettings.h"

namespace content {

using engine::Color;

namespace {

Color Rgb(int r, int g, int b) { return Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }

struct LocationLook {
    const char* name;
    std::vector<const char*> levels;
    Color top, horizon, bottom;
    Color ambient;
    Color fog;
    float fogStart, fogEnd;
};

bool WriteFighters(ContentFiles& files, const std::shared_ptr<engine::Material>& voxel) {
    std::vector<FighterLook> looks = EnemyLooks();
    looks.insert(looks.begin(), PlayerLook());
    for (const FighterLook& look : looks) {
        FighterBody body = BuildFighterBody(look, files, voxel);
        const bool ok = files.Template(body.root, std::string(kBattleFolder) + "/Fighters/" + look.name);
        engine::Object::DestroyImmediate(body.root);
        if (!ok) return false;
    }
    engine::GameObject* weapon = BuildDummyWeapon(files, voxel);
    const bool ok = files.Template(weapon, std::string(kBattleFolder) + "/Weapons/DummyWeapon");
    engine::Object::DestroyImmediate(weapon);
    return ok;
}

bool WriteArenas(ContentFiles& files, const std::shared_ptr<engine::Material>& voxel) {
    for (const ArenaSpec& spec : ArenaSpecs()) {
        ArenaBuild arena = BuildArena(spec, files, voxel);
        auto* level = arena.root->AddComponent<Quorvin::CommonLevel>();
        level->_levelType = spec.levelType;
        level->_cameraController = arena.cameraRig;
        level->_spawnObjectsRoot = arena.spawnRoot;
        const bool ok = files.Template(arena.root, std::string(kBattleFolder) + "/Levels/" + spec.name);
        engine::Object::DestroyImmediate(arena.root);
        if (!ok) return false;
    }
    return true;
}

// Tutorial first, then the looping locations; each location's sky, ambient light and fog suit its
// arenas' colours.
bool WriteLocations(ContentFiles& files) {
    const std::vector<LocationLook> tutorial = {
        {"Dojo", {"Level01", "Level02"}, Rgb(120, 180, 240), Rgb(250, 226, 190), Rgb(200, 170, 130),
         Rgb(150, 140, 130), Rgb(250, 226, 190), 25.0f, 90.0f},
    };
    const std::vector<LocationLook> looping = {
        {"Rooftop", {"Level03", "Level04"}, Rgb(70, 110, 200), Rgb(240, 170, 120), Rgb(60, 60, 80),
         Rgb(140, 140, 150), Rgb(240, 170, 120), 25.0f, 90.0f},
        {"Jungle", {"Level05", "Level06"}, Rgb(90, 170, 220), Rgb(200, 236, 200), Rgb(40, 90, 50),
         Rgb(130, 150, 120), Rgb(200, 236, 200), 20.0f, 80.0f},
        {"Glacier", {"Level07", "Level08"}, Rgb(110, 150, 210), Rgb(230, 240, 250), Rgb(180, 200, 220),
         Rgb(160, 170, 185), Rgb(230, 240, 250), 20.0f, 80.0f},
    };
    auto* settings = engine::ScriptableObject::CreateInstance<Quorvin::CommonLocationsSettings>();
    const auto location = [&](const LocationLook& look) {
        Quorvin::CommonLocationInfo info;
        info.LocationName = look.name;
        info.EnvironmentColor = look.ambient;
        info.CameraColor = look.horizon;
        info.SkyboxMaterial = files.Material(std::string(kBattleFolder) + "/Sky/" + look.name,
                                             *engine::Material::CreateSkyboxGradient(look.top, look.horizon,
                                                                                     look.bottom, 1.2f));
        info.FogConfiguration.IsFog = true;
        info.FogConfiguration.Color = look.fog;
        info.FogConfiguration.Mode = engine::FogMode::Linear;
        info.FogConfiguration.Start = look.fogStart;
        info.FogConfiguration.End = look.fogEnd;
        for (const char* name : look.levels) {
            Quorvin::CommonLevelInfo level;
            level.Name = name;
            level.Type = Quorvin::LevelTypes::Normal;
            level.LevelPrefabAsset->AssetGuid =
                ContentFiles::GuidFor(std::string(kBattleFolder) + "/Levels/" + name + ".prefab.json");
            info.LevelInfos.push_back(level);
        }
        return info;
    };
    for (const LocationLook& l : tutorial)
        settings->_tutorialLocationInfos.push_back(location(l));
    for (const LocationLook& l : looping)
        settings->_locationInfos.push_back(location(l));
    settings->ForceRefresh();
    const bool ok = files.DataAsset(*settings, "CommonLocationsSettings", kLocationsSettingsPath);
    engine::Object::DestroyImmediate(settings);
    return ok;
}

}  // namespace

bool WriteBattleContent(ContentFiles& files) {
    const std::shared_ptr<engine::Material> voxel =
        files.LitMaterial(std::string(kBattleFolder) + "/Materials/Voxel", Color::white);
    if (!voxel) return false;
    return WriteFighters(files, voxel) && WriteArenas(files, voxel) && WriteLocations(files);
}

}  // namespace content
