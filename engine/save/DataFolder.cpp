/*
 * Settles on one data folder for the process, on the first Path() call or in Set(), and keeps it
 * in a function-local static. A folder that cannot be created is only logged, and its path is
 * handed out all the same.
 */
#include "engine/save/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/save/PlayerPrefs.h"
#include "engine/save/SaveStore.h"

namespace engine {

namespace {
constexpr const char* AppFolder = "quorvin-brawl";

std::optional<std::filesystem::path>& Current() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

void Create(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) Log::Errorf("Data folder '{}' cannot be created: {}", folder.string(), ec.message());
}
}  // namespace

std::filesystem::path DataFolder::Default() {
    // An empty variable counts as unset. The process id keeps parallel test runs apart: process
    // 4321 gets "quorvin-brawl-test-4321".
    if (const char* test = std::getenv("QB_TEST"); test && *test)
        return std::filesystem::temp_directory_path() /
               (std::string(AppFolder) + "-test-" + std::to_string(::getpid()));
    // A relative value such as "data" is ignored, and the choice falls through to HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && xdg[0] == '/')
        return std::filesystem::path(xdg) / AppFolder;
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        if (const passwd* pw = ::getpwuid(::getuid())) home = pw->pw_dir;
    }
    if (!home || !*home) return std::filesystem::current_path() / (std::string(AppFolder) + "-data");
    return std::filesystem::path(home) / ".local" / "share" / AppFolder;
}

const std::filesystem::path& DataFolder::Path() {
    if (!Current()) {
        Current() = Default();
        Create(*Current());
    }
    return *Current();
}

void DataFolder::Set(std::filesystem::path folder) {
    Current() = std::move(folder);
    Create(*Current());
    // The folder must be switched before these resets, and references from either Global() dangle
    // after them.
    SaveStore::ResetGlobal();
    PlayerPrefs::Reset();
}

}  // namespace engine
