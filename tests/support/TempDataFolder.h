#pragma once
// A fresh data folder for the save store, unique to the running test and removed afterwards. Reopen()
// drops the global store so the next read comes from the files, as after a restart.
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/save/DataFolder.h"
#include "engine/save/SaveStore.h"

namespace test {

class TempDataFolder {
public:
    TempDataFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() / ("qb-data-" + std::to_string(::getpid()) + "-" +
                                                          info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        engine::DataFolder::Set(path_);
        engine::SaveStore::ResetGlobal();
    }
    ~TempDataFolder() {
        engine::SaveStore::ResetGlobal();
        std::filesystem::remove_all(path_);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    void Reopen() const { engine::SaveStore::ResetGlobal(); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace test
