// Writes the battle content: fighter templates (jointed voxel ragdolls), the melee dummy weapon,
// one arena template per level, the battle settings assets and the locations settings asset.
//     qb_battlecontent <assets folder>                 rewrite the content in place
//     qb_battlecontent --check <assets folder> <scratch folder>
//                                                      write into scratch and compare with assets
// The output is committed; GUIDs come from the file paths, so every run writes the same bytes.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "BattleContent.h"
#include "ContentFiles.h"
#include "engine/assets/AssetPaths.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Resources.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Render.h"
#include "engine/runtime/Application.h"
#include "engine/tween/TweenSystem.h"
#include "game/GameTypes.h"

namespace fs = std::filesystem;

namespace {

bool SameBytes(const fs::path& a, const fs::path& b) {
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    if (!fa || !fb) return false;
    const std::string da((std::istreambuf_iterator<char>(fa)), std::istreambuf_iterator<char>());
    const std::string db((std::istreambuf_iterator<char>(fb)), std::istreambuf_iterator<char>());
    return da == db;
}

// Runs the generator with `assets` as the project folder; false when anything failed.
bool Generate(content::ContentFiles& files) {
    std::error_code ec;
    fs::remove_all(files.Resources() / content::kBattleFolder, ec);
    return content::WriteBattleContent(files) && files.Ok();
}

}  // namespace

int main(int argc, char** argv) {
    const bool check = argc == 4 && std::string(argv[1]) == "--check";
    if (!check && argc != 2) {
        std::fprintf(stderr, "usage: %s <assets folder>\n       %s --check <assets folder> <scratch folder>\n",
                     argv[0], argv[0]);
        return 2;
    }
    engine::Application app;
    engine::render::Install(app, engine::RenderMode::Headless);
    engine::physics::Install(app);
    engine::TweenSystem::Install(app);
    engine::RegisterEngineComponents();
    Quorvin::RegisterGameTypes();

    const fs::path committed = check ? fs::path(argv[2]) : fs::path(argv[1]);
    const fs::path target = check ? fs::path(argv[3]) : committed;
    if (check) {
        std::error_code ec;
        fs::remove_all(target, ec);
        fs::create_directories(target / "Resources");
        // The content names assets other tools write (skins, sounds): the check reads the
        // committed ones, everything but the battle folder itself.
        for (const auto& entry : fs::directory_iterator(committed / "Resources", ec)) {
            if (entry.path().filename() == content::kBattleFolder) continue;
            fs::copy(entry.path(), target / "Resources" / entry.path().filename(), fs::copy_options::recursive, ec);
            if (ec) break;
        }
        if (ec) {
            std::fprintf(stderr, "qb_battlecontent: cannot copy the committed assets: %s\n", ec.message().c_str());
            return 1;
        }
    }
    engine::AssetPaths::SetProjectFolder(target);
    content::ContentFiles files(target);
    if (!Generate(files)) {
        std::fprintf(stderr, "qb_battlecontent: generation failed\n");
        return 1;
    }
    if (!check) return 0;

    // Every file written must be committed as it is, and nothing else may sit in the battle folder.
    int problems = 0;
    std::set<std::string> written(files.Written().begin(), files.Written().end());
    for (const std::string& rel : written) {
        if (!SameBytes(target / rel, committed / rel)) {
            std::fprintf(stderr, "assets/%s differs from what tools/battlecontent writes\n", rel.c_str());
            ++problems;
        }
    }
    const fs::path battle = committed / "Resources" / content::kBattleFolder;
    if (fs::exists(battle))
        for (const auto& entry : fs::recursive_directory_iterator(battle)) {
            if (!entry.is_regular_file()) continue;
            const std::string rel = fs::relative(entry.path(), committed).generic_string();
            if (!written.count(rel)) {
                std::fprintf(stderr, "assets/%s is not written by tools/battlecontent any more\n", rel.c_str());
                ++problems;
            }
        }
    if (problems) std::fprintf(stderr, "rerun: qb_battlecontent assets\n");
    return problems ? 1 : 0;
}
