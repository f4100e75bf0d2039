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

namespace test {

class ProjectFolder {
public:
    ProjectFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() / ("qb-core-" + std::to_string(::getpid()) + "-" +
                                                          info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "assets" / "Resources");
        std::filesystem::create_directories(root_ / "raw");
        engine::AssetPaths::SetProjectFolder(root_ / "assets");
        engine::AssetPaths::SetRawFilesFolder(root_ / "raw");
    }
    ~ProjectFolder() {
        engine::AssetPaths::SetProjectFolder(QB_ASSETS_DIR);
        engine::AssetPaths::SetRawFilesFolder(QB_BUILD_ASSETS_DIR);
        std::filesystem::remove_all(root_);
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
    std::filesystem::path root_;
};

}  // namespace test
