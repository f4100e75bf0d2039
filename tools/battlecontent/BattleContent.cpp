/*
 * Writes the battle's assets in dependency order and stops at the first step that fails. The steps
 * build objects in memory, save them through ContentFiles, destroy them and, where a later step
 * needs the result, load the saved form back. Loaded settings and weapons travel in
 * BattleSettings, which WriteSettings and WriteWeapons fill and the fighter and arena steps only
 * read. Fighters reach the arenas by template path instead, and the locations refer to arenas by
 * an id computed from the path.
 */
#include "BattleContent.h"

#include <string>
#include <vector>

#include "Arenas.h"
#include "ContentFiles.h"
#include "Fighters.h"
#include "Voxels.h"
#include "Props.h"
#include "SkinWiring.h"
#include "Weapons.h"
#include "Presentation.h"
#include "Wiring.h"
#include "engine/assets/Resources.h"
#include "game/battle/BotStateTransition.h"
#include "game/battle/CharacterAttackController.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterWeaponController.h"
#include "game/battle/Level.h"
#include "game/battle/WeaponSettings.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/object/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "game/core/camera/CameraController.h"
#include "game/levels/CommonLevel.h"
#include "game/levels/CommonLocationsSettings.h"

namespace content {

using engine::Color;

namespace {

Color Rgb(int r, int g, int b) { return Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }

// One row of the location tables. The entries in levels must equal ArenaSpec names, because they
// are turned into template paths, and name also becomes the file name of the sky material.
struct LocationLook {
    const char* name;
    std::vector<const char*> levels;
    Color top, horizon, bottom;
    Color ambient;
    Color fog;
    float fogStart, fogEnd;
};

// Joins states as bits and casts back to the enum, so one transition row can list several states.
Quorvin::BotState operator|(Quorvin::BotState a, Quorvin::BotState b) {
    return static_cast<Quorvin::BotState>(static_cast<int>(a) | static_cast<int>(b));
}

// Writes a data asset and loads it back, so templates written after it can name it.
template <typename T>
T* WriteAsset(ContentFiles& files, T* asset, const std::string& type, const std::string& path) {
    // The asset is destroyed whether or not the write worked, so callers must go on with the
    // returned pointer, which is null on a failed write. The type string is stored in the file and
    // has to name the class T.
    const bool ok = files.DataAsset(*asset, type, path);
    engine::Object::DestroyImmediate(asset);
    return ok ? engine::Resources::Load<T>(path) : nullptr;
}

struct BattleSettings {
    FighterAssets fighter;
    Quorvin::WeaponSettings* dummyWeapon = nullptr;
    Armoury armoury;
};

// The fight's tuning: one punch, the enemy's timings and its state table.
bool WriteSettings(ContentFiles& files, BattleSettings& out) {
    const std::string folder = std::string(kBattleFolder) + "/Settings/";
    auto* punch = engine::ScriptableObject::CreateInstance<Quorvin::AttackSettings>();
    punch->Clip = "Punch";
    punch->AttackDistance = 1.2f;
    punch->AttackPartType = static_cast<int>(Quorvin::CharacterPartType::HandR) |
                            static_cast<int>(Quorvin::CharacterPartType::LowArmR);
    punch->PlayerDamageInfo.Damage = 1.0f;
    punch->PlayerDamageInfo.Force = 30.0f;
    punch->PlayerDamageInfo.ForceMultiplier = 1.0f;
    // The copy comes before the second damage value is set, so both records share force 30 and
    // multiplier 1 while this one gets damage 0.5. Copying afterwards would put 1.0 back.
    punch->EnemyDamageInfo = punch->PlayerDamageInfo;
    punch->EnemyDamageInfo.Damage = 0.5f;
    punch->PercentageRandomForce = 20;
    Quorvin::AttackSettings* attack = WriteAsset(files, punch, "AttackSettings", folder + "PunchAttack");
    if (!attack) return false;
    out.fighter.attacks = {attack};

    auto* enemy = engine::ScriptableObject::CreateInstance<Quorvin::EnemySettings>();
    enemy->_idleTime = {0.6f, 1.4f};
    enemy->_runAwayTime = {0.5f, 1.0f};
    enemy->_saveDistance = 1.5f;
    enemy->_attackTime = {2.0f, 4.0f};
    enemy->_attackTargetChangeDelay = {0.5f, 1.2f};
    enemy->_confuseTime = {0.8f, 1.5f};
    out.fighter.enemy = WriteAsset(files, enemy, "EnemySettings", folder + "EnemySettings");

    using Quorvin::BotState;
    // The first column is a set of states joined with the operator above and the second a single
    // state, so the Finish row stands for four separate pairs.
    auto* table = engine::ScriptableObject::CreateInstance<Quorvin::EnemyTransitionsSettings>();
    table->Infos = {
        {BotState::Idle | BotState::Attack | BotState::RunAway | BotState::Confuse, BotState::Finish, true},
        {BotState::None, BotState::Attack, false},
        {BotState::Attack, BotState::Confuse, false},
        {BotState::Attack, BotState::Idle, false},
        {BotState::Idle | BotState::Confuse, BotState::Attack, false},
    };
    out.fighter.transitions = WriteAsset(files, table, "EnemyTransitionsSettings", folder + "EnemyTransitions");
    out.fighter.countries = WritePresentation(files);
    return out.fighter.enemy && out.fighter.transitions && out.fighter.countries;
}

// The template must be on disk before the settings are filled, since WeaponPrefab is the weapon
// loaded back from path, not the object built here, which is destroyed once saved. The armoury
// passed to WriteArmoury is the one WriteArenas later takes weapons and pick-ups from.
bool WriteWeapons(ContentFiles& files, const std::shared_ptr<engine::Material>& voxel, BattleSettings& out) {
    const std::string path = std::string(kBattleFolder) + "/Weapons/DummyWeapon";
    engine::GameObject* weapon = BuildDummyWeapon(files, voxel);
    WireDummyWeapon(weapon);
    const bool ok = files.Template(weapon, path);
    engine::Object::DestroyImmediate(weapon);
    if (!ok) return false;
    auto* settings = engine::ScriptableObject::CreateInstance<Quorvin::WeaponSettings>();
    settings->WeaponPrefab = engine::Resources::Load<Quorvin::WeaponBase>(path);
    settings->Animation = "Weapon";
    out.dummyWeapon = WriteAsset(files, settings, "WeaponSettings", std::string(kBattleFolder) + "/Settings/DummyWeapon");
    return out.dummyWeapon != nullptr && WriteArmoury(files, voxel, out.armoury) && WriteProps(files, voxel);
}

bool WriteFighters(ContentFiles& files, const std::shared_ptr<engine::Material>& voxel, const BattleSettings& settings) {
    std::vector<FighterLook> looks = EnemyLooks();
    // The player goes in front, so index 0 alone marks the player's team, and enemy look 0 becomes
    // entry 1.
    looks.insert(looks.begin(), PlayerLook());
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const FighterLook& look = looks[i];
        FighterBody body = BuildFighterBody(look, files, voxel);
        const Quorvin::CharacterTeam team = i == 0 ? Quorvin::CharacterTeam::Player : Quorvin::CharacterTeam::Enemy;
        WireFighter(body, team, settings.fighter);
        WireFighterSkins(body, look, team);
        // Saved after both wiring calls, so the template includes what they add. look.name is the
        // file name, so two looks with one name would overwrite each other.
        const bool ok = files.Template(body.root, std::string(kBattleFolder) + "/Fighters/" + look.name);
        engine::Object::DestroyImmediate(body.root);
        if (!ok) return false;
    }
    return true;
}

// Reads back what WriteFighters saved, so the path must be built the same way; callers check for
// null.
Quorvin::CharacterBase* FighterTemplate(const std::string& name) {
    return engine::Resources::Load<Quorvin::CharacterBase>(std::string(kBattleFolder) + "/Fighters/" + name);
}

bool WriteArenas(ContentFiles& files, const std::shared_ptr<engine::Material>& voxel, const BattleSettings& settings) {
    const std::vector<FighterLook> enemies = EnemyLooks();
    Quorvin::CharacterBase* player = FighterTemplate(PlayerLook().name);
    if (!player) return false;
    engine::GameObject* burst = BuildVoxelBreakParticle(voxel);
    const bool burstWritten = files.Template(burst, kVoxelBreakPath);
    engine::Object::DestroyImmediate(burst);
    if (!burstWritten) return false;
    auto* voxelBreak = engine::Resources::Load<engine::ParticleSystem>(kVoxelBreakPath);
    int seed = 1;
    for (const ArenaSpec& plan : ArenaSpecs()) {
        ArenaBuild arena = BuildArena(plan, files, voxel);
        LevelAssets assets;
        assets.player = player;
        // enemyLook counts in EnemyLooks alone, without the player that WriteFighters puts in
        // front. at() throws for an index past the end instead of reading beyond the list.
        assets.enemy = FighterTemplate(enemies.at(static_cast<std::size_t>(plan.enemyLook)).name);
        assets.dummyWeapon = ArenaWeapon(plan, settings.armoury, settings.dummyWeapon);
        assets.enemyHealth = plan.enemyHealth;
        // Seeds count from 1 in play order, so Level03 gets 3, and the skin call below subtracts 1
        // for the zero-based place, 2. Moving an arena in ArenaSpecs therefore changes both
        // numbers.
        assets.randomSeed = seed++;
        assets.voxelBreak = voxelBreak;
        if (!assets.enemy) return false;
        WireArena(arena, plan, assets);
        PlacePickUps(plan, arena.root->GetTransform(), settings.armoury);
        if (auto* level = arena.root->GetComponent<Quorvin::Level>())
            if (!WireEnemyLevelSkins(*level, assets.randomSeed - 1)) return false;  // its place in play order
        const bool ok = files.Template(arena.root, std::string(kBattleFolder) + "/Levels/" + plan.name);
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
        // Fog colour equals the horizon colour in each row above, so distant shapes fade into the
        // sky. With 25 and 90, linear fog is half strength at 57.5 m and full at 90 m, inside the
        // camera's 120 m far plane.
        info.FogConfiguration.IsFog = true;
        info.FogConfiguration.Color = look.fog;
        info.FogConfiguration.Mode = engine::FogMode::Linear;
        info.FogConfiguration.Start = look.fogStart;
        info.FogConfiguration.End = look.fogEnd;
        for (const char* name : look.levels) {
            Quorvin::CommonLevelInfo level;
            level.Name = name;
            level.Type = Quorvin::LevelTypes::Normal;
            // The id is computed, not read from the template, so the arena need not be loaded.
            // GuidFor must get exactly the string that ContentFiles::Template uses, for Level03
            // "Battle/Levels/Level03.prefab.json"; changing the folder or suffix on one side alone
            // would break the link.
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

// The && chain runs from left to right and skips the rest after a failure; files already written
// stay on disk. Fighters need the attacks from the settings, and arenas need the fighter templates
// and the armoury, so those steps cannot move ahead.
bool WriteBattleContent(ContentFiles& files) {
    const std::shared_ptr<engine::Material> voxel =
        files.LitMaterial(std::string(kBattleFolder) + "/Materials/Voxel", Color::white);
    if (!voxel) return false;
    BattleSettings settings;
    return WriteSettings(files, settings) && WriteWeapons(files, voxel, settings) &&
           WriteFighters(files, voxel, settings) && WriteMenuCharacter(files, voxel) && WriteArenas(files, voxel, settings) && WriteLocations(files);
}

}  // namespace content
