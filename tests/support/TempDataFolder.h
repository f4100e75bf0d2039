#pragma once
// A fresh data folder for the save store, unique to the running test and removed afterwards. Reopen()
// drops the global store so the next read comes from the files, as after a restart.
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/save/DataFolder.h"
#include "engine/save/SaveStore.h"
#include "support/TempFolder.h"

namespace test {

class TempDataFolder {
public:
    TempDataFolder() : folder_("qb-data"), path_(folder_.Path()) {
        engine::DataFolder::Set(path_);
        engine::SaveStore::ResetGlobal();
    }
    ~TempDataFolder() { engine::SaveStore::ResetGlobal(); }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    void Reopen() const { engine::SaveStore::ResetGlobal(); }
    const std::filesystem::path& Path() const { return path_; }

private:
    TempFolder folder_;
    std::filesystem::path path_;
};

}  // namespace test
