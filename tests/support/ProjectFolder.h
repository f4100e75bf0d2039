#pragma once
// A throw-away project folder for the asset store: data assets, templates and scenes written by
// the test, found by resource path and GUID. Restores the real folders when it goes.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetPaths.h"
#include "support/TempFolder.h"

namespace test {

class ProjectFolder {
public:
    ProjectFolder() : temp_("qb-core"), root_(temp_.Path()) {
        std::filesystem::create_directories(root_ / "assets" / "Resources");
        std::filesystem::create_directories(root_ / "raw");
        engine::AssetPaths::SetProjectFolder(root_ / "assets");
        engine::AssetPaths::SetRawFilesFolder(root_ / "raw");
    }
    ~ProjectFolder() {
        engine::AssetPaths::SetProjectFolder(QB_ASSETS_DIR);
        engine::AssetPaths::SetRawFilesFolder(QB_BUILD_ASSETS_DIR);
    }
    ProjectFolder(const ProjectFolder&) = delete;
    ProjectFolder& operator=(const ProjectFolder&) = delete;

    // A file inside the project folder ("Resources/Prefabs/Service.prefab.json").
    std::filesystem::path WriteText(const std::string& relative, const std::string& text) const {
        const std::filesystem::path p = root_ / "assets" / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    std::filesystem::path Write(const std::string& relative, const nlohmann::json& doc) const {
        return WriteText(relative, doc.dump(2));
    }
    // The packaged "guids" file.
    void WriteGuids(const std::string& text) const {
        std::ofstream(root_ / "raw" / "guids", std::ios::binary) << text;
    }

    const std::filesystem::path& Root() const { return root_; }

private:
    TempFolder temp_;
    std::filesystem::path root_;
};

}  // namespace test
